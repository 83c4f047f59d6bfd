// Files to download: their temporary file, weight, headers, states and errors and copies;
// the proxy the system names for an address, and whether a host is reachable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Networking/Downloads/cDownloadableFile.h"
#include "Networking/Downloads/cProxySettings.h"
#include "Platform/NetworkSettings.h"

using zebCore::cString;
using zebNetworking::cDownloadableFile;
using zebNetworking::cDownloadError;
using zebNetworking::cDownloadState;
using zebTypes::tPointer;

namespace downloadableFileTest {

class cStateCounter : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent*) override { ++count; }
    int count = 0;
};

class DownloadableFileTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override
    {
        zebPlatform::ProxyResolver::setShared(nullptr);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    static zebIO::cFile* file(const char* path) { return new zebIO::cFile(zebIO::cUNCPath(cString(path))); }
};

TEST_F(DownloadableFileTest, TheTemporaryFileFollowsTheOutputFile)
{
    tPointer<cDownloadableFile> f(new cDownloadableFile(new zebIO::cURI(cString("http://127.0.0.1/a"))));
    EXPECT_EQ(f->getTemporaryFile(), nullptr);
    f->setOutputFile(file("/data/x/data.bin"));
    EXPECT_EQ(f->getTemporaryFile()->toString().toStdString(), "/data/x/data.bin.download");
    EXPECT_EQ(f->getTemporaryFile(), f->getTemporaryFile());
    f->setOutputFile(file("/data/y/other.zip"));
    EXPECT_EQ(f->getTemporaryFile()->toString().toStdString(), "/data/y/other.zip.download");
}

TEST_F(DownloadableFileTest, Weights)
{
    tPointer<cDownloadableFile> f(new cDownloadableFile());
    for (const auto& [size, weight] : std::vector<std::pair<int, int>>{{0, 1}, {-5, 1}, {1, 0}, {999, 0}, {2500, 2}}) {
        f->getSize()->set(size);
        EXPECT_EQ(f->getWeight(), weight) << size;
    }
    EXPECT_FALSE(f->setSize(nullptr));
}

TEST_F(DownloadableFileTest, StatesAndErrors)
{
    tPointer<cDownloadableFile> f(new cDownloadableFile());
    tPointer<cStateCounter> counter(new cStateCounter());
    f->addPropertyChangeListener(counter.get());
    EXPECT_EQ(f->getDownloadState(), cDownloadState::NOT_STARTED_STATE.get());
    EXPECT_TRUE(f->setDownloadState(cDownloadState::ERROR_STATE.get(), cDownloadError::WRITE_ERROR.get()));
    EXPECT_TRUE(f->setDownloadState(cDownloadState::ERROR_STATE.get(), cDownloadError::TIMEOUT_ERROR.get()));
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(f->getDownloadError(), cDownloadError::TIMEOUT_ERROR.get());
    EXPECT_TRUE(f->setDownloadState(cDownloadState::FINISHED_STATE.get(), cDownloadError::GENERIC_ERROR.get()));
    EXPECT_EQ(f->getDownloadError(), cDownloadError::TIMEOUT_ERROR.get());
    EXPECT_FALSE(f->setDownloadState(nullptr, nullptr));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_EQ(counter->count, 2);
    f->removePropertyChangeListener(counter.get());

    const char* states[] = {"not started", "downloading", "paused", "finished", "cancelled", "error"};
    ASSERT_EQ(cDownloadState::getValues()->getCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cDownloadState::getValues()->get(i)->toString().toStdString(), states[i]);
    const char* errors[] = {"write error", "timeout", "host resolve error", "generic error"};
    ASSERT_EQ(cDownloadError::getValues()->getCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cDownloadError::getValues()->get(i)->toString().toStdString(), errors[i]);
}

TEST_F(DownloadableFileTest, HeadersOnlyBeforeTheStartAndCopiesStartAfresh)
{
    tPointer<cDownloadableFile> f(new cDownloadableFile(new zebIO::cURI(cString("http://127.0.0.1/a"))));
    tPointer<zebCore::cArrayList<zebNetworking::cHTTPHeader*>> headers(new zebCore::cArrayList<zebNetworking::cHTTPHeader*>(0));
    EXPECT_TRUE(f->setHeaders(headers.get()));
    f->getSize()->set(10);
    f->setConnectTimeout(5000);
    f->setOutputFile(file("/data/out"));
    f->setDownloadState(cDownloadState::FINISHED_STATE.get(), nullptr);
    f->setResponse(new zebNetworking::cHTTPResponse());
    EXPECT_FALSE(f->setHeaders(nullptr));
    EXPECT_EQ(f->getHeaders(), headers.get());

    tPointer<cDownloadableFile> copy(new cDownloadableFile(*f));
    EXPECT_EQ(copy->getDownloadState(), cDownloadState::NOT_STARTED_STATE.get());
    EXPECT_EQ(copy->getResponse(), nullptr);
    EXPECT_EQ(copy->getDownloadError(), nullptr);
    EXPECT_NE(copy->getSource(), f->getSource());
    EXPECT_TRUE(copy->getSource()->equals(f->getSource()));
    EXPECT_NE(copy->getSize(), f->getSize());
    EXPECT_EQ(copy->getSize()->get(), 10);
    EXPECT_EQ(copy->getHeaders(), headers.get());
    EXPECT_EQ(copy->getOutputFile(), f->getOutputFile());
    EXPECT_EQ(copy->getConnectTimeout(), 5000);
    EXPECT_TRUE(copy->setHeaders(nullptr));
}

TEST_F(DownloadableFileTest, TheFirstProxyOfTheSystemCountsIfItIsAnHTTPOne)
{
    zebPlatform::FixedProxyResolver resolver;
    zebPlatform::ProxyResolver::setShared(&resolver);
    const zebIO::cURI address(cString("http://data.example.invalid/file"));
    struct Case
    {
        std::vector<std::string> proxies;
        const char* answer; // null: none
    };
    const Case cases[] = {
        {{"http://proxy.local:8080", "direct://"}, "http://proxy.local:8080"},
        {{"https://secure.local"}, "https://secure.local"},
        {{"HTTP://user:secret@proxy.local:3128"}, "http://proxy.local:3128"},
        {{"direct://", "http://proxy.local:8080"}, nullptr},
        {{"socks5://proxy.local:1080"}, nullptr},
        {{"pac+http://wpad/wpad.dat"}, nullptr},
        {{"http://"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        resolver.answer = c.proxies;
        tPointer<zebIO::cURI> proxy(zebNetworking::cProxySettings::getProxyURL(address));
        const std::string shown = proxy ? proxy->toString().toStdString() : "(none)";
        EXPECT_EQ(shown, c.answer != nullptr ? c.answer : "(none)") << (c.proxies.empty() ? "none" : c.proxies[0]);
    }
    EXPECT_EQ(resolver.asked.back(), "http://data.example.invalid/file");
    // The system's own configuration answers at least the way to go.
    zebPlatform::SystemProxyResolver system;
    EXPECT_FALSE(system.proxiesFor("http://127.0.0.1/").empty());
}

TEST_F(DownloadableFileTest, AnEmptyHostIsNotReachableTheLoopbackIs)
{
    EXPECT_FALSE(zebNetworking::cReachability::isReachable(cString("")));
    EXPECT_TRUE(zebNetworking::cReachability::isReachable(cString("localhost")));
}

} // namespace downloadableFileTest
