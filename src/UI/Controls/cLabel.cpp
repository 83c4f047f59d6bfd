#include "UI/Controls/cLabel.h"

#include "UI/Controls/cNativeLabel.h"

namespace zebUI {

cLabel::cLabel()
    : cLabel(zebCore::cString())
{
}

cLabel::cLabel(const zebCore::cString& text)
    : cComponent(false)
    , mText(new zebCore::cString(text))
    , mHorizontal(cHorizontalAlignmentType::LEFT.get())
    , mVertical(cVerticalAlignmentType::BOTTOM.get())
    , mTransparentBackground(new zebCore::cBoolean(false))
    , mTextColor(new zebMath::cColor3<int>(0, 0, 0))
    , mTextWrap(new zebCore::cBoolean(false))
    , mEmbossed(new zebCore::cBoolean(false))
{
    setNativeComponent(new cNativeLabel(this));
}

cLabel::~cLabel() = default;

bool cLabel::setText(zebCore::cString* text)
{
    return setNonNullObjectProperty(this, TEXT_PROPERTY, mText, text);
}

bool cLabel::setHorizontalTextAlignment(const cHorizontalAlignmentType* alignment)
{
    return setNonNullObjectProperty(this, HORIZONTAL_TEXT_ALIGNMENT_PROPERTY, mHorizontal, alignment);
}

bool cLabel::setVerticalTextAlignment(const cVerticalAlignmentType* alignment)
{
    return setNonNullObjectProperty(this, VERTICAL_TEXT_ALIGNMENT_PROPERTY, mVertical, alignment);
}

bool cLabel::setTransparentBackgroundEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, TRANSPARENT_BACKGROUND_ENABLED_PROPERTY, mTransparentBackground, enabled);
}

bool cLabel::setTextColor(zebMath::cColor3<int>* color)
{
    return setNonNullObjectProperty(this, TEXT_COLOR_PROPERTY, mTextColor, color);
}

bool cLabel::setTextWrapEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, TEXT_WRAP_ENABLED_PROPERTY, mTextWrap, enabled);
}

bool cLabel::setEmbossed(zebCore::cBoolean* embossed)
{
    return setNonNullObjectProperty(this, EMBOSSED_PROPERTY, mEmbossed, embossed);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cLabel, ZEB_FACTORY(zebUI::cLabel), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, HORIZONTAL_TEXT_ALIGNMENT_PROPERTY, "horizontal text alignment",
                    zebUI::cHorizontalAlignmentType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, VERTICAL_TEXT_ALIGNMENT_PROPERTY, "vertical text alignment",
                    zebUI::cVerticalAlignmentType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, TRANSPARENT_BACKGROUND_ENABLED_PROPERTY, "transparent background enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, TEXT_COLOR_PROPERTY, "text color", zebMath::cColor3<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, TEXT_WRAP_ENABLED_PROPERTY, "text wrap enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLabel, EMBOSSED_PROPERTY, "embossed", zebCore::cBoolean, nullptr, nullptr)
