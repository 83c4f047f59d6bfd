/*
 * Checks product, inverse, transpose and equality of float matrices stored row by row. Cases
 * worked out by hand are compared exactly, as their numbers have exact float values. Random
 * matrices are widened to double, run through a plain reference product or a Gauss-Jordan inverse,
 * and compared within a tolerance. Operations that write into one of their own operands are tested
 * separately, because there the order of reading and writing matters. The random generators have
 * fixed seeds and are local to each test, so no test depends on another.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "Math/Matrices/Matrix.h"

using zebMath::Matrix3;
using zebMath::Matrix4;

namespace {

using tDouble16 = std::array<double, 16>;

// Expects sixteen values, row by row. A shorter list would leave the rest as in the identity, and
// a longer one would write past the array.
Matrix4<float> fromRows(std::initializer_list<float> values)
{
    Matrix4<float> m;
    int i = 0;
    for (float v : values)
        m.m[i++] = v;
    return m;
}

// Reference product in double: element by element as dot products of a row and a column.
tDouble16 referenceProduct(const tDouble16& a, const tDouble16& b)
{
    tDouble16 out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            // Element (0, 3), for example, takes a[0] to a[3] times b[3], b[7], b[11] and b[15].
            for (int j = 0; j < 4; ++j)
                sum += a[4 * r + j] * b[4 * j + c];
            out[4 * r + c] = sum;
        }
    return out;
}

// Every float has an exact double value, so the references start from the same numbers as the code
// under test.
tDouble16 toDouble(const Matrix4<float>& m)
{
    tDouble16 out{};
    for (int i = 0; i < 16; ++i)
        out[i] = m.m[i];
    return out;
}

// Reference inverse by Gauss-Jordan elimination with partial pivoting, in double.
bool referenceInverse(tDouble16 a, tDouble16& inverse)
{
    tDouble16 b{};
    // The indices 0, 5, 10 and 15 are the diagonal, so b starts as the identity. Every row step on
    // a is repeated on b, and once a has become the identity, b holds the inverse.
    for (int i = 0; i < 4; ++i)
        b[5 * i] = 1;
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        // The search starts at the current row, because the rows above already hold finished
        // pivots. Taking the largest value keeps the divisor away from zero and the rounding
        // small.
        for (int r = column + 1; r < 4; ++r)
            if (std::fabs(a[4 * r + column]) > std::fabs(a[4 * pivot + column]))
                pivot = r;
        // A column without a usable pivot means a singular matrix. The output is left untouched
        // then, so callers must look at the result first.
        if (std::fabs(a[4 * pivot + column]) < 1e-12)
            return false;
        for (int c = 0; c < 4; ++c) {
            std::swap(a[4 * column + c], a[4 * pivot + c]);
            std::swap(b[4 * column + c], b[4 * pivot + c]);
        }
        // The pivot is copied first, because the loop overwrites it when c reaches column.
        // Dividing by the element itself would use 1 for the columns after it.
        const double p = a[4 * column + column];
        for (int c = 0; c < 4; ++c) {
            a[4 * column + c] /= p;
            b[4 * column + c] /= p;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == column)
                continue;
            // Kept in a variable for the same reason: the loop turns this element into 0 when c
            // equals column.
            const double f = a[4 * r + column];
            for (int c = 0; c < 4; ++c) {
                a[4 * r + c] -= f * a[4 * column + c];
                b[4 * r + c] -= f * b[4 * column + c];
            }
        }
    }
    inverse = b;
    return true;
}

void expectNear(const Matrix4<float>& actual, const tDouble16& expected, double tolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected[i], tolerance) << "value " << i;
}

Matrix4<float> randomMatrix(std::mt19937& random)
{
    std::uniform_real_distribution<float> value(-4.0f, 4.0f);
    Matrix4<float> m;
    for (float& v : m.m)
        v = value(random);
    return m;
}

} // namespace

TEST(MatrixTest, DefaultIsIdentityAndElementsAreRowByRow)
{
    Matrix4<float> m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m(r, c), r == c ? 1.0f : 0.0f);
    // Row 1, column 3 is index 4 * 1 + 3 = 7. In the 3x3 matrix the row is three long, so (2, 0)
    // is index 6 and the diagonal lies at 0, 4 and 8.
    m(1, 3) = 7.0f;
    EXPECT_EQ(m.m[7], 7.0f);
    Matrix3<float> n;
    n(2, 0) = 5.0f;
    EXPECT_EQ(n.m[6], 5.0f);
    EXPECT_EQ(n.m[0], 1.0f);
    EXPECT_EQ(n.m[4], 1.0f);
    EXPECT_EQ(n.m[8], 1.0f);
}

TEST(MatrixTest, ProductOfHandComputedCases)
{
    struct sCase
    {
        const char* name;
        Matrix4<float> a;
        Matrix4<float> b;
        Matrix4<float> expected;
    };
    // Translation by (1, 2, 3) after a scale by (2, 3, 4): the scale stays on the diagonal,
    // the translation in column 3.
    const Matrix4<float> translate = fromRows({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    const Matrix4<float> scale = fromRows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
    // In the integer case the first element is row (1, 2, 3, 4) times column (1, 0, 3, 0): 1 + 9 =
    // 10. In scale * translate the offsets become 1 * 2, 2 * 3 and 3 * 4.
    const sCase cases[] = {
        {"translate * scale", translate, scale, fromRows({2, 0, 0, 1, 0, 3, 0, 2, 0, 0, 4, 3, 0, 0, 0, 1})},
        // The other order scales the translation too.
        {"scale * translate", scale, translate, fromRows({2, 0, 0, 2, 0, 3, 0, 6, 0, 0, 4, 12, 0, 0, 0, 1})},
        {"identity * a", Matrix4<float>(), translate, translate},
        // Integer matrices multiplied by hand.
        {"integers", fromRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
         fromRows({1, 0, 2, 0, 0, 1, 0, 2, 3, 0, 1, 0, 0, 3, 0, 1}),
         fromRows({10, 14, 5, 8, 26, 30, 17, 20, 42, 46, 29, 32, 58, 62, 41, 44})},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a * c.b, c.expected);
        // Filled with nines, so an element that multiply fails to write, or only adds to, shows
        // up.
        Matrix4<float> result = fromRows({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        Matrix4<float>::multiply(c.a, c.b, result);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(MatrixTest, ProductMatchesDoubleReferenceOnRandomMatrices)
{
    std::mt19937 random(17);
    for (int i = 0; i < 200; ++i) {
        const Matrix4<float> a = randomMatrix(random);
        const Matrix4<float> b = randomMatrix(random);
        // Values lie within 4 of zero, so an element is at most 4 * 4 * 4 = 64 in size. Float
        // rounding there is far below the tolerance.
        expectNear(a * b, referenceProduct(toDouble(a), toDouble(b)), 1e-4);
    }
}

// The result may be the left or the right operand itself. Writing elements straight into it would
// destroy values that later elements still need, so the outcome must equal the product with a
// separate result.
TEST(MatrixTest, MultiplyIntoAnOperandKeepsTheOtherOperand)
{
    std::mt19937 random(3);
    const Matrix4<float> a = randomMatrix(random);
    const Matrix4<float> b = randomMatrix(random);
    const Matrix4<float> expected = a * b;
    Matrix4<float> left = a;
    Matrix4<float>::multiply(left, b, left);
    EXPECT_EQ(left, expected);
    Matrix4<float> right = b;
    Matrix4<float>::multiply(a, right, right);
    EXPECT_EQ(right, expected);
}

TEST(MatrixTest, MultiplyChainAppliesTheFirstMatrixFirst)
{
    std::mt19937 random(5);
    const Matrix4<float> m1 = randomMatrix(random);
    const Matrix4<float> m2 = randomMatrix(random);
    const Matrix4<float> m3 = randomMatrix(random);
    const Matrix4<float> m4 = randomMatrix(random);
    const tDouble16 expected =
        referenceProduct(toDouble(m4), referenceProduct(toDouble(m3), referenceProduct(toDouble(m2), toDouble(m1))));
    // The tolerance is wider than for a single product, as elements of a product of four can reach
    // the thousands and the rounding grows with them.
    expectNear(Matrix4<float>::multiplyChain(m1, m2, m3, m4), expected, 1e-2);

    // A point moved by T(1, 0, 0), then scaled by 2, then moved by T(0, 5, 0).
    const Matrix4<float> t1 = fromRows({1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const Matrix4<float> s2 = fromRows({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    const Matrix4<float> t5 = fromRows({1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1, 0, 0, 0, 0, 1});
    const Matrix4<float> chain = Matrix4<float>::multiplyChain(t1, s2, t5, Matrix4<float>());
    // (0, 0, 0) -> (1, 0, 0) -> (2, 0, 0) -> (2, 5, 0)
    EXPECT_EQ(chain(0, 3), 2.0f);
    // The move by 5 comes after the scaling and stays 5, while the first move by 1 was doubled. In
    // the reverse order these would be 1 and 10.
    EXPECT_EQ(chain(1, 3), 5.0f);
    EXPECT_EQ(chain(2, 3), 0.0f);
    EXPECT_EQ(chain(0, 0), 2.0f);
}

// invert() replaces the matrix by its inverse and returns the determinant of the matrix it had
// before.
TEST(MatrixTest, InverseOfHandComputedCases)
{
    struct sCase
    {
        const char* name;
        Matrix4<float> matrix;
        float determinant;
        Matrix4<float> inverse;
    };
    // The scale has the determinant 2 * 4 * 0.5 * 1 = 4, and swapping two rows of the identity
    // gives -1. Divisions by these determinants are exact in float, which allows the exact
    // comparison.
    const sCase cases[] = {
        {"identity", Matrix4<float>(), 1.0f, Matrix4<float>()},
        {"translation", fromRows({1, 0, 0, 1, 0, 1, 0, -2, 0, 0, 1, 3, 0, 0, 0, 1}), 1.0f,
         fromRows({1, 0, 0, -1, 0, 1, 0, 2, 0, 0, 1, -3, 0, 0, 0, 1})},
        {"scale", fromRows({2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1}), 4.0f,
         fromRows({0.5f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1})},
        // A unimodular integer matrix: its inverse has integer entries (checked by hand).
        {"unimodular", fromRows({1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 3, 0, 0, 0, 1}), 1.0f,
         fromRows({1, -2, 0, 0, 0, 1, 0, 0, 0, 0, 1, -3, 0, 0, 0, 1})},
        {"swap rows", fromRows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), -1.0f,
         fromRows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix4<float> m = c.matrix;
        EXPECT_EQ(m.invert(), c.determinant);
        // A cofactor may come out as -0, which still passes, because the elements are compared as
        // floats.
        EXPECT_EQ(m, c.inverse);
    }
}

TEST(MatrixTest, InverseMatchesGaussJordanAndGivesTheIdentity)
{
    std::mt19937 random(11);
    int checked = 0;
    for (int i = 0; i < 200; ++i) {
        const Matrix4<float> a = randomMatrix(random);
        tDouble16 expected;
        if (!referenceInverse(toDouble(a), expected))
            continue;
        // Skip badly conditioned draws: float cofactors lose too much there.
        double largest = 0;
        // A large element in the inverse is the sign of a nearly singular matrix.
        for (double v : expected)
            largest = std::max(largest, std::fabs(v));
        if (largest > 50)
            continue;
        // The inversion works in place, so a copy is inverted and a remains for the product below.
        Matrix4<float> inverse = a;
        const float determinant = inverse.invert();
        EXPECT_NE(determinant, 0.0f);
        expectNear(inverse, expected, 1e-3);
        expectNear(a * inverse, toDouble(Matrix4<float>()), 1e-3);
        ++checked;
    }
    // Skipped draws check nothing, so this makes sure that more than half of the 200 were really
    // compared.
    EXPECT_GT(checked, 100);
}

// A determinant of 0 has to clear all sixteen elements, and not leave the old matrix or infinities
// from a division by zero. The return value is how a caller can tell.
TEST(MatrixTest, SingularMatrixInvertsToZeros)
{
    struct sCase
    {
        const char* name;
        Matrix4<float> matrix;
    };
    const sCase cases[] = {
        {"zero row", fromRows({1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 1, 1, 1, 1})},
        {"equal rows", fromRows({1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 1})},
        {"zero matrix", fromRows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix4<float> m = c.matrix;
        EXPECT_EQ(m.invert(), 0.0f);
        for (float v : m.m)
            EXPECT_EQ(v, 0.0f);
    }
}

// NaN compared with 0 is not equal, so the matrix does not take the singular path. The NaN spreads
// into the elements, here (1, 1), where a singular matrix would have 0.
TEST(MatrixTest, NaNDeterminantCountsAsNonZero)
{
    Matrix4<float> m;
    m(0, 0) = std::nanf("");
    const float determinant = m.invert();
    EXPECT_TRUE(std::isnan(determinant));
    EXPECT_TRUE(std::isnan(m.m[5]));
}

TEST(MatrixTest, TransposeSwapsRowsAndColumnsAlsoInPlace)
{
    const Matrix4<float> a = fromRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const Matrix4<float> expected = fromRows({1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16});
    Matrix4<float> t;
    Matrix4<float>::getTranspose(a, t);
    EXPECT_EQ(t, expected);
    // In place, elements must be exchanged in pairs: copying index 4 into index 1 first would lose
    // the 2 that belongs at index 4.
    Matrix4<float> same = a;
    Matrix4<float>::getTranspose(same, same);
    EXPECT_EQ(same, expected);
}

TEST(MatrixTest, EqualityIsExactAndNaNNeverEqual)
{
    Matrix4<float> a;
    Matrix4<float> b;
    EXPECT_TRUE(a == b);
    // Even a difference this small counts, as there is no tolerance. Tests on rounded results need
    // expectNear instead.
    b.m[3] = 1e-7f;
    EXPECT_TRUE(a != b);
    // A comparison of raw bytes would fail here, since -0 and 0 differ in the sign bit.
    b.m[3] = -0.0f;
    a.m[3] = 0.0f;
    EXPECT_TRUE(a == b); // as floats, -0 equals 0
    a.m[0] = std::nanf("");
    // A shortcut that called a matrix equal to itself by its address would break this rule.
    EXPECT_FALSE(a == a);
}
