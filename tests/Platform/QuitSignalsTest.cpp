// SIGTERM, SIGHUP and SIGINT taken as a request to quit, each in a test program started afresh
// (the signals' handling is the process's for good): the first one reaches the quit on the main
// loop's thread with its number; a second one within a moment of it is the same quit, one after
// the moment ends the process at once as the signal does, the program's registered files removed
// first; a quit nobody takes ends it so too, and one the process was started ignoring stays
// ignored. The handler's clock is the test's, moved by hand.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "Platform/ForcedEnd.h"
#include "Platform/QuitSignals.h"
#include "Platform/RunLoop.h"
#include "support/FreshProcessDeathTests.h"

namespace quitSignalsTest {

using zebPlatform::RunLoop;
namespace fs = std::filesystem;

constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

// The handler's clock, in nanoseconds.
std::atomic<long long> gNow{0};
long long testClock()
{
    return gNow.load();
}

// A new folder of the case's own in the test program's places, the same in a death test's child.
fs::path caseFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("quit-signals-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void makeFile(const fs::path& path)
{
    std::ofstream(path) << "the program's own";
}

// Runs the main loop until the quit has been heard (it never returns then) or a while passed.
[[noreturn]] void runLoopAWhile()
{
    RunLoop::main().runUntil([] { return false; }, std::chrono::seconds(20));
    std::_Exit(99);
}

} // namespace quitSignalsTest

using namespace quitSignalsTest;

TEST(QuitSignalsTest, TheFirstSignalReachesTheQuitOnTheLoopWithItsNumber)
{
    const zebTest::cFreshProcessDeathTests fresh;
    for (const int signal : SIGNALS) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                const bool taken = zebPlatform::takeQuitSignals(RunLoop::main(), [](int heard) {
                    // On the loop's thread, outside the handler: the quit may do anything.
                    std::_Exit(RunLoop::main().isCurrent() ? heard : 98);
                    return true;
                });
                if (!taken)
                    std::_Exit(97);
                ::kill(::getpid(), signal);
                runLoopAWhile();
            },
            ::testing::ExitedWithCode(signal), "");
    }
}

