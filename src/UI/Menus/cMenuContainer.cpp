/*
 * Keeps the children of a menu container in step with its list. The container listens to its own
 * list and its own displayable value: children entering the list are adopted, children leaving it
 * are released, and a new displayable value is handed down. Code that edits the list directly
 * therefore needs no further call to the container.
 */
#include "UI/Menus/cMenuContainer.h"

#include "Core/Collections/cArrayList.h"

namespace zebUI {

cMenuContainer::cMenuContainer()
{
    initialize();
}

cMenuContainer::cMenuContainer(const zebCore::cString& text)
    : cMenuComponent(text)
{
    initialize();
}

cMenuContainer::cMenuContainer(zebCore::cString* text)
    : cMenuComponent(text)
{
    initialize();
}

void cMenuContainer::initialize()
{
    // The list has to exist before listening starts, because the adaptor subscribes to whatever
    // getMenuComponents returns at that moment.
    mMenuComponents = new zebCore::cArrayList<cMenuComponent*>(0);
    setMenuContainer(this);
    setDisplayableListenerEnabled(true);
    setComponentsAddedListenerEnabled(true);
    setComponentsChangedListenerEnabled(true);
    setComponentsChangingListenerEnabled(true);
    setComponentsRemovingListenerEnabled(true);
    // Told when the whole list is replaced, to release the old list's children.
    setComponentsRemovedListenerEnabled(true);
}

cMenuContainer::~cMenuContainer()
{
    // Children that outlive the container keep their state; they only lose their parent.
    setMenuContainer(nullptr);
    mMenuComponents = nullptr;
}

bool cMenuContainer::setMenuComponents(tMenuComponentList* components)
{
    // The children are not handled here. The adaptor turns the property change into a removal
    // event for the old list and an add event for the new one.
    setObjectProperty(this, MENU_COMPONENTS_PROPERTY, mMenuComponents, components);
    return true;
}

void cMenuContainer::displayableChanged(zebCore::cPropertyChangeEvent*)
{
    // Read again at every step: a child's change may change the list.
    for (int i = 0; mMenuComponents && i < mMenuComponents->size(); ++i)
        if (cMenuComponent* child = mMenuComponents->get(i))
            child->getDisplayable()->set(getDisplayable()->get());
}

template <class F>
void cMenuContainer::forEachInRange(const tMenuComponentList* list, const tMenuComponentEvent* event, F f)
{
    // Both ends are included: a range of 2 to 4 visits 2, 3 and 4, or only 2 if the list has 3
    // entries. The size is checked at each step because f may alter the list, and null entries are
    // skipped.
    for (int i = event->getFromIndex(); list != nullptr && i <= event->getToIndex() && i < list->size(); ++i)
        if (cMenuComponent* child = list->get(i))
            f(child);
}

void cMenuContainer::adoptChild(cMenuComponent* child)
{
    // With the parent set first, a child that becomes displayable can already find its menu bar.
    // releaseChild works in the reverse order, so the bar is still within reach when the child is
    // switched off.
    child->setParentMenu(this);
    child->getDisplayable()->set(getDisplayable()->get());
}

void cMenuContainer::releaseChild(cMenuComponent* child)
{
    child->getDisplayable()->set(false);
    child->setParentMenu(nullptr);
}

void cMenuContainer::menuComponentsAdded(tMenuComponentEvent* event)
{
    forEachInRange(mMenuComponents.get(), event, [this](cMenuComponent* child) { adoptChild(child); });
}

bool cMenuContainer::menuComponentsChanging(tMenuComponentEvent* event)
{
    // Before the change the range still holds the outgoing children; afterwards the same indexes
    // hold their successors, which menuComponentsChanged adopts.
    forEachInRange(mMenuComponents.get(), event, [this](cMenuComponent* child) { releaseChild(child); });
    return false;
}

void cMenuContainer::menuComponentsChanged(tMenuComponentEvent* event)
{
    menuComponentsAdded(event);
}

bool cMenuContainer::menuComponentsRemoving(tMenuComponentEvent* event)
{
    return menuComponentsChanging(event);
}

void cMenuContainer::menuComponentsRemoved(tMenuComponentEvent* event)
{
    // Removals from the own list were released before; only a replaced list is reported here.
    auto* replaced = dynamic_cast<tMenuComponentList*>(event->getSource());
    if (replaced == nullptr || replaced == mMenuComponents.get())
        return;
    forEachInRange(replaced, event, [this](cMenuComponent* child) {
        // A child that has since been given to another container is left alone. One that is in
        // both lists is released here and adopted again by the add event that follows.
        if (child->getParentMenu() == this)
            releaseChild(child);
    });
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuContainer, ZEB_NO_FACTORY, zebUI::cMenuComponent, zebUI::cMenuContainerListener)
ZEB_DEFINE_PROPERTY(zebUI::cMenuContainer, MENU_COMPONENTS_PROPERTY, "menu components",
                    zebUI::cMenuContainerListener::tMenuComponentList, &typeid(zebCore::cArrayList<zebUI::cMenuComponent*>),
                    nullptr)
