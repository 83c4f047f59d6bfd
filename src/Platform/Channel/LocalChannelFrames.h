#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The frames of the channel between the programs (see LocalChannel.h), and how a connection's
// frames are read.
namespace zebPlatform {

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
