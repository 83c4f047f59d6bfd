#include "Kestrin/cKestrin.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <chrono>
#include <thread>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Text/cStringTokenizer.h"
#include "Core/Threads/cThread.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Kestrin/cFileKestrin.h"
#include "Kestrin/cKestrinBatch.h"
#include "Kestrin/cKestrinRunnable.h"
#include "Kestrin/cLessonDescriptorIPCObject.h"
#include "Kestrin/framework/Utilities/cCombinedProgress.h"
#include "Kestrin/framework/Utilities/cCombinedRunnable.h"
#include "Networking/Downloads/cFileDownloader.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Process.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"
#include "Platform/Thread.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cQuestionIPCObject.h"
#include "UI/Dialogs/cQuestionOptions.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Menus/cNativeMenuItem.h"
#include "XML/DOM/XMLElementReading.h"
#include <xercesc/dom/DOMNodeList.hpp>

#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMNodeList.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cDOMWriter.h"

namespace Kestrin {

using zebCore::cExitStatus;
using zebCore::cString;
using zebIO::cUNCPath;

namespace kestrinParts {

constexpr int UPDATE_NOT_APPLICABLE_MESSAGE = 558;
constexpr int PART_OF_APPLICATION_MESSAGE = 562;
constexpr int OLDER_PACKAGE_QUESTION = 563;
constexpr int SAME_VERSION_QUESTION = 567;
constexpr int UPDATE_WITHOUT_LESSON_MESSAGE = 569;
constexpr int LOCATION_NOT_ALLOWED_MESSAGE = 9401;
constexpr int BATCH_RUNNING_MESSAGE = 9402;
constexpr int OVERLAPPING_LESSON_MESSAGE = 9404;
constexpr int CHANNEL_COMMAND_REFUSED_MESSAGE = 9406;
constexpr int CHANGE_DURING_BATCH_MESSAGE = 9407;
constexpr int MANIFEST_NOT_A_MANIFEST_MESSAGE = 9408;
constexpr const char* MANIFEST_NOT_READABLE = "Lesson_Manifest_Not_Readable_Error";

// The keys a command line received over the channel may carry.
constexpr const char* CHANNEL_KEYS[] = {"uninstallLesson", "renameLesson", "name", "reorderLessons", "keepOpen"};

// The last values given for the keys that later command lines may leave out.
struct cRemembered
{
    std::mutex lock;
    cString manifestLocation;
    cString preferencesLocation;
    cString outputWindowName;
};

cRemembered& remembered()
{
    static cRemembered values;
    return values;
}

bool gConsoleWithoutDisplay = true;
bool gProgressTransferDone = false;

// The option's text, or none.
const cString* option(const cKestrin* kestrin, const char* key)
{
    return kestrin->getArgument(cString(key));
}

cString optionText(const cKestrin* kestrin, const char* key)
{
    const cString* value = option(kestrin, key);
    return value != nullptr ? cString(*value) : cString("");
}

// The value given now for the key, else the one given last; the given one is kept.
cString rememberedOption(const cKestrin* kestrin, const char* key, cString cRemembered::*field)
{
    cRemembered& values = remembered();
    std::lock_guard<std::mutex> lock(values.lock);
    if (const cString* value = option(kestrin, key))
        values.*field = *value;
    return values.*field;
}

// A path or a "file:" location as a path; empty for other schemes.
cUNCPath pathOf(const cString& text)
{
    if (text.isEmpty())
        return cUNCPath();
    const zebIO::cURI uri(text);
    const cString scheme = uri.getScheme();
    if (scheme.equalsIgnoreCase(cString("file")))
        return cUNCPath(uri);
    // A single letter before ":" is no scheme here, and neither is a plain path.
    if (scheme.isEmpty())
        return cUNCPath(text);
    return cUNCPath();
}

// The path with its links resolved as far as it exists.
std::string resolved(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

bool isProperAncestor(const std::string& folder, const std::string& path)
{
    std::string prefix = folder;
    if (prefix.empty())
        return false;
    if (prefix.back() != '/')
        prefix += '/';
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

cString localized(const int& id)
{
    zebTypes::tPointer<cString> text(zebCore::cNativeLocalization::getLocalizedString(id));
    return text ? cString(*text) : cString(id);
}

// Whether every character of the text may stand in an XML document.
bool isXMLText(const cString& text)
{
    const int length = text.length();
    for (int i = 0; i < length; ++i) {
        const unsigned short unit = text.charAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= length || text.charAt(i + 1) < 0xDC00 || text.charAt(i + 1) > 0xDFFF)
                return false;
            ++i;
        } else if ((unit < 0x20 && unit != 0x9 && unit != 0xA && unit != 0xD) || (unit >= 0xDC00 && unit <= 0xDFFF) ||
                   unit == 0xFFFE || unit == 0xFFFF) {
            return false;
        }
    }
    return true;
}

// Lesson folders nest when one path's components start the other's.
bool foldersOverlap(const zebIO::cPath& first, const zebIO::cPath& second)
{
    return first.contains(second) || second.contains(first);
}

// Shows an option pane. Without a main window the pane waits for one more input of the main
// loop after its answer, and the installer never has one: a repeating timer, cancelled when the
// pane returns, is that input.
const zebUI::cUserOptionType* showPane(const cString& text, const cString& title, const zebUI::cOptionType* type,
                                       const zebUI::cOptionPaneMessageType* messageType)
{
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    const zebPlatform::RunLoop::TimerId nudge = loop.addTimer(std::chrono::milliseconds(20), true, [] {});
    const zebUI::cUserOptionType* answer = zebUI::cOptionPane::show(nullptr, text, title, type, messageType);
    loop.cancelTimer(nudge);
    return answer;
}

// Writes the text to the error output after the program's command name, as the framework's own
// lines there begin; a question's prompt ends without a new line.
void sayOnErrorOutput(const std::string& text, const char* end = "\n")
{
    std::fprintf(stderr, "kestrin: %s%s", text.c_str(), end);
}

} // namespace kestrinParts

cKestrin::cKestrin()
    : cThreadEventListener(true)
{
    // The installer's versions name three parts before the build number.
    setPadsShortVersion(true);
    // Its menus take no command while an alert or a sheet waits for an answer.
    zebUI::cMacMenuItemActionTarget::setDisabledWhileModal(true);
    // The allowed folders are named after the company from the start.
    setApplicationName(cString("Kestrin"));
    setCompanyName(cString("Halvane"));
    setListensToAdded(true);
    setListensToRemoved(true);
    setListensToElementChanged(true);
}

cKestrin::~cKestrin()
{
    setList(nullptr);
    if (mInstallationThread) {
        mInstallationThread->removeThreadEventListener(this);
        mInstallationThread->requestStop();
        if (mInstallationProgress)
            mInstallationProgress->cancel();
        mInstallationThread->join();
    }
    for (zebIO::cStringIPCObject* text : {mCommandLineString.get()})
        if (text != nullptr && text->getValue() != nullptr)
            text->getValue()->removePropertyChangeListener(this);
    for (zebIO::cBooleanIPCObject* flag : {mRunning.get(), mCancelInstallation.get()})
        if (flag != nullptr && flag->getValue() != nullptr)
            flag->getValue()->removePropertyChangeListener(this);
}

cKestrin* cKestrin::getKestrin()
{
    return dynamic_cast<cKestrin*>(zebCore::cApplication::getInstance());
}

void cKestrin::setConsoleWithoutDisplay(const bool& console)
{
    kestrinParts::gConsoleWithoutDisplay = console;
}

// --- The command line ----------------------------------------------------------------------

bool cKestrin::isInsideAllowedFolder(const cUNCPath& path)
{
    using zebIO::cSystemLocationType;
    if (path.isEmpty() || !path.getHost().isEmpty())
        return false;
    std::vector<cUNCPath> folders;
    for (const cSystemLocationType* type : {cSystemLocationType::USER_COMPANY_SPECIFIC_DATA_DIRECTORY,
                                            cSystemLocationType::COMPANY_SPECIFIC_DATA_DIRECTORY}) {
        zebTypes::tPointer<cUNCPath> folder(zebIO::cSystemLocation::getPath(type));
        if (folder)
            folders.push_back(*folder);
    }
    zebTypes::tPointer<cUNCPath> support(
        zebIO::cSystemLocation::getPath(cSystemLocationType::APPLICATION_SUPPORT_DIRECTORY));
    if (support)
        folders.push_back(*support + zebCore::cStringBase("Halvane/Pelorin/Lessons/"));
    const std::string target = kestrinParts::resolved(path.toFileSystemPath());
    for (const cUNCPath& folder : folders) {
        // By name, and again with links resolved, so that a link inside cannot lead elsewhere.
        if (folder.isAncestorOf(path) &&
            kestrinParts::isProperAncestor(kestrinParts::resolved(folder.toFileSystemPath()), target))
            return true;
    }
    return false;
}

cUNCPath* cKestrin::getLessonsManifestLocation()
{
    const cString text =
        kestrinParts::rememberedOption(this, "lessonsManifestLocation", &kestrinParts::cRemembered::manifestLocation);
    const cUNCPath path = kestrinParts::pathOf(text);
    if (!isInsideAllowedFolder(path))
        return nullptr;
    return new cUNCPath(path);
}

cUNCPath* cKestrin::getApplicationPreferencesLocation()
{
    const cString text = kestrinParts::rememberedOption(this, "applicationPreferencesLocation",
                                                        &kestrinParts::cRemembered::preferencesLocation);
    const cUNCPath path = kestrinParts::pathOf(text);
    if (!isInsideAllowedFolder(path))
        return nullptr;
    return new cUNCPath(path);
}

zebCore::cArrayList<zebIO::cURI*>* cKestrin::getLessonLocations() const
{
    const cString* text = kestrinParts::option(this, "lessonLocation");
    if (text == nullptr)
        return nullptr;
    auto* locations = new zebCore::cArrayList<zebIO::cURI*>(0);
    zebCore::cStringTokenizer items(*text, cString(";"), false);
    while (items.hasMoreTokens()) {
        const zebTypes::tPointer<zebIO::cURI> location(new zebIO::cURI(items.nextToken()));
        locations->add(location.get());
    }
    return locations;
}

zebCore::cArrayList<zebCore::cNumber<long long>*>* cKestrin::getFileDownloadSizes() const
{
    const cString* text = kestrinParts::option(this, "fileDownloadSize");
    if (text == nullptr)
        return nullptr;
    auto* sizes = new zebCore::cArrayList<zebCore::cNumber<long long>*>(0);
    zebCore::cStringTokenizer items(*text, cString(";"), false);
    while (items.hasMoreTokens()) {
        const std::string item = items.nextToken().toStdString();
        long long size = 0;
        std::size_t used = 0;
        try {
            size = std::stoll(item, &used, 10);
            if (used != item.size() || size < 0)
                size = 0;
        } catch (...) {
            size = 0;
        }
        const zebTypes::tPointer<zebCore::cNumber<long long>> number(new zebCore::cNumber<long long>(size));
        sizes->add(number.get());
    }
    return sizes;
}

cUNCPath* cKestrin::getLessonInstallationLocation()
{
    if (const cString* text = kestrinParts::option(this, "lessonInstallationLocation")) {
        const cUNCPath folder = kestrinParts::pathOf(*text);
        // Kept to the allowed folders like the manifest.
        if (!isInsideAllowedFolder(folder))
            return nullptr;
        return new cUNCPath(folder);
    }
    zebTypes::tPointer<cUNCPath> manifest(getLessonsManifestLocation());
    if (!manifest)
        return nullptr;
    return new cUNCPath(manifest->getParent(1));
}

cString cKestrin::getUninstallLesson() const
{
    return kestrinParts::optionText(this, "uninstallLesson");
}

cString cKestrin::getRenameLesson() const
{
    return kestrinParts::optionText(this, "renameLesson");
}

cString cKestrin::getNewLessonName() const
{
    return kestrinParts::optionText(this, "name");
}

cString cKestrin::getReorderLessons() const
{
    return kestrinParts::optionText(this, "reorderLessons");
}

cString cKestrin::getOutputWindowName()
{
    return kestrinParts::rememberedOption(this, "outputWindowName", &kestrinParts::cRemembered::outputWindowName);
}

bool cKestrin::isKeepOpen() const
{
    // Kept open for the further command lines of a peer: one named but not reached sends none.
    return hasArgument(cString("keepOpen")) && !mPeerNotReached;
}

// --- The start and the one operation ---------------------------------------------------------

const cExitStatus* cKestrin::run()
{
    if (zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance())
        native->setWorkingDirectory(native->getApplicationDirectory());
    setApplicationName(cString("Kestrin"));
    setCompanyName(cString("Halvane"));
    parseArguments(getArguments(), 1, true);
    applyStandardOptions();
    setupInterProcessCommunication();
    if (!loadLessonsManifest())
        return cExitStatus::ZEB_EXIT_ERROR;
    loadApplicationPreferences();
    if (mRunning)
        mRunning->getValue()->set(true);
    return dispatchCommand();
}

const cExitStatus* cKestrin::dispatchCommand()
{
    const bool keepOpen = isKeepOpen();
    const cExitStatus* done = keepOpen ? cExitStatus::ZEB_EXIT_SUCCESS.get() : cExitStatus::ZEB_EXIT_CANCEL.get();
    const cString uninstall = getUninstallLesson();
    const cString rename = getRenameLesson();
    const cString reorder = getReorderLessons();
    if (!uninstall.isEmpty() || !rename.isEmpty() || !reorder.isEmpty()) {
        // The list's indexes are the batch's until it has ended.
        if (isInstalling()) {
            reportError(kestrinParts::CHANGE_DURING_BATCH_MESSAGE);
            return cExitStatus::ZEB_EXIT_ERROR;
        }
        bool succeeded = false;
        if (!uninstall.isEmpty()) {
            bool removeFromList = true;
            succeeded = uninstallLesson(findLessonDescriptor(uninstall, mInstalledLessons.get()), removeFromList);
        } else if (!rename.isEmpty()) {
            succeeded = renameLesson(findLessonDescriptor(rename, mInstalledLessons.get()));
        } else {
            succeeded = reorderLessons(reorder);
        }
        return succeeded ? done : cExitStatus::ZEB_EXIT_ERROR.get();
    }
    if (installLessons())
        return cExitStatus::ZEB_EXIT_SUCCESS;
    return done;
}

void cKestrin::acceptChannelCommandLine(const cString& text)
{
    zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance();
    if (native == nullptr)
        return;
    zebTypes::tPointer<zebCore::cArrayList<cString*>> arguments(native->splitCommandLine(text));
    parseArguments(arguments.get(), 0, true);
    // The channel may only remove, rename and reorder: locations stay those of the start.
    tArgumentMap* map = getArgumentMap();
    if (map == nullptr)
        return;
    bool refused = false;
    for (int i = 0; arguments && i < arguments->size(); ++i) {
        const cString* argument = arguments->get(i);
        if (argument == nullptr || !argument->startsWith(static_cast<unsigned short>('-')))
            continue;
        const cString key = argument->substring(1);
        bool allowed = false;
        for (const char* channelKey : kestrinParts::CHANNEL_KEYS)
            allowed = allowed || key.equals(cString(channelKey));
        if (!allowed && map->containsKey(&key)) {
            map->remove(&key);
            refused = true;
        }
    }
    if (refused)
        reportError(kestrinParts::CHANNEL_COMMAND_REFUSED_MESSAGE);
    dispatchCommand();
}

void cKestrin::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    zebCore::cEventProducer* source = event->getSource();
    if (mCancelInstallation && source == mCancelInstallation->getValue()) {
        if (mCancelInstallation->getValue()->get())
            cancelInstallation();
        return;
    }
    if (mCommandLineString && source == mCommandLineString->getValue()) {
        acceptChannelCommandLine(*mCommandLineString->getValue());
        return;
    }
    if (mRunning && source == mRunning->getValue() && !mRunning->getValue()->get())
        quitForThePeer();
}

