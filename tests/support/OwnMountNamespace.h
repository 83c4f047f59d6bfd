#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zebTest {

// Mounts in a mount namespace of the calling process's own, made at the first call: its mounts
// reach no other process and go with it. "" when mounted, else why not (a system that allows
// the process no namespace or no mount). Only for a child process of a test.
inline std::string mountInOwnNamespace(const char* source, const std::string& target, const char* type,
                                       unsigned long flags)
{
    static const int refused =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : errno;
    if (refused == 0 && ::mount(source, target.c_str(), type, flags, nullptr) == 0)
        return std::string();
    return std::string("no mount in a namespace of the test's own: ") + std::strerror(refused != 0 ? refused : errno);
}

} // namespace zebTest
