/*
 * Pins down how JSON text becomes Json values through cJSONParser::parse and how dump turns such
 * values back into text. Text goes in as a cStringBase, a std::string or a stream, and a null
 * value is the sign of refusal that the tests look for. Several tests run both directions, so a
 * change to reading or writing numbers, escapes or key order shows up as a differing text. The
 * tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "IO/JSON/cJSONParser.h"
#include "IO/Streams/cStringInputStream.h"

using json11::Json;
using zebIO::cJSONParser;
using zebCore::cStringBase;

TEST(JSONTest, ParsesTheViewRectangleFiles)
{
    const Json rects = cJSONParser::parse(cStringBase(
        R"({"dissection": {"x": 10, "y": 20.75, "width": 300, "height": 200}, "axial": {"x": -5}})"));
    ASSERT_TRUE(rects.is_object());
    EXPECT_EQ(rects["dissection"]["width"].int_value(), 300);
    EXPECT_EQ(rects["dissection"]["y"].int_value(), 20); // the integer part
    EXPECT_EQ(rects["axial"]["x"].int_value(), -5);
    // Missing members, and members of what is no object, are null with the integer value 0.
    EXPECT_TRUE(rects["coronal"].is_null());
    // Looking up a member of a null value gives null again, so a chain of lookups needs no check
    // between its steps.
    EXPECT_EQ(rects["coronal"]["x"].int_value(), 0);
    EXPECT_TRUE(rects["axial"]["x"]["deeper"].is_null());
    EXPECT_TRUE(rects[3].is_null());
    // The fraction is cut towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(Json(-7.9).int_value(), -7);
    // A number beyond the int range is clamped to its end. A plain C++ cast of such a double would
    // be undefined.
    EXPECT_EQ(Json(1e300).int_value(), INT_MAX);
}

TEST(JSONTest, DumpsCompactlyInKeyOrder)
{
    // The members go in as version, name, identifier and come out sorted by key, so the dumped
    // text does not depend on the order of insertion.
    const Json product = Json::object {{"version", "3.1"}, {"name", "Pelorin"}, {"identifier", "p"}};
    EXPECT_EQ(product.dump(), R"({"identifier": "p", "name": "Pelorin", "version": "3.1"})");
    const Json favourites = Json::array {Json::object {{"name", "Heart"}, {"id", "1"}}, Json::object {{"name", "x"}, {"id", "2"}}};
    EXPECT_EQ(favourites.dump(), R"([{"id": "1", "name": "Heart"}, {"id": "2", "name": "x"}])");
    EXPECT_EQ(Json(Json::array {}).dump(), "[]");
    EXPECT_EQ(Json(Json::array {1, 2.5, true, nullptr, "a\"b\\c\n\x01\xE2\x80\xA8"}).dump(),
              "[1, 2.5, true, null, \"a\\\"b\\\\c\\n\\u0001\\u2028\"]");
    // JSON has no notation for NaN, so null takes its place.
    EXPECT_EQ(Json(std::nan("")).dump(), "null");
    // What is dumped parses back to an equal value.
    std::string error;
    EXPECT_EQ(Json::parse(favourites.dump(), error), favourites);
    EXPECT_TRUE(Json(1) == Json(1.0));
    // Values of different types are ordered by type, and a number comes before a string.
    EXPECT_TRUE(Json(1) < Json("a"));
}

TEST(JSONTest, NumbersReadAndDumpedAgainKeepTheirText)
{
    // Each text is what the value dumps as; dumping what that reads back gives it again.
    const struct
    {
        const char* text;
        const char* dumped;
    } cases[] = {
        {"-0", "-0"},
        {"0", "0"},
        {"-0.0", "-0"},
        {"-0e3", "-0"},
        {"[-0, 0, -1, 2.5]", "[-0, 0, -1, 2.5]"},
        {"{\"x\": -0}", "{\"x\": -0}"},
        {"1.0", "1"},
        {"3000000000", "3000000000"},
        {"-2147483649", "-2147483649"},
        {"1e300", "1.0000000000000001e+300"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        const Json value = cJSONParser::parse(std::string(item.text));
        // A refused text would itself dump as "null", so the row stops here with a clearer
        // failure.
        ASSERT_FALSE(value.is_null());
        EXPECT_EQ(value.dump(), item.dumped);
        EXPECT_EQ(cJSONParser::parse(value.dump()).dump(), item.dumped);
    }
    // A negative zero stays a number equal to zero, with the integer value 0.
    const Json zero = cJSONParser::parse(std::string("-0"));
    EXPECT_TRUE(zero.is_number());
    // The sign bit has to be read directly, because -0.0 compares equal to 0.0.
    EXPECT_TRUE(std::signbit(zero.number_value()));
    EXPECT_EQ(zero.int_value(), 0);
    EXPECT_EQ(zero, Json(0));
}

TEST(JSONTest, AnythingElseIsNull)
{
    const char* bad[] = {"", "{", "[1, 2", "{\"a\" 1}", "nul", "1 2", "\"\xFF\"", "[1,]", "{'a': 1}", "\"\\uD800\""};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(cJSONParser::parse(std::string(text)).is_null());
    }
    EXPECT_EQ(cJSONParser::parse(cStringBase("[1, 2]")).array_items().size(), 2u);
    EXPECT_TRUE(cJSONParser::parse(static_cast<zebIO::cInputStream*>(nullptr)).is_null());
    zebIO::cStringInputStream stream(cStringBase("{\"a\": [true]}"));
    EXPECT_TRUE(cJSONParser::parse(&stream)["a"][0].bool_value());
}

TEST(JSONTest, DeepNestingIsRefusedWithoutACrash)
{
    // The first depth is the deepest one accepted and the second is one level too many. At a
    // million levels, a parser that recursed without a limit would run out of stack.
    for (const std::size_t depth : {std::size_t(Json::MAX_DEPTH), std::size_t(Json::MAX_DEPTH + 1), std::size_t(1000000)}) {
        SCOPED_TRACE(depth);
        const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
        const std::string objects = [&] {
            std::string text;
            for (std::size_t i = 0; i < depth; ++i)
                text += "{\"a\":";
            // The innermost 1 adds no level: a depth of 2 gives {"a":{"a":1}}, which is two
            // objects.
            return text + "1" + std::string(depth, '}');
        }();
        const bool fits = depth <= std::size_t(Json::MAX_DEPTH);
        EXPECT_EQ(cJSONParser::parse(arrays).is_null(), !fits);
        EXPECT_EQ(cJSONParser::parse(objects).is_null(), !fits);
        // Unclosed, too.
        EXPECT_TRUE(cJSONParser::parse(std::string(depth, '[')).is_null());
    }
}
