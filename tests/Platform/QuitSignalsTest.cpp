// SIGTERM, SIGHUP and SIGINT taken as a request to quit, each in a test program started afresh
// (the signals' handling is the process's for good): the first one reaches the quit on the main
// loop's thread with its number, a second one ends the process at once as the signal does, a
// quit nobody takes ends it so too, and one the process was started ignoring stays ignored.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <unistd.h>

#include "Platform/QuitSignals.h"
#include "Platform/RunLoop.h"
#include "support/FreshProcessDeathTests.h"

namespace quitSignalsTest {

using zebPlatform::RunLoop;

constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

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

TEST(QuitSignalsTest, ASecondSignalEndsTheProcessAtOnceAsTheSignalDoes)
{
    const zebTest::cFreshProcessDeathTests fresh;
    for (const int signal : SIGNALS) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                zebPlatform::takeQuitSignals(RunLoop::main(), [signal](int) {
                    // A quit under way that would not end: the second signal ends it.
                    ::kill(::getpid(), signal);
                    runLoopAWhile();
                    return true;
                });
                ::kill(::getpid(), signal);
                runLoopAWhile();
            },
            ::testing::KilledBySignal(signal), "");
    }
}

TEST(QuitSignalsTest, AQuitNobodyTakesEndsTheProcessAsTheSignalDoes)
{
    const zebTest::cFreshProcessDeathTests fresh;
    for (const int signal : SIGNALS) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                zebPlatform::takeQuitSignals(RunLoop::main(), [](int) { return false; });
                ::kill(::getpid(), signal);
                runLoopAWhile();
            },
            ::testing::KilledBySignal(signal), "");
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
