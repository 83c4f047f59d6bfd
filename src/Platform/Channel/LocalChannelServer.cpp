#include "Platform/Channel/LocalChannelServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelAddress.h"
#include "Platform/Channel/Internal/LocalChannelFrames.h"
#include "Platform/Channel/Internal/LocalChannelIdentity.h"
#include "Platform/Channel/Internal/LocalChannelPlace.h"
#include "Platform/Channel/Internal/LocalChannelRegistration.h"
#include "Platform/Channel/LocalChannelFolder.h"
#include "Platform/Channel/LocalChannelFrames.h"

namespace zebPlatform {

namespace {

using localChannelInternal::channelUser;
using localChannelInternal::hasTrustedPeer;
using localChannelInternal::printable;
using localChannelInternal::putHeader;
using localChannelInternal::writeFully;

// The time limits of endpoints listened for from now on, in milliseconds; 0: the default.
std::atomic<long long> gFrameLimitOverride{0};
std::atomic<long long> gPerMiBOverride{0};

} // namespace

void setLocalChannelTimeLimits(std::chrono::milliseconds frame, std::chrono::milliseconds perMiB)
{
    // At most a day each, so that a frame's deadline stays within the clock's range.
    constexpr long long DAY = 24ll * 60 * 60 * 1000;
    gFrameLimitOverride.store(std::clamp<long long>(frame.count(), 0, DAY));
    gPerMiBOverride.store(std::clamp<long long>(perMiB.count(), 0, DAY));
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
    // The forced end's entries of the socket and of the lock's file.
    int socketEntry = -1;
    int lockEntry = -1;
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
    if (!receiver || !localChannelInternal::addressIn(folder, name, address)) {
        refusal.reason = "the channel between the programs cannot take the name \"" + printable(name) +
                         "\": it is no plain name that fits its folder " + printable(folder);
        return nullptr;
    }
    const uid_t user = channelUser();
    localChannelInternal::Registration registration;
    // The file steps end here: the threads started below keep the process's identity.
    if (!localChannelInternal::registerName(folder, name, user, registration, refusal)) {
        if (!refusal.reason.empty())
            refusal.reason =
                "the channel between the programs cannot take the name \"" + printable(name) + "\": " + refusal.reason;
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->listener = registration.listener;
    state->folder = registration.folder;
    state->user = user;
    state->socketName = name;
    state->nameLock = registration.nameLock;
    state->nameLockName = name + ".lock";
    state->socketEntry = registration.socketEntry;
    state->lockEntry = registration.lockEntry;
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
        localChannelInternal::removeEndpointSocket(mState->user, mState->folder, mState->socketName, mState->socketEntry);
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
    localChannelInternal::releaseEndpointName(mState->user, mState->folder, mState->nameLockName, mState->nameLock,
                                             mState->lockEntry);
    ::close(mState->folder);
}

} // namespace zebPlatform
