#pragma once

#include <string>

#include <sys/types.h>

#include "Platform/Channel/LocalChannelLock.h"

// The steps of an endpoint name's lock. Internal to the channel's files; callers include
// Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// The lock of the endpoint's name, the file `name` in the folder open as `folder`: its
// descriptor, locked; -1 when another endpoint or start holds it (`refusal` then says so, and
// names the holder where it can) or the file cannot be had (`reason` then says why).
int lockName(int folder, const std::string& name, uid_t user, LocalChannelRefusal& refusal, std::string& reason);
// Ends a name's lock taken by lockName.
void releaseNameLock(int folder, const std::string& name, int descriptor);

} // namespace zebPlatform::localChannelInternal
