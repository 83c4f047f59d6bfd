#include "Pelorin/Shell/cPelorin.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Core/Application/cErrorType.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cIdentifiableObjectStateModelActionListener.h"
#include "Pelorin/Identification/cPronunciation.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Shell/cEULADialog.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/ShellTexts.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/QuitSignals.h"
#include "Platform/Web/WebEngine.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cWindow.h"
#include "Utilities/Errors/cDebugConsoleErrorListener.h"

namespace Pelorin {

const char* const cPelorin::INSTANCE_ENDPOINT = "pelorinInstance";

namespace {

// The classes only ever made by name from data files: naming their records keeps them in
// the program, and a missing one is noted.
const char* const REQUIRED_CLASSES[] = {
    "zebImaging::cSlicedVolume",  "zebImaging::cSlicedPNGVolume", "zebCrypto::cPartialEncryptionKey",
    "zebImaging::cColor6BitVolume", "zebImaging::cMBVVolume",      "zebImaging::cMultiPlaneVolume",
};

// One published manager: its key and property.
struct sPublishedManager
{
    const cObservedObjectType* key;
    const zebCore::cProperty* property;
};

} // namespace

cPelorin::cPelorin()
{
    reportMissingClasses();
    setApplicationName(zebTypes::tPointer<zebCore::cString>(cInfo::getName())->toString());
    setCompanyName(zebTypes::tPointer<zebCore::cString>(cInfo::getCompany())->toString());

    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->addObservablePropertyListener(cObservedObjectType::CURRENT_DATASET, this, false);
    const sPublishedManager published[] = {
        {cObservedObjectType::ANATOMICAL_INFO_MANAGER, ANATOMICAL_INFO_MANAGER_PROPERTY},
        {cObservedObjectType::DATABASE_MANAGER, DATABASE_MANAGER_PROPERTY},
        {cObservedObjectType::DATASET_MANAGER, DATASET_MANAGER_PROPERTY},
        {cObservedObjectType::FAVORITES_MANAGER, FAVORITES_MANAGER_PROPERTY},
        {cObservedObjectType::LESSON_MANAGER, LESSON_MANAGER_PROPERTY},
        {cObservedObjectType::MODEL_MANAGER, MODEL_MANAGER_PROPERTY},
        {cObservedObjectType::PLANE_MANAGER, PLANE_MANAGER_PROPERTY},
        {cObservedObjectType::SHARED_STATE_MANAGER, SHARED_STATE_MANAGER_PROPERTY},
        {cObservedObjectType::TOOL_MANAGER, TOOL_MANAGER_PROPERTY},
        {cObservedObjectType::UI_MANAGER, UI_MANAGER_PROPERTY},
        {cObservedObjectType::UNDO_MANAGER, UNDO_MANAGER_PROPERTY},
    };
    for (const sPublishedManager& manager : published)
        store->addSource(manager.key, this, manager.property);
}

cPelorin::~cPelorin()
{
    // The process-wide links to what dies with the application: producers made later must not
    // report to a chain that is gone.
    if (mErrorFilter && zebCore::cErrorProducer::getDefaultErrorListener() == mErrorFilter.get())
        zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
    if (mOptions && cOptions::getInstance() == mOptions.get())
        cOptions::setInstance(nullptr);
    if (mFeatures && cFeatures::getInstance() == mFeatures.get())
        cFeatures::setInstance(nullptr);
}

cPelorin* cPelorin::getInstance()
{
    return dynamic_cast<cPelorin*>(zebCore::cApplication::getInstance());
}

void cPelorin::reportMissingClasses()
{
    for (const char* name : REQUIRED_CLASSES) {
        const zebCore::cClass* found = zebCore::cClass::getClassForName(name);
        if (found != nullptr && found->isRegistered())
            continue;
        const std::string full(name);
        const zebCore::cString shortName(full.substr(full.find("::") + 2));
        fireInformation(zebCore::cString("Could not initialize class ") + shortName);
    }
}

zebCore::cString cPelorin::getApplicationName() const
{
    return *zebTypes::tPointer<zebCore::cString>(zebCore::cNativeLocalization::getLocalizedString(418));
}

bool cPelorin::initialize()
{
    return false;
}

const zebCore::cExitStatus* cPelorin::run()
{
    // A quit asked at any step of the start (a logout, a terminal's close) ends it there, with
    // the quit's status, before anything more shows: the event loop that would serve it runs
    // only in the dialogs until the initializer's thread has started.
    if (quitAskedMeanwhile())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    zebUtilities::cUtilityApplication::parseArguments(getArguments());
    mFeatures = cFeatures::createDefaults();
    cFeatures::setInstance(mFeatures);
    mOptions = cOptions::createDefaults();
    cOptions::setInstance(mOptions);
    parseArguments(getArguments(), true);
    // A start hands itself, with its link if it has one, to the program already running for
    // this user, which comes to the front, and ends; otherwise this one takes the later
    // starts. A link the lesson view would refuse is refused here on the command line, and
    // never handed over, and so is a lesson archive that is not there, which the running
    // program could only report. A start that the running program does not take ends too: a
    // second program on the same home would show a second main window over the same preferences.
    const zebCore::cString endpoint(INSTANCE_ENDPOINT);
    const zebTypes::tPointer<zebIO::cURI> link(linkFromArguments(getArguments()));
    const zebCore::cString linkRefusal = !link                              ? zebCore::cString()
                                         : !cLessonView::isOpenableLink(*link) ? cLessonView::getRefusal(*link)
                                                                               : cLessonView::getMissingArchiveReport(*link);
    const bool refused = !linkRefusal.isEmpty();
    zebPlatform::LocalChannelRefusal refusal;
    switch (startInstance(endpoint, getArguments(), !refused, &refusal)) {
    case InstanceStart::HANDED:
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    case InstanceStart::RUNNING:
    case InstanceStart::NOT_TAKEN:
        // A process that holds the name without answering is no running program: it is named.
        reportAtStart(refused         ? linkRefusal
                      : refusal.held  ? getHeldNameMessage(refusal.holder, refusal.holderName)
                      : link          ? getUntakenLinkMessage(*link)
                                      : getUntakenStartMessage());
        return zebCore::cExitStatus::ZEB_EXIT_ERROR;
    case InstanceStart::NO_CHANNEL:
        // Without a folder for the channel, or with a name that cannot be had there, later
        // starts cannot hand themselves over (nor, without a folder, Kestrin report to this
        // one); the program runs on, having said why. Something standing at the name's place
        // is the user's to remove: it is said on screen too, before the start goes on.
        if (!refusal.reason.empty() && !zebPlatform::getLocalChannelFolder().empty() && !quitAskedMeanwhile())
            reportAtStart(getUntakenNameMessage(refusal.reason), true);
        else if (const std::string why = refusal.reason.empty() ? zebPlatform::whyNoLocalChannelFolder() : refusal.reason;
                 !why.empty())
            sayOnErrorOutput(why);
        break;
    case InstanceStart::LISTENING:
        break;
    }
    if (quitAskedMeanwhile())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    // This start goes on; its lesson view says so again in an alert.
    if (refused)
        sayOnErrorOutput(linkRefusal.toStdString());
    // The splash stays up while another application is active; the initializer shows it.
    mAboutWindow = new cAboutWindow();
    mAboutWindow->getHideWhenInactive()->set(false);
    installErrorRouting();

    mInitializer = new cInitializer();
    if (!mInitializer->setupPreferences())
        return mInitializer->getExitStatus();
    if (mInitializer->isRunningFromDiskImage())
        return mInitializer->getExitStatus();
    if (quitAskedMeanwhile())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    if (const zebCore::cExitStatus* agreement = confirmAgreement(); agreement != zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get())
        return agreement;
    if (quitAskedMeanwhile())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;

    if (const zebCore::cString* feed = getArgument(zebCore::cString("updateURL")))
        setUpdateURL(new zebIO::cURI(*feed));
    // The flag's own object: the update check follows it.
    if (zebCore::cBoolean* forceUpdateCheck = mFeatures->getFeature(cFeatureType::FORCE_UPDATE_CHECK))
        setForceUpdateCheck(forceUpdateCheck);
    return mInitializer->start();
}

zebCore::cString cPelorin::getUntakenLinkMessage(const zebIO::cURI& link)
{
    return localizedText(shellTexts::UNTAKEN_LINK).replaceAll(zebCore::cString("<>"), zebCore::cString(link.toString()));
}

zebCore::cString cPelorin::getUntakenStartMessage()
{
    return localizedText(shellTexts::UNTAKEN_START);
}

zebCore::cString cPelorin::getHeldNameMessage(int holder, const std::string& holderName)
{
    if (holder <= 0)
        return localizedText(shellTexts::NAME_HELD_BY_ANOTHER);
    const std::string process = std::to_string(holder) + (holderName.empty() ? "" : " (" + holderName + ")");
    return localizedText(shellTexts::NAME_HELD).replaceAll(zebCore::cString("<>"), zebCore::cString(process.c_str()));
}

zebCore::cString cPelorin::getUntakenNameMessage(const std::string& why)
{
    return localizedText(shellTexts::NAME_NOT_TAKEN).replaceAll(zebCore::cString("<>"), zebCore::cString(why.c_str()));
}

void cPelorin::sayOnErrorOutput(const std::string& line)
{
    std::fprintf(stderr, "pelorin: %s\n", line.c_str());
}

void cPelorin::reportAtStart(const zebCore::cString& message, bool warning)
{
    sayOnErrorOutput(message.toStdString());
    zebTypes::tPointer<zebUI::cOptionPaneOptions> alert(new zebUI::cOptionPaneOptions(
        nullptr, message, zebCore::cString(), zebUI::cOptionType::OK_OPTION.get(),
        warning ? zebUI::cOptionPaneMessageType::WARNING_MESSAGE.get()
                : zebUI::cOptionPaneMessageType::ERROR_MESSAGE.get()));
    ask(alert);
}

void cPelorin::installErrorRouting()
{
    mErrorFilter = new zebUtilities::cErrorFilter();
    mErrorFilter->setFilter(new cPelorinErrorFilter());
    zebCore::cErrorProducer::setDefaultErrorListener(mErrorFilter);
    addErrorListener(mErrorFilter);
    // Every error reaches the console, whatever the filter does with it.
    mErrorFilter->setObserver(new zebUtilities::cDebugConsoleErrorListener(true));
    // What passes the filter hides the splash, then becomes an alert.
    mErrorAlertListener = new zebUI::cOptionPaneErrorListener(true);
    mErrorFilter->addErrorListener(mAboutWindow);
    mAboutWindow->addErrorListener(mErrorAlertListener);
    zebTypes::tPointer<zebUI::cOptionPaneOptions> alert(new zebUI::cOptionPaneOptions());
    alert->setTitle(new zebCore::cString(getApplicationName()));
    mErrorAlertListener->setOptionsTemplate(alert);
}

bool cPelorin::parseArguments(zebCore::cList<zebCore::cString*>* arguments, const bool& launchOptions)
{
    if (!launchOptions) {
        zebTypes::tPointer<zebIO::cURI> link(linkFromArguments(arguments));
        if (!link)
            return false;
        openLink(link);
        return true;
    }
    // The launch options are read from the command-line map, not from the list.
    cFeatures* features = cFeatures::getInstance();
    if (hasArgument(zebCore::cString("debug")) && features != nullptr)
        if (zebCore::cBoolean* debug = features->getFeature(cFeatureType::DEBUG_OPTIONS))
            debug->set(true);
    cOptions* options = cOptions::getInstance();
    if (const zebCore::cString* domain = getArgument(zebCore::cString("domain")); domain != nullptr && options)
        if (zebIO::cURI* services = options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN))
            services->assign(zebIO::cURI(*domain));
    // "verbose" and "locale".
    applyStandardOptions();
    // "verbose-network" and "ignore-proxy" switch the download manager's diagnostics and its
    // use of the system proxy; they take effect once the download manager exists. "console"
    // and "wait-for-debugger" have no effect: the console listener is always installed.
    return false;
}

