#pragma once

#include "demobody/Shapes.h"

// The generator's own copy of the render-parameter matrices, so that it needs none of the
// framework. The arithmetic is the viewer's, operation for operation, in single precision:
// a test compares both bit for bit, so that generator and viewer cannot disagree about
// where a pixel's ray runs.
//
// Matrices are row-major (element (r, c) at 4r + c) and multiply column vectors.
namespace demobody {

struct Matrix
{
    float m[16];

    static Matrix identity();
    // a * b: the rightmost factor acts first.
    friend Matrix operator*(const Matrix& a, const Matrix& b);
    // The cofactor inverse; all zero when the determinant is exactly 0.
    Matrix inverse() const;
    // M (x, y, z, 1), divided by w unless w is 1 or |w| <= 1e-15.
    Vec3 map(Vec3 p) const;
};

struct Camera
{
    int width = 0, height = 0; // the image in pixels
    float fieldOfView = 0;     // vertical, degrees
    float nearPlane = 0, farPlane = 0;
    Vec3 eye, target, up;
    Matrix volumeTransform = Matrix::identity(); // volume coordinates to world

    Matrix lookAt() const;
    Matrix perspective() const;
    Matrix viewport() const;
    // W P L
    Matrix worldToImage() const;
    // W P L X: volume coordinates to pixels (x right, y up) with depth 0 (near) to 1 (far).
    Matrix volumeToImage() const;
};

// A transform of scale then translation, the only kind a dataset file can hold.
Matrix scaleTranslation(Vec3 scale, Vec3 translation);

} // namespace demobody
