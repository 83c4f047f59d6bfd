#pragma once

#include <string>

#include <sys/types.h>
#include <sys/un.h>

// The socket addresses of the endpoints. Internal to the channel's files; callers include
// Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// A plain file name that fits a socket address with the folder.
bool isEndpointName(const std::string& name);
// The address of the socket at the path; false when the path does not fit one.
bool toAddress(const std::string& path, sockaddr_un& address);
// The address of the endpoint in the folder (which ends with "/"); false when the name is no
// endpoint's or the path does not fit an address.
bool addressIn(const std::string& folder, const std::string& name, sockaddr_un& address);
// The address of an endpoint in the folder open as `folder`, reached through its descriptor: a
// socket is bound or tried there, whatever stands at the folder's name by then.
bool addressThrough(int folder, const std::string& name, sockaddr_un& address);
// How the steps in a folder opened once reach an entry of it.
enum class FolderAddress
{
    // Through the folder's descriptor (/proc/self/fd), whatever stands at its name by then.
    THROUGH_FOLDER,
    // By the folder's path, where /proc is missing: for a process working for its own user.
    BY_PATH,
    // Not at all: where /proc is missing, a process working for another user takes no step.
    NEEDS_PROC,
    // Not at all: the name is no endpoint's, or its path fits no address.
    NONE,
};
// The address of the entry `name` of the folder open as `folder`, whose path is `path` (ending
// with "/"), as a process working for the user reaches it.
FolderAddress addressInFolder(int folder, const std::string& path, const std::string& name, uid_t user,
                              sockaddr_un& address);
// Whether a process listens at the address: it accepts, or its queue of newcomers is full.
bool isListenedTo(const sockaddr_un& address);

} // namespace zebPlatform::localChannelInternal
