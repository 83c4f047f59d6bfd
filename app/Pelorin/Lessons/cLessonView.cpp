/*
 * Shows lesson pages in an HTML pane and turns their links into stored program states. A click
 * arrives in vetoableHyperlinkUpdate, where linkActivated handles it or lets the pane load;
 * pageEntered then reads the new page's script and file and sets the flags that enable menu
 * commands, and pageExited clears them. Unsaved edits are guarded by confirmSaveChanges. Code that
 * has asked already sets mLeaveAnswered before it starts a load, so that allowsLeaving does not
 * ask a second time for the same leave.
 */
#include "Pelorin/Lessons/LessonsParts.h"
#include "Pelorin/Lessons/cLessonView.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorType.h"
#include "Core/Application/cSystem.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Values/cVersion.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Networking/Downloads/cProxySettings.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cLessonExporter.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonViewNavigationHandler.h"
#include "Pelorin/Lessons/cSharedStateManager.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptLoader.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/Shell/cJavascriptAPI.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/States/cLessonState.h"
#include "Platform/Web/WebEngine.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "UI/Controls/cLabel.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/Dialogs/cTextDialog.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cClipboard.h"
#include "UI/Windows/cWindow.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin {

namespace lessonViewParts {

// A link refused by openLink ("<>" stands for the link).
constexpr int REFUSED_LINK_TEXT = 9304;
// "The lesson file could not be found."
constexpr int MISSING_ARCHIVE_TEXT = 560;
// A folder that bears an archive's name.
constexpr int FOLDER_ARCHIVE_TEXT = 9308;
// The sites whose pages made for a newer version warn in an alert in a run: a page that sends
// itself from host to host brings no more than these.
constexpr int NEWER_SITES_WARNED = 8;

// One table serves both ends: registerActions adds the view as listener for these commands and the
// destructor removes it for the same ones, so a command added here is also released.
const char* const ACTIONS[] = {"Open Lesson",       "Navigate URL",          "Save Lesson",           "Save Lesson As",
                               "Go Back",           "Go Forward",            "Go To Index",           "Copy Current Address",
                               "Next Linked State", "Previous Linked State", "Play Through States",   "Share Lesson State"};

// Guards gReachability, which setReachability can replace while another thread reads it. An empty
// function there means that the system is asked.
std::mutex gReachabilityLock;
cLessonView::tReachability gReachability;

// The system's answer, waited for about two seconds at most: a name that takes longer to
// resolve counts as unreachable, and the lessons tab shows the bundle's index.
bool systemReachability(const zebCore::cString& host)
{
    // Shared with the detached thread, which may still be resolving when the wait below gives up:
    // the promise has to outlive this call, and whichever side finishes last frees it. The host
    // name is copied into the thread for the same reason. A future made by std::async would wait
    // for the lookup in its destructor and so undo the time limit.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    std::thread([answer, name = host.toStdString()] {
        answer->set_value(zebNetworking::cReachability::isReachable(zebCore::cString(name)));
    }).detach();
    if (result.wait_for(std::chrono::milliseconds(2000)) != std::future_status::ready)
        return false;
    return result.get();
}

bool isReachable(const zebCore::cString& host)
{
    cLessonView::tReachability reachability;
    {
        // Only the copy is made under the lock. The call itself can take seconds, and it must
        // neither hold up setReachability nor deadlock if the function calls it.
        std::lock_guard<std::mutex> lock(gReachabilityLock);
        reachability = gReachability;
    }
    return reachability ? reachability(host) : systemReachability(host);
}

zebCore::cBoolean* featureFlag(const cFeatureType* type)
{
    cFeatures* features = cFeatures::getInstance();
    return features != nullptr ? features->getFeature(type) : nullptr;
}

bool feature(const cFeatureType* type)
{
    // A feature whose flag cannot be found counts as switched off.
    zebCore::cBoolean* flag = featureFlag(type);
    return flag != nullptr && flag->get();
}

zebCore::cBoolean* option(const cOptionType* type)
{
    cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getBooleanOption(type) : nullptr;
}

void showLessonView()
{
    if (cPelorin* application = cPelorin::getInstance())
        if (cUIManager* ui = application->getUIManager())
            ui->showLessonView();
}

cLessonManager* lessonManager()
{
    cPelorin* application = cPelorin::getInstance();
    return application != nullptr ? application->getLessonManager() : nullptr;
}

// Adds the operations to the enabled value of every producer of the command held now.
void enable(zebUI::cActionEventProducerStore* actions, const char* command,
            std::initializer_list<std::tuple<zebCore::cBoolean*, const zebUtilities::cBooleanOperationType*, bool>> rule)
{
    if (actions == nullptr)
        return;
    // Producers of one command are numbered from 0, and the first index without one ends the walk.
    // The rule is added to each producer found on the way.
    for (int i = 0;; ++i) {
        zebUI::cActionEventProducer* producer = actions->getActionEventProducer(zebCore::cString(command), i, false);
        if (producer == nullptr)
            return;
        // The first operand starts the expression, so it takes the default operation whatever the
        // rule says; that is why the rules below write nullptr there. The other operands are
        // joined to the result so far, from left to right.
        bool first = true;
        for (const auto& [operand, type, negate] : rule) {
            producer->getEnabled()->addOperation(operand,
                                                 first ? zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get() : type,
                                                 negate);
            first = false;
        }
    }
}

// The text of the address after "x-pln:" up to the fragment, with the fragment.
zebCore::cString plainLinkTarget(const zebIO::cURI& uri)
{
    zebCore::cString text = uri.getSchemeSpecificPart();
    // The fragment is accepted with or without its leading "#", so that exactly one stands between
    // the address and the fragment. It has to be put back because it can name the state or place
    // to show.
    const zebCore::cString fragment = uri.getFragment();
    if (!fragment.isEmpty() && !fragment.startsWith(static_cast<unsigned short>('#')))
        text = text + "#" + fragment;
    else
        text = text + fragment;
    int first = 0;
    while (first < text.length() && text.charAt(first) == '/')
        ++first;
    text = text.substring(first);
    if (text.startsWithIgnoreCase(zebCore::cStringBase("http")) || text.startsWithIgnoreCase(zebCore::cStringBase("file"))) {
        const int slash = text.indexOf(static_cast<unsigned short>('/'));
        if (slash > 0)
            return text.substring(0, slash - 1) + ":/" + text.substring(slash);
    }
    return zebCore::cString("http://") + text;
}

