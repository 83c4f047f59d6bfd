#include "Platform/Channel/LocalChannelIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelIdentity.h"

namespace zebPlatform {

namespace localChannelInternal {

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
// the calling thread's alone, so that the process's other threads keep root's meanwhile. On
// 32-bit x86 and ARM the call of that name takes 16-bit groups: the 32-bit one is taken where
// the architecture has it.
bool setThreadGroups(const std::vector<gid_t>& groups)
{
#ifdef SYS_setgroups32
    return ::syscall(SYS_setgroups32, groups.size(), groups.data()) == 0;
#else
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
#endif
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
    mFoundGroups = threadGroups();
    mGroupsSet = setThreadGroups(groups.all);
    // setfsuid and setfsgid tell no failure: an invalid identity asked for answers the one in
    // force. Each answers the identity it found, which the end gives back: one taken inside
    // another leaves the outer one standing.
    mFoundGroup = static_cast<gid_t>(::setfsgid(groups.primary));
    const bool groupTaken = static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == groups.primary;
    mFoundUser = static_cast<uid_t>(::setfsuid(mUser));
    mTaken = mGroupsSet && groupTaken && static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == mUser;
}

UserFileIdentity::~UserFileIdentity()
{
    if (mUser == mOwn)
        return;
    ::setfsuid(mFoundUser);
    ::setfsgid(mFoundGroup);
    if (mGroupsSet)
        setThreadGroups(mFoundGroups);
}

bool hasTrustedPeer(int socket)
{
    struct ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof credentials && isTrustedChannelPeer(credentials.uid);
}

} // namespace localChannelInternal

bool isTrustedChannelPeer(unsigned int uid)
{
    // A process working for another user talks to that user's programs alone: an endpoint of
    // root's is none of them, whatever the user puts at a peer's name.
    const uid_t user = localChannelInternal::channelUser();
    if (user != ::geteuid())
        return uid == user;
    return uid == user || uid == 0;
}

} // namespace zebPlatform