void cKestrin::quitForThePeer()
{
    // Nobody is left to answer: a panel or a console question shown now goes as its cancel
    // would take it (never as Yes), and none is shown after it.
    mQuitting = true;
    zebUI::cOptionPane::dismissShown();
    // A running batch is cancelled and undone before the program ends.
    if (isInstalling()) {
        mQuitAfterInstallation = true;
        cancelInstallation();
        return;
    }
    getQuitRequested()->set(true);
}

bool cKestrin::quitAsked()
{
    quitForThePeer();
    return true;
}

// --- Errors and questions --------------------------------------------------------------------

bool cKestrin::hasConsoleOnly() const
{
    return kestrinParts::gConsoleWithoutDisplay && !zebUI::cMacApplication::sharedApplication()->hasScreen();
}

void cKestrin::reportError(const int& messageId)
{
    reportError(kestrinParts::localized(messageId));
}

void cKestrin::reportError(const int& messageId, const cString& detail)
{
    reportError(kestrinParts::localized(messageId) + " " + detail);
}

void cKestrin::reportError(const cString& text)
{
    // The channel's objects and the panels belong to the main thread.
    if (!zebPlatform::isMainThread()) {
        const cString copy(text);
        zebPlatform::RunLoop::main().postAndWait([this, copy] { reportError(copy); });
        return;
    }
    if (mErrorMessage) {
        mErrorMessage->getValue()->set(text);
        return;
    }
    if (hasConsoleOnly() || mQuitting) {
        kestrinParts::sayOnErrorOutput(text.toStdString());
        return;
    }
    kestrinParts::showPane(text, getApplicationName(), zebUI::cOptionType::OK_OPTION,
                           zebUI::cOptionPaneMessageType::ERROR_MESSAGE);
}

