// Batches of downloads against a loopback server of the test's own: files stored under their
// names, partial files continued, answers with an error status, stalls, cancelling, pausing,
// several transfers at once, the request's parts, proxies and the diagnostics.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/support/IOTestSupport.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Networking/support/DownloadTestSupport.h"
#include "Platform/DiskSpace.h"
#include "Platform/NetworkSettings.h"

using zebCore::cString;
using zebNetworking::cDownloadableFile;
using zebNetworking::cDownloadError;
using zebNetworking::cDownloadManager;
using zebNetworking::cDownloadState;
using networkingTest::LoopbackHTTPServer;
using zebTypes::tPointer;

namespace downloadManagerTest {

namespace fs = std::filesystem;

// Keeps the texts of the diagnostics (any thread).
class cDiagnostics : public zebCore::cErrorListener
{
public:
    // Transfers report from their own threads while the test reads, hence the lock. The text is
    // copied out, so nothing here depends on how long the error object lives.
    bool errorOccurred(zebCore::cError* error) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        texts.push_back(error->getMessage().toStdString());
        return true;
    }
    // Finds by substring and returns copies made under the lock, so a test can count them while
    // other threads still add texts. Tests mostly check the number of matches, which shows how
    // often something was reported.
    std::vector<std::string> matching(const std::string& part)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> found;
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos)
                found.push_back(text);
        return found;
    }
    std::mutex mutex;
    std::vector<std::string> texts;
};

// Makes content that can be told apart by position and by seed. With seed 1, byte 0 is 7 and byte
// 1 is 138. Byte 256 is 8, not 7 again, because of the i >> 8 term: without it the pattern would
// repeat every 256 bytes, and a block stored 256 bytes out of place would look right.
std::string bytes(std::size_t count, unsigned seed = 1)
{
    std::string data(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        data[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 8)) & 0xff);
    return data;
}

// Whether the file holds exactly the data (sizes told, never the bytes).
::testing::AssertionResult holds(const std::filesystem::path& file, const std::string& data)
{
    const std::string content = ioTest::readFile(file);
    if (content == data)
        return ::testing::AssertionSuccess();
    // Two equal sizes in this message mean that the length is right and the content differs.
    return ::testing::AssertionFailure() << file << " holds " << content.size() << " bytes, not the " << data.size()
                                         << " expected";
}

// Polls the condition on the calling thread every 5 milliseconds and gives up with false after the
// time allowed. The condition is tried before the clock is read, so one that already holds
// succeeds even with a limit of 0. The steady clock keeps a change of the system time from
// shortening or stretching the wait.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Gives each test the loopback server, the folder and the proxy resolver of the base fixture, and
// adds the diagnostics listener. The helpers below build files and batches; tests that must look
// at a batch between its start and its end build the manager themselves instead of calling
// download.
class DownloadManagerTest : public networkingTest::DownloadFixture
{
protected:
    void SetUp() override
    {
        // The base is set up first and, in TearDown, taken down last, so server and folder exist
        // for as long as this fixture's own settings are in force.
        networkingTest::DownloadFixture::SetUp();
        diagnostics = new cDiagnostics();
        zebCore::cErrorProducer::setDefaultErrorListener(diagnostics.get());
        zebCore::cErrorProducer::setDispatchHandledErrors(true);
    }
    void TearDown() override
    {
        // The listener and these switches are static, so they outlast the fixture: a stall limit
        // of 300 milliseconds left by one test would make a slow answer in the next one fail. The
        // listener is detached here, before the diagnostics member is destroyed.
        zebCore::cErrorProducer::setDispatchHandledErrors(false);
        zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
        cDownloadManager::setStallLimit(cDownloadManager::DEFAULT_STALL_LIMIT);
        cDownloadManager::setVerboseNetwork(false);
        cDownloadManager::setIgnoreProxy(false);
        networkingTest::DownloadFixture::TearDown();
    }

    // Describes a download from the server's path to a file in the test's folder. A size of 0
    // means that none is declared, which changes how the file is resumed, bounded and cleaned up.
    // The caller holds the result in a tPointer.
    cDownloadableFile* file(const std::string& path, const std::string& output, int size = 0)
    {
        auto* made = new cDownloadableFile(new zebIO::cURI(cString(server.url(path))));
        // The parameter path hides the fixture's method of that name, hence the this->.
        made->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(this->path(output)))));
        made->getSize()->set(size);
        return made;
    }
    // Builds the list for setDownloadableFiles. It takes plain pointers, so the callers keep their
    // own tPointer to each file to look at its state after the batch.
    static zebCore::cArrayList<cDownloadableFile*>* list(std::initializer_list<cDownloadableFile*> files)
    {
        auto* made = new zebCore::cArrayList<cDownloadableFile*>(0);
        for (cDownloadableFile* f : files)
            made->add(f);
        return made;
    }
    // Runs a batch of the files to its end.
    cDownloadManager* download(std::initializer_list<cDownloadableFile*> files, int transfers = 1,
                               bool resume = false, bool probe = false)
    {
        // The files and the resume switch are set before the start. EXPECT is used and not ASSERT,
        // because a fatal assertion can only stand in a function that returns void. After a failed
        // start the wait still follows and the manager is still returned.
        auto* manager = new cDownloadManager(transfers);
        manager->setDownloadableFiles(list(files));
        manager->getResumePartialDownloads()->set(resume);
        EXPECT_TRUE(manager->start(probe));
        manager->waitForCompletion();
        return manager;
    }
    static LoopbackHTTPServer::Route body(const std::string& content) { return networkingTest::bodyRoute(content); }

    tPointer<cDiagnostics> diagnostics;
};

// The plain case the other tests vary: the size is declared, nothing is left from before, and one
// transfer runs to its end.
TEST_F(DownloadManagerTest, AFileIsStoredUnderItsNameWhenComplete)
{
    const std::string data = bytes(10000);
    server.route("/data.bin", body(data));
    tPointer<cDownloadableFile> f(file("/data.bin", "out/data.bin", 10000));
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_TRUE(holds(folder / "out/data.bin", data));
    // While data comes it goes to the output's name with .download added; once the file is
    // complete only the final name may be left.
    EXPECT_FALSE(fs::exists(folder / "out/data.bin.download"));
    EXPECT_EQ(f->getTemporaryFile()->toString().toStdString(), path("out/data.bin") + ".download");
    // The batch counts in thousands of bytes and the file in single bytes: 10000 bytes are 10 here
    // and 10000 below. The unit is 1000 and not 1024, as the 615000 bytes in FourFilesAtOnce show
    // with their 615.
    EXPECT_EQ(manager->getMaxValue()->get(), 10);
    EXPECT_EQ(manager->getCurrentValue()->get(), 10);
    EXPECT_EQ(f->getCurrentValue()->get(), 10000);
    ASSERT_NE(f->getResponse(), nullptr);
    EXPECT_EQ(f->getResponse()->getStatusType(), zebNetworking::cHTTPResponseStatusType::OK.get());
    EXPECT_EQ(f->getResponse()->getHeader(zebNetworking::cHTTPHeaderType::CONTENT_LENGTH.get())->getValue()->toStdString(),
              "10000");
    // A manager serves one batch.
    EXPECT_FALSE(manager->start(false));
}

