#include "Platform/Channel/LocalChannelConnection.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelAddress.h"
#include "Platform/Channel/Internal/LocalChannelFolder.h"
#include "Platform/Channel/Internal/LocalChannelFrames.h"
#include "Platform/Channel/Internal/LocalChannelIdentity.h"
#include "Platform/Channel/Internal/LocalChannelPlace.h"
#include "Platform/Channel/LocalChannelFolder.h"
#include "Platform/Channel/LocalChannelFrames.h"

namespace zebPlatform {

namespace {

using localChannelInternal::Deadline;
using localChannelInternal::deadlineAfter;
using localChannelInternal::millisecondsLeft;
using localChannelInternal::putHeader;
using localChannelInternal::readFully;
using localChannelInternal::writeFrameFully;

// A connection to the endpoint at the address, its peer trusted; -1 when none. With a deadline
// the connect gives up then: a process that is stopped leaves its queue of newcomers full.
int connectTo(const sockaddr_un& address, Deadline deadline = std::nullopt)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    int result;
    do {
        if (deadline) {
            // A local connect waits for room in the endpoint's queue as long as sends may wait.
            const long long left = millisecondsLeft(*deadline);
            if (left == 0) {
                ::close(socket);
                return -1;
            }
            timeval limit{static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left % 1000 * 1000)};
            ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        }
        result = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    if (deadline) {
        const timeval none{0, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    }
    if (result != 0 || !localChannelInternal::hasTrustedPeer(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// A connection to the endpoint of that name in the folder (which ends with "/"), its peer
// trusted; -1 when none. The folder is opened once, a link at its name never followed, and the
// endpoint reached through it as it was registered; the caller has taken the file-system
// identity of the user the process works for, so a root process working for a user reaches
// only what that user could. Only a socket counts at the name when it is looked at; what the
// connect then reaches is bounded by that identity and by the check of its peer.
int connectIn(const std::string& folder, const std::string& name, uid_t user, Deadline deadline)
{
    using namespace localChannelInternal;
    std::string reason;
    const int opened = openChannelFolder(folder, user, reason);
    if (opened < 0)
        return -1;
    sockaddr_un address{};
    const FolderAddress reached = addressInFolder(opened, folder, name, user, address);
    struct stat status{};
    int socket = -1;
    if ((reached == FolderAddress::THROUGH_FOLDER || reached == FolderAddress::BY_PATH) &&
        ::fstatat(opened, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(status.st_mode))
        socket = connectTo(address, deadline);
    ::close(opened);
    return socket;
}

} // namespace

LocalChannelConnection::LocalChannelConnection(int socket)
    : mSocket(socket)
{
}

LocalChannelConnection::~LocalChannelConnection()
{
    ::close(mSocket);
}

std::unique_ptr<LocalChannelConnection> LocalChannelConnection::connect(const std::string& name,
                                                                       std::optional<std::chrono::milliseconds> limit)
{
    const Deadline deadline = deadlineAfter(limit);
    const uid_t user = localChannelInternal::channelUser();
    // At the process's first ask, the folder is decided as a listen decides it, before the
    // user's identity is taken here (the decision takes it itself for its file steps).
    getLocalChannelFolder();
    const localChannelInternal::UserFileIdentity identity(user);
    if (!identity.isTaken())
        return nullptr;
    // A running program may have decided on another of the user's places than this one did (a
    // place that was another's then is free now): each is looked in, in order.
    for (const std::string& folder : localChannelInternal::foldersToLookIn()) {
        if (const int socket = connectIn(folder, name, user, deadline); socket >= 0)
            return std::unique_ptr<LocalChannelConnection>(new LocalChannelConnection(socket));
    }
    return nullptr;
}

bool LocalChannelConnection::writeFrame(std::uint32_t kind, const unsigned char* bytes, std::size_t size,
                                        std::optional<Clock::time_point> deadline)
{
    if (size > localChannelFrame::MAXIMUM_PAYLOAD || (bytes == nullptr && size > 0))
        return false;
    unsigned char header[localChannelFrame::HEADER_BYTES];
    putHeader(header, kind, static_cast<std::uint32_t>(size));
    std::lock_guard<std::mutex> lock(mWriteLock);
    if (writeFrameFully(mSocket, header, bytes, size, deadline))
        return true;
    ::shutdown(mSocket, SHUT_RDWR);
    return false;
}

bool LocalChannelConnection::send(const unsigned char* bytes, std::size_t size)
{
    return writeFrame(localChannelFrame::ONE_WAY, bytes, size, std::nullopt);
}

std::optional<std::int32_t> LocalChannelConnection::call(const unsigned char* bytes, std::size_t size,
                                                         std::optional<std::chrono::milliseconds> limit)
{
    std::lock_guard<std::mutex> lock(mCallLock);
    const Deadline deadline = deadlineAfter(limit);
    if (!writeFrame(localChannelFrame::CALL, bytes, size, deadline))
        return std::nullopt;
    // The answer is the next frame, of a fixed size: header and value in one read. One that
    // comes too late would be taken for the next call's: the connection ends.
    unsigned char answer[localChannelFrame::HEADER_BYTES + 4];
    std::uint32_t kind = 0;
    std::uint32_t length = 0;
    if (readFully(mSocket, answer, sizeof answer, deadline)) {
        std::memcpy(&kind, answer, 4);
        std::memcpy(&length, answer + 4, 4);
    }
    if (kind != localChannelFrame::ANSWER || length != 4) {
        ::shutdown(mSocket, SHUT_RDWR);
        return std::nullopt;
    }
    std::int32_t value;
    std::memcpy(&value, answer + localChannelFrame::HEADER_BYTES, 4);
    return value;
}

} // namespace zebPlatform
