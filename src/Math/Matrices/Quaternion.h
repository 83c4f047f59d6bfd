#pragma once

#include <cmath>

#include "Math/Matrices/Matrix.h"

namespace zebMath {

// Plain quaternion x, y, z, w (w the scalar part), stored in that order. Angles enter the
// math types only through quaternions. Comparisons are exact.
template <class T>
struct Quaternion
{
    T x;
    T y;
    T z;
    T w;

    // The identity rotation.
    constexpr Quaternion()
        : x(0)
        , y(0)
        , z(0)
        , w(1)
    {
    }
    constexpr Quaternion(T x_, T y_, T z_, T w_)
        : x(x_)
        , y(y_)
        , z(z_)
        , w(w_)
    {
    }

    // (-x, -y, -z, w): the inverse rotation of a unit quaternion.
    Quaternion getConjugate() const { return Quaternion(-x, -y, -z, w); }

    // Hamilton product: the rotation of p * q is that of p applied after that of q.
    friend Quaternion operator*(const Quaternion& p, const Quaternion& q)
    {
        return Quaternion(p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
                          p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
                          p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w,
                          p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z);
    }

    friend bool operator==(const Quaternion& a, const Quaternion& b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

    // The rotation matrix of q; the factor 2 / |q|^2 removes the length, so q need not be a
    // unit quaternion. The zero quaternion, which is no rotation, gives the identity.
    static Matrix3<T> getRotationMatrix(const Quaternion& q)
    {
        Matrix3<T> r;
        T block[9];
        rotationBlock(q, block);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                r(row, column) = block[3 * row + column];
        return r;
    }

    // The 4x4 form: the same upper-left block, zeros in column 3 and row 3, 1 in value 15.
    static void getRotationMatrix(const Quaternion& q, Matrix4<T>& result)
    {
        T block[9];
        rotationBlock(q, block);
        result.setIdentity();
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                result(row, column) = block[3 * row + column];
    }

    static Matrix4<T> getRotationMatrix4(const Quaternion& q)
    {
        Matrix4<T> result;
        getRotationMatrix(q, result);
        return result;
    }

    // The quaternion of the upper-left 3x3 block. Not normalised: a scaled block gives a
    // quaternion that is not of unit length.
    static Quaternion fromRotationMatrix(const Matrix4<T>& matrix)
    {
        T block[9];
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                block[3 * row + column] = matrix(row, column);
        return fromBlock(block);
    }

    static Quaternion fromRotationMatrix(const Matrix3<T>& matrix) { return fromBlock(matrix.m); }

private:
    static void rotationBlock(const Quaternion& q, T* b)
    {
        const T norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        const T s = norm == T(0) ? T(0) : T(2) / norm;
        b[0] = T(1) - s * (q.y * q.y + q.z * q.z);
        b[1] = s * (q.x * q.y - q.w * q.z);
        b[2] = s * (q.x * q.z + q.w * q.y);
        b[3] = s * (q.x * q.y + q.w * q.z);
        b[4] = T(1) - s * (q.x * q.x + q.z * q.z);
        b[5] = s * (q.y * q.z - q.w * q.x);
        b[6] = s * (q.x * q.z - q.w * q.y);
        b[7] = s * (q.y * q.z + q.w * q.x);
        b[8] = T(1) - s * (q.x * q.x + q.y * q.y);
    }

    static Quaternion fromBlock(const T* m)
    {
        auto at = [m](int row, int column) { return m[3 * row + column]; };
        const T d[3] = {m[0], m[4], m[8]};
        const T trace = d[0] + d[1] + d[2];
        Quaternion q;
        if (trace > T(0)) {
            const T r = std::sqrt(trace + T(1));
            const T f = T(0.5) / r;
            q.w = r / T(2);
            q.x = (at(2, 1) - at(1, 2)) * f;
            q.y = (at(0, 2) - at(2, 0)) * f;
            q.z = (at(1, 0) - at(0, 1)) * f;
            return q;
        }
        // The largest diagonal element; ties keep the lower index.
        int i = d[0] < d[1] ? 1 : 0;
        if (d[2] > d[i])
            i = 2;
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const T r = std::sqrt(d[i] - (d[j] + d[k]) + T(1));
        const T f = T(0.5) / r;
        T v[3];
        v[i] = r / T(2);
        v[j] = (at(j, i) + at(i, j)) * f;
        v[k] = (at(k, i) + at(i, k)) * f;
        q.x = v[0];
        q.y = v[1];
        q.z = v[2];
        q.w = (at(k, j) - at(j, k)) * f;
        return q;
    }
};

} // namespace zebMath