// The site of an address: its scheme, host and port (the scheme's own port left out), in
// lower case.
std::string siteOf(const zebIO::cURI& page)
{
    const std::string scheme = page.getScheme().toStdString();
    const std::string written = page.getHost().toStdString();
    std::string authority = page.getAuthority().toStdString();
    const std::size_t at = authority.find_last_of('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    // What follows the host is ":" and the port, or nothing.
    std::string port = authority.size() > written.size() ? authority.substr(written.size() + 1) : std::string();
    // Decoded only after the port has been cut out: the cut counts the characters of the host as
    // written, and a host with escapes has a different length once decoded.
    const std::string host = zebCore::cString(zebIO::cURI::decode(zebCore::cStringBase(written))).toLowerCase().toStdString();
    if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443"))
        port.clear();
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

// What a page is for its newer-version warning: the installed lesson it belongs to, however its
// address is written; any other page its site, as a server may make the page and its address
// anew at every load.
std::string newerPageKey(const zebIO::cURI& page)
{
    // The prefixes "lesson " and "site " keep the two kinds of key apart, and pageEntered reads
    // the second one back to decide whether the limit on sites applies. A lesson without an
    // identifier is treated as any other page.
    if (cLessonManager* manager = lessonManager()) {
        zebIO::cPath relative;
        zebLessons::cLessonDescriptor* lesson = manager->findLessonDescriptorForURI(page, relative);
        if (lesson != nullptr && lesson->getIdentifier() != nullptr && !lesson->getIdentifier()->isEmpty())
            return "lesson " + lesson->getIdentifier()->toStdString();
    }
    return "site " + siteOf(page);
}

} // namespace lessonViewParts

// Copies both addresses, so the caller keeps its own, and either may be null. The order of the
// steps matters: the navigation handler must exist before registerActions binds its flags, and the
// hyperlink listener must be in place before goToIndex starts the first load.
cLessonView::cLessonView(zebIO::cURI* indexURI, zebIO::cURI* localIndexURI)
    : mIndexURI(indexURI != nullptr ? new zebIO::cURI(*indexURI) : nullptr)
    , mLocalIndexURI(localIndexURI != nullptr ? new zebIO::cURI(*localIndexURI) : nullptr)
    , mHasStates(new zebCore::cBoolean(false))
    , mLessonFileReadable(new zebCore::cBoolean(false))
    , mLessonFileWritable(new zebCore::cBoolean(false))
    , mAtIndex(new zebCore::cBoolean(true))
    , mShowingTutorialTab(new zebCore::cBoolean(false))
{
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        setQuitRequested(application->getQuitRequested());
    zebUI::cWindow* window = lessonsParts::mainWindow();
    // The window's own edited flag is used where there is a main window, so setting it here marks
    // the window too. Without a window the view keeps a private flag, and the rest of the code
    // need not test for null.
    mDocumentEdited = window != nullptr ? window->getDocumentEdited() : new zebCore::cBoolean(false);
    zebTypes::tPointer<zebIO::cUNCPath> resources(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY));
    if (resources)
        mTutorialTabFile = new zebIO::cFile(*resources + zebCore::cStringBase("lessons/tutorial/lessonsTab.html"));

    // The lessons index on the web may call the program's script objects when it comes over
    // https from its own host.
    if (mIndexURI && mIndexURI->getScheme().equalsIgnoreCase(zebCore::cString("https")))
        zebUI::cNativeHTMLPane::addTrustedHost(mIndexURI->getHost());
    setLayoutManager(new zebUI::cBorderLayoutManager());
    mHTMLPane = new zebUI::cHTMLPane();
    mHTMLPane->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    // The pane's original handler is kept before it is replaced: goBack, goForward and reload take
    // their steps through it, and the destructor gives it back to the pane.
    mPageNavigationHandler = mHTMLPane->getNavigationHandler();
    mNavigationHandler = new cLessonViewNavigationHandler(this, mPageNavigationHandler.get());
    mHTMLPane->setNavigationHandler(mNavigationHandler.get());
    mJavascriptAPI = new cJavascriptAPI();
    mHTMLPane->getJavascriptObjects()->add(mJavascriptAPI.get());

    zebCore::cString agent = mHTMLPane->getUserAgent() != nullptr ? zebCore::cString(*mHTMLPane->getUserAgent())
                                                                  : zebCore::cString("");
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    if (zebCore::cVersion* version = application != nullptr ? application->getVersion() : nullptr) {
        zebTypes::tPointer<zebCore::cString> product(cInfo::getName());
        const zebCore::cString short3 = zebCore::cString(version->getComponent(0)) + "." +
                                        zebCore::cString(version->getComponent(1)) + "." +
                                        zebCore::cString(version->getComponent(2));
        agent = agent + "Version/" + short3 + " " + product->removeWhitespace() + "/" +
                zebCore::cString(version->getComponent(3));
        mHTMLPane->setUserAgent(new zebCore::cString(agent));
    }

    mHTMLPane->addHyperlinkEventListener(this);
    // The first load. No lesson file is held yet, so confirmSaveChanges passes without a question,
    // but the test of the index host can take up to its time limit.
    goToIndex();
    getComponents()->add(mHTMLPane.get());

    registerActions();

    if (zebCore::cBoolean* development = lessonViewParts::option(cOptionType::LESSON_DEVELOPMENT_ENABLED))
        development->addPropertyChangeListener(this);
    // Publishes the pane, not the view: the store asks getPropertyValue for the property named
    // here, and that answers with the pane.
    zebCore::cObservablePropertyStore::getInstance()->addSource(cObservedObjectType::JAVASCRIPT_ENVIRONMENT, this,
                                                               HTML_PANE_PROPERTY);
}

cLessonView::~cLessonView()
{
    // The key's source left with the view's release; one that still gives a value is another
    // view's, published since, and stays.
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    if (store->getValue(cObservedObjectType::JAVASCRIPT_ENVIRONMENT) == nullptr)
        store->remove(cObservedObjectType::JAVASCRIPT_ENVIRONMENT);
    // Undoes the registrations made by the constructor, setQuitRequested and registerActions,
    // because the options, the quit flag and the action store can live longer than the view.
    if (zebCore::cBoolean* development = lessonViewParts::option(cOptionType::LESSON_DEVELOPMENT_ENABLED))
        development->removePropertyChangeListener(this);
    if (mQuitRequested)
        mQuitRequested->removeVetoableChangeListener(this);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* actions = lessonsParts::actionStore(holder))
        for (const char* command : lessonViewParts::ACTIONS)
            actions->removeActionEventListener(zebCore::cString(command), this);
    if (mHTMLPane) {
        mHTMLPane->removeHyperlinkEventListener(this);
        // A pane that outlives the view steps through its history again.
        if (mPageNavigationHandler && mHTMLPane->getNavigationHandler() == mNavigationHandler.get())
            mHTMLPane->setNavigationHandler(mPageNavigationHandler.get());
    }
}

// Replaces the test used by goToIndex for the whole program, not for one view. An empty function
// brings the system's answer back.
void cLessonView::setReachability(tReachability reachability)
{
    std::lock_guard<std::mutex> lock(lessonViewParts::gReachabilityLock);
    lessonViewParts::gReachability = std::move(reachability);
}

// Moves the veto listener from the old flag to the new one, so that the view is asked by one flag
// at a time. Null only lets the old flag go.
void cLessonView::setQuitRequested(zebCore::cBoolean* quitRequested)
{
    if (mQuitRequested)
        mQuitRequested->removeVetoableChangeListener(this);
    mQuitRequested = quitRequested;
    if (mQuitRequested)
        mQuitRequested->addVetoableChangeListener(this);
}

