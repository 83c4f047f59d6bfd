/*
 * Turns messages into bytes and back, and cuts a byte stream into messages. An encoded message is
 * a kind byte followed by its fields in a fixed order, with integers little-endian and strings led
 * by a 32-bit length. Writer and Reader mirror each other, so a change to one side needs the same
 * change on the other. The decoders fill a local object and move it to the caller only after the
 * last check, so a refused message leaves the output as it was. FrameReader deals only with the
 * outer length and does not look at the content.
 */
#include "Platform/Web/WebBridgeProtocol.h"

#include <cstring>

#include "Platform/UTF8.h"

namespace zebPlatform::WebBridge {

namespace {

// The byte in front of each value. It tells Reader::value how many bytes follow: none for
// UNDEFINED and NULL_VALUE, one for BOOLEAN, four for INTEGER, eight for NUMBER, a length and text
// for STRING.
enum class Tag : std::uint8_t
{
    UNDEFINED = 0,
    NULL_VALUE = 1,
    BOOLEAN = 2,
    INTEGER = 3,
    NUMBER = 4,
    STRING = 5,
};

// Who made a call, as its byte tells it.
enum class CallerTag : std::uint8_t
{
    UNKNOWN = 0,
    USER = 1,
    PAGE = 2,
};

// An origin with no byte of its own, such as PROGRAM, is sent as UNKNOWN, so it does not survive
// the trip.
CallerTag callerTag(WebNavigationOrigin caller)
{
    switch (caller) {
    case WebNavigationOrigin::USER: return CallerTag::USER;
    case WebNavigationOrigin::PAGE: return CallerTag::PAGE;
    default: return CallerTag::UNKNOWN;
    }
}

bool callerOf(std::uint8_t tag, WebNavigationOrigin& caller)
{
    // The enum has a fixed underlying type, so casting any byte is defined; a byte such as 3
    // matches no case and is refused below, with caller left untouched.
    switch (CallerTag(tag)) {
    case CallerTag::UNKNOWN: caller = WebNavigationOrigin::UNKNOWN; return true;
    case CallerTag::USER: caller = WebNavigationOrigin::USER; return true;
    case CallerTag::PAGE: caller = WebNavigationOrigin::PAGE; return true;
    }
    return false;
}

class Writer
{
public:
    explicit Writer(Kind kind) { mOut += char(kind); }
    void u8(std::uint8_t v) { mOut += char(v); }
    void u32(std::uint32_t v)
    {
        // Lowest byte first, whatever the host's own order: 0x01020304 goes out as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            mOut += char((v >> (8 * i)) & 0xFF);
    }
    void u64(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            mOut += char((v >> (8 * i)) & 0xFF);
    }
    void text(const std::string& s)
    {
        u32(std::uint32_t(s.size()));
        mOut += s;
    }
    void value(const WebValue& v)
    {
        switch (v.kind) {
        case WebValue::Kind::UNDEFINED: u8(std::uint8_t(Tag::UNDEFINED)); break;
        case WebValue::Kind::NULL_VALUE: u8(std::uint8_t(Tag::NULL_VALUE)); break;
        case WebValue::Kind::BOOLEAN:
            u8(std::uint8_t(Tag::BOOLEAN));
            u8(v.boolean ? 1 : 0);
            break;
        case WebValue::Kind::INTEGER:
            u8(std::uint8_t(Tag::INTEGER));
            // Negative numbers travel as their two's complement bits: -1 becomes FF FF FF FF, and
            // Reader::value casts it back to -1.
            u32(std::uint32_t(v.integer));
            break;
        case WebValue::Kind::NUMBER: {
            u8(std::uint8_t(Tag::NUMBER));
            std::uint64_t bits;
            // The bits are copied rather than converted, so fractions, infinities and negative
            // zero arrive exactly as they were.
            std::memcpy(&bits, &v.number, sizeof bits);
            u64(bits);
            break;
        }
        case WebValue::Kind::STRING:
            u8(std::uint8_t(Tag::STRING));
            text(v.text);
            break;
        }
    }
    std::string take() { return std::move(mOut); }

private:
    std::string mOut;
};

// Reads fields in order from a view it does not own, so the message must outlive it. The first
// failure clears mOK for good and later reads then fail too, which lets the decoders chain their
// reads with ||.
class Reader
{
public:
    Reader(std::string_view in, Kind kind)
        : mIn(in)
    {
        std::uint8_t k = 0;
        // A message of another kind, or an empty one, fails here, before any field is read.
        mOK = u8(k) && k == std::uint8_t(kind);
    }
    bool u8(std::uint8_t& v)
    {
        // mAt never passes mIn.size(), so this subtraction cannot wrap around.
        if (!mOK || mIn.size() - mAt < 1)
            return mOK = false;
        v = std::uint8_t(mIn[mAt++]);
        return true;
    }
    bool u32(std::uint32_t& v)
    {
        if (!mOK || mIn.size() - mAt < 4)
            return mOK = false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(std::uint8_t(mIn[mAt++])) << (8 * i);
        return true;
    }
    bool u64(std::uint64_t& v)
    {
        if (!mOK || mIn.size() - mAt < 8)
            return mOK = false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= std::uint64_t(std::uint8_t(mIn[mAt++])) << (8 * i);
        return true;
    }
    bool text(std::string& s)
    {
        std::uint32_t length = 0;
        // The claimed length is compared with what is left, not added to mAt, so a huge one cannot
        // overflow; it is refused before anything is copied.
        if (!u32(length) || mIn.size() - mAt < length)
            return mOK = false;
        const std::string_view part = mIn.substr(mAt, length);
        if (!isUTF8(part))
            return mOK = false;
        s.assign(part);
        mAt += length;
        return true;
    }
    bool value(WebValue& v)
    {
        std::uint8_t tag = 0;
        if (!u8(tag))
            return false;
        v = WebValue();
        switch (Tag(tag)) {
        case Tag::UNDEFINED: return true;
        case Tag::NULL_VALUE: v.kind = WebValue::Kind::NULL_VALUE; return true;
        case Tag::BOOLEAN: {
            std::uint8_t b = 0;
            // Only 0 and 1 are accepted, so a boolean has just one encoding for each value.
            if (!u8(b) || b > 1)
                return mOK = false;
            v = WebValue::ofBoolean(b == 1);
            return true;
        }
        case Tag::INTEGER: {
            std::uint32_t i = 0;
            if (!u32(i))
                return false;
            v = WebValue::ofInteger(std::int32_t(i));
            return true;
        }
        case Tag::NUMBER: {
            std::uint64_t bits = 0;
            if (!u64(bits))
                return false;
            double d;
            std::memcpy(&d, &bits, sizeof d);
            v = WebValue::ofNumber(d);
            return true;
        }
        case Tag::STRING: {
            std::string s;
            if (!text(s))
                return false;
            v = WebValue::ofString(std::move(s));
            return true;
        }
        }
        // Reached by a tag that matches no case. Its size is unknown, so nothing after it could be
        // read either.
        return mOK = false;
    }
    // True when everything was read well and nothing is left over.
    bool finished() const { return mOK && mAt == mIn.size(); }
    bool ok() const { return mOK; }

private:
    std::string_view mIn;
    std::size_t mAt = 0;
    bool mOK = true;
};

} // namespace

// With an empty url this gives 22 bytes: 1 for the kind, 8 for page, 8 for frame, 1 for main and 4
// for the text's length.
std::string encode(const Cleared& message)
{
    Writer w(Kind::CLEARED);
    w.u64(message.page);
    w.u64(message.frame);
    w.u8(message.main ? 1 : 0);
    w.text(message.url);
    return w.take();
}

std::string encode(const Call& message)
{
    Writer w(Kind::CALL);
    w.u64(message.page);
    w.u64(message.frame);
    w.u8(std::uint8_t(callerTag(message.caller)));
    w.text(message.object);
    w.text(message.method);
    // The count goes ahead of the values because they differ in size and carry no end mark.
    w.u32(std::uint32_t(message.arguments.size()));
    for (const WebValue& v : message.arguments)
        w.value(v);
    return w.take();
}

std::string encodeNames(const std::vector<std::string>& names)
{
    Writer w(Kind::NAMES);
    w.u32(std::uint32_t(names.size()));
    for (const std::string& name : names)
        w.text(name);
    return w.take();
}

std::string encodeAnswer(const WebValue& value)
{
    Writer w(Kind::ANSWER);
    w.value(value);
    return w.take();
}

std::optional<Kind> kindOf(std::string_view message)
{
    if (message.empty())
        return std::nullopt;
    // Only the first byte is looked at; whether the rest is well formed is left to the decoder for
    // that kind. The range test relies on the kinds being numbered without gaps from CLEARED to
    // ANSWER.
    const auto kind = std::uint8_t(message[0]);
    if (kind < std::uint8_t(Kind::CLEARED) || kind > std::uint8_t(Kind::ANSWER))
        return std::nullopt;
    return Kind(kind);
}

bool decode(std::string_view message, Cleared& out)
{
    Reader r(message, Kind::CLEARED);
    Cleared c;
    std::uint8_t main = 0;
    if (!r.u64(c.page) || !r.u64(c.frame) || !r.u8(main) || main > 1 || !r.text(c.url) || !r.finished())
        return false;
    c.main = main == 1;
    out = std::move(c);
    return true;
}

bool decode(std::string_view message, Call& out)
{
    Reader r(message, Kind::CALL);
    Call c;
    std::uint8_t caller = 0;
    std::uint32_t count = 0;
    // The order must match encode(const Call&). The count is held to MAX_PARTS before the loop, so
    // a short message cannot claim billions of arguments.
    if (!r.u64(c.page) || !r.u64(c.frame) || !r.u8(caller) || !callerOf(caller, c.caller) || !r.text(c.object) ||
        !r.text(c.method) || !r.u32(count) || count > MAX_PARTS)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        WebValue v;
        if (!r.value(v))
            return false;
        c.arguments.push_back(std::move(v));
    }
    // Bytes left over after the last argument make the whole message refused, even though each
    // field was read well.
    if (!r.finished())
        return false;
    out = std::move(c);
    return true;
}

