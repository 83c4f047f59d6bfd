/*
 * Evaluates and builds the analytic shapes. The builders fill just the fields their kind uses, and
 * distance() and bounds() switch on the kind to read them back, so a new kind needs a case in
 * both. Solids are combined by taking the larger distance for an intersection, the negated one for
 * a complement and the smaller one for a union. z grows downwards, so a top has a smaller z than
 * its bottom.
 */
#include "demobody/Shapes.h"

#include <algorithm>

namespace demobody {

namespace {

// The usual first-order distance to an ellipse or ellipsoid: exact on the surface and on
// the axes, close elsewhere.
float ellipsoidDistance(Vec3 q, Vec3 r)
{
    // length(a) is 1 on the surface, and b turns the excess into millimetres. On an axis with
    // radius 10, a point at 15 gives 1.5 * 0.5 / 0.15 = 5. The radii must not be zero.
    const Vec3 a{q.x / r.x, q.y / r.y, q.z / r.z};
    const Vec3 b{q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)};
    const float k1 = length(b);
    // At the centre the formula would divide by zero; the nearest surface is the smallest radius
    // away.
    if (k1 == 0)
        return -std::min({r.x, r.y, r.z});
    const float k0 = length(a);
    return k0 * (k0 - 1) / k1;
}

float ellipseDistance(float x, float y, float rx, float ry)
{
    // A zero z adds nothing to either length, which leaves the two-dimensional case.
    return ellipsoidDistance(Vec3{x, y, 0}, Vec3{rx, ry, 1});
}

// Inside when both are; the distance outside a corner is the Euclidean one.
float intersect2(float d1, float d2)
{
    // Distances 3 and 4 beyond the two faces give 5 from the edge.
    if (d1 > 0 && d2 > 0)
        return std::sqrt(d1 * d1 + d2 * d2);
    return std::max(d1, d2);
}

// The ribs are open over the front 80 degrees: sin(-50 degrees).
constexpr float kRingOpening = -0.766f;

} // namespace

float distance(const Shape& s, Vec3 p)
{
    switch (s.kind) {
    case ShapeKind::Ellipsoid:
        return ellipsoidDistance(p - s.a, s.radii);
    case ShapeKind::EllipsoidShell: {
        const Vec3 q = p - s.a;
        const float outer = ellipsoidDistance(q, s.radii);
        // The thickness must be less than every radius, or the inner ellipsoid degenerates.
        const float inner = ellipsoidDistance(q, Vec3{s.radii.x - s.r, s.radii.y - s.r, s.radii.z - s.r});
        // Inside the outer surface, outside the inner one, and not below the cut: points with z
        // above z0 are removed.
        return std::max({outer, -inner, p.z - s.z0});
    }
    case ShapeKind::Capsule: {
        const Vec3 pa = p - s.a;
        const Vec3 ba = s.b - s.a;
        // Clamping holds the nearest point between the two ends, which makes the caps round. The
        // ends must differ, as their squared distance is the divisor.
        const float t = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
        return length(pa - ba * t) - s.r;
    }
    case ShapeKind::EllipticCylinder: {
        const float d2 = ellipseDistance(p.x - s.a.x, p.y - s.a.y, s.radii.x, s.radii.y);
        // Negative between z0 and z1, which requires z0 to be the smaller.
        const float dz = std::max(s.z0 - p.z, p.z - s.z1);
        return intersect2(d2, dz);
    }
    case ShapeKind::EllipticRing: {
        const float qx = p.x - s.a.x;
        const float qy = p.y - s.a.y;
        const float qz = p.z - s.a.z;
        // The ellipse point with the same parametric angle stands in for the nearest one, which
        // has no simple formula; the two agree on the axes and for a circle.
        const float angle = std::atan2(qy / s.radii.y, qx / s.radii.x);
        const float ex = s.radii.x * std::cos(angle);
        const float ey = s.radii.y * std::sin(angle);
        const float ring = std::sqrt((qx - ex) * (qx - ex) + (qy - ey) * (qy - ey) + qz * qz) - s.r;
        // y grows towards the front, so the front is where qy is largest.
        const float opening = qy + kRingOpening * s.radii.y;
        // Points count as inside only where qy is below 0.766 of the y radius: with 100 mm,
        // everything beyond 76.6 mm in front is open.
        return std::max(ring, opening);
    }
    }
    return 1e30f;
}