// Binds the enabled state of the menu commands to the view's flags once; afterwards setting a flag
// is enough and no code here touches the menus again. Without an action store nothing is bound.
void cLessonView::registerActions()
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    zebUI::cActionEventProducerStore* actions = lessonsParts::actionStore(holder);
    if (actions == nullptr)
        return;
    for (const char* command : lessonViewParts::ACTIONS)
        actions->addActionEventListener(zebCore::cString(command), this, false);
    const auto* AND = zebUtilities::cBooleanOperationType::AND_OPERATION.get();
    const auto* OR = zebUtilities::cBooleanOperationType::OR_OPERATION.get();
    zebCore::cBoolean* visible = getEffectiveVisible();
    using lessonViewParts::enable;
    enable(actions, "Save Lesson", {{visible, nullptr, false}, {mDocumentEdited.get(), AND, false}});
    enable(actions, "Save Lesson As",
           {{visible, nullptr, false}, {mHasStates.get(), AND, false}, {mLessonFileReadable.get(), AND, false}});
    enable(actions, "Go Back", {{visible, nullptr, false}, {mNavigationHandler->getCanGoBack(), AND, false}});
    enable(actions, "Go Forward", {{visible, nullptr, false}, {mNavigationHandler->getCanGoForward(), AND, false}});
    // Both operands are negated: the command is enabled when the view is hidden or the page is not
    // the index. It is disabled only when the index is already in view.
    enable(actions, "Go To Index", {{visible, nullptr, true}, {mAtIndex.get(), OR, true}});
    enable(actions, "Copy Current Address", {{visible, nullptr, false}, {mAtIndex.get(), AND, true}});
    for (const char* command : {"Next Linked State", "Previous Linked State", "Play Through States"})
        enable(actions, command, {{visible, nullptr, false}, {mHasStates.get(), AND, false}});
    // Start and stop are two names for one command that changes its name with the mode, so the
    // rule goes to whichever name the store knows at this moment.
    const char* development =
        actions->getActionEventProducer(zebCore::cString("Start Lesson Development"), 0, false) != nullptr
            ? "Start Lesson Development"
            : "Stop Lesson Development";
    // V and (writable or tutorial) and not at the index, folded left to right.
    enable(actions, development,
           {{mLessonFileWritable.get(), nullptr, false},
            {mShowingTutorialTab.get(), OR, false},
            {visible, AND, false},
            {mAtIndex.get(), AND, true}});
    // The visible flag comes last because the rule folds from left to right: (writable or
    // tutorial) and visible. With it in front the fold would be (visible and writable) or
    // tutorial, which would enable the command for a tutorial tab in a hidden view.
    enable(actions, "Record Cross Sections",
           {{mLessonFileWritable.get(), nullptr, false}, {mShowingTutorialTab.get(), OR, false}, {visible, AND, false}});
    enable(actions, "Change Dataset on Link", {{visible, nullptr, false}});
}

// Answers with a copy, so the result stays valid when the pane moves on. An empty address stands
// for no pane or no page.
zebIO::cURI cLessonView::getCurrentURI() const
{
    zebIO::cURI* uri = mHTMLPane ? mHTMLPane->getURI() : nullptr;
    return uri != nullptr ? zebIO::cURI(*uri) : zebIO::cURI();
}

// Does nothing while no tutorial index address is set.
void cLessonView::goToTutorialIndex()
{
    if (mTutorialIndexURI && mHTMLPane)
        mHTMLPane->loadURL(mTutorialIndexURI.get());
}

bool cLessonView::isDevelopmentMode() const
{
    zebCore::cBoolean* flag = lessonViewParts::option(cOptionType::LESSON_DEVELOPMENT_ENABLED);
    return flag != nullptr && flag->get();
}

// The mode lives in the program's option and not in the view, so setting it here also informs the
// option's other listeners, and turning it on comes back to this view through propertyChange.
void cLessonView::setDevelopmentMode(const bool& on)
{
    if (zebCore::cBoolean* flag = lessonViewParts::option(cOptionType::LESSON_DEVELOPMENT_ENABLED))
        flag->set(on);
}

bool cLessonView::isSharing() const
{
    return lessonViewParts::feature(cFeatureType::STATE_SHARING);
}

// While sharing is switched off, a shared state link is treated like any other address, here and
// in the callers.
bool cLessonView::isSharedStateLinkWhenSharing(const zebIO::cURI& uri) const
{
    return isSharing() && cSharedStateManager::isSharedStateLink(uri);
}

void cLessonView::reportError(const zebCore::cString& message)
{
    report(zebCore::cErrorType::ZEB_ERROR, message);
}

void cLessonView::report(const zebCore::cErrorType* type, const zebCore::cString& message)
{
    // Only application errors pass the application's filter on to an alert; any other error
    // reaches the console alone.
    fireError(new cPelorinError(this, type, message, zebCore::cString()), false);
}

// Both tests are needed: the text must have the form of a state link, and an identifier of 0 or
// more must be readable from it. A negative identifier means that there is none.
bool cLessonView::isStateLink(const zebIO::cURI& uri)
{
    return lessonLinks::namesState(zebCore::cString(uri.toString()), false) && lessonLinks::stateIdentifier(uri) >= 0;
}

