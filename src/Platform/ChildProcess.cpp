#include "Platform/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zebPlatform {

namespace {

ChildExit exitOf(int status)
{
    if (WIFEXITED(status))
        return ChildExit{true, WEXITSTATUS(status), 0};
    if (WIFSIGNALED(status))
        return ChildExit{false, 0, WTERMSIG(status)};
    return ChildExit{};
}

// A pipe whose ends do not pass to other children.
bool makePipe(int ends[2])
{
    return ::pipe2(ends, O_CLOEXEC) == 0;
}

void closeIfOpen(int& descriptor)
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

} // namespace

// The process's own implementation of a real child: its id, a descriptor that turns readable
// when it ends, the read ends of its pipes and the write end of its input.
class SpawnedChildProcess : public ChildProcess
{
public:
    SpawnedChildProcess(pid_t process, int output, int error, int input)
        : mProcess(process)
        , mOutput(output)
        , mError(error)
        , mInput(input)
        // Opened before anyone reaps it, so it is this child's whatever number comes next.
        , mEnded(static_cast<int>(::syscall(SYS_pidfd_open, process, 0)))
        , mStop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }

    ~SpawnedChildProcess() override
    {
        closeInput();
        closeIfOpen(mOutput);
        closeIfOpen(mError);
        std::lock_guard<std::mutex> lock(mLock);
        closeIfOpen(mEnded);
        closeIfOpen(mStop);
        if (!mExit) {
            const pid_t process = mProcess;
            std::thread([process] {
                int status = 0;
                while (::waitpid(process, &status, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }

    bool isRunning() override
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (mExit)
            return false;
        int status = 0;
        const pid_t got = ::waitpid(mProcess, &status, WNOHANG);
        if (got == mProcess) {
            mExit = exitOf(status);
            return false;
        }
        return got == 0;
    }

    ChildExit wait() override
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (mExit)
            return *mExit;
        // Asked to stop waiting: the end is not known, and the child is reaped when this goes.
        if (!awaitEnd())
            return ChildExit{};
        int status = 0;
        pid_t got;
        do {
            got = ::waitpid(mProcess, &status, 0);
        } while (got < 0 && errno == EINTR);
        mExit = got == mProcess ? exitOf(status) : ChildExit{};
        return *mExit;
    }

    ChildOutput readToEnd() override
    {
        ChildOutput read;
        pollfd watched[3];
        std::string* into[2];
        char buffer[4096];
        for (;;) {
            int count = 0;
            if (mOutput >= 0) {
                watched[count] = pollfd{mOutput, POLLIN, 0};
                into[count++] = &read.output;
            }
            if (mError >= 0) {
                watched[count] = pollfd{mError, POLLIN, 0};
                into[count++] = &read.error;
            }
            if (count == 0 || mStopped.load())
                return read;
            watched[count] = pollfd{mStop, POLLIN, 0};
            // Without the stop's descriptor the flag is looked at between waits.
            const int timeout = mStop >= 0 ? -1 : int(FALLBACK_STEP.count());
            if (::poll(watched, static_cast<nfds_t>(count + (mStop >= 0 ? 1 : 0)), timeout) < 0) {
                if (errno == EINTR)
                    continue;
                closeIfOpen(mOutput);
                closeIfOpen(mError);
                return read;
            }
            for (int i = 0; i < count; ++i) {
                if (watched[i].revents == 0)
                    continue;
                const ssize_t got = ::read(watched[i].fd, buffer, sizeof buffer);
                if (got > 0)
                    into[i]->append(buffer, static_cast<std::size_t>(got));
                else if (got == 0 || errno != EINTR)
                    closeIfOpen(watched[i].fd == mOutput ? mOutput : mError);
            }
        }
    }

    void closeInput() override
    {
        std::lock_guard<std::mutex> lock(mInputLock);
        closeIfOpen(mInput);
    }

    bool endsWithin(std::chrono::milliseconds limit) override
    {
        // Never under the lock that a wait holds while the child runs.
        pollfd ended{mEnded, POLLIN, 0};
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (mEnded < 0) {
                if (hasEnded())
                    return true;
                if (left.count() <= 0)
                    return false;
                std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(left, FALLBACK_STEP));
                continue;
            }
            const int got = ::poll(&ended, 1, static_cast<int>(std::clamp<long long>(left.count(), 0, INT_MAX)));
            if (got > 0)
                return true;
            if (got == 0 || errno != EINTR)
                return false;
        }
    }

    void stopWaiting() override
    {
        mStopped.store(true);
        if (mStop >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(mStop, &one, sizeof one);
        }
    }

    ChildEnding end(std::chrono::milliseconds grace, std::chrono::milliseconds killWait) override
    {
        if (endsWithin(std::chrono::milliseconds(0)))
            return reaped(ChildEnding::ENDED);
        if (const int refused = sendSignal(SIGTERM))
            return refused == ESRCH ? reaped(ChildEnding::ENDED) : ChildEnding{ChildEnding::LEFT, refused};
        sendSignal(SIGCONT);
        if (endsWithin(grace))
            return reaped(ChildEnding::TERMINATED);
        if (const int refused = sendSignal(SIGKILL))
            return refused == ESRCH ? reaped(ChildEnding::TERMINATED) : ChildEnding{ChildEnding::LEFT, refused, SIGKILL};
        if (endsWithin(killWait))
            return reaped(ChildEnding::KILLED);
        return ChildEnding{ChildEnding::LEFT, 0};
    }

private:
    // Sends the signal: 0, or why it could not be sent. Through the child's descriptor where
    // there is one, so that it never reaches another process given the number once this child
    // has been reaped by a wait on another thread.
    int sendSignal(int number)
    {
        const int sent = mEnded >= 0 ? static_cast<int>(::syscall(SYS_pidfd_send_signal, mEnded, number, nullptr, 0))
                         : hasEnded() ? (errno = ESRCH, -1)
                                      : ::kill(mProcess, number);
        return sent == 0 ? 0 : errno;
    }

    // The child, which has ended, reaped: a wait on another thread that holds the lock reaps it
    // first and answers its end; else it is reaped here, at once (one that a debugger traces,
    // once the debugger lets it go).
    ChildEnding reaped(ChildEnding::Way way)
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (!mExit) {
            int status = 0;
            pid_t got;
            do {
                got = ::waitpid(mProcess, &status, 0);
            } while (got < 0 && errno == EINTR);
            if (got == mProcess)
                mExit = exitOf(status);
        }
        return ChildEnding{way, 0};
    }

    // Until the child has ended (true) or a stop was asked for (false). Without a descriptor
    // of the child (none could be opened) its end is looked for now and then, so that a stop
    // still ends the wait.
    bool awaitEnd()
    {
        if (mStopped.load())
            return false;
        if (mEnded < 0) {
            while (!hasEnded()) {
                if (mStopped.load())
                    return false;
                std::this_thread::sleep_for(FALLBACK_STEP);
            }
            return true;
        }
        pollfd watched[2] = {pollfd{mEnded, POLLIN, 0}, pollfd{mStop, POLLIN, 0}};
        for (;;) {
            if (::poll(watched, mStop >= 0 ? 2 : 1, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return true;
            }
            if (watched[0].revents != 0)
                return true;
            if (mStopped.load())
                return false;
        }
    }

    // Whether the child has ended, leaving it to be reaped (or reaped already).
    bool hasEnded() const
    {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(mProcess), &info, WEXITED | WNOHANG | WNOWAIT) < 0)
            return errno == ECHILD;
        return info.si_pid == mProcess;
    }

    // How often a wait without the descriptors looks again.
    static constexpr std::chrono::milliseconds FALLBACK_STEP{20};

    pid_t mProcess;
    int mOutput;
    int mError;
    std::mutex mInputLock;
    int mInput;
    int mEnded;
    int mStop;
    std::atomic<bool> mStopped{false};
    std::mutex mLock;
    std::optional<ChildExit> mExit;
};

