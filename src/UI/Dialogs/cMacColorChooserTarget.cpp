/*
 * Carries a picked colour from the panel to the program: it is written into the chooser's current
 * colour first and the peer's colour target is called after, so the target can read the new value.
 */
#include "UI/Dialogs/cMacColorChooserTarget.h"

#include "UI/Dialogs/cColorChooser.h"
#include "UI/Dialogs/cNativeColorChooser.h"

namespace zebUI {

cMacColorChooserTarget::cMacColorChooserTarget(cNativeColorChooser* nativeColorChooser)
    : mNativeColorChooser(nativeColorChooser)
{
}

void cMacColorChooserTarget::colorChanged(zebPlatform::KitColorPanel& sender)
{
    // A strong reference for the whole call, as listeners of the colour could otherwise release
    // the peer before its target is asked for.
    zebTypes::tPointer<cNativeColorChooser> peer(mNativeColorChooser.get());
    if (!peer)
        return;
    cColorChooser* chooser = peer->getColorChooser();
    if (zebMath::cColor4<float>* current = chooser != nullptr ? chooser->getCurrentColor() : nullptr) {
        const zebPlatform::KitColor& picked = sender.color();
        const float values[4] = {static_cast<float>(picked.red), static_cast<float>(picked.green),
                                 static_cast<float>(picked.blue), static_cast<float>(picked.alpha)};
        current->setValues(values, 4);
    }
    // The target is told even when there is no current colour to write to.
    if (cNativeColorChooser::cColorTarget* target = peer->getColorTarget())
        target->colorChanged();
}

} // namespace zebUI
