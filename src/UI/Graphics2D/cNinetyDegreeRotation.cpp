#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace zebUI {

bool cNinetyDegreeRotation::isQuarterTurn() const
{
    return this == NINETY_DEGREES.get() || this == TWO_SEVENTY_DEGREES.get();
}

zebMath::cPoint2<int>* cNinetyDegreeRotation::convertPoint(const cNinetyDegreeRotation* rotation,
                                                            const zebMath::cPoint2<int>* point)
{
    int x = point->x, y = point->y;
    turn(rotation, x, y);
    return new zebMath::cPoint2<int>(x, y);
}

zebMath::cPoint2<float>* cNinetyDegreeRotation::convertPoint(const cNinetyDegreeRotation* rotation,
                                                              const zebMath::cPoint2<float>* point)
{
    float x = point->x, y = point->y;
    turn(rotation, x, y);
    return new zebMath::cPoint2<float>(x, y);
}

zebMath::cVector2<float>* cNinetyDegreeRotation::convertVector(const cNinetyDegreeRotation* rotation,
                                                                const zebMath::cVector2<float>* vector)
{
    float x = vector->x, y = vector->y;
    turn(rotation, x, y);
    return new zebMath::cVector2<float>(x, y);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNinetyDegreeRotation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cNinetyDegreeRotation>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, ZERO_DEGREES, "0", 0.0f)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, NINETY_DEGREES, "90", 90.0f)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, ONE_EIGHTY_DEGREES, "180", 180.0f)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cNinetyDegreeRotation, TWO_SEVENTY_DEGREES, "270", 270.0f)