ChildProcess::~ChildProcess() = default;

bool ChildProcess::isRunning()
{
    return false;
}

ChildExit ChildProcess::wait()
{
    return ChildExit{};
}

ChildOutput ChildProcess::readToEnd()
{
    return ChildOutput{};
}

void ChildProcess::closeInput() {}

bool ChildProcess::endsWithin(std::chrono::milliseconds)
{
    return !isRunning();
}

void ChildProcess::stopWaiting() {}

ChildEnding ChildProcess::end(std::chrono::milliseconds, std::chrono::milliseconds)
{
    return ChildEnding{isRunning() ? ChildEnding::LEFT : ChildEnding::ENDED, 0};
}

std::unique_ptr<ChildProcess> ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                                                  const std::string& folder, int capture, std::string* failure)
{
    auto fail = [failure](int error) -> std::unique_ptr<ChildProcess> {
        if (failure != nullptr)
            *failure = std::strerror(error);
        return nullptr;
    };
    if (program.empty())
        return fail(ENOENT);
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2] = {-1, -1};
    int error[2] = {-1, -1};
    int input[2] = {-1, -1};
    if (((capture & CAPTURE_OUTPUT) != 0 && !makePipe(output)) || ((capture & CAPTURE_ERROR) != 0 && !makePipe(error)) ||
        ((capture & PIPE_INPUT) != 0 && !makePipe(input))) {
        const int reason = errno;
        for (int* end : {&output[0], &output[1], &error[0], &error[1], &input[0], &input[1]})
            closeIfOpen(*end);
        return fail(reason);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (output[1] >= 0)
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (error[1] >= 0)
        posix_spawn_file_actions_adddup2(&actions, error[1], STDERR_FILENO);
    if (input[0] >= 0)
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    pid_t process = 0;
    const int result = ::posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    closeIfOpen(output[1]);
    closeIfOpen(error[1]);
    closeIfOpen(input[0]);
    if (result != 0) {
        closeIfOpen(output[0]);
        closeIfOpen(error[0]);
        closeIfOpen(input[1]);
        return fail(result);
    }
    return std::unique_ptr<ChildProcess>(new SpawnedChildProcess(process, output[0], error[0], input[1]));
}

} // namespace zebPlatform
