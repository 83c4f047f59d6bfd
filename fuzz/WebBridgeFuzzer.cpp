// The bridge's reading of what a web process sends: the byte stream cut into frames, each frame
// read as every kind of message; what reads must encode back to the very same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Web/WebBridgeProtocol.h"

namespace WebBridge = zebPlatform::WebBridge;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses where the stream breaks, as a socket may deliver it; the stream is
    // the bytes after it.
    if (size == 0)
        return 0;
    const std::size_t step = std::size_t(data[0] % 7) + 1;
    WebBridge::FrameReader reader;
    const char* bytes = reinterpret_cast<const char*>(data);
    for (std::size_t at = 1; at < size; at += step) {
        reader.append(bytes + at, std::min(step, size - at));
        while (std::optional<std::string> message = reader.next()) {
            WebBridge::Cleared cleared;
            if (WebBridge::decode(*message, cleared) && WebBridge::encode(cleared) != *message)
                __builtin_trap();
            WebBridge::Call call;
            if (WebBridge::decode(*message, call) && WebBridge::encode(call) != *message)
                __builtin_trap();
            std::vector<std::string> names;
            if (WebBridge::decodeNames(*message, names) && WebBridge::encodeNames(names) != *message)
                __builtin_trap();
            zebPlatform::WebValue value;
            if (WebBridge::decodeAnswer(*message, value) && WebBridge::encodeAnswer(value) != *message)
                __builtin_trap();
            (void)WebBridge::kindOf(*message);
        }
        if (reader.failed())
            break;
    }
    return 0;
}
