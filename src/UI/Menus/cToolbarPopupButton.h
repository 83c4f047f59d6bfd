#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Menus/cToolbarItem.h"
#include "UI/Menus/cToolbarPopupButtonType.h"

namespace zebUI {

class cToolbarButton;

// A toolbar entry whose menu offers toolbar buttons as choices: it keeps the position of the
// current choice (-1 for none) in a number it may share with the application, and fires the
// chosen button's action. The choices lend the menu their texts and enabled states; a
// no-selection title adds a first entry standing for no choice.
class cToolbarPopupButton : public cToolbarItem
{
public:
    ZEB_DECLARE_CLASS(cToolbarPopupButton)
    static const zebCore::cProperty* BUTTON_TYPE_PROPERTY;
    static const zebCore::cProperty* BUTTONS_PROPERTY;
    static const zebCore::cProperty* SELECTED_INDEX_PROPERTY;
    using tButtonList = zebCore::cArrayList<cToolbarButton*>;

    cToolbarPopupButton();
    explicit cToolbarPopupButton(const zebCore::cString& title);
    explicit cToolbarPopupButton(zebCore::cString* title);
    ~cToolbarPopupButton() override;

    // The setters of objects refuse null; the object held already fires nothing.
    const cToolbarPopupButtonType* getButtonType() const { return mButtonType.get(); }
    bool setButtonType(const cToolbarPopupButtonType* type);
    // The choices, in menu order; changed through the list's own operations.
    tButtonList* getButtons() const { return mButtons.get(); }
    bool setButtons(tButtonList* buttons);
    zebCore::cNumber<int>* getSelectedIndex() const { return mSelectedIndex.get(); }
    bool setSelectedIndex(zebCore::cNumber<int>* index);
    zebCore::cString* getNoSelectionTitle() const { return mNoSelectionTitle.get(); }
    // Null allowed; fires nothing; true.
    bool setNoSelectionTitle(zebCore::cString* title);

private:
    void initialize();

    zebTypes::tPointer<const cToolbarPopupButtonType> mButtonType;
    zebTypes::tPointer<tButtonList> mButtons;
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectedIndex;
    zebTypes::tPointer<zebCore::cString> mNoSelectionTitle;
};

} // namespace zebUI
