/*
 * Counts the live objects of the layer and ties the start and end of Xerces-C and Xalan-C to that
 * count, under one mutex.
 */
#include "XML/DOM/cXercesObject.h"

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xalanc/Include/XalanMemoryManagement.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "Core/Threads/cLockGuard.h"

namespace zebXML {

namespace {

int gLiveXercesObjects = 0;
// Grows with each start and never falls: a count going 0, 1, 0, 1 leaves 2 here.
int gInitializationCount = 0;

void acquireLibraries()
{
    if (gLiveXercesObjects++ == 0) {
        // Xalan is built on Xerces, so Xerces starts first and, in releaseLibraries, ends last.
        xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale);
        xalanc::XalanTransformer::initialize(xalanc::XalanMemMgrs::getDefaultXercesMemMgr());
        ++gInitializationCount;
    }
}

void releaseLibraries()
{
    if (--gLiveXercesObjects == 0) {
        xalanc::XalanTransformer::terminate();
        xercesc::XMLPlatformUtils::Terminate();
    }
}

} // namespace

namespace detail {
zebCore::cMutexBase& getLibraryMutex()
{
    // Made on the first call, so objects constructed during static initialisation already find it
    // ready.
    static zebCore::cMutex mutex;
    return mutex;
}
} // namespace detail

cXercesObject::cXercesObject()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    acquireLibraries();
}

// A copy counts as a live object of its own, because its destructor lowers the count too.
cXercesObject::cXercesObject(const cXercesObject& other)
    : cObjectBase()
    , cObject(other)
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    acquireLibraries();
}

cXercesObject::~cXercesObject()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    releaseLibraries();
}

int cXercesObject::getLiveCount()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    return gLiveXercesObjects;
}

int cXercesObject::getInitializationCount()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    return gInitializationCount;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cXercesObject, ZEB_NO_FACTORY, zebCore::cObject)
