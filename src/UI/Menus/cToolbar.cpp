#include "UI/Menus/cToolbar.h"

#include "UI/Windows/cWindow.h"

namespace zebUI {

cToolbar::cToolbar()
    : mDisplayable(new zebCore::cBoolean(false))
{
}

cToolbar::~cToolbar() = default;

bool cToolbar::setDisplayable(zebCore::cBoolean* displayable)
{
    return setNonNullObjectProperty(this, DISPLAYABLE_PROPERTY, mDisplayable, displayable);
}

bool cToolbar::setWindow(cWindow* window)
{
    cWindow* old = mWindow;
    mWindow = window;
    firePropertyChange(WINDOW_PROPERTY, static_cast<zebCore::cEventProducer*>(old),
                       static_cast<zebCore::cEventProducer*>(window));
    return true;
}

zebCore::cObject* cToolbar::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == DISPLAYABLE_PROPERTY)
        return mDisplayable.get();
    if (property == WINDOW_PROPERTY)
        return static_cast<zebCore::cEventProducer*>(mWindow);
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cToolbar::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == DISPLAYABLE_PROPERTY)
        return setDisplayable(dynamic_cast<zebCore::cBoolean*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbar, ZEB_FACTORY(zebUI::cToolbar), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cToolbar, DISPLAYABLE_PROPERTY, "displayable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbar, WINDOW_PROPERTY, "window", zebUI::cWindow, nullptr, nullptr)
