#pragma once

#include <jsc/jsc.h>

#include <cmath>
#include <string>

#include "Platform/Web/WebValue.h"

// Script values to the bridge's values and back, the same in the program and in its web
// processes' extension: whole numbers within 32 bits are integers, other numbers doubles;
// objects, arrays and functions are undefined.
namespace zebPlatform::JSCValues {

inline WebValue toWebValue(JSCValue* value)
{
    if (value == nullptr)
        return {};
    if (jsc_value_is_string(value)) {
        char* text = jsc_value_to_string(value);
        WebValue v = WebValue::ofString(text != nullptr ? std::string(text) : std::string());
        g_free(text);
        return v;
    }
    if (jsc_value_is_boolean(value))
        return WebValue::ofBoolean(jsc_value_to_boolean(value));
    if (jsc_value_is_number(value)) {
        const double d = jsc_value_to_double(value);
        if (std::isfinite(d) && std::trunc(d) == d && d >= -2147483648.0 && d <= 2147483647.0)
            return WebValue::ofInteger(static_cast<std::int32_t>(d));
        return WebValue::ofNumber(d);
    }
    if (jsc_value_is_null(value))
        return WebValue::null();
    return {};
}

// A new script value of the context.
inline JSCValue* toJSCValue(JSCContext* context, const WebValue& value)
{
    switch (value.kind) {
    case WebValue::Kind::NULL_VALUE: return jsc_value_new_null(context);
    case WebValue::Kind::BOOLEAN: return jsc_value_new_boolean(context, value.boolean);
    case WebValue::Kind::INTEGER: return jsc_value_new_number(context, value.integer);
    case WebValue::Kind::NUMBER: return jsc_value_new_number(context, value.number);
    case WebValue::Kind::STRING: return jsc_value_new_string(context, value.text.c_str());
    default: return jsc_value_new_undefined(context);
    }
}

} // namespace zebPlatform::JSCValues
