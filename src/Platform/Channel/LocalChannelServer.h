#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Channel/LocalChannelLock.h"

// The endpoint of the channel between the programs that others reach by its name, and the
// answers it gives (see LocalChannel.h).
namespace zebPlatform {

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
    // user's programs need. The folder opened is reached through /proc; where /proc is missing, a process working for its own user binds by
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

} // namespace zebPlatform
