#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitColorPanel.h"

namespace zebUI {

class cNativeColorChooser;

// The colour panel's action target for one colour chooser peer: each picked colour is written
// into the chooser's current colour object (its components, in place), then the peer's colour
// target hears of it. It holds the peer weakly.
class cMacColorChooserTarget : public zebPlatform::KitColorPanelTarget
{
public:
    explicit cMacColorChooserTarget(cNativeColorChooser* nativeColorChooser);
    cNativeColorChooser* getNativeColorChooser() const { return mNativeColorChooser.get(); }
    void colorChanged(zebPlatform::KitColorPanel& sender) override;

private:
    zebTypes::tSoftPointer<cNativeColorChooser> mNativeColorChooser;
};

} // namespace zebUI
