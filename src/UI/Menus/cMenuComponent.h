#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Menus/cMenuComponentListener.h"

namespace zebUI {

class cMenuBar;
class cMenuContainer;
class cNativeMenuComponent;

// A node of a menu tree (a menu bar, a menu, an item, a separator): whether it belongs to a
// shown menu bar or context menu (DISPLAYABLE), the text it shows (MENU_TEXT) and the container
// that holds it (PARENT_MENU, held weakly). It follows itself through its own adaptor, and owns
// its native peer when it has one. One thread at a time: the one that builds the tree during
// start-up, the main thread afterwards.
class cMenuComponent : public virtual zebCore::cEventProducer, public cMenuComponentListener
{
public:
    ZEB_DECLARE_CLASS(cMenuComponent)
    static const zebCore::cProperty* DISPLAYABLE_PROPERTY;
    static const zebCore::cProperty* MENU_TEXT_PROPERTY;
    static const zebCore::cProperty* PARENT_MENU_PROPERTY;

    // An empty text, a copy of the text, or the string object itself (shared, not copied).
    cMenuComponent();
    explicit cMenuComponent(const zebCore::cString& text);
    explicit cMenuComponent(zebCore::cString* text);
    ~cMenuComponent() override;

    zebCore::cBoolean* getDisplayable() const { return mDisplayable.get(); }
    // Replaces the boolean object: null is refused, the object held already fires nothing.
    bool setDisplayable(zebCore::cBoolean* displayable);
    zebCore::cString* getMenuText() const { return mMenuText.get(); }
    // As setDisplayable.
    bool setMenuText(zebCore::cString* text);
    cMenuContainer* getParentMenu() const { return mParentMenu.get(); }
    // Holds the container weakly and fires PARENT_MENU, also for the container held already.
    void setParentMenu(cMenuContainer* parent);
    // The nearest menu bar among the containers above; never the component itself.
    cMenuBar* getMenuBar() const;

    cNativeMenuComponent* getNativeMenuComponent() const { return mNativeMenuComponent.get(); }
    void setNativeMenuComponent(cNativeMenuComponent* peer);

    // A copy of the menu text.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // DISPLAYABLE, MENU_TEXT and PARENT_MENU through their setters (a value of another class
    // counts as null), answering true whatever the setter did.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mDisplayable;
    zebTypes::tPointer<zebCore::cString> mMenuText;
    zebTypes::tSoftPointer<cMenuContainer> mParentMenu;
    zebTypes::tPointer<cNativeMenuComponent> mNativeMenuComponent;
};

} // namespace zebUI
