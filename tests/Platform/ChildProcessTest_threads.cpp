// A child's piped input: the child reads its end once it is closed (or the object goes); whether
// the child ends within a time, asked without waiting for it; and a wait or a read of its output
// on another thread given up at once, the child left to run on.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "Platform/ChildProcess.h"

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
