// The application across threads: events held back while the initialization thread runs, the
// end's wait for that thread, which leaves one that does not stop by its deadline, a quit
// request from a worker that ends a waiting event loop at once, the icon progress moved by
// a worker and drawn on the main thread, and a later start's hand-over from another thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Core/Application/cNativeApplication.h"
#include "Core/Application/cProgress.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cDefaultNativeApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/support/ApplicationTestSupport.h"
#include "support/SocketSafeFolder.h"

using namespace zebUI;
using namespace std::chrono_literals;
using zebTypes::tPointer;

// The application singleton of this folder's thread-test program.
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

namespace {

// Work that waits until it is let go.
class cGate : public zebCore::cRunnable
{
public:
    void run() override
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mCondition.wait(lock, [&] { return mOpen; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mOpen = true;
        mCondition.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mOpen = false;
};

// A folder of its own for a test's endpoints, the channel's folder until the end of the test.
struct sInstanceFolder
{
    sInstanceFolder()
        : path(zebTest::makeTemporaryFolder("zeb-instances-"))
    {
        if (!path.empty())
            zebPlatform::setLocalChannelFolder(path);
    }
    sInstanceFolder(const sInstanceFolder&) = delete;
    sInstanceFolder& operator=(const sInstanceFolder&) = delete;
    ~sInstanceFolder()
    {
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

class cApplicationThreadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application = appTest::application();
        ASSERT_NE(application, nullptr);
    }
    void TearDown() override
    {
        // The program's endpoint goes with each test, its readers let go, as a quitting program's
        // does: the test application itself outlives the tests.
        if (application != nullptr)
            application->stopListeningForInstances();
        appTest::releaseSingletons();
    }
    appTest::cTestApplication* application = nullptr;
};

} // namespace

TEST_F(cApplicationThreadsTest, EventsWaitForTheInitializationThreadAndKeepTheirOrder)
{
    zebPlatform::KitApplication::shared().setMainMenu(std::make_shared<zebPlatform::KitMenu>());
    tPointer<cGate> gate(new cGate());
    tPointer<zebCore::cThread> thread(new zebCore::cThread(gate.get()));
    application->setInitializationThread(thread.get());
    thread->start();
    zebPlatform::KitApplication::shared().setDelegate(nullptr);
    for (const char* link : {"x-pln://one", "x-pln://two"}) {
        tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
        arguments->add(new zebCore::cString("-url"));
        arguments->add(new zebCore::cString(link));
        tPointer<cApplicationEvent> event(
            new cApplicationEvent(application, cApplicationEventType::INSTANCE_OPENED, arguments.get()));
        application->fireApplicationEvent(event.get());
    }
    EXPECT_TRUE(application->events.empty());
    gate->open();
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return application->events.size() == 3; }, 20s));
    thread->join();
    EXPECT_EQ(application->events,
              (std::vector<std::string>{"instance opened -url x-pln://one", "instance opened -url x-pln://two",
                                        "application initialized (menus complete)"}));
    EXPECT_EQ(application->getInitializationThread(), nullptr);
}

// The end of an initialization thread is its application's: one that ends after its
// application was given up (still held somewhere) and another made reaches that one alone.
TEST_F(cApplicationThreadsTest, AnInitializationThreadsEndReachesItsOwnApplicationOnly)
{
    tPointer<cGate> gate(new cGate());
    tPointer<zebCore::cThread> thread(new zebCore::cThread(gate.get()));
    tPointer<appTest::cTestApplication> first(application);
    first->setInitializationThread(thread.get());
    // A step that fails lets the thread end all the same.
    struct sOpened
    {
        cGate* gate;
        ~sOpened() { gate->open(); }
    } opened{gate.get()};
    thread->start();
    appTest::releaseSingletons();
    application = appTest::application();
    ASSERT_NE(application, nullptr);
    ASSERT_NE(application, first.get());
    gate->open();
    thread->join();
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return !first->events.empty(); }, 20s));
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events.front().rfind("application initialized", 0), 0u) << first->events.front();
    EXPECT_EQ(first->getInitializationThread(), nullptr);
    EXPECT_TRUE(application->events.empty()) << application->events.front();
}