bool cPelorin::setMenuInitializer(cMenuInitializer* initializer)
{
    mMenuInitializer = initializer;
    return true;
}

zebIO::cURI* cPelorin::linkFromArguments(zebCore::cList<zebCore::cString*>* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    const zebCore::cString marker("-url");
    const int count = arguments->size();
    int at = 0;
    while (at < count && (arguments->get(at) == nullptr || !arguments->get(at)->equals(marker)))
        ++at;
    if (at == count)
        return nullptr;
    zebCore::cString text;
    for (int i = at + 1; i < count; ++i)
        if (const zebCore::cString* part = arguments->get(i))
            text = text + *part;
    return new zebIO::cURI(text);
}

void cPelorin::openLink(zebIO::cURI* link)
{
    // The control area's lesson view follows the link like one of its own pages.
    cControlArea* control = mUIManager ? mUIManager->getControlArea() : nullptr;
    cLessonView* view = control != nullptr ? control->getLessonView() : nullptr;
    if (view != nullptr && link != nullptr)
        view->openLink(*link);
}

const zebCore::cExitStatus* cPelorin::confirmAgreement()
{
    // The agreement is itself a page: until it is accepted the web engine keeps nothing on disk
    // (a refusal writes nothing).
    zebPlatform::WebEngine::setWebsiteDataKept(false);
    zebTypes::tPointer<cEULADialog> agreement(new cEULADialog());
    const bool accepted = agreement->showIfChanged();
    if (accepted) {
        zebPlatform::WebEngine::setWebsiteDataKept(true);
        return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
    }
    // A bundle without its agreement is a damaged installation, not a refusal.
    return agreement->isContentUnavailable() ? zebCore::cExitStatus::ZEB_EXIT_ERROR.get()
                                             : zebCore::cExitStatus::ZEB_EXIT_CANCEL.get();
}