// Covers the edges of the interface: a batch with no files, a manager that was given no list, and
// null arguments.
TEST_F(DownloadManagerTest, StartsAndRefusals)
{
    // An empty list is a valid batch: it starts, as download expects, and ends as finished, not as
    // an error.
    tPointer<cDownloadManager> empty(download({}));
    EXPECT_EQ(empty->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    // Zero transfers could never move a file, so the number is raised to 1.
    tPointer<cDownloadManager> none(new cDownloadManager(0));
    EXPECT_EQ(none->getMaximumParallelTransfers(), 1);
    // Without a list there is nothing to start, and without a start nothing to pause or cancel.
    // Each call answers false and leaves the state at not started.
    EXPECT_FALSE(none->start(false));
    EXPECT_FALSE(none->pause());
    EXPECT_FALSE(none->cancelDownloads());
    EXPECT_EQ(none->getDownloadState(), cDownloadState::NOT_STARTED_STATE.get());
    EXPECT_TRUE(none->getCancelable()->get());
    // Null is refused with false, so the manager keeps the property and the state it has.
    EXPECT_FALSE(none->setResumePartialDownloads(nullptr));
    EXPECT_FALSE(none->setDownloadState(nullptr));
}

TEST_F(DownloadManagerTest, APartialFileIsContinuedFromWhereItStopped)
{
    const std::string data = bytes(10000);
    server.route("/data.bin", body(data));
    // The first 4000 bytes stand where an interrupted run would have left them, so 6000 of the
    // declared 10000 are missing.
    write("data.bin.download", data.substr(0, 4000));
    tPointer<cDownloadableFile> f(file("/data.bin", "data.bin", 10000));
    // Built by hand and not with download, because the maximum is read between the start and the
    // end.
    auto* manager = new cDownloadManager(1);
    tPointer<cDownloadManager> held(manager);
    manager->setDownloadableFiles(list({f.get()}));
    manager->getResumePartialDownloads()->set(true);
    ASSERT_TRUE(manager->start(false));
    EXPECT_EQ(manager->getMaxValue()->get(), 6); // 6000 bytes still to come
    manager->waitForCompletion();
    EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_TRUE(holds(folder / "data.bin", data));
    ASSERT_EQ(server.requestCount(), 1u);
    // Offsets count from 0, so with bytes 0 to 3999 on disk the first one missing is 4000. The
    // open end asks for all the rest.
    EXPECT_EQ(server.requests()[0].header("Range"), "bytes=4000-");
    // The file's own progress covers the whole file, with the 4000 bytes kept from before, while
    // the batch's maximum above counts only what is still to come.
    EXPECT_EQ(f->getMaxValue()->get(), 10000);
    EXPECT_EQ(f->getCurrentValue()->get(), 10000);
}

// Three reasons not to continue: the partial file already has all 10000 bytes, so no range is left
// to ask for; the size is unknown, so there is nothing to measure the 4000 bytes against; or
// resuming is switched off.
TEST_F(DownloadManagerTest, AWholeOrUnknownPartialFileIsFetchedAgainFromTheStart)
{
    const std::string data = bytes(10000);
    server.route("/data.bin", body(data));
    for (const auto& [held, size, resume] : std::vector<std::tuple<std::size_t, int, bool>>{
             {10000, 10000, true}, {4000, 0, true}, {4000, 10000, false}}) {
        write("data.bin.download", data.substr(0, held));
        tPointer<cDownloadableFile> f(file("/data.bin", "data.bin", size));
        // The server counts over the whole test, so each pass compares with the count at its own
        // start.
        const std::size_t before = server.requestCount();
        tPointer<cDownloadManager> manager(download({f.get()}, 1, resume));
        EXPECT_TRUE(holds(folder / "data.bin", data)) << held << " " << size << " " << resume;
        ASSERT_EQ(server.requestCount(), before + 1);
        // One request without a range means that the whole body was asked for and the partial
        // content was not used.
        EXPECT_FALSE(server.requests().back().hasHeader("Range")) << held << " " << size << " " << resume;
    }
}

TEST_F(DownloadManagerTest, AServerThatIgnoresTheRangeDoesNotCorruptTheFile)
{
    const std::string data = bytes(10000);
    LoopbackHTTPServer::Route whole = body(data);
    // The server now answers a range request with the whole body from byte 0. Appended to the 4000
    // bytes already held, that would make 14000 bytes with the beginning twice, so the partial
    // content has to be dropped.
    whole.ranges = false;
    server.route("/data.bin", whole);
    write("data.bin.download", data.substr(0, 4000));
    tPointer<cDownloadableFile> f(file("/data.bin", "data.bin", 10000));
    tPointer<cDownloadManager> manager(download({f.get()}, 1, true));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_TRUE(holds(folder / "data.bin", data));
}

TEST_F(DownloadManagerTest, AnAnswerWithAnErrorStatusFailsTheFileAndKeepsTheOldOne)
{
    // Only /broken gets a route. For /missing the server gives its own answer to an unknown path,
    // a 404 with the body \"Not here\", which the last part of the test relies on.
    LoopbackHTTPServer::Route broken;
    broken.status = 500;
    broken.reason = "Internal Server Error";
    broken.body = "<html>oops</html>";
    server.route("/broken", broken);
    // Both outputs exist beforehand, so the test can see that a failed download neither replaces
    // nor removes them.
    write("missing.bin", "the good old content");
    write("broken.bin", "the good old content");
    for (const char* name : {"missing", "broken"}) {
        tPointer<cDownloadableFile> f(file(std::string("/") + name, std::string(name) + ".bin"));
        const std::size_t before = server.requestCount();
        tPointer<cDownloadManager> manager(download({f.get()}));
        EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get()) << name;
        EXPECT_EQ(f->getDownloadError(), cDownloadError::GENERIC_ERROR.get()) << name;
        EXPECT_EQ(manager->getDownloadState(), cDownloadState::ERROR_STATE.get()) << name;
        // The error page must not end up in the output: its body is no content of the file asked
        // for.
        EXPECT_EQ(ioTest::readFile(folder / (std::string(name) + ".bin")), "the good old content") << name;
        EXPECT_FALSE(fs::exists(folder / (std::string(name) + ".bin.download"))) << name;
        // Asking again gives the same answer: not retried.
        EXPECT_EQ(server.requestCount(), before + 1) << name;
        // The answer stays readable after the failure, so a caller can still look at its status.
        ASSERT_NE(f->getResponse(), nullptr) << name;
    }
    // A file that keeps such answers gets the body, as any answer.
    tPointer<cDownloadableFile> kept(file("/missing", "message.txt"));
    // With this switch the same 404 counts as a success: the file finishes, its body is stored,
    // and the status has to be read from the response, since the state no longer tells.
    kept->setKeepsErrorResponses(true);
    tPointer<cDownloadManager> manager(download({kept.get()}));
    EXPECT_EQ(kept->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_EQ(ioTest::readFile(folder / "message.txt"), "Not here");
    EXPECT_EQ(kept->getResponse()->getStatusType(), zebNetworking::cHTTPResponseStatusType::NOT_FOUND.get());
}

TEST_F(DownloadManagerTest, AFileOfAnotherSizeThanDeclaredIsNeverStoredUnderItsName)
{
    // 5 MiB against a declared size of 10 bytes, so the answer is far too long whether it starts
    // at byte 0 or goes on from byte 4.
    const std::string huge = bytes(5 << 20);
    server.route("/huge", body(huge));
    server.route("/short", body("abcd"));
    server.route("/exact", body("0123456789"));
    // Sizes are compared exactly: too long and too short both fail, and only 10 bytes for a
    // declared 10 are stored. The resumed rows show that a partial file does not soften this, and
    // that an answer which is complete but too short is not taken for a broken connection worth a
    // retry.
    struct Case
    {
        const char* route;
        int declared;
        bool resume;
        const char* partial; // already in the temporary file
        bool stored;
    } cases[] = {
        {"/huge", 10, false, "", false},
        {"/huge", 10, true, "0123", false},
        {"/short", 10, false, "", false},
        {"/short", 10, true, "", false},
        {"/exact", 10, false, "", true},
        // Without a declared size what comes is taken.
        {"/huge", 0, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " declared " + std::to_string(c.declared) + (c.resume ? " resuming" : ""));
        write("data.bin", "the good old content");
        std::error_code ignored;
        // Rows without partial content must start with no temporary file, whatever the row before
        // left. The overload with an error_code does not throw when the removal fails.
        fs::remove(folder / "data.bin.download", ignored);
        // An empty partial text means no file at all, not a file of 0 bytes.
        if (*c.partial != '\0')
            write("data.bin.download", c.partial);
        tPointer<cDownloadableFile> f(file(c.route, "data.bin", c.declared));
        const std::size_t before = server.requestCount();
        tPointer<cDownloadManager> manager(download({f.get()}, 1, c.resume));
        EXPECT_FALSE(fs::exists(folder / "data.bin.download"));
        if (c.stored) {
            EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
            // A stored row with a declared size must have just that size; the one without must
            // have all 5242880 bytes of /huge.
            EXPECT_EQ(fs::file_size(folder / "data.bin"), c.declared > 0 ? static_cast<std::uintmax_t>(c.declared)
                                                                          : huge.size());
            continue;
        }
        EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
        EXPECT_EQ(f->getDownloadError(), cDownloadError::GENERIC_ERROR.get());
        EXPECT_EQ(manager->getDownloadState(), cDownloadState::ERROR_STATE.get());
        // Data that came before the refusal went to the temporary file, so the old output is still
        // whole.
        EXPECT_EQ(ioTest::readFile(folder / "data.bin"), "the good old content");
        // The same answer comes again: not retried.
        EXPECT_EQ(server.requestCount(), before + 1);
    }
}

// Without a declared size only the transfer bound limits what a server can write to the disk. The
// rows go through the ways an HTTP answer can show its length, since each is noticed at another
// moment.
TEST_F(DownloadManagerTest, AFileWithoutASizeTakesNoMoreThanTheTransferBound)
{
    constexpr long long BOUND = 64 * 1024;
    // Four times the bound, 262144 bytes, so each refused answer is well past the 65536 allowed.
    const std::string longer = bytes(4 * BOUND);
    // Sets how the end of the answer is told: by an announced length, by chunked coding, or, with
    // neither, by closing the connection. A stallAfter of -1 lets the answer run to its end.
    const auto route = [&](const std::string& content, bool announce, bool chunked, long long stallAfter) {
        LoopbackHTTPServer::Route made = body(content);
        made.announceLength = announce;
        made.chunked = chunked;
        made.stallAfter = stallAfter;
        made.chunkBytes = 8192;
        return made;
    };
    server.route("/announced", route(longer, true, false, -1));
    server.route("/closed", route(longer, false, false, -1));
    server.route("/chunked", route(longer, false, true, -1));
    // An answer that never ends: it stops sending and holds the connection open.
    server.route("/endless", route(longer, false, false, 3 * BOUND));
    // Exactly 65536 bytes are still stored: the bound is the largest amount allowed, not the first
    // one refused.
    server.route("/within", route(bytes(BOUND), false, true, -1));
    // The failure's text has two forms: a reason given with the bound is used as it is, otherwise
    // a sentence is built from told and the number of bytes.
    struct Case
    {
        const char* route;
        long long bound;
        int declared;
        bool resume;
        bool stored;
        // How the answer went past the bound: by what it sent, or already by the length it announced.
        const char* told = "sent";
        // Why the bound is what it is, given with it: what the failure says instead.
        const char* reason = "";
    } cases[] = {
        {"/announced", BOUND, 0, false, false, "announced"},
        {"/closed", BOUND, 0, false, false},
        {"/chunked", BOUND, 0, false, false},
        {"/endless", BOUND, 0, false, false},
        {"/chunked", BOUND, 0, true, false},
        {"/within", BOUND, 0, false, true},
        {"/chunked", BOUND, 0, false, false, "sent", "the disk spares no more"},
        {"/announced", BOUND, 0, false, false, "announced", "the disk spares no more"},
        // A declared size is the file's own bound.
        {"/announced", BOUND, static_cast<int>(longer.size()), false, true},
        {"/chunked", cDownloadManager::NO_TRANSFER_LIMIT, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " bound " + std::to_string(c.bound) + " declared " +
                     std::to_string(c.declared) + (c.resume ? " resuming" : ""));
        write("data.bin", "the good old content");
        // A leftover temporary file must be gone in every row, resuming or not, stored or refused.
        write("data.bin.download", "left by an earlier run");
        tPointer<cDownloadableFile> f(file(c.route, "data.bin", c.declared));
        tPointer<cDownloadManager> manager(new cDownloadManager(1));
        manager->setDownloadableFiles(list({f.get()}));
        manager->getResumePartialDownloads()->set(c.resume);
        // The bound and its reason are set before the start, so that they hold from the first
        // byte.
        manager->setTransferLimit(c.bound, cString(c.reason));
        const std::size_t before = server.requestCount();
        ASSERT_TRUE(manager->start(false));
        manager->waitForCompletion();
        EXPECT_FALSE(fs::exists(folder / "data.bin.download"));
        if (c.stored) {
            EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
            EXPECT_TRUE(f->getFailure().isEmpty());
            // Only shows that the old content was replaced.
            EXPECT_FALSE(holds(folder / "data.bin", "the good old content"));
            continue;
        }
        EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
        EXPECT_EQ(f->getDownloadError(), cDownloadError::GENERIC_ERROR.get());
        // The number is BOUND written out, 64 * 1024 = 65536, so a change of BOUND has to be made
        // in this text too.
        EXPECT_EQ(f->getFailure().toStdString(), *c.reason != '\0' ? std::string(c.reason)
                                                                     : std::string("the server ") + c.told +
                                                                           " more than the 65536 bytes allowed");
        EXPECT_EQ(manager->getDownloadState(), cDownloadState::ERROR_STATE.get());
        EXPECT_TRUE(holds(folder / "data.bin", "the good old content"));
        // The same answer comes again: not retried.
        EXPECT_EQ(server.requestCount(), before + 1);
    }
}

// What a disk spares for the files without a size, measured once, and the words that say why:
// its free space less the margin the system keeps and the bytes of the files with a size.
TEST(DownloadManagerDiskBoundTest, ADiskBoundIsWhatTheDiskSparesWithItsReason)
{
    // Taken from the platform code, so the rows stay right when the margin changes. The last row
    // needs it to be more than 5000.
    const long long MARGIN = zebPlatform::DiskSpace::FREE_SPACE_MARGIN;
    const std::string margin = std::to_string(MARGIN);
    // The bound is the free space less the margin and the reserved bytes, but never below 0. With
    // 5000 above the margin and 3000 reserved, 2000 are left; with 8000 reserved the result is 0
    // and not -3000. A free space of -1 gives no limit and no words.
    struct Case
    {
        long long free;
        long long reserved;
        long long bound;
        // The wording follows the case: the files of known size are named only when they reserve
        // something, and a disk already below the margin gets a shorter sentence that leaves them
        // out.
        std::string reason;
    } cases[] = {
        {-1, 0, cDownloadManager::NO_TRANSFER_LIMIT, ""},
        {MARGIN + 5000, 0, 5000,
         "the folder has " + std::to_string(MARGIN + 5000) + " bytes free, of which it must keep " + margin +
             " free, leaving 5000 bytes"},
        {MARGIN, 0, 0, "the folder has " + margin + " bytes free, of which it must keep " + margin + " free, leaving 0 bytes"},
        {MARGIN + 5000, 3000, 2000,
         "the folder has " + std::to_string(MARGIN + 5000) + " bytes free, of which it must keep " + margin +
             " free and the files of known size take 3000, leaving 2000 bytes"},
        {MARGIN + 5000, 8000, 0,
         "the folder has " + std::to_string(MARGIN + 5000) + " bytes free, of which it must keep " + margin +
             " free and the files of known size take 8000, leaving 0 bytes"},
        {5000, 3000, 0, "the folder has 5000 bytes free, less than the " + margin + " bytes it must keep free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.reserved) + " reserved");
        zebPlatform::FixedDiskSpace space(c.free);
        // The fake disk lives on this pass's stack, so the shared pointer is cleared right after
        // the one call that needs it, before any check and before the object goes.
        zebPlatform::DiskSpace::setShared(&space);
        const cDownloadManager::sDiskBound bound = cDownloadManager::diskBound("/some/where", cString("the folder"), c.reserved);
        zebPlatform::DiskSpace::setShared(nullptr);
        EXPECT_EQ(bound.bytes, c.bound);
        EXPECT_EQ(bound.reason.toStdString(), c.reason);
        // One entry means that the disk was asked once. The bound and the numbers in its reason
        // therefore come from the same measurement and cannot disagree.
        EXPECT_EQ(space.askedAbout(), std::vector<std::string>{"/some/where"});
        // Kept with the bound as it is set; no bound keeps no words.
        tPointer<cDownloadManager> manager(new cDownloadManager(1));
        manager->setTransferLimit(bound.bytes, bound.reason);
        EXPECT_EQ(manager->getTransferLimit(), c.bound);
        EXPECT_EQ(manager->getTransferLimitReason().toStdString(), c.reason);
    }
}

// The bound is the files' together: two answers of unknown length, each within it, run side by side
// and may not both be stored.
TEST_F(DownloadManagerTest, FilesWithoutASizeShareTheTransferBound)
{
    constexpr long long BOUND = 64 * 1024;
    // 40 KiB each: alone either fits into 64 KiB, but together they are 80 KiB. If one is stored,
    // 24 KiB are left for the other.
    LoopbackHTTPServer::Route made = body(bytes(40 * 1024));
    // With no length announced, neither answer can be refused at its start; the excess shows only
    // while the data comes.
    made.announceLength = false;
    made.chunked = true;
    made.chunkBytes = 4096;
    server.route("/first", made);
    server.route("/second", made);
    tPointer<cDownloadableFile> first(file("/first", "first.bin", 0));
    tPointer<cDownloadableFile> second(file("/second", "second.bin", 0));
    // Two transfers, so that both files can draw on the bound at the same time.
    tPointer<cDownloadManager> manager(new cDownloadManager(2));
    manager->setDownloadableFiles(list({first.get(), second.get()}));
    manager->setTransferLimit(BOUND);
    ASSERT_TRUE(manager->start(false));
    manager->waitForCompletion();
    long long stored = 0;
    int finished = 0;
    int refused = 0;
    // Which file wins depends on timing, so the checks accept either one and then look at the
    // totals.
    for (const auto& [f, name] : {std::pair{first.get(), "first.bin"}, std::pair{second.get(), "second.bin"}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::exists(folder / (std::string(name) + ".download")));
        if (f->getDownloadState() == cDownloadState::FINISHED_STATE.get()) {
            ++finished;
            stored += static_cast<long long>(fs::file_size(folder / name));
            continue;
        }
        // A file that did not finish leaves neither its output nor, as checked above, its
        // temporary file.
        EXPECT_FALSE(fs::exists(folder / name));
        // Refused for the bound, or still running when the other one's refusal stopped the batch.
        if (f->getDownloadState() == cDownloadState::ERROR_STATE.get()) {
            ++refused;
            EXPECT_EQ(f->getFailure().toStdString(), "the server sent more than the 65536 bytes allowed");
        } else {
            EXPECT_EQ(f->getDownloadState(), cDownloadState::CANCELLED_STATE.get());
        }
    }
    EXPECT_LT(finished, 2) << "both were stored, past the bound";
    // At least one file must name the bound as its failure, so a batch that merely stopped does
    // not pass.
    EXPECT_GE(refused, 1);
    EXPECT_LE(stored, BOUND);
}

// An announced length is held against what is left of the bound, so that no length, however large,
// can wrap the sum: whatever another file of the batch already holds, and whatever a resumed file
// already has. The refusal is the answer's own and is not asked again.
TEST_F(DownloadManagerTest, AnAnnouncedLengthPastTheBoundIsRefusedHoweverLargeItIs)
{
    constexpr long long BOUND = 64 * 1024;
    // The largest value of a signed 64-bit integer. Added to the 10240 bytes another file already
    // holds it would overflow, and a sum that wrapped to a negative number would look as if it
    // were within the bound. Comparing it with what is left, 65536 - 10240 = 55296, needs no sum.
    const std::string LARGEST = "9223372036854775807";
    // Takes 10 KiB of the bound without announcing it, so what it holds is known only from the
    // data received.
    LoopbackHTTPServer::Route earlier = body(bytes(10 * 1024));
    earlier.announceLength = false;
    earlier.chunked = true;
    server.route("/earlier", earlier);
    LoopbackHTTPServer::Route huge = body(bytes(2 << 20));
    // Only the announced length is false; the body behind it has 2 MiB.
    huge.announcedLength = LARGEST;
    server.route("/huge", huge);
    // The first answer is cut within the bound; the second goes on from there and announces the largest length.
    LoopbackHTTPServer::Route resumed = body(bytes(60 * 1024));
    // The first answer announces 61440 bytes, which is allowed, and breaks off after 51200. The
    // retry asks for the rest, and only that second answer carries the huge length.
    resumed.closeAfter = 50 * 1024;
    resumed.partialLength = LARGEST;
    server.route("/resumed", resumed);
    LoopbackHTTPServer::Route pastAnInt = body(bytes(100000));
    // This is 2^32 + 100. Cut to 32 bits it would be 100 and pass as a small file, so it has to be
    // compared in full width.
    pastAnInt.announcedLength = "4294967396";
    server.route("/past-an-int", pastAnInt);
    struct Case
    {
        const char* route;
        bool afterAnother; // a finished file of the batch holds 10 KiB of the bound
        bool resume;
        // One entry for each request, so the list also shows how often the route was tried: a
        // refused length ends the file at once, while the broken first answer of /resumed is
        // followed by a second request.
        std::vector<std::string> ranges; // of the requests for the route
        // A refused length is not taken over as the size. /resumed keeps the 61440 it learnt from
        // its first, acceptable answer.
        int size;                        // the file's size afterwards
    } cases[] = {
        {"/huge", true, false, {""}, 0},
        {"/resumed", false, true, {"", "bytes=51200-"}, 60 * 1024},
        {"/past-an-int", true, false, {""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        std::error_code ignored;
        fs::remove(folder / "earlier.bin", ignored);
        // Made in every pass but put into the batch only where the row asks for it.
        tPointer<cDownloadableFile> first(file("/earlier", "earlier.bin", 0));
        tPointer<cDownloadableFile> f(file(c.route, "data.bin", 0));
        // With a single transfer the files run one after the other, so the first one's 10 KiB are
        // already counted when the second one's length arrives.
        tPointer<cDownloadManager> manager(new cDownloadManager(1));
        manager->setDownloadableFiles(c.afterAnother ? list({first.get(), f.get()}) : list({f.get()}));
        manager->getResumePartialDownloads()->set(c.resume);
        manager->setTransferLimit(BOUND);
        const std::size_t before = server.requestCount();
        ASSERT_TRUE(manager->start(false));
        manager->waitForCompletion();
        if (c.afterAnother) {
            EXPECT_EQ(first->getDownloadState(), cDownloadState::FINISHED_STATE.get());
        }
        EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
        EXPECT_EQ(f->getDownloadError(), cDownloadError::GENERIC_ERROR.get());
        EXPECT_EQ(f->getFailure().toStdString(), "the server announced more than the 65536 bytes allowed");
        EXPECT_EQ(f->getSize()->get(), c.size);
        EXPECT_EQ(manager->getDownloadState(), cDownloadState::ERROR_STATE.get());
        EXPECT_FALSE(fs::exists(folder / "data.bin"));
        EXPECT_FALSE(fs::exists(folder / "data.bin.download"));
        std::vector<std::string> ranges;
        const std::vector<LoopbackHTTPServer::Request> requests = server.requests();
        // Starts at the requests of this pass and skips those of /earlier, which would otherwise
        // be counted as tries of the row's route.
        for (std::size_t i = before; i < requests.size(); ++i)
            if (requests[i].path == c.route)
                ranges.push_back(requests[i].header("Range"));
        EXPECT_EQ(ranges, c.ranges);
    }
}

// A size and a file's progress are ints: a length past one is no size (the file stays unannounced),
// and the progress counts it in steps that fit.
TEST_F(DownloadManagerTest, ALengthPastAnIntIsNoSizeAndItsProgressIsScaled)
{
    constexpr long long PAST = 4294967396; // 2^32 + 100
    LoopbackHTTPServer::Route past = body(bytes(100000));
    // Far more is announced than the body holds, because only the length matters here.
    past.announcedLength = std::to_string(PAST);
    // Part of it comes, then nothing more: the file fails for the stall, with its progress where it stood.
    past.stallAfter = 60000;
    server.route("/past", past);
    // Ends the stalled download after 300 milliseconds and not after the default limit.
    cDownloadManager::setStallLimit(300);
    tPointer<cDownloadableFile> probed(file("/past", "probed.bin"));
    tPointer<cDownloadManager> prober(new cDownloadManager(1));
    prober->setDownloadableFiles(list({probed.get()}));
    prober->probeSizes();
    // The probe sees the length but cannot keep it in an int. It leaves 0, the mark of an unknown
    // size, and not the 100 that cutting to 32 bits would give.
    EXPECT_EQ(probed->getSize()->get(), 0);

    tPointer<cDownloadableFile> f(file("/past", "data.bin"));
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
    EXPECT_EQ(f->getSize()->get(), 0);
    // The step is the smallest divisor that brings the length into an int, whose largest value is
    // 2147483647. Half of 4294967396 is 2147483698, still 51 too many, so it is a third:
    // 1431655798.
    EXPECT_EQ(f->getMaxValue()->get(), PAST / 3);
    // The current value uses the same step as the maximum, 60000 / 3 = 20000, or the ratio of the
    // two would be wrong.
    EXPECT_EQ(f->getCurrentValue()->get(), 60000 / 3);
}

// A file without a declared size held what it has against the batch's bound only: cancelled or
// failed for good, it leaves no partial file. One that declared its size keeps it to go on from.
TEST_F(DownloadManagerTest, APartialFileStaysOnlyForAFileThatDeclaredItsSize)
{
    const std::string data = bytes(200000);
    const std::string partial = data.substr(0, 20000);
    LoopbackHTTPServer::Route stalling = body(data);
    // Sends the first 20000 bytes and then holds the connection, so the file is sure to be in the
    // middle of its transfer when it is cancelled.
    stalling.stallAfter = static_cast<long long>(partial.size());
    server.route("/stalling", stalling);
    // Each answer ends before its first byte.
    LoopbackHTTPServer::Route silent = body(data);
    silent.closeAfter = 0;
    server.route("/silent", silent);
    // Each of the two ways to end, cancelled or failed, is run with and without a declared size;
    // only the declared size decides whether the partial file stays.
    struct Case
    {
        const char* route;
        int declared;
        bool cancel; // once data came; else the file fails for good
        bool kept;
    } cases[] = {
        {"/stalling", 200000, true, true},
        {"/stalling", 0, true, false},
        {"/silent", 200000, false, true},
        {"/silent", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " declared " + std::to_string(c.declared));
        std::error_code ignored;
        fs::remove(folder / "data.bin.download", ignored);
        // The rows that fail receive no data of their own, so the partial file is put there for
        // them. The cancelled rows begin without one and make their own.
        if (!c.cancel)
            write("data.bin.download", partial);
        tPointer<cDownloadableFile> f(file(c.route, "data.bin", c.declared));
        tPointer<cDownloadManager> manager(new cDownloadManager(1));
        manager->setDownloadableFiles(list({f.get()}));
        manager->getResumePartialDownloads()->set(true);
        // 1 MiB is more than the 200000 bytes of the file, so the bound is in force without being
        // the cause of a failure.
        manager->setTransferLimit(1 << 20);
        ASSERT_TRUE(manager->start(false));
        if (c.cancel) {
            ASSERT_TRUE(waitFor([&] { return f->getDownloadState() == cDownloadState::DOWNLOADING_STATE.get(); }));
            EXPECT_TRUE(manager->cancelDownloads());
            // Read straight after the cancel with no wait between: when cancelDownloads returns,
            // the running file must already have reached its final state.
            EXPECT_EQ(f->getDownloadState(), cDownloadState::CANCELLED_STATE.get());
        } else {
            manager->waitForCompletion();
            EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
        }
        EXPECT_FALSE(fs::exists(folder / "data.bin"));
        EXPECT_EQ(fs::exists(folder / "data.bin.download"), c.kept);
        // What arrived before the cancel, or what was there before the failure.
        if (c.kept) {
            // How much came before the cancel depends on timing, so what is held is compared with
            // the same number of bytes from the start of the data. After a failure it must be just
            // the 20000 bytes written above.
            const std::size_t held = fs::file_size(folder / "data.bin.download");
            EXPECT_TRUE(holds(folder / "data.bin.download", c.cancel ? data.substr(0, held) : partial));
        }
    }
}

// A retry that goes on from the partial file carries the file further and may be retried again; one
// that starts over (no size to go on against) gets again what the first try had, and is the last.
TEST_F(DownloadManagerTest, OnlyARetryThatGoesOnFromThePartialFileIsRetriedAgain)
{
    const std::string data = bytes(100000);
    // Makes an answer that breaks off after 20000 body bytes, whether it starts at 0 or at a
    // range. A length and chunked coding exclude each other, so one flag sets both.
    const auto cut = [&](bool announce) {
        LoopbackHTTPServer::Route made = body(data);
        made.announceLength = announce;
        made.chunked = !announce;
        made.chunkBytes = 4096;
        made.closeAfter = 20000;
        return made;
    };
    server.route("/announced", cut(true));
    server.route("/chunked", cut(false));
    // 100000 bytes at 20000 for each answer take five requests, at offsets 0, 20000, 40000, 60000
    // and 80000. The chunked answer tells no size, so its retry begins at 0 again, breaks off at
    // the same place, and the file fails after two.
    struct Case
    {
        const char* route;
        int declared;
        bool stored;
        std::size_t requests;
    } cases[] = {
        {"/announced", 100000, true, 5},
        // The first answer tells the length: each retry goes on from where the last one stopped.
        {"/announced", 0, true, 5},
        {"/chunked", 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " declared " + std::to_string(c.declared));
        tPointer<cDownloadableFile> f(file(c.route, "data.bin", c.declared));
        tPointer<cDownloadManager> manager(new cDownloadManager(1));
        manager->setDownloadableFiles(list({f.get()}));
        manager->getResumePartialDownloads()->set(true);
        const std::size_t before = server.requestCount();
        ASSERT_TRUE(manager->start(false));
        // Waits with a time limit and not with waitForCompletion, which would not return if a
        // fault made the retries endless.
        const bool ended =
            waitFor([&] { return manager->getDownloadState() != cDownloadState::DOWNLOADING_STATE.get(); });
        // Stops the batch before the assertion can leave the test, so no transfer goes on during
        // the clean-up.
        if (!ended)
            manager->cancelDownloads();
        ASSERT_TRUE(ended) << "still retrying after " << server.requestCount() - before << " requests";
        manager->waitForCompletion();
        EXPECT_EQ(server.requestCount() - before, c.requests);
        EXPECT_EQ(f->getDownloadState(),
                  c.stored ? cDownloadState::FINISHED_STATE.get() : cDownloadState::ERROR_STATE.get());
        EXPECT_EQ(fs::exists(folder / "data.bin"), c.stored);
        EXPECT_FALSE(fs::exists(folder / "data.bin.download"));
        std::error_code ignored;
        // The next row checks whether the output exists, so one stored by this row must not be
        // left for it.
        fs::remove(folder / "data.bin", ignored);
    }
}

// Compares the two ways to get a size that was not declared, and then runs a probe without any
// download.
TEST_F(DownloadManagerTest, SizesAreLearntDuringTheTransferOrByProbingFirst)
{
    const std::string data = bytes(5000);
    server.route("/a", body(data));
    tPointer<cDownloadableFile> during(file("/a", "a1"));
    tPointer<cDownloadManager> first(download({during.get()}));
    EXPECT_EQ(during->getSize()->get(), 5000);
    // The batch's maximum was fixed at the start, when the size was still unknown, and stays 0
    // although the file has learnt its 5000 bytes since.
    EXPECT_EQ(first->getMaxValue()->get(), 0);

    tPointer<cDownloadableFile> probed(file("/a", "a2"));
    auto* manager = new cDownloadManager(1);
    tPointer<cDownloadManager> held(manager);
    manager->setDownloadableFiles(list({probed.get()}));
    // With true the sizes are asked for before start returns, so the file's size and the batch's
    // maximum of 5 can be read at once, before the transfer has ended.
    ASSERT_TRUE(manager->start(true));
    EXPECT_EQ(probed->getSize()->get(), 5000);
    EXPECT_EQ(manager->getMaxValue()->get(), 5);
    manager->waitForCompletion();
    EXPECT_TRUE(holds(folder / "a2", data));

    // A probe alone stores nothing, changes no state and takes not the data. The body is far
    // larger than what loopback socket buffers can hold, so a probe that read it would show.
    constexpr long long BIG = 64 * 1024 * 1024;
    // A server of its own, so bytesSent counts the traffic of this probe and nothing else.
    LoopbackHTTPServer own;
    own.route("/big", body(std::string(BIG, 'b')));
    // The helper file() would point to the fixture's server, so this one is built by hand.
    auto* only = new cDownloadableFile(new zebIO::cURI(cString(own.url("/big"))));
    only->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("a3")))));
    tPointer<cDownloadableFile> held3(only);
    tPointer<cDownloadManager> prober(new cDownloadManager(1));
    prober->setDownloadableFiles(list({only}));
    prober->probeSizes();
    EXPECT_EQ(only->getSize()->get(), BIG);
    // Still not started, so a probed file can be downloaded later like one that was never asked
    // about.
    EXPECT_EQ(only->getDownloadState(), cDownloadState::NOT_STARTED_STATE.get());
    EXPECT_FALSE(fs::exists(folder / "a3"));
    EXPECT_FALSE(fs::exists(folder / "a3.download"));
    // The sender may fill buffers before it notices that the reader has gone, so some bytes are
    // allowed: less than 16 MiB of the 64.
    EXPECT_LT(own.bytesSent(), BIG / 4);
}

