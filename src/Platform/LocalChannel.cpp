#include "Platform/LocalChannel.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/System.h"
#include "Platform/UserFolders.h"

namespace zebPlatform {

namespace {

std::mutex gFolderLock;
std::string gFolderOverride;
std::string gLastRootOverride;
// The time limits of endpoints listened for from now on, in milliseconds; 0: the default.
std::atomic<long long> gFrameLimitOverride{0};
std::atomic<long long> gPerMiBOverride{0};

// The user whose folder holds the endpoints: this process's, or, for root started through
// pkexec, the user who started it (whose programs it talks to).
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

bool isFolderOf(const std::string& path, uid_t uid)
{
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == uid;
}

std::string errnoText()
{
    return std::error_code(errno, std::generic_category()).message();
}

// A user as the refusals name them: "alice (uid 1001)", or "uid 12345" where the system knows
// no name.
std::string ownerText(uid_t uid)
{
    const std::string name = getUserName(uid);
    const std::string number = "uid " + std::to_string(uid);
    return name.empty() ? number : name + " (" + number + ")";
}

// What stands at a place: "a link owned by alice (uid 1001)".
std::string kindOwnedBy(const struct stat& status)
{
    const char* kind = S_ISLNK(status.st_mode) ? "a link" : S_ISDIR(status.st_mode) ? "a folder" : "a file";
    return std::string(kind) + " owned by " + ownerText(status.st_uid);
}

// What keeps what was found from being a folder of the user's alone; "" when nothing does.
std::string refusalOfFolder(const struct stat& status, uid_t uid)
{
    if (!S_ISDIR(status.st_mode) || status.st_uid != uid)
        return "is " + kindOwnedBy(status);
    if ((status.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
        return std::string("is open to other users (mode ") + mode + ")";
    }
    return std::string();
}

// What keeps the place from being a folder of the user's alone; "" when nothing does.
std::string refusalOf(const std::string& path, uid_t uid)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return "cannot be looked at (" + errnoText() + ")";
    return refusalOfFolder(status, uid);
}

// The file steps of a root process working for the user who started it are taken under that
// user's file-system identity, on the calling thread alone: the kernel then lets them do in the
// user's folder only what the user could (a link or a hard link put there to another's file
// included), and what they make is the user's from the start, with no later step that gives it
// away. The group stays the process's: the folder and its files give theirs nothing. A process
// working for its own user keeps its identity.
class UserFileIdentity
{
public:
    explicit UserFileIdentity(uid_t user)
        : mOwn(::geteuid())
        , mUser(user)
    {
        if (mUser == mOwn)
            return;
        ::setfsuid(mUser);
        // setfsuid tells no failure: an invalid identity asked for answers the one in force.
        mTaken = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == mUser;
    }
    ~UserFileIdentity()
    {
        if (mUser != mOwn)
            ::setfsuid(mOwn);
    }
    UserFileIdentity(const UserFileIdentity&) = delete;
    UserFileIdentity& operator=(const UserFileIdentity&) = delete;

    bool isTaken() const { return mTaken; }

private:
    uid_t mOwn;
    uid_t mUser;
    bool mTaken = true;
};

// The folder, made (mode 0700, the user's from the start when root makes it) when missing; ""
// when it is not the user's alone, and then what stands in the way.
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

// A folder's path ending with "/" ("" stays "").
std::string asFolder(const std::string& path)
{
    return path.empty() || path.back() == '/' ? path : path + "/";
}

// Where the last socket folders are made, ending with "/": /tmp, or the folder that
// PELORIN_SOCKET_TMP names in its place for a process working for its own user, when that folder
// is the user's alone (else /tmp, as without it). A start then never looks in the /tmp that
// every program of the user shares.
std::string lastRoot()
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        if (!gLastRootOverride.empty())
            return gLastRootOverride;
    }
    std::string given;
    if (const char* text = std::getenv("PELORIN_SOCKET_TMP"); text != nullptr && text[0] == '/')
        given = text;
    while (given.size() > 1 && given.back() == '/')
        given.pop_back();
    if (!given.empty() && channelUser() == ::geteuid() && refusalOf(given, ::geteuid()).empty())
        return asFolder(given);
    return "/tmp/";
}

// Whether a socket named in up to SOCKET_NAME_ROOM bytes fits an address in the folder (which
// ends with "/").
bool fitsSocketFolder(const std::string& folder)
{
    return folder.size() + SOCKET_NAME_ROOM <= sizeof(sockaddr_un::sun_path);
}

// A plain file name that fits a socket address with the folder.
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

