#pragma once

#include <climits>
#include <cmath>

namespace zebUI {

// Lengths computed in float become ints here. A value that is not finite (from an empty extent
// or a zero fraction that a caller did not catch) counts as 0, and values beyond the range of
// int stop at its limits, so that no conversion is undefined.
inline int clampLength(float value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= 2147483647.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

// Truncated toward zero.
inline int truncateLength(float value)
{
    return clampLength(value);
}

// Rounded to the nearest int, halves away from zero.
inline int roundLength(float value)
{
    return clampLength(value >= 0.0f ? value + 0.5f : value - 0.5f);
}

} // namespace zebUI
