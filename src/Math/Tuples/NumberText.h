#pragma once

#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

#include "Core/Text/cStringBase.h"

namespace zebMath {

// The text of one component as the framework's strings write numbers: floating values in
// fixed notation with 6 digits after the point, integers (bytes included) in decimal.
template <class T>
std::string numberText(T value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    if constexpr (std::is_floating_point_v<T>) {
        stream.setf(std::ios::fixed, std::ios::floatfield);
        stream.precision(6);
        stream << static_cast<double>(value);
    } else if constexpr (sizeof(T) == 1) {
        stream << static_cast<int>(value);
    } else {
        stream << value;
    }
    return stream.str();
}

} // namespace zebMath
