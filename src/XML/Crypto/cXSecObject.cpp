/*
 * Counts the live objects so that the first one starts the signature library and the last one
 * shuts it down.
 */
#include "XML/Crypto/cXSecObject.h"

#include <openssl/evp.h>
#include <xsec/enc/OpenSSL/OpenSSLCryptoProvider.hpp>
#include <xsec/utils/XSECPlatformUtils.hpp>

#include "Core/Threads/cLockGuard.h"

namespace zebXML {

namespace {
int gLiveCount = 0;
}

cXSecObject::cXSecObject()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    // The test sees the old count: 0 to 1 initialises, 1 to 2 does not.
    if (gLiveCount++ == 0) {
        XSECPlatformUtils::Initialise();
        XSECPlatformUtils::SetCryptoProvider(new OpenSSLCryptoProvider());
        OPENSSL_add_all_algorithms_noconf();
    }
}

// The base destructor runs after this body, so the XML parser is still up during Terminate.
cXSecObject::~cXSecObject()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    if (--gLiveCount == 0) {
        EVP_cleanup();
        XSECPlatformUtils::Terminate();
    }
}

int cXSecObject::getLiveCount()
{
    zebCore::cLockGuard guard(detail::getLibraryMutex());
    return gLiveCount;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cXSecObject, ZEB_NO_FACTORY, zebXML::cXercesObject)
