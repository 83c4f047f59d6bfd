/*
 * Fills the dissection area's context menu with a dissect and a highlight item, and rewords the
 * highlight item when the menu is shown over a structure. Both items carry command texts that
 * cDissectionAreaActionListener registers for, so the texts must stay equal in both places.
 */
#include "Pelorin/Dissection/cDissectionAreaContextMenuController.h"

#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"

namespace Pelorin {

cDissectionAreaContextMenuController::cDissectionAreaContextMenuController()
    : cStructureContextMenuController("Dissection Area Context Menu")
{
    mDissectItem = addItem(298, "Dissect Current Structure Dissection");
    mHighlightItem = addItem(279, "Swap Current Structure Highlighting Dissection");
}

cDissectionAreaContextMenuController::~cDissectionAreaContextMenuController() = default;

void cDissectionAreaContextMenuController::contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event)
{
    int id = 0;
    if (!shownOver(event, id))
        return;
    const cPelorinDataset::tStateModel* model = getDataset()->getIdentifiableObjectStateModel();
    // Identifier 0 counts as no structure, so it gets the same text as an unselected one.
    const bool selected = id != 0 && model != nullptr && model->isSelected(id);
    mHighlightItem->setMenuText(zebCore::cNativeLocalization::getLocalizedString(selected ? 280 : 279));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDissectionAreaContextMenuController, ZEB_FACTORY(Pelorin::cDissectionAreaContextMenuController),
                 Pelorin::cStructureContextMenuController)