const zebUI::cUserOptionType* cKestrin::askQuestion(const cString& text, const zebUI::cOptionType* optionType,
                                                   const zebUI::cOptionPaneMessageType* messageType)
{
    if (mAskQuestion) {
        // Waits on this thread for the peer's answer (never asked on the main thread, whose
        // loop delivers that answer).
        const zebTypes::tPointer<zebUI::cQuestionOptions> options(
            new zebUI::cQuestionOptions(text, getApplicationName(), optionType, messageType));
        if (zebPlatform::isMainThread()) {
            // Sent from a helper thread so that the main loop stays free to receive the answer.
            const zebUI::cUserOptionType* answer = nullptr;
            bool answered = false;
            zebTypes::tPointer<zebUI::cQuestionIPCObject> question(mAskQuestion.get());
            std::thread asker([&] {
                // It makes messages: a memory manager of its own while it asks.
                zebCore::cMemoryManager::getInstance();
                {
                    zebCore::cPoolScope pool;
                    answer = question->ask(options.get());
                }
                zebCore::cMemoryManager::removeInstance();
                zebPlatform::RunLoop::main().post([&answered] { answered = true; });
            });
            zebPlatform::RunLoop::main().runUntil([&answered] { return answered; }, std::chrono::hours(24));
            asker.join();
            return answer;
        }
        return mAskQuestion->ask(options.get());
    }
    if (!zebPlatform::isMainThread()) {
        const zebUI::cUserOptionType* answer = nullptr;
        const cString copy(text);
        zebPlatform::RunLoop::main().postAndWait(
            [&] { answer = askQuestion(copy, optionType, messageType); });
        return answer;
    }
    // As a dismissed panel answers.
    if (mQuitting)
        return nullptr;
    if (hasConsoleOnly() && mInputIsStarters) {
        // The input is the starter's pipe: nobody can answer through it.
        kestrinParts::sayOnErrorOutput(text.toStdString() + " (no answer can be read: taken as No)");
        return nullptr;
    }
    if (hasConsoleOnly()) {
        kestrinParts::sayOnErrorOutput(text.toStdString() + " [y/N] ", "");
        std::fflush(stderr);
        // Waited for in the main loop: the end of the program that started this one ends it.
        std::string line;
        zebPlatform::readConsoleLine(line, [this] { return mQuitting; });
        const bool yes = !line.empty() && (line[0] == 'y' || line[0] == 'Y');
        std::fprintf(stderr, "\n");
        return yes ? zebUI::cUserOptionType::YES : zebUI::cUserOptionType::NO;
    }
    return kestrinParts::showPane(text, getApplicationName(), optionType, messageType);
}

