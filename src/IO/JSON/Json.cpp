/*
 * Implements immutable JSON values and turns them into text and back. A Json is a handle that
 * shares a node; its accessors, comparisons and dump forward to the node's virtual methods, whose
 * defaults answer for the wrong type with zero, false or an empty value. Comparisons match the
 * type tags before they call the node, because nodes may cast the other side unchecked. Parsing
 * runs nlohmann's event parser over a Builder, which keeps a stack of open containers and hands
 * each finished value to its parent. Null, true, false and the empty values are made on first use
 * and never destroyed.
 */
#include "IO/JSON/Json.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

namespace json11 {

// The node behind a Json. A subclass overrides just the accessors that fit its type and leaves the
// rest to these defaults, so Json needs no type check before it calls one.
class JsonValue
{
public:
    virtual ~JsonValue() = default;
    virtual Json::Type type() const = 0;
    // For equals and less the caller must pass a node with the same type() as this one.
    virtual bool equals(const JsonValue* other) const = 0;
    virtual bool less(const JsonValue* other) const = 0;
    virtual void dump(std::string& out) const = 0;
    virtual double number_value() const { return 0; }
    virtual int int_value() const { return 0; }
    virtual bool bool_value() const { return false; }
    virtual const std::string& string_value() const;
    virtual const Json::array& array_items() const;
    virtual const Json::object& object_items() const;
    virtual const Json& operator[](std::size_t) const;
    virtual const Json& operator[](const std::string&) const;
};

namespace {

// The shared values of nothing.
struct sStatics
{
    const std::string emptyString {};
    const Json::array emptyArray {};
    const Json::object emptyObject {};
};

// Allocated and not deleted, so the references handed out stay valid even for code that runs while
// static objects are destroyed.
const sStatics& statics()
{
    static const sStatics* s = new sStatics();
    return *s;
}

// A lasting null for lookups that miss: operator[] returns a reference, which must not refer to a
// temporary.
const Json& nullJson()
{
    static const Json* value = new Json();
    return *value;
}

// Appends the value as a quoted JSON string. Bytes from 0x80 up are copied as they are, apart from
// the two separators below, so UTF-8 passes through and is not checked here.
void dumpString(const std::string& value, std::string& out)
{
    out += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char ch = value[i];
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == '"') {
            out += "\\\"";
        } else if (ch == '\b') {
            out += "\\b";
        } else if (ch == '\f') {
            out += "\\f";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(ch) <= 0x1f) {
            // Six characters and the terminating zero fit in 8 bytes: byte 0x01 becomes a
            // backslash and u0001.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", ch);
            out += buf;
        } else if (static_cast<unsigned char>(ch) == 0xe2 && i + 2 < value.size()
                   && static_cast<unsigned char>(value[i + 1]) == 0x80
                   && (static_cast<unsigned char>(value[i + 2]) == 0xa8
                       || static_cast<unsigned char>(value[i + 2]) == 0xa9)) {
            // The line and paragraph separators end a JavaScript string: escaped.
            out += static_cast<unsigned char>(value[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
            // With the loop's own step this passes all three bytes of the separator.
            i += 2;
        } else {
            out += ch;
        }
    }
    out += '"';
}

// Holds its value const, which is what lets copies of a Json share one node. The comparisons cast
// to the same tag and T, so a tag used by more than one class needs its own equals and less, as
// the number classes have.
template <Json::Type tag, class T>
class Value : public JsonValue
{
public:
    explicit Value(const T& value)
        : m_value(value)
    {
    }
    explicit Value(T&& value)
        : m_value(std::move(value))
    {
    }
    Json::Type type() const override { return tag; }
    bool equals(const JsonValue* other) const override
    {
        return m_value == static_cast<const Value<tag, T>*>(other)->m_value;
    }
    bool less(const JsonValue* other) const override
    {
        return m_value < static_cast<const Value<tag, T>*>(other)->m_value;
    }

protected:
    const T m_value;
};

class JsonDouble final : public Value<Json::NUMBER, double>
{
public:
    explicit JsonDouble(double value)
        : Value(value)
    {
    }
    double number_value() const override { return m_value; }
    int int_value() const override
    {
        // The integer part, kept within int's range (NaN gives 0).
        if (!(m_value == m_value))
            return 0;
        // The limits are tested before the cast, since converting a double outside int's range is
        // undefined: 3e9 gives INT_MAX, while -2.7 passes both tests and gives -2.
        if (m_value >= static_cast<double>(INT_MAX))
            return INT_MAX;
        if (m_value <= static_cast<double>(INT_MIN))
            return INT_MIN;
        return static_cast<int>(m_value);
    }
    // Goes through number_value() because the other node may be a JsonInt, which shares the tag
    // but not the layout; 1.0 thus equals 1.
    bool equals(const JsonValue* other) const override { return m_value == other->number_value(); }
    bool less(const JsonValue* other) const override { return m_value < other->number_value(); }
    void dump(std::string& out) const override
    {
        // JSON cannot write infinity or NaN, so they become null and read back as null, not as a
        // number.
        if (std::isfinite(m_value)) {
            char buf[32];
            // 17 significant digits are enough to read the same double back: 0.1 is written as
            // 0.10000000000000001, and 5.0 as 5.
            std::snprintf(buf, sizeof buf, "%.17g", m_value);
            out += buf;
        } else {
            out += "null";
        }
    }
};

class JsonInt final : public Value<Json::NUMBER, int>
{
public:
    explicit JsonInt(int value)
        : Value(value)
    {
    }
    double number_value() const override { return m_value; }
    int int_value() const override { return m_value; }
    // An int converts to double exactly, so comparing it with a JsonDouble loses nothing.
    bool equals(const JsonValue* other) const override { return m_value == other->number_value(); }
    bool less(const JsonValue* other) const override { return m_value < other->number_value(); }
    void dump(std::string& out) const override { out += std::to_string(m_value); }
};

class JsonBoolean final : public Value<Json::BOOL, bool>
{
public:
    explicit JsonBoolean(bool value)
        : Value(value)
    {
    }
    bool bool_value() const override { return m_value; }
    void dump(std::string& out) const override { out += m_value ? "true" : "false"; }
};

class JsonString final : public Value<Json::STRING, std::string>
{
public:
    explicit JsonString(const std::string& value)
        : Value(value)
    {
    }
    explicit JsonString(std::string&& value)
        : Value(std::move(value))
    {
    }
    const std::string& string_value() const override { return m_value; }
    void dump(std::string& out) const override { dumpString(m_value, out); }
};

class JsonArray final : public Value<Json::ARRAY, Json::array>
{
public:
    explicit JsonArray(const Json::array& value)
        : Value(value)
    {
    }
    explicit JsonArray(Json::array&& value)
        : Value(std::move(value))
    {
    }
    const Json::array& array_items() const override { return m_value; }
    const Json& operator[](std::size_t index) const override
    {
        return index < m_value.size() ? m_value[index] : nullJson();
    }
    void dump(std::string& out) const override
    {
        out += "[";
        bool first = true;
        for (const Json& value : m_value) {
            if (!first)
                out += ", ";
            value.dump(out);
            first = false;
        }
        out += "]";
    }
};

class JsonObject final : public Value<Json::OBJECT, Json::object>
{
public:
    explicit JsonObject(const Json::object& value)
        : Value(value)
    {
    }
    explicit JsonObject(Json::object&& value)
        : Value(std::move(value))
    {
    }
    const Json::object& object_items() const override { return m_value; }
    const Json& operator[](const std::string& key) const override
    {
        // A plain find, since a lookup must not insert the missing key.
        auto found = m_value.find(key);
        return found == m_value.end() ? nullJson() : found->second;
    }
    void dump(std::string& out) const override
    {
        out += "{";
        bool first = true;
        // The map runs in key order, so the text does not depend on the order in which members
        // were added.
        for (const auto& [key, value] : m_value) {
            if (!first)
                out += ", ";
            dumpString(key, out);
            out += ": ";
            value.dump(out);
            first = false;
        }
        out += "}";
    }
};

class JsonNull final : public JsonValue
{
public:
    Json::Type type() const override { return Json::NUL; }
    // Json has already matched the types, and one null is like another: equal, and never less.
    bool equals(const JsonValue*) const override { return true; }
    bool less(const JsonValue*) const override { return false; }
    void dump(std::string& out) const override { out += "null"; }
};

// The null, true and false nodes are the same for every use, so they are shared; a default Json
// copies this pointer instead of allocating a node.
const std::shared_ptr<JsonValue>& sharedNull()
{
    static const std::shared_ptr<JsonValue>* value = new std::shared_ptr<JsonValue>(std::make_shared<JsonNull>());
    return *value;
}
const std::shared_ptr<JsonValue>& sharedTrue()
{
    static const std::shared_ptr<JsonValue>* value = new std::shared_ptr<JsonValue>(std::make_shared<JsonBoolean>(true));
    return *value;
}
const std::shared_ptr<JsonValue>& sharedFalse()
{
    static const std::shared_ptr<JsonValue>* value = new std::shared_ptr<JsonValue>(std::make_shared<JsonBoolean>(false));
    return *value;
}

// Builds values from the parser's events; stops (and fails the parse) past the depth limit.
class Builder
{
public:
    using number_integer_t = std::int64_t;
    using number_unsigned_t = std::uint64_t;
    using number_float_t = double;
    using string_t = std::string;
    using binary_t = nlohmann::json::binary_t;

