#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Identification/cAnatomicalObjectDatabaseList.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// A side-panel tab showing one object database (regions, systems or tissues) as a tree, with
// "Add", "Remove" and "Add & Highlight" buttons and a Play button while pronunciations are on.
// While shown with a selection it answers the five structure commands of the menus (and
// enables them) on its selected rows. Main thread only.
class cAnatomicalObjectDatabaseView : public zebUI::cPanel, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectDatabaseView)

    cAnatomicalObjectDatabaseView();
    ~cAnatomicalObjectDatabaseView() override;

    cAnatomicalObjectDatabaseList* getList() const { return mList.get(); }
    zebUI::cTreePane* getTreePane() const { return mTreePane.get(); }
    // The three buttons in their order, and the Play button (null while pronunciations are off).
    zebUI::cButton* getButton(const int& index) const;
    zebUI::cImageButton* getPlayButton() const { return mPlayButton.get(); }

    // Shows the database in the tree. True.
    bool setAnatomicalObjectDatabase(zebSomadex::cAnatomicalObjectDatabase* database);
    zebSomadex::cAnatomicalObjectDatabase* getAnatomicalObjectDatabase() const;
    zebSomadex::cAnatomicalObjectDatabaseTree* getAnatomicalObjectDatabaseTree() const;
    // The object of the first selected row; null without a selection or for another kind.
    zebSomadex::cAnatomicalObject* getSelectedAnatomicalObject() const;

    void actionPerformed(const zebUI::cActionEvent* event) override;
    // A structure action (types of cRenderingAction) on the selected rows, in row order.
    void performRenderingAction(const int& type);

private:
    cAnatomicalObjectDatabaseView(const cAnatomicalObjectDatabaseView&) = delete;
    cAnatomicalObjectDatabaseView& operator=(const cAnatomicalObjectDatabaseView&) = delete;

    zebTypes::tPointer<cAnatomicalObjectDatabaseList> mList;
    zebTypes::tPointer<zebUI::cTreePane> mTreePane;
    zebTypes::tPointer<zebUI::cImageButton> mPlayButton;
    zebTypes::tPointer<zebUI::cButton> mButtons[3];
    zebTypes::tPointer<zebCore::cBoolean> mEnabling;
};

} // namespace Pelorin
