#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <string>

// The socket steps both ends of the bridge share (the web process's end is built without the
// platform library).
namespace zebPlatform::WebBridge {

inline bool fillAddress(sockaddr_un& address, const std::string& path)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() + 1 > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Writes all of the bytes, waiting at most `timeout` ms for room each time; false when the
// peer went or did not take them.
inline bool writeAll(int descriptor, const std::string& bytes, int timeout)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(descriptor, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{descriptor, POLLOUT, 0};
            if (::poll(&p, 1, timeout) <= 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace zebPlatform::WebBridge