TEST_F(DownloadManagerTest, AFailureIsTriedOnceMoreThenStopsTheBatch)
{
    // Nothing listens on the port of a server that has gone.
    int closedPort;
    {
        // The server takes a port and gives it up at the end of the block. The number is then one
        // that was usable a moment ago and that nothing answers on now.
        LoopbackHTTPServer gone;
        closedPort = gone.port();
    }
    // Built from the closed port, since file() would use the server that is running.
    auto* refused = new cDownloadableFile(new zebIO::cURI(cString("http://127.0.0.1:" + std::to_string(closedPort) + "/x")));
    refused->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("x")))));
    tPointer<cDownloadableFile> f(refused);
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
    EXPECT_EQ(f->getDownloadError(), cDownloadError::GENERIC_ERROR.get());
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::ERROR_STATE.get());
    // One text for each try: the first and the single retry. No server can count the requests
    // here, so the diagnostics do.
    EXPECT_EQ(diagnostics->matching(" error: generic error. Underlying error: ").size(), 2u);
    EXPECT_FALSE(manager->isRunning());
}

// A manifest's download (with a connect time-out) to a host that cannot be found fails at
// once, without the second try other failures get. A name under ".invalid" is never found; a
// resolver that does not answer in time makes it a time-out, which is not tried again either.
TEST_F(DownloadManagerTest, AnUnknownHostWithAConnectTimeOutIsNotTriedAgain)
{
    auto* unknown = new cDownloadableFile(new zebIO::cURI(cString("http://no-such-host.invalid/manifest.xml")));
    unknown->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("manifest.xml")))));
    // This time-out is what sets the file apart from the refused one in the test before, which is
    // tried twice.
    unknown->setConnectTimeout(5000);
    tPointer<cDownloadableFile> f(unknown);
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
    // Which of the two comes depends on the machine's resolver, so both are accepted, but no other
    // error is.
    EXPECT_TRUE(f->getDownloadError() == cDownloadError::HOST_RESOLVE_ERROR.get() ||
                f->getDownloadError() == cDownloadError::TIMEOUT_ERROR.get());
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::ERROR_STATE.get());
    // A single error text shows that there was one try only.
    EXPECT_EQ(diagnostics->matching(" error: ").size(), 1u);
    EXPECT_FALSE(fs::exists(path("manifest.xml")));
    EXPECT_FALSE(fs::exists(path("manifest.xml.download")));
}

