#include "UI/Menus/cMenuBar.h"

#include "UI/Windows/cWindow.h"

namespace zebUI {

cMenuBar::cMenuBar()
    : mDisplayable(new zebCore::cBoolean(false))
{
}

cMenuBar::~cMenuBar() = default;

void cMenuBar::setWindow(cWindow* window)
{
    cWindow* old = mWindow;
    mWindow = window;
    firePropertyChange(WINDOW_PROPERTY, static_cast<zebCore::cEventProducer*>(old),
                       static_cast<zebCore::cEventProducer*>(window));
}

bool cMenuBar::setWindowMenuOffset(const int& offset)
{
    mWindowMenuOffset = offset;
    return true;
}

zebCore::cObject* cMenuBar::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == DISPLAYABLE_PROPERTY)
        return mDisplayable.get();
    if (property == WINDOW_PROPERTY)
        return static_cast<zebCore::cEventProducer*>(mWindow);
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cMenuBar::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == WINDOW_PROPERTY) {
        setWindow(dynamic_cast<cWindow*>(value));
        return true;
    }
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuBar, ZEB_FACTORY(zebUI::cMenuBar), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cMenuBar, DISPLAYABLE_PROPERTY, "displayable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuBar, WINDOW_PROPERTY, "window", zebUI::cWindow, nullptr, nullptr)