// The second signal a while after the first by the handler's clock: within the moment it is the
// same quit (the quit hears the first alone, the process runs on, its files stay); once the
// moment has passed it ends the process at once as that signal does, the files registered
// removed, those in a folder through the folder, the folder after them, one given back kept.
TEST(QuitSignalsTest, ASecondSignalWithinTheMomentIsTheSameQuitAndOneAfterItEndsTheProcessWithoutItsFiles)
{
    using namespace std::chrono_literals;
    const zebTest::cFreshProcessDeathTests fresh;
    const struct
    {
        const char* name;
        std::chrono::milliseconds after;
        int first;
        int second;
        bool ends;
    } cases[] = {
        {"at-once", 0ms, SIGTERM, SIGHUP, false},
        {"within-the-moment", zebPlatform::QUIT_SIGNALS_MOMENT - 1ms, SIGHUP, SIGTERM, false},
        {"once-the-moment-passed", zebPlatform::QUIT_SIGNALS_MOMENT, SIGTERM, SIGHUP, true},
        {"long-after", 60s, SIGINT, SIGTERM, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = caseFolder(c.name);
        const fs::path own = folder / "own";
        fs::create_directories(own);
        makeFile(folder / "socket");
        makeFile(own / "lock");
        makeFile(folder / "kept");
        EXPECT_EXIT(
            {
                zebPlatform::setQuitSignalsClock(testClock);
                const int ownFolder = ::open(own.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (ownFolder < 0 || zebPlatform::removeAtForcedEnd(-1, (folder / "socket").string()) < 0 ||
                    zebPlatform::removeAtForcedEnd(-1, own.string(), true) < 0 ||
                    zebPlatform::removeAtForcedEnd(ownFolder, "lock") < 0)
                    std::_Exit(90);
                const int kept = zebPlatform::removeAtForcedEnd(-1, (folder / "kept").string());
                if (kept < 0)
                    std::_Exit(91);
                zebPlatform::keepFromForcedEnd(kept);
                static int quits = 0;
                static int heard = 0;
                if (!zebPlatform::takeQuitSignals(RunLoop::main(), [](int signal) {
                        ++quits;
                        heard = signal;
                        return true;
                    }))
                    std::_Exit(92);
                gNow = std::chrono::duration_cast<std::chrono::nanoseconds>(5s).count();
                // Handled before raise returns.
                ::raise(c.first);
                if (!RunLoop::main().runUntil([] { return quits > 0; }, 20s))
                    std::_Exit(93);
                gNow += std::chrono::duration_cast<std::chrono::nanoseconds>(c.after).count();
                ::raise(c.second);
                // Nothing more reaches the quit.
                RunLoop::main().runUntil([] { return quits > 1; }, 100ms);
                if (quits != 1 || heard != c.first)
                    std::_Exit(94);
                if (!fs::exists(folder / "socket") || !fs::exists(own / "lock"))
                    std::_Exit(95);
                std::_Exit(0);
            },
            [&](int status) {
                return c.ends ? ::testing::KilledBySignal(c.second)(status) : ::testing::ExitedWithCode(0)(status);
            },
            "");
        EXPECT_EQ(fs::exists(folder / "socket"), !c.ends);
        EXPECT_EQ(fs::exists(own / "lock"), !c.ends);
        EXPECT_EQ(fs::exists(own), !c.ends);
        EXPECT_TRUE(fs::exists(folder / "kept"));
        fs::remove_all(folder);
    }
}

TEST(QuitSignalsTest, AQuitNobodyTakesEndsTheProcessAsTheSignalDoes)
{
    const zebTest::cFreshProcessDeathTests fresh;
    for (const int signal : SIGNALS) {
        SCOPED_TRACE(signal);
        const fs::path folder = caseFolder("untaken");
        makeFile(folder / "socket");
        EXPECT_EXIT(
            {
                if (zebPlatform::removeAtForcedEnd(-1, (folder / "socket").string()) < 0)
                    std::_Exit(90);
                zebPlatform::takeQuitSignals(RunLoop::main(), [](int) { return false; });
                ::kill(::getpid(), signal);
                runLoopAWhile();
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_FALSE(fs::exists(folder / "socket"));
        fs::remove_all(folder);
    }
}

TEST(QuitSignalsTest, ASignalIgnoredFromTheStartStaysIgnoredAndTheSignalsAreTakenOnce)
{
    const zebTest::cFreshProcessDeathTests fresh;
    EXPECT_EXIT(
        {
            ::signal(SIGHUP, SIG_IGN);
            if (!zebPlatform::takeQuitSignals(RunLoop::main(), [](int heard) {
                    std::_Exit(heard);
                    return true;
                }))
                std::_Exit(97);
            // Taken once: a second call changes nothing.
            if (zebPlatform::takeQuitSignals(RunLoop::main(), [](int) {
                    std::_Exit(96);
                    return true;
                }))
                std::_Exit(95);
            // Each is delivered before kill returns: a SIGHUP taken would come first in the pipe
            // and so be the one the quit hears.
            ::kill(::getpid(), SIGHUP);
            ::kill(::getpid(), SIGTERM);
            runLoopAWhile();
        },
        ::testing::ExitedWithCode(SIGTERM), "");
}

// Work that runs between two runs of the loop serves a signal that arrived meanwhile itself,
// on the loop's thread, once; another thread serves none.
TEST(QuitSignalsTest, WorkBetweenRunsOfTheLoopServesASignalThatArrivedMeanwhile)
{
    const zebTest::cFreshProcessDeathTests fresh;
    EXPECT_EXIT(
        {
            if (zebPlatform::serveQuitSignals())
                std::_Exit(90);
            static int heard = 0;
            zebPlatform::takeQuitSignals(RunLoop::main(), [](int signal) {
                heard = signal;
                return true;
            });
            if (zebPlatform::serveQuitSignals())
                std::_Exit(91);
            ::kill(::getpid(), SIGHUP);
            bool elsewhere = true;
            std::thread([&] { elsewhere = zebPlatform::serveQuitSignals(); }).join();
            if (elsewhere || heard != 0)
                std::_Exit(92);
            if (!zebPlatform::serveQuitSignals() || heard != SIGHUP)
                std::_Exit(93);
            // Served once: a later look answers that it came, and calls nothing again.
            heard = 0;
            if (!zebPlatform::serveQuitSignals() || heard != 0)
                std::_Exit(94);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
