#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Kestrin/framework/UI/cTablePane.h"

namespace zebUI {

// A flat list of row objects shown as a table: row i is element i of the items list, one
// column per column of the pane. No selection, sorting, header or text editing: rows are
// acted on only through their check boxes and buttons. Its peer (cNativeTableListPane) is
// made with it.
class cTableListPane : public cTablePane
{
public:
    ZEB_DECLARE_CLASS(cTableListPane)
    static const zebCore::cProperty* ITEMS_PROPERTY;
    using tItems = zebCore::cList<zebCore::cObject*>;

    cTableListPane();
    ~cTableListPane() override;

    // Never null.
    tItems* getItems() const { return mItems.get(); }
    // Null refused (false); the list already held: true and no event; otherwise the items
    // property changes (old list, new list).
    bool setItems(tItems* items);

private:
    zebTypes::tPointer<tItems> mItems;
};

} // namespace zebUI
