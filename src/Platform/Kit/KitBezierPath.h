#pragma once

#include <vector>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

// How the corners of a stroked path are joined.
enum class KitLineJoinStyle
{
    MITER = 0,
    ROUND = 1,
    BEVEL = 2,
};

// A path of lines and circular arcs in points (y up), filled, stroked or clipped to by
// KitGraphics. It keeps its elements so that a shape can be checked without drawing it.
class KitBezierPath
{
public:
    enum class ElementType
    {
        MOVE,
        LINE,
        // A circular arc about `centre` from `startAngle` to `endAngle` (radians), turning
        // counter-clockwise when `positive`; `point` is where it ends.
        ARC,
        CLOSE,
    };
    struct Element
    {
        ElementType type = ElementType::MOVE;
        KitPoint point;
        KitPoint centre;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool positive = true;
    };

    void moveToPoint(KitPoint point);
    void lineToPoint(KitPoint point);
    // From the current point towards `corner`, bending round it with the radius onto the line
    // from `corner` to `to`: a line to where the arc begins, then the arc, which ends on that
    // second line. Points in a line give a line to the corner.
    void appendArcFromPoint(KitPoint corner, KitPoint to, double radius);
    void closePath();

    // The end of the last element (the start of the figure after a close).
    KitPoint currentPoint() const { return mCurrent; }
    bool isEmpty() const { return mElements.empty(); }
    const std::vector<Element>& elements() const { return mElements; }

    double lineWidth() const { return mLineWidth; }
    void setLineWidth(double width) { mLineWidth = width; }
    KitLineJoinStyle lineJoinStyle() const { return mLineJoin; }
    void setLineJoinStyle(KitLineJoinStyle style) { mLineJoin = style; }

private:
    std::vector<Element> mElements;
    KitPoint mCurrent;
    KitPoint mFigureStart;
    double mLineWidth = 1;
    KitLineJoinStyle mLineJoin = KitLineJoinStyle::MITER;
};

} // namespace zebPlatform
