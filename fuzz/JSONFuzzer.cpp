// The JSON reader on arbitrary bytes; what parses is dumped, parsed and dumped again.
#include <cstdint>
#include <string>

#include "IO/JSON/cJSONParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const json11::Json value = zebIO::cJSONParser::parse(text);
    if (!value.is_null()) {
        const std::string dumped = value.dump();
        std::string error;
        const json11::Json again = json11::Json::parse(dumped, error);
        if (!(again == value) && dumped.find("null") == std::string::npos)
            __builtin_trap(); // what is dumped must read back the same
        if (again.dump() != dumped)
            __builtin_trap(); // and dump as the same text again
        (void)value[0]["a"].int_value();
    }
    return 0;
}
