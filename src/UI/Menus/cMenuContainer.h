#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Menus/cMenuComponent.h"
#include "UI/Menus/cMenuContainerListener.h"

namespace zebUI {

// A menu component holding others in menu order (MENU_COMPONENTS). It adopts what is put in
// its list (its parent menu, then its displayable value) and releases what is taken out or
// replaced (not displayable, then no parent), and passes its own displayable value down to
// every child. It follows itself through both adaptors.
class cMenuContainer : public cMenuComponent, public cMenuContainerListener
{
public:
    ZEB_DECLARE_CLASS(cMenuContainer)
    static const zebCore::cProperty* MENU_COMPONENTS_PROPERTY;

    cMenuContainer();
    explicit cMenuContainer(const zebCore::cString& text);
    explicit cMenuContainer(zebCore::cString* text);
    ~cMenuContainer() override;

    // Callers add, insert, remove and replace children on this list directly.
    tMenuComponentList* getMenuComponents() const { return mMenuComponents.get(); }
    // Replaces the list object (null accepted); the children of the new list are adopted, and
    // those of the old one that still name this container are released. Always true.
    bool setMenuComponents(tMenuComponentList* components);

    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    void menuComponentsAdded(tMenuComponentEvent* event) override;
    bool menuComponentsChanging(tMenuComponentEvent* event) override;
    void menuComponentsChanged(tMenuComponentEvent* event) override;
    bool menuComponentsRemoving(tMenuComponentEvent* event) override;
    void menuComponentsRemoved(tMenuComponentEvent* event) override;

private:
    void initialize();
    void adoptChild(cMenuComponent* child);
    void releaseChild(cMenuComponent* child);
    // Calls f with each child of the list in the event's range, in ascending order.
    template <class F>
    void forEachInRange(const tMenuComponentList* list, const tMenuComponentEvent* event, F f);

    zebTypes::tPointer<tMenuComponentList> mMenuComponents;
};

} // namespace zebUI