// The end tells the initialization thread to stop and waits for its end until the deadline: one
// that stops when told ends the wait with its end delivered; one held where the stop does not
// reach (a system call) is left behind by the deadline, no longer waited for at the process's
// end, and the application is kept for it until it ends.
TEST_F(cApplicationThreadsTest, TheEndWaitsForTheInitializationThreadUntilItsDeadlineAndLeavesOneThatDoesNotStop)
{
    class cWork : public zebCore::cRunnable
    {
    public:
        explicit cWork(bool stopsWhenTold)
            : mStopsWhenTold(stopsWhenTold)
        {
        }
        void run() override
        {
            std::unique_lock<std::mutex> lock(mMutex);
            while (!mOpen && !(mStopsWhenTold && getStopFlag()->get()))
                mCondition.wait_for(lock, 5ms);
        }
        void open()
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mOpen = true;
            mCondition.notify_all();
        }

    private:
        const bool mStopsWhenTold;
        std::mutex mMutex;
        std::condition_variable mCondition;
        bool mOpen = false;
    };
    for (const bool stopsWhenTold : {true, false}) {
        SCOPED_TRACE(stopsWhenTold ? "stops when told" : "held");
        tPointer<cWork> work(new cWork(stopsWhenTold));
        tPointer<zebCore::cThread> thread(new zebCore::cThread(work.get()));
        struct sOpened
        {
            cWork* work;
            ~sOpened() { work->open(); }
        } opened{work.get()};
        application->setInitializationThread(thread.get());
        thread->start();
        const int held = application->getRetainCount();
        const auto deadline = std::chrono::steady_clock::now() + (stopsWhenTold ? 20s : 200ms);
        EXPECT_EQ(application->awaitInitializationEnd(deadline), stopsWhenTold);
        EXPECT_EQ(application->getInitializationThread() == nullptr, stopsWhenTold);
        EXPECT_EQ(application->getRetainCount(), held + (stopsWhenTold ? 0 : 1));
        // Left behind: the bodies' wait passes it by, though it still runs.
        EXPECT_TRUE(zebCore::cThread::waitForThreadBodies(stopsWhenTold ? 20s : 0ms));
        if (!stopsWhenTold) {
            EXPECT_TRUE(zebCore::cThread::anyThreadBodyRuns());
            work->open();
            thread->join();
            EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return application->getInitializationThread() == nullptr; }, 20s));
            application->release();
        }
        thread->join();
        application->events.clear();
    }
}

TEST_F(cApplicationThreadsTest, AQuitRequestFromAWorkerEndsTheWaitingLoopAtOnce)
{
    cMacApplication* mac = cMacApplication::sharedApplication();
    std::atomic<bool> timedOut{false};
    std::thread worker;
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    // A guard in case the stop is lost: the test fails instead of hanging.
    const auto guard = loop.addTimer(20s, false, [&] {
        timedOut = true;
        mac->stop();
    });
    loop.post([&] {
        worker = std::thread([&] {
            // Neither a false request nor a new main window ends the loop.
            application->getQuitRequested()->set(false);
            application->firePropertyChange(cApplication::MAIN_WINDOW_PROPERTY, nullptr, nullptr);
            std::this_thread::sleep_for(50ms);
            EXPECT_TRUE(mac->isRunning());
            application->getQuitRequested()->set(true);
        });
    });
    mac->run();
    worker.join();
    loop.cancelTimer(guard);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(mac->isRunning());
}

TEST_F(cApplicationThreadsTest, AWorkersProgressIsDrawnOnTheIconByTheMainThread)
{
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    auto blank = std::make_shared<zebPlatform::KitImage>(128, 128);
    kit.setApplicationIconImage(blank);
    tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    progress->getMaxValue()->set(100);
    ASSERT_TRUE(application->setApplicationProgress(progress.get()));
    std::thread worker([&] {
        for (int i = 1; i <= 50; ++i)
            progress->getCurrentValue()->set(i);
    });
    worker.join();
    // The bar is filled in blue to half the icon.
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil(
        [&] { return kit.applicationIconImage()->pixel(50, 110).blue > 150; }, 20s));
    EXPECT_LT(kit.applicationIconImage()->pixel(100, 110).blue, 150);
    application->setApplicationProgress(nullptr);
    EXPECT_EQ(kit.applicationIconImage()->pixel(50, 110).alpha, 0);
}

