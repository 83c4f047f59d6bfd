#include "Platform/Channel/Internal/LocalChannelAddress.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Channel/LocalChannelFolder.h"

namespace zebPlatform::localChannelInternal {

bool isEndpointName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.size() < SOCKET_NAME_ROOM;
}

bool toAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool addressIn(const std::string& folder, const std::string& name, sockaddr_un& address)
{
    return isEndpointName(name) && !folder.empty() && toAddress(folder + name, address);
}

bool addressThrough(int folder, const std::string& name, sockaddr_un& address)
{
    return isEndpointName(name) && toAddress("/proc/self/fd/" + std::to_string(folder) + "/" + name, address);
}

namespace {

// Whether the folder open as `folder` is reached through /proc/self/fd: not where /proc is
// missing (not mounted, or hidden under another file system).
bool isReachedThroughProc(int folder)
{
    struct stat open{};
    struct stat named{};
    return ::fstat(folder, &open) == 0 && ::stat(("/proc/self/fd/" + std::to_string(folder)).c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

FolderAddress addressInFolder(int folder, const std::string& path, const std::string& name, uid_t user,
                              sockaddr_un& address)
{
    if (isReachedThroughProc(folder))
        return addressThrough(folder, name, address) ? FolderAddress::THROUGH_FOLDER : FolderAddress::NONE;
    // In a folder that is this user's alone, the name by path is the folder's own entry.
    if (user != ::geteuid())
        return FolderAddress::NEEDS_PROC;
    return addressIn(path, name, address) ? FolderAddress::BY_PATH : FolderAddress::NONE;
}

// A socket left by a process that ended refuses.
bool isListenedTo(const sockaddr_un& address)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    int result;
    do {
        result = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    const bool listened = result == 0 || errno == EAGAIN;
    ::close(socket);
    return listened;
}

} // namespace zebPlatform::localChannelInternal
