#pragma once

#include <cstring>
#include <type_traits>

namespace zebMath {

// Plain 3x3 and 4x4 matrices, stored row by row: element (r, c) is value n*r + c.
// Points are column vectors multiplied on the right (p' = M p), so the translation of a
// 4x4 transform is in column 3 (values 3, 7 and 11). Comparisons are exact, element by
// element; nothing here uses an epsilon.

template <class T>
struct Matrix3
{
    T m[9];

    // The identity.
    Matrix3() { setIdentity(); }
    explicit Matrix3(const T* values) { std::memcpy(m, values, sizeof(m)); }

    void setIdentity()
    {
        for (int i = 0; i < 9; ++i)
            m[i] = (i % 4 == 0) ? T(1) : T(0);
    }

    T& operator()(int row, int column) { return m[3 * row + column]; }
    const T& operator()(int row, int column) const { return m[3 * row + column]; }
    T* getValues() { return m; }
    const T* getValues() const { return m; }

    friend bool operator==(const Matrix3& a, const Matrix3& b)
    {
        for (int i = 0; i < 9; ++i)
            if (!(a.m[i] == b.m[i]))
                return false;
        return true;
    }
    friend bool operator!=(const Matrix3& a, const Matrix3& b) { return !(a == b); }
};

template <class T>
struct Matrix4
{
    T m[16];

    // The identity.
    Matrix4() { setIdentity(); }
    explicit Matrix4(const T* values) { std::memcpy(m, values, sizeof(m)); }

    static Matrix4 identity() { return Matrix4(); }

    void setIdentity()
    {
        for (int i = 0; i < 16; ++i)
            m[i] = (i % 5 == 0) ? T(1) : T(0);
    }

    T& operator()(int row, int column) { return m[4 * row + column]; }
    const T& operator()(int row, int column) const { return m[4 * row + column]; }
    T* getValues() { return m; }
    const T* getValues() const { return m; }

    friend bool operator==(const Matrix4& a, const Matrix4& b)
    {
        for (int i = 0; i < 16; ++i)
            if (!(a.m[i] == b.m[i]))
                return false;
        return true;
    }
    friend bool operator!=(const Matrix4& a, const Matrix4& b) { return !(a == b); }

    // a * b: result(r, c) = sum over j of a(r, j) * b(j, c).
    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b)
    {
        Matrix4 result(Uninitialized{});
        product(a.m, b.m, result.m);
        return result;
    }

    // The same product into result, which may be a or b itself.
    static void multiply(const Matrix4& a, const Matrix4& b, Matrix4& result)
    {
        T out[16];
        product(a.m, b.m, out);
        std::memcpy(result.m, out, sizeof(out));
    }

    // m4 * m3 * m2 * m1: m1 acts first on a point. Chained through one local, no allocation.
    static Matrix4 multiplyChain(const Matrix4& m1, const Matrix4& m2, const Matrix4& m3, const Matrix4& m4)
    {
        T t[16];
        T u[16];
        Matrix4 result(Uninitialized{});
        product(m2.m, m1.m, t);
        product(m3.m, t, u);
        product(m4.m, u, result.m);
        return result;
    }

    // destination(r, c) = source(c, r); source and destination may be one matrix.
    static void getTranspose(const Matrix4& source, Matrix4& destination)
    {
        T out[16];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                out[4 * r + c] = source.m[4 * c + r];
        std::memcpy(destination.m, out, sizeof(out));
    }

    // Replaces the matrix by its inverse (adjugate over determinant) and answers the
    // determinant. A determinant of exactly 0 leaves all sixteen values 0; a NaN
    // determinant counts as non-zero.
    T invert()
    {
        const T* a = m;
        T inv[16];
        inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
                 a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
        inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
                 a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
        inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
                 a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
        inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
                  a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
        inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
                 a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
        inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
                 a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
        inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
                 a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
        inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
                  a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
        inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
                 a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
        inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
                 a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
        inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
                  a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
        inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
                  a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
        inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
                 a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
        inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
                 a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
        inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
                  a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
        inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
                  a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

        // Expansion along the first row.
        const T determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
        if (determinant == T(0)) {
            for (int i = 0; i < 16; ++i)
                m[i] = T(0);
            return determinant;
        }
        for (int i = 0; i < 16; ++i)
            m[i] = inv[i] / determinant;
        return determinant;
    }

private:
    struct Uninitialized
    {
    };
    explicit Matrix4(Uninitialized) {}

    // Row by row: each result row is the sum of b's rows weighted by a's row elements.
    // out must not overlap a or b.
    static void product(const T* a, const T* b, T* out)
    {
        if constexpr (std::is_same_v<T, float>) {
            typedef float tRow __attribute__((vector_size(16)));
            tRow b0, b1, b2, b3;
            std::memcpy(&b0, b, sizeof(tRow));
            std::memcpy(&b1, b + 4, sizeof(tRow));
            std::memcpy(&b2, b + 8, sizeof(tRow));
            std::memcpy(&b3, b + 12, sizeof(tRow));
            for (int r = 0; r < 4; ++r) {
                const float* row = a + 4 * r;
                const tRow sum = b0 * row[0] + b1 * row[1] + b2 * row[2] + b3 * row[3];
                std::memcpy(out + 4 * r, &sum, sizeof(tRow));
            }
        } else {
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    out[4 * r + c] = a[4 * r] * b[c] + a[4 * r + 1] * b[4 + c] + a[4 * r + 2] * b[8 + c] +
                                     a[4 * r + 3] * b[12 + c];
        }
    }
};

} // namespace zebMath