// Answers true only when the pane was told to load a page. False covers refusals and also
// addresses dealt with in another way: an archive offered for installation or a shared state
// handed to its manager. A caller must therefore not read false as an error.
bool cLessonView::navigate(const zebIO::cURI& uri)
{
    if (!mHTMLPane)
        return false;
    const zebCore::cString scheme = uri.getScheme();
    // The rewritten address no longer has the x-pln scheme, so the second call goes on to the
    // later cases and the recursion ends.
    if (scheme.equalsIgnoreCase(zebCore::cString("x-pln")))
        return navigate(zebIO::cURI(lessonViewParts::plainLinkTarget(uri)));
    if (scheme.equalsIgnoreCase(zebCore::cString("x-zlp"))) {
        cLessonManager* manager = lessonViewParts::lessonManager();
        zebLessons::cLessonDescriptor* lesson = manager != nullptr ? manager->findLessonDescriptor(uri.getAuthority()) : nullptr;
        zebTypes::tPointer<zebIO::cUNCPath> page(lesson != nullptr ? manager->getLessonPagePath(lesson) : nullptr);
        if (!page)
            return false;
        zebIO::cUNCPath target = *page;
        zebCore::cString path = uri.getPath().toString();
        while (path.startsWith(static_cast<unsigned short>('/')))
            path = path.substring(1);
        if (!path.isEmpty()) {
            // A link from any page must not reach files outside the lesson.
            target = *page + zebCore::cStringBase(path);
            // The target is checked after the path has been joined on, since only the joined path
            // shows where the link leads. A lesson without a folder is refused as well.
            zebTypes::tPointer<zebIO::cUNCPath> folder(manager->getLessonFolder(lesson));
            if (!folder || !folder->contains(target))
                return false;
        }
        return navigate(zebIO::cURI(target));
    }
    const zebCore::cString text(uri.toString());
    if (text.endsWithIgnoreCase(zebCore::cStringBase(".zlp"))) {
        const zebCore::cString lineBreak(zebCore::cSystem::getLineSeparator());
        std::string asked = text.toStdString();
        if (scheme.isEmpty() || scheme.equalsIgnoreCase(zebCore::cString("file"))) {
            // A local archive that is not there is refused before anything is asked, as a page
            // that is not there is: a Yes could only fail.
            if (const zebCore::cString missing = getMissingArchiveReport(uri); !missing.isEmpty()) {
                reportError(missing);
                return false;
            }
            // A local archive gets one key however it is written: the plain path and the file
            // address of the same archive both become "file:" and the path. Other addresses are
            // compared by their text as it stands.
            asked = "file:" + zebCore::cString(zebIO::cUNCPath(uri).toString()).toStdString();
        }
        // The same archive handed again while its question is up: that question, brought to
        // the front by the hand-over, stands for both; a second one over it would hold it.
        if (!mArchivesAsked.insert(asked).second)
            return false;
        const zebCore::cString message = localizedText(359) + lineBreak + text;
        bool affirmative = false;
        if (cPelorin* application = cPelorin::getInstance()) {
            zebTypes::tPointer<zebUI::cOptionPaneOptions> options(new zebUI::cOptionPaneOptions(
                lessonsParts::mainWindow(), message, localizedText(418), zebUI::cOptionType::YES_NO_OPTION,
                zebUI::cOptionPaneMessageType::QUESTION_MESSAGE));
            // The program can hand over further links while this question is up, so navigate may
            // be entered again before the call returns. That is why the key is inserted before it
            // and erased after it; once answered, the same archive can be offered again.
            affirmative = zebUI::cUserOptionType::isAffirmative(application->ask(options.get()));
        }
        mArchivesAsked.erase(asked);
        if (affirmative)
            if (cLessonManager* manager = lessonViewParts::lessonManager()) {
                zebTypes::tPointer<zebIO::cURI> copy(new zebIO::cURI(uri));
                manager->installLessonFromURI(copy.get(), zebCore::cString("0"));
            }
        // False even after a Yes, because the installation loads no page here and the current one
        // stays.
        return false;
    }
    if (isSharedStateLinkWhenSharing(uri)) {
        if (auto* manager = zebCore::cObservablePropertyStore::getInstance()->getValueAs<cSharedStateManager>(
                cObservedObjectType::SHARED_STATE_MANAGER))
            manager->openSharedState(uri);
        return false;
    }
    // The pane is given a copy held by a pointer, because the caller's address is often a
    // temporary.
    zebTypes::tPointer<zebIO::cURI> load(new zebIO::cURI(uri));
    mHTMLPane->loadURL(load.get());
    return true;
}

bool cLessonView::openLink(const zebIO::cURI& link)
{
    // The check has to come first because navigate passes a scheme it does not know straight to
    // the pane. A refused link is reported with its own text, so the user sees what was not
    // opened.
    if (isOpenableLink(link))
        return navigate(link);
    reportError(getRefusal(link));
    return false;
}

// The label is made and put above the page at the first note; later notes only change its text, so
// there is never a second label.
void cLessonView::showNote(const zebCore::cString& text)
{
    if (!mNote) {
        mNote = new zebUI::cLabel();
        mNote->getTextWrapEnabled()->set(true);
        mNote->getTransparentBackgroundEnabled()->set(true);
        mNote->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::CENTER.get());
        // Room for the note's few lines across a narrow pane; the page keeps the rest.
        const int size[] = {0, 64};
        mNote->getBounds()->getPreferredSize()->setValues(size, 2);
        mNote->setConstraint(zebUI::cBorderLayoutLocation::NORTH);
        getComponents()->add(mNote.get());
    }
    mNote->setText(new zebCore::cString(text));
}

bool cLessonView::isOpenableLink(const zebIO::cURI& link)
{
    const zebCore::cString scheme = link.getScheme();
    for (const char* followed : {"x-pln", "x-zlp", "http", "https"})
        if (scheme.equalsIgnoreCase(zebCore::cString(followed)))
            return true;
    // Archives as paths or file addresses; any other scheme (javascript, data) could run
    // script in the page shown.
    return (scheme.isEmpty() || scheme.equalsIgnoreCase(zebCore::cString("file"))) &&
           zebCore::cString(link.toString()).endsWithIgnoreCase(zebCore::cStringBase(".zlp"));
}

zebCore::cString cLessonView::getRefusal(const zebIO::cURI& link)
{
    return localizedText(lessonViewParts::REFUSED_LINK_TEXT)
        .replaceAll(zebCore::cString("<>"), zebCore::cString(link.toString()));
}

// An empty text means that there is nothing to report, either because the link is no local archive
// or because the archive is there. Callers therefore test for an empty text and need not check the
// kind of link first.
zebCore::cString cLessonView::getMissingArchiveReport(const zebIO::cURI& link)
{
    const zebCore::cString scheme = link.getScheme();
    const zebCore::cString text(link.toString());
    if (!(scheme.isEmpty() || scheme.equalsIgnoreCase(zebCore::cString("file"))) ||
        !text.endsWithIgnoreCase(zebCore::cStringBase(".zlp")))
        return zebCore::cString();
    const zebIO::cFile archive{zebIO::cUNCPath(link)};
    if (archive.exists() && !archive.isDirectory())
        return zebCore::cString();
    // A folder gets this far although it exists, since the test above accepts files only. It gets
    // a message of its own, as "not found" would mislead the user who sees it on disk.
    const int report = archive.isDirectory() ? lessonViewParts::FOLDER_ARCHIVE_TEXT : lessonViewParts::MISSING_ARCHIVE_TEXT;
    return localizedText(report) + zebCore::cString(zebCore::cSystem::getLineSeparator()) + text;
}

// Shared state links stay inside the program while sharing is on; a null address is no such link
// and is allowed.
bool cLessonView::canOpenExternally(zebIO::cURI* uri)
{
    return uri == nullptr || !isSharedStateLinkWhenSharing(*uri);
}

// True stops the pane, false lets it go on. ACTIVATED is the click itself, while EXITING comes
// before the page is left, also for loads that no click started.
bool cLessonView::vetoableHyperlinkUpdate(zebUI::cHyperlinkEvent* event)
{
    if (event == nullptr)
        return false;
    if (event->getType() == zebUI::cHyperlinkEventType::ACTIVATED.get())
        return linkActivated(event);
    if (event->getType() == zebUI::cHyperlinkEventType::EXITING.get()) {
        // Asked before the shared state link is followed, so a Cancel stops that link too. The
        // link is then opened by navigate and the pane's own load is vetoed, which keeps the
        // current page in place.
        if (!allowsLeaving())
            return true;
        zebUI::cHTMLAnchor* anchor = event->getAnchor();
        if (anchor != nullptr && anchor->getHref() != nullptr && isSharedStateLinkWhenSharing(*anchor->getHref())) {
            navigate(*anchor->getHref());
            return true;
        }
    }
    return false;
}

