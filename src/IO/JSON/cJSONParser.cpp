#include "IO/JSON/cJSONParser.h"

#include <string>

namespace zebIO {

json11::Json cJSONParser::parse(const zebCore::cStringBase& text)
{
    if (text.isEmpty())
        return json11::Json();
    return parse(text.toStdString());
}

json11::Json cJSONParser::parse(const std::string& utf8)
{
    if (utf8.empty())
        return json11::Json();
    std::string error;
    return json11::Json::parse(utf8, error);
}

json11::Json cJSONParser::parse(cInputStream* stream)
{
    if (stream == nullptr)
        return json11::Json();
    std::string bytes;
    const long long declared = stream->available();
    if (declared > MAX_STREAM_SIZE)
        return json11::Json();
    bytes.reserve(static_cast<std::size_t>(declared > 0 ? declared : 0));
    unsigned char chunk[65536];
    // Up to the read that finds the end: a stream may fail there, after its last byte.
    for (;;) {
        const int n = stream->read(chunk, sizeof(chunk));
        if (n <= 0)
            break;
        bytes.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(n));
        if (static_cast<long long>(bytes.size()) > MAX_STREAM_SIZE)
            return json11::Json();
    }
    if (stream->hasFailed())
        return json11::Json(); // a damaged stream is no text
    return parse(bytes);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cJSONParser, ZEB_NO_FACTORY, zebCore::cObject)
