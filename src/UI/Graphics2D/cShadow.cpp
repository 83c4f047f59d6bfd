#include "UI/Graphics2D/cShadow.h"

namespace zebUI {

cShadow::cShadow()
    : cShadow(nullptr, nullptr, nullptr)
{
}

cShadow::cShadow(zebMath::cColor4<float>* color, zebMath::cVector2<float>* offset, zebCore::cNumber<float>* blurRadius)
    : mColor(color != nullptr ? color : new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 1.0f / 3.0f))
    , mOffset(offset != nullptr ? offset : new zebMath::cVector2<float>(0.0f, 0.0f))
    , mBlurRadius(blurRadius != nullptr ? blurRadius : new zebCore::cNumber<float>(0.0f))
{
}

cShadow::cShadow(const cShadow& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer()
    , mColor(new zebMath::cColor4<float>(other.mColor->x, other.mColor->y, other.mColor->z, other.mColor->w))
    , mOffset(new zebMath::cVector2<float>(other.mOffset->x, other.mOffset->y))
    , mBlurRadius(new zebCore::cNumber<float>(other.mBlurRadius->get()))
{
}

cShadow::~cShadow() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cShadow, ZEB_FACTORY(zebUI::cShadow), zebCore::cEventProducer)