bool cLessonView::allowsLeaving()
{
    // A load started while the question is up waits for no second question: it is refused.
    if (mAsking)
        return false;
    // One question for one leave: the view asked before it started its own load.
    const bool answered = mLeaveAnswered;
    // The answer is spent by this one leave. If it stayed set, the next page could be left with
    // unsaved changes and no question.
    mLeaveAnswered = false;
    return answered || confirmSaveChanges();
}

// These events tell of what has already happened and cannot be stopped; the veto comes earlier, in
// vetoableHyperlinkUpdate.
void cLessonView::hyperlinkUpdate(zebUI::cHyperlinkEvent* event)
{
    if (event == nullptr)
        return;
    if (event->getType() == zebUI::cHyperlinkEventType::ENTERED.get())
        pageEntered(event);
    else if (event->getType() == zebUI::cHyperlinkEventType::EXITED.get())
        pageExited();
}

// Offers the local index in place of the online one and nothing for other addresses. The whole
// address is compared without regard to case, so one with a query added gets no replacement. The
// result is a new object and not the view's own.
zebIO::cURI* cLessonView::getReplacementURI(zebIO::cURI* uri)
{
    if (uri != nullptr && mIndexURI && mLocalIndexURI &&
        zebCore::cString(uri->toString()).equalsIgnoreCase(zebCore::cString(mIndexURI->toString())))
        return new zebIO::cURI(*mLocalIndexURI);
    return nullptr;
}

// Answers true when the click is settled here and the pane must not follow it. The tests go from
// the mode to the link: in development mode a click stores a state, otherwise links that go
// nowhere, state links and moves within the page are settled before any question about unsaved
// changes is asked.
bool cLessonView::linkActivated(zebUI::cHyperlinkEvent* event)
{
    zebUI::cHTMLAnchor* anchor = event != nullptr ? event->getAnchor() : nullptr;
    zebIO::cURI* link = anchor != nullptr && anchor->getHref() != nullptr ? anchor->getHref() : nullptr;
    // A click without an anchor can still carry an address in the event. With neither, the target
    // is unknown, so the user is asked as for any leave.
    if (link == nullptr && event != nullptr)
        link = event->getURI();
    if (link == nullptr) {
        if (!confirmSaveChanges())
            return true;
        mLeaveAnswered = true;
        return false;
    }
    if (isDevelopmentMode()) {
        if (mQuestion.get() != nullptr) {
            zebTypes::tPointer<zebUI::cOptionPaneOptions> options(
                new zebUI::cOptionPaneOptions(lessonsParts::mainWindow(), localizedText(338), localizedText(418),
                                              zebUI::cOptionType::YES_NO_OPTION,
                                              zebUI::cOptionPaneMessageType::WARNING_MESSAGE));
            if (!zebUI::cUserOptionType::isAffirmative(mQuestion->ask(options.get())))
                return true;
        }
        // A link that already names a state of this script has that state updated in place. Any
        // other link, a web address included, gets a new state.
        cLessonState* existing = mScript && isStateLink(*link) ? mScript->findLessonState(lessonLinks::stateIdentifier(*link))
                                                                : nullptr;
        if (existing != nullptr) {
            mScript->updateLessonState(existing);
        } else {
            if (!mScript) {
                mScript = new cScript();
                mHasStates->set(true);
            }
            // The anchor is rewritten to name the new state. If the state gets the identifier 4,
            // the link now points to state 4, and the next click in this mode finds and updates it
            // instead of adding another.
            cLessonState* added = mScript->addLessonState();
            if (anchor != nullptr)
                anchor->setHref(new zebIO::cURI(lessonLinks::stateLink(added->getId()->get())));
        }
        // The tutorial tab is left unmarked, so recording there brings no question about saving.
        if (!mDocumentEdited->get() && !mShowingTutorialTab->get())
            mDocumentEdited->set(true);
        // An earlier answer does not cover the new changes.
        mLeaveAnswered = false;
        return true;
    }
    const zebCore::cString text(link->toString());
    // Such a link, "page.html#" for example, names no place to go to, so it is stopped before it
    // could count as leaving the page.
    if (text.endsWith(static_cast<unsigned short>('#')) || text.endsWith(static_cast<unsigned short>('?')))
        return true;
    if (isStateLink(*link)) {
        if (mScript) {
            // Set before the state is applied, so that the next and previous commands go on from
            // the clicked link even when applying fails and only the sound is played.
            mCurrentStateId = lessonLinks::stateIdentifier(*link);
            if (!applyState(mCurrentStateId))
                zebCore::cSystem::playSystemSound(-1);
        } else {
            // No script is loaded yet, so the click is kept and pageEntered repeats it once the
            // script has been read. A later click of this kind takes the place of an earlier one.
            mPendingLinkEvent = event;
        }
        return true;
    }
    // Another place of the page shown leaves nothing: the engine moves there unasked (a No
    // would drop the edited mark while the page and its changes stay).
    if (zebPlatform::movesWithinDocument(text.toStdString(), getCurrentURI().toString().toStdString()))
        return false;
    if (mDocumentEdited->get() && !confirmSaveChanges())
        return true;
    // The pane's load that may follow raises EXITING, and allowsLeaving finds the question already
    // answered.
    mLeaveAnswered = true;
    const zebCore::cString scheme = link->getScheme();
    // The pane cannot load these links itself: they need the translation, the installer question
    // or the state manager in navigate. The click is settled whatever navigate answers.
    if (scheme.equalsIgnoreCase(zebCore::cString("x-pln")) || scheme.equalsIgnoreCase(zebCore::cString("x-zlp")) ||
        isSharedStateLinkWhenSharing(*link) ||
        link->getPath().getFilename().getExtension().equalsIgnoreCase(zebCore::cString("zlp"))) {
        navigate(*link);
        return true;
    }
    return false;
}

// An unknown state and one of which nothing could be applied both count as failure; the script's
// answer must be above 0.
bool cLessonView::applyState(const int& identifier)
{
    cLessonState* state = mScript ? mScript->findLessonState(identifier) : nullptr;
    return state != nullptr && mScript->applyLessonState(state) > 0;
}

