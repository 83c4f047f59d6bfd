/*
 * Keeps the scale and pixel size shared by images of every sample type, and answers the scale by
 * property as well. The scale is a separate object that can be replaced but is never null, whereas
 * the pixel size is a member changed in place.
 */
#include "Imaging/Images/cImageBase.h"

namespace zebImaging {

cImageBase::cImageBase(const zebMath::cTuple2<float>* scale)
    : mScale(new zebMath::cTuple2<float>(scale != nullptr ? scale->x : 1.0f, scale != nullptr ? scale->y : 1.0f))
    , mPixelSize(1.0f, 1.0f)
{
}

// Dereferencing the other's scale needs no check, since the constructors always create one and
// setScale refuses null. The copy gets its own tuple, so later changes to one image's scale leave
// the other's alone.
cImageBase::cImageBase(const cImageBase& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer(other)
    , mScale(new zebMath::cTuple2<float>(*other.mScale))
    , mPixelSize(other.mPixelSize)
{
}

cImageBase::~cImageBase() = default;

bool cImageBase::setScale(zebMath::cTuple2<float>* scale)
{
    return setNonNullObjectProperty(this, SCALE_PROPERTY, mScale, scale);
}

void cImageBase::setPixelSize(float width, float height)
{
    const float values[2] = {width, height};
    mPixelSize.setValues(values, 2);
}

zebCore::cObject* cImageBase::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == SCALE_PROPERTY)
        return mScale.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cImageBase::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type becomes null in the cast and is refused like null, leaving the held
    // scale as it was.
    if (property == SCALE_PROPERTY)
        return setScale(dynamic_cast<zebMath::cTuple2<float>*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cImageBase, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebImaging::cImageBase, SCALE_PROPERTY, "scale", zebMath::cTuple2<float>, nullptr, nullptr)
