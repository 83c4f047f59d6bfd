#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zebTest {

// Puts the calling process in a mount namespace of its own, made at the first call: its mounts
// reach no other process and go with it. "" when it is in one, else why not (a system that
// allows the process no namespace). Only for a child process of a test. A folder opened before
// lies in the namespace left: a mount made afterwards is not seen through it.
inline std::string enterOwnMountNamespace()
{
    static const int refused =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : errno;
    return refused == 0 ? std::string() : std::string("no mount in a namespace of the test's own: ") + std::strerror(refused);
}

// Mounts in the process's own mount namespace (entered at the first call). "" when mounted, else
// why not (a system that allows the process no namespace or no mount).
inline std::string mountInOwnNamespace(const char* source, const std::string& target, const char* type,
                                       unsigned long flags)
{
    const std::string refused = enterOwnMountNamespace();
    if (!refused.empty())
        return refused;
    if (::mount(source, target.c_str(), type, flags, nullptr) == 0)
        return std::string();
    return std::string("no mount in a namespace of the test's own: ") + std::strerror(errno);
}

} // namespace zebTest
