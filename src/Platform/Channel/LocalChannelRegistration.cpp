#include "Platform/Channel/Internal/LocalChannelRegistration.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelAddress.h"
#include "Platform/Channel/Internal/LocalChannelIdentity.h"
#include "Platform/Channel/Internal/LocalChannelLock.h"
#include "Platform/Channel/Internal/LocalChannelPlace.h"
#include "Platform/ForcedEnd.h"

// Every file step of an endpoint's registration in its user's folder is taken here.
namespace zebPlatform::localChannelInternal {

namespace {

// A name of this process's own for an endpoint until it listens: short, so that it fits
// wherever endpoint names do.
std::string privateSocketName()
{
    static std::atomic<unsigned> gCount{0};
    return "." + std::to_string(::getpid()) + "." + std::to_string(gCount.fetch_add(1));
}

} // namespace

bool registerName(const std::string& folder, const std::string& name, uid_t user, Registration& done,
                  LocalChannelRefusal& refusal)
{
    const UserFileIdentity identity(user);
    if (!identity.isTaken()) {
        refusal.reason = "the identity of " + ownerText(user) + " cannot be taken for its folder";
        return false;
    }
    std::string reason;
    done.folder = openChannelFolder(folder, user, reason);
    if (done.folder < 0) {
        refusal.reason = reason;
        return false;
    }
    const std::string path = folder + name;
    const std::string lockFile = name + ".lock";
    const std::string privateName = privateSocketName();
    const auto fail = [&](const std::string& place, const std::string& why) {
        if (done.listener >= 0)
            ::close(done.listener);
        ::unlinkat(done.folder, privateName.c_str(), 0);
        keepFromForcedEnd(done.lockEntry);
        if (done.nameLock >= 0)
            releaseNameLock(done.folder, lockFile, done.nameLock);
        ::close(done.folder);
        done = Registration();
        if (!refusal.held)
            refusal.reason = printable(place) + " " + why;
        return false;
    };
    // Through the folder opened, whatever stands at its name meanwhile; where /proc is missing,
    // a process working for its own user binds by path, as the user's programs may.
    sockaddr_un address{};
    sockaddr_un privateAddress{};
    const FolderAddress reached = addressInFolder(done.folder, folder, name, user, address);
    if (reached == FolderAddress::NEEDS_PROC)
        return fail(withoutSlash(folder), "cannot be reached safely without /proc, which a process working for " +
                                              ownerText(user) + " needs");
    if (reached == FolderAddress::NONE ||
        addressInFolder(done.folder, folder, privateName, user, privateAddress) != reached)
        return fail(path, "cannot be reached through its folder");
    // glibc changes a mode without following a link through /proc; without it, in a folder that
    // is this user's alone, the name just bound is its own socket.
    const int modeFlags = reached == FolderAddress::THROUGH_FOLDER ? AT_SYMLINK_NOFOLLOW : 0;
    // The name is taken under its lock, before a socket left by a process that ended is
    // replaced: two starts at once never both take it.
    done.nameLock = lockName(done.folder, lockFile, user, refusal, reason);
    if (done.nameLock < 0)
        return fail(path + ".lock", reason);
    // The lock's file is this process's own while it holds the lock.
    done.lockEntry = removeAtForcedEnd(done.folder, lockFile);
    // What holds the name may be a socket left by a process that ended, to be replaced; a live
    // endpoint (of a program that takes no lock) and anything but a socket are left as they are.
    struct stat status{};
    if (::fstatat(done.folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(status.st_mode))
            return fail(path, "is " + kindOwnedBy(status));
        if (isListenedTo(address)) {
            refusal.held = true;
            return fail(path, std::string());
        }
    }
    done.listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (done.listener < 0)
        return fail(path, "cannot be made (" + errnoText() + ")");
    // The socket listens under a name of this process's own first, and is then renamed over the
    // name in one step: whoever finds the name finds a socket that listens.
    const auto bindPrivately = [&] {
        return ::bind(done.listener, reinterpret_cast<const sockaddr*>(&privateAddress), sizeof privateAddress) == 0;
    };
    // A process of the same number that ended may have left that name.
    if (!bindPrivately() &&
        (errno != EADDRINUSE || ::unlinkat(done.folder, privateName.c_str(), 0) != 0 || !bindPrivately()))
        return fail(path, "cannot be made (" + errnoText() + ")");
    // The folder keeps others out already; the socket says so too.
    if (::fchmodat(done.folder, privateName.c_str(), 0600, modeFlags) != 0 || ::listen(done.listener, 8) != 0 ||
        ::renameat(done.folder, privateName.c_str(), done.folder, name.c_str()) != 0)
        return fail(path, "cannot be made (" + errnoText() + ")");
    // The name is this endpoint's while its lock is held.
    done.socketEntry = removeAtForcedEnd(done.folder, name);
    return true;
}

void removeEndpointSocket(uid_t user, int folder, const std::string& name, int entry)
{
    const UserFileIdentity identity(user);
    keepFromForcedEnd(entry);
    ::unlinkat(folder, name.c_str(), 0);
}

void releaseEndpointName(uid_t user, int folder, const std::string& lockName, int lock, int entry)
{
    const UserFileIdentity identity(user);
    // Given back before the file goes: a start may put a lock file of its own there at once.
    keepFromForcedEnd(entry);
    releaseNameLock(folder, lockName, lock);
}

} // namespace zebPlatform::localChannelInternal