// The address of the endpoint in the folder (which ends with "/").
bool addressIn(const std::string& folder, const std::string& name, sockaddr_un& address, std::string& path)
{
    if (!isEndpointName(name) || folder.empty())
        return false;
    path = folder + name;
    return toAddress(path, address);
}

// The address of an endpoint in the folder open as `folder`, reached through its descriptor: a
// socket is bound or tried there, whatever stands at the folder's name by then.
bool addressThrough(int folder, const std::string& name, sockaddr_un& address)
{
    return isEndpointName(name) && toAddress("/proc/self/fd/" + std::to_string(folder) + "/" + name, address);
}

bool hasTrustedPeer(int socket)
{
    struct ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof credentials && isTrustedChannelPeer(credentials.uid);
}

using Clock = std::chrono::steady_clock;
// When a wait gives up; none: it waits for as long as it takes.
using Deadline = std::optional<Clock::time_point>;

Deadline deadlineAfter(std::optional<std::chrono::milliseconds> limit)
{
    return limit ? Deadline(Clock::now() + std::max(*limit, std::chrono::milliseconds(0))) : std::nullopt;
}

// Milliseconds left before the deadline, rounded up; at least 0.
long long millisecondsLeft(Clock::time_point deadline)
{
    return std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

// Whether the socket is ready for the events before the deadline (at once without one); once
// the deadline has come it is not looked at.
bool readyBefore(int socket, short events, Deadline deadline)
{
    if (!deadline)
        return true;
    pollfd watched{socket, events, 0};
    int ready = 0;
    do {
        const long long left = millisecondsLeft(*deadline);
        if (left == 0)
            return false;
        ready = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max())));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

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
    if (result != 0 || !hasTrustedPeer(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Whether a process listens at the address: it accepts, or its queue of newcomers is full. A
// socket left by a process that ended refuses.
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

// What one receive gives (at most `size` bytes); 0 at the end of the connection or on a
// failure.
std::size_t receiveSome(int socket, unsigned char* into, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::recv(socket, into, size, 0);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return 0;
    }
}

bool readFully(int socket, unsigned char* into, std::size_t size, Deadline deadline = std::nullopt)
{
    while (size > 0) {
        if (!readyBefore(socket, POLLIN, deadline))
            return false;
        const std::size_t got = receiveSome(socket, into, size);
        if (got == 0)
            return false;
        into += got;
        size -= got;
    }
    return true;
}

// With a deadline the socket is never waited on past it: a peer that reads nothing (stopped)
// cannot hold the writer.
bool writeFully(int socket, const unsigned char* bytes, std::size_t size, Deadline deadline = std::nullopt)
{
    const int flags = MSG_NOSIGNAL | (deadline ? MSG_DONTWAIT : 0);
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size, flags);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && deadline && readyBefore(socket, POLLOUT, deadline))
                continue;
            return false;
        }
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// A header and its payload in one call where the socket takes them whole (the usual case),
// without copying the payload behind the header first.
bool writeFrameFully(int socket, const unsigned char* header, const unsigned char* bytes, std::size_t size,
                     Deadline deadline = std::nullopt)
{
    iovec parts[2];
    parts[0].iov_base = const_cast<unsigned char*>(header);
    parts[0].iov_len = localChannelFrame::HEADER_BYTES;
    parts[1].iov_base = const_cast<unsigned char*>(bytes);
    parts[1].iov_len = size;
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = size > 0 ? 2 : 1;
    ssize_t sent;
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL | (deadline ? MSG_DONTWAIT : 0));
    } while (sent < 0 && errno == EINTR);
    if (sent < 0) {
        if (!deadline || (errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
        sent = 0; // the rest waits for room, until the deadline
    }
    std::size_t done = static_cast<std::size_t>(sent);
    if (done < localChannelFrame::HEADER_BYTES) {
        if (!writeFully(socket, header + done, localChannelFrame::HEADER_BYTES - done, deadline))
            return false;
        done = localChannelFrame::HEADER_BYTES;
    }
    done -= localChannelFrame::HEADER_BYTES;
    return writeFully(socket, bytes + done, size - done, deadline);
}

void putHeader(unsigned char* at, std::uint32_t kind, std::uint32_t length)
{
    std::memcpy(at, &kind, 4);
    std::memcpy(at + 4, &length, 4);
}

} // namespace

// --- frames ------------------------------------------------------------------------------

