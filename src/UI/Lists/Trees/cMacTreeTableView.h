#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitOutlineView.h"
#include "UI/Component/cNativeKeyEventProducer.h"

namespace zebUI {

// The outline of the tree-table pane's peer: key presses go to the framework's key events first
// (the peer's native key producer); only the keys nobody took move in the outline.
class cMacTreeTableView : public zebPlatform::KitOutlineView
{
public:
    // The producer is not held: a peer that goes leaves the outline its own keys.
    cMacTreeTableView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame);

    void keyDown(const zebPlatform::KitEvent& event) override;

private:
    zebTypes::tSoftPointer<cNativeKeyEventProducer> mNativeKeyEventProducer;
};

} // namespace zebUI
