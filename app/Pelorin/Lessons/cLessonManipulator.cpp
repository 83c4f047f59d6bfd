#include "Pelorin/Lessons/cLessonManipulator.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>

#include "Core/Threads/cThread.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Processes/cProcessInfo.h"
#include "IO/Processes/cProcessStarter.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Platform/ChildProcess.h"
#include "UI/Application/cApplication.h"
#include "UI/Dialogs/cQuestionIPCObject.h"

namespace Pelorin {

namespace lessonManipulatorParts {

// How long a program that ends waits for its installer, told so, to end too (it cancels what it
// does and ends at once), then for one that did not to end once sent SIGTERM, and for its end
// once killed: the whole end stays within about 2 s.
constexpr std::chrono::milliseconds INSTALLER_END_WAIT{1000};
constexpr std::chrono::milliseconds INSTALLER_TERMINATE_WAIT{500};
constexpr std::chrono::milliseconds INSTALLER_KILL_WAIT{250};

// What the end of the program did with an installer that did not end when told, in a line of
// its error output.
void sayHowTheInstallerEnded(const zebPlatform::ChildEnding& ending)
{
    const std::string said = "the lesson installer did not end when told that Pelorin ends";
    switch (ending.way) {
    case zebPlatform::ChildEnding::ENDED:
        return;
    case zebPlatform::ChildEnding::TERMINATED:
        cPelorin::sayOnErrorOutput(said + ": it ended once sent SIGTERM, and was reaped");
        return;
    case zebPlatform::ChildEnding::KILLED:
        cPelorin::sayOnErrorOutput(said + ", nor once sent SIGTERM: it was killed, and reaped");
        return;
    case zebPlatform::ChildEnding::LEFT:
        if (ending.error != 0)
            cPelorin::sayOnErrorOutput(said + ", and could not be sent " +
                                       (ending.refusedSignal == SIGKILL ? "SIGKILL" : "SIGTERM") + " (" +
                                       std::strerror(ending.error) + "): it is left to end alone");
        else
            cPelorin::sayOnErrorOutput(said + ", nor once killed: it is left to end alone");
        return;
    }
}

std::mutex gInstallerLock;
zebTypes::tPointer<zebIO::cUNCPath> gInstallerPath;

void setInstalling(bool installing)
{
    if (cOptions* options = cOptions::getInstance())
        if (zebCore::cBoolean* flag = options->getBooleanOption(cOptionType::IS_LESSON_INSTALLING))
            flag->set(installing);
}

bool isSafeUnit(unsigned short unit)
{
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9') ||
           unit == '_' || unit == '-';
}

} // namespace lessonManipulatorParts

cLessonManipulator::cLessonManipulator(const zebIO::cURI& manifestLocation, tDescriptors* lessons,
                                       const bool& privileged)
    : zebCore::cThreadEventListener(true)
    , mManifestLocation(manifestLocation)
    , mLessons(lessons)
    , mPrivileged(privileged)
    , mErrorMessage(new zebCore::cString(""))
    , mActive(new zebCore::cBoolean(true))
{
}

cLessonManipulator::~cLessonManipulator()
{
    if (mThread)
        mThread->removeThreadEventListener(this);
    // The thread waits for the installer, which may wait for the user or for this program: it
    // is told first that this program ends, and one that does not end then (stopped, or stuck)
    // is made to end, so that the wait is bounded and no installer outlives this program.
    zebIO::cProcessInfo* info = mProcessStarter ? mProcessStarter->getProcessInfo() : nullptr;
    if (info == nullptr)
        return;
    info->closeInput();
    if (!info->endsWithin(lessonManipulatorParts::INSTALLER_END_WAIT)) {
        lessonManipulatorParts::sayHowTheInstallerEnded(
            info->end(lessonManipulatorParts::INSTALLER_TERMINATE_WAIT, lessonManipulatorParts::INSTALLER_KILL_WAIT));
        // It has been told by its input's end: the channel's notice, which waits for an answer,
        // is not sent to one that did not answer that.
        if (auto* handler = mController ? dynamic_cast<zebIO::cMessageInterProcessCommunicationHandler*>(
                                              mController->getHandler())
                                        : nullptr)
            handler->disconnect(false);
    }
    info->stopWaiting();
}

bool cLessonManipulator::connect()
{
    if (mController)
        return false;
    auto* handler = new zebIO::cMessageInterProcessCommunicationHandler(zebCore::cString("kestrinClient"),
                                                                        zebCore::cString("kestrinServer"));
    mController = new zebIO::cInterProcessCommunicationController(handler);

    mRunningObject = new zebIO::cBooleanIPCObject(new zebCore::cBoolean(false));
    addObject(mRunningObject.get(), "running");
    mCommandObject = new zebIO::cStringIPCObject(new zebCore::cString(""));
    addObject(mCommandObject.get(), "commandLineString");
    mErrorObject = new zebIO::cStringIPCObject(mErrorMessage.get());
    addObject(mErrorObject.get(), "kestrinErrorMessage");
    mQuestionObject = new zebUI::cQuestionIPCObject();
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        mQuestionObject->setOwner(application->getMainWindow());
    addObject(mQuestionObject.get(), "askQuestion");
    mController->start();
    return true;
}

void cLessonManipulator::addObject(zebCore::cObject* object, const char* name)
{
    if (!mController)
        return;
    const zebCore::cString text(name);
    mController->addObject(dynamic_cast<zebIO::cInterProcessCommunicationObject*>(object), &text);
}

zebIO::cUNCPath* cLessonManipulator::findInstaller()
{
    {
        std::lock_guard<std::mutex> lock(lessonManipulatorParts::gInstallerLock);
        if (lessonManipulatorParts::gInstallerPath) {
            const zebIO::cFile file(*lessonManipulatorParts::gInstallerPath);
            return file.exists() && !file.isDirectory() ? new zebIO::cUNCPath(file.getPath()) : nullptr;
        }
    }
    // The program's own folder only: beside it in the build tree, its libexec folder installed.
    zebTypes::tPointer<zebIO::cUNCPath> folder(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_EXECUTABLE_DIRECTORY));
    if (!folder)
        return nullptr;
    for (const char* relative : {"kestrin", "../libexec/pelorin/kestrin"}) {
        zebIO::cFile file(*folder + zebCore::cStringBase(relative));
        if (file.exists() && !file.isDirectory())
            return new zebIO::cUNCPath(file.getPath());
    }
    return nullptr;
}

