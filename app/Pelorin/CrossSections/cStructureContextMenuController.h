#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"

namespace Pelorin {

class cPelorinDataset;

// A view's context menu of two entries about the structure under the pointer, each firing a
// named action through the application's action store: both enabled only over a structure
// (always without a dataset), worded by the subclass as the menu shows. Main thread only.
class cStructureContextMenuController : public zebUI::cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cStructureContextMenuController)

    ~cStructureContextMenuController() override;

    // Installs the menu on the component, taking it off the one before; true.
    bool setComponent(zebUI::cComponent* component);
    cPelorinDataset* getDataset() const { return mDataset.get(); }
    bool setDataset(cPelorinDataset* dataset);

    zebUI::cMenu* getMenu() const { return mMenu.get(); }
    zebCore::cBoolean* getItemsEnabled() const { return mItemsEnabled.get(); }

    // Before the menu shows: the entries are enabled over a structure.
    bool contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event) override;

protected:
    // A menu of that title; the entries come from addItem.
    explicit cStructureContextMenuController(const char* title);
    zebUI::cMenuItem* addItem(const int& message, const char* command);
    // The structure under the pointer as the menu shows, when a dataset is set; false otherwise.
    bool shownOver(zebCore::cPropertyChangeEvent* event, int& id) const;

private:
    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<zebUI::cMenu> mMenu;
    zebTypes::tPointer<zebCore::cBoolean> mItemsEnabled;
};

} // namespace Pelorin
