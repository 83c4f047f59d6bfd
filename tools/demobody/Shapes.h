#pragma once

#include <cmath>
#include <vector>

// Analytic shapes of the synthetic body as signed distance functions in millimetres:
// negative inside, positive outside. Only ellipsoids and capsules are exact near the
// surface; the others are close approximations, which is all that voxelising and shading
// need.
namespace demobody {

struct Vec3
{
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalized(Vec3 a)
{
    const float l = length(a);
    return l > 0 ? a * (1.0f / l) : a;
}

// An axis-aligned box in millimetres.
struct Box
{
    Vec3 min{1e30f, 1e30f, 1e30f};
    Vec3 max{-1e30f, -1e30f, -1e30f};
};

enum class ShapeKind {
    Ellipsoid,
    EllipsoidShell, // an ellipsoid of the given thickness, cut off below (inferior to) a height
    Capsule,
    EllipticCylinder, // axis along z, between two heights
    EllipticRing,     // a tube around an ellipse in a plane of constant z, open at the front
};

struct Shape
{
    ShapeKind kind = ShapeKind::Ellipsoid;
    Vec3 a;        // centre, or first end of a capsule
    Vec3 b;        // second end of a capsule
    Vec3 radii;    // ellipsoid radii; ring radii (x, y); cylinder radii (x, y)
    float r = 0;   // capsule or tube radius; shell thickness
    float z0 = 0;  // cylinder top; shell cut height
    float z1 = 0;  // cylinder bottom
};

float distance(const Shape& shape, Vec3 p);
Box bounds(const Shape& shape);

// Union of shapes: the smallest distance.
float distance(const std::vector<Shape>& shapes, Vec3 p);

// The outward unit normal of a distance field by central differences.
template <class F>
Vec3 gradient(F field, Vec3 p, float h = 0.5f)
{
    const float dx = field(Vec3{p.x + h, p.y, p.z}) - field(Vec3{p.x - h, p.y, p.z});
    const float dy = field(Vec3{p.x, p.y + h, p.z}) - field(Vec3{p.x, p.y - h, p.z});
    const float dz = field(Vec3{p.x, p.y, p.z + h}) - field(Vec3{p.x, p.y, p.z - h});
    return normalized(Vec3{dx, dy, dz});
}

Shape ellipsoid(Vec3 centre, Vec3 radii);
Shape sphere(Vec3 centre, float radius);
Shape ellipsoidShell(Vec3 centre, Vec3 radii, float thickness, float cutBelowZ);
Shape capsule(Vec3 a, Vec3 b, float radius);
Shape ellipticCylinder(Vec3 centre, float rx, float ry, float zTop, float zBottom);
Shape ellipticRing(Vec3 centre, float rx, float ry, float tube);

// The shape scaled by s about a centre (the smaller second body).
Shape scaled(const Shape& shape, Vec3 centre, float s);

} // namespace demobody