void cPelorin::applicationEventOccurred(const zebUI::cApplicationEvent* event)
{
    // A program that quits takes nothing more that later starts handed over.
    if (event == nullptr || getQuitRequested()->get())
        return;
    if (getMainWindow() == nullptr) {
        // A later start without a link has nothing to wait for (its window came to the front
        // already): it leaves a link handed before it waiting. Each waits for the main window,
        // once, in the order they came.
        const bool plainStart = event->getType() == zebUI::cApplicationEventType::INSTANCE_OPENED &&
                                !zebTypes::tPointer<zebIO::cURI>(linkFromArguments(event->getArguments()));
        if (!plainStart)
            keepHandedEvent(event);
        return;
    }
    if (event->getType() == zebUI::cApplicationEventType::INSTANCE_OPENED) {
        parseArguments(event->getArguments(), false);
    } else if (event->getType() == zebUI::cApplicationEventType::REGISTERED_FILE_OPENED) {
        // An opened lesson archive is installed when lesson management is on.
        zebCore::cList<zebCore::cString*>* arguments = event->getArguments();
        if (mLessonManager && mLessonManager->isLessonManagementEnabled() && arguments != nullptr &&
            arguments->size() > 0 && arguments->get(0) != nullptr) {
            zebTypes::tPointer<zebIO::cFile> file(new zebIO::cFile(zebIO::cUNCPath(*arguments->get(0))));
            mLessonManager->installLesson(file);
        }
    }
}