    // Handlers return true to go on; false makes sax_parse stop and return false.
    bool null() { return add(Json(nullptr)); }
    bool boolean(bool value) { return add(Json(value)); }
    // Called only for texts with a minus sign (the others come as unsigned): a zero here is
    // "-0", kept as a negative zero so that it dumps as it was read.
    bool number_integer(number_integer_t value)
    {
        if (value == 0)
            return add(Json(-0.0));
        // Beyond int's range the number is kept as a double: -3000000000 stays exact, but past
        // 2^53 in size low digits can be lost.
        return add(value >= INT_MIN && value <= INT_MAX ? Json(static_cast<int>(value)) : Json(static_cast<double>(value)));
    }
    bool number_unsigned(number_unsigned_t value)
    {
        // 2147483647 stays an int and 2147483648 becomes a double. The value is unsigned, so there
        // is no lower limit to test.
        return add(value <= static_cast<number_unsigned_t>(INT_MAX) ? Json(static_cast<int>(value))
                                                                     : Json(static_cast<double>(value)));
    }
    // A number written with a fraction stays a double even when it is whole: 1.0 is read as a
    // JsonDouble and dumps as 1.
    bool number_float(number_float_t value, const string_t&) { return add(Json(value)); }
    bool string(string_t& value) { return add(Json(std::move(value))); }
    // The handler interface asks for this, but JSON text has no binary values.
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t)
    {
        if (!enter())
            return false;
        mFrames.push_back(sFrame {true, {}, {}, {}});
        return true;
    }
    bool key(string_t& value)
    {
        // Waits in the frame until the value is finished, which for a container is many events
        // later; add then stores the value under it.
        mFrames.back().key = std::move(value);
        return true;
    }
    bool end_object()
    {
        // The members are moved out before the pop destroys their frame, and the pop comes before
        // add, so that the object goes into its parent and not into itself.
        Json made(std::move(mFrames.back().members));
        mFrames.pop_back();
        return add(std::move(made));
    }
    bool start_array(std::size_t)
    {
        if (!enter())
            return false;
        mFrames.push_back(sFrame {false, {}, {}, {}});
        return true;
    }
    bool end_array()
    {
        Json made(std::move(mFrames.back().items));
        mFrames.pop_back();
        return add(std::move(made));
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure)
    {
        // Kept for Json::parse to hand on; returning false makes the failure a result instead of
        // an exception.
        error = failure.what();
        (void)position;
        return false;
    }

