/*
 * Adds two colours to a panel, reachable both by typed setters and by generic property access.
 * Both ways end in the same setters, so a change made by property is handled like a direct one.
 * The drawing is left to the native component attached in the constructor.
 */
#include "UI/Layout/cBackgroundPanel.h"

#include "UI/Component/cNativeBackgroundPanel.h"

namespace zebUI {

cBackgroundPanel::cBackgroundPanel()
    : cPanel(0)
{
    setNativeComponent(new cNativeBackgroundPanel(this));
}

cBackgroundPanel::~cBackgroundPanel() = default;

bool cBackgroundPanel::setBackgroundColor(zebMath::cColor4<unsigned char>* color)
{
    return setObjectProperty(this, BACKGROUND_COLOR_PROPERTY, mBackgroundColor, color);
}

bool cBackgroundPanel::setOutlineColor(zebMath::cColor4<unsigned char>* color)
{
    return setObjectProperty(this, OUTLINE_COLOR_PROPERTY, mOutlineColor, color);
}

zebCore::cObject* cBackgroundPanel::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == BACKGROUND_COLOR_PROPERTY)
        return mBackgroundColor.get();
    if (p == OUTLINE_COLOR_PROPERTY)
        return mOutlineColor.get();
    // Properties not introduced here go to the base class; without this, inherited ones could not
    // be read through this panel.
    return cPanel::getPropertyValue(p);
}

bool cBackgroundPanel::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    // A value of another type becomes null in the cast and is then handled as a null colour.
    if (p == BACKGROUND_COLOR_PROPERTY)
        return setBackgroundColor(dynamic_cast<zebMath::cColor4<unsigned char>*>(v));
    if (p == OUTLINE_COLOR_PROPERTY)
        return setOutlineColor(dynamic_cast<zebMath::cColor4<unsigned char>*>(v));
    return cPanel::setPropertyValue(p, v);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cBackgroundPanel, ZEB_FACTORY(zebUI::cBackgroundPanel), zebUI::cPanel)
ZEB_DEFINE_PROPERTY(zebUI::cBackgroundPanel, BACKGROUND_COLOR_PROPERTY, "background color",
                    zebMath::cColor4<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cBackgroundPanel, OUTLINE_COLOR_PROPERTY, "outline color", zebMath::cColor4<unsigned char>,
                    nullptr, nullptr)
