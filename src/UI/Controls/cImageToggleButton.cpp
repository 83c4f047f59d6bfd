#include "UI/Controls/cImageToggleButton.h"

#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/cNativeImageToggleButton.h"

namespace zebUI {

cImageToggleButton::cImageToggleButton()
    : cButton(false)
    , cImageButton(zebCore::cStringBase("1"), false)
    , cToggleButton(false)
{
    setNativeComponent(new cNativeImageToggleButton(this));
}

cImageToggleButton::cImageToggleButton(const zebCore::cStringBase& text)
    : cImageToggleButton()
{
    getText()->set(text);
}

cImageToggleButton::~cImageToggleButton() = default;

cImageToggleButtonImageSet* cImageToggleButton::getImageToggleButtonImageSet() const
{
    return dynamic_cast<cImageToggleButtonImageSet*>(getImageSet());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageToggleButton, ZEB_FACTORY(zebUI::cImageToggleButton), zebUI::cImageButton,
                 zebUI::cToggleButton)
