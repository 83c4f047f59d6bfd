// A connection to a peer's name in the user's folder, on any bytes: what stands at the name (as
// the user may put it there), the name itself and the bytes the peer answers a call with. A
// connection is had only to a socket listening at that very name, and for a process working
// for another user (root started through pkexec) never to an endpoint of root's; its call is
// answered only by a whole answer frame, with the value the frame holds. Then the paths the
// refused places name are shown printable, whatever bytes they hold.
//
// The input: the kind of entry put at the name, whether the process works for another user
// (as root only), the name's length, the name, then the peer's answer.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "FuzzBytes.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/UTF8.h"

namespace frame = zebPlatform::localChannelFrame;

namespace {

// The user a process working for another user works for (no process of this machine's).
constexpr uid_t USER = 43210;

enum Entry : std::uint8_t
{
    NOTHING,
    LISTENING_SOCKET,
    LINK_TO_A_LISTENING_SOCKET,
    PLAIN_FILE,
    NAMED_PIPE,
    FOLDER,
    LEFT_SOCKET,
    LINK_TO_NOTHING,
    ENTRIES,
};

// The folder of the peer's name, and one beside it for what a link names; once for the run,
// removed at its end.
struct Folders
{
    Folders()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zeb-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        // The user a process works for passes through to its folder, as through /tmp.
        if (::chmod(pattern.c_str(), 0711) != 0)
            std::abort();
        base = pattern;
        channel = pattern + "/channel";
        beside = pattern + "/beside";
        if (::mkdir(channel.c_str(), 0700) != 0 || ::mkdir(beside.c_str(), 0700) != 0)
            std::abort();
        zebPlatform::setLocalChannelFolder(channel);
    }
    ~Folders()
    {
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    std::string base;
    std::string channel;
    std::string beside;
};

const Folders& folders()
{
    static const Folders made;
    return made;
}

bool isEndpointName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.size() < zebPlatform::SOCKET_NAME_ROOM;
}

// A socket bound at the path, listening when asked; -1 when the path fits no address.
int socketAt(const std::string& path, bool listening)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(socket, 4) != 0))
        std::abort();
    return socket;
}

// What the call must give for the peer's answer: a whole answer frame's value, else none.
std::optional<std::int32_t> answerOf(const std::uint8_t* answer, std::size_t size)
{
    std::uint32_t header[2];
    if (size < sizeof header + 4)
        return std::nullopt;
    std::memcpy(header, answer, sizeof header);
    if (header[0] != frame::ANSWER || header[1] != 4)
        return std::nullopt;
    return static_cast<std::int32_t>(fuzzBytes::read32(answer + sizeof header));
}

// Printable: valid UTF-8 with no control character.
bool isPrintable(std::string_view text)
{
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = zebPlatform::decodeUTF8(text, code);
        if (length == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

void checkShownPath(const std::string& path)
{
    const std::string tail = " leaves no room for a socket's name";
    const std::string shown = zebPlatform::describeRefusedSocketFolders({{path, std::string()}});
    if (shown.size() < tail.size() || shown.compare(shown.size() - tail.size(), tail.size(), tail) != 0 ||
        !isPrintable(shown))
        std::abort();
    // A path that is printable already is shown as it is.
    if (isPrintable(path) && shown != path + tail)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const Folders& at = folders();
    const Entry entry = static_cast<Entry>(data[0] % ENTRIES);
    const bool forAnother = (data[1] & 1) != 0 && ::geteuid() == 0;
    const std::size_t nameLength = std::min<std::size_t>(data[2] % 48, size - 3);
    const std::string name(reinterpret_cast<const char*>(data + 3), nameLength);
    const std::uint8_t* answer = data + 3 + nameLength;
    const std::size_t answerSize = size - 3 - nameLength;
    checkShownPath(std::string(reinterpret_cast<const char*>(data), size));

    if (forAnother) {
        ::setenv("PKEXEC_UID", std::to_string(USER).c_str(), 1);
        if (::chown(at.channel.c_str(), USER, static_cast<gid_t>(-1)) != 0)
            std::abort();
    }
    const bool named = isEndpointName(name);
    const std::string path = at.channel + "/" + name;
    int listener = -1;
    if (named) {
        switch (entry) {
        case LISTENING_SOCKET:
            listener = socketAt(path, true);
            // Root's endpoint open to the user: only the check of the peer keeps it out.
            if (forAnother && ::chmod(path.c_str(), 0666) != 0)
                std::abort();
            break;
        case LINK_TO_A_LISTENING_SOCKET:
            listener = socketAt(at.beside + "/peer", true);
            if (::symlink((at.beside + "/peer").c_str(), path.c_str()) != 0)
                std::abort();
            break;
        case PLAIN_FILE: ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600)); break;
        case NAMED_PIPE: ::mkfifo(path.c_str(), 0600); break;
        case FOLDER: ::mkdir(path.c_str(), 0700); break;
        case LEFT_SOCKET: ::close(socketAt(path, false)); break;
        case LINK_TO_NOTHING: ::symlink((at.beside + "/none").c_str(), path.c_str()); break;
        case NOTHING:
        case ENTRIES: break;
        }
    }
    // The peer's answer is written before the call, so that the call never waits for it.
    std::unique_ptr<zebPlatform::LocalChannelConnection> connection =
        zebPlatform::LocalChannelConnection::connect(name, std::chrono::milliseconds(1000));
    const bool reachable = named && entry == LISTENING_SOCKET && listener >= 0 && !forAnother;
    if ((connection != nullptr) != reachable)
        std::abort();
    if (connection) {
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            std::abort();
        std::size_t written = 0;
        while (written < answerSize) {
            const ssize_t sent = ::send(peer, answer + written, answerSize - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent <= 0)
                break;
            written += static_cast<std::size_t>(sent);
        }
        ::shutdown(peer, SHUT_WR);
        const unsigned char block[] = {'u', 'r', 'l'};
        const std::optional<std::int32_t> got = connection->call(block, sizeof block, std::chrono::milliseconds(1000));
        if (got != answerOf(answer, written))
            std::abort();
        ::close(peer);
    }
    connection.reset();
    if (listener >= 0)
        ::close(listener);
    if (named) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ::unlink((at.beside + "/peer").c_str());
    if (forAnother) {
        ::unsetenv("PKEXEC_UID");
        if (::chown(at.channel.c_str(), ::geteuid(), static_cast<gid_t>(-1)) != 0)
            std::abort();
    }
    return 0;
}
