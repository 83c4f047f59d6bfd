#pragma once

#include <cmath>
#include <numeric>

// Small numeric helpers of geometry, imaging and interface code.
namespace zebCore {

inline float ceil(const float& value)
{
    return std::ceil(value);
}
inline double ceil(const double& value)
{
    return std::ceil(value);
}
inline float floor(const float& value)
{
    return std::floor(value);
}
inline double floor(const double& value)
{
    return std::floor(value);
}

// Computed in double precision, truncated to int.
inline int pow(const int& base, const int& exponent)
{
    return static_cast<int>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}
inline float pow(const float& base, const float& exponent)
{
    return std::pow(base, exponent);
}
inline double pow(const double& base, const double& exponent)
{
    return std::pow(base, exponent);
}

// The nearest integer, halves away from zero.
inline int round(const int& value)
{
    return value;
}
inline int round(const double& value)
{
    return static_cast<int>(value >= 0.0 ? value + 0.5 : value - 0.5);
}
// In double precision: in float, the 0.5 added to the float just below one half would round
// up to 1.
inline int round(const float& value)
{
    return round(static_cast<double>(value));
}

// The smallest positive multiple of a that is not below b; a itself when b <= a. Without a
// positive multiple (a <= 0) b is answered unchanged.
inline int roundUpToMultiple(const int& a, const int& b)
{
    if (b <= a)
        return a;
    if (a <= 0)
        return b;
    return static_cast<int>((static_cast<long long>(b) + a - 1) / a * a);
}

// The smallest positive multiple of b that a divides; 0 when either is 0 (none exists).
inline int leastCommonMultiple(const int& a, const int& b)
{
    if (a == 0 || b == 0)
        return 0;
    return static_cast<int>(std::lcm(static_cast<long long>(a), static_cast<long long>(b)));
}

} // namespace zebCore
