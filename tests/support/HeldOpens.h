#pragma once

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <thread>

#include <fcntl.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/PassedDescriptor.h"

namespace zebTest {

// The supervisor of a program started through zeb-held-opens (tests/support/HeldOpens.cpp) with
// socketPath(): every openat of the program and its children comes here, on a thread of its own,
// and goes on, but an open of the path held stays in its system call, as on a hung disk, until the
// program ends (a signal that interrupts it finds it held again once the call is made anew). The
// program's opens that wait once this goes fail. Its socket lies in the folder given.
class cHeldOpens
{
public:
    cHeldOpens(const std::string& folder, std::string held)
        : mHeld(std::move(held))
        , mSocketPath(folder + "/held-opens.socket")
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (mSocketPath.size() >= sizeof address.sun_path || ::pipe2(mWake, O_CLOEXEC) != 0)
            return;
        std::strcpy(address.sun_path, mSocketPath.c_str());
        ::unlink(mSocketPath.c_str());
        mListening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (mListening < 0 || ::bind(mListening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(mListening, 1) != 0)
            return;
        mThread = std::thread([this] { serve(); });
    }
    ~cHeldOpens()
    {
        if (mThread.joinable()) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t put = ::write(mWake[1], &byte, 1);
            mThread.join();
        }
        for (const int descriptor : {mListening, mFilter, mWake[0], mWake[1]})
            if (descriptor >= 0)
                ::close(descriptor);
        ::unlink(mSocketPath.c_str());
    }
    cHeldOpens(const cHeldOpens&) = delete;
    cHeldOpens& operator=(const cHeldOpens&) = delete;

    bool listening() const { return mThread.joinable(); }
    const std::string& socketPath() const { return mSocketPath; }
    // Whether an open of the path has been held since the program started.
    bool holding() const { return mHolding.load(); }
    // The program: zeb-held-opens, which then runs the one named after the socket.
    static std::string launcher() { return ZEB_HELD_OPENS; }

private:
    // Waits until the descriptor can be read, or the end is asked (false).
    bool readable(int descriptor) const
    {
        pollfd both[2] = {{descriptor, POLLIN, 0}, {mWake[0], POLLIN, 0}};
        while (::poll(both, 2, -1) < 0)
            if (errno != EINTR)
                return false;
        return both[1].revents == 0 && both[0].revents != 0;
    }

    void serve()
    {
        if (!readable(mListening))
            return;
        const int launcher = ::accept4(mListening, nullptr, nullptr, SOCK_CLOEXEC);
        // One launcher: the socket is not left beside what the program leaves.
        ::unlink(mSocketPath.c_str());
        if (launcher < 0)
            return;
        sPassedDescriptor passed;
        if (readable(launcher))
            mFilter = passed.receive(launcher);
        const char byte = 0;
        if (mFilter >= 0)
            [[maybe_unused]] const ssize_t told = ::write(launcher, &byte, 1);
        ::close(launcher);
        while (mFilter >= 0 && readable(mFilter)) {
            seccomp_notif call{};
            if (::ioctl(mFilter, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
                // The caller went meanwhile; anything else ends the service (no caller is left).
                if (errno == ENOENT || errno == EINTR)
                    continue;
                return;
            }
            if (opensHeld(call)) {
                mHolding = true;
                continue;
            }
            seccomp_notif_resp goOn{};
            goOn.id = call.id;
            goOn.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ::ioctl(mFilter, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
        }
    }

    // Whether the call opens the path held, read from the caller's memory (this process is its
    // ancestor) while the call still waits.
    bool opensHeld(const seccomp_notif& call) const
    {
        const int memory = ::open(("/proc/" + std::to_string(call.pid) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
        if (memory < 0)
            return false;
        char path[PATH_MAX] = {};
        const ssize_t got = ::pread(memory, path, sizeof path - 1, static_cast<off_t>(call.data.args[1]));
        ::close(memory);
        __u64 id = call.id;
        return got > 0 && ::ioctl(mFilter, SECCOMP_IOCTL_NOTIF_ID_VALID, &id) == 0 &&
               std::string(path, ::strnlen(path, static_cast<std::size_t>(got))) == mHeld;
    }

    std::string mHeld;
    std::string mSocketPath;
    int mListening = -1;
    int mFilter = -1;
    int mWake[2] = {-1, -1};
    std::atomic<bool> mHolding{false};
    std::thread mThread;
};

} // namespace zebTest
