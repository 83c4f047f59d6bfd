#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Controllers/cBooleanSizeController.h"
#include "UI/Dialogs/cModalFrame.h"

namespace zebLessons {
class cLessonDescriptor;
}
namespace zebUI {
class cButton;
class cListPane;
class cQuestion;
} // namespace zebUI

namespace Pelorin {

class cLessonManager;

// The window in which the user uninstalls and reorders installed lessons. It shows the lesson
// manager's list itself, so a drag moves the lesson in that list (the organizer turns the
// change into a command); Uninstall asks once and uninstalls the selection through the lesson
// manager with the page refresh held until the batch is done. It never shows itself: the
// organizer ties its shown flag to the installer's "running" value.
class cOrganizeLessonsDialog : public zebUI::cModalFrame, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cOrganizeLessonsDialog)
    using tDescriptors = zebCore::cArrayList<zebLessons::cLessonDescriptor*>;

    cOrganizeLessonsDialog(cLessonManager* manager, tDescriptors* lessons, zebCore::cBoolean* refreshEnabled);
    ~cOrganizeLessonsDialog() override;

    bool setQuestion(zebUI::cQuestion* question);
    zebUI::cQuestion* getQuestion() const { return mQuestion.get(); }

    void actionPerformed(const zebUI::cActionEvent* event) override;
    // Escape presses Close, whatever the kind of key event.
    bool keyEventOccurred(const zebUI::cKeyEvent* event) override;

    zebUI::cListPane* getLessonList() const { return mLessonList.get(); }
    zebUI::cButton* getUninstallButton() const { return mUninstallButton.get(); }
    zebUI::cButton* getCloseButton() const { return mCloseButton.get(); }

private:
    zebTypes::tSoftPointer<cLessonManager> mLessonManager;
    zebTypes::tPointer<tDescriptors> mLessonDescriptors;
    zebTypes::tPointer<zebCore::cBoolean> mRefreshEnabled;
    zebTypes::tPointer<zebUI::cListPane> mLessonList;
    zebTypes::tPointer<zebUI::cButton> mUninstallButton;
    zebTypes::tPointer<zebUtilities::cBooleanSizeController<int>> mUninstallEnabled;
    zebTypes::tPointer<zebUI::cButton> mCloseButton;
    // The application asks: held softly, as the manager is, since the application holds the
    // manager, which holds the organizer, which holds this dialog while it runs.
    zebTypes::tSoftPointer<zebUI::cQuestion> mQuestion;
};

} // namespace Pelorin
