/*
 * Provides the 4 x 4 matrix arithmetic and the camera matrices that carry points from world or
 * volume space to image pixels. Matrices are stored row by row and multiply column vectors, so
 * translations sit in elements 3, 7 and 11 and the right-hand factor of a product acts first. A
 * point passes through the volume transform, lookAt, perspective and viewport in that order, and
 * Matrix::map divides by w at the end.
 */
#include "demobody/Camera.h"

#include <cmath>

namespace demobody {

namespace {

// The single-precision number nearest to pi / 180, as the viewer writes it.
constexpr float kDegrees = 0.017453292f;

// A zero vector comes back unchanged, which avoids dividing by zero.
Vec3 unit(Vec3 v)
{
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l == 0)
        return v;
    return Vec3{v.x / l, v.y / l, v.z / l};
}

} // namespace

Matrix Matrix::identity()
{
    Matrix r{};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[4 * r + c] = a.m[4 * r] * b.m[c] + a.m[4 * r + 1] * b.m[4 + c] + a.m[4 * r + 2] * b.m[8 + c] +
                               a.m[4 * r + 3] * b.m[12 + c];
    return out;
}

// Computes the adjugate from cofactors and divides it by the determinant. A determinant of exactly
// zero gives the all-zero matrix, so a caller can recognise failure by that; a nearly singular
// matrix is still divided and may give huge values.
Matrix Matrix::inverse() const
{
    const float* a = m;
    float inv[16];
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
    // Expands along the first row, reusing the cofactors already in the first column of inv.
    const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix out{};
    if (determinant == 0)
        return out;
    for (int i = 0; i < 16; ++i)
        out.m[i] = inv[i] / determinant;
    return out;
}

Vec3 Matrix::map(Vec3 p) const
{
    const float x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    const float y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
    const float z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
    const float w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
    // Affine matrices give w = 1 and need no division. A w close to zero belongs to a point in the
    // camera's plane, which has no finite image; its undivided coordinates are returned.
    if (w == 1.0f || std::fabs(w) <= 1e-15f)
        return Vec3{x, y, z};
    return Vec3{x / w, y / w, z / w};
}

Matrix Camera::lookAt() const
{
    // Points from the target back to the eye, so the camera looks along its own negative z. The up
    // vector must not be parallel to it, or s and u become zero and the matrix cannot be inverted.
    const Vec3 f = unit(eye - target);
    const Vec3 s = unit(cross(up, f));
    const Vec3 u = cross(f, s);
    Matrix r = Matrix::identity();
    const Vec3 rows[3] = {s, u, f};
    for (int i = 0; i < 3; ++i) {
        r.m[4 * i] = rows[i].x;
        r.m[4 * i + 1] = rows[i].y;
        r.m[4 * i + 2] = rows[i].z;
    }
    Matrix t = Matrix::identity();
    t.m[3] = -eye.x;
    t.m[7] = -eye.y;
    t.m[11] = -eye.z;
    // Moves the eye to the origin first and rotates afterwards; the other order would rotate about
    // the world's origin.
    return r * t;
}

Matrix Camera::perspective() const
{
    const float w = float(width);
    const float h = float(height);
    const float aspect = w / h;
    // The field of view is the vertical angle in degrees. At 90 degrees c is 1, and an image of
    // 800 x 400 then has 0.5 in m[0]. Height and angle must not be zero, and the near and far
    // planes must differ.
    const float c = 1 / std::tan(fieldOfView * kDegrees * 0.5f);
    const float k = 1 / (nearPlane - farPlane);
    Matrix p{};
    p.m[0] = c / aspect;
    p.m[5] = c;
    p.m[10] = (nearPlane + farPlane) * k;
    p.m[11] = (2 * nearPlane * farPlane) * k;
    // Makes w the distance in front of the eye. After the division the near plane lies at depth -1
    // and the far plane at 1.
    p.m[14] = -1;
    return p;
}

Matrix Camera::viewport() const
{
    const float w = float(width);
    const float h = float(height);
    Matrix v = Matrix::identity();
    // Maps -1 to 1 onto 0 to the width, the height and, for depth, 1. The y axis is not flipped,
    // so image y grows in the direction of up.
    v.m[0] = w * 0.5f;
    v.m[3] = w * 0.5f;
    v.m[5] = h * 0.5f;
    v.m[7] = h * 0.5f;
    v.m[10] = 0.5f;
    v.m[11] = 0.5f;
    return v;
}

// The identity stands where volumeToImage has the volume transform. With the same grouping of
// products, both give equal results when that transform is the identity.
Matrix Camera::worldToImage() const { return viewport() * (perspective() * (lookAt() * Matrix::identity())); }

Matrix Camera::volumeToImage() const { return viewport() * (perspective() * (lookAt() * volumeTransform)); }

// Scales first and then translates: with scale 2 and translation 10, a coordinate of 3 maps to 16.
Matrix scaleTranslation(Vec3 scale, Vec3 translation)
{
    Matrix m = Matrix::identity();
    m.m[0] = scale.x;
    m.m[5] = scale.y;
    m.m[10] = scale.z;
    m.m[3] = translation.x;
    m.m[7] = translation.y;
    m.m[11] = translation.z;
    return m;
}

} // namespace demobody
