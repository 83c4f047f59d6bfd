#pragma once

#include <cmath>

#include "Math/Matrices/Quaternion.h"

namespace zebGraphics {

// The virtual trackball: two pointer positions about the centre of a view, lifted onto a
// sphere of radius r that turns into a hyperbola beyond r/sqrt(2), give the rotation that
// carries the first onto the second.
template <class T>
struct cTrackballOps
{
    // Constraint codes: none; only vertical movement (x ignored), only horizontal movement
    // (y ignored), only turns about the view axis.
    static constexpr int ZEB_NO_CONSTRAINT = 0;
    static constexpr int ZEB_X_AXIS_CONSTRAINT = 1;
    static constexpr int ZEB_Y_AXIS_CONSTRAINT = 2;
    static constexpr int ZEB_Z_AXIS_CONSTRAINT = 4;

    // The height of the surface at (x, y).
    static T lift(const T& r, const T& x, const T& y)
    {
        const T d2 = x * x + y * y;
        const T half = r * r / T(2);
        if (d2 < half)
            return std::sqrt(r * r - d2);
        return half / std::sqrt(d2);
    }

    // The rotation (x, y, z, w) from the first point to the second; the identity for equal
    // points.
    static zebMath::Quaternion<T> computeRotation(const T& r, const int& code, T x1, T y1, T x2, T y2)
    {
        if (code == ZEB_Y_AXIS_CONSTRAINT)
            y1 = y2 = T(0);
        if (code == ZEB_X_AXIS_CONSTRAINT)
            x1 = x2 = T(0);
        if (x1 == x2 && y1 == y2)
            return zebMath::Quaternion<T>();
        const T z1 = lift(r, x1, y1);
        const T z2 = lift(r, x2, y2);
        T ax = y1 * z2 - z1 * y2;
        T ay = z1 * x2 - x1 * z2;
        T az = x1 * y2 - y1 * x2;
        if (code == ZEB_Z_AXIS_CONSTRAINT)
            ax = ay = T(0);
        const T dx = x2 - x1;
        const T dy = y2 - y1;
        const T dz = z2 - z1;
        T t = std::sqrt(dx * dx + dy * dy + dz * dz) / (T(2) * r);
        if (t > T(1))
            t = T(1);
        if (t < T(-1))
            t = T(-1);
        const T half = std::asin(t); // half the angle 2 asin(t)
        const T length = std::sqrt(ax * ax + ay * ay + az * az);
        if (length != T(0)) {
            ax /= length;
            ay /= length;
            az /= length;
        }
        const T s = std::sin(half);
        return zebMath::Quaternion<T>(ax * s, ay * s, az * s, std::cos(half));
    }
};

} // namespace zebGraphics
