/*
 * Gives the application object its names and the default steps of a run, which a program's own
 * class overrides, and answers process-wide questions through the native application.
 * runApplication fills the working-directory cache first, before it asks for the application, so
 * later directory changes do not alter that answer.
 */
#include "Core/Application/cApplication.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Text/cString.h"
#include "Platform/Process.h"

namespace zebCore {

namespace {
// The working directory at start, asked once before anything can change it.
zebTypes::tPointer<cString>& initialWorkingDirectory()
{
    static zebTypes::tPointer<cString> directory;
    return directory;
}
} // namespace

cApplication::cApplication()
    : mApplicationName(new cString())
    , mSecondText(new cString())
    , mCompanyName(new cString())
{
    // Made on the main thread by the run sequence: boundary calls are handed to this one.
    cThreadBoundaryCallEventProducer::setApplicationProducer(this);
}

cApplication::~cApplication() = default;

cString cApplication::getApplicationName() const
{
    return *mApplicationName;
}

void cApplication::setApplicationName(const cString& name)
{
    mApplicationName->set(name);
}

cString cApplication::getCompanyName() const
{
    return *mCompanyName;
}

void cApplication::setCompanyName(const cString& name)
{
    mCompanyName->set(name);
}

bool cApplication::initialize()
{
    // False ends the run with ZEB_EXIT_ERROR only if the native application's
    // shouldQuitAfterFailedInitialize agrees.
    return true;
}

bool cApplication::quitAsked()
{
    return false;
}

const cExitStatus* cApplication::run()
{
    // Success lets the run sequence go on to exit; any other status skips it.
    return cExitStatus::ZEB_EXIT_SUCCESS;
}

cArrayList<cString*>* cApplication::getArguments()
{
    cNativeApplication* native = cNativeApplication::getInstance();
    return native != nullptr ? native->getArguments() : nullptr;
}

cString cApplication::getInitialWorkingDirectory()
{
    zebTypes::tPointer<cString>& cached = initialWorkingDirectory();
    // The pointer, not the text, marks the cache as filled: an empty answer is kept too and never
    // asked for again.
    if (!cached) {
        cNativeApplication* native = cNativeApplication::getInstance();
        cached = new cString(native != nullptr ? native->getWorkingDirectory() : cString());
    }
    return *cached;
}

void cApplication::setWorkingDirectory(const cString& directory)
{
    // The cached initial directory stays as it is on either path.
    if (cNativeApplication* native = cNativeApplication::getInstance())
        native->setWorkingDirectory(directory);
    else
        zebPlatform::setCurrentDirectory(directory.toStdString());
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cApplication, ZEB_NO_FACTORY, zebCore::cTypedSingletonFactory<zebCore::cApplication>,
                 zebCore::cThreadBoundaryCallEventProducer, zebCore::cErrorProducer)