// --- The manifest ------------------------------------------------------------------------------

cKestrin::tLessons* cKestrin::readLessonsManifest(const cUNCPath& path, cString& error)
{
    error = cString("");
    const zebIO::cFile file(path);
    if (!file.exists())
        return nullptr;
    if (!file.isReadable() || file.isDirectory()) {
        error = cString(kestrinParts::MANIFEST_NOT_READABLE);
        return nullptr;
    }
    // An empty file (made, never written) holds no lessons.
    if (file.getSize() == 0)
        return nullptr;
    const zebIO::cURI location = file.toURI();
    zebXML::cDOMParser parser(&location);
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser.parse());
    const xercesc::DOMElement* root = zebXML::rootElement(document.get());
    if (!zebXML::isElement(root, u"Preferences")) {
        // Not ours to overwrite: the record of the installed lessons would be lost.
        error = kestrinParts::localized(kestrinParts::MANIFEST_NOT_A_MANIFEST_MESSAGE);
        return nullptr;
    }
    const zebTypes::tPointer<zebXML::cDOMNodeList> lists(document->getElementsByTagName(cString("ArrayList")));
    for (int i = 0; lists && i < lists->getLength(); ++i) {
        const xercesc::DOMNode* list = lists->item(i) != nullptr ? lists->item(i)->getXercesNode() : nullptr;
        if (list == nullptr)
            continue;
        const auto* element = static_cast<const xercesc::DOMElement*>(list);
        const xercesc::DOMNodeList* entries = element->getElementsByTagName(u"PelorinLessonDescriptor");
        if (entries == nullptr || entries->getLength() == 0)
            continue;
        auto* lessons = new tLessons(0);
        for (XMLSize_t j = 0; j < entries->getLength(); ++j) {
            const zebTypes::tPointer<cLessonDescriptor> descriptor(
                cLessonDescriptor::readManifestDescriptor(entries->item(j)));
            if (descriptor)
                lessons->add(descriptor.get());
        }
        return lessons;
    }
    return nullptr;
}

