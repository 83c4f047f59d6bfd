#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "UI/Dialogs/cModalFrame.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {
class cButton;
class cListPane;
class cQuestion;
} // namespace zebUI

namespace Pelorin {

class cFavoritesManager;
class cState;

// The window in which the user tidies the favourites: deletes them, renames them in place and
// reorders them by dragging, on the favourites manager's own list (which the manager stores and
// shows in its menu at once), and, in lesson development, exports a chosen few as a page.
class cOrganizeFavoritesDialog : public zebUI::cModalFrame, public zebCore::cErrorProducer, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cOrganizeFavoritesDialog)
    using tStates = zebCore::cArrayList<cState*>;

    explicit cOrganizeFavoritesDialog(cFavoritesManager* manager);
    ~cOrganizeFavoritesDialog() override;

    bool setFavorites(tStates* favorites);
    tStates* getFavorites() const { return mFavorites.get(); }
    // A question asked before Delete removes anything (none by default).
    bool setQuestion(zebUI::cQuestion* question);
    zebUI::cQuestion* getQuestion() const { return mQuestion.get(); }

    void actionPerformed(const zebUI::cActionEvent* event) override;
    // Escape presses Close; the delete key in the list presses Delete.
    bool keyEventOccurred(const zebUI::cKeyEvent* event) override;

    zebUI::cListPane* getFavoriteList() const { return mFavoriteList.get(); }
    zebUI::cButton* getDeleteButton() const { return mDeleteButton.get(); }
    zebUI::cButton* getRenameButton() const { return mRenameButton.get(); }
    zebUI::cButton* getExportButton() const { return mExportButton.get(); }
    zebUI::cButton* getCloseButton() const { return mCloseButton.get(); }

private:
    zebTypes::tSoftPointer<cFavoritesManager> mFavoritesManager;
    zebTypes::tPointer<tStates> mFavorites;
    zebTypes::tPointer<zebUI::cListPane> mFavoriteList;
    zebTypes::tPointer<zebUI::cButton> mDeleteButton;
    zebTypes::tPointer<zebUI::cButton> mRenameButton;
    zebTypes::tPointer<zebUI::cButton> mExportButton;
    zebTypes::tPointer<zebUI::cButton> mCloseButton;
    zebTypes::tPointer<zebUI::cQuestion> mQuestion;
};

} // namespace Pelorin