// Sets up everything that depends on the page. Development mode is switched off first, so that a
// click on the new page follows its link instead of overwriting a state.
void cLessonView::pageEntered(zebUI::cHyperlinkEvent* event)
{
    setDevelopmentMode(false);
    const zebIO::cURI current = getCurrentURI();
    // Query and fragment are ignored, so the index still counts as the index after a jump to a
    // section or with parameters added.
    mAtIndex->set(mIndexURI && current.equalsIgnoringQueryAndFragment(*mIndexURI));
    if (current.getScheme().equalsIgnoreCase(zebCore::cString("file")) && mTutorialTabFile)
        mShowingTutorialTab->set(zebIO::cUNCPath(current).equalsPath(mTutorialTabFile->getPath()));
    else
        mShowingTutorialTab->set(false);
    // -1 stands for no state shown yet, so the next and previous commands start from an end of the
    // page.
    mCurrentStateId = -1;
    const zebCore::cString source = mHTMLPane->getPageSource();
    mScript = cScriptLoader::loadScript(source);
    if (mScript) {
        zebCore::cVersion* compatible = mScript->getCompatibleVersion();
        // What counts is the oldest version able to read the script, not the version that wrote
        // it. If this program is at 5, a script that needs 5 is used and one that needs 6 is
        // dropped, as is one that does not say. The page itself stays in view, without its states.
        if (compatible == nullptr || compatible->isGreaterThan(*cScript::getCurrentVersion())) {
            mScript = nullptr;
            mHasStates->set(false);
            // An alert once per lesson, or per site for any other page, however its address is
            // written (one that loads itself again would bring one after another); past a few
            // sites only the console hears it, as it does at every load.
            const std::string key = lessonViewParts::newerPageKey(current);
            const bool site = key.rfind("site ", 0) == 0;
            // Lessons always get their first alert, and only sites count towards the limit. After
            // eight different sites the ninth is reported to the console alone, while a lesson not
            // yet warned about still brings an alert.
            if (mNewerPagesWarned.count(key) == 0 && (!site || mNewerSitesWarned < lessonViewParts::NEWER_SITES_WARNED)) {
                mNewerPagesWarned.insert(key);
                mNewerSitesWarned += site ? 1 : 0;
                reportError(localizedText(341));
            } else {
                // A plain error and not the application's own kind, which is what keeps it out of
                // the alerts.
                fireError(new zebCore::cError(this, zebCore::cErrorType::ZEB_ERROR, localizedText(341),
                                              zebCore::cString()),
                          false);
            }
        } else {
            mHasStates->set(true);
        }
    } else {
        mHasStates->set(false);
    }
    // Only a page from a file gets a lesson file. For a web page mLessonFile stays null after
    // pageExited, so confirmSaveChanges asks nothing and saveLessonTo refuses.
    zebIO::cURI* address = event != nullptr ? event->getURI() : nullptr;
    if (address != nullptr && address->getScheme().equalsIgnoreCase(zebCore::cString("file"))) {
        mLessonFile = new zebIO::cFile(zebIO::cUNCPath(*address));
        mLessonFileReadable->set(mLessonFile->isReadable());
        mLessonFileWritable->set(mLessonFile->isWritable());
    }
    if (mPendingLinkEvent) {
        zebTypes::tPointer<zebUI::cHyperlinkEvent> pending(mPendingLinkEvent);
        // Cleared before the click is repeated: if this page has no script either, linkActivated
        // stores the event again, and clearing afterwards would lose it.
        mPendingLinkEvent = nullptr;
        linkActivated(pending.get());
    }
}

// Takes back what pageEntered set, so that between two pages no command can act on the old script
// or file. The answer about leaving ends here too, since it was given for the page now gone.
void cLessonView::pageExited()
{
    mLeaveAnswered = false;
    mDocumentEdited->set(false);
    mAtIndex->set(false);
    mHasStates->set(false);
    mLessonFileReadable->set(false);
    mLessonFileWritable->set(false);
    mScript = nullptr;
    mLessonFile = nullptr;
}

// True means that the page may be left. With no changes or no lesson file nothing is asked. The
// edited mark is cleared by a No and by a successful save, so a caller that needs to know whether
// there were changes must read it before calling.
bool cLessonView::confirmSaveChanges()
{
    if (!mDocumentEdited->get() || !mLessonFile)
        return true;
    // The answer when there is nobody to ask: without a question object the changes are saved
    // rather than dropped.
    const zebUI::cUserOptionType* answer = zebUI::cUserOptionType::YES.get();
    if (mQuestion.get() != nullptr) {
        zebUI::cApplication* application = zebUI::cApplication::getInstance();
        // Cancel is offered only when the program allows a quit to be cancelled; otherwise the
        // choice is Yes or No.
        const bool cancelable = application != nullptr && application->getQuitCancelable() != nullptr &&
                                application->getQuitCancelable()->get();
        const zebCore::cString text = localizedText(342) + mLessonFile->getName() + localizedText(343);
        zebTypes::tPointer<zebUI::cOptionPaneOptions> options(new zebUI::cOptionPaneOptions(
            lessonsParts::mainWindow(), text, localizedText(418),
            cancelable ? zebUI::cOptionType::YES_NO_CANCEL_OPTION : zebUI::cOptionType::YES_NO_OPTION,
            zebUI::cOptionPaneMessageType::WARNING_MESSAGE));
        // While the question is up, events still arrive and allowsLeaving refuses new loads by
        // this flag. The former value is put back instead of false, so that an inner question does
        // not end the protection of an outer one.
        const bool outer = mAsking;
        mAsking = true;
        answer = mQuestion->ask(options.get());
        mAsking = outer;
    }
    if (zebUI::cUserOptionType::isAffirmative(answer)) {
        // A save that did not happen (the chooser cancelled, its error shown) keeps the page as
        // Cancel does: going on would lose the changes the user asked to keep.
        if (mLessonFileWritable->get())
            return saveLessonTo(mLessonFile.get(), *cScript::getCurrentVersion());
        return saveLessonAs();
    }
    if (answer == zebUI::cUserOptionType::NO.get()) {
        mDocumentEdited->set(false);
        return true;
    }
    // An answer that is neither Yes, No nor Cancel lets the page go, and the edited mark stays
    // set.
    return answer != zebUI::cUserOptionType::CANCEL.get();
}

// Loads the online index when its host answers and the local one otherwise. True means that the
// user let the page go, not that an index was loaded: with neither address available only the tab
// is brought forward.
bool cLessonView::goToIndex()
{
    if (!confirmSaveChanges())
        return false;
    const bool online = mIndexURI && !mIndexURI->getHost().isEmpty() && lessonViewParts::isReachable(mIndexURI->getHost());
    if (zebIO::cURI* index = online ? mIndexURI.get() : mLocalIndexURI.get()) {
        // Set before loadURL, because the pane asks about leaving as part of the load.
        mLeaveAnswered = true;
        mHTMLPane->loadURL(index);
    }
    lessonViewParts::showLessonView();
    return true;
}

// Asks first, and then steps through the pane's original handler saved by the constructor. A
// refused question leaves both the page and the history where they are.
void cLessonView::goBack()
{
    if (!confirmSaveChanges() || !mPageNavigationHandler)
        return;
    mLeaveAnswered = true;
    mPageNavigationHandler->goBack();
}

void cLessonView::goForward()
{
    if (!confirmSaveChanges() || !mPageNavigationHandler)
        return;
    mLeaveAnswered = true;
    mPageNavigationHandler->goForward();
}

void cLessonView::reload()
{
    // A page of a lesson just uninstalled is not brought back: the index shows instead.
    if (cLessonManager* manager = lessonViewParts::lessonManager(); manager != nullptr && mPageNavigationHandler)
        if (manager->isPageOfUninstalledLesson(getCurrentURI())) {
            // goToIndex asks about unsaved changes itself, so no question is asked here before it.
            goToIndex();
            return;
        }
    if (!confirmSaveChanges() || !mPageNavigationHandler)
        return;
    mLeaveAnswered = true;
    mPageNavigationHandler->reload();
}

