/*
 * Keeps the state that the nodes of a menu tree share and reports changes to it as property
 * changes. Each constructor ends in the one taking a string object, which also makes the component
 * its own listener. The upward links set by setParentMenu are what getMenuBar climbs, and the
 * generic property calls lead to the same getters and setters as direct use.
 */
#include "UI/Menus/cMenuComponent.h"

#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cNativeMenuComponent.h"

namespace zebUI {

cMenuComponent::cMenuComponent()
    : cMenuComponent(new zebCore::cString())
{
}

cMenuComponent::cMenuComponent(const zebCore::cString& text)
    : cMenuComponent(new zebCore::cString(text))
{
}

cMenuComponent::cMenuComponent(zebCore::cString* text)
    : mDisplayable(new zebCore::cBoolean(false))
    , mMenuText(text)
{
    // Must come after both values are set, because the adaptor's table follows the displayable and
    // text objects through their getters.
    setMenuComponent(this);
}

cMenuComponent::~cMenuComponent()
{
    // The adaptor reads this part's values: it lets go of them while they are whole.
    setMenuComponent(nullptr);
    mNativeMenuComponent = nullptr;
}

bool cMenuComponent::setDisplayable(zebCore::cBoolean* displayable)
{
    return setNonNullObjectProperty(this, DISPLAYABLE_PROPERTY, mDisplayable, displayable);
}

bool cMenuComponent::setMenuText(zebCore::cString* text)
{
    return setNonNullObjectProperty(this, MENU_TEXT_PROPERTY, mMenuText, text);
}

void cMenuComponent::setParentMenu(cMenuContainer* parent)
{
    // Only the upward link changes here; the container's list is not touched. cMenuContainer calls
    // this when it adopts or releases a child, which keeps link and list in step.
    cMenuContainer* old = mParentMenu.get();
    mParentMenu = parent;
    firePropertyChange(PARENT_MENU_PROPERTY, static_cast<zebCore::cEventProducer*>(old),
                       static_cast<zebCore::cEventProducer*>(parent));
}

cMenuBar* cMenuComponent::getMenuBar() const
{
    // For an item in a menu of a bar, the first parent is the menu, which is no bar, and the
    // second is the bar, which is returned. In a context menu the chain ends without one and the
    // answer is null. The links must not form a ring, or the climb may not end.
    for (cMenuContainer* parent = getParentMenu(); parent != nullptr; parent = parent->getParentMenu())
        if (auto* bar = dynamic_cast<cMenuBar*>(parent))
            return bar;
    return nullptr;
}

void cMenuComponent::setNativeMenuComponent(cNativeMenuComponent* peer)
{
    if (peer != mNativeMenuComponent.get())
        mNativeMenuComponent = peer;
}

zebCore::cStringBase cMenuComponent::toString() const
{
    // The text is null if the constructor was handed a null string object; the result is then
    // empty.
    return mMenuText ? zebCore::cStringBase(*mMenuText) : zebCore::cStringBase();
}

zebCore::cObject* cMenuComponent::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == DISPLAYABLE_PROPERTY)
        return mDisplayable.get();
    if (property == MENU_TEXT_PROPERTY)
        return mMenuText.get();
    if (property == PARENT_MENU_PROPERTY)
        return static_cast<zebCore::cEventProducer*>(getParentMenu());
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cMenuComponent::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == DISPLAYABLE_PROPERTY)
        setDisplayable(dynamic_cast<zebCore::cBoolean*>(value));
    else if (property == MENU_TEXT_PROPERTY)
        setMenuText(dynamic_cast<zebCore::cString*>(value));
    else if (property == PARENT_MENU_PROPERTY)
        setParentMenu(dynamic_cast<cMenuContainer*>(value));
    else
        return zebCore::cEventProducer::setPropertyValue(property, value);
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuComponent, ZEB_NO_FACTORY, zebCore::cEventProducer, zebUI::cMenuComponentListener)
ZEB_DEFINE_PROPERTY(zebUI::cMenuComponent, DISPLAYABLE_PROPERTY, "displayable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuComponent, MENU_TEXT_PROPERTY, "menu text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuComponent, PARENT_MENU_PROPERTY, "parent menu", zebUI::cMenuContainer, nullptr,
                    nullptr)
