/*
 * Lays out a modal window with a list above a row of buttons and turns presses into changes to the
 * favourites. The buttons share one listener, the dialog itself, and are told apart by their
 * command strings, so the work happens in actionPerformed; the keyboard shortcuts get there too,
 * by firing the buttons. setFavorites has to be called before there is anything to show or delete.
 * Delete changes the favourites list directly, while Export hands the manager a separate list.
 */
#include "Pelorin/Lessons/cOrganizeFavoritesDialog.h"

#include "Core/Application/cErrorType.h"
#include "Core/Collections/cCastList.h"
#include "Math/Rectangles/cInset.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonsParts.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/States/cState.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/Dialogs/cQuestionOptions.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cSelectionType.h"
#include "UI/Menus/cKeyType.h"

namespace Pelorin {

namespace organizeFavoritesParts {

// The command is a fixed string, not the localized label, and must match the text actionPerformed
// compares letter for letter. The caller keeps the returned button in a field, which the
// destructor needs to take the listener off again.
zebUI::cButton* button(int message, const char* command, zebUI::cActionEventListener* listener, zebUI::cPanel* row)
{
    auto* made = new zebUI::cButton(localizedText(message));
    made->getActionCommand()->set(zebCore::cString(command));
    made->addActionEventListener(listener);
    row->getComponents()->add(made);
    return made;
}

} // namespace organizeFavoritesParts

cOrganizeFavoritesDialog::cOrganizeFavoritesDialog(cFavoritesManager* manager)
    : zebUI::cModalFrame(localizedText(303), nullptr)
    , mFavoritesManager(manager)
{
    const int inset[4] = {6, 6, 6, 6};
    getInset()->setValues(inset, 4);
    const int size[2] = {300, 250};
    getBounds()->getSize()->setValues(size, 2);
    setUserMinimumSize(new zebMath::cDimension2<int>(300, 250));
    setUserMaximumSize(new zebMath::cDimension2<int>(300, 500));
    setLayoutManager(new zebUI::cBorderLayoutManager(6));

    zebTypes::tPointer<zebUI::cPanel> listPanel(new zebUI::cPanel());
    listPanel->setLayoutManager(new zebUI::cBorderLayoutManager(6));
    mFavoriteList = new zebUI::cListPane();
    mFavoriteList->getDragDropEnabled()->set(true);
    mFavoriteList->getInPlaceEditingEnabled()->set(true);
    // In-place edits go to the name property of the state, so Rename only has to open the editor.
    mFavoriteList->setEditableProperty(cState::NAME_PROPERTY);
    mFavoriteList->setSelectionType(zebUI::cSelectionType::MULTIPLE_INTERVAL);
    mFavoriteList->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    listPanel->getComponents()->add(mFavoriteList.get());

    zebTypes::tPointer<zebUI::cPanel> row(new zebUI::cPanel());
    row->setLayoutManager(new zebUI::cRowLayoutManager(6));
    mDeleteButton = organizeFavoritesParts::button(304, "Delete", this, row.get());
    mRenameButton = organizeFavoritesParts::button(305, "Rename", this, row.get());
    cFeatures* features = cFeatures::getInstance();
    // Read once, while the window is built: turning lesson development on later adds no button to
    // this dialog. Without the feature mExportButton stays null, so its users have to test it.
    zebCore::cBoolean* development = features != nullptr ? features->getFeature(cFeatureType::LESSON_DEVELOPMENT) : nullptr;
    if (development != nullptr && development->get())
        mExportButton = organizeFavoritesParts::button(306, "Export", this, row.get());
    row->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    listPanel->getComponents()->add(row.get());
    listPanel->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(listPanel.get());

    // closePanel fills in mCloseButton through its last argument, so this has to come before the
    // focus components are added and before Escape can fire the button.
    getComponents()->add(lessonsParts::closePanel(6, this, mCloseButton));

    getFocusComponents()->add(mFavoriteList.get());
    getFocusComponents()->add(mDeleteButton.get());
    getFocusComponents()->add(mRenameButton.get());
    if (mExportButton)
        getFocusComponents()->add(mExportButton.get());
    getFocusComponents()->add(mCloseButton.get());
    getCentered()->set(true);
}

cOrganizeFavoritesDialog::~cOrganizeFavoritesDialog()
{
    // A button that something else still holds would otherwise call a destroyed dialog. Export is
    // the one that may be null here by design.
    for (zebUI::cButton* each : {mDeleteButton.get(), mRenameButton.get(), mExportButton.get(), mCloseButton.get()})
        if (each != nullptr)
            each->removeActionEventListener(this);
}

bool cOrganizeFavoritesDialog::setFavorites(tStates* favorites)
{
    if (favorites != mFavorites.get())
        mFavorites = favorites;
    // The pane works on plain objects, so the states are shown through a casting list made anew on
    // each call, even when the same favourites are set again. Null leaves the pane without a list.
    mFavoriteList->setList(mFavorites ? new zebCore::cCastList<zebCore::cObject*, cState*>(mFavorites.get()) : nullptr);
    return true;
}

bool cOrganizeFavoritesDialog::setQuestion(zebUI::cQuestion* question)
{
    if (question != mQuestion.get())
        mQuestion = question;
    return true;
}

void cOrganizeFavoritesDialog::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    zebUI::cListPane::tList* selected = mFavoriteList->getSelectedList();
    // A missing selection counts as zero, so the branches below need only check the count before
    // they use selected.
    const int count = selected != nullptr ? selected->size() : 0;
    if (command.equals(zebCore::cString("Delete"))) {
        if (count == 0 || !mFavorites)
            return;
        // Without a question the favourites are removed at once; with one, any answer that is not
        // affirmative leaves the list as it was.
        if (mQuestion) {
            zebTypes::tPointer<zebUI::cQuestionOptions> options(new zebUI::cQuestionOptions(
                zebCore::cString("Delete_Favorite_Question"), zebCore::cString(""), zebUI::cOptionType::YES_NO_OPTION,
                zebUI::cOptionPaneMessageType::QUESTION_MESSAGE));
            if (!zebUI::cUserOptionType::isAffirmative(mQuestion->ask(options.get())))
                return;
        }
        // A copy: the pane lets go of its selection as the first favourite leaves the list.
        zebTypes::tPointer<tStates> chosen(new tStates(0));
        // The casting list presents the selected objects as states for addAll. Its temporary
        // pointer lives until the end of this statement, which is long enough for the copy.
        chosen->addAll(zebTypes::tPointer<zebCore::cCastList<cState*, zebCore::cObject*>>(
                           new zebCore::cCastList<cState*, zebCore::cObject*>(selected))
                           .get());
        mFavorites->removeAll(chosen.get());
    } else if (command.equals(zebCore::cString("Rename"))) {
        // With several favourites selected, only the first in the selection is opened for editing.
        if (count > 0)
            mFavoriteList->editObject(selected->get(0));
    } else if (command.equals(zebCore::cString("Export"))) {
        // Export reports an empty selection as an error, where Delete and Rename quietly do
        // nothing.
        if (count == 0) {
            fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR, 319, -1), false);
            return;
        }
        // Starts from the whole list and strips what is not selected, so the export follows the
        // order on screen and not the order of selection. With A, B, C, D listed and D then B
        // selected, inOrder goes from A, B, C, D to B, D.
        zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> inOrder(new zebCore::cArrayList<zebCore::cObject*>(0));
        inOrder->addAll(mFavoriteList->getList());
        inOrder->retainAll(selected);
        // The manager is held softly; once it is gone nothing is exported.
        if (cFavoritesManager* manager = mFavoritesManager.get()) {
            zebTypes::tPointer<zebCore::cCastList<cState*, zebCore::cObject*>> favorites(
                new zebCore::cCastList<cState*, zebCore::cObject*>(inOrder.get()));
            manager->exportFavorites(favorites.get(), this);
        }
    } else if (command.equals(zebCore::cString("Close"))) {
        exit();
    }
}

bool cOrganizeFavoritesDialog::keyEventOccurred(const zebUI::cKeyEvent* event)
{
    // Firing the button instead of calling exit keeps one path for key and click.
    if (event != nullptr && event->getKey() == zebUI::cKeyType::ESCAPE) {
        mCloseButton->fireActionPerformed();
        return true;
    }
    // The source test limits this to keys pressed in the list; a delete key from another component
    // goes on to the base class. With nothing selected the press is harmless, since
    // actionPerformed returns on a count of zero.
    if (event != nullptr && event->getKey() == zebUI::cKeyType::DELETE &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(mFavoriteList.get())) {
        mDeleteButton->fireActionPerformed();
        return true;
    }
    return zebUI::cModalFrame::keyEventOccurred(event);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cOrganizeFavoritesDialog, ZEB_NO_FACTORY, zebUI::cModalFrame, zebCore::cErrorProducer,
                 zebUI::cActionEventListener)
