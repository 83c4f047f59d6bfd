#pragma once

#include <limits>
#include <type_traits>

namespace zebMath {

// Integer sums and differences that stop at the type's limits instead of wrapping.
// Floating values add plainly.
template <class T>
T saturatingAdd(T a, T b)
{
    if constexpr (std::is_integral_v<T>) {
        T result;
        if (__builtin_add_overflow(a, b, &result))
            return b > T(0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        return result;
    } else {
        return a + b;
    }
}

template <class T>
T saturatingSubtract(T a, T b)
{
    if constexpr (std::is_integral_v<T>) {
        T result;
        if (__builtin_sub_overflow(a, b, &result))
            return b < T(0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        return result;
    } else {
        return a - b;
    }
}

} // namespace zebMath