TEST_F(DownloadManagerTest, AStalledTransferFails)
{
    // Keeps the test short: two tries that each wait 300 milliseconds. The limit also appears in
    // the failure's text below.
    cDownloadManager::setStallLimit(300);
    LoopbackHTTPServer::Route stalling = body(bytes(100000));
    // Some data comes first, so it is the silence within a running transfer that is measured and
    // not a server that never answers.
    stalling.stallAfter = 1000;
    server.route("/stall", stalling);
    tPointer<cDownloadableFile> f(file("/stall", "stall.bin"));
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
    EXPECT_EQ(f->getDownloadError(), cDownloadError::GENERIC_ERROR.get());
    EXPECT_EQ(f->getFailure().toStdString(), "no data came for 300 milliseconds");
    EXPECT_EQ(server.requestCount(), 2u); // tried once more
    EXPECT_FALSE(fs::exists(folder / "stall.bin"));
    // No size was declared, so the 1000 bytes that came are not kept.
    EXPECT_FALSE(fs::exists(folder / "stall.bin.download"));
}

TEST_F(DownloadManagerTest, CancellingEndsTheRunningFileAndLeavesTheOthers)
{
    // 2000000 bytes in pieces of 4096 with 20 milliseconds between them take nearly ten seconds,
    // so the file is still running when the cancel comes.
    LoopbackHTTPServer::Route slow = body(bytes(2000000));
    slow.chunkBytes = 4096;
    slow.chunkDelayMilliseconds = 20;
    server.route("/slow", slow);
    tPointer<cDownloadableFile> running(file("/slow", "one"));
    tPointer<cDownloadableFile> waiting(file("/slow", "two"));
    // One transfer only, so the second file has to wait for the first.
    auto* manager = new cDownloadManager(1);
    tPointer<cDownloadManager> held(manager);
    manager->setDownloadableFiles(list({running.get(), waiting.get()}));
    ASSERT_TRUE(manager->start(false));
    ASSERT_TRUE(waitFor([&] { return running->getDownloadState() == cDownloadState::DOWNLOADING_STATE.get(); }));
    EXPECT_TRUE(manager->cancelDownloads());
    EXPECT_EQ(running->getDownloadState(), cDownloadState::CANCELLED_STATE.get());
    // A file whose turn never came is not marked as cancelled, so the states tell which files had
    // begun.
    EXPECT_EQ(waiting->getDownloadState(), cDownloadState::NOT_STARTED_STATE.get());
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::CANCELLED_STATE.get());
    // Reported once, for the running file; the waiting one adds no text.
    EXPECT_EQ(diagnostics->matching(" canceled").size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "one.download"));
    // The batch has already ended, so there is nothing left to cancel and the answer is false.
    EXPECT_FALSE(manager->cancelDownloads());
}

