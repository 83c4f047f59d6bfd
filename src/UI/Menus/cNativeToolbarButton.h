#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Menus/cNativeToolbarItem.h"
#include "UI/Menus/cToolbarButtonListener.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebPlatform {
class KitButton;
}

namespace zebUI {

class cToolbarButton;

// The peer of a toolbar button: a kit button in the item, showing the model's text on a
// textured bezel, enabled with the entry; an on/off button when the model has a toggled
// boolean, whose state then follows it both ways. A click fires the model's action. Sized
// 38 by 23 points under large icons, 41 by 22 otherwise, unless the model set its limits.
class cNativeToolbarButton : public cNativeToolbarItem, public cToolbarButtonListener, public cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cNativeToolbarButton)
    static constexpr int LARGE_ICON_WIDTH = 38;
    static constexpr int LARGE_ICON_HEIGHT = 23;
    static constexpr int SMALL_ICON_WIDTH = 41;
    static constexpr int SMALL_ICON_HEIGHT = 22;
    static constexpr int TEXTURED_ROUNDED_BEZEL = 11;

    explicit cNativeToolbarButton(cToolbarButton* button);
    ~cNativeToolbarButton() override;

    const std::shared_ptr<zebPlatform::KitButton>& getButton() const { return mButton; }

    void enabledChanged(zebCore::cPropertyChangeEvent* event) override;
    void textChanged(zebCore::cPropertyChangeEvent* event) override;
    void toggledChanged(zebCore::cPropertyChangeEvent* event) override;
    // The model's own action, heard by on/off buttons: the model's toggled value follows the
    // kit button, which changed its state already.
    void actionPerformed(const cActionEvent* event) override;

protected:
    std::shared_ptr<zebPlatform::KitToolbarItem> createToolbarItem(const zebCore::cString* identifier) override;

private:
    std::shared_ptr<zebPlatform::KitButton> mButton;
};

} // namespace zebUI
