/*
 * Exchanges one message for one answer over a Unix stream socket, blocking the calling thread
 * meanwhile. The descriptor opened by connect belongs to the object it returns; request writes a
 * framed message, then feeds what arrives to the frame reader until a whole message comes out. A
 * descriptor of -1 marks a connection given up, on which further requests return none at once.
 */
#include "Platform/Web/WebBridgeClient.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "Platform/Web/WebBridgeSocket.h"

namespace zebPlatform {

std::unique_ptr<WebBridgeClient> WebBridgeClient::connect(const std::string& path, int timeoutMilliseconds)
{
    sockaddr_un address;
    if (!WebBridge::fillAddress(address, path))
        return nullptr;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return nullptr;
    if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<WebBridgeClient>(new WebBridgeClient(descriptor, timeoutMilliseconds));
}

WebBridgeClient::WebBridgeClient(int descriptor, int timeout)
    : mDescriptor(descriptor)
    , mTimeout(timeout)
{
}

WebBridgeClient::~WebBridgeClient()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

std::optional<std::string> WebBridgeClient::request(const std::string& message)
{
    if (mDescriptor < 0)
        return std::nullopt;
    // Closing matters as much as returning none: were the connection kept, an answer arriving late
    // would be taken for the answer to the next request.
    auto fail = [&]() -> std::optional<std::string> {
        ::close(mDescriptor);
        mDescriptor = -1;
        return std::nullopt;
    };
    if (!WebBridge::writeAll(mDescriptor, WebBridge::frame(message), mTimeout))
        return fail();
    // Counted from the end of the write, which applies mTimeout separately to each wait for room,
    // so a whole call can last longer than mTimeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(mTimeout);
    for (;;) {
        if (std::optional<std::string> answer = mReader.next())
            return answer;
        if (mReader.failed())
            return fail();
        // Worked out anew each round, so neither signals nor an answer arriving in pieces extend
        // the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return fail();
        pollfd p{mDescriptor, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return fail();
        char buffer[16384];
        const ssize_t n = ::recv(mDescriptor, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail();
        mReader.append(buffer, std::size_t(n));
    }
}

} // namespace zebPlatform
