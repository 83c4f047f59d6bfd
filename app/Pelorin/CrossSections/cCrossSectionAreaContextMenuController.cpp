/*
 * Makes two menu entries bound to the swap commands and rewords them each time the menu is shown
 * over the view, from the added and selected state of the structure there.
 */
#include "Pelorin/CrossSections/cCrossSectionAreaContextMenuController.h"

#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"

namespace Pelorin {

cCrossSectionAreaContextMenuController::cCrossSectionAreaContextMenuController()
    : cStructureContextMenuController("Cross Section Area Context Menu")
{
    mDissectionItem = addItem(298, "Swap Current Structure Dissection Cross Section");
    mHighlightingItem = addItem(279, "Swap Current Structure Highlighting Cross Section");
}

cCrossSectionAreaContextMenuController::~cCrossSectionAreaContextMenuController() = default;

void cCrossSectionAreaContextMenuController::contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event)
{
    int id = 0;
    if (!shownOver(event, id))
        return;
    // With no structure (id 0) or no state model, both entries keep the words given in the
    // constructor. A structure that is not added changes both; one that is added and selected
    // changes the highlighting entry alone.
    const cPelorinDataset::tStateModel* model = getDataset()->getIdentifiableObjectStateModel();
    int dissection = 298;
    int highlighting = 279;
    if (id != 0 && model != nullptr) {
        if (!model->isAdded(id))
            dissection = 277, highlighting = 281;
        else if (model->isSelected(id))
            highlighting = 280;
    }
    mDissectionItem->setMenuText(zebCore::cNativeLocalization::getLocalizedString(dissection));
    mHighlightingItem->setMenuText(zebCore::cNativeLocalization::getLocalizedString(highlighting));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionAreaContextMenuController,
                 ZEB_FACTORY(Pelorin::cCrossSectionAreaContextMenuController), Pelorin::cStructureContextMenuController)
