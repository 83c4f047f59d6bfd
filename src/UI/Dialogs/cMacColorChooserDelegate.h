#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitWindow.h"

namespace zebUI {

class cNativeColorChooser;

// The colour panel's delegate for one colour chooser peer: when the panel closes, the peer's
// colour target is cleared and its closed flag set. It holds the peer weakly.
class cMacColorChooserDelegate : public zebPlatform::KitWindowDelegate
{
public:
    explicit cMacColorChooserDelegate(cNativeColorChooser* nativeColorChooser);
    void windowWillClose(zebPlatform::KitWindow& window) override;

private:
    zebTypes::tSoftPointer<cNativeColorChooser> mNativeColorChooser;
};

} // namespace zebUI
