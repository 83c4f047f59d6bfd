#include "UI/Menus/cToolbar.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "UI/Menus/cNativeToolbar.h"
#include "UI/Menus/cToolbarItem.h"
#include "UI/Menus/cToolbarObservedObject.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cToolbar::cToolbar()
    : mDisplayMode(cToolbarDisplayMode::TEXT_AND_SMALL_ICON.get())
    , mLocation(cToolbarLocation::TOOLBAR_TOP.get())
    , mDisplayable(new zebCore::cBoolean(false))
    , mItems(new tItemList(0))
{
    mNativeToolbar = new cNativeToolbar(this);
    zebCore::cObservablePropertyStore::getInstance()->addSource(cToolbarObservedObject::TOOLBAR_DISPLAY_MODE.get(), this,
                                                                DISPLAY_MODE_PROPERTY);
}

cToolbar::~cToolbar()
{
    mNativeToolbar = nullptr;
}

bool cToolbar::setDisplayMode(const cToolbarDisplayMode* mode)
{
    return setNonNullObjectProperty(this, DISPLAY_MODE_PROPERTY, mDisplayMode, mode);
}

bool cToolbar::setLocation(const cToolbarLocation* location)
{
    return setNonNullObjectProperty(this, LOCATION_PROPERTY, mLocation, location);
}

bool cToolbar::setDisplayable(zebCore::cBoolean* displayable)
{
    return setNonNullObjectProperty(this, DISPLAYABLE_PROPERTY, mDisplayable, displayable);
}

bool cToolbar::setItems(tItemList* items)
{
    if (items == nullptr)
        return false;
    mItems = items;
    return true;
}

bool cToolbar::setWindow(cWindow* window)
{
    cWindow* old = mWindow.get();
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
        return static_cast<zebCore::cEventProducer*>(getWindow());
    return zebCore::cEventProducer::getPropertyValue(property);
}

const zebCore::cObject* cToolbar::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == DISPLAY_MODE_PROPERTY)
        return mDisplayMode.get();
    return zebCore::cEventProducer::getConstPropertyValue(property);
}

bool cToolbar::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == DISPLAYABLE_PROPERTY)
        return setDisplayable(dynamic_cast<zebCore::cBoolean*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

bool cToolbar::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property == DISPLAY_MODE_PROPERTY)
        return setDisplayMode(dynamic_cast<const cToolbarDisplayMode*>(value));
    return zebCore::cEventProducer::setConstPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbar, ZEB_FACTORY(zebUI::cToolbar), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cToolbar, DISPLAY_MODE_PROPERTY, "display mode", zebUI::cToolbarDisplayMode, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbar, LOCATION_PROPERTY, "location", zebUI::cToolbarLocation, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbar, DISPLAYABLE_PROPERTY, "displayable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbar, WINDOW_PROPERTY, "window", zebUI::cWindow, nullptr, nullptr)
