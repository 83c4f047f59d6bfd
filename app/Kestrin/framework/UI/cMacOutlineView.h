#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitOutlineView.h"
#include "UI/Component/cNativeKeyEventProducer.h"
#include "UI/Menus/cClipboard.h"

namespace zebUI {

// The outline of the table tree pane's peer: key presses go to the framework's key events
// first (the peer's native key producer) and only the keys nobody took move in the outline;
// the edit commands go to its clipboard when one is set.
class cMacOutlineView : public zebPlatform::KitOutlineView, public zebPlatform::KitEditResponder
{
public:
    // The producer is not held: a peer that goes leaves the outline its own keys.
    cMacOutlineView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame);

    // Not held either.
    cClipboard* clipboard() const { return mClipboard.get(); }
    void setClipboard(cClipboard* clipboard) { mClipboard = clipboard; }

    // Copy, cut, paste and delete only with a clipboard, as its flags say; select all never
    // without multiple selection, always without a clipboard, else as the clipboard says.
    bool validateEditAction(zebPlatform::KitEditAction action) override;
    void performEditAction(zebPlatform::KitEditAction action) override;

    void keyDown(const zebPlatform::KitEvent& event) override;

private:
    zebTypes::tSoftPointer<cNativeKeyEventProducer> mNativeKeyEventProducer;
    zebTypes::tSoftPointer<cClipboard> mClipboard;
};

} // namespace zebUI
