#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitTableView.h"
#include "UI/Component/cNativeKeyEventProducer.h"
#include "UI/Menus/cClipboard.h"

namespace zebPlatform {
class KitScrollView;
} // namespace zebPlatform

namespace zebUI {

// The table view of the list and table panes' peers: key presses go to the framework's key
// events first (the peer's native key producer) and only the keys nobody took move in the
// table; the edit commands go to the pane's clipboard.
class cMacTableView : public zebPlatform::KitTableView, public zebPlatform::KitEditResponder
{
public:
    // The producer is not held: a peer that goes leaves the table its own keys.
    cMacTableView(cNativeKeyEventProducer* nativeKeyEventProducer, const zebPlatform::KitRect& frame);

    // The peers' start: columns neither reordered, resized nor selected, an empty selection
    // allowed, and several rows when asked.
    void setUpForPane(bool allowsMultipleSelection);
    // A bezel-bordered scroll view of the frame around the table, its scrollers hidden while
    // not needed (the horizontal one only when asked).
    std::shared_ptr<zebPlatform::KitScrollView> enclose(const zebPlatform::KitRect& frame, bool horizontalScroller);

    // Not held either: the pane holds it.
    cClipboard* clipboard() const { return mClipboard.get(); }
    void setClipboard(cClipboard* clipboard) { mClipboard = clipboard; }

    // Whether the command can be chosen now: copy, cut, paste and delete as the clipboard's
    // flags say (never without one); select all only in a table that selects several rows,
    // then as the clipboard says (always without one).
    bool validateEditAction(zebPlatform::KitEditAction action) override;
    // Copy, cut, paste and delete go to the clipboard (nothing without one); select all
    // selects every row.
    void performEditAction(zebPlatform::KitEditAction action) override;

    void keyDown(const zebPlatform::KitEvent& event) override;

    // The two above for any view that hands its edit commands to a clipboard (null: none),
    // selecting several rows or not; performClipboardAction leaves select all to the view.
    static bool validateClipboardAction(const cClipboard* clipboard, zebPlatform::KitEditAction action,
                                        bool allowsMultipleSelection);
    static void performClipboardAction(cClipboard* clipboard, zebPlatform::KitEditAction action);

private:
    zebTypes::tSoftPointer<cNativeKeyEventProducer> mNativeKeyEventProducer;
    zebTypes::tSoftPointer<cClipboard> mClipboard;
};

} // namespace zebUI
