#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"

namespace Pelorin {

class cPelorinDataset;

// The context menu of the dissection view: dissect the structure under the pointer, and
// highlight or unhighlight it. The entries fire the area's named actions; this controller
// enables them only over a structure (always without a dataset) and words the highlight
// entry for the structure at hand. Main thread only.
class cDissectionAreaContextMenuController : public zebUI::cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cDissectionAreaContextMenuController)

    cDissectionAreaContextMenuController();
    ~cDissectionAreaContextMenuController() override;

    // Installs the menu on the component, taking it off the one before; true.
    bool setComponent(zebUI::cComponent* component);
    cPelorinDataset* getDataset() const { return mDataset.get(); }
    bool setDataset(cPelorinDataset* dataset);

    zebUI::cMenu* getMenu() const { return mMenu.get(); }
    zebUI::cMenuItem* getDissectItem() const { return mDissectItem.get(); }
    zebUI::cMenuItem* getHighlightItem() const { return mHighlightItem.get(); }
    zebCore::cBoolean* getItemsEnabled() const { return mItemsEnabled.get(); }

    bool contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event) override;
    void contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    zebUI::cMenuItem* createItem(const int& message, const char* command);

    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<zebUI::cMenu> mMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mDissectItem;
    zebTypes::tPointer<zebUI::cMenuItem> mHighlightItem;
    zebTypes::tPointer<zebCore::cBoolean> mItemsEnabled;
};

} // namespace Pelorin
