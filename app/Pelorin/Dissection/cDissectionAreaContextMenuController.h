#pragma once

#include "Core/Objects/cClass.h"
#include "Pelorin/CrossSections/cStructureContextMenuController.h"

namespace Pelorin {

// The context menu of the dissection view: dissect the structure under the pointer, and
// highlight or unhighlight it. The entries fire the area's named actions; the highlight entry
// is worded for the structure at hand. Main thread only.
class cDissectionAreaContextMenuController : public cStructureContextMenuController
{
public:
    ZEB_DECLARE_CLASS(cDissectionAreaContextMenuController)

    cDissectionAreaContextMenuController();
    ~cDissectionAreaContextMenuController() override;

    zebUI::cMenuItem* getDissectItem() const { return mDissectItem.get(); }
    zebUI::cMenuItem* getHighlightItem() const { return mHighlightItem.get(); }

    void contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebUI::cMenuItem> mDissectItem;
    zebTypes::tPointer<zebUI::cMenuItem> mHighlightItem;
};

} // namespace Pelorin
