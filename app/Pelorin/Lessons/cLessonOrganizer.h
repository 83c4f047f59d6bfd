#pragma once

#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEventListener.h"
#include "Pelorin/Lessons/cLessonManipulator.h"

namespace Pelorin {

class cOrganizeLessonsDialog;

// Turns the user's edits in the organize-lessons dialog into commands for the installer, kept
// open for them: uninstall, rename and the new order, each a further command line. It changes
// the shared list too, so that the list, the dialog and the lesson page agree with what the
// installer is told. Identifiers that are not safe are never sent, and every value is quoted
// for the installer's splitter, so no name or identifier changes what the installer does.
class cLessonOrganizer : public cLessonManipulator,
                         public zebCore::cPropertyChangeListener,
                         public zebCore::cListEventListener<zebLessons::cLessonDescriptor*>
{
public:
    ZEB_DECLARE_CLASS(cLessonOrganizer)

    // Watches the list and the names of the lessons listed now.
    cLessonOrganizer(const zebIO::cUNCPath& manifestPath, tDescriptors* lessons, const bool& privileged);
    ~cLessonOrganizer() override;

    // Holds the dialog, connects and starts the installer kept open; false, with the error
    // message set and nothing started, when there is no channel (the installer takes every
    // change over it) or the installer could not be started.
    bool organize(cOrganizeLessonsDialog* dialog);
    void uninstallLesson(zebLessons::cLessonDescriptor* lesson);
    void renameLesson(zebLessons::cLessonDescriptor* lesson);
    void reorderLessons();

    // The installer's "running" value becomes the dialog's displayable flag.
    bool connect() override;
    // At the end of the run the dialog is closed and let go; a run whose installer never said
    // it runs (the dialog never came) is reported as an error.
    void threadEventOccurred(zebCore::cThreadEvent* event) override;
    // A name of a listed lesson changed, or the dialog was shown.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void listChanging(zebCore::cListEvent<zebLessons::cLessonDescriptor*>* event) override;
    void listChanged(zebCore::cListEvent<zebLessons::cLessonDescriptor*>* event) override;

    cOrganizeLessonsDialog* getDialog() const { return mDialog.get(); }

    // The three command lines.
    static zebCore::cString uninstallCommand(const zebCore::cString& identifier);
    static zebCore::cString renameCommand(const zebCore::cString& identifier, const zebCore::cString& name);
    static zebCore::cString reorderCommand(const zebCore::cString& identifiers);

private:
    // The lesson's identifier when it is in the list and safe.
    bool sendableIdentifier(zebLessons::cLessonDescriptor* lesson, zebCore::cString& identifier) const;

    zebTypes::tPointer<cOrganizeLessonsDialog> mDialog;
    // The installer said it runs: the dialog was shown during this run.
    bool mDialogShown = false;
    // The names watched, so that they can be let go.
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> mNames;
};

} // namespace Pelorin
