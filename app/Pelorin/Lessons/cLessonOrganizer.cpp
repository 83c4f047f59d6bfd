/*
 * Carries edits of the shared lesson list to a running installer as quoted command lines. The
 * organize method binds the dialog, connects and then starts the installer; the channel's running
 * value drives the dialog's displayable flag, so the dialog appears when the installer reports
 * itself. From then on, name and list changes arrive as events and leave as rename and reorder
 * commands, while an uninstall both sends its command and edits the list. When the run's thread
 * ends, the dialog is closed and dropped before the base class is told.
 */
#include "Pelorin/Lessons/cLessonOrganizer.h"

#include "Core/Application/cErrorType.h"
#include "Core/Collections/cListEvent.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cOrganizeLessonsDialog.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Platform/Channel/LocalChannel.h"
#include "UI/Dialogs/cQuestionIPCObject.h"

namespace Pelorin {

namespace lessonOrganizerParts {

// The text shown when the installer program is missing.
constexpr int MISSING_INSTALLER_MESSAGE = 9301;
// Said when the installer cannot take the organizer's commands: there is no channel, or the
// installer ended before it said it runs.
constexpr int NO_CHANNEL_MESSAGE = 9306;
constexpr int INSTALLER_ENDED_MESSAGE = 9307;

} // namespace lessonOrganizerParts

cLessonOrganizer::cLessonOrganizer(const zebIO::cUNCPath& manifestPath, tDescriptors* lessons, const bool& privileged)
    : cLessonManipulator(zebIO::cURI(manifestPath), lessons, privileged)
    , mNames(new zebCore::cArrayList<zebCore::cString*>(0))
{
    if (lessons == nullptr)
        return;
    lessons->addListEventListener(this);
    for (int i = 0; i < lessons->size(); ++i)
        if (zebLessons::cLessonDescriptor* lesson = lessons->get(i); lesson != nullptr && lesson->getName() != nullptr) {
            lesson->getName()->addPropertyChangeListener(this);
            // Kept apart from the list: a lesson uninstalled later leaves the list, but its name
            // still has this listener until the destructor removes it.
            mNames->add(lesson->getName());
        }
}

cLessonOrganizer::~cLessonOrganizer()
{
    if (mDialog)
        mDialog->getDisplayable()->removePropertyChangeListener(this);
    if (tDescriptors* lessons = getLessons())
        lessons->removeListEventListener(this);
    for (int i = 0; i < mNames->size(); ++i)
        mNames->get(i)->removePropertyChangeListener(this);
}

zebCore::cString cLessonOrganizer::uninstallCommand(const zebCore::cString& identifier)
{
    return zebCore::cString("-uninstallLesson ") + quote(identifier);
}

zebCore::cString cLessonOrganizer::renameCommand(const zebCore::cString& identifier, const zebCore::cString& name)
{
    return zebCore::cString("-renameLesson ") + quote(identifier) + " -name " + quote(name);
}

zebCore::cString cLessonOrganizer::reorderCommand(const zebCore::cString& identifiers)
{
    return zebCore::cString("-reorderLessons ") + quote(identifiers);
}

bool cLessonOrganizer::organize(cOrganizeLessonsDialog* dialog)
{
    if (dialog == nullptr)
        return false;
    // Every change goes to the installer as a command over the channel: without one, an
    // installer kept open would take none and never end.
    if (const std::string why = zebPlatform::whyNoLocalChannelFolder(); !why.empty()) {
        setErrorMessage(localizedText(lessonOrganizerParts::NO_CHANNEL_MESSAGE) + " " + zebCore::cString(why.c_str()));
        return false;
    }
    if (mDialog && mDialog.get() != dialog)
        mDialog->getDisplayable()->removePropertyChangeListener(this);
    // Set before connect, which ties the running object to the dialog only when one is held.
    mDialog = dialog;
    mDialogShown = false;
    setErrorMessage(zebCore::cString(""));
    connect();
    if (getQuestionObject())
        getQuestionObject()->setOwner(dialog);
    if (startInstaller(true))
        return true;
    // As an install does: a missing installer is said, not dropped.
    setErrorMessage(localizedText(lessonOrganizerParts::MISSING_INSTALLER_MESSAGE));
    return false;
}

bool cLessonOrganizer::connect()
{
    if (!cLessonManipulator::connect())
        return false;
    if (mDialog && getRunningObject()) {
        // The dialog's own flag stands in as the running object's value: when the installer
        // reports that it runs, the dialog becomes displayable and propertyChange hears of it.
        getRunningObject()->setValue(mDialog->getDisplayable());
        mDialog->getDisplayable()->addPropertyChangeListener(this);
    }
    return true;
}

bool cLessonOrganizer::sendableIdentifier(zebLessons::cLessonDescriptor* lesson, zebCore::cString& identifier) const
{
    if (lesson == nullptr || !getCommandObject())
        return false;
    identifier = lesson->getIdentifier() != nullptr ? zebCore::cString(*lesson->getIdentifier()) : zebCore::cString("");
    // A null list finds nothing, so uninstallLesson and renameLesson may use getLessons()
    // unchecked once this test has passed. A lesson without an identifier is looked up as the
    // empty text.
    if (findLessonDescriptor(identifier, getLessons()) == nullptr)
        return false;
    return isSafeIdentifier(identifier);
}

void cLessonOrganizer::uninstallLesson(zebLessons::cLessonDescriptor* lesson)
{
    zebCore::cString identifier;
    if (!sendableIdentifier(lesson, identifier))
        return;
    // Sent before the removal, because the removal changes the list and listChanged then sends the
    // new order: the installer hears of the uninstall first, then of an order without that lesson.
    // The extra reference keeps the lesson alive when the list lets it go.
    sendCommand(uninstallCommand(identifier));
    zebTypes::tPointer<zebLessons::cLessonDescriptor> kept(lesson);
    getLessons()->remove(lesson);
}

void cLessonOrganizer::renameLesson(zebLessons::cLessonDescriptor* lesson)
{
    zebCore::cString identifier;
    if (!sendableIdentifier(lesson, identifier))
        return;
    const zebCore::cString name = lesson->getName() != nullptr ? zebCore::cString(*lesson->getName()) : zebCore::cString("");
    sendCommand(renameCommand(identifier, name));
    tDescriptors* lessons = getLessons();
    for (int i = 0; i < lessons->size(); ++i)
        if (lessons->get(i) == lesson) {
            zebTypes::tPointer<zebLessons::cLessonDescriptor> kept(lesson);
            // Sets the slot to the lesson it already holds, so that those who watch the list learn
            // of the new name too. The reference covers the moment in which the slot is rewritten.
            lessons->set(i, lesson);
            break;
        }
}

// Sends the whole order, not a single move. Identifiers are joined with "/", which no safe
// identifier contains, so the parts cannot run together: "org.a", an unsafe one and "org.b" give
// -reorderLessons "org.a/org.b". When no identifier qualifies, no command is sent.
void cLessonOrganizer::reorderLessons()
{
    tDescriptors* lessons = getLessons();
    if (!getCommandObject() || lessons == nullptr || lessons->size() == 0)
        return;
    zebCore::cString identifiers("");
    for (int i = 0; i < lessons->size(); ++i) {
        zebLessons::cLessonDescriptor* lesson = lessons->get(i);
        if (lesson == nullptr || lesson->getIdentifier() == nullptr || !isSafeIdentifier(*lesson->getIdentifier()))
            continue;
        if (!identifiers.isEmpty())
            identifiers = identifiers + "/";
        identifiers = identifiers + *lesson->getIdentifier();
    }
    if (!identifiers.isEmpty())
        sendCommand(reorderCommand(identifiers));
}

// Tells its two kinds of source apart by address. The dialog's flag can only raise mDialogShown:
// when it falls to false as the dialog closes, the run must not look as if the dialog had never
// come.
void cLessonOrganizer::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && mDialog &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(mDialog->getDisplayable())) {
        // The installer said it runs: the dialog shows.
        mDialogShown = mDialogShown || mDialog->getDisplayable()->get();
        return;
    }
    tDescriptors* lessons = getLessons();
    if (event == nullptr || lessons == nullptr)
        return;
    for (int i = 0; i < lessons->size(); ++i) {
        zebLessons::cLessonDescriptor* lesson = lessons->get(i);
        if (lesson != nullptr && lesson->getName() != nullptr &&
            event->getSource() == static_cast<zebCore::cEventProducer*>(lesson->getName())) {
            renameLesson(lesson);
            return;
        }
    }
}

