#include "Kestrin/framework/UI/cMacOutlineView.h"

namespace zebUI {

cMacOutlineView::cMacOutlineView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame)
    : KitOutlineView(frame)
    , mNativeKeyEventProducer(nativeKeyEventProducer)
{
}

bool cMacOutlineView::validateEditAction(zebPlatform::KitEditAction action)
{
    using A = zebPlatform::KitEditAction;
    cClipboard* clipboard = mClipboard.get();
    switch (action) {
    case A::COPY: return clipboard != nullptr && clipboard->getCopyEnabled()->get();
    case A::CUT: return clipboard != nullptr && clipboard->getCutEnabled()->get();
    case A::PASTE: return clipboard != nullptr && clipboard->getPasteEnabled()->get();
    case A::DELETE: return clipboard != nullptr && clipboard->getDeleteEnabled()->get();
    case A::SELECT_ALL:
        return allowsMultipleSelection() && (clipboard == nullptr || clipboard->getSelectAllEnabled()->get());
    }
    return true;
}

void cMacOutlineView::performEditAction(zebPlatform::KitEditAction action)
{
    using A = zebPlatform::KitEditAction;
    if (action == A::SELECT_ALL) {
        if (allowsMultipleSelection())
            selectAll();
        return;
    }
    zebTypes::tPointer<cClipboard> clipboard(mClipboard.get());
    if (!clipboard)
        return;
    switch (action) {
    case A::COPY: clipboard->copy(); break;
    case A::CUT: clipboard->cut(); break;
    case A::PASTE: clipboard->paste(); break;
    case A::DELETE: clipboard->deleteSelection(); break;
    case A::SELECT_ALL: break;
    }
}

void cMacOutlineView::keyDown(const zebPlatform::KitEvent& event)
{
    std::shared_ptr<zebPlatform::KitView> keep = shared_from_this();
    if (cNativeKeyEventProducer* producer = mNativeKeyEventProducer.get())
        if (producer->keyDown(event))
            return;
    KitOutlineView::keyDown(event);
}

} // namespace zebUI