    Json result;
    std::string error;

private:
    // A container still being read: an object fills key and members, an array fills items.
    struct sFrame
    {
        bool isObject;
        std::string key;
        Json::object members;
        Json::array items;
    };

    bool enter()
    {
        // Counts the containers already open, so 200 levels pass and the 201st fails. This also
        // bounds the recursion when a parsed value is dumped, compared or destroyed.
        if (static_cast<int>(mFrames.size()) >= Json::MAX_DEPTH) {
            error = "nested too deep";
            return false;
        }
        return true;
    }
    // Puts a finished value where it belongs. For {"a": [1, 2]} the numbers go into the array
    // frame's items; when the array ends, its frame is gone and it is stored in the object under
    // a; when the object ends, no frame is left and it becomes the result.
    bool add(Json value)
    {
        if (mFrames.empty()) {
            result = std::move(value);
        } else if (mFrames.back().isObject) {
            // A repeated key keeps its last value.
            mFrames.back().members[mFrames.back().key] = std::move(value);
        } else {
            mFrames.back().items.push_back(std::move(value));
        }
        return true;
    }

    // The open containers, innermost last; empty again once the top-level value is complete.
    std::vector<sFrame> mFrames;
};

} // namespace

const std::string& JsonValue::string_value() const
{
    return statics().emptyString;
}
const Json::array& JsonValue::array_items() const
{
    return statics().emptyArray;
}
const Json::object& JsonValue::object_items() const
{
    return statics().emptyObject;
}
const Json& JsonValue::operator[](std::size_t) const
{
    return nullJson();
}
const Json& JsonValue::operator[](const std::string&) const
{
    return nullJson();
}