LocalChannelFrameReader::LocalChannelFrameReader(int socket, std::chrono::milliseconds limit,
                                                 std::chrono::milliseconds perMiB)
    : mSocket(socket)
    , mLimit(limit)
    , mPerMiB(perMiB)
    , mConnected(Clock::now())
    , mBuffer(BUFFER_BYTES)
{
}

bool LocalChannelFrameReader::next(std::uint32_t& kind, std::vector<unsigned char>& payload)
{
    payload.clear();
    // The first frame is timed from connecting, so that a connection that sends nothing goes;
    // a later one from its first byte, which may already be buffered.
    std::optional<Clock::time_point> begun;
    if (!mEstablished)
        begun = mConnected;
    else if (mEnd > mStart)
        begun = Clock::now();
    if (!fillHeader(begun))
        return false;
    std::uint32_t length = 0;
    std::memcpy(&kind, mBuffer.data() + mStart, 4);
    std::memcpy(&length, mBuffer.data() + mStart + 4, 4);
    if (length > localChannelFrame::MAXIMUM_PAYLOAD)
        return false;
    mStart += localChannelFrame::HEADER_BYTES;
    // The whole frame has one deadline: bytes that trickle in cannot keep it open.
    const Clock::time_point deadline = deadlineOf(*begun, length);
    for (;;) {
        const std::size_t take = std::min<std::size_t>(length - payload.size(), mEnd - mStart);
        if (take > 0) {
            // Doubling keeps a large frame's copies few; what has not arrived is not reserved.
            const std::size_t needed = payload.size() + take;
            if (payload.capacity() < needed)
                payload.reserve(std::min<std::size_t>(length, std::max(needed, 2 * payload.capacity())));
            payload.insert(payload.end(), mBuffer.data() + mStart, mBuffer.data() + mStart + take);
            mStart += take;
        }
        if (payload.size() == length) {
            mEstablished = true;
            return true;
        }
        // The buffer is used up: the rest of the frame comes into it from the start.
        mStart = mEnd = 0;
        const std::size_t got = receive(deadline);
        if (got == 0)
            return false;
        mEnd = got;
    }
}

bool LocalChannelFrameReader::fillHeader(std::optional<Clock::time_point>& begun)
{
    if (mEnd - mStart >= localChannelFrame::HEADER_BYTES)
        return true;
    if (mStart > 0) {
        std::memmove(mBuffer.data(), mBuffer.data() + mStart, mEnd - mStart);
        mEnd -= mStart;
        mStart = 0;
    }
    while (mEnd < localChannelFrame::HEADER_BYTES) {
        // Until its first frame the connection has the time limit; after it, the time between
        // frames is the peer's.
        const std::size_t got = receive(begun ? std::optional<Clock::time_point>(*begun + mLimit) : std::nullopt);
        if (got == 0)
            return false;
        if (!begun)
            begun = Clock::now();
        mEnd += got;
    }
    return true;
}

std::size_t LocalChannelFrameReader::receive(std::optional<Clock::time_point> deadline)
{
    if (!readyBefore(mSocket, POLLIN, deadline))
        return 0;
    return receiveSome(mSocket, mBuffer.data() + mEnd, mBuffer.size() - mEnd);
}

LocalChannelFrameReader::Clock::time_point LocalChannelFrameReader::deadlineOf(Clock::time_point begun,
                                                                               std::uint32_t length) const
{
    // Whole MiB and the part of one, each rounded up, so that no announced byte goes free.
    constexpr std::uint32_t MIB_SHIFT = 20;
    constexpr long long MIB = 1ll << MIB_SHIFT;
    const long long perMiB = mPerMiB.count();
    const long long whole = static_cast<long long>(length >> MIB_SHIFT) * perMiB;
    const long long part = ((static_cast<long long>(length) & (MIB - 1)) * perMiB + MIB - 1) >> MIB_SHIFT;
    return begun + mLimit + std::chrono::milliseconds(whole + part);
}

namespace {

// The places of the channel's folder, in the order they are tried: the runtime folder's, else
// (root in CI, for one) a folder of the user's under the temporary one, else one under /tmp (or
// the folder set in its place). Another local user may have taken a name in /tmp first.
std::vector<std::string> channelPlaces(uid_t uid)
{
    std::string runtime;
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR");
        folder != nullptr && folder[0] == '/' && uid == ::geteuid())
        runtime = folder;
    else
        runtime = "/run/user/" + std::to_string(uid);
    const std::string own = "pelorin-" + std::to_string(uid);
    // A temporary folder that is /tmp itself is the last place's root too.
    const std::string temporary = getSystemTemporaryFolder();
    const std::string tried[] = {isFolderOf(runtime, uid) ? runtime + "/pelorin" : std::string(),
                                 (temporary == "/tmp/" ? lastRoot() : temporary) + own, lastRoot() + own};
    std::vector<std::string> places;
    for (const std::string& folder : tried)
        if (!folder.empty() && std::find(places.begin(), places.end(), folder) == places.end())
            places.push_back(folder);
    return places;
}

