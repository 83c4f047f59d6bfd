/*
 * Sets up the table for a pane, wraps it in a scroll view and routes its keys and edit commands. A
 * key goes to the native key producer first and reaches the base table only if it is not taken
 * there. Edit commands are checked and carried out against the clipboard, except select all, which
 * the table performs itself.
 */
#include "UI/Lists/cMacTableView.h"

#include "Platform/Kit/KitScrollView.h"

namespace zebUI {

cMacTableView::cMacTableView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame)
    : KitTableView(frame)
    , mNativeKeyEventProducer(nativeKeyEventProducer)
{
}

void cMacTableView::setUpForPane(bool allowsMultipleSelection)
{
    setAllowsColumnReordering(false);
    setAllowsColumnResizing(false);
    setAllowsEmptySelection(true);
    setAllowsMultipleSelection(allowsMultipleSelection);
    setAllowsColumnSelection(false);
}

std::shared_ptr<zebPlatform::KitScrollView> cMacTableView::enclose(const zebPlatform::KitRect& frame,
                                                                   bool horizontalScroller)
{
    auto scrollView = std::make_shared<zebPlatform::KitScrollView>(frame);
    scrollView->setBorderType(zebPlatform::KitBorderType::BEZEL_BORDER);
    scrollView->setHasVerticalScroller(true);
    scrollView->setHasHorizontalScroller(horizontalScroller);
    scrollView->setAutohidesScrollers(true);
    // shared_from_this needs a table that a shared_ptr already owns, so enclose cannot be called
    // from a constructor.
    scrollView->setDocumentView(shared_from_this());
    return scrollView;
}

bool cMacTableView::validateClipboardAction(const cClipboard* clipboard, zebPlatform::KitEditAction action,
                                            bool allowsMultipleSelection)
{
    using A = zebPlatform::KitEditAction;
    switch (action) {
    case A::COPY: return clipboard != nullptr && clipboard->getCopyEnabled()->get();
    case A::CUT: return clipboard != nullptr && clipboard->getCutEnabled()->get();
    case A::PASTE: return clipboard != nullptr && clipboard->getPasteEnabled()->get();
    case A::DELETE: return clipboard != nullptr && clipboard->getDeleteEnabled()->get();
    case A::SELECT_ALL:
        // A missing clipboard blocks the four commands above but not this one, because selecting
        // rows needs no clipboard.
        return allowsMultipleSelection && (clipboard == nullptr || clipboard->getSelectAllEnabled()->get());
    }
    return true;
}

void cMacTableView::performClipboardAction(cClipboard* clipboard, zebPlatform::KitEditAction action)
{
    using A = zebPlatform::KitEditAction;
    // The table holds its clipboard only softly, so a strong pointer keeps it alive while the
    // command runs.
    zebTypes::tPointer<cClipboard> keep(clipboard);
    if (!keep)
        return;
    switch (action) {
    case A::COPY: keep->copy(); break;
    case A::CUT: keep->cut(); break;
    case A::PASTE: keep->paste(); break;
    case A::DELETE: keep->deleteSelection(); break;
    case A::SELECT_ALL: break;
    }
}

bool cMacTableView::validateEditAction(zebPlatform::KitEditAction action)
{
    return validateClipboardAction(mClipboard.get(), action, allowsMultipleSelection());
}

void cMacTableView::performEditAction(zebPlatform::KitEditAction action)
{
    // Taken before the clipboard is involved, since performClipboardAction does nothing for select
    // all.
    if (action == zebPlatform::KitEditAction::SELECT_ALL) {
        selectAll();
        return;
    }
    performClipboardAction(mClipboard.get(), action);
}

void cMacTableView::keyDown(const zebPlatform::KitEvent& event)
{
    // Handling the key may release the last other reference to this table, which is still needed
    // for the base class call below.
    std::shared_ptr<zebPlatform::KitView> keep = shared_from_this();
    if (cNativeKeyEventProducer* producer = mNativeKeyEventProducer.get())
        if (producer->keyDown(event))
            return;
    KitTableView::keyDown(event);
}

} // namespace zebUI
