#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Pelorin/Identification/cSceneStatusList.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cTextField.h"
#include "UI/Lists/cListPane.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Collections/cFilteredList.h"
#include "Utilities/Controllers/cBooleanSizeController.h"
#include "Utilities/Filters/cObjectFilter.h"

namespace Pelorin {

// A side-panel list of the identifiable objects in one scene state, newest first, narrowed by a
// filter: mode 0 the highlighted ones with "De-Highlight" and "Remove", mode 1 the removed ones
// with "Add" and "Add & Highlight", both with a Play button while pronunciations are on. While
// shown with a selection it answers the structure commands of the menus (and enables them) and
// "Find". Main thread only.
class cSceneStatusView : public zebUI::cPanel, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cSceneStatusView)

    explicit cSceneStatusView(const int& mode);
    ~cSceneStatusView() override;

    // The name.
    zebCore::cStringBase toString() const override;

    cSceneStatusList* getSceneStatusList() const { return mList.get(); }
    zebCore::cString* getName() const { return mName.get(); }
    bool setName(zebCore::cString* name);
    zebUtilities::cObjectFilter* getFilter() const { return mFilter.get(); }
    // Filters the rows by their own text forms.
    bool setFilter(zebUtilities::cObjectFilter* filter);
    zebUI::cTextField* getFindTextField() const { return mFindTextField.get(); }
    bool setFindTextField(zebUI::cTextField* field);
    zebUI::cListPane* getListPane() const { return mListPane.get(); }
    zebCore::cList<zebCore::cObject*>* getFilteredList() const { return mFilteredList.get(); }
    // The view's buttons for its commands, and the Play button (null while pronunciations are off).
    zebUI::cButton* getButton(const int& index) const { return index == 0 ? mFirstButton.get() : mSecondButton.get(); }
    zebUI::cImageButton* getPlayButton() const { return mPlayButton.get(); }
    // True while a row is selected.
    zebCore::cBoolean* getSelectionNotEmpty() const { return mSelection.get(); }

    // The first selected row; null without a selection.
    zebSomadex::cAnatomicalStructureIdentifiableObject* getSelectedIdentifiableObject() const;

    void actionPerformed(const zebUI::cActionEvent* event) override;
    // A structure action (types of cRenderingAction) on the selected rows.
    void performRenderingAction(const int& type);

private:
    cSceneStatusView(const cSceneStatusView&) = delete;
    cSceneStatusView& operator=(const cSceneStatusView&) = delete;

    zebTypes::tPointer<cSceneStatusList> mList;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebUtilities::cObjectFilter> mFilter;
    zebTypes::tPointer<zebUI::cTextField> mFindTextField;
    zebTypes::tPointer<zebUI::cListPane> mListPane;
    zebTypes::tPointer<zebUtilities::cBooleanSizeController<int>> mSelection;
    zebTypes::tPointer<zebUtilities::cFilteredList<zebCore::cObject*>> mFilteredList;
    zebTypes::tPointer<zebUI::cButton> mFirstButton;
    zebTypes::tPointer<zebUI::cButton> mSecondButton;
    zebTypes::tPointer<zebUI::cImageButton> mPlayButton;
    zebTypes::tPointer<zebCore::cBoolean> mEnabling;
};

} // namespace Pelorin