void cLessonManipulator::setInstallerPath(const zebIO::cUNCPath* path)
{
    std::lock_guard<std::mutex> lock(lessonManipulatorParts::gInstallerLock);
    lessonManipulatorParts::gInstallerPath = path != nullptr ? new zebIO::cUNCPath(*path) : nullptr;
}

zebIO::cProcessInfo* cLessonManipulator::createInstallerProcessInfo()
{
    zebTypes::tPointer<zebIO::cUNCPath> installer(findInstaller());
    if (!installer)
        return nullptr;
    auto* info = new zebIO::cProcessInfo();
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>(0));
    for (const zebCore::cString& text :
         {zebCore::cString("-lessonsManifestLocation"), zebCore::cString(mManifestLocation.toString()),
          zebCore::cString("-outputWindowName"), zebCore::cString("kestrinClient"),
          zebCore::cString("-quitAtEndOfInput")}) {
        zebTypes::tPointer<zebCore::cString> argument(new zebCore::cString(text));
        arguments->add(argument.get());
    }
    info->setArguments(arguments.get());
    info->setExecutablePath(installer.get());
    info->setRunAsAdministrator(mPrivileged);
    // Its input is this program's pipe, whose end tells it that this program ends; what it
    // prints, on its output and its error output, is this program's to read, not to pass on:
    // what the user is to hear of it comes over the channel, or in its own alerts.
    info->setStreams(zebPlatform::ChildProcess::PIPE_INPUT | zebPlatform::ChildProcess::CAPTURE_OUTPUT |
                     zebPlatform::ChildProcess::CAPTURE_ERROR);
    return info;
}

bool cLessonManipulator::startRun(zebCore::cArrayList<zebCore::cString*>* extra)
{
    mProcessStarter = new zebIO::cProcessStarter();
    zebTypes::tPointer<zebIO::cProcessInfo> info(createInstallerProcessInfo());
    if (!info)
        return false;
    if (extra != nullptr)
        for (int i = 0; i < extra->size(); ++i)
            info->getArguments()->add(extra->get(i));
    mProcessStarter->setProcessInfo(info.get());
    mProcessStarter->getWaitForExit()->set(true);
    lessonManipulatorParts::setInstalling(true);
    if (mThread)
        mThread->removeThreadEventListener(this);
    mThread = new zebCore::cThread(mProcessStarter.get());
    mThread->addThreadEventListener(this);
    mThread->start();
    return true;
}