float distance(const std::vector<Shape>& shapes, Vec3 p)
{
    // An empty list therefore gives 1e30, far outside.
    float d = 1e30f;
    for (const Shape& shape : shapes)
        d = std::min(d, distance(shape, p));
    return d;
}

// A box that holds every point where distance() is negative; it may be larger than the shape but
// must not be smaller, or voxels limited to it would be lost.
Box bounds(const Shape& s)
{
    switch (s.kind) {
    case ShapeKind::Ellipsoid:
    case ShapeKind::EllipsoidShell: {
        Box box{s.a - s.radii, s.a + s.radii};
        // Nothing of the shell remains below the cut, so the box can end there.
        if (s.kind == ShapeKind::EllipsoidShell)
            box.max.z = std::min(box.max.z, s.z0);
        return box;
    }
    case ShapeKind::Capsule:
        return {Vec3{std::min(s.a.x, s.b.x) - s.r, std::min(s.a.y, s.b.y) - s.r, std::min(s.a.z, s.b.z) - s.r},
                Vec3{std::max(s.a.x, s.b.x) + s.r, std::max(s.a.y, s.b.y) + s.r, std::max(s.a.z, s.b.z) + s.r}};
    case ShapeKind::EllipticCylinder:
        return {Vec3{s.a.x - s.radii.x, s.a.y - s.radii.y, s.z0}, Vec3{s.a.x + s.radii.x, s.a.y + s.radii.y, s.z1}};
    case ShapeKind::EllipticRing:
        // The front ends at the opening instead of the full radius. kRingOpening is negative, so
        // subtracting it moves forward: radius 100 and tube 5 give 81.6.
        return {Vec3{s.a.x - s.radii.x - s.r, s.a.y - s.radii.y - s.r, s.a.z - s.r},
                Vec3{s.a.x + s.radii.x + s.r, s.a.y - kRingOpening * s.radii.y + s.r, s.a.z + s.r}};
    }
    return {};
}

Shape ellipsoid(Vec3 centre, Vec3 radii)
{
    Shape s;
    s.kind = ShapeKind::Ellipsoid;
    s.a = centre;
    s.radii = radii;
    return s;
}

Shape sphere(Vec3 centre, float radius) { return ellipsoid(centre, Vec3{radius, radius, radius}); }

Shape ellipsoidShell(Vec3 centre, Vec3 radii, float thickness, float cutBelowZ)
{
    Shape s = ellipsoid(centre, radii);
    s.kind = ShapeKind::EllipsoidShell;
    s.r = thickness;
    s.z0 = cutBelowZ;
    return s;
}

Shape capsule(Vec3 a, Vec3 b, float radius)
{
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.a = a;
    s.b = b;
    s.r = radius;
    return s;
}

Shape ellipticCylinder(Vec3 centre, float rx, float ry, float zTop, float zBottom)
{
    Shape s;
    s.kind = ShapeKind::EllipticCylinder;
    s.a = centre;
    // The z radius is not used, nor is the centre's z: the two heights alone bound the cylinder.
    s.radii = Vec3{rx, ry, 0};
    s.z0 = zTop;
    s.z1 = zBottom;
    return s;
}

Shape ellipticRing(Vec3 centre, float rx, float ry, float tube)
{
    Shape s;
    s.kind = ShapeKind::EllipticRing;
    s.a = centre;
    s.radii = Vec3{rx, ry, 0};
    s.r = tube;
    return s;
}

// Every position moves towards or away from the centre and every length is multiplied, so the
// shape keeps its proportions. f must be positive, since a negative one would make the radii
// negative.
Shape scaled(const Shape& shape, Vec3 centre, float f)
{
    Shape s = shape;
    s.a = centre + (shape.a - centre) * f;
    s.b = centre + (shape.b - centre) * f;
    s.radii = shape.radii * f;
    s.r = shape.r * f;
    // Heights are positions, not lengths: with the centre at 100 and f = 0.5, a top at 60 moves to
    // 80.
    s.z0 = centre.z + (shape.z0 - centre.z) * f;
    s.z1 = centre.z + (shape.z1 - centre.z) * f;
    return s;
}

} // namespace demobody
