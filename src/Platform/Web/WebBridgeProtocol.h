#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Web/WebEngine.h"
#include "Platform/Web/WebValue.h"

// The messages between the program and the web processes that show its pages: a web process
// asks which program objects a window it just cleared may see, and passes the calls of page
// scripts on those objects; the program answers each at once. Messages are framed as a 32-bit
// little-endian length and that many bytes. Everything received is checked: a message that is
// malformed in any way (short, long, unknown kind, invalid UTF-8, too many parts) is refused
// whole.
namespace zebPlatform::WebBridge {

constexpr std::uint32_t MAX_MESSAGE = 16u * 1024 * 1024;
constexpr std::uint32_t MAX_PARTS = 1024;

enum class Kind : std::uint8_t
{
    CLEARED = 1, // a window object was cleared: answered by NAMES
    CALL = 2,    // a page script calls a program object: answered by ANSWER
    NAMES = 3,
    ANSWER = 4,
};

struct Cleared
{
    std::uint64_t page = 0;
    std::uint64_t frame = 0;
    bool main = false;
    std::string url;
};

struct Call
{
    std::uint64_t page = 0;
    std::uint64_t frame = 0;
    std::string object;
    std::string method;
    std::vector<WebValue> arguments;
    // USER when the page made the call while it handled a gesture of the user's, PAGE when of
    // its own, UNKNOWN where its engine cannot tell (nothing else is accepted).
    WebNavigationOrigin caller = WebNavigationOrigin::UNKNOWN;
};

std::string encode(const Cleared& message);
std::string encode(const Call& message);
std::string encodeNames(const std::vector<std::string>& names);
std::string encodeAnswer(const WebValue& value);

// The kind of a message, none for an empty one or an unknown kind.
std::optional<Kind> kindOf(std::string_view message);
bool decode(std::string_view message, Cleared& out);
bool decode(std::string_view message, Call& out);
bool decodeNames(std::string_view message, std::vector<std::string>& out);
bool decodeAnswer(std::string_view message, WebValue& out);

// The message with its length in front.
std::string frame(const std::string& message);

// Cuts a byte stream into messages. A length above MAX_MESSAGE fails the stream for good.
class FrameReader
{
public:
    void append(const char* bytes, std::size_t count);
    // The next whole message, none until one has come.
    std::optional<std::string> next();
    bool failed() const { return mFailed; }

private:
    std::string mBuffer;
    std::size_t mOffset = 0;
    bool mFailed = false;
};

} // namespace zebPlatform::WebBridge
