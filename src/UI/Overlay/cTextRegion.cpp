#include "UI/Overlay/cTextRegion.h"

#include "Core/Objects/CopyOf.h"
#include "Core/Text/cStringTokenizer.h"

namespace zebUI {

cTextRegion::cTextRegion()
    : cTextRegion(cHorizontalAlignmentType::LEFT.get(), cVerticalAlignmentType::BOTTOM.get(), true)
{
    mFillRectangle->set(true);
}

cTextRegion::cTextRegion(const cHorizontalAlignmentType* horizontal, const cVerticalAlignmentType* vertical,
                         const bool& bottomUp)
    : mEnabled(new zebCore::cBoolean(true))
    , mFont(new cFont())
    , mHorizontal(horizontal)
    , mVertical(vertical)
    , mRectangle(new zebMath::cRectangle<float>(0.0f, 0.0f, -1.0f, -1.0f))
    , mBottomUp(new zebCore::cBoolean(bottomUp))
    , mFillRectangle(new zebCore::cBoolean(false))
    , mText(new zebCore::cString(""))
    , mTextColor(new zebMath::cColor4<float>(1.0f, 1.0f, 1.0f, 1.0f))
    , mMultiline(new zebCore::cBoolean(false))
{
}

cTextRegion::cTextRegion(const cTextRegion& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer()
    , mBackgroundColor(zebCore::copyOf(other.mBackgroundColor.get()))
    , mBackgroundOutlineColor(zebCore::copyOf(other.mBackgroundOutlineColor.get()))
    , mEnabled(new zebCore::cBoolean(other.mEnabled->get()))
    , mFont(zebCore::copyOf(other.mFont.get()))
    , mHorizontal(other.mHorizontal)
    , mVertical(other.mVertical)
    , mRectangle(new zebMath::cRectangle<float>(*other.mRectangle))
    , mBottomUp(new zebCore::cBoolean(other.mBottomUp->get()))
    , mFillRectangle(new zebCore::cBoolean(other.mFillRectangle->get()))
    , mText(new zebCore::cString(*other.mText))
    , mTextColor(zebCore::copyOf(other.mTextColor.get()))
    , mMultiline(new zebCore::cBoolean(other.mMultiline->get()))
    , mShadow(zebCore::copyOf(other.mShadow.get()))
{
}

cTextRegion::~cTextRegion() = default;

bool cTextRegion::setBackgroundColor(zebMath::cColor4<float>* color)
{
    return setObjectProperty(this, BACKGROUND_COLOR_PROPERTY, mBackgroundColor, color);
}

bool cTextRegion::setBackgroundOutlineColor(zebMath::cColor4<float>* color)
{
    return setObjectProperty(this, BACKGROUND_OUTLINE_COLOR_PROPERTY, mBackgroundOutlineColor, color);
}

bool cTextRegion::setEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

bool cTextRegion::setFont(cFont* font) { return setNonNullObjectProperty(this, FONT_PROPERTY, mFont, font); }

bool cTextRegion::setHorizontalTextAlignment(const cHorizontalAlignmentType* alignment)
{
    return setNonNullObjectProperty(this, HORIZONTAL_TEXT_ALIGNMENT_PROPERTY, mHorizontal, alignment);
}

bool cTextRegion::setVerticalTextAlignment(const cVerticalAlignmentType* alignment)
{
    return setNonNullObjectProperty(this, VERTICAL_TEXT_ALIGNMENT_PROPERTY, mVertical, alignment);
}

bool cTextRegion::setRectangle(zebMath::cRectangle<float>* rectangle)
{
    return setNonNullObjectProperty(this, RECTANGLE_PROPERTY, mRectangle, rectangle);
}

bool cTextRegion::setBottomUp(zebCore::cBoolean* bottomUp)
{
    return setNonNullObjectProperty(this, BOTTOM_UP_PROPERTY, mBottomUp, bottomUp);
}

bool cTextRegion::setFillRectangle(zebCore::cBoolean* fill)
{
    return setNonNullObjectProperty(this, FILL_RECTANGLE_PROPERTY, mFillRectangle, fill);
}

bool cTextRegion::setText(zebCore::cString* text) { return setNonNullObjectProperty(this, TEXT_PROPERTY, mText, text); }

bool cTextRegion::setTextColor(zebMath::cColor4<float>* color)
{
    return setNonNullObjectProperty(this, TEXT_COLOR_PROPERTY, mTextColor, color);
}

bool cTextRegion::setMultiline(zebCore::cBoolean* multiline)
{
    return setNonNullObjectProperty(this, MULTILINE_PROPERTY, mMultiline, multiline);
}

bool cTextRegion::setShadow(cShadow* shadow) { return setObjectProperty(this, SHADOW_PROPERTY, mShadow, shadow); }

int cTextRegion::getLineCount() const
{
    if (!mText || mText->isEmpty())
        return 0;
    if (!mMultiline->get())
        return 1;
    zebCore::cStringTokenizer lines(*mText, zebCore::cString("\r\n"), false);
    return lines.countTokens();
}

zebCore::cObject* cTextRegion::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == BACKGROUND_COLOR_PROPERTY)
        return mBackgroundColor.get();
    if (property == BACKGROUND_OUTLINE_COLOR_PROPERTY)
        return mBackgroundOutlineColor.get();
    if (property == ENABLED_PROPERTY)
        return mEnabled.get();
    if (property == FONT_PROPERTY)
        return mFont.get();
    if (property == RECTANGLE_PROPERTY)
        return mRectangle.get();
    if (property == BOTTOM_UP_PROPERTY)
        return mBottomUp.get();
    if (property == FILL_RECTANGLE_PROPERTY)
        return mFillRectangle.get();
    if (property == TEXT_PROPERTY)
        return mText.get();
    if (property == TEXT_COLOR_PROPERTY)
        return mTextColor.get();
    if (property == MULTILINE_PROPERTY)
        return mMultiline.get();
    if (property == SHADOW_PROPERTY)
        return mShadow.get();
    return cEventProducer::getPropertyValue(property);
}

