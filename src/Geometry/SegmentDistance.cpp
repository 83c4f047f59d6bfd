/*
 * Minimises the squared distance between P0 + s d0 and Q0 + t d1, written as a s s + 2 b s t + c t
 * t + 2 d s + 2 e t + f. If the determinant is large enough, the minimum over all s and t is
 * located first; when it falls outside the unit square, an edge is searched instead. The four
 * lambdas each solve one edge, setting s and t and returning the value there. Otherwise the signs
 * and sizes of b and d pick the closest ends directly.
 */
#include "Geometry/SegmentDistance.h"

#include <cmath>

#include "Geometry/Vector3Ops.h"

namespace zebGeometry {

using vector3Ops::dot;
using vector3Ops::operator-;

float getSegmentSquaredDistance(const zebMath::Vector3<float>& p0, const zebMath::Vector3<float>& p1,
                                const zebMath::Vector3<float>& q0, const zebMath::Vector3<float>& q1, float& s,
                                float& t)
{
    const zebMath::Vector3<float> d0 = p1 - p0;
    const zebMath::Vector3<float> d1 = q1 - q0;
    const zebMath::Vector3<float> r = p0 - q0;
    const float a = dot(d0, d0);
    const float b = -dot(d0, d1);
    const float c = dot(d1, d1);
    const float d = dot(r, d0);
    const float e = -dot(r, d1);
    const float f = dot(r, r);
    // In exact arithmetic a c - b b is never negative (Cauchy-Schwarz); fabs absorbs rounding for
    // nearly parallel segments.
    const float det = std::fabs(a * c - b * b);
    const float m = b + d;
    const float n = b + e;

    // The closest point on an edge of the parameter square: t = 1 (M1), t = 0 (D), s = 1 (N),
    // s = 0 (E). A division happens only where its divisor is known to be positive.
    auto ruleM1 = [&] {
        // With t fixed at 1 the derivative in s is 2 (a s + m), so the minimum is at s = -m / a,
        // clamped to [0, 1]. Putting it back reduces a s s + 2 m s to m s. The other three rules
        // follow the same pattern.
        t = 1.0f;
        if (m >= 0.0f) {
            s = 0.0f;
            return c + 2.0f * e + f;
        }
        if (-m >= a) {
            s = 1.0f;
            return a + c + f + 2.0f * (e + m);
        }
        s = -m / a;
        return m * s + c + 2.0f * e + f;
    };
    auto ruleD = [&] {
        t = 0.0f;
        if (d >= 0.0f) {
            s = 0.0f;
            return f;
        }
        if (-d >= a) {
            s = 1.0f;
            return a + 2.0f * d + f;
        }
        s = -d / a;
        return d * s + f;
    };
    auto ruleN = [&] {
        s = 1.0f;
        if (n >= 0.0f) {
            t = 0.0f;
            return a + 2.0f * d + f;
        }
        if (-n >= c) {
            t = 1.0f;
            return a + c + f + 2.0f * (d + n);
        }
        t = -n / c;
        return n * t + a + 2.0f * d + f;
    };
    auto ruleE = [&] {
        s = 0.0f;
        if (e >= 0.0f) {
            t = 0.0f;
            return f;
        }
        if (-e >= c) {
            t = 1.0f;
            return c + 2.0f * e + f;
        }
        t = -e / c;
        return e * t + f;
    };

    float distance;
    if (det >= 1e-12f) {
        const float sNumerator = b * e - c * d;
        const float tNumerator = b * d - a * e;
        // The numerators are compared with det in place of 1, so the division waits until the
        // point is known to lie inside the square.
        const bool tInside = tNumerator >= 0.0f && tNumerator <= det;
        if (sNumerator >= 0.0f && sNumerator <= det) {
            if (tInside) {
                // For P from (0, 0, 0) to (2, 0, 0) and Q from (1, -1, 1) to (1, 1, 1): a = c = 4,
                // b = 0, d = e = -2, f = 3 and det = 16. Both numerators are 8, so s = t = 0.5 and
                // the result is 1.
                s = sNumerator / det;
                t = tNumerator / det;
                distance = s * (a * s + b * t + 2.0f * d) + t * (b * s + c * t + 2.0f * e) + f;
            } else if (tNumerator > det) {
                distance = ruleM1();
            } else {
                distance = ruleD();
            }
        } else if (sNumerator > det) {
            if (tInside) {
                distance = ruleN();
            } else if (tNumerator > det) {
                // Beyond a corner two edges compete. On t = 1 the minimum lies at s = -m / a; if
                // that is at most 1, this edge holds the answer, otherwise the s = 1 edge does.
                distance = (-m <= a) ? ruleM1() : ruleN();
            } else if (-d < a) {
                t = 0.0f;
                if (d >= 0.0f) {
                    s = 0.0f;
                    distance = f;
                } else {
                    s = -d / a;
                    distance = d * s + f;
                }
            } else {
                distance = ruleN();
            }
        } else {
            if (tInside) {
                distance = ruleE();
            } else if (tNumerator > det) {
                if (m < 0.0f) {
                    t = 1.0f;
                    if (-m >= a) {
                        s = 1.0f;
                        distance = a + c + f + 2.0f * (e + m);
                    } else {
                        s = -m / a;
                        distance = m * s + c + 2.0f * e + f;
                    }
                } else {
                    distance = ruleE();
                }
            } else if (d < 0.0f) {
                t = 0.0f;
                if (-d >= a) {
                    s = 1.0f;
                    distance = a + 2.0f * d + f;
                } else {
                    s = -d / a;
                    distance = d * s + f;
                }
            } else {
                distance = ruleE();
            }
        }
    } else if (b > 0.0f) {
        // Parallel, pointing apart.
        if (d >= 0.0f) {
            s = 0.0f;
            t = 0.0f;
            distance = f;
        } else if (-d <= a) {
            s = -d / a;
            t = 0.0f;
            distance = d * s + f;
        } else {
            s = 1.0f;
            const float k = a + d;
            if (-k >= b) {
                t = 1.0f;
                distance = a + c + f + 2.0f * (b + d + e);
            } else {
                // P from x = 0 to 2 and Q from x = 3 back to 1 on the same line give a = b = 4 and
                // d = -6, so k = -2 and t = 0.5: both points are at x = 2.
                t = -k / b;
                distance = a + 2.0f * d + f + t * (c * t + 2.0f * (b + e));
            }
        }
    } else {
        // Parallel, pointing the same way.
        if (-d >= a) {
            s = 1.0f;
            t = 0.0f;
            distance = a + 2.0f * d + f;
        } else if (d <= 0.0f) {
            s = -d / a;
            t = 0.0f;
            distance = d * s + f;
        } else {
            s = 0.0f;
            if (d >= -b) {
                t = 1.0f;
                distance = c + 2.0f * e + f;
            } else {
                t = -d / b;
                distance = f + t * (2.0f * e + c * t);
            }
        }
    }
    // Rounding can push the sum slightly below zero when the segments touch.
    return std::fabs(distance);
}

} // namespace zebGeometry
