#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/LocalChannelFolder.h"
#include "Platform/LocalChannelLock.h"

// Named endpoints between the processes of one user: the channel between the two programs.
//
// Each endpoint is a Unix-domain socket named after its endpoint in a folder of the user's own
// (mode 0700: under the runtime folder, or, where there is none, made under the temporary
// folder, its owner checked). Blocks travel in frames that keep their boundaries: a one-way
// block, a block whose sender waits for a 32-bit answer, and that answer. Each end checks the
// credentials of the other: a peer must run as the same user (or as root, which may act as
// any user; a root process started through pkexec also accepts the user who started it).
// The folder's places and the name's lock have headers of their own, included here.
namespace zebPlatform {

// Whether a process running as that user may talk to this one.
bool isTrustedChannelPeer(unsigned int uid);

// Tests: the time limits of the endpoints listened for from now on (see
// localChannelFrame::TIME_LIMIT and TIME_PER_MIB); zero gives a limit's default back.
void setLocalChannelTimeLimits(std::chrono::milliseconds frame, std::chrono::milliseconds perMiB);

// The answer to a block whose sender waits, given later from any thread. Only the first
// answer counts; when the last copy goes unanswered the sender is answered -1, so that it
// never waits for ever. A reply made by default answers nobody.
class LocalChannelReply
{
public:
    LocalChannelReply() = default;

    void send(std::int32_t answer) const;
    // Whether the sender still waits for the answer: false once it is given, once the sender
    // closed its connection (it gave up waiting) and for a reply made by default.
    bool isAwaited() const;

    struct Slot; // the connection the answer goes back on
    explicit LocalChannelReply(std::shared_ptr<Slot> slot);

private:
    std::shared_ptr<Slot> mSlot;
};


// An endpoint that others reach by its name. Every connection is read on a thread of its own;
// the receiver runs there, one block after the other in the order they came, and its answer
// goes back to a sender that waits. It keeps a bounded number of connections at once: beyond
// it new ones are closed as they come, and the established ones go on. A connection is
// established by its first frame, which must come whole within the time limit of connecting:
// one that sends none (a probe of the name) is ended then, so that idle newcomers cannot keep
// the places. Every later frame must come whole within the limit of its first byte; a frame is
// given more time for each MiB it announces. Between frames an established connection may stay
// idle, and a sender may wait for its answer, as long as they like.
class LocalChannelServer
{
public:
    // Room for the peer, the probes of the name and hand-overs that come together.
    static constexpr std::size_t MAXIMUM_CONNECTIONS = 16;

    // The block (its bytes are the receiver's) and whether the sender waits for the answer.
    using Receiver = std::function<std::int32_t(std::vector<unsigned char>&& block, bool waiting)>;
    // The same, with the answer to a waiting sender given at once or, when none is returned,
    // later through the reply; the connection's next blocks are read meanwhile.
    using DeferringReceiver = std::function<std::optional<std::int32_t>(std::vector<unsigned char>&& block,
                                                                        bool waiting, const LocalChannelReply& reply)>;

    // Registers the name; null when it is no plain file name, the folder cannot be had, or a
    // live endpoint holds the name already (a socket left by a process that ended is taken
    // over). Of endpoints registered under one name at once, in any processes of the user,
    // exactly one gets it: the name is held under a lock (a file beside the socket) from before
    // a left socket is replaced until the endpoint goes, and the socket is in place under the
    // name only once it listens. `refusal`, when given, tells why the name was refused.
    //
    // A root process working for the user who started it (through pkexec) opens the user's
    // folder once, refuses it unless it is the user's alone, and does each step in it relative
    // to that folder and under the user's file-system identity (its user and its groups):
    // whatever the user puts at the folder's name meanwhile, nothing outside the folder is made,
    // changed or removed, and the socket and the lock are the user's and its group's, as the
    // user's programs need. The folder opened is
    // reached through /proc; where /proc is missing, a process working for its own user binds by
    // path, and one working for another user refuses, saying that it needs /proc.
    static std::unique_ptr<LocalChannelServer> listen(const std::string& name, Receiver receiver);
    static std::unique_ptr<LocalChannelServer> listen(const std::string& name, DeferringReceiver receiver,
                                                      LocalChannelRefusal* refusal = nullptr);

    LocalChannelServer(const LocalChannelServer&) = delete;
    LocalChannelServer& operator=(const LocalChannelServer&) = delete;
    // Withdraws the name and ends every connection. The reading threads end by themselves (a
    // receiver may be waiting for the thread that closes the endpoint, or be that thread).
    ~LocalChannelServer();

    const std::string& getName() const { return mName; }

