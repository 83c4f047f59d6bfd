/*
 * Shows the lessons with an Uninstall and a Close button, and runs the removal of a selection as
 * one batch. The constructor ties the list to the lessons it is given and the Uninstall button to
 * the size of the selection. A press arrives in actionPerformed, which words the question for one
 * lesson or several, copies the selection and passes the lessons to the manager one by one. The
 * dialog takes nothing out of the list itself.
 */
#include "Pelorin/Lessons/cOrganizeLessonsDialog.h"

#include "Core/Collections/cCastList.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Math/Rectangles/cInset.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonsParts.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cSelectionType.h"
#include "UI/Menus/cKeyType.h"

namespace Pelorin {

// Both lessons and refreshEnabled may be null: the pane then gets no list, or the batch runs
// without holding the refresh.
cOrganizeLessonsDialog::cOrganizeLessonsDialog(cLessonManager* manager, tDescriptors* lessons,
                                               zebCore::cBoolean* refreshEnabled)
    : zebUI::cModalFrame(localizedText(312), nullptr)
    , mLessonManager(manager)
    , mLessonDescriptors(lessons)
    , mRefreshEnabled(refreshEnabled)
{
    const int inset[4] = {10, 10, 10, 3};
    getInset()->setValues(inset, 4);
    const int size[2] = {250, 300};
    getBounds()->getSize()->setValues(size, 2);
    setUserMaximumSize(new zebMath::cDimension2<int>(300, 300));
    setUserMinimumSize(new zebMath::cDimension2<int>(300, 300));
    setLayoutManager(new zebUI::cBorderLayoutManager(4));
    getCentered()->set(true);

    zebTypes::tPointer<zebUI::cPanel> lessonPanel(new zebUI::cPanel());
    lessonPanel->setLayoutManager(new zebUI::cBorderLayoutManager(4));
    mLessonList = new zebUI::cListPane();
    if (lessons != nullptr)
        mLessonList->setList(new zebCore::cCastList<zebCore::cObject*, zebLessons::cLessonDescriptor*>(lessons));
    mLessonList->getDragDropEnabled()->set(true);
    mLessonList->setSelectionType(zebUI::cSelectionType::MULTIPLE_INTERVAL);
    mLessonList->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    lessonPanel->getComponents()->add(mLessonList.get());

    mUninstallButton = new zebUI::cButton(localizedText(313));
    mUninstallButton->getActionCommand()->set(zebCore::cString("Uninstall Lesson"));
    // Something to uninstall only while a lesson is selected.
    mUninstallEnabled = new zebUtilities::cBooleanSizeController<int>(mLessonList->getSelectedList()->getSize());
    // The controller works from the selection's own size value, so no selection listener is needed
    // here. The selected list is asked for just once, so this relies on the pane keeping the same
    // list object.
    mUninstallButton->setEnabled(mUninstallEnabled);
    mUninstallButton->addActionEventListener(this);
    mUninstallButton->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    lessonPanel->getComponents()->add(mUninstallButton.get());
    lessonPanel->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(lessonPanel.get());

    // Sets mCloseButton through the last argument; the lines below and the destructor use it
    // without a null test.
    getComponents()->add(lessonsParts::closePanel(4, this, mCloseButton));

    getFocusComponents()->add(mLessonList.get());
    getFocusComponents()->add(mUninstallButton.get());
    getFocusComponents()->add(mCloseButton.get());
}

cOrganizeLessonsDialog::~cOrganizeLessonsDialog()
{
    mUninstallButton->removeActionEventListener(this);
    mCloseButton->removeActionEventListener(this);
}

bool cOrganizeLessonsDialog::setQuestion(zebUI::cQuestion* question)
{
    if (question != mQuestion.get())
        mQuestion = question;
    return true;
}

void cOrganizeLessonsDialog::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    if (command.equals(zebCore::cString("Uninstall Lesson"))) {
        zebUI::cListPane::tList* selected = mLessonList->getSelectedList();
        const int count = selected != nullptr ? selected->size() : 0;
        // Checked here as well as by the button's enabled state, because the action can also be
        // fired from code.
        if (count < 1)
            return;
        zebCore::cString text;
        if (count == 1) {
            // The pane hands out plain objects, so the descriptor is cast back. If the cast fails
            // or the lesson has no name, the sentence is built with an empty name.
            auto* lesson = dynamic_cast<zebLessons::cLessonDescriptor*>(selected->get(0));
            const zebCore::cString name =
                lesson != nullptr && lesson->getName() != nullptr ? zebCore::cString(*lesson->getName()) : zebCore::cString("");
            // One lesson gives text 314, its name, text 315, a space and text 317. Three lessons
            // take the other branch: text 316, a space and text 317, with no names.
            text = localizedText(314) + name + localizedText(315) + " " + localizedText(317);
        } else {
            text = localizedText(316) + " " + localizedText(317);
        }
        // Without a question the uninstall goes straight ahead; with one, only an affirmative
        // answer does.
        if (mQuestion) {
            zebTypes::tPointer<zebUI::cOptionPaneOptions> options(
                new zebUI::cOptionPaneOptions(this, text, localizedText(418), zebUI::cOptionType::YES_NO_OPTION,
                                              zebUI::cOptionPaneMessageType::WARNING_MESSAGE));
            if (!zebUI::cUserOptionType::isAffirmative(mQuestion->ask(options.get())))
                return;
        }
        // Switched off only after the answer, so a refusal never touches the flag. No return may
        // be added between here and the switch back on, or the refresh would stay held.
        if (mRefreshEnabled)
            mRefreshEnabled->set(false);
        // Every uninstall takes its lesson out of the list and so out of the selection.
        zebTypes::tPointer<tDescriptors> batch(new tDescriptors(0));
        // Walking the selection while uninstalling would skip lessons: with A, B and C selected,
        // removing A moves B to index 0 while i goes on to 1, so C would come next and B would be
        // missed.
        for (int i = 0; i < selected->size(); ++i)
            if (auto* lesson = dynamic_cast<zebLessons::cLessonDescriptor*>(selected->get(i)))
                batch->add(lesson);
        // The manager is looked up again for each lesson, so if it goes away during the batch the
        // remaining lessons are passed over.
        for (int i = 0; i < batch->size(); ++i)
            if (cLessonManager* manager = mLessonManager.get())
                manager->uninstallLesson(batch->get(i));
        // Observers of the flag see one change after the whole batch, not one for each lesson.
        if (mRefreshEnabled)
            mRefreshEnabled->set(true);
    } else if (command.equals(zebCore::cString("Close"))) {
        exit();
    }
}

bool cOrganizeLessonsDialog::keyEventOccurred(const zebUI::cKeyEvent* event)
{
    // No key is tied to Uninstall here: everything except Escape is left to the base class.
    if (event != nullptr && event->getKey() == zebUI::cKeyType::ESCAPE) {
        mCloseButton->fireActionPerformed();
        return true;
    }
    return zebUI::cModalFrame::keyEventOccurred(event);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cOrganizeLessonsDialog, ZEB_NO_FACTORY, zebUI::cModalFrame, zebUI::cActionEventListener)
