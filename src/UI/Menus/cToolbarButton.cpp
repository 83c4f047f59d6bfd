#include "UI/Menus/cToolbarButton.h"

#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Menus/cNativeToolbarButton.h"

namespace zebUI {

cToolbarButton::cToolbarButton(zebCore::cString* title, zebCore::cString* text, sNoPeer)
    : cToolbarItem(title)
    , cActionEventProducer(cToolbarItem::getEnabled())
    , mText(text)
{
}

cToolbarButton::cToolbarButton()
    : cToolbarButton(new zebCore::cString(), new zebCore::cString(), sNoPeer{})
{
    setNativeToolbarItem(new cNativeToolbarButton(this));
}

cToolbarButton::cToolbarButton(const zebCore::cString& text)
    : cToolbarButton(new zebCore::cString(text), new zebCore::cString(text), sNoPeer{})
{
    getActionCommand()->set(text);
    setNativeToolbarItem(new cNativeToolbarButton(this));
}

cToolbarButton::cToolbarButton(zebCore::cString* text)
    : cToolbarButton(text, text, sNoPeer{})
{
    if (text != nullptr)
        getActionCommand()->set(*text);
    setNativeToolbarItem(new cNativeToolbarButton(this));
}

cToolbarButton::~cToolbarButton()
{
    // The peer follows this part's values.
    setNativeToolbarItem(nullptr);
}

bool cToolbarButton::setEnabled(zebCore::cBoolean* enabled)
{
    if (!cToolbarItem::setEnabled(enabled))
        return false;
    cActionEventProducer::getEnabled()->setFirstOperand(enabled);
    return true;
}

bool cToolbarButton::setImageSet(cImageButtonImageSet* imageSet, const bool& bordered)
{
    setObjectProperty(this, IMAGE_SET_PROPERTY, mImageSet, imageSet);
    mBordered = bordered;
    return true;
}

zebCore::cString* cToolbarButton::getUpImageName() const
{
    return mImageSet ? mImageSet->getImageName(cImageButtonImageSetType::UP_IMAGE.get()) : nullptr;
}

bool cToolbarButton::setText(zebCore::cString* text)
{
    if (text == nullptr)
        return false;
    const bool commandIsText = getActionCommand() == mText.get();
    setNonNullObjectProperty(this, TEXT_PROPERTY, mText, text);
    return commandIsText ? setActionCommand(text) : true;
}

bool cToolbarButton::setToggled(zebCore::cBoolean* toggled)
{
    return setObjectProperty(this, TOGGLED_PROPERTY, mToggled, toggled);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarButton, ZEB_FACTORY(zebUI::cToolbarButton), zebUI::cToolbarItem,
                 zebUI::cActionEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarButton, IMAGE_SET_PROPERTY, "image set", zebUI::cImageButtonImageSet, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarButton, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarButton, TOGGLED_PROPERTY, "toggled", zebCore::cBoolean, nullptr, nullptr)
