#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Controls/cToggleButtonListener.h"

namespace zebUI {

class cToggleButton;

// The peer of a check box: a switch-type kit button with its title beside the box (not
// centred), its frame the model rectangle, the model's toggle state as its state, clicks
// through the toggle target, and sized to its cell.
class cNativeCheckBox : public cNativeButton, public cToggleButtonListener
{
public:
    ZEB_DECLARE_CLASS(cNativeCheckBox)

    explicit cNativeCheckBox(cToggleButton* button);
    ~cNativeCheckBox() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    zebPlatform::KitRect modelBoundsToFrame() const override;
    void sizeToFit(zebPlatform::KitButton* button) override;
    bool isTitleCentered() const override { return false; }
    void toggleStateChanged(zebCore::cPropertyChangeEvent* event) override;

protected:
    // The height the fitted button keeps: the cell's.
    virtual int fittedHeight(double cellHeight) const;
};

} // namespace zebUI
