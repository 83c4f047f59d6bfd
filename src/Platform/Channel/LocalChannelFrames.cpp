/*
 * Moves length-prefixed frames over a connected socket, with every wait held to an optional point
 * in time. To read, next has fillHeader gather eight bytes, works out the frame's deadline from
 * the announced length, then copies the payload out of mBuffer and refills it through receive. The
 * unread bytes lie between mStart and mEnd and outlive a call, so one receive can serve several
 * frames. To write, writeFrameFully tries header and payload in one system call and leaves what
 * was not taken to writeFully. The first failure ends a read or a write, with no resuming inside a
 * frame.
 */
#include "Platform/Channel/LocalChannelFrames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include "Platform/Channel/Internal/LocalChannelFrames.h"

namespace zebPlatform {

// --- waits, reads and writes ---------------------------------------------------------------

namespace localChannelInternal {

Deadline deadlineAfter(std::optional<std::chrono::milliseconds> limit)
{
    // A negative limit counts as zero, so the deadline has passed at once; no limit gives an empty
    // deadline, which the functions below take as waiting without end.
    return limit ? Deadline(Clock::now() + std::max(*limit, std::chrono::milliseconds(0))) : std::nullopt;
}

long long millisecondsLeft(Clock::time_point deadline)
{
    // Rounded up, so that 0.4 ms left counts as 1: zero is answered only once the deadline has
    // really come.
    return std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

bool readyBefore(int socket, short events, Deadline deadline)
{
    // Without a deadline nothing is polled: the caller's own receive does the waiting.
    if (!deadline)
        return true;
    pollfd watched{socket, events, 0};
    int ready = 0;
    do {
        // Worked out anew each turn, so that signals interrupting the poll do not lengthen the
        // whole wait.
        const long long left = millisecondsLeft(*deadline);
        if (left == 0)
            return false;
        ready = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max())));
    } while (ready < 0 && errno == EINTR);
    // A hang-up or an error on the socket also counts as ready; the read or write that follows
    // then meets it.
    return ready > 0;
}

// The end of the stream and a failed read both answer 0, so callers cannot tell them apart and
// stop on either. The size must be above zero, or the 0 would look like an end.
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

// The deadline covers all the bytes together, not each receive. On false, part of the destination
// may already be filled.
bool readFully(int socket, unsigned char* into, std::size_t size, Deadline deadline)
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

bool writeFully(int socket, const unsigned char* bytes, std::size_t size, Deadline deadline)
{
    // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that could end the
    // process. With a deadline the send must not block, as it could outlast it: the waiting is
    // left to readyBefore.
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

// Without copying the payload behind the header first.
bool writeFrameFully(int socket, const unsigned char* header, const unsigned char* bytes, std::size_t size,
                     Deadline deadline)
{
    iovec parts[2];
    parts[0].iov_base = const_cast<unsigned char*>(header);
    parts[0].iov_len = localChannelFrame::HEADER_BYTES;
    parts[1].iov_base = const_cast<unsigned char*>(bytes);
    parts[1].iov_len = size;
    msghdr message{};
    message.msg_iov = parts;
    // An empty payload leaves the second part out, so its pointer does not matter.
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
    // The kernel may take any part of the frame. With a payload of 100 bytes and 5 sent, the
    // header's last 3 go first and then the whole payload; with 28 sent, the header is through and
    // the payload goes on from byte 20.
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

} // namespace localChannelInternal

// --- a connection's frames -----------------------------------------------------------------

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
    // Clearing keeps the capacity, so a caller that passes the same vector again spares
    // allocations.
    payload.clear();
    // The first frame is timed from connecting, so that a connection that sends nothing goes;
    // a later one from its first byte, which may already be buffered.
    std::optional<Clock::time_point> begun;
    if (!mEstablished)
        begun = mConnected;
    else if (mEnd > mStart)
        begun = Clock::now();
    // On success `begun` is set: it stays empty only when nothing was buffered, and the header's
    // first receive then fills it in. The deadline below relies on that.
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
        // Never beyond this frame: with a length of 100 and 300 bytes buffered, 100 are taken and
        // 200 stay for the next call. A length of 0 takes nothing and completes at once.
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
    // A header split at the buffer's end is moved to the front to make room for its rest: 3 bytes
    // left at 65,533 go to 0. The two ranges may overlap, hence memmove.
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

// The caller must leave room after mEnd, since a receive of no bytes would pass for the end of the
// connection, and must itself move mEnd on by the result.
std::size_t LocalChannelFrameReader::receive(std::optional<Clock::time_point> deadline)
{
    if (!localChannelInternal::readyBefore(mSocket, POLLIN, deadline))
        return 0;
    return localChannelInternal::receiveSome(mSocket, mBuffer.data() + mEnd, mBuffer.size() - mEnd);
}

LocalChannelFrameReader::Clock::time_point LocalChannelFrameReader::deadlineOf(Clock::time_point begun,
                                                                               std::uint32_t length) const
{
    // Whole MiB and the part of one, each rounded up, so that no announced byte goes free.
    constexpr std::uint32_t MIB_SHIFT = 20;
    constexpr long long MIB = 1ll << MIB_SHIFT;
    const long long perMiB = mPerMiB.count();
    // For 2.5 MiB at 1000 ms each, the whole part gives 2000 and the rest 500; with a limit of
    // 10,000 ms the frame has 12.5 seconds.
    const long long whole = static_cast<long long>(length >> MIB_SHIFT) * perMiB;
    // Adding MIB - 1 before the shift rounds up: a single byte at 1000 ms per MiB costs 1 ms, not
    // 0.
    const long long part = ((static_cast<long long>(length) & (MIB - 1)) * perMiB + MIB - 1) >> MIB_SHIFT;
    return begun + mLimit + std::chrono::milliseconds(whole + part);
}

} // namespace zebPlatform
