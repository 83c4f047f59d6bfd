// What another process of the user writes to a listening endpoint, on any bytes, its blocks
// read as the running program reads a later start's hand-over: the receiver is given exactly
// the stream's leading frames that are one-way blocks or calls, in their order, up to the
// first that is no whole frame of those kinds; each call is answered once, in order, with the
// answer its receiver gave; then the endpoint ends the connection. The hand-over's startup
// notification is either none or printable ASCII of bounded length, the bytes after the block's
// last zero.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/Channel/LocalChannel.h"
#include "UI/Application/cApplication.h"

namespace frame = zebPlatform::localChannelFrame;
namespace instances = zebUI::applicationInstances;

namespace {

std::mutex gLock;
std::vector<std::vector<unsigned char>> gReceived;

// The answer to a call: the number of launch arguments in its block, and whether it carries a
// startup notification.
std::int32_t answerOf(const std::vector<unsigned char>& block)
{
    const std::string notification = instances::startupNotificationOf(block);
    if (!notification.empty()) {
        if (notification.size() > instances::MAXIMUM_STARTUP_NOTIFICATION || block.size() < notification.size() ||
            std::memcmp(block.data() + block.size() - notification.size(), notification.data(), notification.size()) != 0)
            std::abort();
        for (const char c : notification)
            if (c <= ' ' || c > '~' || c == 0)
                std::abort();
    }
    return static_cast<std::int32_t>(instances::decode(block).size()) * 2 + (notification.empty() ? 0 : 1);
}

// The endpoint, once for the whole run, in a folder of its own.
const std::string& endpointFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zeb-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        zebPlatform::setLocalChannelFolder(pattern);
        return pattern;
    }();
    return folder;
}

zebPlatform::LocalChannelServer& endpoint()
{
    static const std::unique_ptr<zebPlatform::LocalChannelServer> server = [] {
        endpointFolder();
        auto listening = zebPlatform::LocalChannelServer::listen(
            "pelorinInstance", [](std::vector<unsigned char>&& block, bool waiting) -> std::int32_t {
                const std::int32_t answer = answerOf(block);
                std::lock_guard<std::mutex> lock(gLock);
                gReceived.push_back(std::move(block));
                (void)waiting;
                return answer;
            });
        if (!listening)
            std::abort();
        return listening;
    }();
    return *server;
}

int connectRaw()
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = endpointFolder() + "/pelorinInstance";
    std::strcpy(address.sun_path, path.c_str());
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        std::abort();
    return socket;
}

// The threads of this process: a connection's reader ends after it closed the connection, and
// what it lets go of then must not count as kept by the input.
std::size_t threadCount()
{
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? 0 : static_cast<std::size_t>(std::distance(tasks, std::filesystem::directory_iterator()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    endpoint();
    {
        std::lock_guard<std::mutex> lock(gLock);
        gReceived.clear();
    }
    // The blocks the endpoint must take, and the answers it must give.
    std::vector<std::vector<unsigned char>> expected;
    std::vector<std::int32_t> answers;
    std::size_t at = 0;
    while (size - at >= frame::HEADER_BYTES) {
        std::uint32_t kind = 0;
        std::uint32_t length = 0;
        std::memcpy(&kind, data + at, 4);
        std::memcpy(&length, data + at + 4, 4);
        if ((kind != frame::ONE_WAY && kind != frame::CALL) || length > frame::MAXIMUM_PAYLOAD ||
            size - at - frame::HEADER_BYTES < length)
            break;
        expected.emplace_back(data + at + frame::HEADER_BYTES, data + at + frame::HEADER_BYTES + length);
        if (kind == frame::CALL)
            answers.push_back(answerOf(expected.back()));
        at += frame::HEADER_BYTES + length;
    }

    // The whole stream goes out while the answers come in, until the endpoint ends the
    // connection.
    const std::size_t threads = threadCount();
    const int socket = connectRaw();
    std::size_t sent = 0;
    bool shut = false;
    std::vector<unsigned char> read;
    for (;;) {
        if (!shut && sent == size) {
            ::shutdown(socket, SHUT_WR);
            shut = true;
        }
        pollfd watched{socket, static_cast<short>(POLLIN | (shut ? 0 : POLLOUT)), 0};
        // A signal (libFuzzer's timer under -timeout) interrupts the wait: it goes on for what
        // is left of its 30 s.
        using Clock = std::chrono::steady_clock;
        const Clock::time_point waitEnds = Clock::now() + std::chrono::seconds(30);
        int ready;
        do {
            const long long left =
                std::chrono::duration_cast<std::chrono::milliseconds>(waitEnds - Clock::now()).count();
            ready = ::poll(&watched, 1, static_cast<int>(std::max(left, 0LL)));
        } while (ready < 0 && errno == EINTR);
        if (ready != 1)
            std::abort(); // the endpoint neither reads nor ends the connection
        if (watched.revents & POLLOUT) {
            const ssize_t n = ::send(socket, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                shut = true; // the endpoint ended the connection before the stream's end
        }
        if (watched.revents & (POLLIN | POLLHUP | POLLERR)) {
            unsigned char buffer[4096];
            const ssize_t n = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                break;
            if (n > 0)
                read.insert(read.end(), buffer, buffer + n);
        }
    }
    ::close(socket);
    // Its reader gone, at most ten seconds later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (threadCount() > threads) {
        if (std::chrono::steady_clock::now() > until)
            std::abort(); // the connection's reader did not end
        std::this_thread::yield();
    }

    // Every answer once, in order, and nothing else.
    if (read.size() != answers.size() * (frame::HEADER_BYTES + 4))
        std::abort();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const unsigned char* answer = read.data() + i * (frame::HEADER_BYTES + 4);
        std::uint32_t kind = 0;
        std::uint32_t length = 0;
        std::int32_t value = 0;
        std::memcpy(&kind, answer, 4);
        std::memcpy(&length, answer + 4, 4);
        std::memcpy(&value, answer + frame::HEADER_BYTES, 4);
        if (kind != frame::ANSWER || length != 4 || value != answers[i])
            std::abort();
    }
    std::lock_guard<std::mutex> lock(gLock);
    if (gReceived != expected)
        std::abort();
    return 0;
}
