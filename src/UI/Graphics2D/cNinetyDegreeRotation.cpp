/*
 * Turns points, vectors and sizes by quarter turns, choosing the case by comparing the rotation's
 * pointer with the shared constants. The point and vector functions go through one helper, which
 * copies the coordinates, turns them with turn or turnBack and returns a new object, so the
 * argument is never changed. Text is matched to a constant by find.
 */
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

#include "Core/Text/cString.h"

namespace zebUI {

// Not simply the opposite of swapsAxes: a pointer that is none of the four constants gets false
// from both.
bool cNinetyDegreeRotation::keepsAxes(const cNinetyDegreeRotation* rotation)
{
    return rotation == ZERO_DEGREES.get() || rotation == ONE_EIGHTY_DEGREES.get();
}

bool cNinetyDegreeRotation::swapsAxes(const cNinetyDegreeRotation* rotation)
{
    return rotation == NINETY_DEGREES.get() || rotation == TWO_SEVENTY_DEGREES.get();
}

namespace {

// A new point or vector of the same class, turned forwards or back.
template <class P>
P* turned(const cNinetyDegreeRotation* rotation, const P* p, bool back)
{
    float x = p->x, y = p->y;
    if (back)
        cNinetyDegreeRotation::turnBack(rotation, x, y);
    else
        cNinetyDegreeRotation::turn(rotation, x, y);
    return new P(x, y);
}

} // namespace

zebMath::cPoint2<float>* cNinetyDegreeRotation::rotatePoint(const cNinetyDegreeRotation* rotation,
                                                            const zebMath::cPoint2<float>* point)
{
    return turned(rotation, point, false);
}

zebMath::cPoint2<float>* cNinetyDegreeRotation::inverseRotatePoint(const cNinetyDegreeRotation* rotation,
                                                                   const zebMath::cPoint2<float>* point)
{
    return turned(rotation, point, true);
}

// Vectors turn the other way round from points.
zebMath::cVector2<float>* cNinetyDegreeRotation::rotateVector(const cNinetyDegreeRotation* rotation,
                                                              const zebMath::cVector2<float>* vector)
{
    // Back is true here on purpose: at 90 degrees the vector (3, 1) becomes (1, -3), where the
    // point becomes (-1, 3).
    return turned(rotation, vector, true);
}

zebMath::cVector2<float>* cNinetyDegreeRotation::inverseRotateVector(const cNinetyDegreeRotation* rotation,
                                                                     const zebMath::cVector2<float>* vector)
{
    return turned(rotation, vector, false);
}

// At 90 or 270 degrees 640 by 480 becomes 480 by 640. No sign changes, so sizes stay positive.
zebMath::cDimension2<int>* cNinetyDegreeRotation::rotateDimensions(const cNinetyDegreeRotation* rotation,
                                                                   const zebMath::cDimension2<int>* dimensions)
{
    if (swapsAxes(rotation))
        return new zebMath::cDimension2<int>(dimensions->y, dimensions->x);
    return new zebMath::cDimension2<int>(dimensions->x, dimensions->y);
}

// The text must match exactly: "90" finds the quarter turn, while "90.0" and "450" give null.
const cNinetyDegreeRotation* cNinetyDegreeRotation::find(const zebCore::cStringBase& text)
{
    const zebCore::cRawArray<const cNinetyDegreeRotation*>* values = getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const cNinetyDegreeRotation* value = values->get(i); value != nullptr && value->toString() == text)
            return value;
    return nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNinetyDegreeRotation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cNinetyDegreeRotation>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, ZERO_DEGREES, "0", 0.0f)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, NINETY_DEGREES, "90", 90.0f)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, ONE_EIGHTY_DEGREES, "180", 180.0f)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, TWO_SEVENTY_DEGREES, "270", 270.0f)
