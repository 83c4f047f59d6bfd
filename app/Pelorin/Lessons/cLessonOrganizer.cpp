#include "Pelorin/Lessons/cLessonOrganizer.h"

#include "Core/Collections/cListEvent.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cOrganizeLessonsDialog.h"
#include "UI/Dialogs/cQuestionIPCObject.h"

namespace Pelorin {

namespace lessonOrganizerParts {

// The text shown when the installer program is missing.
constexpr int MISSING_INSTALLER_MESSAGE = 9301;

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
            mNames->add(lesson->getName());
        }
}

cLessonOrganizer::~cLessonOrganizer()
{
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
    mDialog = dialog;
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
    if (mDialog && getRunningObject())
        getRunningObject()->setValue(mDialog->getDisplayable());
    return true;
}

bool cLessonOrganizer::sendableIdentifier(zebLessons::cLessonDescriptor* lesson, zebCore::cString& identifier) const
{
    if (lesson == nullptr || !getCommandObject())
        return false;
    identifier = lesson->getIdentifier() != nullptr ? zebCore::cString(*lesson->getIdentifier()) : zebCore::cString("");
    if (findLessonDescriptor(identifier, getLessons()) == nullptr)
        return false;
    return isSafeIdentifier(identifier);
}

void cLessonOrganizer::uninstallLesson(zebLessons::cLessonDescriptor* lesson)
{
    zebCore::cString identifier;
    if (!sendableIdentifier(lesson, identifier))
        return;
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
            lessons->set(i, lesson);
            break;
        }
}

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

void cLessonOrganizer::propertyChange(zebCore::cPropertyChangeEvent* event)
{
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
        if (mDialog->getDisplayable()->get())
            mDialog->getDisplayable()->set(false);
        mDialog = nullptr;
    }
    cLessonManipulator::threadEventOccurred(event);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonOrganizer, ZEB_NO_FACTORY, Pelorin::cLessonManipulator,
                 zebCore::cPropertyChangeListener, zebCore::cListEventListener<zebLessons::cLessonDescriptor*>)
