// One request run to its end: the body in memory or in a file, the request's parts, a stop
// asked for meanwhile, answers with an error status, and the size learnt without the data.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/support/IOTestSupport.h"
#include "Networking/Downloads/cFileDownloader.h"
#include "Networking/support/DownloadTestSupport.h"
#include "Networking/support/NetworkingTestSupport.h"
#include "Platform/NetworkSettings.h"
#include "IO/Locations/cSystemLocation.h"

using zebCore::cExitStatus;
using zebCore::cString;
using zebNetworking::cFileDownloader;
using networkingTest::LoopbackHTTPServer;
using zebTypes::tPointer;

namespace fileDownloaderTest {

namespace fs = std::filesystem;

std::string text(const zebCore::cBuffer<unsigned char>* buffer)
{
    return buffer == nullptr ? "(none)" : std::string(reinterpret_cast<const char*>(buffer->getData()),
                                                      static_cast<std::size_t>(buffer->getSize()));
}

// The files of this process's temporary folder.
std::size_t temporaryFiles()
{
    const tPointer<zebIO::cUNCPath> where(zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY));
    const std::string folder = where->toFileSystemPath();
    std::size_t count = 0;
    std::error_code ignored;
    for (auto it = fs::directory_iterator(folder, ignored); it != fs::directory_iterator(); ++it)
        ++count;
    return count;
}

class FileDownloaderTest : public networkingTest::DownloadFixture
{
protected:
    cFileDownloader* downloader(const std::string& route)
    {
        return new cFileDownloader(zebIO::cURI(cString(server.url(route))));
    }
    static LoopbackHTTPServer::Route body(const std::string& content) { return networkingTest::bodyRoute(content); }
};

