#pragma once

#include <string>

#include "IO/support/IOTestSupport.h"
#include "Networking/support/LoopbackHTTPServer.h"
#include "Platform/NetworkSettings.h"

namespace networkingTest {

// An answer of the loopback server with the body.
inline LoopbackHTTPServer::Route bodyRoute(const std::string& content)
{
    LoopbackHTTPServer::Route route;
    route.body = content;
    return route;
}

// A folder of the test's own, a loopback server, and no proxy for any address: no test asks
// the system for one.
class DownloadFixture : public ioTest::FolderFixture
{
protected:
    void SetUp() override
    {
        ioTest::FolderFixture::SetUp();
        resolver.answer = {"direct://"};
        zebPlatform::ProxyResolver::setShared(&resolver);
    }
    void TearDown() override
    {
        zebPlatform::ProxyResolver::setShared(nullptr);
        server.releaseStalls();
        ioTest::FolderFixture::TearDown();
    }

    LoopbackHTTPServer server;
    zebPlatform::FixedProxyResolver resolver;
};

} // namespace networkingTest
