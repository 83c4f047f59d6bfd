#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"

namespace zebUI {

// The quarter turns by which a component's content can be shown, with the helpers that turn
// points, vectors and sizes. Half a turn leaves points and vectors as they are, like no turn.
class cNinetyDegreeRotation : public zebCore::cEnumeration<cNinetyDegreeRotation>
{
public:
    ZEB_DECLARE_CLASS(cNinetyDegreeRotation)

    static tConstant ZERO_DEGREES;
    static tConstant NINETY_DEGREES;
    static tConstant ONE_EIGHTY_DEGREES;
    static tConstant TWO_SEVENTY_DEGREES;

    float getDegrees() const { return mDegrees; }

    // True for 0 and 180 degrees: width and height stay.
    static bool keepsAxes(const cNinetyDegreeRotation* rotation);
    // True for 90 and 270 degrees: width and height trade places.
    static bool swapsAxes(const cNinetyDegreeRotation* rotation);

    // New objects. Points: (x, y) becomes (-y, x) at 90 degrees and (y, -x) at 270; vectors
    // turn the other way, (y, -x) at 90 and (-y, x) at 270; the inverse forms undo them.
    static zebMath::cPoint2<float>* rotatePoint(const cNinetyDegreeRotation* rotation,
                                                const zebMath::cPoint2<float>* point);
    static zebMath::cPoint2<float>* inverseRotatePoint(const cNinetyDegreeRotation* rotation,
                                                       const zebMath::cPoint2<float>* point);
    static zebMath::cVector2<float>* rotateVector(const cNinetyDegreeRotation* rotation,
                                                  const zebMath::cVector2<float>* vector);
    static zebMath::cVector2<float>* inverseRotateVector(const cNinetyDegreeRotation* rotation,
                                                         const zebMath::cVector2<float>* vector);
    // (height, width) for the turns that swap the axes, else a copy.
    static zebMath::cDimension2<int>* rotateDimensions(const cNinetyDegreeRotation* rotation,
                                                       const zebMath::cDimension2<int>* dimensions);
    // The constant whose display text is the text, or null.
    static const cNinetyDegreeRotation* find(const zebCore::cStringBase& text);

    // The point rule on plain values, for callers that turn many points.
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
    // The inverse of turn.
    template <class T>
    static void turnBack(const cNinetyDegreeRotation* rotation, T& x, T& y)
    {
        turn(rotation == NINETY_DEGREES.get()        ? TWO_SEVENTY_DEGREES.get()
             : rotation == TWO_SEVENTY_DEGREES.get() ? NINETY_DEGREES.get()
                                                     : rotation,
             x, y);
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