TEST_F(FileDownloaderTest, WithoutAnOutputFileTheBodyIsInMemoryAndNoFileStays)
{
    server.route("/doc", body("<response>yes</response>"));
    tPointer<cFileDownloader> d(downloader("/doc"));
    const std::size_t before = temporaryFiles();
    d->run();
    EXPECT_EQ(d->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(text(d->getResponseData()), "<response>yes</response>");
    ASSERT_NE(d->getResponse(), nullptr);
    EXPECT_EQ(d->getResponse()->getStatusType(), zebNetworking::cHTTPResponseStatusType::OK.get());
    EXPECT_EQ(temporaryFiles(), before);
}

TEST_F(FileDownloaderTest, TheTransfersProgressIsForwardedOneWayFromItsFirstChange)
{
    constexpr int BYTES = 300000;
    server.route("/big", body(std::string(BYTES, 'x')));
    tPointer<cFileDownloader> d(downloader("/big"));
    // The caller's expectation stays until the transfer knows better.
    d->getMaxValue()->set(7);
    d->getIndeterminate()->set(true);
    std::mutex lock;
    std::vector<int> maxima;
    std::vector<int> currents;
    d->maxValueChanged.connect([&](int value) { std::lock_guard<std::mutex> held(lock); maxima.push_back(value); });
    d->currentValueChanged.connect([&](int value) { std::lock_guard<std::mutex> held(lock); currents.push_back(value); });
    EXPECT_EQ(d->getFileSize(), BYTES);
    EXPECT_EQ(d->getMaxValue()->get(), 7);
    EXPECT_FALSE(d->getCancelable()->get());
    d->run();
    EXPECT_EQ(d->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(d->getMaxValue()->get(), BYTES / 1000);
    EXPECT_EQ(d->getCurrentValue()->get(), BYTES / 1000);
    std::lock_guard<std::mutex> held(lock);
    ASSERT_FALSE(maxima.empty());
    EXPECT_EQ(maxima.back(), BYTES / 1000);
    ASSERT_FALSE(currents.empty());
    EXPECT_EQ(currents.back(), BYTES / 1000);
    // Repeats are not passed on.
    for (std::size_t i = 1; i < currents.size(); ++i)
        EXPECT_NE(currents[i], currents[i - 1]);
    // Not forwarded: the indeterminate flag.
    EXPECT_TRUE(d->getIndeterminate()->get());
}

TEST_F(FileDownloaderTest, CountingBytesTheCallersSizeStandsUntilTheTransferKnowsOne)
{
    // 300 500 bytes: the manager's count ends half a thousand short.
    constexpr int BYTES = 300500;
    server.route("/big", body(std::string(BYTES, 'x')));
    struct Case
    {
        const char* name;
        bool probe;    // the manager then knows the size
        int expected; // set by the caller
        int maximum;  // at the end
    } cases[] = {
        {"the caller's size, the manager's none", false, BYTES, BYTES},
        {"no size anywhere", false, 0, 0},
        {"the manager's size", true, 5, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cFileDownloader> d(downloader("/big"));
        d->setCountsBytes(true);
        d->getMaxValue()->set(c.expected);
        if (c.probe) {
            EXPECT_EQ(d->getFileSize(), BYTES);
        }
        std::mutex lock;
        std::vector<int> currents;
        d->currentValueChanged.connect([&](int value) { std::lock_guard<std::mutex> held(lock); currents.push_back(value); });
        d->run();
        EXPECT_EQ(d->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
        EXPECT_EQ(d->getMaxValue()->get(), c.maximum);
        EXPECT_EQ(d->getCurrentValue()->get(), std::max(c.maximum, 300000));
        std::lock_guard<std::mutex> held(lock);
        ASSERT_FALSE(currents.empty());
        // Bytes, by the thousand while they arrive.
        for (std::size_t i = 0; i + 1 < currents.size(); ++i)
            EXPECT_EQ(currents[i] % 1000, 0) << currents[i];
    }
}

TEST_F(FileDownloaderTest, WithAnOutputFileTheBodyIsThere)
{
    server.route("/doc", body("content"));
    tPointer<cFileDownloader> d(downloader("/doc"));
    d->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("stored.txt")))));
    d->run();
    EXPECT_EQ(d->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(ioTest::readFile(folder / "stored.txt"), "content");
    EXPECT_EQ(d->getResponseData(), nullptr);
}

TEST_F(FileDownloaderTest, PartsSetAfterTheFirstRunAreNotSent)
{
    server.route("/doc", body("a"));
    tPointer<cFileDownloader> d(downloader("/doc"));
    d->run();
    const std::string post = "late";
    d->setPostData(new zebCore::cBuffer<unsigned char>(reinterpret_cast<unsigned char*>(const_cast<char*>(post.data())),
                                                       4, true));
    d->run();
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // Without a source nothing is asked.
    tPointer<cFileDownloader> none(new cFileDownloader());
    none->run();
    EXPECT_EQ(none->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
}

TEST_F(FileDownloaderTest, SettingTheStopFlagEndsTheRequestWithoutResponse)
{
    LoopbackHTTPServer::Route slow = body(std::string(2000000, 'x'));
    slow.chunkBytes = 4096;
    slow.chunkDelayMilliseconds = 20;
    server.route("/slow", slow);
    tPointer<cFileDownloader> d(downloader("/slow"));
    tPointer<zebCore::cBoolean> stop(new zebCore::cBoolean(false));
    EXPECT_FALSE(d->setStopFlag(nullptr));
    ASSERT_TRUE(d->setStopFlag(stop.get()));
    std::atomic<bool> done{false};
    std::thread runner = networkingTest::frameworkThread([&] {
        d->run();
        done = true;
    });
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return server.bytesSent() > 0; }));
    stop->set(true);
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return done.load(); }));
    runner.join();
    EXPECT_EQ(d->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
    EXPECT_EQ(d->getResponse(), nullptr);
    EXPECT_EQ(d->getResponseData(), nullptr);
}