// The folder as the program decided it, once: each later ask (a listen, a connect, the reason
// told) has the same answer, whatever others make or take away meanwhile in those places.
struct DecidedFolder
{
    bool decided = false;
    std::string folder;
    std::vector<RefusedSocketFolder> refused;
};

std::mutex gDecisionLock;
DecidedFolder gDecided;

DecidedFolder decideFolder()
{
    DecidedFolder decision;
    decision.decided = true;
    const uid_t uid = channelUser();
    // Each place is left for the next when its socket paths do not fit or it is not the
    // user's alone.
    for (const std::string& place : channelPlaces(uid)) {
        if (!fitsSocketFolder(place + "/")) {
            decision.refused.push_back({place, std::string()});
            continue;
        }
        std::string refusal;
        decision.folder = privateFolder(place, uid, refusal);
        if (!decision.folder.empty())
            break;
        decision.refused.push_back({place, refusal});
    }
    return decision;
}

// The override, else the decision, made at the first ask.
DecidedFolder channelFolder()
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        if (!gFolderOverride.empty())
            return DecidedFolder{true, gFolderOverride, {}};
    }
    std::lock_guard<std::mutex> lock(gDecisionLock);
    if (!gDecided.decided)
        gDecided = decideFolder();
    return gDecided;
}

void forgetDecidedFolder()
{
    std::lock_guard<std::mutex> lock(gDecisionLock);
    gDecided = DecidedFolder();
}

// The folders where a running endpoint of the user's may be: the override alone, else the
// decided folder and each other place that is the user's alone, in the order of the places
// (none is made).
std::vector<std::string> foldersToLookIn()
{
    const DecidedFolder decided = channelFolder();
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        if (!gFolderOverride.empty())
            return {gFolderOverride};
    }
    const uid_t uid = channelUser();
    std::vector<std::string> folders;
    for (const std::string& place : channelPlaces(uid)) {
        const std::string folder = place + "/";
        if (folder == decided.folder || (fitsSocketFolder(folder) && refusalOf(place, uid).empty()))
            folders.push_back(folder);
    }
    if (!decided.folder.empty() && std::find(folders.begin(), folders.end(), decided.folder) == folders.end())
        folders.push_back(decided.folder);
    return folders;
}

} // namespace

int lockTableHolder(const std::string& line, unsigned deviceMajor, unsigned deviceMinor, unsigned long long inode)
{
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF": the device's numbers in hexadecimal, the
    // inode's in decimal; a waiter's line has "->" before the kind.
    std::istringstream words(line);
    std::string number, kind, advice, access, device;
    long long process = 0;
    if (!(words >> number >> kind >> advice >> access >> process >> device) || kind != "FLOCK" || process <= 0 ||
        process > std::numeric_limits<int>::max())
        return 0;
    unsigned foundMajor = 0;
    unsigned foundMinor = 0;
    unsigned long long node = 0;
    char after = 0;
    // Each number begins with a digit: no sign, no blank.
    const auto digitAt = [&](std::size_t at) {
        return at < device.size() && std::isxdigit(static_cast<unsigned char>(device[at]));
    };
    const std::size_t first = device.find(':');
    const std::size_t second = first == std::string::npos ? first : device.find(':', first + 1);
    if (!digitAt(0) || second == std::string::npos || !digitAt(first + 1) || !digitAt(second + 1) ||
        std::sscanf(device.c_str(), "%x:%x:%llu%c", &foundMajor, &foundMinor, &node, &after) != 3)
        return 0;
    return foundMajor == deviceMajor && foundMinor == deviceMinor && node == inode ? static_cast<int>(process) : 0;
}

std::string getLocalChannelFolder()
{
    return channelFolder().folder;
}

std::string getLocalChannelFolder(std::vector<RefusedSocketFolder>& refused)
{
    const DecidedFolder decided = channelFolder();
    refused.insert(refused.end(), decided.refused.begin(), decided.refused.end());
    return decided.folder;
}

std::string whyNoLocalChannelFolder()
{
    const DecidedFolder decided = channelFolder();
    if (!decided.folder.empty())
        return std::string();
    return "the channel between the programs has no folder of this user's own for its sockets: " +
           describeRefusedSocketFolders(decided.refused);
}