// A cancel from another thread while the start still makes the batch ready (here, probing a
// size the server holds back) stops the batch: no transfer starts once the probe ends.
TEST_F(DownloadManagerTest, ACancelWhileTheBatchStartsLeavesNoTransferToStart)
{
    // Sends no length and no body, so the probe cannot finish by itself and the start stays in its
    // preparation for as long as the test wants.
    LoopbackHTTPServer::Route held = body(bytes(5000));
    held.announceLength = false;
    held.stallAfter = 0;
    server.route("/held", held);
    tPointer<cDownloadableFile> f(file("/held", "held.bin"));
    auto* manager = new cDownloadManager(1);
    tPointer<cDownloadManager> kept(manager);
    manager->setDownloadableFiles(list({f.get()}));
    // Written by the other thread and read only after the join, which orders the two, so a plain
    // bool is enough.
    bool started = false;
    std::thread starting([&] { started = manager->start(true); });
    // The request has reached the server, so the start is now inside the probe. A cancel sent
    // earlier could come before the batch exists.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1u; }));
    EXPECT_TRUE(manager->cancelDownloads());
    // Released only after the cancel, so the probe is sure to end in a batch that is already
    // cancelled.
    server.releaseStalls();
    starting.join();
    // The start still answers true: the batch was begun, and that it was stopped is told by its
    // state.
    EXPECT_TRUE(started);
    manager->waitForCompletion();
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::CANCELLED_STATE.get());
    EXPECT_FALSE(manager->isRunning());
    EXPECT_EQ(f->getDownloadState(), cDownloadState::NOT_STARTED_STATE.get());
    // The one request is the probe's own; a transfer would have sent a second.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(fs::exists(folder / "held.bin.download"));
}

