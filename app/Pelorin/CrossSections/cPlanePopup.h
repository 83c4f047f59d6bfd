#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cRadioButton.h"
#include "UI/Windows/cPopupWindow.h"
#include "Utilities/Controllers/cStateExclusivityController.h"

namespace Pelorin {

// The popup in which the user chooses the selected cross section: a title, a grey hint and
// three radio buttons (axial, coronal, sagittal) kept in step with an index number (0, 1, 2)
// that its owner binds it to (the option SELECTED_CROSS_SECTION_INDEX, shared by the three
// areas' popups). Choosing a button writes the index; a change of the index moves the buttons;
// every showing brings the buttons in line with the index first. Main thread only.
class cPlanePopup : public zebUI::cPopupWindow, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cPlanePopup)

    cPlanePopup();
    ~cPlanePopup() override;

    zebCore::cNumber<int>* getSelectedIndex() const { return mSelectedIndex.get(); }
    // Follows the number (no event for the exchange) and refreshes the buttons; false for null.
    bool setSelectedIndex(zebCore::cNumber<int>* index);

    zebUI::cRadioButton* getButton(const int& index) const;

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    void updateButtons();
    void updateIndex();

    zebTypes::tPointer<zebCore::cNumber<int>> mSelectedIndex;
    zebTypes::tPointer<zebUI::cLabel> mTitleLabel;
    zebTypes::tPointer<zebUI::cLabel> mHintLabel;
    zebTypes::tPointer<zebUI::cRadioButton> mButtons[3];
    zebTypes::tPointer<zebUtilities::cStateExclusivityController> mExclusivity;
    zebTypes::tPointer<zebCore::cBoolean> mWatchedVisible;
    bool mUpdating = false;
};

} // namespace Pelorin
