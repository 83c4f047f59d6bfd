#include "UI/Controls/cImageButton.h"

#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cNativeImageButton.h"

namespace zebUI {

cImageButton::cImageButton()
    : cImageButton(zebCore::cStringBase())
{
}

cImageButton::cImageButton(const zebCore::cStringBase& text)
    : cImageButton(text, false)
{
    setNativeComponent(new cNativeImageButton(this));
}

cImageButton::cImageButton(const zebCore::cStringBase& text, const bool&)
    : cButton(false)
    , mDrawBackground(new zebCore::cBoolean(true))
    , mDrawDownArrow(new zebCore::cBoolean(false))
    , mTextAlignment(cHorizontalAlignmentType::LEFT.get())
    , mSpacing(new zebCore::cNumber<int>(0))
{
    getText()->set(text);
}

cImageButton::~cImageButton() = default;

cImageButtonImageSet* cImageButton::getImageButtonImageSet() const
{
    return dynamic_cast<cImageButtonImageSet*>(mImageSet.get());
}

bool cImageButton::setDrawBackground(zebCore::cBoolean* draw)
{
    return setNonNullObjectProperty(this, DRAW_BACKGROUND_PROPERTY, mDrawBackground, draw);
}

bool cImageButton::setDrawDownArrow(zebCore::cBoolean* draw)
{
    return setNonNullObjectProperty(this, DRAW_DOWN_ARROW_PROPERTY, mDrawDownArrow, draw);
}

bool cImageButton::setSpacing(zebCore::cNumber<int>* spacing)
{
    return setNonNullObjectProperty(this, SPACING_PROPERTY, mSpacing, spacing);
}

bool cImageButton::setImageSet(cImageSet* set)
{
    return setObjectProperty(this, IMAGE_SET_PROPERTY, mImageSet, set);
}

bool cImageButton::setTextAlignment(const cAlignmentType* alignment)
{
    return setObjectProperty(this, TEXT_ALIGNMENT_PROPERTY, mTextAlignment, alignment);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageButton, ZEB_FACTORY(zebUI::cImageButton), zebUI::cButton)
ZEB_DEFINE_PROPERTY(zebUI::cImageButton, DRAW_BACKGROUND_PROPERTY, "draw background", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageButton, DRAW_DOWN_ARROW_PROPERTY, "draw down arrow", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageButton, IMAGE_SET_PROPERTY, "image set", zebUI::cImageSet, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageButton, TEXT_ALIGNMENT_PROPERTY, "text alignment", zebUI::cAlignmentType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageButton, SPACING_PROPERTY, "spacing", zebCore::cNumber<int>, nullptr, nullptr)