void cLessonOrganizer::listChanging(zebCore::cListEvent<zebLessons::cLessonDescriptor*>*) {}

void cLessonOrganizer::listChanged(zebCore::cListEvent<zebLessons::cLessonDescriptor*>*)
{
    reorderLessons();
}

void cLessonOrganizer::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event != nullptr && event->getType() == zebCore::cThreadEventType::THREAD_END && mDialog) {
        // Unhooked before the flag is lowered, so that closing the dialog here does not come back
        // through propertyChange.
        mDialog->getDisplayable()->removePropertyChangeListener(this);
        if (mDialog->getDisplayable()->get())
            mDialog->getDisplayable()->set(false);
        // An installer that ended without saying it runs (it did not reach this side of the
        // channel, or could not go on) showed no dialog: the user is told, not left waiting.
        if (!mDialogShown)
            fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR,
                                        localizedText(lessonOrganizerParts::INSTALLER_ENDED_MESSAGE),
                                        zebCore::cString("")),
                      false);
        mDialog = nullptr;
    }
    // Comes last because the base turns the active flag false: whoever waits for that flag finds
    // the dialog already closed and any error already reported.
    cLessonManipulator::threadEventOccurred(event);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonOrganizer, ZEB_NO_FACTORY, Pelorin::cLessonManipulator,
                 zebCore::cPropertyChangeListener, zebCore::cListEventListener<zebLessons::cLessonDescriptor*>)