std::string makeUnguessableSocketFolder(const std::string& prefix, std::vector<RefusedSocketFolder>& refused)
{
    const std::string roots[] = {getSystemTemporaryFolder(), lastRoot()};
    for (const std::string* root = std::begin(roots); root != std::end(roots); ++root) {
        if (std::find(std::begin(roots), root, *root) != root)
            continue;
        std::string pattern = *root + prefix + "-XXXXXX";
        if (!fitsSocketFolder(pattern + "/")) {
            refused.push_back({pattern, std::string()});
            continue;
        }
        // mkdtemp makes it anew (mode 0700), never taking a name that is there already.
        if (::mkdtemp(pattern.data()) != nullptr)
            return pattern + "/";
        refused.push_back({pattern, "cannot be made (" + errnoText() + ")"});
    }
    return std::string();
}

std::string describeRefusedSocketFolders(const std::vector<RefusedSocketFolder>& refused)
{
    std::string text;
    for (const RefusedSocketFolder& place : refused) {
        if (!text.empty())
            text += "; ";
        text += place.path + " " + (place.reason.empty() ? "leaves no room for a socket's name" : place.reason);
    }
    return text;
}

void setLocalChannelFolder(const std::string& folder)
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        gFolderOverride = asFolder(folder);
    }
    forgetDecidedFolder();
}

void setSocketFolderLastRoot(const std::string& folder)
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        gLastRootOverride = asFolder(folder);
    }
    forgetDecidedFolder();
}

void setLocalChannelTimeLimits(std::chrono::milliseconds frame, std::chrono::milliseconds perMiB)
{
    // At most a day each, so that a frame's deadline stays within the clock's range.
    constexpr long long DAY = 24ll * 60 * 60 * 1000;
    gFrameLimitOverride.store(std::clamp<long long>(frame.count(), 0, DAY));
    gPerMiBOverride.store(std::clamp<long long>(perMiB.count(), 0, DAY));
}

bool isTrustedChannelPeer(unsigned int uid)
{
    return uid == ::geteuid() || uid == 0 || uid == channelUser();
}

// --- answers -----------------------------------------------------------------------------

namespace {

// A connection's socket, closed when the reader and every reply still to be given have let it
// go; answers are written one at a time.
struct ChannelSocket
{
    explicit ChannelSocket(int descriptor)
        : descriptor(descriptor)
    {
    }
    ChannelSocket(const ChannelSocket&) = delete;
    ChannelSocket& operator=(const ChannelSocket&) = delete;
    ~ChannelSocket() { ::close(descriptor); }

    bool answer(std::int32_t value)
    {
        unsigned char frame[localChannelFrame::HEADER_BYTES + 4];
        putHeader(frame, localChannelFrame::ANSWER, 4);
        std::memcpy(frame + localChannelFrame::HEADER_BYTES, &value, 4);
        std::lock_guard<std::mutex> lock(writing);
        return writeFully(descriptor, frame, sizeof frame);
    }

    const int descriptor;
    std::mutex writing;
};

} // namespace

struct LocalChannelReply::Slot
{
    explicit Slot(std::shared_ptr<ChannelSocket> socket)
        : socket(std::move(socket))
    {
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { send(-1); }

    void send(std::int32_t answer)
    {
        if (!answered.exchange(true) && !socket->answer(answer))
            ::shutdown(socket->descriptor, SHUT_RDWR);
    }

    bool awaited() const
    {
        if (answered.load())
            return false;
        // A sender that gave up closed its end; the bytes it sent before may still be unread.
        pollfd watched{socket->descriptor, POLLRDHUP, 0};
        int ready;
        do {
            ready = ::poll(&watched, 1, 0);
        } while (ready < 0 && errno == EINTR);
        return ready == 0;
    }

    std::shared_ptr<ChannelSocket> socket;
    std::atomic<bool> answered{false};
};

LocalChannelReply::LocalChannelReply(std::shared_ptr<Slot> slot)
    : mSlot(std::move(slot))
{
}

void LocalChannelReply::send(std::int32_t answer) const
{
    if (mSlot)
        mSlot->send(answer);
}

bool LocalChannelReply::isAwaited() const
{
    return mSlot && mSlot->awaited();
}

// --- the endpoint ------------------------------------------------------------------------

struct LocalChannelServer::State
{
    struct Reader
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::mutex lock;
    int listener = -1;
    // The folder the endpoint was registered in, open for its life: the socket and the lock
    // are removed from it, whatever stands at its name by then.
    int folder = -1;
    uid_t user = 0;
    std::string socketName;
    // The name's lock, held for the endpoint's life.
    int nameLock = -1;
    std::string nameLockName;
    DeferringReceiver receiver;
    std::chrono::milliseconds frameLimit = localChannelFrame::TIME_LIMIT;
    std::chrono::milliseconds perMiB = localChannelFrame::TIME_PER_MIB;
    struct Connection
    {
        int socket;
        std::thread::id reader;
    };

