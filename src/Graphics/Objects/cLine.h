#pragma once

#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Tuples/cPoint.h"

namespace zebGeometry {

// A line segment between two live points; its bounding box follows them.
class cLine : public zebGraphics::cGraphicsObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cLine)
    static const zebCore::cProperty* START_POINT_PROPERTY;
    static const zebCore::cProperty* END_POINT_PROPERTY;

    // Both points at the origin; the box is left as made.
    cLine();
    // New points with the other's coordinates.
    cLine(const cLine& other);
    ~cLine() override;

    zebGraphics::cGraphicsObject* clone() const override { return new cLine(*this); }
    zebGraphics::cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    // The point objects themselves: the line moves with them.
    zebMath::cPoint3<float>* getStartPoint() const { return mStartPoint.get(); }
    zebMath::cPoint3<float>* getEndPoint() const { return mEndPoint.get(); }
    // Null and the point held keep the points; another point is followed from then on and
    // fires its property. The box is recomputed in every case.
    void setStartPoint(zebMath::cPoint3<float>* point);
    void setEndPoint(zebMath::cPoint3<float>* point);

    // A point moved.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    void updateBoundingBox();

    zebTypes::tPointer<zebMath::cPoint3<float>> mStartPoint;
    zebTypes::tPointer<zebMath::cPoint3<float>> mEndPoint;
};

} // namespace zebGeometry