// -1 covers an index without an anchor, an anchor without a target and a target that is not a
// state link, so callers can walk all anchors and skip the negative answers.
int cLessonView::getStateIdOfAnchor(const int& index) const
{
    zebUI::cHTMLAnchor* anchor = mHTMLPane ? mHTMLPane->getAnchor(index) : nullptr;
    if (anchor == nullptr || anchor->getHref() == nullptr || !isStateLink(*anchor->getHref()))
        return -1;
    return lessonLinks::stateIdentifier(*anchor->getHref());
}

// Finds the first anchor that leads to the state. With mCurrentStateId at -1 nothing matches,
// which tells showLinkedState to start from an end of the page.
int cLessonView::getAnchorIndexOfState(const int& state) const
{
    if (state < 0 || !mHTMLPane)
        return -1;
    const int count = mHTMLPane->getAnchorCount();
    for (int i = 0; i < count; ++i)
        if (getStateIdOfAnchor(i) == state)
            return i;
    return -1;
}

// Walks round the page's anchors to the next state link, past ordinary links and past the end.
// With five anchors, states at 1 and 3 and the state of 3 shown, forward tries 4 and 0 and stops
// at 1.
void cLessonView::showLinkedState(const bool& forward)
{
    if (!mScript || !mHTMLPane)
        return;
    const int count = mHTMLPane->getAnchorCount();
    if (count <= 0)
        return;
    const int current = getAnchorIndexOfState(mCurrentStateId);
    // With no current anchor the start lies just outside the page: going forward, -1 leads to 0
    // first; going back with five anchors, 5 leads to (5 - 1 + 5) % 5 = 4, the last one.
    int at = current >= 0 ? current : (forward ? -1 : count);
    for (int step = 0; step < count; ++step) {
        at = forward ? (at + 1) % count : (at - 1 + count) % count;
        // Back at the start: the page has no other state link, and the state shown is not applied
        // again.
        if (at == current)
            break;
        const int identifier = getStateIdOfAnchor(at);
        if (identifier >= 0) {
            mCurrentStateId = identifier;
            if (!applyState(identifier))
                zebCore::cSystem::playSystemSound(-1);
            return;
        }
    }
}

// Without a lesson file, as on a web page, saveLessonTo returns at once and nothing is written.
void cLessonView::saveLesson()
{
    saveLessonTo(mLessonFile.get(), *cScript::getCurrentVersion());
}

// True only when the page was written to the chosen file. confirmSaveChanges passes this answer
// on, so giving up the chooser also stops the leave that led to it.
bool cLessonView::saveLessonAs()
{
    zebTypes::tPointer<zebUI::cFileChooser> chooser(new zebUI::cFileChooser());
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("html,htm"), zebCore::cString("PLN Script Files")));
    const bool oldVersions = lessonViewParts::feature(cFeatureType::SAVE_OLD_LESSON_VERSIONS);
    if (oldVersions)
        chooser->getFilters()->add(
            new zebUI::cExtensionFileFilter(zebCore::cString("html,htm"), zebCore::cString("PLN Script V1 Files")));
    if (!zebUI::cUserOptionType::isAffirmative(chooser->showSaveDialog(lessonsParts::mainWindow(), nullptr)))
        return false;
    zebCore::cArrayList<zebIO::cFile*>* files = chooser->getSelectedFiles();
    zebIO::cFile* file = files != nullptr && files->size() > 0 ? files->get(0) : nullptr;
    if (file == nullptr)
        return false;
    // The script writers write versions "4.1" and "5" only: a page saved as "1.0" would lose
    // its states, so that choice is refused.
    zebUI::cExtensionFileFilter* filter = chooser->getSelectedFilter();
    if (filter != nullptr && filter->getDescription() != nullptr &&
        filter->getDescription()->equals(zebCore::cString("PLN Script V1 Files"))) {
        reportError(localizedText(9303));
        return false;
    }
    zebTypes::tPointer<zebIO::cFile> target(file);
    // A page that was not saved stays, its changes with it.
    if (!saveLessonTo(target.get(), *cScript::getCurrentVersion()))
        return false;
    // The copy just written is opened, so that mLessonFile and further saves refer to it. The save
    // has cleared the edited mark, so this load brings no question.
    zebTypes::tPointer<zebIO::cURI> address(new zebIO::cURI(target->getPath()));
    mHTMLPane->loadURL(address.get());
    return true;
}

// Builds the new page in memory, writes it to a temporary file and only then replaces the target,
// so a failed export or write leaves the old file as it was. Each failure after the first test is
// reported to the user, and the edited mark is cleared only after the replacement.
bool cLessonView::saveLessonTo(zebIO::cFile* target, const zebCore::cVersion& version)
{
    if (target == nullptr || !mLessonFile)
        return false;
    // A new target is created first, because the test for writing that follows needs a file to
    // look at.
    if (!target->getPath().equalsPath(mLessonFile->getPath()) && !target->exists())
        target->create(true);
    if (!target->isWritable()) {
        reportError(localizedText(344));
        return false;
    }
    // The temporary file is made in the target's own folder and not in a general one, so a folder
    // that takes no new files is noticed before anything is exported.
    zebTypes::tPointer<zebIO::cFile> temporary(zebIO::cFile::createTemporaryFileIn(target->getPath().getParent(1)));
    if (!temporary) {
        reportError(localizedText(345));
        return false;
    }
    if (!temporary->exists())
        temporary->create(false);
    if (!temporary->isWritable()) {
        reportError(localizedText(345));
        temporary->remove();
        return false;
    }
    // The source is the page's file on disk and not the target: the exporter combines its text
    // with the script's states and the anchors now in the pane, whose targets may have been
    // rewritten in development mode.
    zebTypes::tPointer<zebIO::cFileInputStream> input(new zebIO::cFileInputStream(*mLessonFile));
    zebTypes::tPointer<zebIO::cBufferOutputStream> buffer(new zebIO::cBufferOutputStream());
    zebTypes::tPointer<cLessonExporter> exporter(new cLessonExporter());
    exporter->setVersion(new zebCore::cVersion(version));
    exporter->setOutputStream(buffer.get());
    zebTypes::tPointer<zebCore::cArrayList<zebUI::cHTMLAnchor*>> anchors(mHTMLPane->getAnchors());
    const bool exported = exporter->exportLesson(mScript.get(), input.get(), anchors.get(), mHTMLPane->getTextEncoding());
    // Closed before the target is replaced, as in a plain save both are the same file and an open
    // stream could stand in the way.
    input->close();
    bool saved = false;
    if (exported) {
        {
            // The block ends the stream's life before replaceWith uses the file, so all bytes are
            // written by then. TRUNCATE clears what the file may have held.
            zebTypes::tPointer<zebIO::cFileOutputStream> out(new zebIO::cFileOutputStream(*temporary, zebIO::cOpenMode::TRUNCATE));
            zebCore::cBuffer<unsigned char>* bytes = buffer->getBuffer();
            if (bytes != nullptr && bytes->getSize() > 0)
                out->write(bytes->getData(), bytes->getSize());
            out->close();
        }
        saved = target->replaceWith(*temporary);
        if (saved)
            mDocumentEdited->set(false);
        else
            reportError(localizedText(346));
    } else {
        reportError(exporter->getErrorMessage());
    }
    // Reached after a success and after a failure alike, so no temporary file is left beside the
    // lesson.
    temporary->remove();
    return saved;
}

