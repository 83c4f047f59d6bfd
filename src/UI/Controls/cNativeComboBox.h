#pragma once

#include <memory>
#include <string>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cComboBoxListener.h"

namespace zebPlatform {
class KitPopUpButton;
}

namespace zebUI {

class cComboBox;

// The peer of a combo box: a pop-up button whose items are the formatted objects of the
// selection list in list order, 22 points high and at least as wide as its items needed when
// it was made. Its frame leaves the button's bezel room around the model's rectangle. It
// follows additions, removals, changes and replacements of the list, the selected index and
// the formatter.
class cNativeComboBox : public cNativeComponent, public cComboBoxListener
{
public:
    ZEB_DECLARE_CLASS(cNativeComboBox)

    explicit cNativeComboBox(cComboBox* comboBox);
    ~cNativeComboBox() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    // The base frame, 4 points lower, 3 wider and 6 higher.
    zebPlatform::KitRect modelBoundsToFrame() const override;

    void underlyingListChanged(zebCore::cPropertyChangeEvent* event) override;
    // Elements added, changed and removed, after the list changed.
    void listAdded(zebCore::cListEvent<zebCore::cObject*>* event) override;
    void listElementChanged(zebCore::cListEvent<zebCore::cObject*>* event) override;
    void listRemoved(zebCore::cListEvent<zebCore::cObject*>* event) override;
    void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override;
    void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) override;

    // Gives the items from last down to first their titles again; the selection stays.
    void refreshItems(int first, int last);

protected:
    // Another list: its items and its selection at once, so that the button never offers the
    // old list's items for the new list's indices.
    void selectionListReplaced(zebCore::cPropertyChangeEvent* event) override;

private:
    zebPlatform::KitPopUpButton* popUpButton() const;
    std::string itemTitle(int index) const;
    // Every item again, from the list with the formatter held now; nothing is selected anew.
    void rebuildItems();
};

} // namespace zebUI
