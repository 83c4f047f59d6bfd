#pragma once

// JSON values: null, numbers, booleans, strings, arrays and objects (members kept in key
// order). Values are immutable and cheap to copy. Looking up a missing member or index, or a
// member of something that is no object, gives the null value; the integer value of a number
// is its integer part (0 for anything that is no number). `dump` writes the compact form:
// ", " between elements and ": " between key and value.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace json11 {

class JsonValue;

class Json final
{
public:
    enum Type { NUL, NUMBER, BOOL, STRING, ARRAY, OBJECT };

    typedef std::vector<Json> array;
    typedef std::map<std::string, Json> object;

    Json() noexcept;
    Json(std::nullptr_t) noexcept;
    Json(double value);
    Json(int value);
    Json(bool value);
    Json(const std::string& value);
    Json(std::string&& value);
    Json(const char* value);
    Json(const array& values);
    Json(array&& values);
    Json(const object& values);
    Json(object&& values);
    // Anything with a to_json member.
    template <class T, class = decltype(&T::to_json)>
    Json(const T& t)
        : Json(t.to_json())
    {
    }
    // No pointer becomes a boolean by accident.
    Json(void*) = delete;

    Type type() const;
    bool is_null() const { return type() == NUL; }
    bool is_number() const { return type() == NUMBER; }
    bool is_bool() const { return type() == BOOL; }
    bool is_string() const { return type() == STRING; }
    bool is_array() const { return type() == ARRAY; }
    bool is_object() const { return type() == OBJECT; }

    double number_value() const;
    int int_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const array& array_items() const;
    const object& object_items() const;
    const Json& operator[](std::size_t index) const;
    const Json& operator[](const std::string& key) const;

    void dump(std::string& out) const;
    std::string dump() const
    {
        std::string out;
        dump(out);
        return out;
    }

    // The value of the text; the null value (and the reason in error) when it is no JSON text,
    // holds invalid UTF-8, or nests deeper than MAX_DEPTH.
    static Json parse(const std::string& in, std::string& error);
    static Json parse(const char* in, std::string& error);
    static constexpr int MAX_DEPTH = 200;

    bool operator==(const Json& other) const;
    bool operator<(const Json& other) const;
    bool operator!=(const Json& other) const { return !(*this == other); }
    bool operator<=(const Json& other) const { return !(other < *this); }
    bool operator>(const Json& other) const { return other < *this; }
    bool operator>=(const Json& other) const { return !(*this < other); }

private:
    std::shared_ptr<JsonValue> m_ptr;
};

} // namespace json11