const zebUI::cApplicationEvent* cPelorin::getPendingApplicationEvent() const
{
    const int count = mPendingApplicationEvents ? mPendingApplicationEvents->size() : 0;
    return count > 0 ? mPendingApplicationEvents->get(count - 1) : nullptr;
}

namespace {

// What a handed event asks for: the link of a start, else the arguments as given (a file's
// name). Events of one kind that ask for the same text ask for the same thing.
std::vector<std::string> handedRequest(const zebUI::cApplicationEvent* event)
{
    zebCore::cList<zebCore::cString*>* arguments = event->getArguments();
    if (event->getType() == zebUI::cApplicationEventType::INSTANCE_OPENED) {
        const zebTypes::tPointer<zebIO::cURI> link(cPelorin::linkFromArguments(arguments));
        return {link ? zebCore::cString(link->toString()).toStdString() : std::string()};
    }
    std::vector<std::string> texts;
    for (int i = 0; arguments != nullptr && i < arguments->size(); ++i)
        texts.push_back(arguments->get(i) != nullptr ? arguments->get(i)->toStdString() : std::string());
    return texts;
}

} // namespace

void cPelorin::keepHandedEvent(const zebUI::cApplicationEvent* event)
{
    // A later start for what already waits (the same archive opened again while the agreement
    // stands) would only ask its question a second time; the start's own link is asked for
    // once the main window stands as well.
    const std::vector<std::string> request = handedRequest(event);
    if (event->getType() == zebUI::cApplicationEventType::INSTANCE_OPENED) {
        const zebTypes::tPointer<zebIO::cURI> own(linkFromArguments(getArguments()));
        if (own && request.front() == zebCore::cString(own->toString()).toStdString())
            return;
    }
    const int count = mPendingApplicationEvents ? mPendingApplicationEvents->size() : 0;
    for (int i = 0; i < count; ++i) {
        const zebUI::cApplicationEvent* waiting = mPendingApplicationEvents->get(i);
        if (waiting->getType() == event->getType() && handedRequest(waiting) == request)
            return;
    }
    // Each waiting event asks its own question once the main window stands: a flood of later
    // starts is not kept whole.
    if (count >= MOST_HANDED_EVENTS_WAITING) {
        ++mDroppedHandedEvents;
        return;
    }
    if (!mPendingApplicationEvents)
        mPendingApplicationEvents = new zebCore::cArrayList<const zebUI::cApplicationEvent*>();
    mPendingApplicationEvents->add(zebTypes::tPointer<zebUI::cApplicationEvent>(
        new zebUI::cApplicationEvent(nullptr, event->getType(), event->getArguments())));
}

