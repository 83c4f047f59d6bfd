/*
 * Keeps a shadow's colour, offset and blur as three objects that are never null: the constructors
 * fill gaps with defaults and the setters refuse null. The generic property calls lead to the same
 * members and setters, so both ways of changing a value follow the same rules. The factory
 * functions copy the colour they are given, so a caller's later changes to it do not reach the
 * shadow.
 */
#include "UI/Graphics2D/cShadow.h"

namespace zebUI {

cShadow::cShadow()
    : cShadow(nullptr, nullptr, nullptr)
{
}

// Each argument is defaulted on its own: with only a blur of 4 given, the shadow is half-opaque
// black at (2, -2) with blur 4.
cShadow::cShadow(zebMath::cColor4<float>* color, zebMath::cTuple2<float>* offset, zebCore::cNumber<float>* blur)
    : mColor(color != nullptr ? color : new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 0.5f))
    , mOffset(offset != nullptr ? offset : new zebMath::cTuple2<float>(2.0f, -2.0f))
    , mBlur(blur != nullptr ? blur : new zebCore::cNumber<float>(0.0f))
{
}

// The bases are built afresh, so the other shadow's event producer state, such as its listeners,
// is not taken over.
cShadow::cShadow(const cShadow& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer()
    , mColor(new zebMath::cColor4<float>(*other.mColor))
    , mOffset(new zebMath::cTuple2<float>(other.mOffset->x, other.mOffset->y))
    , mBlur(new zebCore::cNumber<float>(other.mBlur->get()))
{
}

cShadow::~cShadow() = default;

cShadow* cShadow::createDropShadow()
{
    const zebMath::cColor4<float> halfBlack(0.0f, 0.0f, 0.0f, 0.5f);
    // Passing a local's address is fine because the overload copies the colour before this
    // returns.
    return createDropShadow(&halfBlack);
}

cShadow* cShadow::createDropShadow(const zebMath::cColor4<float>* color)
{
    // The two overloads call each other, but this ends after one round because the other passes a
    // colour that is not null.
    if (color == nullptr)
        return createDropShadow();
    return new cShadow(new zebMath::cColor4<float>(*color), new zebMath::cTuple2<float>(3.0f, -3.0f),
                       new zebCore::cNumber<float>(3.0f));
}

cShadow* cShadow::createGlow(const zebMath::cColor4<float>* color)
{
    // A null colour goes on to the constructor, which puts in black at half opacity.
    return new cShadow(color != nullptr ? new zebMath::cColor4<float>(*color) : nullptr,
                       new zebMath::cTuple2<float>(0.0f, 0.0f), new zebCore::cNumber<float>(8.0f));
}

bool cShadow::setColor(zebMath::cColor4<float>* color)
{
    return setNonNullObjectProperty(this, COLOR_PROPERTY, mColor, color);
}

bool cShadow::setOffset(zebMath::cTuple2<float>* offset)
{
    return setNonNullObjectProperty(this, OFFSET_PROPERTY, mOffset, offset);
}

bool cShadow::setBlur(zebCore::cNumber<float>* blur)
{
    return setNonNullObjectProperty(this, BLUR_PROPERTY, mBlur, blur);
}

zebCore::cObject* cShadow::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == COLOR_PROPERTY)
        return mColor.get();
    if (property == OFFSET_PROPERTY)
        return mOffset.get();
    if (property == BLUR_PROPERTY)
        return mBlur.get();
    return cEventProducer::getPropertyValue(property);
}

bool cShadow::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another class turns into null in the cast, which the setter refuses, so the old
    // value stays.
    if (property == COLOR_PROPERTY)
        return setColor(dynamic_cast<zebMath::cColor4<float>*>(value));
    if (property == OFFSET_PROPERTY)
        return setOffset(dynamic_cast<zebMath::cTuple2<float>*>(value));
    if (property == BLUR_PROPERTY)
        return setBlur(dynamic_cast<zebCore::cNumber<float>*>(value));
    return cEventProducer::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cShadow, ZEB_FACTORY(zebUI::cShadow), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cShadow, COLOR_PROPERTY, "color", zebMath::cColor4<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cShadow, OFFSET_PROPERTY, "offset", zebMath::cTuple2<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cShadow, BLUR_PROPERTY, "blur", zebCore::cNumber<float>, nullptr, nullptr)
