#include "Platform/LocalChannel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/LocalChannelIdentity.h"
#include "Platform/LocalChannelInternal.h"

namespace zebPlatform {

// A plain file name that fits a socket address with the folder.
bool localChannelInternal::isEndpointName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.size() < SOCKET_NAME_ROOM;
}

bool localChannelInternal::toAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

namespace {

using localChannelInternal::channelUser;
using localChannelInternal::foldersToLookIn;
using localChannelInternal::isEndpointName;
using localChannelInternal::toAddress;

// The time limits of endpoints listened for from now on, in milliseconds; 0: the default.
std::atomic<long long> gFrameLimitOverride{0};
std::atomic<long long> gPerMiBOverride{0};

// The address of the endpoint in the folder (which ends with "/").
bool addressIn(const std::string& folder, const std::string& name, sockaddr_un& address, std::string& path)
{
    if (!isEndpointName(name) || folder.empty())
        return false;
    path = folder + name;
    return toAddress(path, address);
}

} // namespace

// The address of an endpoint in the folder open as `folder`, reached through its descriptor: a
// socket is bound or tried there, whatever stands at the folder's name by then.
bool localChannelInternal::addressThrough(int folder, const std::string& name, sockaddr_un& address)
{
    return isEndpointName(name) && toAddress("/proc/self/fd/" + std::to_string(folder) + "/" + name, address);
}

namespace {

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

} // namespace

// Whether a process listens at the address: it accepts, or its queue of newcomers is full. A
// socket left by a process that ended refuses.
bool localChannelInternal::isListenedTo(const sockaddr_un& address)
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

namespace {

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
    localChannelInternal::Registration registration;
    // The file steps end here: the threads started below keep the process's identity.
    if (!localChannelInternal::registerName(folder, name, user, registration, refusal)) {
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
        localChannelInternal::removeEndpointSocket(mState->user, mState->folder, mState->socketName);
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
    localChannelInternal::releaseEndpointName(mState->user, mState->folder, mState->nameLockName, mState->nameLock);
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
