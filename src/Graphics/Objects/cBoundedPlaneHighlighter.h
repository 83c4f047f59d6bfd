#pragma once

#include "Core/Values/cNumber.h"
#include "Geometry/cBoundedPlane.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

// Marks the border and corners of a bounded plane in yellow, in the plane's own frame: any
// edge bit draws the whole border; each corner bit its corner. Corner bits: 1 (0, 0),
// 2 (width, 0), 4 (width, height), 8 (0, height). Its properties are not answered by the
// generic getter.
class cBoundedPlaneHighlighter : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cBoundedPlaneHighlighter)
    static const zebCore::cProperty* BOUNDED_PLANE_PROPERTY;
    static const zebCore::cProperty* DRAW_EDGES_MASK_PROPERTY;
    static const zebCore::cProperty* DRAW_POINTS_MASK_PROPERTY;

    explicit cBoundedPlaneHighlighter(zebGeometry::cBoundedPlane* plane = nullptr, const int& edgesMask = 0,
                                      const int& pointsMask = 0);
    // The same plane; new numbers with the other's mask values.
    cBoundedPlaneHighlighter(const cBoundedPlaneHighlighter& other);
    ~cBoundedPlaneHighlighter() override;

    cGraphicsObject* clone() const override { return new cBoundedPlaneHighlighter(*this); }
    cGLGraphicsObject* createGLObject() const override;

    zebGeometry::cBoundedPlane* getBoundedPlane() const { return mBoundedPlane.get(); }
    zebCore::cNumber<int>* getDrawEdgesMask() const { return mDrawEdgesMask.get(); }
    zebCore::cNumber<int>* getDrawPointsMask() const { return mDrawPointsMask.get(); }
    // Null accepted.
    bool setBoundedPlane(zebGeometry::cBoundedPlane* plane);
    // Null refused.
    bool setDrawEdgesMask(zebCore::cNumber<int>* mask);
    bool setDrawPointsMask(zebCore::cNumber<int>* mask);

    // Highlights the part a plane hit names: codes 0 to 7 an edge (two codes per edge, in the
    // hit's order y = 0, y = height, x = 0, x = width), the points mask kept; codes 8 to 11 a
    // corner ((0, 0), (0, height), (width, 0), (width, height)) and no edge; any other code
    // no edge, the points mask kept.
    void setHighlightedPart(const int& code);
    // Neither corners nor edges.
    void clearHighlight();

private:
    zebTypes::tPointer<zebGeometry::cBoundedPlane> mBoundedPlane;
    zebTypes::tPointer<zebCore::cNumber<int>> mDrawEdgesMask;
    zebTypes::tPointer<zebCore::cNumber<int>> mDrawPointsMask;
};

} // namespace zebGraphics