Json::Json() noexcept
    : m_ptr(sharedNull())
{
}
Json::Json(std::nullptr_t) noexcept
    : m_ptr(sharedNull())
{
}
Json::Json(double value)
    : m_ptr(std::make_shared<JsonDouble>(value))
{
}
Json::Json(int value)
    : m_ptr(std::make_shared<JsonInt>(value))
{
}
Json::Json(bool value)
    : m_ptr(value ? sharedTrue() : sharedFalse())
{
}
Json::Json(const std::string& value)
    : m_ptr(std::make_shared<JsonString>(value))
{
}
Json::Json(std::string&& value)
    : m_ptr(std::make_shared<JsonString>(std::move(value)))
{
}
// A null pointer gives an empty string, because making a std::string from null is undefined.
Json::Json(const char* value)
    : m_ptr(std::make_shared<JsonString>(std::string(value != nullptr ? value : "")))
{
}
Json::Json(const array& values)
    : m_ptr(std::make_shared<JsonArray>(values))
{
}
Json::Json(array&& values)
    : m_ptr(std::make_shared<JsonArray>(std::move(values)))
{
}
Json::Json(const object& values)
    : m_ptr(std::make_shared<JsonObject>(values))
{
}
Json::Json(object&& values)
    : m_ptr(std::make_shared<JsonObject>(std::move(values)))
{
}

// The constructors above set m_ptr, so it is used here and below without a check. A Json that was
// moved from holds no node and may only be assigned to or destroyed.
Json::Type Json::type() const
{
    return m_ptr->type();
}
double Json::number_value() const
{
    return m_ptr->number_value();
}
int Json::int_value() const
{
    return m_ptr->int_value();
}
bool Json::bool_value() const
{
    return m_ptr->bool_value();
}
const std::string& Json::string_value() const
{
    return m_ptr->string_value();
}
const Json::array& Json::array_items() const
{
    return m_ptr->array_items();
}
const Json::object& Json::object_items() const
{
    return m_ptr->object_items();
}
const Json& Json::operator[](std::size_t index) const
{
    return (*m_ptr)[index];
}
const Json& Json::operator[](const std::string& key) const
{
    return (*m_ptr)[key];
}

void Json::dump(std::string& out) const
{
    m_ptr->dump(out);
}

bool Json::operator==(const Json& other) const
{
    // Copies share a node and are equal without a walk through their contents.
    if (m_ptr == other.m_ptr)
        return true;
    if (m_ptr->type() != other.m_ptr->type())
        return false;
    return m_ptr->equals(other.m_ptr.get());
}

bool Json::operator<(const Json& other) const
{
    if (m_ptr == other.m_ptr)
        return false;
    // Different types sort in the order of the Type enumeration, so 5 comes before false.
    if (m_ptr->type() != other.m_ptr->type())
        return m_ptr->type() < other.m_ptr->type();
    return m_ptr->less(other.m_ptr.get());
}

Json Json::parse(const std::string& in, std::string& error)
{
    // The text null and a failed parse both return the null value; an empty error tells them
    // apart.
    error.clear();
    Builder builder;
    bool ok = false;
    try {
        // The last two arguments refuse anything after the value and treat comments as errors.
        ok = nlohmann::json::sax_parse(in, &builder, nlohmann::json::input_format_t::json, true, false);
    } catch (const std::exception& failure) {
        // What is thrown while building, such as a failed allocation, is reported like a syntax
        // error.
        builder.error = failure.what();
        ok = false;
    }
    if (!ok) {
        error = builder.error.empty() ? std::string("not a JSON text") : builder.error;
        // Not the builder's result, which may already be set: in the text "1 2" the 1 is complete
        // before the 2 fails the parse.
        return Json();
    }
    return builder.result;
}

// The text ends at its first zero byte, while the overload above takes the string's whole length.
Json Json::parse(const char* in, std::string& error)
{
    if (in == nullptr) {
        error = "null input";
        return Json();
    }
    return parse(std::string(in), error);
}

} // namespace json11