// A later start's hand-over, sent from another thread, is answered from the main thread of the
// program that listens once it is taken, and arrives there as an event; a quit request from a
// worker then gives the name back at once.
TEST_F(cApplicationThreadsTest, AHandOverIsAnsweredFromTheMainThreadAndAQuitFromAWorkerGivesTheNameBack)
{
    const sInstanceFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const zebCore::cString endpoint("threadsInstance");
    ASSERT_TRUE(application->listenForInstances(endpoint));
    tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    arguments->add(new zebCore::cString("-url"));
    arguments->add(new zebCore::cString("x-pln://one"));
    std::atomic<int> taken{-1};
    std::thread later([&] { taken = cApplication::forwardToInstance(endpoint, arguments.get()) ? 1 : 0; });
    const bool answered = zebPlatform::RunLoop::main().runUntil([&] { return taken.load() >= 0; }, 20s);
    later.join();
    EXPECT_TRUE(answered) << "the hand-over was not answered";
    EXPECT_EQ(taken.load(), 1);
    EXPECT_EQ(application->events, std::vector<std::string>{"instance opened -url x-pln://one"});
    std::thread quitting([&] { application->getQuitRequested()->set(true); });
    quitting.join();
    EXPECT_FALSE(application->isListeningForInstances());
    // The quit's stop of the main loop is taken.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, 0ms);
    EXPECT_NE(zebPlatform::LocalChannelServer::listen("threadsInstance", [](std::vector<unsigned char>&&, bool) { return 0; }),
              nullptr)
        << "the name was not given back";
}

// A later start that gave up waiting for its answer has closed its end: the program drops that
// hand-over unanswered (it brings nothing to the front and fires no event), and takes what the
// connection brought after it.
TEST_F(cApplicationThreadsTest, AHandOverWhoseSenderGaveUpWaitingIsDropped)
{
    namespace frame = zebPlatform::localChannelFrame;
    const sInstanceFolder folder;
    ASSERT_FALSE(folder.path.empty());
    ASSERT_TRUE(application->listenForInstances(zebCore::cString("droppedInstance")));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (folder.path + "/droppedInstance").c_str());
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A call, then a one-way block on the same connection, whose blocks are taken in their
    // order; then the sender closes its end, as one that gave up waiting does.
    std::vector<unsigned char> stream;
    const auto add = [&](std::uint32_t kind, const std::string& block) {
        const std::uint32_t length = static_cast<std::uint32_t>(block.size());
        unsigned char header[frame::HEADER_BYTES];
        std::memcpy(header, &kind, 4);
        std::memcpy(header + 4, &length, 4);
        stream.insert(stream.end(), header, header + frame::HEADER_BYTES);
        stream.insert(stream.end(), block.begin(), block.end());
    };
    const char gaveUp[] = "-url\0x-pln://gave-up";
    const char after[] = "-url\0x-pln://after";
    add(frame::CALL, std::string(gaveUp, sizeof gaveUp));
    add(frame::ONE_WAY, std::string(after, sizeof after));
    ASSERT_EQ(::send(socket, stream.data(), stream.size(), MSG_NOSIGNAL), static_cast<ssize_t>(stream.size()));
    ASSERT_EQ(::shutdown(socket, SHUT_WR), 0);
    zebPlatform::NullPresenter* presenter = zebPlatform::KitApplication::shared().nullPresenter();
    ASSERT_NE(presenter, nullptr);
    const int activations = presenter->count("activated");
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return !application->events.empty(); }, 20s))
        << "the block after the call was not taken";
    EXPECT_EQ(application->events, std::vector<std::string>{"instance opened -url x-pln://after"});
    EXPECT_EQ(presenter->count("activated"), activations + 1) << "the dropped hand-over came to the front";
    // The sender that went is answered -1: the reply went unused.
    unsigned char answer[frame::HEADER_BYTES + 4] = {};
    std::size_t got = 0;
    while (got < sizeof answer) {
        pollfd ready{socket, POLLIN, 0};
        if (::poll(&ready, 1, 20000) != 1)
            break;
        const ssize_t n = ::recv(socket, answer + got, sizeof answer - got, 0);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(socket);
    ASSERT_EQ(got, sizeof answer) << "the dropped call was not answered";
    std::uint32_t kind = 0;
    std::int32_t value = 0;
    std::memcpy(&kind, answer, 4);
    std::memcpy(&value, answer + frame::HEADER_BYTES, 4);
    EXPECT_EQ(kind, frame::ANSWER);
    EXPECT_EQ(value, -1) << "the call of a sender that gave up was taken";
}