bool cTextRegion::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    using tColor = zebMath::cColor4<float>;
    if (property == BACKGROUND_COLOR_PROPERTY)
        return setBackgroundColor(dynamic_cast<tColor*>(value));
    if (property == BACKGROUND_OUTLINE_COLOR_PROPERTY)
        return setBackgroundOutlineColor(dynamic_cast<tColor*>(value));
    if (property == ENABLED_PROPERTY)
        return setEnabled(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == FONT_PROPERTY)
        return setFont(dynamic_cast<cFont*>(value));
    if (property == RECTANGLE_PROPERTY)
        return setRectangle(dynamic_cast<zebMath::cRectangle<float>*>(value));
    if (property == BOTTOM_UP_PROPERTY)
        return setBottomUp(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == FILL_RECTANGLE_PROPERTY)
        return setFillRectangle(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == TEXT_PROPERTY)
        return setText(dynamic_cast<zebCore::cString*>(value));
    if (property == TEXT_COLOR_PROPERTY)
        return setTextColor(dynamic_cast<tColor*>(value));
    if (property == MULTILINE_PROPERTY)
        return setMultiline(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == SHADOW_PROPERTY)
        return setShadow(dynamic_cast<cShadow*>(value));
    return cEventProducer::setPropertyValue(property, value);
}

const zebCore::cObject* cTextRegion::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == HORIZONTAL_TEXT_ALIGNMENT_PROPERTY)
        return mHorizontal.get();
    if (property == VERTICAL_TEXT_ALIGNMENT_PROPERTY)
        return mVertical.get();
    return cEventProducer::getConstPropertyValue(property);
}

bool cTextRegion::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property == HORIZONTAL_TEXT_ALIGNMENT_PROPERTY)
        return setHorizontalTextAlignment(dynamic_cast<const cHorizontalAlignmentType*>(value));
    if (property == VERTICAL_TEXT_ALIGNMENT_PROPERTY)
        return setVerticalTextAlignment(dynamic_cast<const cVerticalAlignmentType*>(value));
    return cEventProducer::setConstPropertyValue(property, value);
}

zebCore::cBoolean* cTextRegion::getDebugDrawing()
{
    static const zebTypes::tPointer<zebCore::cBoolean> debugDrawing(new zebCore::cBoolean(false));
    return debugDrawing.get();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextRegion, ZEB_FACTORY(zebUI::cTextRegion), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, BACKGROUND_COLOR_PROPERTY, "background color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, BACKGROUND_OUTLINE_COLOR_PROPERTY, "background outline color",
                    zebMath::cColor4<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, FONT_PROPERTY, "font", zebUI::cFont, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, HORIZONTAL_TEXT_ALIGNMENT_PROPERTY, "horizontal text alignment",
                    zebUI::cHorizontalAlignmentType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, VERTICAL_TEXT_ALIGNMENT_PROPERTY, "vertical text alignment",
                    zebUI::cVerticalAlignmentType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, RECTANGLE_PROPERTY, "rectangle", zebMath::cRectangle<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, BOTTOM_UP_PROPERTY, "bottom up", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, FILL_RECTANGLE_PROPERTY, "fill rectangle", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, TEXT_COLOR_PROPERTY, "text color", zebMath::cColor4<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, MULTILINE_PROPERTY, "multiline", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextRegion, SHADOW_PROPERTY, "shadow", zebUI::cShadow, nullptr, nullptr)