bool cKestrin::loadLessonsManifest()
{
    zebTypes::tPointer<cUNCPath> path(getLessonsManifestLocation());
    if (!path)
        return false;
    cString error;
    mInstalledLessons = readLessonsManifest(*path, error);
    if (!error.isEmpty()) {
        reportError(error);
        mInstalledLessons = nullptr;
        return false;
    }
    if (!mInstalledLessons)
        mInstalledLessons = new tLessons(0);
    mManifestLoaded = true;
    setList(mInstalledLessons.get());
    return true;
}

bool cKestrin::loadApplicationPreferences()
{
    zebTypes::tPointer<cUNCPath> path(getApplicationPreferencesLocation());
    if (!path)
        return false;
    cString error;
    mApplicationPreferences = readLessonsManifest(*path, error);
    return mApplicationPreferences || error.isEmpty();
}

bool cKestrin::writeLessonsManifest()
{
    // Never over a file that could not be read: it may hold lessons this run does not know.
    if (!mManifestLoaded || !mInstalledLessons)
        return false;
    zebTypes::tPointer<cUNCPath> path(getLessonsManifestLocation());
    if (!path)
        return false;
    zebIO::cFile file(*path);
    if (!file.exists()) {
        file.create(false);
        if (!file.exists())
            return false;
    }
    const zebTypes::tPointer<zebXML::cDOMDocument> document(new zebXML::cDOMDocument(cString("Preferences")));
    zebXML::cDOMElement* root = document->getDocumentElement();
    root->setAttribute(cString("property"), cString("preferences"));
    const zebTypes::tPointer<zebXML::cDOMElement> list(document->createElement(cString("ArrayList")));
    list->setAttribute(cString("property"), cString("lesson descriptors"));
    for (int i = 0; i < mInstalledLessons->size(); ++i)
        cLessonDescriptor::writeManifestDescriptor(mInstalledLessons->get(i), document.get(), list.get());
    root->appendChild(list.get());
    // The stream writes beside the file and renames over it when closed.
    const zebTypes::tPointer<zebIO::cFileOutputStream> stream(
        new zebIO::cFileOutputStream(file, zebIO::cOpenMode::TRUNCATE));
    const zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(document.get()));
    try {
        writer->writeTo(stream.get(), nullptr, false);
    } catch (...) {
        // The old manifest stays as it was.
        stream->abandon();
        return false;
    }
    stream->close();
    return !stream->hasFailed();
}

void cKestrin::listAdded(zebCore::cListEvent<cLessonDescriptor*>*)
{
    writeLessonsManifest();
}

void cKestrin::listRemoved(zebCore::cListEvent<cLessonDescriptor*>*)
{
    writeLessonsManifest();
}

void cKestrin::listElementChanged(zebCore::cListEvent<cLessonDescriptor*>*)
{
    writeLessonsManifest();
}

// --- Uninstall, rename, reorder ------------------------------------------------------------------

cLessonDescriptor* cKestrin::findLessonDescriptor(const cString& identifier, zebCore::cList<cLessonDescriptor*>* lessons)
{
    if (lessons == nullptr)
        return nullptr;
    for (int i = 0; i < lessons->size(); ++i) {
        cLessonDescriptor* lesson = lessons->get(i);
        if (lesson != nullptr && lesson->getIdentifier() != nullptr && lesson->getIdentifier()->equals(identifier))
            return lesson;
    }
    return nullptr;
}

cLessonDescriptor* cKestrin::findOverlappingLesson(const cLessonDescriptor& descriptor) const
{
    if (!mInstalledLessons || descriptor.getIdentifier() == nullptr)
        return nullptr;
    const zebIO::cPath path = descriptor.getLessonPath();
    for (int i = 0; i < mInstalledLessons->size(); ++i) {
        cLessonDescriptor* other = mInstalledLessons->get(i);
        if (other == nullptr || other == &descriptor || other->getIdentifier() == nullptr ||
            other->getIdentifier()->equals(*descriptor.getIdentifier()))
            continue;
        if (kestrinParts::foldersOverlap(path, other->getLessonPath()))
            return other;
    }
    return nullptr;
}

void cKestrin::removeEmptyParents(const cUNCPath& folder, const cUNCPath& stopAt)
{
    cUNCPath parent = folder.getParent(1);
    while (!parent.isEmpty() && (stopAt.isEmpty() || stopAt.isAncestorOf(parent))) {
        zebIO::cFile candidate(parent);
        if (!candidate.remove())
            break;
        parent = parent.getParent(1);
    }
}

