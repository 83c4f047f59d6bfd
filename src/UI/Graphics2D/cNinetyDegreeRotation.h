#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"

namespace zebUI {

// The quarter turns by which a component's content can be shown.
class cNinetyDegreeRotation : public zebCore::cEnumeration<cNinetyDegreeRotation>
{
public:
    ZEB_DECLARE_CLASS(cNinetyDegreeRotation)

    static tConstant ZERO_DEGREES;
    static tConstant NINETY_DEGREES;
    static tConstant ONE_EIGHTY_DEGREES;
    static tConstant TWO_SEVENTY_DEGREES;

    float getDegrees() const { return mDegrees; }
    // True for 90 and 270 degrees.
    bool isQuarterTurn() const;
    // True for the turns that keep width and height (0 and 180).
    bool keepsExtents() const { return !isQuarterTurn(); }

    // (x, y) becomes (-y, x) at 90 degrees and (y, -x) at 270; 0 and 180 keep it.
    static zebMath::cPoint2<int>* convertPoint(const cNinetyDegreeRotation* rotation, const zebMath::cPoint2<int>* point);
    static zebMath::cPoint2<float>* convertPoint(const cNinetyDegreeRotation* rotation,
                                                  const zebMath::cPoint2<float>* point);
    static zebMath::cVector2<float>* convertVector(const cNinetyDegreeRotation* rotation,
                                                    const zebMath::cVector2<float>* vector);
    // The same rule on plain values.
    template <class T>
    static void turn(const cNinetyDegreeRotation* rotation, T& x, T& y)
    {
        const T x0 = x, y0 = y;
        if (rotation == NINETY_DEGREES.get()) {
            x = -y0;
            y = x0;
        } else if (rotation == TWO_SEVENTY_DEGREES.get()) {
            x = y0;
            y = -x0;
        }
    }

private:
    cNinetyDegreeRotation(const char* name, float degrees)
        : cEnumeration(name)
        , mDegrees(degrees)
    {
    }
    float mDegrees;
};

} // namespace zebUI