    std::vector<Connection> connections;
    std::thread acceptor;
    std::vector<Reader> readers;
    bool closed = false;

    static void accept(std::shared_ptr<State> state);
    static void read(std::shared_ptr<State> state, int socket);
};

void LocalChannelServer::State::accept(std::shared_ptr<State> state)
{
    for (;;) {
        const int socket = ::accept4(state->listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // closed
        }
        if (!hasTrustedPeer(socket)) {
            ::close(socket);
            continue;
        }
        std::lock_guard<std::mutex> lock(state->lock);
        if (state->closed) {
            ::close(socket);
            return;
        }
        // Beyond the bound the newcomer is refused: a crowd of connections must not cost the
        // established ones their place.
        if (state->connections.size() >= MAXIMUM_CONNECTIONS) {
            ::close(socket);
            continue;
        }
        // Readers of connections that ended go now, so that a long-lived endpoint keeps none.
        for (auto it = state->readers.begin(); it != state->readers.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = state->readers.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread reader([state, socket, done] {
            read(state, socket);
            done->store(true);
        });
        state->connections.push_back(Connection{socket, reader.get_id()});
        state->readers.push_back(Reader{std::move(reader), done});
    }
}

void LocalChannelServer::State::read(std::shared_ptr<State> state, int descriptor)
{
    const auto socket = std::make_shared<ChannelSocket>(descriptor);
    DeferringReceiver receiver;
    std::chrono::milliseconds frameLimit;
    std::chrono::milliseconds perMiB;
    {
        std::lock_guard<std::mutex> lock(state->lock);
        receiver = state->receiver;
        frameLimit = state->frameLimit;
        perMiB = state->perMiB;
    }
    LocalChannelFrameReader frames(descriptor, frameLimit, perMiB);
    for (;;) {
        std::uint32_t kind = 0;
        std::vector<unsigned char> block;
        if (!frames.next(kind, block) || (kind != localChannelFrame::ONE_WAY && kind != localChannelFrame::CALL))
            break;
        {
            std::lock_guard<std::mutex> lock(state->lock);
            if (state->closed)
                break;
        }
        const bool waiting = kind == localChannelFrame::CALL;
        // A waiting sender is answered exactly once: now, later through the reply, or -1 when
        // the reply goes unused.
        LocalChannelReply reply;
        if (waiting)
            reply = LocalChannelReply(std::make_shared<LocalChannelReply::Slot>(socket));
        std::optional<std::int32_t> answer;
        try {
            answer = receiver(std::move(block), waiting, reply);
        } catch (...) {
            answer = -1;
        }
        if (answer)
            reply.send(*answer);
        // The receiver may have closed the endpoint: its own connection was left open for the
        // answer.
        std::lock_guard<std::mutex> lock(state->lock);
        if (state->closed)
            break;
    }
    std::lock_guard<std::mutex> lock(state->lock);
    for (auto it = state->connections.begin(); it != state->connections.end(); ++it) {
        if (it->socket == descriptor) {
            state->connections.erase(it);
            break;
        }
    }
}

LocalChannelServer::LocalChannelServer(std::string name, std::shared_ptr<State> state)
    : mName(std::move(name))
    , mState(std::move(state))
{
}

std::unique_ptr<LocalChannelServer> LocalChannelServer::listen(const std::string& name, Receiver receiver)
{
    if (!receiver)
        return nullptr;
    return listen(name, [receiver = std::move(receiver)](std::vector<unsigned char>&& block, bool waiting,
                                                         const LocalChannelReply&) -> std::optional<std::int32_t> {
        return receiver(std::move(block), waiting);
    });
}

namespace {

// The folder, opened once for every step of an endpoint in it, a link at its name never
// followed; for a process working for another user, only when it is that user's alone. -1
// otherwise, with the reason.
int openChannelFolder(const std::string& folder, uid_t user, std::string& reason)
{
    std::string path = folder;
    // A slash after the name would follow a link there.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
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

// A process's name as the system knows it, with whatever is not printable ASCII shown as '?'
// (the process chose it).
std::string processName(long long process)
{
    std::ifstream comm("/proc/" + std::to_string(process) + "/comm");
    std::string name;
    std::getline(comm, name);
    for (char& c : name)
        if (c < ' ' || c > '~')
            c = '?';
    return name;
}

// Whether the process has the file open, as far as its descriptors can be looked at: one whose
// descriptors are closed to this process is taken at the word of the table of locks.
bool hasOpen(long long process, const struct stat& file)
{
    std::error_code error;
    std::filesystem::directory_iterator descriptors("/proc/" + std::to_string(process) + "/fd", error);
    if (error)
        return error == std::errc::permission_denied;
    // A process that ends meanwhile fails the next read of its descriptors: it holds nothing.
    for (; descriptors != std::filesystem::directory_iterator(); descriptors.increment(error)) {
        struct stat status{};
        if (::stat(descriptors->path().c_str(), &status) == 0 && status.st_dev == file.st_dev &&
            status.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// The process that holds the lock on the file open as `descriptor`, from the system's table of
// locks, confirmed by its descriptors where they can be looked at: the one that took a lock may
// have ended and left it to a child. 0 when it cannot be known.
int lockHolder(int descriptor, std::string& name)
{
    struct stat file{};
    if (::fstat(descriptor, &file) != 0)
        return 0;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        const int process = lockTableHolder(line, major(file.st_dev), minor(file.st_dev), file.st_ino);
        if (process == 0)
            continue;
        if (!hasOpen(process, file))
            return 0;
        name = processName(process);
        return process;
    }
    return 0;
}

// Why the entry of the folder that the lock or the endpoint's name is cannot serve: what stands
// there, else the failure.
std::string entryRefusal(int folder, const std::string& name, int error)
{
    struct stat status{};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        return "is " + kindOwnedBy(status);
    return "cannot be opened (" + std::error_code(error, std::generic_category()).message() + ")";
}

// Ends a name's lock: the file goes first, so that a start that opened it meanwhile finds the
// lock on a file no longer named and takes a new one.
void releaseNameLock(int folder, const std::string& name, int descriptor)
{
    ::unlinkat(folder, name.c_str(), 0);
    ::close(descriptor);
}

// The lock of the endpoint's name: a file beside the socket, locked for the endpoint's life,
// so that of two starts at once exactly one takes the name, and one ended for any reason gives
// it back with its descriptors. -1 when another endpoint or start holds it (`refusal` then says
// so, and names the holder where it can) or the file cannot be had (`reason` then says why). A
// process working for another user takes only a lock of that user's, as the user's programs
// must: another's file at the name is a hard link to it.
int lockName(int folder, const std::string& name, uid_t user, LocalChannelRefusal& refusal, std::string& reason)
{
    // A holder giving the name back removes the file: the lock counts only on the file that
    // bears the name once it is locked. A few turns, as starts and ends may follow each other.
    for (int turn = 0; turn < 16; ++turn) {
        // A pipe put at the name is opened without waiting for a writer, then refused.
        const int descriptor =
            ::openat(folder, name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (descriptor < 0) {
            reason = entryRefusal(folder, name, errno);
            return -1;
        }
        struct stat own{};
        if (::fstat(descriptor, &own) != 0 || !S_ISREG(own.st_mode)) {
            reason = entryRefusal(folder, name, errno);
            ::close(descriptor);
            return -1;
        }
        if (user != ::geteuid() && own.st_uid != user) {
            reason = "is " + kindOwnedBy(own);
            ::close(descriptor);
            return -1;
        }
        int locked;
        do {
            locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            if (errno == EWOULDBLOCK) {
                refusal.held = true;
                refusal.holder = lockHolder(descriptor, refusal.holderName);
            } else {
                reason = "cannot be locked (" + errnoText() + ")";
            }
            ::close(descriptor);
            return -1;
        }
        struct stat named{};
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && own.st_dev == named.st_dev &&
            own.st_ino == named.st_ino)
            return descriptor;
        ::close(descriptor);
    }
    refusal.held = true;
    return -1;
}

// A name of this process's own for an endpoint until it listens: short, so that it fits
// wherever endpoint names do.
std::string privateSocketName()
{
    static std::atomic<unsigned> gCount{0};
    return "." + std::to_string(::getpid()) + "." + std::to_string(gCount.fetch_add(1));
}

// What an endpoint registered in its folder: the folder, open, its socket listening under the
// name and the name's lock held. Every step is taken relative to the folder opened once.
struct Registration
{
    int folder = -1;
    int listener = -1;
    int nameLock = -1;
};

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
    if (!addressThrough(done.folder, name, address) || !addressThrough(done.folder, privateName, privateAddress))
        return fail(path, "cannot be reached through its folder");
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
    if (::fchmodat(done.folder, privateName.c_str(), 0600, AT_SYMLINK_NOFOLLOW) != 0 || ::listen(done.listener, 8) != 0 ||
        ::renameat(done.folder, privateName.c_str(), done.folder, name.c_str()) != 0)
        return fail(path, "cannot be made (" + errnoText() + ")");
    return true;
}

} // namespace

std::unique_ptr<LocalChannelServer> LocalChannelServer::listen(const std::string& name, DeferringReceiver receiver,
                                                               LocalChannelRefusal* refusal)
{
    LocalChannelRefusal refused;
    std::unique_ptr<LocalChannelServer> server = take(name, std::move(receiver), refused);
    if (refusal != nullptr)
        *refusal = std::move(refused);
    return server;
}

std::unique_ptr<LocalChannelServer> LocalChannelServer::take(const std::string& name, DeferringReceiver receiver,
                                                             LocalChannelRefusal& refusal)
{
    refusal = LocalChannelRefusal();
    const std::string folder = getLocalChannelFolder();
    if (folder.empty()) {
        refusal.reason = whyNoLocalChannelFolder();
        return nullptr;
    }
    sockaddr_un address{};
    std::string path;
    if (!receiver || !addressIn(folder, name, address, path)) {
        refusal.reason = "the channel between the programs cannot take the name \"" + name +
                         "\": it is no plain name that fits its folder " + folder;
        return nullptr;
    }
    const uid_t user = channelUser();
    Registration registration;
    // The file steps end here: the threads started below keep the process's identity.
    if (!registerName(folder, name, user, registration, refusal)) {
        if (!refusal.reason.empty())
            refusal.reason = "the channel between the programs cannot take the name \"" + name + "\": " + refusal.reason;
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->listener = registration.listener;
    state->folder = registration.folder;
    state->user = user;
    state->socketName = name;
    state->nameLock = registration.nameLock;
    state->nameLockName = name + ".lock";
    state->receiver = std::move(receiver);
    if (const long long limit = gFrameLimitOverride.load(); limit > 0)
        state->frameLimit = std::chrono::milliseconds(limit);
    if (const long long perMiB = gPerMiBOverride.load(); perMiB > 0)
        state->perMiB = std::chrono::milliseconds(perMiB);
    state->acceptor = std::thread([state] { State::accept(state); });
    return std::unique_ptr<LocalChannelServer>(new LocalChannelServer(name, std::move(state)));
}

LocalChannelServer::~LocalChannelServer()
{
    std::thread acceptor;
    std::vector<State::Reader> readers;
    {
        std::lock_guard<std::mutex> lock(mState->lock);
        mState->closed = true;
        {
            const UserFileIdentity identity(mState->user);
            ::unlinkat(mState->folder, mState->socketName.c_str(), 0);
        }
        // Wakes the acceptor and every reader: they end and close their sockets themselves.
        ::shutdown(mState->listener, SHUT_RDWR);
        // A receiver closing its own endpoint still answers on its connection, then ends.
        const std::thread::id self = std::this_thread::get_id();
        for (const State::Connection& connection : mState->connections)
            if (connection.reader != self)
                ::shutdown(connection.socket, SHUT_RDWR);
        acceptor = std::move(mState->acceptor);
        readers = std::move(mState->readers);
    }
    if (acceptor.joinable())
        acceptor.join();
    // Readers end by themselves now that their sockets are shut; one may be waiting for its
    // receiver's answer on the very thread that closes the endpoint, so none is waited for.
    for (State::Reader& reader : readers)
        reader.thread.detach();
    ::close(mState->listener);
    // The name goes back last: a start that takes it now finds no socket of this endpoint.
    {
        const UserFileIdentity identity(mState->user);
        releaseNameLock(mState->folder, mState->nameLockName, mState->nameLock);
    }
    ::close(mState->folder);
}

// --- a connection ------------------------------------------------------------------------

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
    // A running program may have decided on another of the user's places than this one did (a
    // place that was another's then is free now): each is looked in, in order.
    for (const std::string& folder : foldersToLookIn()) {
        sockaddr_un address{};
        std::string path;
        if (!addressIn(folder, name, address, path))
            continue;
        if (const int socket = connectTo(address, deadline); socket >= 0)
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