TEST_F(DownloadManagerTest, APausedBatchGoesOnWhereItStood)
{
    const std::string data = bytes(400000);
    LoopbackHTTPServer::Route slow = body(data);
    // 400000 bytes in pieces of 8192 with 10 milliseconds between them take about half a second:
    // long enough to pause in the middle, short enough to run to the end.
    slow.chunkBytes = 8192;
    slow.chunkDelayMilliseconds = 10;
    server.route("/slow", slow);
    tPointer<cDownloadableFile> f(file("/slow", "paused.bin"));
    auto* manager = new cDownloadManager(1);
    tPointer<cDownloadManager> held(manager);
    manager->setDownloadableFiles(list({f.get()}));
    ASSERT_TRUE(manager->start(false));
    // What arrived is on disk as it comes: the temporary file shows how far it is.
    const fs::path partial = folder / "paused.bin.download";
    // The file does not exist until the transfer has begun. file_size then sets the error and
    // returns a huge number, which the lambda turns into 0.
    auto received = [&] {
        std::error_code ignored;
        const auto size = fs::file_size(partial, ignored);
        return ignored ? 0 : size;
    };
    ASSERT_TRUE(waitFor([&] { return received() > 0; }));
    EXPECT_TRUE(manager->pause());
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::PAUSED_STATE.get());
    // A batch that is already paused refuses a second pause.
    EXPECT_FALSE(manager->pause());
    // The manager's state changes with the call, but the file's is set once its transfer has
    // really stopped, so it is waited for. Measured earlier, the size could still grow.
    ASSERT_TRUE(waitFor([&] { return f->getDownloadState() == cDownloadState::PAUSED_STATE.get(); }));
    const auto stood = received();
    // At 10 milliseconds a piece, about 30 more would arrive in this time if the transfer were
    // still running.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(received(), stood);
    // Guards the check before it: a file that was already complete would stand still without any
    // pause.
    EXPECT_LT(stood, data.size());
    // The same manager may start again because its batch is only paused; a finished one refuses,
    // as the first test shows.
    ASSERT_TRUE(manager->start(false));
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::DOWNLOADING_STATE.get());
    manager->waitForCompletion();
    EXPECT_EQ(f->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    EXPECT_TRUE(holds(folder / "paused.bin", data));
}

