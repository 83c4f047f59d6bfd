#include "Platform/LocalChannelIdentity.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/LocalChannelInternal.h"

// Every file step of the channel in its user's folder is taken here.
namespace zebPlatform::localChannelInternal {

uid_t channelUser()
{
    const uid_t self = ::geteuid();
    if (self == 0) {
        if (const char* text = std::getenv("PKEXEC_UID"); text != nullptr && *text != '\0') {
            char* end = nullptr;
            errno = 0;
            const unsigned long value = std::strtoul(text, &end, 10);
            if (errno == 0 && end != nullptr && *end == '\0' && value < 0xFFFFFFFFul)
                return static_cast<uid_t>(value);
        }
    }
    return self;
}

namespace {

// The group the system gives the user and all its groups; for a user it has no entry of, the
// group of no one (the kernel's overflow group) alone.
struct UserGroups
{
    gid_t primary = 65534;
    std::vector<gid_t> all;
};

UserGroups groupsOf(uid_t user)
{
    UserGroups groups;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    int error;
    while ((error = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || found == nullptr) {
        std::ifstream("/proc/sys/kernel/overflowgid") >> groups.primary;
        groups.all.clear();
        return groups;
    }
    groups.primary = entry.pw_gid;
    int count = 32;
    groups.all.resize(static_cast<std::size_t>(count));
    // A list too short is answered -1 with the count it needs. One never read whole (the
    // groups changing meanwhile) is not guessed at: the user's own group alone.
    bool read = false;
    for (int turn = 0; turn < 4 && !read; ++turn) {
        read = ::getgrouplist(entry.pw_name, entry.pw_gid, groups.all.data(), &count) >= 0;
        groups.all.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
    if (!read)
        groups.all.clear();
    if (std::find(groups.all.begin(), groups.all.end(), entry.pw_gid) == groups.all.end())
        groups.all.push_back(entry.pw_gid);
    return groups;
}

// The calling thread's supplementary groups. The kernel keeps them for each thread, whereas
// glibc's setgroups sets every thread's (as POSIX asks of it): the system call itself changes
// the calling thread's alone, so that the process's other threads keep root's meanwhile.
bool setThreadGroups(const std::vector<gid_t>& groups)
{
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

std::vector<gid_t> threadGroups()
{
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) != count)
        groups.clear();
    return groups;
}

} // namespace

// The kernel then lets the file steps do in the user's folder only what the user could (a link
// or a hard link put there to another's file included), and what they make is the user's and
// its group's from the start, with no later step that gives it away. Once the file-system user
// is not root, the kernel takes the file capabilities (overriding modes and owners) out of the
// thread's effective set, and checks a file's group against the file-system group and the
// thread's supplementary groups: both become the user's, or root's groups would grant what the
// user's do not.
UserFileIdentity::UserFileIdentity(uid_t user)
    : mOwn(::geteuid())
    , mUser(user)
{
    if (mUser == mOwn)
        return;
    const UserGroups groups = groupsOf(mUser);
    mOwnGroups = threadGroups();
    mGroupsSet = setThreadGroups(groups.all);
    // setfsuid and setfsgid tell no failure: an invalid identity asked for answers the one in
    // force.
    mOwnGroup = static_cast<gid_t>(::setfsgid(groups.primary));
    const bool groupTaken = static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == groups.primary;
    ::setfsuid(mUser);
    mTaken = mGroupsSet && groupTaken && static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == mUser;
}

UserFileIdentity::~UserFileIdentity()
{
    if (mUser == mOwn)
        return;
    ::setfsuid(mOwn);
    ::setfsgid(mOwnGroup);
    if (mGroupsSet)
        setThreadGroups(mOwnGroups);
}

std::string privateFolder(const std::string& path, uid_t uid, std::string& refusal)
{
    // The places are the user's to change meanwhile: root makes nothing there by path that
    // the user could not.
    const UserFileIdentity identity(uid);
    if (!identity.isTaken()) {
        refusal = "cannot be made as " + ownerText(uid);
        return std::string();
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        refusal = "cannot be made (" + errnoText() + ")";
        return std::string();
    }
    refusal = refusalOf(path, uid);
    return refusal.empty() ? path + "/" : std::string();
}

namespace {

// The folder, opened once for every step of an endpoint in it, a link at its name never
// followed; for a process working for another user, only when it is that user's alone. -1
// otherwise, with the reason.
// The folder's path with no slash after its name: one there would follow a link at the name.
std::string withoutSlash(const std::string& folder)
{
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Whether the folder open as `folder` is reached through /proc/self/fd, as the endpoint's steps
// reach it: not where /proc is missing (not mounted, or hidden under another file system).
bool isReachedThroughProc(int folder)
{
    struct stat open{};
    struct stat named{};
    return ::fstat(folder, &open) == 0 && ::stat(("/proc/self/fd/" + std::to_string(folder)).c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

int openChannelFolder(const std::string& folder, uid_t user, std::string& reason)
{
    const std::string path = withoutSlash(folder);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string failure = errnoText();
        struct stat status{};
        reason = path + " " +
                 (::lstat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) ? "is " + kindOwnedBy(status)
                                                                                  : "cannot be opened (" + failure + ")");
        return -1;
    }
    if (user != ::geteuid()) {
        struct stat status{};
        const std::string refusal =
            ::fstat(descriptor, &status) == 0 ? refusalOfFolder(status, user) : "cannot be looked at (" + errnoText() + ")";
        if (!refusal.empty()) {
            reason = path + " " + refusal;
            ::close(descriptor);
            return -1;
        }
    }
    return descriptor;
}

// A name of this process's own for an endpoint until it listens: short, so that it fits
// wherever endpoint names do.
std::string privateSocketName()
{
    static std::atomic<unsigned> gCount{0};
    return "." + std::to_string(::getpid()) + "." + std::to_string(gCount.fetch_add(1));
}

} // namespace

// Registers the name in the folder (which ends with "/"); false, with `refusal` filled (and the
// reason naming the place, not yet the name), when it is not.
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
        if (done.nameLock >= 0)
            releaseNameLock(done.folder, lockFile, done.nameLock);
        ::close(done.folder);
        done = Registration();
        if (!refusal.held)
            refusal.reason = place + " " + why;
        return false;
    };
    sockaddr_un address{};
    sockaddr_un privateAddress{};
    // Through the folder opened, whatever stands at its name meanwhile; where /proc is missing,
    // a process working for its own user binds by path, as the user's programs may.
    // glibc changes a mode without following a link through /proc; without it, in a folder that
    // is this user's alone, the name just bound is its own socket.
    int modeFlags = AT_SYMLINK_NOFOLLOW;
    if (isReachedThroughProc(done.folder)) {
        if (!addressThrough(done.folder, name, address) || !addressThrough(done.folder, privateName, privateAddress))
            return fail(path, "cannot be reached through its folder");
    } else if (user != ::geteuid()) {
        return fail(withoutSlash(folder), "cannot be reached safely without /proc, which a process working for " +
                                              ownerText(user) + " needs");
    } else if (!toAddress(path, address) || !toAddress(folder + privateName, privateAddress)) {
        return fail(path, "cannot be reached through its folder");
    } else {
        modeFlags = 0;
    }
    // The name is taken under its lock, before a socket left by a process that ended is
    // replaced: two starts at once never both take it.
    done.nameLock = lockName(done.folder, lockFile, user, refusal, reason);
    if (done.nameLock < 0)
        return fail(path + ".lock", reason);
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
    return true;
}

void removeEndpointSocket(uid_t user, int folder, const std::string& name)
{
    const UserFileIdentity identity(user);
    ::unlinkat(folder, name.c_str(), 0);
}

void releaseEndpointName(uid_t user, int folder, const std::string& lockName, int lock)
{
    const UserFileIdentity identity(user);
    releaseNameLock(folder, lockName, lock);
}

} // namespace zebPlatform::localChannelInternal