bool decodeNames(std::string_view message, std::vector<std::string>& out)
{
    Reader r(message, Kind::NAMES);
    std::uint32_t count = 0;
    if (!r.u32(count) || count > MAX_PARTS)
        return false;
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!r.text(name))
            return false;
        names.push_back(std::move(name));
    }
    if (!r.finished())
        return false;
    out = std::move(names);
    return true;
}

bool decodeAnswer(std::string_view message, WebValue& out)
{
    Reader r(message, Kind::ANSWER);
    WebValue v;
    if (!r.value(v) || !r.finished())
        return false;
    out = std::move(v);
    return true;
}

std::string frame(const std::string& message)
{
    std::string out;
    const auto length = std::uint32_t(message.size());
    // A message of 300 bytes (0x12C) gets 2C 01 00 00 in front; the length does not count these
    // four bytes.
    for (int i = 0; i < 4; ++i)
        out += char((length >> (8 * i)) & 0xFF);
    return out + message;
}

// Erasing moves the bytes that remain, so it waits until at least half the buffer has been taken:
// of 100 bytes, 40 taken stay in place, 50 taken are dropped. The bytes moved are thus never more
// than those removed.
void FrameReader::append(const char* bytes, std::size_t count)
{
    if (mFailed)
        return;
    // What was taken already goes before more is kept.
    if (mOffset > 0 && mOffset * 2 >= mBuffer.size()) {
        mBuffer.erase(0, mOffset);
        mOffset = 0;
    }
    mBuffer.append(bytes, count);
}

// Takes at most one message a call, so callers repeat it until it gives none. None means either
// that more bytes are needed or that the stream has failed; failed() tells which.
std::optional<std::string> FrameReader::next()
{
    if (mFailed || mBuffer.size() - mOffset < 4)
        return std::nullopt;
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= std::uint32_t(std::uint8_t(mBuffer[mOffset + std::size_t(i)])) << (8 * i);
    // Checked as soon as the length is known, so the buffer is not filled for a body that would be
    // refused. Exactly MAX_MESSAGE still passes.
    if (length > MAX_MESSAGE) {
        mFailed = true;
        mBuffer.clear();
        mOffset = 0;
        return std::nullopt;
    }
    // The offset stays at the length bytes until the body is whole: with 9 of 10 body bytes there,
    // the next call reads the same length again.
    if (mBuffer.size() - mOffset - 4 < length)
        return std::nullopt;
    std::string message = mBuffer.substr(mOffset + 4, length);
    mOffset += 4 + length;
    return message;
}

} // namespace zebPlatform::WebBridge