TEST_F(DownloadManagerTest, FourFilesAtOnce)
{
    std::vector<tPointer<cDownloadableFile>> files;
    // Each file takes at least six pauses of 30 milliseconds, so the first four overlap and the
    // peak of four can be reached.
    LoopbackHTTPServer::Route slow;
    slow.chunkBytes = 16384;
    slow.chunkDelayMilliseconds = 30;
    for (int i = 0; i < 6; ++i) {
        // Every file has its own length and its own seed, so content stored under another file's
        // name would be noticed.
        slow.body = bytes(100000 + static_cast<std::size_t>(i) * 1000, static_cast<unsigned>(i));
        server.route("/f" + std::to_string(i), slow);
        files.emplace_back(file("/f" + std::to_string(i), "f" + std::to_string(i), 100000 + i * 1000));
    }
    auto* manager = new cDownloadManager(4);
    tPointer<cDownloadManager> held(manager);
    // The helper list() takes its files in braces, which does not work for a vector filled in a
    // loop.
    auto* all = new zebCore::cArrayList<cDownloadableFile*>(0);
    for (auto& f : files)
        all->add(f.get());
    manager->setDownloadableFiles(all);
    ASSERT_TRUE(manager->start(false));
    manager->waitForCompletion();
    EXPECT_EQ(manager->getDownloadState(), cDownloadState::FINISHED_STATE.get());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(holds(folder / ("f" + std::to_string(i)), bytes(100000 + static_cast<std::size_t>(i) * 1000, static_cast<unsigned>(i))));
    // Four transfers took a file each at once, never more.
    EXPECT_EQ(server.peakAnswers(), 4);
    // The six sizes run from 100000 to 105000 and add up to 615000 bytes, counted in thousands.
    EXPECT_EQ(manager->getMaxValue()->get(), 615);
    EXPECT_EQ(manager->getCurrentValue()->get(), 615);
}