void cLessonView::copyCurrentAddress()
{
    const zebIO::cURI current = getCurrentURI();
    zebCore::cString copied(current.toString());
    zebCore::cString shown = current.getText();
    if (cLessonManager* manager = lessonViewParts::lessonManager()) {
        zebIO::cPath relative;
        zebLessons::cLessonDescriptor* lesson = manager->findLessonDescriptorForURI(current, relative);
        if (lesson != nullptr && lesson->getIdentifier() != nullptr &&
            !(lesson->getURL() != nullptr && lesson->getURL()->getScheme().startsWithIgnoreCase(zebCore::cStringBase("http")))) {
            copied = zebCore::cString("x-zlp://") + *lesson->getIdentifier() + "/" + relative.toString();
            shown = copied;
        }
    }
    zebUI::cClipboard::setString(copied);
    const zebCore::cString line(zebCore::cSystem::getLineSeparator());
    report(zebCore::cErrorType::ZEB_INFORMATION, localizedText(365) + line + line + shown);
}

void cLessonView::openLesson()
{
    // Read before the question, since a No or a successful save clears the mark and the end of
    // this method could no longer tell that there were changes.
    const bool edited = mDocumentEdited->get();
    // Cancelled (or a Yes whose save did not happen): nothing happens, the changes stay.
    if (!confirmSaveChanges())
        return;
    zebTypes::tPointer<zebUI::cFileChooser> chooser(new zebUI::cFileChooser());
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("htm,html"), localizedText(381)));
    if (zebUI::cUserOptionType::isAffirmative(chooser->showOpenDialog(lessonsParts::mainWindow()))) {
        zebCore::cArrayList<zebIO::cFile*>* files = chooser->getSelectedFiles();
        if (files != nullptr && files->size() > 0 && files->get(0) != nullptr) {
            zebTypes::tPointer<zebIO::cURI> address(new zebIO::cURI(files->get(0)->getPath()));
            // A lesson archive is offered for installation, as one handed to the program is;
            // no page is opened.
            if (!zebCore::cString(address->toString()).endsWithIgnoreCase(zebCore::cStringBase(".zlp"))) {
                mLeaveAnswered = true;
                mHTMLPane->loadURL(address.get());
                lessonViewParts::showLessonView();
                return;
            }
            // Archives go through navigate, which asks before anything is installed. Control then
            // runs on to the reload below, as no page was opened.
            navigate(*address);
        }
    }
    // The question let the page go and no page was opened (the chooser given up, or an archive
    // chosen): the changes not saved go.
    if (edited) {
        mLeaveAnswered = true;
        mHTMLPane->reload();
    }
}

// Follows the same pattern as openLesson: remember the edits, ask, then load or restore. The
// dialog accepts no empty text.
void cLessonView::navigateURL()
{
    const bool edited = mDocumentEdited->get();
    if (!confirmSaveChanges())
        return;
    zebTypes::tPointer<zebUI::cTextDialog> dialog(new zebUI::cTextDialog(localizedText(396), lessonsParts::mainWindow()));
    dialog->setValidator([](zebUI::cTextDialog*, zebCore::cString text, bool) { return !text.isEmpty(); });
    dialog->getDisplayable()->set(true);
    if (dialog->runModal() == zebCore::cExitStatus::ZEB_EXIT_SUCCESS) {
        zebCore::cString text(*dialog->getText());
        // A scheme is the same in any case: "HTTP://host" is a web address as it stands.
        bool known = false;
        for (const char* prefix : {"http://", "https://", "file://", "x-pln://", "x-zlp://"})
            known = known || text.startsWithIgnoreCase(zebCore::cStringBase(prefix));
        if (!known)
            text = zebCore::cString("http://") + text;
        mLeaveAnswered = true;
        navigate(zebIO::cURI(text));
        lessonViewParts::showLessonView();
        return;
    }
    // The dialog was given up after the question had let the page go, so the page is loaded again
    // from its source and the mark and the content agree.
    if (edited) {
        mLeaveAnswered = true;
        mHTMLPane->reload();
    }
}

// Commands are recognised by their exact text, the same that registerActions listens for. Commands
// without a branch here are ignored.
void cLessonView::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    auto is = [&](const char* name) { return command.equals(zebCore::cString(name)); };
    if (is("Open Lesson"))
        openLesson();
    else if (is("Navigate URL"))
        navigateURL();
    else if (is("Save Lesson"))
        saveLesson();
    else if (is("Save Lesson As"))
        saveLessonAs();
    else if (is("Go To Index"))
        goToIndex();
    else if (is("Copy Current Address"))
        copyCurrentAddress();
    else if (is("Go Back"))
        goBack();
    else if (is("Go Forward"))
        goForward();
    else if (is("Reload"))
        reload();
    else if (is("Next Linked State"))
        showLinkedState(true);
    else if (is("Previous Linked State"))
        showLinkedState(false);
}

// Reacts only when the development option turns on; the identity test keeps other flags out. The
// warning is for pages that pageEntered accepted: a script of version 6 that is compatible with 5
// loads here, but saving it would write the older version over it.
void cLessonView::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    auto* value = event != nullptr ? dynamic_cast<zebCore::cBoolean*>(event->getSource()) : nullptr;
    if (value == nullptr || value != lessonViewParts::option(cOptionType::LESSON_DEVELOPMENT_ENABLED) || !value->get())
        return;
    if (mScript && mScript->getVersion() != nullptr && mScript->getVersion()->isGreaterThan(*cScript::getCurrentVersion())) {
        mHasStates->set(true);
        report(zebCore::cErrorType::ZEB_WARNING,
               zebCore::cString("Warning - Replacing newer version of lesson with older version"));
    }
}

// True stops the quit. An event without a new value is read as a toggle, so the value to come is
// the opposite of the present one. The question comes only when the program is about to quit and
// the page has changes; a No or a successful save lets the quit go on.
bool cLessonView::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    auto* value = event != nullptr ? dynamic_cast<zebCore::cBoolean*>(event->getNewValue()) : nullptr;
    const bool quitting = value != nullptr ? value->get() : (mQuitRequested && !mQuitRequested->get());
    return quitting && mDocumentEdited->get() && !confirmSaveChanges();
}

// Serves the property that the constructor published in the store and leaves every other one to
// the base class.
zebCore::cObject* cLessonView::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == HTML_PANE_PROPERTY)
        return mHTMLPane.get();
    return zebUI::cPanel::getPropertyValue(property);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonView, ZEB_NO_FACTORY, zebUI::cPanel, zebCore::cErrorProducer, zebUI::cActionEventListener,
                 zebUI::cHyperlinkEventListener, zebCore::cPropertyChangeListener,
                 zebCore::cVetoableChangeListener, zebUtilities::cTimerEventListener)
ZEB_DEFINE_PROPERTY(Pelorin::cLessonView, HTML_PANE_PROPERTY, "html pane", zebUI::cHTMLPane, nullptr, nullptr)
