#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "Platform/LocalChannelLock.h"

// The user the channel works for, and every file step taken in that user's folder: a root
// process started for a user (through pkexec) takes them here alone, under the user's
// file-system identity, relative to the folder it opened once. Internal to the channel's files;
// callers include LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// The user whose folder holds the endpoints: this process's, or, for root started through
// pkexec, the user who started it (whose programs it talks to).
uid_t channelUser();

// The file steps of a root process working for the user who started it are taken under that
// user's file-system identity (its user, its group and its supplementary groups), on the
// calling thread alone. A process working for its own user keeps its identity.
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
    gid_t mOwnGroup = 0;
    std::vector<gid_t> mOwnGroups;
    bool mGroupsSet = false;
    bool mTaken = true;
};

// The folder, made (mode 0700, the user's from the start when root makes it) when missing, its
// path ending with "/"; "" when it is not the user's alone, and then what stands in the way.
std::string privateFolder(const std::string& path, uid_t uid, std::string& refusal);

// What an endpoint registered in its folder: the folder, open, its socket listening under the
// name and the name's lock held.
struct Registration
{
    int folder = -1;
    int listener = -1;
    int nameLock = -1;
};

// Registers the name in the folder (which ends with "/") for the user; false, with `refusal`
// filled (and the reason naming the place, not yet the name), when it is not.
bool registerName(const std::string& folder, const std::string& name, uid_t user, Registration& done,
                  LocalChannelRefusal& refusal);
// An endpoint's end, in two steps: its socket goes from the folder first, its name's lock last.
void removeEndpointSocket(uid_t user, int folder, const std::string& name);
void releaseEndpointName(uid_t user, int folder, const std::string& lockName, int lock);

} // namespace zebPlatform::localChannelInternal
