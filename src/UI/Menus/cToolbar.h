#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Menus/cToolbarDisplayMode.h"
#include "UI/Menus/cToolbarLocation.h"

namespace zebUI {

class cNativeToolbar;
class cToolbarItem;
class cWindow;

// A window's toolbar: its entries left to right (changed through the list's own operations),
// its display mode (published in the observable property store for the native items), its
// location and whether it is shown (DISPLAYABLE, which the window keeps equal to its own). The
// native toolbar is built from the entries present when it is shown, on the toolbar's window
// (held weakly: the window owns its toolbar).
class cToolbar : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cToolbar)
    static const zebCore::cProperty* DISPLAY_MODE_PROPERTY;
    static const zebCore::cProperty* LOCATION_PROPERTY;
    static const zebCore::cProperty* DISPLAYABLE_PROPERTY;
    static const zebCore::cProperty* WINDOW_PROPERTY;
    using tItemList = zebCore::cArrayList<cToolbarItem*>;

    cToolbar();
    ~cToolbar() override;

    const cToolbarDisplayMode* getDisplayMode() const { return mDisplayMode.get(); }
    // The setters refuse null; the object held already fires nothing.
    bool setDisplayMode(const cToolbarDisplayMode* mode);
    const cToolbarLocation* getLocation() const { return mLocation.get(); }
    bool setLocation(const cToolbarLocation* location);
    zebCore::cBoolean* getDisplayable() const { return mDisplayable.get(); }
    bool setDisplayable(zebCore::cBoolean* displayable);
    tItemList* getItems() const { return mItems.get(); }
    // Refuses null; fires nothing.
    bool setItems(tItemList* items);
    cWindow* getWindow() const { return mWindow.get(); }
    // Null allowed; fires WINDOW; true.
    bool setWindow(cWindow* window);

    cNativeToolbar* getNativeToolbar() const { return mNativeToolbar.get(); }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

private:
    zebTypes::tPointer<const cToolbarDisplayMode> mDisplayMode;
    zebTypes::tPointer<const cToolbarLocation> mLocation;
    zebTypes::tPointer<zebCore::cBoolean> mDisplayable;
    zebTypes::tPointer<tItemList> mItems;
    zebTypes::tSoftPointer<cWindow> mWindow;
    zebTypes::tPointer<cNativeToolbar> mNativeToolbar;
};

} // namespace zebUI
