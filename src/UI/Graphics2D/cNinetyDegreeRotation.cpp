#include "UI/Graphics2D/cNinetyDegreeRotation.h"

#include "Core/Text/cString.h"

namespace zebUI {

bool cNinetyDegreeRotation::keepsAxes(const cNinetyDegreeRotation* rotation)
{
    return rotation == ZERO_DEGREES.get() || rotation == ONE_EIGHTY_DEGREES.get();
}

bool cNinetyDegreeRotation::swapsAxes(const cNinetyDegreeRotation* rotation)
{
    return rotation == NINETY_DEGREES.get() || rotation == TWO_SEVENTY_DEGREES.get();
}

zebMath::cPoint2<float>* cNinetyDegreeRotation::rotatePoint(const cNinetyDegreeRotation* rotation,
                                                            const zebMath::cPoint2<float>* point)
{
    float x = point->x, y = point->y;
    turn(rotation, x, y);
    return new zebMath::cPoint2<float>(x, y);
}

zebMath::cPoint2<float>* cNinetyDegreeRotation::inverseRotatePoint(const cNinetyDegreeRotation* rotation,
                                                                   const zebMath::cPoint2<float>* point)
{
    float x = point->x, y = point->y;
    turnBack(rotation, x, y);
    return new zebMath::cPoint2<float>(x, y);
}

zebMath::cVector2<float>* cNinetyDegreeRotation::rotateVector(const cNinetyDegreeRotation* rotation,
                                                              const zebMath::cVector2<float>* vector)
{
    float x = vector->x, y = vector->y;
    turnBack(rotation, x, y);
    return new zebMath::cVector2<float>(x, y);
}

zebMath::cVector2<float>* cNinetyDegreeRotation::inverseRotateVector(const cNinetyDegreeRotation* rotation,
                                                                     const zebMath::cVector2<float>* vector)
{
    float x = vector->x, y = vector->y;
    turn(rotation, x, y);
    return new zebMath::cVector2<float>(x, y);
}

zebMath::cDimension2<int>* cNinetyDegreeRotation::rotateDimensions(const cNinetyDegreeRotation* rotation,
                                                                   const zebMath::cDimension2<int>* dimensions)
{
    if (swapsAxes(rotation))
        return new zebMath::cDimension2<int>(dimensions->y, dimensions->x);
    return new zebMath::cDimension2<int>(dimensions->x, dimensions->y);
}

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
