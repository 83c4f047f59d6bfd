#include "Platform/Channel/LocalChannelLock.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelLock.h"
#include "Platform/Channel/Internal/LocalChannelPlace.h"

namespace zebPlatform {

int lockTableHolder(const std::string& line, unsigned deviceMajor, unsigned deviceMinor, unsigned long long inode)
{
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF": the device's numbers in hexadecimal, the
    // inode's in decimal; a waiter's line has "->" before the kind.
    std::istringstream words(line);
    std::string number, kind, advice, access, device;
    long long process = 0;
    if (!(words >> number >> kind >> advice >> access >> process >> device) || kind != "FLOCK" || process <= 0 ||
        process > std::numeric_limits<int>::max())
        return 0;
    unsigned foundMajor = 0;
    unsigned foundMinor = 0;
    unsigned long long node = 0;
    char after = 0;
    // Each number begins with a digit: no sign, no blank.
    const auto digitAt = [&](std::size_t at) {
        return at < device.size() && std::isxdigit(static_cast<unsigned char>(device[at]));
    };
    const std::size_t first = device.find(':');
    const std::size_t second = first == std::string::npos ? first : device.find(':', first + 1);
    if (!digitAt(0) || second == std::string::npos || !digitAt(first + 1) || !digitAt(second + 1) ||
        std::sscanf(device.c_str(), "%x:%x:%llu%c", &foundMajor, &foundMinor, &node, &after) != 3)
        return 0;
    return foundMajor == deviceMajor && foundMinor == deviceMinor && node == inode ? static_cast<int>(process) : 0;
}

namespace {

using localChannelInternal::errnoText;
using localChannelInternal::kindOwnedBy;

// A process's name as the system knows it, printable (the process chose it).
std::string processName(long long process)
{
    std::ifstream comm("/proc/" + std::to_string(process) + "/comm");
    std::string name;
    std::getline(comm, name);
    return localChannelInternal::printable(name);
}

// Whether the process has the file open, as far as its descriptors can be looked at: one whose
// descriptors are closed to this process is taken at the word of the table of locks.
bool hasOpen(long long process, const struct stat& file)
{
    std::error_code error;
    std::filesystem::directory_iterator descriptors("/proc/" + std::to_string(process) + "/fd", error);
    if (error)
        return error == std::errc::permission_denied;
    // A process that ends meanwhile fails the next read of its descriptors: it holds nothing.
    for (; descriptors != std::filesystem::directory_iterator(); descriptors.increment(error)) {
        struct stat status{};
        if (::stat(descriptors->path().c_str(), &status) == 0 && status.st_dev == file.st_dev &&
            status.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// The process that holds the lock on the file open as `descriptor`, from the system's table of
// locks, confirmed by its descriptors where they can be looked at: the one that took a lock may
// have ended and left it to a child. 0 when it cannot be known.
int lockHolder(int descriptor, std::string& name)
{
    struct stat file{};
    if (::fstat(descriptor, &file) != 0)
        return 0;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        const int process = lockTableHolder(line, major(file.st_dev), minor(file.st_dev), file.st_ino);
        if (process == 0)
            continue;
        if (!hasOpen(process, file))
            return 0;
        name = processName(process);
        return process;
    }
    return 0;
}

// Why the entry of the folder that the lock or the endpoint's name is cannot serve: what stands
// there, else the failure.
std::string entryRefusal(int folder, const std::string& name, int error)
{
    struct stat status{};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        return "is " + kindOwnedBy(status);
    return "cannot be opened (" + std::error_code(error, std::generic_category()).message() + ")";
}

} // namespace

// Ends a name's lock: the file goes first, so that a start that opened it meanwhile finds the
// lock on a file no longer named and takes a new one.
void localChannelInternal::releaseNameLock(int folder, const std::string& name, int descriptor)
{
    ::unlinkat(folder, name.c_str(), 0);
    ::close(descriptor);
}

// The lock of the endpoint's name: a file beside the socket, locked for the endpoint's life,
// so that of two starts at once exactly one takes the name, and one ended for any reason gives
// it back with its descriptors. -1 when another endpoint or start holds it (`refusal` then says
// so, and names the holder where it can) or the file cannot be had (`reason` then says why). A
// process working for another user takes only a lock of that user's, as the user's programs
// must: another's file at the name is a hard link to it.
int localChannelInternal::lockName(int folder, const std::string& name, uid_t user, LocalChannelRefusal& refusal, std::string& reason)
{
    // A holder giving the name back removes the file: the lock counts only on the file that
    // bears the name once it is locked. A few turns, as starts and ends may follow each other.
    for (int turn = 0; turn < 16; ++turn) {
        // A pipe put at the name is opened without waiting for a writer, then refused.
        const int descriptor =
            ::openat(folder, name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (descriptor < 0) {
            reason = entryRefusal(folder, name, errno);
            return -1;
        }
        struct stat own{};
        if (::fstat(descriptor, &own) != 0 || !S_ISREG(own.st_mode)) {
            reason = entryRefusal(folder, name, errno);
            ::close(descriptor);
            return -1;
        }
        if (user != ::geteuid() && own.st_uid != user) {
            reason = "is " + kindOwnedBy(own);
            ::close(descriptor);
            return -1;
        }
        int locked;
        do {
            locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            if (errno == EWOULDBLOCK) {
                refusal.held = true;
                refusal.holder = lockHolder(descriptor, refusal.holderName);
            } else {
                reason = "cannot be locked (" + errnoText() + ")";
            }
            ::close(descriptor);
            return -1;
        }
        struct stat named{};
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && own.st_dev == named.st_dev &&
            own.st_ino == named.st_ino)
            return descriptor;
        ::close(descriptor);
    }
    refusal.held = true;
    return -1;
}

} // namespace zebPlatform
