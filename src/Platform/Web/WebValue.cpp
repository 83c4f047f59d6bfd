/*
 * Builds and compares tagged values: each factory sets the kind and the one field that goes with
 * it, leaving the others at their defaults, and equality reads only that field.
 */
#include "Platform/Web/WebValue.h"

#include <utility>

namespace zebPlatform {

WebValue WebValue::ofBoolean(bool value)
{
    WebValue v;
    v.kind = Kind::BOOLEAN;
    v.boolean = value;
    return v;
}

WebValue WebValue::ofInteger(std::int32_t value)
{
    WebValue v;
    v.kind = Kind::INTEGER;
    v.integer = value;
    return v;
}

WebValue WebValue::ofNumber(double value)
{
    WebValue v;
    v.kind = Kind::NUMBER;
    v.number = value;
    return v;
}

WebValue WebValue::ofString(std::string value)
{
    // The text is taken by value and moved, so a caller passing a temporary pays for no copy.
    WebValue v;
    v.kind = Kind::STRING;
    v.text = std::move(value);
    return v;
}

WebValue WebValue::null()
{
    WebValue v;
    v.kind = Kind::NULL_VALUE;
    return v;
}

// Kinds are never converted, so ofInteger(1) differs from ofNumber(1). A NaN number is unequal
// even to itself.
bool WebValue::operator==(const WebValue& other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Kind::BOOLEAN: return boolean == other.boolean;
    case Kind::INTEGER: return integer == other.integer;
    case Kind::NUMBER: return number == other.number;
    case Kind::STRING: return text == other.text;
    default: return true;
    }
}

} // namespace zebPlatform
