/*
 * Checks the free vector operators and functions on fixed float and integer vectors, comparing
 * float results within a few units in the last place through one helper that takes the three
 * components in turn.
 */
#include <gtest/gtest.h>

#include "Geometry/Vector3Ops.h"

using zebGeometry::vector3Ops::cross;
using zebGeometry::vector3Ops::dot;
using zebGeometry::vector3Ops::length;
using zebGeometry::vector3Ops::operator+;
using zebGeometry::vector3Ops::operator-;
using zebGeometry::vector3Ops::operator*;
using V = zebMath::Vector3<float>;

namespace {

void expectVector(const V& v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

} // namespace

TEST(Vector3OpsTest, ArithmeticProductsAndLength)
{
    const V a(1.0f, 2.0f, 3.0f);
    const V b(-4.0f, 0.5f, 2.0f);
    expectVector(a + b, -3.0f, 2.5f, 5.0f);
    expectVector(a - b, 5.0f, 1.5f, 1.0f);
    expectVector(2.0f * a, 2.0f, 4.0f, 6.0f);
    expectVector(a * -0.5f, -0.5f, -1.0f, -1.5f);
    EXPECT_FLOAT_EQ(dot(a, b), 3.0f);
    EXPECT_FLOAT_EQ(length(V(3.0f, 0.0f, -4.0f)), 5.0f);
    EXPECT_FLOAT_EQ(length(V()), 0.0f);
    // Right-handed: x cross y is z, and the order flips the sign.
    expectVector(cross(V(1, 0, 0), V(0, 1, 0)), 0.0f, 0.0f, 1.0f);
    expectVector(cross(V(0, 1, 0), V(1, 0, 0)), 0.0f, 0.0f, -1.0f);
    expectVector(cross(a, b), 2.5f, -14.0f, 8.5f);
    // The terms are 2.5, -28 and 25.5, which floats hold exactly; around zero this comparison
    // leaves practically no slack, so other inputs could fail here by rounding alone.
    EXPECT_FLOAT_EQ(dot(cross(a, b), a), 0.0f);
    // Integer vectors work the same way.
    const zebMath::Vector3<int> i(1, -2, 3);
    EXPECT_EQ(dot(i, i), 14);
    EXPECT_EQ((i - i).z, 0);
}
