#pragma once

#include <cstdint>
#include <string>

namespace zebPlatform {

// A value crossing between a page's scripts and the program.
struct WebValue
{
    enum class Kind
    {
        UNDEFINED,
        NULL_VALUE,
        BOOLEAN,
        INTEGER,
        NUMBER,
        STRING,
    };
    Kind kind = Kind::UNDEFINED;
    bool boolean = false;
    std::int32_t integer = 0;
    double number = 0;
    std::string text; // UTF-8

    static WebValue ofBoolean(bool value);
    static WebValue ofInteger(std::int32_t value);
    static WebValue ofNumber(double value);
    static WebValue ofString(std::string value);
    static WebValue null();
    bool operator==(const WebValue& other) const;
};

} // namespace zebPlatform