TEST_F(DownloadManagerTest, ThePostDataAndHeadersOfTheRequest)
{
    server.route("/post", body("answer"));
    tPointer<cDownloadableFile> f(file("/post", "post.txt"));
    // These 22 bytes are the number in the diagnostic checked below. The request that arrives is
    // compared with the same string.
    const std::string sent = "<request>one</request>";
    // The buffer's constructor wants a pointer to unsigned, writable bytes, hence the two casts.
    f->setPostData(new zebCore::cBuffer<unsigned char>(
        reinterpret_cast<unsigned char*>(const_cast<char*>(sent.data())), static_cast<int>(sent.size()), true));
    auto* headers = new zebCore::cArrayList<zebNetworking::cHTTPHeader*>(0);
    headers->add(new zebNetworking::cHTTPHeader(zebNetworking::cHTTPHeaderType::ACCEPT.get(), cString("a/b+xml")));
    headers->add(new zebNetworking::cHTTPHeader(zebNetworking::cHTTPHeaderType::EXPECT.get(), cString("")));
    ASSERT_TRUE(f->setHeaders(headers));
    tPointer<cDownloadManager> manager(download({f.get()}));
    ASSERT_EQ(server.requestCount(), 1u);
    const LoopbackHTTPServer::Request request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, sent);
    EXPECT_EQ(request.header("Accept"), "a/b+xml");
    // Expect was put into the list above, yet it must not reach the server. libcurl may add that
    // header to a POST by itself and then wait for an interim answer before it sends the body.
    EXPECT_FALSE(request.hasHeader("Expect"));
    // No User-Agent was set, and none may be added in its place.
    EXPECT_FALSE(request.hasHeader("User-Agent"));
    EXPECT_EQ(ioTest::readFile(folder / "post.txt"), "answer");
    EXPECT_EQ(diagnostics->matching("Post Data Size: 22").size(), 1u);
    // The diagnostics list each header on a line of its own that begins with a tab.
    EXPECT_EQ(diagnostics->matching("\n\tAccept: a/b+xml").size(), 1u);
}

TEST_F(DownloadManagerTest, TheSystemsProxyIsUsedForPlainHTTPOnly)
{
    // The loopback server plays the proxy: it gets the whole address of the request.
    server.route("http://data.invalid/file", body("through the proxy"));
    // Names the loopback server as the system's proxy. The host data.invalid cannot be resolved,
    // so the content can only arrive by way of that proxy.
    resolver.answer = {"http://127.0.0.1:" + std::to_string(server.port())};
    auto* viaProxy = new cDownloadableFile(new zebIO::cURI(cString("http://data.invalid/file")));
    viaProxy->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("proxied")))));
    tPointer<cDownloadableFile> f(viaProxy);
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(ioTest::readFile(folder / "proxied"), "through the proxy");
    EXPECT_EQ(diagnostics->matching(": Setting proxy url to http://127.0.0.1:").size(), 1u);

    // With the switch no address uses one; neither does an https address.
    cDownloadManager::setIgnoreProxy(true);
    server.route("/direct", body("direct"));
    // The proxy is still in the resolver's answer here, so it is the switch alone that keeps this
    // download direct.
    tPointer<cDownloadableFile> direct(file("/direct", "direct"));
    tPointer<cDownloadManager> second(download({direct.get()}));
    EXPECT_EQ(ioTest::readFile(folder / "direct"), "direct");
    // Switched back so that the next download avoids the proxy for its scheme and not because of
    // the switch.
    cDownloadManager::setIgnoreProxy(false);
    // Counts how often the resolver was asked so far. Whether the https download succeeds does not
    // matter and is not checked, only that it asks for no proxy.
    const std::size_t asked = resolver.asked.size();
    // Written in capitals because schemes do not depend on case: a comparison with lower-case
    // https alone would miss it.
    auto* secure = new cDownloadableFile(new zebIO::cURI(cString("HTTPS://127.0.0.1:1/x")));
    secure->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("secure")))));
    tPointer<cDownloadableFile> s(secure);
    tPointer<cDownloadManager> third(download({s.get()}));
    EXPECT_EQ(resolver.asked.size(), asked);
}

TEST_F(DownloadManagerTest, OnlyWebAddressesAreFetched)
{
    // The file exists and can be read, so the failure below comes from the kind of address and not
    // from a missing source.
    write("secret.txt", "local data");
    auto* local = new cDownloadableFile(new zebIO::cURI(cString("file://" + path("secret.txt"))));
    local->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(path("copied")))));
    tPointer<cDownloadableFile> f(local);
    tPointer<cDownloadManager> manager(download({f.get()}));
    EXPECT_EQ(f->getDownloadState(), cDownloadState::ERROR_STATE.get());
    // An error state alone would not be enough: the local data must not have been copied either.
    EXPECT_FALSE(fs::exists(folder / "copied"));
}

TEST_F(DownloadManagerTest, TheTraceOfLibcurlWithTheVerboseNetworkSwitch)
{
    // Set before the download, so that its transfer is traced from the start; TearDown switches it
    // off again.
    cDownloadManager::setVerboseNetwork(true);
    server.route("/t", body("traced"));
    tPointer<cDownloadableFile> f(file("/t", "t"));
    tPointer<cDownloadManager> manager(download({f.get()}));
    const std::vector<std::string> lines = diagnostics->matching("CURLINFO_HEADER_IN (id=");
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 looks only at the very beginning, so this checks that the text starts
    // with the kind of the trace line.
    EXPECT_EQ(lines[0].rfind("CURLINFO_HEADER_IN (id=", 0), 0u);
    // The first header line of an HTTP answer is its status line, so the first text must carry it
    // right after the id.
    EXPECT_NE(lines[0].find("): HTTP/1.1 200 OK"), std::string::npos);
    // The request's side has to be traced too, not only the answer.
    EXPECT_FALSE(diagnostics->matching("CURLINFO_HEADER_OUT (id=").empty());
}

} // namespace downloadManagerTest
