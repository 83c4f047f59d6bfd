#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"

namespace zebUI {

class cNativeMenu;

// A menu model: a title and a displayable flag that its peer's owner sets when the menu is
// installed. It holds no items of its own yet: here it is what a component's context menu
// needs.
class cMenu : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cMenu)
    static const zebCore::cProperty* DISPLAYABLE_PROPERTY;

    cMenu();
    explicit cMenu(const zebCore::cString& title);
    ~cMenu() override;

    const zebCore::cString& getTitle() const { return mTitle; }
    zebCore::cBoolean* getDisplayable() const { return mDisplayable.get(); }
    cNativeMenu* getNativeMenu() const { return mNativeMenu.get(); }

private:
    zebCore::cString mTitle;
    zebTypes::tPointer<zebCore::cBoolean> mDisplayable;
    zebTypes::tPointer<cNativeMenu> mNativeMenu;
};

} // namespace zebUI
