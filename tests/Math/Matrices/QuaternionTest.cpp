/*
 * Checks the float quaternion's conversions to and from rotation matrices, its product and its
 * conjugate against references that do not use it. The helpers build one rotation twice from the
 * same axis and angle: rodrigues gives a double matrix in row-major order, fromAxisAngle gives the
 * quaternion under test. expectNear then compares the nine values, and product chains reference
 * matrices in double, so the tolerances mainly have to cover float rounding on the tested side.
 * Random inputs come from generators with fixed seeds, so a failing sample can be reproduced.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "Math/Matrices/Quaternion.h"

using zebMath::Matrix3;
using zebMath::Matrix4;
using zebMath::Quaternion;

namespace {

using tDouble9 = std::array<double, 9>;

// Reference rotation by Rodrigues' formula from a unit axis and an angle, in double:
// R = I + sin(a) K + (1 - cos(a)) K^2 with K the cross-product matrix of the axis.
tDouble9 rodrigues(double ax, double ay, double az, double angle)
{
    // The axis is normalised here, so callers may pass one of any nonzero length. A zero axis
    // would divide by zero and spread NaN through the result.
    const double length = std::sqrt(ax * ax + ay * ay + az * az);
    ax /= length;
    ay /= length;
    az /= length;
    // Row-major, so that K v is the cross product axis x v. For the z axis, K takes (1, 0, 0) to
    // (0, 1, 0), which fixes the direction of positive angles.
    const double k[9] = {0, -az, ay, az, 0, -ax, -ay, ax, 0};
    double k2[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int j = 0; j < 3; ++j)
                sum += k[3 * r + j] * k[3 * j + c];
            k2[3 * r + c] = sum;
        }
    tDouble9 out{};
    // Indices 0, 4 and 8 are the diagonal of a row-major 3x3 matrix, hence the test for multiples
    // of 4.
    for (int i = 0; i < 9; ++i)
        out[i] = (i % 4 == 0 ? 1.0 : 0.0) + std::sin(angle) * k[i] + (1 - std::cos(angle)) * k2[i];
    return out;
}

// Half the angle goes into the quaternion: the vector part is the axis times sin(angle / 2) and w,
// passed last, is cos(angle / 2). Dividing by norm makes the axis a unit vector, and length scales
// all four components without changing the rotation meant. A quarter turn about z with length 1
// gives about (0, 0, 0.7071, 0.7071).
Quaternion<float> fromAxisAngle(double ax, double ay, double az, double angle, double length = 1.0)
{
    const double norm = std::sqrt(ax * ax + ay * ay + az * az);
    const double s = std::sin(angle / 2) * length / norm;
    return Quaternion<float>(float(ax * s), float(ay * s), float(az * s), float(std::cos(angle / 2) * length));
}

void expectNear(const Matrix3<float>& actual, const tDouble9& expected, double tolerance)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(actual.m[i], expected[i], tolerance) << "value " << i;
}

tDouble9 product(const tDouble9& a, const tDouble9& b)
{
    tDouble9 out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 3; ++j)
                out[3 * r + c] += a[3 * r + j] * b[3 * j + c];
    return out;
}

// Widening float to double is exact, so a later product in double adds practically no error of its
// own.
tDouble9 toDouble(const Matrix3<float>& m)
{
    tDouble9 out{};
    for (int i = 0; i < 9; ++i)
        out[i] = m.m[i];
    return out;
}

constexpr double kQuarter = M_PI / 2;

} // namespace

TEST(QuaternionTest, RotationMatrixOfHandComputedCases)
{
    struct sCase
    {
        const char* name;
        Quaternion<float> q;
        std::array<float, 9> expected;
    };
    // Several inputs are deliberately not of unit length. For (0, 3, 0, 0) the unit-length formula
    // 1 - 2(y^2 + z^2) would give -17 as the first value instead of -1, so the conversion has to
    // take the length out. The zero quaternion has no direction to normalise and is expected to
    // give the identity instead of NaN.
    const sCase cases[] = {
        {"identity", Quaternion<float>(), {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"length removed", Quaternion<float>(0, 0, 0, 2), {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"half turn about x", Quaternion<float>(1, 0, 0, 0), {1, 0, 0, 0, -1, 0, 0, 0, -1}},
        {"half turn about y", Quaternion<float>(0, 3, 0, 0), {-1, 0, 0, 0, 1, 0, 0, 0, -1}},
        // (1, 0, 0) goes to (0, 1, 0): column 0 is (0, 1, 0).
        {"quarter turn about z", Quaternion<float>(0, 0, 1, 1), {0, -1, 0, 1, 0, 0, 0, 0, 1}},
        {"zero quaternion", Quaternion<float>(0, 0, 0, 0), {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix3<float> m = Quaternion<float>::getRotationMatrix(c.q);
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(m.m[i], c.expected[i], 1e-6) << "value " << i;
    }
}

TEST(QuaternionTest, RotationMatrixMatchesRodriguesForAnyLength)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<double> axis(-1, 1);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI);
    // The range starts at 0.2 to stay away from length zero, where the identity is expected and
    // the axis would be lost.
    std::uniform_real_distribution<double> length(0.2, 3.0);
    for (int i = 0; i < 100; ++i) {
        // Declarators are evaluated one after the other, so the four draws happen in a fixed
        // order. Drawn as arguments of one call, their order would be unspecified.
        const double ax = axis(random), ay = axis(random), az = axis(random), a = angle(random);
        const Quaternion<float> q = fromAxisAngle(ax, ay, az, a, length(random));
        expectNear(Quaternion<float>::getRotationMatrix(q), rodrigues(ax, ay, az, a), 1e-5);
    }
}

TEST(QuaternionTest, FourByFourFormHasTheSameBlockAndAnAffineFrame)
{
    const Quaternion<float> q = fromAxisAngle(1, 2, 3, 0.7);
    const Matrix3<float> r3 = Quaternion<float>::getRotationMatrix(q);
    const Matrix4<float> r4 = Quaternion<float>::getRotationMatrix4(q);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The shared block is compared exactly, not within a tolerance, so both forms have to
            // arrive at the same float values.
            if (r < 3 && c < 3)
                EXPECT_EQ(r4(r, c), r3(r, c));
            else
                EXPECT_EQ(r4(r, c), r == c ? 1.0f : 0.0f);
        }
}

TEST(QuaternionTest, ProductRotatesSecondOperandFirst)
{
    // Hamilton units: i * j = k, j * i = -k.
    const Quaternion<float> i(1, 0, 0, 0), j(0, 1, 0, 0);
    // Products of 0, 1 and -1 are exact in float, so these comparisons need no tolerance.
    EXPECT_EQ(i * j, Quaternion<float>(0, 0, 1, 0));
    EXPECT_EQ(j * i, Quaternion<float>(0, 0, -1, 0));
    // Two half turns about x make a full turn, which comes out as (0, 0, 0, -1): the same rotation
    // as the identity, with the opposite sign.
    EXPECT_EQ(i * i, Quaternion<float>(0, 0, 0, -1));

    std::mt19937 random(29);
    std::uniform_real_distribution<double> axis(-1, 1);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI);
    for (int n = 0; n < 50; ++n) {
        // Braced initialisers are evaluated from left to right, so three axis values are drawn
        // before the angle.
        const double pa[4] = {axis(random), axis(random), axis(random), angle(random)};
        const double qa[4] = {axis(random), axis(random), axis(random), angle(random)};
        const Quaternion<float> p = fromAxisAngle(pa[0], pa[1], pa[2], pa[3]);
        const Quaternion<float> q = fromAxisAngle(qa[0], qa[1], qa[2], qa[3]);
        // R(p q) = R(p) R(q)
        expectNear(Quaternion<float>::getRotationMatrix(p * q),
                   product(rodrigues(pa[0], pa[1], pa[2], pa[3]), rodrigues(qa[0], qa[1], qa[2], qa[3])), 1e-5);
    }
}

TEST(QuaternionTest, ConjugateIsTheInverseRotation)
{
    const Quaternion<float> q = fromAxisAngle(0.3, -1, 2, 1.1);
    const Matrix3<float> r = Quaternion<float>::getRotationMatrix(q);
    // For a unit quaternion the conjugate is the inverse, so the product of both matrices should
    // be the identity. Going through matrices makes the check independent of the quaternion
    // product.
    const Matrix3<float> back = Quaternion<float>::getRotationMatrix(q.getConjugate());
    tDouble9 identity{};
    identity[0] = identity[4] = identity[8] = 1;
    const tDouble9 p = product(toDouble(r), toDouble(back));
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(p[k], identity[k], 1e-6);
}

// Every branch of the matrix-to-quaternion conversion: positive trace, and each of the
// three diagonal elements the largest. The result may be -q for q; compare rotations and,
// for unit input, the components up to that sign.
TEST(QuaternionTest, FromRotationMatrixRoundTripsEveryBranch)
{
    struct sCase
    {
        const char* name;
        double axis[3];
        double angle;
    };
    // The trace of a rotation is 1 + 2 cos(angle): about 2.76 for angle 0.5 and about -0.98 for
    // 3.0. At 3.0 the diagonal element of the dominant axis component is the largest, which is how
    // the axes choose the branch. The exact half turns add the case where w is practically zero.
    const sCase cases[] = {
        {"positive trace", {1, 2, 3}, 0.5},
        {"x largest", {1, 0.1, 0.1}, 3.0},
        {"y largest", {0.1, 1, 0.2}, 3.0},
        {"z largest", {0.2, 0.1, 1}, 3.0},
        {"half turn about x", {1, 0, 0}, M_PI},
        {"half turn about y", {0, 1, 0}, M_PI},
        {"half turn about z", {0, 0, 1}, M_PI},
        {"quarter turn about z", {0, 0, 1}, kQuarter},
        {"identity", {0, 0, 1}, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const tDouble9 reference = rodrigues(c.axis[0], c.axis[1], c.axis[2], c.angle);
        Matrix3<float> m;
        for (int i = 0; i < 9; ++i)
            m.m[i] = float(reference[i]);
        const Quaternion<float> q = Quaternion<float>::fromRotationMatrix(m);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0, 1e-5);
        expectNear(Quaternion<float>::getRotationMatrix(q), reference, 1e-5);
        const Quaternion<float> expected = fromAxisAngle(c.axis[0], c.axis[1], c.axis[2], c.angle);
        // A negative dot product means that q came back as the opposite of expected. For (-1, 0,
        // 0, 0) against (1, 0, 0, 0) it is -1, and multiplying by that sign makes the components
        // comparable.
        const float sign = (q.x * expected.x + q.y * expected.y + q.z * expected.z + q.w * expected.w) < 0 ? -1 : 1;
        EXPECT_NEAR(sign * q.x, expected.x, 1e-5);
        EXPECT_NEAR(sign * q.y, expected.y, 1e-5);
        EXPECT_NEAR(sign * q.z, expected.z, 1e-5);
        EXPECT_NEAR(sign * q.w, expected.w, 1e-5);

        // The 4x4 form reads the same upper-left block.
        Matrix4<float> m4;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                m4(r, col) = m(r, col);
        // A value in the translation column, outside the rotation block, shows that the conversion
        // leaves it out.
        m4(0, 3) = 9;
        EXPECT_EQ(Quaternion<float>::fromRotationMatrix(m4), q);
    }
}

TEST(QuaternionTest, FromRotationMatrixFollowsTheBranchFormulas)
{
    // Diagonal ties keep the lower index: diag(-1, -1, 1) has trace -1 and d2 largest;
    // diag(1, -1, -1) picks x; diag(-1, 1, -1) picks y.
    struct sCase
    {
        const char* name;
        std::array<float, 9> m;
        Quaternion<float> expected;
    };
    // The expected component is half a square root. For x it is sqrt(1 + 1 + 1 + 1) / 2 = 1, and
    // for the tie sqrt(1 + 0 - 0 - 0) / 2 = 0.5. The results are compared exactly, so a reordering
    // of the float operations in the conversion can show up here.
    const sCase cases[] = {
        {"x", {1, 0, 0, 0, -1, 0, 0, 0, -1}, Quaternion<float>(1, 0, 0, 0)},
        {"y", {-1, 0, 0, 0, 1, 0, 0, 0, -1}, Quaternion<float>(0, 1, 0, 0)},
        {"z", {-1, 0, 0, 0, -1, 0, 0, 0, 1}, Quaternion<float>(0, 0, 1, 0)},
        // Trace 0 (not positive) and all diagonal elements equal: index 0 wins.
        {"tie", {0, 0, 0, 0, 0, 0, 0, 0, 0}, Quaternion<float>(0.5f, 0, 0, 0)},
        // A scaled block is not normalised: 2 I gives w = sqrt(7) / 2.
        {"scaled", {2, 0, 0, 0, 2, 0, 0, 0, 2}, Quaternion<float>(0, 0, 0, std::sqrt(7.0f) / 2)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix3<float> m(c.m.data());
        EXPECT_EQ(Quaternion<float>::fromRotationMatrix(m), c.expected);
    }
}