bool cKestrin::uninstallLesson(cLessonDescriptor* descriptor, const bool& removeFromList)
{
    if (descriptor == nullptr || !descriptor->hasValidIdentifier())
        return false;
    // Removing the folder would take another lesson's folder with it.
    if (findOverlappingLesson(*descriptor) != nullptr)
        return false;
    zebTypes::tPointer<cUNCPath> manifest(getLessonsManifestLocation());
    if (!manifest)
        return false;
    const cUNCPath folder = *manifest + descriptor->getLessonPath();
    zebIO::cFile lessonFolder(folder);
    if (!lessonFolder.removeDirectory())
        return false;
    // The manifest's folder holds the manifest, so the walk ends there at the latest.
    removeEmptyParents(folder, cUNCPath());
    if (removeFromList && mInstalledLessons)
        mInstalledLessons->remove(descriptor);
    return true;
}

bool cKestrin::renameLesson(cLessonDescriptor* descriptor)
{
    if (descriptor == nullptr)
        return false;
    const cString name = getNewLessonName();
    // The manifest could not hold it.
    if (!kestrinParts::isXMLText(name))
        return false;
    if (descriptor->getName() != nullptr)
        descriptor->getName()->set(name);
    else
        descriptor->setName(new cString(name));
    return writeLessonsManifest();
}

bool cKestrin::reorderLessons(const cString& identifiers)
{
    if (!mInstalledLessons)
        return false;
    const zebTypes::tPointer<tLessons> ordered(new tLessons(0));
    zebCore::cStringTokenizer tokens(identifiers, cString("/"), false);
    while (tokens.hasMoreTokens()) {
        cLessonDescriptor* lesson = findLessonDescriptor(tokens.nextToken(), mInstalledLessons.get());
        if (lesson != nullptr && !ordered->contains(lesson))
            ordered->add(lesson);
    }
    if (ordered->size() != mInstalledLessons->size())
        return false;
    mInstalledLessons->clear();
    mInstalledLessons->addAll(ordered.get());
    return true;
}

// --- Installation ------------------------------------------------------------------------------

void cKestrin::cancelInstallation()
{
    if (!isInstalling())
        return;
    // Before the runnables have their steps, the batch's own flag stops it.
    mInstallationThread->requestStop();
    auto* batch = dynamic_cast<cKestrinBatch*>(mInstallationThread->getRunnable());
    if (mInstallationProgress && batch != nullptr && batch->isStarted())
        mInstallationProgress->cancel();
}

bool cKestrin::isInstalling() const
{
    return mInstallationThread && mInstallationRunnables;
}

bool cKestrin::installLessons()
{
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cURI*>> locations(getLessonLocations());
    if (!locations || locations->size() == 0)
        return false;
    // One batch at a time: the end of a batch works on its own members.
    if (isInstalling()) {
        reportError(kestrinParts::BATCH_RUNNING_MESSAGE);
        return false;
    }
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cNumber<long long>*>> sizes(getFileDownloadSizes());
    mInstallationRunnables = new zebCore::cArrayList<cKestrinRunnable*>(0);
    const zebTypes::tPointer<zebCore::cArrayList<zebCore::cRunnable*>> work(new zebCore::cArrayList<zebCore::cRunnable*>(0));
    const zebTypes::tPointer<zebCore::cArrayList<zebCore::cProgress*>> children(
        new zebCore::cArrayList<zebCore::cProgress*>(0));
    for (int i = 0; i < locations->size(); ++i) {
        zebIO::cURI* location = locations->get(i);
        long long size = sizes && i < sizes->size() && sizes->get(i) != nullptr ? sizes->get(i)->get() : 0;
        // A remote archive's size is asked on the installation thread (cKestrinBatch).
        if (size == 0 && !cKestrinRunnable::isDownload(location) && !location->getScheme().isEmpty())
            size = zebIO::cFile(cUNCPath(*location)).getSize();
        const int expected = static_cast<int>(std::min<long long>(std::max<long long>(size, 0), INT_MAX));
        const zebTypes::tPointer<cKestrinRunnable> runnable(new cKestrinRunnable(*location, expected, i));
        mInstallationRunnables->add(runnable.get());
        work->add(runnable.get());
        children->add(runnable.get());
    }
    const zebTypes::tPointer<zebUtilities::cCombinedProgress> progress(
        new zebUtilities::cCombinedProgress(children.get()));
    // The batch initialises the progress on its thread, once the missing sizes are known.
    const zebTypes::tPointer<cKestrinBatch> batch(new cKestrinBatch(work.get(), progress.get()));
    setupProgressTransfer(progress.get());
    mInstallationThread = new zebCore::cThread(batch.get());
    mInstallationThread->addThreadEventListener(this);
    if (mShowProgress)
        mShowProgress->getValue()->set(true);
    if (mCanCancelInstallation)
        mCanCancelInstallation->getValue()->set(progress->getCancelable()->get());
    mInstallationProgress = progress.get();
    mInstallationThread->start();
    return true;
}

