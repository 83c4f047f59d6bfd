#pragma once

#include <vector>

#include <sys/types.h>

// The user the channel works for, and the file-system identity its file steps in that user's
// folder take. Internal to the channel's files; callers include Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// The user whose folder holds the endpoints: this process's, or, for root started through
// pkexec, the user who started it (whose programs it talks to).
uid_t channelUser();

// Whether the process at the other end of the connected socket may be talked to.
bool hasTrustedPeer(int socket);

// The file steps of a root process working for the user who started it are taken under that
// user's file-system identity (its user, its group and its supplementary groups), on the
// calling thread alone. A process working for its own user keeps its identity. One taken while
// another stands gives back, at its end, the identity it found.
class UserFileIdentity
{
public:
    explicit UserFileIdentity(uid_t user);
    ~UserFileIdentity();
    UserFileIdentity(const UserFileIdentity&) = delete;
    UserFileIdentity& operator=(const UserFileIdentity&) = delete;

    bool isTaken() const { return mTaken; }

private:
    uid_t mOwn;
    uid_t mUser;
    // The thread's file-system identity when this one was taken, given back at its end.
    uid_t mFoundUser = 0;
    gid_t mFoundGroup = 0;
    std::vector<gid_t> mFoundGroups;
    bool mGroupsSet = false;
    bool mTaken = true;
};

} // namespace zebPlatform::localChannelInternal
