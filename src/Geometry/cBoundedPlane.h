#pragma once

#include "Geometry/cBoundingBox.h"
#include "Geometry/cOrientedPlane.h"
#include "Math/Tuples/cDimension.h"

namespace zebGeometry {

// An oriented plane limited to a rectangle in its own x-y frame, from the origin to
// (width, height, 0): the cut, clipping and slice planes.
class cBoundedPlane : public cOrientedPlane
{
public:
    ZEB_DECLARE_CLASS(cBoundedPlane)
    static const zebCore::cProperty* SIZE_PROPERTY;

    // Size (0, 0).
    cBoundedPlane();
    // The other's transforms copied; a new size with its width and height.
    cBoundedPlane(const cBoundedPlane& other);
    cBoundedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation);
    // A new size copied from the given one (0, 0 for null).
    cBoundedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation,
                  const zebMath::cDimension2<float>* size);
    ~cBoundedPlane() override;

    // The size object itself: callers change width and height through it.
    zebMath::cDimension2<float>* getSize() const { return mSize.get(); }
    // Refuses null; fires SIZE_PROPERTY for another object.
    bool setSize(zebMath::cDimension2<float>* size);

    // From another bounded plane the width and height are copied first (events only for
    // the components that differ); then the oriented plane's values.
    void set(const cOrientedPlane* other) override;
    void set(const cBoundedPlane* other);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // A new box (0, 0, 0)-(width, height, 0) in the plane's own frame; the caller owns it.
    cBoundingBox* createLocalBoundingBox() const;
    // The origin and the two corners next to it, (width, 0, 0) and (0, height, 0) of the
    // plane's frame, mapped by the whole transform.
    void getCorners(zebMath::cTuple3<float>* origin, zebMath::cTuple3<float>* xCorner,
                    zebMath::cTuple3<float>* yCorner) const;

    // The child transform seen from the opposite side: coronal (normal +y, the rectangle
    // moved up by its height) and sagittal (normal -x, its origin at y = width).
    void setReversedCoronalOrientation();
    void setReversedSagittalOrientation();

private:
    void setChildTranslation(int axis, float value);

    zebTypes::tPointer<zebMath::cDimension2<float>> mSize;
};

} // namespace zebGeometry
