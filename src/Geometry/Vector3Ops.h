#pragma once

#include <cmath>

#include "Math/Tuples/Vector.h"

// Arithmetic on plain 3-vectors, for code that works on zebMath::Vector3 values rather than
// tuple objects. A user brings in the ones it needs with using-declarations.
namespace zebGeometry::vector3Ops {

template <class T>
zebMath::Vector3<T> operator+(const zebMath::Vector3<T>& a, const zebMath::Vector3<T>& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

template <class T>
zebMath::Vector3<T> operator-(const zebMath::Vector3<T>& a, const zebMath::Vector3<T>& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

template <class T>
zebMath::Vector3<T> operator*(T s, const zebMath::Vector3<T>& v)
{
    return {s * v.x, s * v.y, s * v.z};
}

template <class T>
zebMath::Vector3<T> operator*(const zebMath::Vector3<T>& v, T s)
{
    return {v.x * s, v.y * s, v.z * s};
}

template <class T>
T dot(const zebMath::Vector3<T>& a, const zebMath::Vector3<T>& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class T>
zebMath::Vector3<T> cross(const zebMath::Vector3<T>& a, const zebMath::Vector3<T>& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <class T>
T length(const zebMath::Vector3<T>& v)
{
    return std::sqrt(dot(v, v));
}

} // namespace zebGeometry::vector3Ops