void cPelorin::takeHandedEvents()
{
    const zebTypes::tPointer<zebCore::cArrayList<const zebUI::cApplicationEvent*>> handed(mPendingApplicationEvents.get());
    mPendingApplicationEvents = nullptr;
    if (mDroppedHandedEvents > 0)
        sayOnErrorOutput(std::to_string(mDroppedHandedEvents) +
                         " more links handed over before the main window came were dropped: at most " +
                         std::to_string(MOST_HANDED_EVENTS_WAITING) + " wait for it");
    mDroppedHandedEvents = 0;
    for (int i = 0; handed && i < handed->size() && !quitAskedMeanwhile(); ++i)
        applicationEventOccurred(handed->get(i));
}

bool cPelorin::quitAskedMeanwhile()
{
    zebPlatform::serveQuitSignals();
    return getQuitRequested()->get();
}

const zebUI::cUserOptionType* cPelorin::ask(zebUI::cQuestionOptions* options)
{
    if (options == nullptr || options->getMessage() == nullptr)
        return zebUI::cUserOptionType::NO;
    const zebCore::cString* given = options->getTitle();
    const zebCore::cString title = given != nullptr && !given->isEmpty() ? *given : getApplicationName();
    zebTypes::tPointer<zebUI::cOptionPaneOptions> pane(new zebUI::cOptionPaneOptions(*options));
    pane->setMessage(new zebCore::cString(*options->getMessage()));
    pane->setTitle(new zebCore::cString(title));
    if (pane->getOwner() == nullptr && getMainWindow() != nullptr)
        pane->setOwner(getMainWindow());
    // The splash leaves the screen while the question is open.
    const bool splashShown = mAboutWindow && mAboutWindow->getVisible()->get();
    if (splashShown)
        mAboutWindow->hide();
    const zebUI::cUserOptionType* answer = zebUI::cOptionPane::show(pane);
    const bool affirmative = zebUI::cUserOptionType::isAffirmative(answer);
    if (splashShown && (mSplashAfterQuestion == 0 || (mSplashAfterQuestion == 1 && affirmative)))
        mAboutWindow->show();
    mSplashAfterQuestion = 0;
    return answer;
}

namespace {

// A manager setter: the change is fired through the application unless property is null.
template <class T>
bool setManager(cPelorin* application, const zebCore::cProperty* property, zebTypes::tPointer<T>& member, T* value)
{
    return zebCore::cEventProducer::setObjectProperty(application, property, member, value);
}

} // namespace

