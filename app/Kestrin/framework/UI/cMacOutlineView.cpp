/*
 * Offers each key press to the native producer and lets the outline handle it only when refused,
 * while edit commands follow the clipboard rules of cMacTableView, except that the outline carries
 * out select all itself.
 */
#include "Kestrin/framework/UI/cMacOutlineView.h"

#include "UI/Lists/cMacTableView.h"

namespace zebUI {

cMacOutlineView::cMacOutlineView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame)
    : KitOutlineView(frame)
    , mNativeKeyEventProducer(nativeKeyEventProducer)
{
}

bool cMacOutlineView::validateEditAction(zebPlatform::KitEditAction action)
{
    return cMacTableView::validateClipboardAction(mClipboard.get(), action, allowsMultipleSelection());
}

void cMacOutlineView::performEditAction(zebPlatform::KitEditAction action)
{
    if (action == zebPlatform::KitEditAction::SELECT_ALL) {
        if (allowsMultipleSelection())
            selectAll();
        return;
    }
    cMacTableView::performClipboardAction(mClipboard.get(), action);
}

void cMacOutlineView::keyDown(const zebPlatform::KitEvent& event)
{
    // A key handler may close the window and release this view; the extra reference keeps it alive
    // until the call ends.
    std::shared_ptr<zebPlatform::KitView> keep = shared_from_this();
    if (cNativeKeyEventProducer* producer = mNativeKeyEventProducer.get())
        if (producer->keyDown(event))
            return;
    KitOutlineView::keyDown(event);
}

} // namespace zebUI
