// zeb-held-opens SOCKET PROGRAM [ARGUMENT...]: runs the program with each of its openat calls, and
// its children's, reported to a supervisor (a seccomp filter's user notification): it installs
// the filter, hands its listener to the supervisor listening at SOCKET (tests/support/HeldOpens.h),
// waits until the supervisor has it, and becomes the program, with the same process number. The
// supervisor lets each open go on, or holds one in the system call for as long as it likes, as a
// hung disk would. Needs no privilege.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/PassedDescriptor.h"

#if defined(__x86_64__)
#define ZEB_HELD_OPENS_ARCH AUDIT_ARCH_X86_64
#elif defined(__aarch64__)
#define ZEB_HELD_OPENS_ARCH AUDIT_ARCH_AARCH64
#else
#error "the held opens know this machine's system calls on x86-64 and AArch64 only"
#endif

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "zeb-held-opens: %s: %s\n", what, std::strerror(errno));
    return 126;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zeb-held-opens SOCKET PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "zeb-held-opens: the socket's path is too long\n");
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int supervisor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (supervisor < 0 || ::connect(supervisor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail("the supervisor cannot be reached");
    // Every openat of this machine's own system calls goes to the supervisor; all else runs.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ZEB_HELD_OPENS_ARCH, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return fail("the filter cannot be installed");
    const int listener =
        static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
    if (listener < 0)
        return fail("the filter cannot be installed");
    zebTest::sPassedDescriptor passed;
    char answer = 0;
    // The supervisor answers once it serves: the program's first open would wait for it.
    if (!passed.send(supervisor, listener) || ::read(supervisor, &answer, 1) != 1)
        return fail("the supervisor did not take the filter");
    ::close(listener);
    ::close(supervisor);
    ::execv(argv[2], argv + 2);
    return fail(argv[2]);
}
