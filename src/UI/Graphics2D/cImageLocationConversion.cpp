#include "UI/Graphics2D/cImageLocationConversion.h"

namespace zebUI {

cImageLocationConversion::cImageLocationConversion()
    : mImageLocation(new zebMath::cPoint2<float>(0, 0))
    , mImageScale(new zebMath::cVector2<float>(1, 1))
    , mImageSourceScale(new zebMath::cVector2<float>(1, 1))
    , mRotation(cNinetyDegreeRotation::ZERO_DEGREES.get())
{
}

zebMath::cPoint2<float>* cImageLocationConversion::mapViewPoint(const zebMath::cPoint2<float>* viewPoint) const
{
    return cNinetyDegreeRotation::convertPoint(mRotation, viewPoint);
}

zebMath::cVector2<float>* cImageLocationConversion::viewVectorToImageVector(const zebMath::cVector2<float>* v) const
{
    const float sx = mImageScale->x / mImageSourceScale->x;
    const float sy = mImageScale->y / mImageSourceScale->y;
    return new zebMath::cVector2<float>(v->x / sx, v->y / sy);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageLocationConversion, ZEB_FACTORY(zebUI::cImageLocationConversion),
                 zebCore::cEventProducer)
