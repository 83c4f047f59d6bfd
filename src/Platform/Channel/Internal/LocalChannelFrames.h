#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

// How frames go over a socket: waits bounded by a deadline, whole reads and writes. Internal to
// the channel's files; callers include Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

using Clock = std::chrono::steady_clock;
// When a wait gives up; none: it waits for as long as it takes.
using Deadline = std::optional<Clock::time_point>;

// The deadline that far from now; none without a limit.
Deadline deadlineAfter(std::optional<std::chrono::milliseconds> limit);
// Milliseconds left before the deadline, rounded up; at least 0.
long long millisecondsLeft(Clock::time_point deadline);
// Whether the socket is ready for the poll events before the deadline (at once without one);
// once the deadline has come it is not looked at.
bool readyBefore(int socket, short events, Deadline deadline);
// What one receive gives (at most `size` bytes); 0 at the end of the connection or on a
// failure.
std::size_t receiveSome(int socket, unsigned char* into, std::size_t size);
bool readFully(int socket, unsigned char* into, std::size_t size, Deadline deadline = std::nullopt);
// With a deadline the socket is never waited on past it: a peer that reads nothing (stopped)
// cannot hold the writer.
bool writeFully(int socket, const unsigned char* bytes, std::size_t size, Deadline deadline = std::nullopt);
// A header and its payload, in one call where the socket takes them whole.
bool writeFrameFully(int socket, const unsigned char* header, const unsigned char* bytes, std::size_t size,
                     Deadline deadline = std::nullopt);
// A frame's header of that kind and payload length, HEADER_BYTES long.
void putHeader(unsigned char* at, std::uint32_t kind, std::uint32_t length);

} // namespace zebPlatform::localChannelInternal
