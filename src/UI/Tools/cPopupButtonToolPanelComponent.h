#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Tools/cImageButtonToolPanelComponent.h"
#include "UI/Windows/cPopupWindow.h"

namespace zebUI {

class cToggleButton;

// The entry of a popup: an image toggle button that opens its popup window hanging from the
// middle of the button's top edge, and shows itself pressed exactly while the popup is
// visible (the button's toggle state is the popup's visible boolean itself).
class cPopupButtonToolPanelComponent : public cImageButtonToolPanelComponent
{
public:
    ZEB_DECLARE_CLASS(cPopupButtonToolPanelComponent)

    // An image toggle button whose command is the name; the entry hears it. No popup.
    explicit cPopupButtonToolPanelComponent(const zebCore::cStringBase& name);
    ~cPopupButtonToolPanelComponent() override;

    cPopupWindow* getPopup() const { return mPopup.get(); }
    // With a popup the button no longer flips by itself and shares the popup's visibility;
    // without one it shows released. Always true.
    bool setPopup(cPopupWindow* popup);

    // Opens the popup at the button. Nothing without a popup, without its parent window, or
    // while the button does not lie in that window.
    void buttonPressed(cComponent* button) override;

private:
    cToggleButton* getToggleButton() const;

    zebTypes::tPointer<cPopupWindow> mPopup;
};

} // namespace zebUI