TEST_F(FileDownloaderTest, AnErrorStatusFailsAFileDownloadUnlessItsAnswersAreWanted)
{
    write("kept.txt", "good");
    tPointer<cFileDownloader> file(downloader("/missing"));
    file->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("kept.txt")))));
    file->run();
    EXPECT_EQ(file->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
    EXPECT_EQ(file->getResponse(), nullptr);
    EXPECT_EQ(ioTest::readFile(folder / "kept.txt"), "good");

    const std::size_t before = temporaryFiles();
    tPointer<cFileDownloader> service(downloader("/missing"));
    service->setKeepsErrorResponses(true);
    service->run();
    EXPECT_EQ(service->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    ASSERT_NE(service->getResponse(), nullptr);
    EXPECT_EQ(service->getResponse()->getStatusType(), zebNetworking::cHTTPResponseStatusType::NOT_FOUND.get());
    EXPECT_EQ(text(service->getResponseData()), "Not here");
    EXPECT_EQ(temporaryFiles(), before);
}

TEST_F(FileDownloaderTest, AFailedRunSaysWhyAndAStoppedOneDoesNot)
{
    // Nothing listens on the port of a server that has gone.
    int closedPort;
    {
        LoopbackHTTPServer gone;
        closedPort = gone.port();
    }
    LoopbackHTTPServer::Route cut = body(std::string(100000, 'c'));
    cut.closeAfter = 30000;
    server.route("/cut", cut);
    LoopbackHTTPServer::Route endless = body(std::string(100000, 'e'));
    endless.chunked = true;
    endless.stallAfter = 60000;
    server.route("/endless", endless);
    server.route("/good", body("good"));
    LoopbackHTTPServer::Route slow = body(std::string(2000000, 's'));
    slow.chunkBytes = 4096;
    slow.chunkDelayMilliseconds = 20;
    server.route("/slow", slow);
    struct Case
    {
        const char* name;
        std::string address;
        long long bound;
        bool stopped;
        std::string failure;
    } cases[] = {
        {"an error status", server.url("/missing"), -1, false, "the server answered with status 404"},
        {"closed halfway", server.url("/cut"), -1, false, "Transferred a partial file"},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", -1, false,
         "Couldn't connect to server"},
        {"past the bound", server.url("/endless"), 1000, false, "the server sent more than the 1000 bytes allowed"},
        {"fetched", server.url("/good"), -1, false, ""},
        {"stopped", server.url("/slow"), -1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cFileDownloader> d(new cFileDownloader(zebIO::cURI(cString(c.address))));
        d->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("out.bin")))));
        d->setTransferLimit(c.bound);
        if (c.stopped) {
            const std::size_t asked = server.requestCount();
            std::thread runner = networkingTest::frameworkThread([&] { d->run(); });
            EXPECT_TRUE(networkingTest::runMainUntil([&] { return server.requestCount() > asked; }));
            d->getStopFlag()->set(true);
            runner.join();
        } else {
            d->run();
        }
        EXPECT_EQ(d->getExitStatus(), c.failure.empty() && !c.stopped ? cExitStatus::ZEB_EXIT_SUCCESS
                                                                      : cExitStatus::ZEB_EXIT_ERROR);
        EXPECT_EQ(d->getFailure().toStdString(), c.failure);
    }
}

TEST_F(FileDownloaderTest, TheSizeIsLearntWithoutTheDataAndNothingStays)
{
    // Far larger than what loopback socket buffers hold, so a probe that read the data shows.
    constexpr long long BIG = 32 * 1024 * 1024;
    server.route("/big", body(std::string(BIG, 'b')));
    tPointer<cFileDownloader> d(downloader("/big"));
    const std::size_t before = temporaryFiles();
    EXPECT_EQ(d->getFileSize(), BIG);
    EXPECT_LT(server.bytesSent(), BIG / 2);
    EXPECT_EQ(temporaryFiles(), before);
    EXPECT_EQ(d->getFileSize(), BIG);
    EXPECT_EQ(server.requestCount(), 1u);
    // The size known, a run still fetches the data.
    d->run();
    EXPECT_EQ(d->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(d->getResponseData()->getSize(), BIG);
}

} // namespace fileDownloaderTest