int cKestrin::findInstallationIndex(cLessonDescriptor* descriptor, bool& replace)
{
    using zebUI::cOptionPaneMessageType;
    using zebUI::cOptionType;
    replace = true;
    if (descriptor == nullptr)
        return -1;
    const cString identifier = descriptor->getIdentifier() != nullptr ? cString(*descriptor->getIdentifier()) : cString("");
    if (findLessonDescriptor(identifier, mApplicationPreferences.get()) != nullptr) {
        reportError(kestrinParts::PART_OF_APPLICATION_MESSAGE);
        return -2;
    }
    if (findOverlappingLesson(*descriptor) != nullptr) {
        reportError(kestrinParts::OVERLAPPING_LESSON_MESSAGE);
        return -2;
    }
    cLessonDescriptor* old = findLessonDescriptor(identifier, mInstalledLessons.get());
    const bool update = descriptor->isUpdate();
    if (old == nullptr) {
        if (update) {
            reportError(kestrinParts::UPDATE_WITHOUT_LESSON_MESSAGE);
            return -2;
        }
        return -1;
    }
    const int index = mInstalledLessons->indexOf(old);
    replace = !update;
    auto askYes = [&](const int& question) {
        return zebUI::cUserOptionType::isAffirmative(askQuestion(kestrinParts::localized(question),
                                                                 cOptionType::YES_NO_OPTION,
                                                                 cOptionPaneMessageType::QUESTION_MESSAGE));
    };
    if (old->getVersion() == nullptr)
        return index;
    // A package without a version replaces the installed lesson (never a second entry).
    if (descriptor->getVersion() == nullptr)
        return update ? -2 : index;
    const int order = descriptor->getVersion()->compare(*old->getVersion());
    if (order < 0) {
        if (update) {
            reportError(kestrinParts::UPDATE_NOT_APPLICABLE_MESSAGE);
            return -2;
        }
        return askYes(kestrinParts::OLDER_PACKAGE_QUESTION) ? index : -2;
    }
    if (order > 0) {
        if (!update)
            return index;
        // An update names the lowest version it applies to; without one it applies to none.
        if (descriptor->getUpdateVersion() == nullptr || old->getVersion()->isLessThan(*descriptor->getUpdateVersion())) {
            reportError(kestrinParts::UPDATE_NOT_APPLICABLE_MESSAGE);
            return -2;
        }
        return index;
    }
    return askYes(kestrinParts::SAME_VERSION_QUESTION) ? index : -2;
}

void cKestrin::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event == nullptr || event->getType() != zebCore::cThreadEventType::THREAD_END)
        return;
    if (event->getSource() != static_cast<zebCore::cEventProducer*>(mInstallationThread.get()))
        return;
    installationEnded();
}

void cKestrin::installationEnded()
{
    if (mCanCancelInstallation)
        mCanCancelInstallation->getValue()->set(false);
    const zebTypes::tPointer<zebCore::cArrayList<cKestrinRunnable*>> runnables(mInstallationRunnables.get());
    if (runnables) {
        bool allSucceeded = true;
        for (int i = 0; allSucceeded && i < runnables->size(); ++i)
            allSucceeded = runnables->get(i)->getExitStatus() == cExitStatus::ZEB_EXIT_SUCCESS;
        if (allSucceeded) {
            for (int i = 0; i < runnables->size(); ++i)
                runnables->get(i)->finishInstallation(true);
        } else {
            // Undone last first: two installations of one lesson restore the oldest folder.
            for (int i = runnables->size() - 1; i >= 0; --i)
                runnables->get(i)->finishInstallation(false);
        }
    }
    if (mInstallationThread)
        mInstallationThread->removeThreadEventListener(this);
    mInstallationThread = nullptr;
    mInstallationRunnables = nullptr;
    if (!isKeepOpen() || mQuitAfterInstallation)
        getQuitRequested()->set(true);
}

// --- The channel -------------------------------------------------------------------------------

