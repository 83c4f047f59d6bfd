#pragma once

#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>

#include "Platform/LocalChannelLock.h"

// What the channel's files share among themselves (the folder's places, the identity taken for
// its user, the name's lock and the endpoints); callers of the channel include LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// --- what stands at a place (LocalChannelFolder.cpp) ----------------------------------------

// The system's words for errno as it is now.
std::string errnoText();
// A user as the refusals name them: "alice (uid 1001)", or "uid 12345" where the system knows
// no name.
std::string ownerText(uid_t uid);
// What stands at a place, in the system's words for its kind: "a link owned by alice (uid
// 1001)", "a named pipe owned by uid 12345".
std::string kindOwnedBy(const struct stat& status);
// What keeps what was found from being a folder of the user's alone; "" when nothing does.
std::string refusalOfFolder(const struct stat& status, uid_t uid);
// What keeps the place from being a folder of the user's alone; "" when nothing does.
std::string refusalOf(const std::string& path, uid_t uid);

// The folders where a running endpoint of the user's may be: the folder set for tests alone,
// else the decided folder and each other place that is the user's alone, in the order of the
// places (none is made).
std::vector<std::string> foldersToLookIn();

// --- the name's lock (LocalChannelLock.cpp) --------------------------------------------------

// The lock of the endpoint's name, the file `name` in the folder open as `folder`: its
// descriptor, locked; -1 when another endpoint or start holds it (`refusal` then says so, and
// names the holder where it can) or the file cannot be had (`reason` then says why).
int lockName(int folder, const std::string& name, uid_t user, LocalChannelRefusal& refusal, std::string& reason);
// Ends a name's lock taken by lockName.
void releaseNameLock(int folder, const std::string& name, int descriptor);

// --- addresses (LocalChannel.cpp) ------------------------------------------------------------

// A plain file name that fits a socket address with the folder.
bool isEndpointName(const std::string& name);
// The address of the socket at the path; false when the path does not fit one.
bool toAddress(const std::string& path, sockaddr_un& address);
// The address of an endpoint in the folder open as `folder`, reached through its descriptor.
bool addressThrough(int folder, const std::string& name, sockaddr_un& address);
// Whether a process listens at the address: it accepts, or its queue of newcomers is full.
bool isListenedTo(const sockaddr_un& address);

} // namespace zebPlatform::localChannelInternal