bool cPelorin::setAnatomicalInfoManager(cAnatomicalInfoManager* manager)
{
    // No event: its readers fetch it when they need it.
    return setManager(this, nullptr, mAnatomicalInfoManager, manager);
}

bool cPelorin::setDatabaseManager(cDatabaseManager* manager)
{
    return setManager(this, DATABASE_MANAGER_PROPERTY, mDatabaseManager, manager);
}

bool cPelorin::setDatasetManager(cDatasetManager* manager)
{
    return setManager(this, DATASET_MANAGER_PROPERTY, mDatasetManager, manager);
}

bool cPelorin::setFavoritesManager(cFavoritesManager* manager)
{
    return setManager(this, FAVORITES_MANAGER_PROPERTY, mFavoritesManager, manager);
}

bool cPelorin::setLessonManager(cLessonManager* manager)
{
    return setManager(this, LESSON_MANAGER_PROPERTY, mLessonManager, manager);
}

bool cPelorin::setModelManager(cModelManager* manager)
{
    return setManager(this, MODEL_MANAGER_PROPERTY, mModelManager, manager);
}

bool cPelorin::setPlaneManager(cPlaneManager* manager)
{
    return setManager(this, PLANE_MANAGER_PROPERTY, mPlaneManager, manager);
}

bool cPelorin::setSharedStateManager(cSharedStateManager* manager)
{
    return setManager(this, SHARED_STATE_MANAGER_PROPERTY, mSharedStateManager, manager);
}

bool cPelorin::setToolManager(cToolManager* manager)
{
    return setManager(this, TOOL_MANAGER_PROPERTY, mToolManager, manager);
}

bool cPelorin::setUIManager(cUIManager* manager)
{
    return setManager(this, UI_MANAGER_PROPERTY, mUIManager, manager);
}

bool cPelorin::setUndoManager(cUndoManager* manager)
{
    return setManager(this, UNDO_MANAGER_PROPERTY, mUndoManager, manager);
}

void cPelorin::releaseStartUpObjects()
{
    mDevelopment = nullptr;
    mPreferenceUpdater = nullptr;
    mStateModelActionListener = nullptr;
    mPronunciation = nullptr;
    mToolbarInitializer = nullptr;
    mMenuInitializer = nullptr;
    mApplicationActionListener = nullptr;
    for (const zebCore::cProperty* property :
         {UI_MANAGER_PROPERTY, TOOL_MANAGER_PROPERTY, PLANE_MANAGER_PROPERTY, SHARED_STATE_MANAGER_PROPERTY,
          FAVORITES_MANAGER_PROPERTY, MODEL_MANAGER_PROPERTY, DATASET_MANAGER_PROPERTY, LESSON_MANAGER_PROPERTY,
          UNDO_MANAGER_PROPERTY, DATABASE_MANAGER_PROPERTY, ANATOMICAL_INFO_MANAGER_PROPERTY})
        setPropertyValue(property, nullptr);
}

zebCore::cObject* cPelorin::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANATOMICAL_INFO_MANAGER_PROPERTY)
        return mAnatomicalInfoManager.get();
    if (property == DATABASE_MANAGER_PROPERTY)
        return mDatabaseManager.get();
    if (property == DATASET_MANAGER_PROPERTY)
        return mDatasetManager.get();
    if (property == FAVORITES_MANAGER_PROPERTY)
        return mFavoritesManager.get();
    if (property == LESSON_MANAGER_PROPERTY)
        return mLessonManager.get();
    if (property == MODEL_MANAGER_PROPERTY)
        return mModelManager.get();
    if (property == PLANE_MANAGER_PROPERTY)
        return mPlaneManager.get();
    if (property == SHARED_STATE_MANAGER_PROPERTY)
        return mSharedStateManager.get();
    if (property == TOOL_MANAGER_PROPERTY)
        return mToolManager.get();
    if (property == UI_MANAGER_PROPERTY)
        return mUIManager.get();
    if (property == UNDO_MANAGER_PROPERTY)
        return mUndoManager.get();
    return zebUI::cApplication::getPropertyValue(property);
}

