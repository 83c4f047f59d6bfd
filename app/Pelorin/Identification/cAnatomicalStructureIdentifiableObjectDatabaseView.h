#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseList.h"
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

// The alphabetical structure index of the side panel: every structure side of the current
// dataset by name, narrowed by a search text, with "Add", "Remove" and "Add & Highlight"
// buttons and a Play button while pronunciations are on. While shown with a selection it
// answers the five structure commands of the menus (and enables them), and "Find" brings the
// user to its search field. The list is filtered only while the view is visible. Main thread
// only.
class cAnatomicalStructureIdentifiableObjectDatabaseView : public zebUI::cPanel, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObjectDatabaseView)

    cAnatomicalStructureIdentifiableObjectDatabaseView();
    ~cAnatomicalStructureIdentifiableObjectDatabaseView() override;

    // The name.
    zebCore::cStringBase toString() const override;

    cAnatomicalStructureIdentifiableObjectDatabaseList* getStructureList() const { return mList.get(); }
    zebCore::cString* getName() const { return mName.get(); }
    // Null refused.
    bool setName(zebCore::cString* name);
    zebUtilities::cObjectFilter* getFilter() const { return mFilter.get(); }
    // The filter matches the rows' texts as the list writes them.
    bool setFilter(zebUtilities::cObjectFilter* filter);
    zebUI::cTextField* getFindTextField() const { return mFindTextField.get(); }
    bool setFindTextField(zebUI::cTextField* field);
    zebCore::cList<zebCore::cObject*>* getFilteredList() const { return mFilteredList.get(); }
    zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter* getStringFormatter() const
    {
        return mList->getStringFormatter();
    }
    zebUI::cListPane* getListPane() const { return mListPane.get(); }
    zebUI::cButton* getButton(const int& index) const;
    zebUI::cImageButton* getPlayButton() const { return mPlayButton.get(); }

    // The first selected row; null without a selection.
    zebSomadex::cAnatomicalStructureIdentifiableObject* getSelectedIdentifiableObject() const;

    void actionPerformed(const zebUI::cActionEvent* event) override;
    // A structure action (types of cRenderingAction) on the selected rows.
    void performRenderingAction(const int& type);

private:
    cAnatomicalStructureIdentifiableObjectDatabaseView(const cAnatomicalStructureIdentifiableObjectDatabaseView&) = delete;
    cAnatomicalStructureIdentifiableObjectDatabaseView& operator=(const cAnatomicalStructureIdentifiableObjectDatabaseView&) =
        delete;

    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabaseList> mList;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebUtilities::cObjectFilter> mFilter;
    zebTypes::tPointer<zebUI::cTextField> mFindTextField;
    zebTypes::tPointer<zebUI::cListPane> mListPane;
    zebTypes::tPointer<zebUtilities::cBooleanSizeController<int>> mSelection;
    zebTypes::tPointer<zebUtilities::cFilteredList<zebCore::cObject*>> mFilteredList;
    zebTypes::tPointer<zebUI::cButton> mButtons[3];
    zebTypes::tPointer<zebUI::cImageButton> mPlayButton;
    zebTypes::tPointer<zebCore::cBoolean> mEnabling;
};

} // namespace Pelorin
