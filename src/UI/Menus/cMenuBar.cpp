/*
 * Gives a menu bar its native peer and keeps its link to a window. The window can be set directly
 * or through the generic property calls, which hand all other properties on to cMenuContainer.
 */
#include "UI/Menus/cMenuBar.h"

#include "UI/Menus/cNativeMenuBar.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cMenuBar::cMenuBar()
{
    setNativeMenuComponent(new cNativeMenuBar(this));
}

cMenuBar::~cMenuBar()
{
    // Runs while the bar's own members still exist, as the peer was made from this bar.
    setNativeMenuComponent(nullptr);
}

void cMenuBar::setWindow(cWindow* window)
{
    // Read before the assignment, so that the event can carry both the old and the new window.
    cWindow* old = mWindow.get();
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
    if (property == WINDOW_PROPERTY)
        return static_cast<zebCore::cEventProducer*>(getWindow());
    return cMenuContainer::getPropertyValue(property);
}

bool cMenuBar::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != WINDOW_PROPERTY)
        return cMenuContainer::setPropertyValue(property, value);
    setWindow(dynamic_cast<cWindow*>(value));
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuBar, ZEB_FACTORY(zebUI::cMenuBar), zebUI::cMenuContainer)
ZEB_DEFINE_PROPERTY(zebUI::cMenuBar, WINDOW_PROPERTY, "window", zebUI::cWindow, nullptr, nullptr)
