/*
 * Records a path as a list of elements and works out the geometry of rounded corners. Each call
 * appends to the list and moves the current point, which the next arc uses as its incoming side,
 * so calls must come in drawing order.
 */
#include "Platform/Kit/KitBezierPath.h"

#include <algorithm>
#include <cmath>

namespace zebPlatform {

void KitBezierPath::moveToPoint(KitPoint point)
{
    Element e;
    e.type = ElementType::MOVE;
    e.point = point;
    mElements.push_back(e);
    mCurrent = point;
    mFigureStart = point;
}

void KitBezierPath::lineToPoint(KitPoint point)
{
    Element e;
    e.type = ElementType::LINE;
    e.point = point;
    mElements.push_back(e);
    mCurrent = point;
}

void KitBezierPath::appendArcFromPoint(KitPoint corner, KitPoint to, double radius)
{
    // Unit vectors from the corner back to the current point and on to the target.
    const double ax = mCurrent.x - corner.x, ay = mCurrent.y - corner.y;
    const double bx = to.x - corner.x, by = to.y - corner.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A zero radius or a side without length has no arc, and the divisions by la and lb below need
    // both above zero.
    if (radius <= 0 || la == 0 || lb == 0) {
        lineToPoint(corner);
        return;
    }
    const double ux = ax / la, uy = ay / la, vx = bx / lb, vy = by / lb;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const double cosine = std::clamp(ux * vx + uy * vy, -1.0, 1.0);
    const double angle = std::acos(cosine);
    // At angle 0 the tangent below would divide by zero, and at pi the unit vectors cancel,
    // leaving no bisector.
    if (angle < 1e-9 || std::fabs(angle - M_PI) < 1e-9) {
        lineToPoint(corner);
        return;
    }
    // For a right angle and radius 5, the arc begins and ends 5 from the corner, with its centre
    // about 7.07 away.
    const double tangent = radius / std::tan(angle / 2);
    const KitPoint start{corner.x + ux * tangent, corner.y + uy * tangent};
    const KitPoint end{corner.x + vx * tangent, corner.y + vy * tangent};
    const double bisector = std::hypot(ux + vx, uy + vy);
    const double toCentre = radius / std::sin(angle / 2);
    const KitPoint centre{corner.x + (ux + vx) / bisector * toCentre, corner.y + (uy + vy) / bisector * toCentre};
    lineToPoint(start);
    Element e;
    e.type = ElementType::ARC;
    e.point = end;
    e.centre = centre;
    e.radius = radius;
    e.startAngle = std::atan2(start.y - centre.y, start.x - centre.x);
    e.endAngle = std::atan2(end.y - centre.y, end.x - centre.x);
    // The short way round, which is the side the corner lies on.
    double sweep = e.endAngle - e.startAngle;
    // From 170 to -100 degrees the raw sweep is -270, which becomes +90, so the arc turns
    // counter-clockwise.
    while (sweep > M_PI)
        sweep -= 2 * M_PI;
    while (sweep <= -M_PI)
        sweep += 2 * M_PI;
    e.positive = sweep > 0;
    mElements.push_back(e);
    mCurrent = end;
}

void KitBezierPath::closePath()
{
    Element e;
    e.type = ElementType::CLOSE;
    e.point = mFigureStart;
    mElements.push_back(e);
    mCurrent = mFigureStart;
}

} // namespace zebPlatform
