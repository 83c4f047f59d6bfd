#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseView.h"
#include "Pelorin/Identification/cSceneStatusView.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cSearchField.h"

namespace Pelorin {

// The side-panel page of the structure lists: a combo box chooses between the alphabetical
// index and the lists of highlighted and of removed structures; each list has its own search
// field, shown next to the combo box while its list is shown. Main thread only.
class cIndexView : public zebUI::cPanel
{
public:
    ZEB_DECLARE_CLASS(cIndexView)

    cIndexView();
    ~cIndexView() override;

    zebUI::cComboBox* getComboBox() const { return mComboBox.get(); }
    cAnatomicalStructureIdentifiableObjectDatabaseView* getStructureDatabaseView() const { return mStructureView.get(); }
    // The highlighted (index 0) and the removed (index 1) structures' list.
    cSceneStatusView* getSceneStatusView(const int& index) const
    {
        return index == 0 ? mHighlightedView.get() : mRemovedView.get();
    }
    // The search field of the list at the combo box's position (0 to 2).
    zebUI::cSearchField* getSearchField(const int& index) const;
    // The scene status list shown now; null while the index is shown.
    cSceneStatusView* getShownSceneStatusView() const;

private:
    cIndexView(const cIndexView&) = delete;
    cIndexView& operator=(const cIndexView&) = delete;

    zebTypes::tPointer<zebUI::cComboBox> mComboBox;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabaseView> mStructureView;
    zebTypes::tPointer<cSceneStatusView> mHighlightedView;
    zebTypes::tPointer<cSceneStatusView> mRemovedView;
    zebTypes::tPointer<zebUI::cSearchField> mSearchFields[3];
};

} // namespace Pelorin