    struct State; // shared with the reading threads

private:
    LocalChannelServer(std::string name, std::shared_ptr<State> state);
    static std::unique_ptr<LocalChannelServer> take(const std::string& name, DeferringReceiver receiver,
                                                    LocalChannelRefusal& refusal);

    std::string mName;
    std::shared_ptr<State> mState;
};

// A connection to another process's endpoint. Any thread may send; waiting calls are made one
// at a time, one-way sends go on beside them.
class LocalChannelConnection
{
public:
    // Null when no endpoint of that name is registered, or its process may not be trusted. The
    // endpoint is looked for in the folder set for tests, else in each place of the channel's
    // folder that is the user's alone, in their order (none is made): a running program may
    // have decided on another place than this one. With a time limit, null too when the
    // endpoint's process takes no newcomer within it (it is stopped, its queue full).
    static std::unique_ptr<LocalChannelConnection> connect(const std::string& name,
                                                           std::optional<std::chrono::milliseconds> limit = std::nullopt);

    LocalChannelConnection(const LocalChannelConnection&) = delete;
    LocalChannelConnection& operator=(const LocalChannelConnection&) = delete;
    ~LocalChannelConnection();

    // False once the peer has gone (the connection is then of no further use).
    bool send(const unsigned char* bytes, std::size_t size);
    // Waits for the peer's answer; none when the peer went before it answered or, with a time
    // limit, when the block was not sent and answered within it (the connection then ends: a
    // late answer must not pass for the next call's).
    std::optional<std::int32_t> call(const unsigned char* bytes, std::size_t size,
                                     std::optional<std::chrono::milliseconds> limit = std::nullopt);

private:
    using Clock = std::chrono::steady_clock;
    explicit LocalChannelConnection(int socket);
    // With a deadline the frame is written no later than then, or not at all.
    bool writeFrame(std::uint32_t kind, const unsigned char* bytes, std::size_t size,
                    std::optional<Clock::time_point> deadline);

    int mSocket;
    std::mutex mWriteLock; // one frame at a time
    std::mutex mCallLock;  // one waiting call at a time: its answer is the next frame read
};

// The frames of the channel. The header is the kind and the payload's length, two 32-bit
// integers in the host's byte order.
namespace localChannelFrame {
constexpr std::uint32_t ONE_WAY = 0;
constexpr std::uint32_t CALL = 1;
constexpr std::uint32_t ANSWER = 2;
constexpr std::size_t HEADER_BYTES = 8;
// Longer payloads are refused: the connection ends.
constexpr std::size_t MAXIMUM_PAYLOAD = 64u << 20;
// How long a frame may take to come whole: a connection's first frame from connecting, a later
// one from its first byte, TIME_PER_MIB more for each MiB (2^20 bytes) it announces. A frame
// late ends the connection. Between frames an established connection waits without limit.
constexpr std::chrono::milliseconds TIME_LIMIT{10000};
constexpr std::chrono::milliseconds TIME_PER_MIB{1000};
} // namespace localChannelFrame

// Reads the frames of one connection through a buffer of its own, so that a burst of small
// frames costs one receive rather than two for each.
class LocalChannelFrameReader
{
public:
    // The connection's clock starts now: its first frame is timed from here.
    explicit LocalChannelFrameReader(int socket, std::chrono::milliseconds limit = localChannelFrame::TIME_LIMIT,
                                     std::chrono::milliseconds perMiB = localChannelFrame::TIME_PER_MIB);

    // The next frame's kind and payload; false at the end of the connection, on a failed
    // read, for a frame cut short or late (the payload then holds what arrived of it) and
    // for one over the limit (its payload is not read). The payload grows with the bytes that
    // arrive, never to more than twice them: what a header announces is not reserved ahead.
    bool next(std::uint32_t& kind, std::vector<unsigned char>& payload);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t BUFFER_BYTES = 64 * 1024;

    // A whole header buffered from the start; `begun` is when the frame began, set by the
    // receive that brings its first byte when it has not begun yet.
    bool fillHeader(std::optional<Clock::time_point>& begun);
    // One receive into the buffer after its end, waiting no later than the deadline when
    // there is one. 0 at the end of the connection, on a failure or at the deadline.
    std::size_t receive(std::optional<Clock::time_point> deadline);
    // When a frame that began then and announces that length must be whole.
    Clock::time_point deadlineOf(Clock::time_point begun, std::uint32_t length) const;

    int mSocket;
    std::chrono::milliseconds mLimit;
    std::chrono::milliseconds mPerMiB;
    Clock::time_point mConnected;
    bool mEstablished = false; // a whole frame has come
    std::vector<unsigned char> mBuffer;
    std::size_t mStart = 0;
    std::size_t mEnd = 0;
};

} // namespace zebPlatform
