#pragma once

#include <string>

#include <sys/types.h>

#include "Platform/Channel/LocalChannelLock.h"

// An endpoint's name registered in its folder, and given back. Internal to the channel's files;
// callers include Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// What an endpoint registered in its folder: the folder, open, its socket listening under the
// name and the name's lock held; the entries by which a forced end removes the socket and the
// lock's file (Platform/ForcedEnd.h), -1 for none.
struct Registration
{
    int folder = -1;
    int listener = -1;
    int nameLock = -1;
    int socketEntry = -1;
    int lockEntry = -1;
};

// Registers the name in the folder (which ends with "/") for the user; false, with `refusal`
// filled (and the reason naming the place, not yet the name), when it is not.
bool registerName(const std::string& folder, const std::string& name, uid_t user, Registration& done,
                  LocalChannelRefusal& refusal);
// An endpoint's end, in two steps: its socket goes from the folder first, its name's lock last,
// each given back by the forced end's entry first.
void removeEndpointSocket(uid_t user, int folder, const std::string& name, int entry);
void releaseEndpointName(uid_t user, int folder, const std::string& lockName, int lock, int entry);

} // namespace zebPlatform::localChannelInternal
