#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

class cCardLayoutManager;

// Pages of which one is shown at a time, chosen by a row of tabs labelled with the pages'
// titles (their constraints). The selected index is shared with the card layout that shows
// the page; it starts at -1, becomes 0 with the first page and moves with pages inserted at or
// before it, so that the same page stays selected.
class cTabbedPane : public cContainer
{
public:
    ZEB_DECLARE_CLASS(cTabbedPane)
    static const zebCore::cProperty* SELECTED_INDEX_PROPERTY;

    cTabbedPane();
    ~cTabbedPane() override;

    zebCore::cNumber<int>* getSelectedIndex() const { return mSelectedIndex.get(); }
    // Null is refused; the card layout follows the new number.
    bool setSelectedIndex(zebCore::cNumber<int>* selectedIndex);

    void addTab(cComponent* component, const zebCore::cString& title);
    // Nothing for a null page or an index outside 0 to the number of pages.
    void insertTab(const int& index, cComponent* component, const zebCore::cString& title);
    // Selects the page; nothing for a component that is not one.
    void setSelectedComponent(cComponent* component);
    // Only card layouts are taken; they follow the pane's index.
    bool setLayoutManager(cLayoutManager* manager) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectedIndex;
};

} // namespace zebUI
