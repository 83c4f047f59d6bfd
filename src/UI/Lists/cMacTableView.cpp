#include "UI/Lists/cMacTableView.h"

namespace zebUI {

cMacTableView::cMacTableView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame)
    : KitTableView(frame)
    , mNativeKeyEventProducer(nativeKeyEventProducer)
{
}

bool cMacTableView::validateEditCommand(tEditCommand command) const
{
    cClipboard* clipboard = mClipboard.get();
    switch (command) {
    case tEditCommand::COPY: return clipboard != nullptr && clipboard->isCopyEnabled();
    case tEditCommand::CUT: return clipboard != nullptr && clipboard->isCutEnabled();
    case tEditCommand::PASTE: return clipboard != nullptr && clipboard->isPasteEnabled();
    case tEditCommand::DELETE: return clipboard != nullptr && clipboard->isDeleteEnabled();
    case tEditCommand::SELECT_ALL:
        return allowsMultipleSelection() && (clipboard == nullptr || clipboard->isSelectAllEnabled());
    }
    return true;
}

void cMacTableView::performEditCommand(tEditCommand command)
{
    if (command == tEditCommand::SELECT_ALL) {
        selectAll();
        return;
    }
    zebTypes::tPointer<cClipboard> clipboard(mClipboard.get());
    if (!clipboard)
        return;
    switch (command) {
    case tEditCommand::COPY: clipboard->copy(); break;
    case tEditCommand::CUT: clipboard->cut(); break;
    case tEditCommand::PASTE: clipboard->paste(); break;
    case tEditCommand::DELETE: clipboard->deleteSelection(); break;
    case tEditCommand::SELECT_ALL: break;
    }
}

void cMacTableView::keyDown(const zebPlatform::KitEvent& event)
{
    std::shared_ptr<zebPlatform::KitView> keep = shared_from_this();
    if (cNativeKeyEventProducer* producer = mNativeKeyEventProducer.get())
        if (producer->keyDown(event))
            return;
    KitTableView::keyDown(event);
}

} // namespace zebUI
