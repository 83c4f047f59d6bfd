// An installation batch across its threads: the question and the error the installation thread
// hands to the main thread, a cancel from the main thread while the extraction runs, the
// commit or roll-back on the main thread, and the progress of a download while it arrives.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "Core/Application/cExitStatus.h"
#include "Core/Text/cNativeLocalization.h"
#include "Kestrin/cKestrinRunnable.h"
#include "Kestrin/framework/Utilities/cCombinedProgress.h"
#include "Kestrin/support/KestrinTestSupport.h"
#include "Networking/support/DownloadTestSupport.h"
#include "Networking/support/NetworkingTestSupport.h"

using namespace kestrinTest;

namespace kestrinBatchTest {

class KestrinBatchTest : public KestrinFixture
{
};

} // namespace kestrinBatchTest

using namespace kestrinBatchTest;

TEST_F(KestrinBatchTest, QuestionsAndErrorsOfTheInstallationThreadAreShownOnTheMainThread)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    const std::string bad = folder.archive("bad.zlp", lessonEntries(Package{"org.example.bad"}, {{"../x", "x"}}));
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    EXPECT_EQ(install({same}), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 1.0</body></html>");
    reset();
    EXPECT_EQ(install({bad}), 0);
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.bad")));
}

TEST_F(KestrinBatchTest, ACancelFromTheMainThreadUndoesTheBatch)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string first = folder.archive("first.zlp", lessonEntries(Package{"org.example.liver"}));
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    // The cancel comes from the main thread while the installation thread waits for an answer.
    zebPlatform::KitScriptedAnswers::Answer answer;
    answer.during = [this] { kestrin->cancelInstallation(); };
    answers->push(answer);
    EXPECT_EQ(install({first, same}), 0);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}

TEST_F(KestrinBatchTest, ADownloadsProgressFollowsItsBytesThenTheInstallation)
{
    folder.writeManifest({});
    // 3 MB that do not compress, in thirty files, sent in slices.
    std::vector<ioTest::ZipEntrySpec> files;
    unsigned state = 12345;
    for (int i = 0; i < 30; ++i) {
        std::string bytes(100000, '\0');
        for (char& c : bytes)
            c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
        files.push_back({"data/" + std::to_string(i) + ".bin", bytes, 0});
    }
    const std::string archive = ioTest::makeZip(lessonEntries(Package{}, files));
    networkingTest::LoopbackHTTPServer server;
    networkingTest::LoopbackHTTPServer::Route sliced = networkingTest::bodyRoute(archive);
    sliced.chunkBytes = 32768;
    sliced.chunkDelayMilliseconds = 10;
    server.route("/heart.zlp", sliced);
    start({});

    // The size as the batch learns it from the server's headers.
    const int expected = static_cast<int>(archive.size());
    const zebTypes::tPointer<Kestrin::cKestrinRunnable> runnable(
        new Kestrin::cKestrinRunnable(zebIO::cURI(zebCore::cString(server.url("/heart.zlp"))), expected, 0));
    runnable->initialize();
    ASSERT_EQ(runnable->getMaxValue()->get(), 200);
    struct Seen
    {
        int value;
        long long sent;
    };
    std::mutex lock;
    std::vector<Seen> seen;
    runnable->currentValueChanged.connect([&](int value) {
        std::lock_guard<std::mutex> held(lock);
        seen.push_back({value, server.bytesSent()});
    });
    std::atomic<bool> done{false};
    std::thread worker = networkingTest::frameworkThread([&] {
        runnable->run();
        done = true;
    });
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return done.load(); }, std::chrono::seconds(30)));
    worker.join();
    EXPECT_EQ(runnable->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "data" / "29.bin"), files.back().data);

    std::lock_guard<std::mutex> held(lock);
    int downloading = 0;
    int installing = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(seen[i].value, seen[i - 1].value) << i;
        }
        // Never half (the download done) while the archive still arrives. The server counts a
        // slice once its send returns, which may be after the client has read it.
        if (seen[i].sent + sliced.chunkBytes < static_cast<long long>(archive.size())) {
            EXPECT_LT(seen[i].value, 100) << i;
        }
        downloading += seen[i].value > 0 && seen[i].value < 100;
        installing += seen[i].value > 100 && seen[i].value < 200;
    }
    EXPECT_GE(downloading, 20);
    EXPECT_GE(installing, 10);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().value, 200);
}