void cKestrin::setupInterProcessCommunication()
{
    const cString peer = getOutputWindowName();
    // Heard once, whichever of the starter's ends comes first.
    const auto quit = [heard = std::make_shared<bool>(false)] {
        if (cKestrin* kestrin = getKestrin(); kestrin != nullptr && !*heard) {
            *heard = true;
            kestrin->quitForThePeer();
        }
    };
    // A starter that hands over its pipe as the input says so, and its end or its close is the
    // word that it ends, also when it came before this looked (the parent may then be another).
    // Another process of the user's may hold the pipe open after the starter (opened through
    // the starter's descriptors): the starter's own end is heard too.
    mInputIsStarters = hasArgument(cString("quitAtEndOfInput"));
    if (mInputIsStarters && !zebPlatform::callWhenInputEnds(zebPlatform::RunLoop::main(), quit)) {
        kestrinParts::sayOnErrorOutput("its input cannot be watched for its end: it quits when its parent ends");
        zebPlatform::callWhenParentEnds(zebPlatform::RunLoop::main(), quit);
    } else if (mInputIsStarters) {
        zebPlatform::callWhenStarterEnds(zebPlatform::RunLoop::main(), quit);
    }
    if (peer.isEmpty())
        return;
    // The program that names its endpoint started this one and waits for it: when it ends,
    // nobody is left to take the results or to end this one.
    if (!mInputIsStarters)
        zebPlatform::callWhenParentEnds(zebPlatform::RunLoop::main(), quit);
    // A peer named but not reached is no peer: errors and questions are then this program's
    // own alerts and panels, not messages that nobody receives (a question would count as No).
    if (!zebPlatform::LocalChannelConnection::connect(peer.toStdString())) {
        mPeerNotReached = true;
        const std::string why = zebPlatform::whyNoLocalChannelFolder();
        kestrinParts::sayOnErrorOutput(why.empty() ? "its peer \"" + cFileKestrin::printableName(peer).toStdString() +
                                                         "\" cannot be reached: it says what it has to say itself"
                                                   : why);
        return;
    }
    auto* handler = new zebIO::cMessageInterProcessCommunicationHandler(cString("kestrinServer"), peer);
    mController = new zebIO::cInterProcessCommunicationController(handler);
    auto flag = [](const bool& value) {
        return new zebIO::cBooleanIPCObject(new zebCore::cBoolean(value));
    };
    auto number = [] {
        return new zebIO::cNumberIPCObject<int>(new zebCore::cNumber<int>(0), zebCore::cDataType::INT32_DATA_TYPE);
    };
    auto text = [] { return new zebIO::cStringIPCObject(new cString("")); };
    mRunning = flag(false);
    mShowProgress = flag(false);
    mProgress = number();
    mMaxProgress = number();
    mProgressString = text();
    mCancelInstallation = flag(false);
    mCanCancelInstallation = flag(false);
    mErrorMessage = text();
    mCommandLineString = text();
    mAskQuestion = new zebUI::cQuestionIPCObject();
    mLessonInstalledFlag = flag(false);
    mRunning->getValue()->addPropertyChangeListener(this);
    mCancelInstallation->getValue()->addPropertyChangeListener(this);
    mCommandLineString->getValue()->addPropertyChangeListener(this);
    auto add = [this](zebIO::cInterProcessCommunicationObject* object, const char* name) {
        const cString key(name);
        mController->addObject(object, &key);
    };
    add(mRunning.get(), "running");
    add(mShowProgress.get(), "showProgress");
    add(mProgress.get(), "kestrinProgress");
    add(mMaxProgress.get(), "kestrinMaxProgress");
    add(mProgressString.get(), "kestrinProgressString");
    add(mCancelInstallation.get(), "cancelInstallation");
    add(mCanCancelInstallation.get(), "canCancelInstallation");
    add(mErrorMessage.get(), "kestrinErrorMessage");
    add(mCommandLineString.get(), "commandLineString");
    add(mAskQuestion.get(), "askQuestion");
    add(mLessonInstalledFlag.get(), "lessonInstalledFlag");
    mController->start();
    // An endpoint of its own refused: the peer's messages never reach this program, which says
    // why on its error output and where it shows errors.
    if (const cString refused = handler->getRefusal(); !refused.isEmpty()) {
        kestrinParts::sayOnErrorOutput(refused.toStdString());
        reportError(refused);
    } else if (const std::string why = zebPlatform::whyNoLocalChannelFolder(); !why.empty()) {
        // The installation goes on without its peer hearing of it; the error output says why.
        kestrinParts::sayOnErrorOutput(why);
    }
}

void cKestrin::setupProgressTransfer(zebCore::cProgress* progress)
{
    if (progress == nullptr || kestrinParts::gProgressTransferDone)
        return;
    kestrinParts::gProgressTransferDone = true;
    // The batch's maximum was made before the connection: the peer learns the values as they
    // stand now, then every change.
    if (mMaxProgress)
        mMaxProgress->getValue()->set(progress->getMaxValue()->get());
    if (mProgress)
        mProgress->getValue()->set(progress->getCurrentValue()->get());
    if (mProgressString)
        mProgressString->getValue()->set(*progress->getStatusString());
    if (mProgress) {
        zebTypes::tPointer<zebIO::cNumberIPCObject<int>> object(mProgress.get());
        progress->currentValueChanged.connect([object](int value) { object->getValue()->set(value); });
    }
    if (mMaxProgress) {
        zebTypes::tPointer<zebIO::cNumberIPCObject<int>> object(mMaxProgress.get());
        progress->maxValueChanged.connect([object](int value) { object->getValue()->set(value); });
    }
    if (mProgressString) {
        zebTypes::tPointer<zebIO::cStringIPCObject> object(mProgressString.get());
        progress->statusStringChanged.connect([object](const cString& value) { object->getValue()->set(value); });
    }
}

void cKestrin::notifyLessonInstalled(cLessonDescriptor* descriptor, const int& index)
{
    if (descriptor == nullptr || !mController)
        return;
    const cString indexName("installedLessonIndex");
    const zebTypes::tPointer<zebIO::cNumberIPCObject<int>> indexObject(
        new zebIO::cNumberIPCObject<int>(zebCore::cDataType::INT32_DATA_TYPE));
    mController->addObject(indexObject.get(), &indexName);
    indexObject->setValue(new zebCore::cNumber<int>(index));
    mController->removeObject(&indexName);
    const cString descriptorName("installedLessonDescriptor");
    const zebTypes::tPointer<cLessonDescriptorIPCObject> descriptorObject(new cLessonDescriptorIPCObject());
    mController->addObject(descriptorObject.get(), &descriptorName);
    descriptorObject->setDescriptor(descriptor);
    mController->removeObject(&descriptorName);
    if (mLessonInstalledFlag) {
        mLessonInstalledFlag->getValue()->set(true);
        mLessonInstalledFlag->getValue()->set(false);
    }
}

} // namespace Kestrin

ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, Kestrin::cKestrin, zebUI::cApplication,
                           zebUtilities::cUtilityApplication, zebCore::cPropertyChangeListener,
                           zebCore::cThreadEventListener)
