#pragma once

#include "Core/Objects/cClass.h"
#include "Pelorin/CrossSections/cStructureContextMenuController.h"

namespace Pelorin {

// The context menu of a cross-section view: swap whether the structure under the pointer is
// shown in the dissection, and whether it is highlighted. The entries fire the named swap
// actions, which the areas' action listeners carry out; this controller words them for the
// structure at hand. Main thread only.
class cCrossSectionAreaContextMenuController : public cStructureContextMenuController
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionAreaContextMenuController)

    cCrossSectionAreaContextMenuController();
    ~cCrossSectionAreaContextMenuController() override;

    zebUI::cMenuItem* getDissectionItem() const { return mDissectionItem.get(); }
    zebUI::cMenuItem* getHighlightingItem() const { return mHighlightingItem.get(); }

    // As the menu shows: the entries' words for the structure.
    void contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebUI::cMenuItem> mDissectionItem;
    zebTypes::tPointer<zebUI::cMenuItem> mHighlightingItem;
};

} // namespace Pelorin
