#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"

namespace Pelorin {

class cPelorinDataset;

// The context menu of a cross-section view: swap whether the structure under the pointer is
// shown in the dissection, and whether it is highlighted. The entries fire the named swap
// actions, which the areas' action listeners carry out; this controller words them for the
// structure at hand and enables them only over a structure. Main thread only.
class cCrossSectionAreaContextMenuController : public zebUI::cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionAreaContextMenuController)

    cCrossSectionAreaContextMenuController();
    ~cCrossSectionAreaContextMenuController() override;

    // Installs the menu on the component (taking it off the one before); true.
    bool setComponent(zebUI::cComponent* component);
    cPelorinDataset* getDataset() const { return mDataset.get(); }
    bool setDataset(cPelorinDataset* dataset);

    zebUI::cMenu* getMenu() const { return mMenu.get(); }
    zebUI::cMenuItem* getDissectionItem() const { return mDissectionItem.get(); }
    zebUI::cMenuItem* getHighlightingItem() const { return mHighlightingItem.get(); }
    zebCore::cBoolean* getItemsEnabled() const { return mItemsEnabled.get(); }

    // Before the menu shows (and after): the entries are enabled over a structure.
    bool contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event) override;
    // As the menu shows: the entries' words for the structure.
    void contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    zebUI::cMenuItem* createItem(const int& message, const char* command);

    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<zebUI::cMenu> mMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mDissectionItem;
    zebTypes::tPointer<zebUI::cMenuItem> mHighlightingItem;
    zebTypes::tPointer<zebCore::cBoolean> mItemsEnabled;
};

} // namespace Pelorin
