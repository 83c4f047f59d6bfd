#include <gtest/gtest.h>

#include "IO/JSON/cJSONParser.h"

using zebIO::cJSONParser;

// A hundred megabytes of garbage, and of a valid but huge text, give their answers promptly.
TEST(JSONHostileTest, HundredMegabytesOfGarbage)
{
    std::string garbage(100u << 20, '\0');
    unsigned state = 7;
    for (char& c : garbage) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    EXPECT_TRUE(cJSONParser::parse(garbage).is_null());
    garbage.assign(100u << 20, '[');
    EXPECT_TRUE(cJSONParser::parse(garbage).is_null());
    garbage.assign(100u << 20, ' ');
    garbage.front() = '"';
    EXPECT_TRUE(cJSONParser::parse(garbage).is_null()); // an unterminated string
    garbage.back() = '"';
    EXPECT_EQ(cJSONParser::parse(garbage).string_value().size(), (100u << 20) - 2);
}
