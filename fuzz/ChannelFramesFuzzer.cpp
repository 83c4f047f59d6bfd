// What the other program writes on the channel, on any bytes: the frames read are exactly the
// stream's leading frames, and reading stops only where the rest is no whole frame (the end,
// a header cut short, a length over the limit, or a payload cut short). A frame cut short
// holds what arrived of it and reserved no more than twice that, whatever its header announced.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "Platform/Channel/LocalChannelFrames.h"

namespace frame = zebPlatform::localChannelFrame;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The whole stream goes into the socket before it is read (longer than the reader's own
    // buffer, so that a payload is also read past it).
    if (size > 256 * 1024)
        return 0;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return 0;
    int buffer = 512 * 1024;
    ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t sent = ::send(ends[0], data + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0)
            break;
        written += std::size_t(sent);
    }
    ::shutdown(ends[0], SHUT_WR);
    if (written == size) {
        zebPlatform::LocalChannelFrameReader reader(ends[1]);
        std::size_t at = 0;
        std::uint32_t kind = 0;
        std::vector<unsigned char> payload;
        for (;;) {
            // A fresh payload each time: what it reserved is then the reader's doing alone.
            payload = std::vector<unsigned char>();
            if (!reader.next(kind, payload))
                break;
            std::uint32_t length = 0;
            if (size - at < frame::HEADER_BYTES)
                std::abort();
            std::memcpy(&length, data + at + 4, 4);
            if (std::memcmp(&kind, data + at, 4) != 0 || length != payload.size() ||
                size - at - frame::HEADER_BYTES < length ||
                (length > 0 && std::memcmp(payload.data(), data + at + frame::HEADER_BYTES, length) != 0))
                std::abort();
            at += frame::HEADER_BYTES + length;
        }
        // What is left is no whole frame.
        if (size - at >= frame::HEADER_BYTES) {
            std::uint32_t length = 0;
            std::memcpy(&length, data + at + 4, 4);
            if (length <= frame::MAXIMUM_PAYLOAD && size - at - frame::HEADER_BYTES >= length)
                std::abort();
            const std::size_t arrived = size - at - frame::HEADER_BYTES;
            if (length <= frame::MAXIMUM_PAYLOAD &&
                (payload.size() != arrived || payload.capacity() > 2 * arrived ||
                 (arrived > 0 && std::memcmp(payload.data(), data + at + frame::HEADER_BYTES, arrived) != 0)))
                std::abort();
        }
    }
    ::close(ends[0]);
    ::close(ends[1]);
    return 0;
}
