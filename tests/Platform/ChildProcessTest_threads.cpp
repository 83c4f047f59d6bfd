// A child's piped input: the child reads its end once it is closed (or the object goes); whether
// the child ends within a time, asked without waiting for it; a wait or a read of its output
// on another thread given up at once, the child left to run on; and a child made to end, reaped
// before the end answers.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include <signal.h>
#include <unistd.h>

#include "Platform/ChildProcess.h"
#include "support/ChildStates.h"
#include "support/Subreaper.h"

using zebPlatform::ChildExit;
using zebPlatform::ChildOutput;
using zebPlatform::ChildProcess;

namespace childProcessTest {

// A shell that waits for the end of its input, then says so.
std::unique_ptr<ChildProcess> waitingForItsInput(int streams)
{
    return ChildProcess::start("/bin/sh", {"-c", "cat >/dev/null; echo 'input ended'"}, "",
                               ChildProcess::PIPE_INPUT | streams);
}

constexpr std::chrono::seconds ANSWER_WAIT{10};

} // namespace childProcessTest

using namespace childProcessTest;

TEST(ChildProcessInput, TheChildReadsItsEndOnceItIsClosed)
{
    const std::unique_ptr<ChildProcess> child = waitingForItsInput(ChildProcess::CAPTURE_OUTPUT);
    ASSERT_TRUE(child);
    // Still waiting for its input's end.
    EXPECT_FALSE(child->endsWithin(std::chrono::milliseconds(200)));
    EXPECT_TRUE(child->isRunning());
    child->closeInput();
    child->closeInput();
    EXPECT_TRUE(child->endsWithin(ANSWER_WAIT)) << "the child did not read its input's end";
    EXPECT_EQ(child->readToEnd().output, "input ended\n");
    const ChildExit exit = child->wait();
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.code, 0);
    // Once ended and waited for, it is told at once.
    EXPECT_TRUE(child->endsWithin(std::chrono::milliseconds(0)));
}

TEST(ChildProcessInput, AWaitOrAReadOnAnotherThreadIsGivenUpAtOnce)
{
    for (const bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "a read of its output" : "a wait");
        const std::unique_ptr<ChildProcess> child = waitingForItsInput(ChildProcess::CAPTURE_OUTPUT);
        ASSERT_TRUE(child);
        std::future<ChildExit> waited;
        std::future<ChildOutput> read;
        if (reading)
            read = std::async(std::launch::async, [&] { return child->readToEnd(); });
        else
            waited = std::async(std::launch::async, [&] { return child->wait(); });
        child->stopWaiting();
        if (reading) {
            ASSERT_EQ(read.wait_for(ANSWER_WAIT), std::future_status::ready) << "the read was not given up";
            EXPECT_EQ(read.get().output, "");
        } else {
            ASSERT_EQ(waited.wait_for(ANSWER_WAIT), std::future_status::ready) << "the wait was not given up";
            const ChildExit exit = waited.get();
            EXPECT_FALSE(exit.exited);
            EXPECT_EQ(exit.signal, 0);
        }
        // A later wait is given up too; the child runs on until its input ends.
        EXPECT_FALSE(child->wait().exited);
        EXPECT_TRUE(child->isRunning());
        child->closeInput();
        EXPECT_TRUE(child->endsWithin(ANSWER_WAIT));
    }
}

namespace childProcessTest {

// A shell that waits for a line on its input, which never comes (the input is not closed) until
// it ends; deaf to SIGTERM when asked. Its last argument is the marker it is found by.
std::unique_ptr<ChildProcess> waitingForALine(const std::string& marker, bool deafToTerminate)
{
    return ChildProcess::start("/bin/sh", {"-c", std::string(deafToTerminate ? "trap '' TERM; " : "") + "read line", marker},
                               "", ChildProcess::PIPE_INPUT);
}

} // namespace childProcessTest

// A child that has not ended is made to end: one stopped (as `kill -STOP` leaves it) takes
// SIGTERM once it is let go on; one deaf to SIGTERM too is killed once the grace has run out;
// one that ended is sent nothing. Each is reaped before the end answers, whether or not a wait
// for it runs on another thread meanwhile (as the thread that started it waits), and that wait
// hears how it ended.
TEST(ChildProcessEnd, EachChildIsMadeToEndAndReapedBeforeTheAnswer)
{
    using zebPlatform::ChildEnding;
    struct sCase
    {
        const char* name;
        bool deafToTerminate;
        bool stopped;
        bool endedFirst;
        ChildEnding::Way way;
        int signal; // that the wait hears ended it
    };
    const sCase cases[] = {
        {"a stopped child", false, true, false, ChildEnding::TERMINATED, SIGTERM},
        {"a running child", false, false, false, ChildEnding::TERMINATED, SIGTERM},
        {"a stopped child deaf to SIGTERM", true, true, false, ChildEnding::KILLED, SIGKILL},
        {"a running child deaf to SIGTERM", true, false, false, ChildEnding::KILLED, SIGKILL},
        {"a child that ended", false, false, true, ChildEnding::ENDED, 0},
    };
    for (const sCase& c : cases)
        for (const bool waited : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (waited ? ", waited for on another thread" : ""));
            const std::string marker = "zeb-child-" + std::to_string(::getpid()) + "-" + std::to_string(&c - cases) +
                                       (waited ? "-waited" : "");
            const std::unique_ptr<ChildProcess> child = waitingForALine(marker, c.deafToTerminate);
            ASSERT_TRUE(child);
            const pid_t process = zebTest::childWithArgument(marker);
            ASSERT_GT(process, 0) << "the child is not found";
            if (c.deafToTerminate) {
                ASSERT_TRUE(zebTest::cameTrue([&] { return zebTest::ignores(process, SIGTERM); }))
                    << "the child did not come to ignore SIGTERM";
            }
            std::future<ChildExit> wait;
            if (waited)
                wait = std::async(std::launch::async, [&] { return child->wait(); });
            // A step that fails leaves neither the child nor the wait for it behind.
            zebTest::sKeptProcess kept(process);
            if (c.stopped) {
                ASSERT_TRUE(zebTest::stopAndAwait(process)) << "the child did not stop";
            }
            if (c.endedFirst) {
                child->closeInput();
                ASSERT_TRUE(child->endsWithin(ANSWER_WAIT)) << "the child did not read its input's end";
            }
            const auto asked = std::chrono::steady_clock::now();
            const ChildEnding ending = child->end(std::chrono::milliseconds(300), ANSWER_WAIT);
            EXPECT_LT(std::chrono::steady_clock::now() - asked, ANSWER_WAIT) << "the end was not bounded";
            EXPECT_EQ(ending.way, c.way);
            EXPECT_EQ(ending.error, 0);
            EXPECT_TRUE(zebTest::isReaped(process)) << "left as " << zebTest::statOf(process).state;
            if (waited) {
                ASSERT_EQ(wait.wait_for(ANSWER_WAIT), std::future_status::ready) << "the wait did not hear the end";
                const ChildExit exit = wait.get();
                EXPECT_EQ(exit.exited, c.signal == 0);
                EXPECT_EQ(exit.signal, c.signal);
            }
            EXPECT_EQ(child->wait().signal, c.signal) << "a later wait answers the same";
            kept.ended = true;
        }
}
