// The channel between the two programs and the downloads, each against a baseline in the
// same run:
// - round trip of a waiting message to a handler served by its own run loop, against the same
//   frames over a plain socket pair (compare time per iteration), and the endpoint alone
//   answering on its reading thread;
// - 10 000 progress values of a mirrored number until the last has been applied, against as
//   many frames read by a thread from a plain socket pair (compare time);
// - a 32 MiB download from a loopback server with one transfer, and four at once, against the
//   curl program fetching the same (compare bytes_per_second);
// - header lines read as headers (items_per_second).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/support/LoopbackHTTPServer.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/NetworkSettings.h"
#include "Platform/RunLoop.h"

// Drives the message channel, the download manager and the header parser with fixed amounts of
// work, and does the same amounts with bare sockets or child processes for comparison. In the
// channel benchmarks ChannelFolder comes first, because the endpoints live in its folder;
// ServedSide then runs the receiving controller on a thread of its own while the benchmark thread
// sends. The download benchmarks share DownloadSetting, which holds the server, the proxy answer
// and the output folder. Each of these helpers undoes its global setting and removes its files or
// thread in its destructor, so the order in which they are declared matters.
extern char** environ;

namespace networkingBenchFile {

namespace {

namespace fs = std::filesystem;
using zebCore::cString;
using zebTypes::tPointer;

// Endpoints in a folder of the benchmark's own while it lives.
struct ChannelFolder
{
    ChannelFolder()
    {
        // mkdtemp writes the final name over the six X characters, so it needs the string's own
        // writable buffer. Only when it succeeds is the name taken over into path.
        std::string pattern = (fs::temp_directory_path() / "zeb-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path = pattern;
        zebPlatform::setLocalChannelFolder(path);
    }
    ~ChannelFolder()
    {
        // The global setting is withdrawn before the folder goes, so that it does not name a
        // deleted folder. The error_code form of remove_all reports a failure of the file system
        // without throwing out of the destructor.
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};

// One side of the channel served by a thread that runs its own loop: a controller with the
// number "progress".
class ServedSide
{
public:
    // Starts the thread and returns only when the controller there has been started. The lambda
    // takes own, peer and ready by reference, which works because the constructor waits until the
    // thread has finished with the two names.
    ServedSide(const char* own, const char* peer)
    {
        std::promise<void> ready;
        mThread = std::thread([&] {
            zebCore::cMemoryManager::getInstance();
            {
                // The inner block closes this pool scope before removeInstance runs, so the pooled
                // objects are released while the memory manager still exists.
                zebCore::cPoolScope pool;
                mValue = new zebCore::cNumber<int>(0);
                mHandler = new zebIO::cMessageInterProcessCommunicationHandler(cString(own), cString(peer));
                mController = new zebIO::cInterProcessCommunicationController(mHandler.get());
                const cString name("progress");
                mController->addObject(new zebIO::cNumberIPCObject<int>(mValue.get(), zebCore::cDataType::INT32_DATA_TYPE),
                                       &name);
                // Started before ready is signalled, so that whoever sends after the constructor
                // has returned does not race with the start.
                mController->start();
                // Must be asked for on this thread, as it is this thread's loop that the
                // destructor has to stop. Writing it before set_value makes it visible to the
                // thread that waits on the future.
                mLoop = &zebPlatform::RunLoop::current();
                ready.set_value();
                mLoop->run();
                // Dropped in the reverse order of creation, since the controller was given the
                // handler and its number object refers to the value. Clearing them here also keeps
                // the last release on this thread, instead of leaving it to the member destructors
                // on the other one.
                mController = nullptr;
                mHandler = nullptr;
                mValue = nullptr;
            }
            zebCore::cMemoryManager::removeInstance();
        });
        ready.get_future().wait();
    }
    ~ServedSide()
    {
        // run returns after the stop and the thread then cleans up. The join has to follow,
        // because destroying a std::thread that is still joinable ends the program.
        mLoop->stop();
        mThread.join();
    }
    int value() const { return mValue->get(); }

private:
    std::thread mThread;
    zebPlatform::RunLoop* mLoop = nullptr;
    tPointer<zebCore::cNumber<int>> mValue;
    tPointer<zebIO::cMessageInterProcessCommunicationHandler> mHandler;
    tPointer<zebIO::cInterProcessCommunicationController> mController;
};

// Builds one message by hand, as a mirrored number would be sent. Name and data type have to match
// the object ServedSide registered, and the 4 is the size of that 32-bit value. The caller holds
// the result in a tPointer and needs an open pool scope.
zebIO::cInterProcessCommunicationData* progressMessage(int value, bool waiting)
{
    auto* message = new zebIO::cInterProcessCommunicationData();
    message->setName(new cString("progress"));
    message->setDataType(zebCore::cDataType::INT32_DATA_TYPE);
    message->getExpectsReply()->set(waiting);
    message->setData(new zebCore::cBuffer<unsigned char>(reinterpret_cast<unsigned char*>(&value), 4, true));
    return message;
}

void BM_IPCRoundTrip(benchmark::State& state)
{
    // Declared before both ends, so it is destroyed after them and the folder outlasts the
    // endpoints in it.
    ChannelFolder folder;
    ServedSide served("served", "bench");
    // The names are the mirror image of the served side's: first the own endpoint, then the
    // peer's.
    tPointer<zebIO::cMessageInterProcessCommunicationHandler> sender(
        new zebIO::cMessageInterProcessCommunicationHandler(cString("bench"), cString("served")));
    int value = 0;
    for (auto _ : state) {
        // One scope for each message frees its objects within the iteration, so the time includes
        // their release and memory does not grow with the run.
        zebCore::cPoolScope pool;
        benchmark::DoNotOptimize(sender->send(tPointer<zebIO::cInterProcessCommunicationData>(progressMessage(++value, true))));
    }
}
BENCHMARK(BM_IPCRoundTrip)->Unit(benchmark::kMicrosecond);

// The same frames (header, a block of the message's size, a 4-byte answer) over a socket pair.
void BM_SocketPairRoundTrip(benchmark::State& state)
{
    int ends[2];
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    std::thread echo([&] {
        unsigned char frame[8 + 30];
        // MSG_WAITALL gathers all 38 bytes before returning. A shorter result, such as the 0 after
        // the shutdown, ends the loop.
        while (::recv(ends[1], frame, sizeof frame, MSG_WAITALL) == static_cast<ssize_t>(sizeof frame)) {
            unsigned char answer[12] = {2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0};
            ::send(ends[1], answer, sizeof answer, MSG_NOSIGNAL);
        }
    });
    // The fifth byte is the length of the 30-byte block after the 8-byte header; in the answer the
    // same place holds 4, which makes 12 bytes in all.
    unsigned char frame[8 + 30] = {1, 0, 0, 0, 30, 0, 0, 0};
    unsigned char answer[12];
    for (auto _ : state) {
        ::send(ends[0], frame, sizeof frame, MSG_NOSIGNAL);
        benchmark::DoNotOptimize(::recv(ends[0], answer, sizeof answer, MSG_WAITALL));
    }
    ::shutdown(ends[0], SHUT_RDWR);
    // The shutdown just before wakes the thread out of recv; without it this join would wait
    // forever. The descriptors are closed only afterwards, when the thread no longer uses them.
    echo.join();
    ::close(ends[0]);
    ::close(ends[1]);
}
BENCHMARK(BM_SocketPairRoundTrip)->Unit(benchmark::kMicrosecond);

// The transport alone: the same waiting frames answered on the endpoint's reading thread,
// without the hand-off to the handler's loop (what the round trip above spends beyond it).
void BM_LocalChannelRoundTrip(benchmark::State& state)
{
    ChannelFolder folder;
    // The server is kept in a variable for the whole run so that it goes on listening. Its handler
    // ignores the block and answers at once.
    const auto server =
        zebPlatform::LocalChannelServer::listen("served", [](std::vector<unsigned char>&&, bool) { return 1; });
    const auto peer = zebPlatform::LocalChannelConnection::connect("served");
    if (!server || !peer) {
        state.SkipWithError("no endpoint");
        return;
    }
    // The same 30 bytes as the block in the socket pair's frame.
    unsigned char block[30] = {};
    for (auto _ : state)
        benchmark::DoNotOptimize(peer->call(block, sizeof block));
}
BENCHMARK(BM_LocalChannelRoundTrip)->Unit(benchmark::kMicrosecond);

constexpr int PROGRESS_MESSAGES = 10000;

void BM_IPCProgressMessages(benchmark::State& state)
{
    ChannelFolder folder;
    ServedSide served("served", "bench");
    tPointer<zebCore::cNumber<int>> progress(new zebCore::cNumber<int>(0));
    tPointer<zebIO::cMessageInterProcessCommunicationHandler> handler(
        new zebIO::cMessageInterProcessCommunicationHandler(cString("bench"), cString("served")));
    tPointer<zebIO::cInterProcessCommunicationController> controller(
        new zebIO::cInterProcessCommunicationController(handler.get()));
    const cString name("progress");
    controller->addObject(new zebIO::cNumberIPCObject<int>(progress.get(), zebCore::cDataType::INT32_DATA_TYPE), &name);
    // Carries the count on from one iteration to the next: the first sends 1 to 10000, the second
    // 10001 to 20000. If each began at 1 again, the final value of the last round would still be
    // there and the wait below could end before anything had arrived.
    int base = 0;
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        for (int i = 1; i <= PROGRESS_MESSAGES; ++i)
            progress->set(base + i);
        base += PROGRESS_MESSAGES;
        // Sending alone is not the end of the work; the iteration lasts until the other thread has
        // applied the last value.
        while (served.value() != base)
            std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * PROGRESS_MESSAGES);
}
BENCHMARK(BM_IPCProgressMessages)->Unit(benchmark::kMillisecond);

void BM_SocketPairProgressFrames(benchmark::State& state)
{
    int ends[2];
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    std::atomic<int> last{0};
    std::thread reader([&] {
        unsigned char frame[8 + 30];
        while (::recv(ends[1], frame, sizeof frame, MSG_WAITALL) == static_cast<ssize_t>(sizeof frame)) {
            int value;
            // The value takes the last four of the 38 bytes, from offset 34. That offset is not a
            // multiple of four, so it is copied out with memcpy and not read through an int
            // pointer.
            std::memcpy(&value, frame + 8 + 26, 4);
            last.store(value, std::memory_order_release);
        }
    });
    unsigned char frame[8 + 30] = {0, 0, 0, 0, 30, 0, 0, 0};
    int base = 0;
    for (auto _ : state) {
        for (int i = 1; i <= PROGRESS_MESSAGES; ++i) {
            const int value = base + i;
            std::memcpy(frame + 8 + 26, &value, 4);
            ::send(ends[0], frame, sizeof frame, MSG_NOSIGNAL);
        }
        base += PROGRESS_MESSAGES;
        // The acquire load pairs with the reader's release store. Since send blocks when the
        // socket's buffer is full, the writer cannot run ahead of the reader without limit.
        while (last.load(std::memory_order_acquire) != base)
            std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * PROGRESS_MESSAGES);
    ::shutdown(ends[0], SHUT_RDWR);
    reader.join();
    ::close(ends[0]);
    ::close(ends[1]);
}
BENCHMARK(BM_SocketPairProgressFrames)->Unit(benchmark::kMillisecond);

constexpr std::size_t DOWNLOAD_BYTES = 32u << 20;

// A loopback server with the data under /0 to /3, and a folder for what is downloaded.
struct DownloadSetting
{
    DownloadSetting()
    {
        networkingTest::LoopbackHTTPServer::Route route;
        route.body = std::string(DOWNLOAD_BYTES, 'd');
        route.chunkBytes = 1 << 20;
        // Four paths are enough for the largest argument, 4. A benchmark with more transfers would
        // ask for a path that has no route.
        for (int i = 0; i < 4; ++i)
            server.route("/" + std::to_string(i), route);
        // A fixed direct answer keeps the machine's own proxy settings out of the loopback
        // transfers, as --noproxy does for curl.
        resolver.answer = {"direct://"};
        zebPlatform::ProxyResolver::setShared(&resolver);
        std::string pattern = (fs::temp_directory_path() / "zeb-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            folder = pattern;
    }
    ~DownloadSetting()
    {
        // The shared pointer refers to a member of this struct, so it is cleared before that
        // member is destroyed.
        zebPlatform::ProxyResolver::setShared(nullptr);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    networkingTest::LoopbackHTTPServer server;
    zebPlatform::FixedProxyResolver resolver;
    std::string folder;
};

void BM_DownloadManager(benchmark::State& state)
{
    DownloadSetting setting;
    const int transfers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        // A new manager for each iteration, told to use as many transfers as there are files. Its
        // making and release are part of the time.
        tPointer<zebNetworking::cDownloadManager> manager(new zebNetworking::cDownloadManager(transfers));
        auto* files = new zebCore::cArrayList<zebNetworking::cDownloadableFile*>(0);
        for (int i = 0; i < transfers; ++i) {
            auto* file = new zebNetworking::cDownloadableFile(new zebIO::cURI(cString(setting.server.url("/" + std::to_string(i)))));
            file->setOutputFile(new zebIO::cFile(zebIO::cUNCPath(cString(setting.folder + "/" + std::to_string(i)))));
            files->add(file);
        }
        manager->setDownloadableFiles(files);
        manager->start(false);
        // Holds the iteration open until the transfers have ended; the state read next is then the
        // final one.
        manager->waitForCompletion();
        if (manager->getDownloadState() != zebNetworking::cDownloadState::FINISHED_STATE.get())
            state.SkipWithError("the download failed");
    }
    // With four transfers an iteration counts 4 * 33554432 = 134217728 bytes.
    state.SetBytesProcessed(state.iterations() * transfers * static_cast<std::int64_t>(DOWNLOAD_BYTES));
}
// Real time is used because the work is done largely outside the benchmark's thread, whose own
// processor time would make the rate look far too high.
BENCHMARK(BM_DownloadManager)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The curl program fetching the same, one process a transfer.
void BM_CurlProgram(benchmark::State& state)
{
    DownloadSetting setting;
    const int transfers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<pid_t> children;
        for (int i = 0; i < transfers; ++i) {
            // The c in front of the number keeps curl's output files apart from those the download
            // manager writes.
            std::vector<std::string> words = {"curl", "-s", "--noproxy", "*", "-o",
                                              setting.folder + "/c" + std::to_string(i),
                                              setting.server.url("/" + std::to_string(i))};
            std::vector<char*> argv;
            // The loop variable has to be a reference: argv keeps pointers into the strings in
            // words, and a copy would be gone after each pass.
            for (std::string& word : words)
                argv.push_back(word.data());
            // The argument array has to end with a null pointer.
            argv.push_back(nullptr);
            pid_t child = 0;
            if (::posix_spawnp(&child, "curl", nullptr, nullptr, argv.data(), environ) != 0) {
                state.SkipWithError("the curl program is not there");
                return;
            }
            children.push_back(child);
        }
        // Waiting begins only after all children have been started, so that the transfers overlap.
        // It also collects each child, which would otherwise stay behind as a zombie.
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
        }
    }
    state.SetBytesProcessed(state.iterations() * transfers * static_cast<std::int64_t>(DOWNLOAD_BYTES));
}
BENCHMARK(BM_CurlProgram)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeaderLines(benchmark::State& state)
{
    // Made before the loop, so that building the strings is not timed. The last is the bare line
    // end that closes a header block, and it counts as one of the six items.
    const std::vector<cString> lines = {cString("Content-Length: 1234\r\n"), cString("Content-Type: application/xml\r\n"),
                                        cString("Date: Mon, 14 Dec 2026 20:30:17 GMT\r\n"),
                                        cString("X-Custom: ignored\r\n"), cString("Last-Modified: Sun, 13 Dec 2026\r\n"),
                                        cString("\r\n")};
    for (auto _ : state) {
        // One scope serves all six lines, so its emptying is timed once for every six items.
        zebCore::cPoolScope pool;
        for (const cString& line : lines)
            benchmark::DoNotOptimize(zebNetworking::cHTTPHeader::parse(line));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_HeaderLines);

} // namespace

} // namespace networkingBenchFile
