/*
 * Passes the closing of the colour panel on to the peer, if it still exists; the target is cleared
 * first, so whatever reacts to the closed flag finds none set.
 */
#include "UI/Dialogs/cMacColorChooserDelegate.h"

#include "UI/Dialogs/cNativeColorChooser.h"

namespace zebUI {

cMacColorChooserDelegate::cMacColorChooserDelegate(cNativeColorChooser* nativeColorChooser)
    : mNativeColorChooser(nativeColorChooser)
{
}

void cMacColorChooserDelegate::windowWillClose(zebPlatform::KitWindow&)
{
    if (cNativeColorChooser* peer = mNativeColorChooser.get()) {
        peer->setColorTarget(nullptr);
        peer->getClosed()->set(true);
    }
}

} // namespace zebUI
