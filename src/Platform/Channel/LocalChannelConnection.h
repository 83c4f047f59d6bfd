#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// A connection to an endpoint of the channel between the programs (see LocalChannel.h).
namespace zebPlatform {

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
    //
    // The folder is opened once, a link at its name never followed, and only what is a socket
    // at the name when it is looked at is tried, through the folder as endpoints register: a
    // root process working for a user (through pkexec) does so under that user's file-system
    // identity, reaching only what the user could, and takes only the user as the peer.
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

} // namespace zebPlatform