bool cPelorin::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ANATOMICAL_INFO_MANAGER_PROPERTY)
        return setAnatomicalInfoManager(dynamic_cast<cAnatomicalInfoManager*>(value));
    if (property == DATABASE_MANAGER_PROPERTY)
        return setDatabaseManager(dynamic_cast<cDatabaseManager*>(value));
    if (property == DATASET_MANAGER_PROPERTY)
        return setDatasetManager(dynamic_cast<cDatasetManager*>(value));
    if (property == FAVORITES_MANAGER_PROPERTY)
        return setFavoritesManager(dynamic_cast<cFavoritesManager*>(value));
    if (property == LESSON_MANAGER_PROPERTY)
        return setLessonManager(dynamic_cast<cLessonManager*>(value));
    if (property == MODEL_MANAGER_PROPERTY)
        return setModelManager(dynamic_cast<cModelManager*>(value));
    if (property == PLANE_MANAGER_PROPERTY)
        return setPlaneManager(dynamic_cast<cPlaneManager*>(value));
    if (property == SHARED_STATE_MANAGER_PROPERTY)
        return setSharedStateManager(dynamic_cast<cSharedStateManager*>(value));
    if (property == TOOL_MANAGER_PROPERTY)
        return setToolManager(dynamic_cast<cToolManager*>(value));
    if (property == UI_MANAGER_PROPERTY)
        return setUIManager(dynamic_cast<cUIManager*>(value));
    if (property == UNDO_MANAGER_PROPERTY)
        return setUndoManager(dynamic_cast<cUndoManager*>(value));
    return zebUI::cApplication::setPropertyValue(property, value);
}

void cPelorin::setMainWindowDisplayable(const bool& displayable)
{
    if (zebUI::cWindow* window = getMainWindow())
        window->getDisplayable()->set(displayable);
}

void cPelorin::setMainWindowVisible(const bool& visible)
{
    if (zebUI::cWindow* window = getMainWindow())
        window->getVisible()->set(visible);
}

void cPelorin::currentDatasetChanged(cPelorinDataset* dataset)
{
    // The argument is not used: the dataset manager tells which dataset is current.
    cPelorinDataset* current = mDatasetManager ? mDatasetManager->getCurrentDataset() : nullptr;
    if (current == nullptr)
        return;
    if (mStateModelActionListener)
        mStateModelActionListener->setStateModel(current->getIdentifiableObjectStateModel());
    // The "Restore Default State" item follows the state-applied boolean of whichever dataset
    // is current.
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    getActionEventProducerStore(store);
    if (zebUI::cActionEventProducer* item =
            store ? store->getActionEventProducer(zebCore::cString("Restore Default State"), 0, false) : nullptr)
        item->getEnabled()->setFirstOperand(current->getStateApplied());
}

void cPelorin::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key == cObservedObjectType::CURRENT_DATASET.get())
        currentDatasetChanged(nullptr);
}

} // namespace Pelorin

ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, Pelorin::cPelorin, zebUI::cApplication,
                           zebUtilities::cUtilityApplication, zebCore::cObservablePropertyListener)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, ANATOMICAL_INFO_MANAGER_PROPERTY, "anatomical info manager",
                    Pelorin::cAnatomicalInfoManager, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, DATABASE_MANAGER_PROPERTY, "database manager", Pelorin::cDatabaseManager,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, DATASET_MANAGER_PROPERTY, "dataset manager", Pelorin::cDatasetManager,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, FAVORITES_MANAGER_PROPERTY, "favorites manager", Pelorin::cFavoritesManager,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, LESSON_MANAGER_PROPERTY, "lesson manager", Pelorin::cLessonManager, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, MODEL_MANAGER_PROPERTY, "model manager", Pelorin::cModelManager, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, PLANE_MANAGER_PROPERTY, "plane manager", Pelorin::cPlaneManager, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, SHARED_STATE_MANAGER_PROPERTY, "shared state manager",
                    Pelorin::cSharedStateManager, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, TOOL_MANAGER_PROPERTY, "tool manager", Pelorin::cToolManager, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, UI_MANAGER_PROPERTY, "ui manager", Pelorin::cUIManager, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPelorin, UNDO_MANAGER_PROPERTY, "undo manager", Pelorin::cUndoManager, nullptr, nullptr)