namespace lessonManipulatorParts {

void addText(zebCore::cArrayList<zebCore::cString*>* list, const zebCore::cString& text)
{
    zebTypes::tPointer<zebCore::cString> item(new zebCore::cString(text));
    list->add(item.get());
}

} // namespace lessonManipulatorParts

bool cLessonManipulator::startInstallerForFiles(zebCore::cArrayList<zebIO::cFile*>* files)
{
    if (files == nullptr || files->size() == 0)
        return false;
    zebCore::cString locations("");
    for (int i = 0; i < files->size(); ++i) {
        zebIO::cFile* file = files->get(i);
        if (file == nullptr)
            continue;
        if (!locations.isEmpty())
            locations = locations + ";";
        locations = locations + zebIO::cURI(file->getPath()).toString();
    }
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> extra(new zebCore::cArrayList<zebCore::cString*>(0));
    lessonManipulatorParts::addText(extra.get(), zebCore::cString("-lessonLocation"));
    lessonManipulatorParts::addText(extra.get(), locations);
    return startRun(extra.get());
}

bool cLessonManipulator::startInstallerForLocations(const zebCore::cString& locations, const zebCore::cString& sizes)
{
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> extra(new zebCore::cArrayList<zebCore::cString*>(0));
    lessonManipulatorParts::addText(extra.get(), zebCore::cString("-lessonLocation"));
    lessonManipulatorParts::addText(extra.get(), locations);
    lessonManipulatorParts::addText(extra.get(), zebCore::cString("-fileDownloadSize"));
    lessonManipulatorParts::addText(extra.get(), sizes);
    return startRun(extra.get());
}

bool cLessonManipulator::startInstaller(const bool& keepOpen)
{
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> extra(new zebCore::cArrayList<zebCore::cString*>(0));
    if (keepOpen)
        lessonManipulatorParts::addText(extra.get(), zebCore::cString("-keepOpen"));
    return startRun(extra.get());
}

zebLessons::cLessonDescriptor*
cLessonManipulator::findLessonDescriptor(const zebCore::cString& identifier,
                                         zebCore::cCollection<zebLessons::cLessonDescriptor*>* lessons)
{
    auto* list = dynamic_cast<zebCore::cList<zebLessons::cLessonDescriptor*>*>(lessons);
    if (list == nullptr)
        return nullptr;
    for (int i = 0; i < list->size(); ++i) {
        zebLessons::cLessonDescriptor* lesson = list->get(i);
        if (lesson == nullptr)
            continue;
        const zebCore::cString* own = lesson->getIdentifier();
        if ((own != nullptr ? zebCore::cString(*own) : zebCore::cString("")).equals(identifier))
            return lesson;
    }
    return nullptr;
}

bool cLessonManipulator::isSafeIdentifier(const zebCore::cString& identifier)
{
    if (identifier.isEmpty())
        return false;
    bool segmentEmpty = true;
    for (int i = 0; i < identifier.length(); ++i) {
        const unsigned short unit = identifier.charAt(i);
        if (unit == '.') {
            if (segmentEmpty)
                return false;
            segmentEmpty = true;
        } else if (lessonManipulatorParts::isSafeUnit(unit)) {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

zebCore::cString cLessonManipulator::quote(const zebCore::cString& text)
{
    zebCore::cStringBase result("\"");
    for (int i = 0; i < text.length(); ++i) {
        const unsigned short unit = text.charAt(i);
        if (unit == '"') {
            result.append("\"'\"'\"");
        } else {
            const unsigned short units[2] = {unit, 0};
            result.append(units);
        }
    }
    result.append("\"");
    return zebCore::cString(result);
}

zebCore::cString cLessonManipulator::getErrorMessage() const
{
    return zebCore::cString(*mErrorMessage);
}

void cLessonManipulator::setErrorMessage(const zebCore::cString& text)
{
    mErrorMessage->set(text);
}

void cLessonManipulator::sendCommand(const zebCore::cString& command)
{
    if (mCommandObject && mCommandObject->getValue() != nullptr)
        mCommandObject->getValue()->set(command);
}

void cLessonManipulator::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event == nullptr || event->getType() != zebCore::cThreadEventType::THREAD_END)
        return;
    lessonManipulatorParts::setInstalling(false);
    mActive->set(false);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonManipulator, ZEB_NO_FACTORY, zebCore::cErrorProducer, zebCore::cThreadEventListener)
