/*
 * Carries the program from its first preferences to a visible main window, split between two
 * threads. On the main thread setupPreferences registers the document readers and loads the
 * preferences, and start launches the initializer thread. There run calls initialize, which waits
 * for the graphics probe, loads databases, datasets and models and builds the managers and the
 * hidden window. Its exit status is stored in this object before an event goes to the main thread,
 * where threadBoundaryCallOccurred joins the thread and either calls finish or asks the
 * application to quit. The progress object is shared with the splash throughout.
 */
#include "Pelorin/Shell/cInitializer.h"

#include <atomic>
#include <chrono>

#include "Core/Application/cErrorType.h"
#include "Core/Application/cSystem.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cLanguage.h"
#include "Core/Text/cLocale.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Values/cBoolean.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler.h"
#include "Graphics/Models/cModelsXMLDeserializerHandler.h"
#include "Graphics/Rendering/cGLCapabilities.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cNativeLocalization.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Serialization/cNamedObject.h"
#include "Lessons/Descriptors/cLessonDescripterXMLDeserializerHandler.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Identification/cIdentifiableObjectStateModelActionListener.h"
#include "Pelorin/Identification/cPronunciation.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cSharedStateManager.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandler.h"
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandlerV4_1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/Shell/BundleResources.h"
#include "Pelorin/Shell/cAboutWindow.h"
#include "Pelorin/Shell/cApplicationActionListener.h"
#include "Pelorin/Shell/cCustomCursorsDeserializerHandler.h"
#include "Pelorin/Shell/cDevelopment.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/Shell/cWhatsNewDialog.h"
#include "Pelorin/States/cDatasetViewStateObjectDeserializerHandler.h"
#include "Pelorin/States/cState.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "UI/Application/cApplication.h"
#include "UI/Controls/cFont.h"
#include "UI/Windows/cFrame.h"
#include "Utilities/Preferences/cPreferenceUpdater.h"
#include "UI/Menus/cMenuItem.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

const char* const cInitializer::PREFERENCES_FILE_NAME = "PreferencesV5.xml";

namespace initializerParts {

// The probe is asked this often: it answers within a frame or two of the splash's first
// drawing, and every wait here delays the whole start.
std::atomic<int> gProbePollInterval{20};
// Both probe settings are atomic, because the static setters can be called on one thread while
// waitForGLContext reads them on the initializer thread.
std::atomic<int> gProbeLimit{cInitializer::GL_PROBE_LIMIT_MILLISECONDS};

// Stays empty unless setDiskImageFolder was called; isRunningFromDiskImage then looks in the
// application's own directory.
zebCore::cString& diskImageFolder()
{
    static zebCore::cString folder;
    return folder;
}

zebCore::cBoolean* feature(const cFeatureType* type)
{
    cFeatures* features = cFeatures::getInstance();
    return features != nullptr ? features->getFeature(type) : nullptr;
}

bool isOn(const cFeatureType* type)
{
    zebCore::cBoolean* flag = feature(type);
    return flag != nullptr && flag->get();
}

// Null without an options object or without such an option, so the callers test the result before
// they read or set it.
zebCore::cBoolean* option(const cOptionType* type)
{
    cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getBooleanOption(type) : nullptr;
}

// The first named object a reader makes of the stream, when there is one.
zebCore::cObject* firstObject(zebIO::cInputStream* stream)
{
    // A resource that could not be opened, a document that could not be read and a document
    // without objects all give null. Callers such as loadDatabases therefore need a single test to
    // notice that a database is not there.
    if (stream == nullptr)
        return nullptr;
    zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer(new zebXML::cXMLDeserializer(stream));
    if (!deserializer->deserialize())
        return nullptr;
    zebCore::cList<zebIO::cNamedObject*>* results = deserializer->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    return results->get(0)->getObject();
}

zebIO::cInputStream* localizedResource(const char* name, const zebCore::cLocale* locale = nullptr)
{
    return zebIO::cNativeLocalization::openLocalizedResource(zebCore::cStringBase(name), locale);
}

} // namespace initializerParts

using namespace initializerParts;

cInitializer::cInitializer()
    : mProgress(new zebCore::cProgress())
{
}

cInitializer::~cInitializer() = default;

void cInitializer::setGLProbePollInterval(const int& milliseconds)
{
    // Zero and negative values become 1, so the waiting loop sleeps between two questions instead
    // of spinning.
    gProbePollInterval = milliseconds > 0 ? milliseconds : 1;
}

void cInitializer::setGLProbeLimit(const int& milliseconds)
{
    // Zero or a negative value brings back the built-in limit; it does not mean waiting without
    // end.
    gProbeLimit = milliseconds > 0 ? milliseconds : GL_PROBE_LIMIT_MILLISECONDS;
}

void cInitializer::setDiskImageFolder(const zebCore::cString& folder)
{
    diskImageFolder() = folder;
}

// Reports the error and nothing more. The caller still has to return a failing result or set the
// exit status, otherwise the start would carry on after the message.
void cInitializer::fatalError(const int& message, const int& details)
{
    fireError(new cPelorinError(source(), zebCore::cErrorType::ZEB_FATAL_ERROR.get(), message, details), false);
}

// ------------------------------------------------------------------------ main thread

bool cInitializer::setupPreferences()
{
    zebUtilities::cPreferences::setDefaultFileName(zebCore::cString(PREFERENCES_FILE_NAME));
    // The readers must be registered before loadAll below, because the preferences file is itself
    // an XML document and two of these readers are for preferences.
    registerDeserializerHandlers();
    cPelorin* application = cPelorin::getInstance();
    // The splash gets the progress object here, before the initializer thread exists, and finish
    // takes it away again.
    if (application != nullptr && application->getAboutWindow() != nullptr)
        application->getAboutWindow()->setProgress(mProgress);
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    if (preferences != nullptr)
        preferences->loadAll();
    // Judged after loading: without a preferences object, or with one that holds nothing, this
    // counts as the first run.
    mFirstRun = preferences == nullptr || !preferences->hasObjects();
    return true;
}

// Has to run before any document is read. The databases in loadDatabases and the cursors in
// createMainWindow go through the same deserializer, which can only choose among the readers
// registered here.
void cInitializer::registerDeserializerHandlers()
{
    // In the order in which they are asked: the first that accepts a document reads it.
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cAnatomicalObjectDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cColorTableXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(
        new zebSomadex::cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new cScriptXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new cPreferencesXMLDeserializerHandlerV4_1());
    zebXML::cXMLDeserializer::registerHandler(new cPreferencesXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebLessons::cLessonDescripterXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebGraphics::cModelsXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new cCustomCursorsDeserializerHandler());
    // Dataset view states inside serialized-object documents.
    zebXML::cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(
        zebCore::cString("Pelorin::cPelorinDatasetViewState"), new cDatasetViewStateObjectDeserializerHandler());
}

bool cInitializer::isRunningFromDiskImage()
{
    // A folder set for the purpose gets a slash appended, so "/a/b" becomes "/a/b/" and the
    // marker's name is added inside it, not onto its last part.
    zebTypes::tPointer<zebIO::cUNCPath> folder(
        diskImageFolder().isEmpty() ? zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_DIRECTORY)
                                    : new zebIO::cUNCPath(diskImageFolder() + "/"));
    // When the application's directory cannot be found, the answer is no and the start goes on.
    if (!folder)
        return false;
    zebTypes::tPointer<zebCore::cString> identifier(cInfo::getIdentifier());
    // The marker is a file whose name starts with a dot, continues with the product identifier and
    // ends in ".diskimage". Its presence alone decides; it is not opened. A change of the
    // identifier in cInfo changes the name looked for.
    const zebIO::cFile marker(*folder + zebCore::cStringBase(zebCore::cString(".") + *identifier + ".diskimage"));
    if (!marker.exists())
        return false;
    fatalError(424, 423);
    // A refusal to run, not the user's cancel.
    setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    return true;
}

// The success returned says only that the thread was launched. How the start went is known later,
// from the exit status that threadBoundaryCallOccurred reads.
const zebCore::cExitStatus* cInitializer::start()
{
    // The thread object is stored and made known to the application before it starts running, so
    // that it is in place when the finishing event arrives and the thread is joined.
    mThread = new zebCore::cThread(this);
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->setInitializationThread(mThread);
    mThread->start();
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
}

void cInitializer::threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event)
{
    // The listener can be given events of other classes too. Only the initializer's own event
    // marks the end of the start; acting on another would join a thread that is still loading.
    if (event == nullptr || !event->isInstanceOf(cInitializerEvent::ZEB_CLASS))
        return;
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    if (application != nullptr)
        application->removeThreadBoundaryCallListener(this);
    // The event is sent before run has emptied its memory pools. Joining here makes sure the
    // initializer thread is completely done before finish works with the objects it made.
    if (mThread)
        mThread->join();
    if (application != nullptr && application->getQuitRequested()->get()) {
        // A quit asked meanwhile goes on as asked: nothing of the start shows any more.
    } else if (getExitStatus() == zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get()) {
        finish();
    } else if (application != nullptr) {
        // The program ends with the failure's status, not as if all had gone well.
        application->setExitStatus(getExitStatus());
        // Requested after the exit status has been set, so whoever reacts to the quit already
        // finds the failure's status. A cancelled start takes this branch as well, with its own
        // status.
        application->getQuitRequested()->set(true);
    }
    // The release order lets a thread that reads this flag with acquire order also see everything
    // the start has written before it.
    mCompleted.store(true, std::memory_order_release);
}

// Brings the hidden main window up in a fixed order: dataset state, displayable and maximized
// window, command line and handed-over events, then the exchange of splash and window. The
// question about a quit is repeated after steps that may have led to one, so that a closing
// program does not still flash up its window. The result is true in each case, and
// threadBoundaryCallOccurred does not look at it.
bool cInitializer::finish()
{
    cPelorin* application = cPelorin::getInstance();
    zebUI::cWindow* window = application != nullptr ? application->getMainWindow() : nullptr;
    if (window == nullptr || application->quitAskedMeanwhile())
        return true;
    cDatasetManager* datasets = application->getDatasetManager();
    if (datasets != nullptr)
        datasets->applyCurrentDatasetState();
    application->setMainWindowDisplayable(true);
    window->getMaximized()->set(true);
    if (datasets != nullptr)
        datasets->applyCurrentDatasetState();
    application->parseArguments(application->getArguments(), false);
    // Links and archives later starts handed over before the main window stood.
    application->takeHandedEvents();
    if (application->quitAskedMeanwhile())
        return true;
    // bindOptions has bound this option to a preference. It is cleared only here, so a start that
    // fails or is cancelled earlier does not use up the user's first time.
    if (zebCore::cBoolean* firstTime = option(cOptionType::FIRST_TIME_USER))
        firstTime->set(false);
    // Recording resumes after the dataset state and the arguments have been applied, so these
    // steps of the start come before anything the user could undo.
    if (cUndoManager* undo = application->getUndoManager())
        undo->resumeRecording();
    // The splash goes before the main window becomes visible and lets go of the progress object,
    // which belongs to a start that is now over.
    if (cAboutWindow* splash = application->getAboutWindow()) {
        splash->hide();
        splash->setProgress(nullptr);
    }
    application->setMainWindowVisible(true);
    // The window receives the option's boolean object itself, not a copy of its present value.
    if (zebCore::cBoolean* fullscreen = option(cOptionType::FULLSCREEN_ENABLED))
        window->setFullscreenEnabled(fullscreen);
    if (application->quitAskedMeanwhile())
        return true;
    zebTypes::tPointer<cWhatsNewDialog> whatsNew(new cWhatsNewDialog());
    // The answer is not used: declining this dialog does not undo or stop the start.
    whatsNew->showIfChanged();
    return true;
}

// ------------------------------------------------------------------------ initializer thread

void cInitializer::run()
{
    zebCore::cMemoryManager* memory = zebCore::cMemoryManager::getInstance();
    // The pool collects the objects this thread leaves to it while initialize runs and must be
    // popped again on the same thread. Pushing it after initialize would leave those objects
    // without this pool.
    memory->pushPool();
    // The status is stored before the event is sent, because the main thread reads it as soon as
    // the event arrives.
    setExitStatus(initialize());
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance()) {
        application->addThreadBoundaryCallListener(this);
        // The listener is registered just before the send. The send must not wait until the
        // listener has finished, since the listener joins this thread and the two would then block
        // each other.
        application->sendThreadBoundaryCallEvent(new cInitializerEvent(source()), false);
    }
    memory->popPool();
    memory->drainPools();
}

// A main step credits the weight its predecessor has left and then keeps its own for the next
// call; a sub-step takes its share out at once. With steps of 5 and 30, the second call adds 5.
// Four sub-steps of 7 then add 28 and leave 2, which the next main step adds, so the total is 35.
// A negative weight sets the value directly, as -90 does at the end, whatever was counted before.
void cInitializer::setProgressStep(const int& weight, const zebCore::cString& text, const bool& subStep)
{
    zebCore::cNumber<int>* current = mProgress->getCurrentValue();
    if (weight < 0) {
        current->set(-weight);
    } else if (subStep) {
        mRemainingWeight -= weight;
        current->set(current->get() + weight);
    } else {
        current->set(current->get() + mRemainingWeight);
        mRemainingWeight = weight;
    }
    // A sub-step without a text leaves the status line of its main step in place.
    if (!text.isEmpty())
        mProgress->setStatusString(new zebCore::cString(text));
}

// The steps build on each other and cannot be moved freely: options are bound once the probe has
// settled what the graphics can do, the undo manager exists before the datasets use it, and the
// menus exist before the window takes them. Between long steps the stop flag is checked, and a
// stop ends with the cancel status, distinct from the error status of a failed step.
const zebCore::cExitStatus* cInitializer::initialize()
{
    cPelorin* application = cPelorin::getInstance();
    if (application == nullptr)
        return zebCore::cExitStatus::ZEB_EXIT_ERROR;
    // The maximum equals the sum of the main steps' weights below, 5 + 30 + 5 + 20 + 30. A step
    // added or reweighted has to be reflected here and in the closing -90.
    mProgress->getMaxValue()->set(90);
    if (cAboutWindow* splash = application->getAboutWindow())
        splash->show();
    setProgressStep(5, localizedText(391), false);
    // The result is not needed, as the outcome is left in the options. The stop flag is passed in
    // so that a quit during the probe does not have to sit out the whole limit.
    waitForGLContext(application->getAboutWindow(), getStopFlag());
    if (stopAsked())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    zebCore::cBoolean* glSupported = option(cOptionType::GL_GRAPHICS_SUPPORTED);
    const bool gl = glSupported != nullptr && glSupported->get();
    // With this feature on there is no other way to draw, so a missing OpenGL ends the start. With
    // it off, the start goes on and GL_GRAPHICS_ENABLED is not switched on here.
    if (isOn(cFeatureType::DISABLE_2D_FALLBACK) && !gl) {
        fatalError(392);
        return zebCore::cExitStatus::ZEB_EXIT_ERROR;
    }
    if (gl)
        if (zebCore::cBoolean* enabled = option(cOptionType::GL_GRAPHICS_ENABLED))
            enabled->set(true);

    setProgressStep(30, localizedText(385), false);
    if (!loadDatabases())
        return zebCore::cExitStatus::ZEB_EXIT_ERROR;
    if (stopAsked())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;

    setProgressStep(5, localizedText(386), false);
    bindOptions();
    // Needed before the datasets arrive: the selection list is handed to this object further down
    // without a null test.
    application->setUndoManager(new cUndoManager());
    application->setLessonManager(new cLessonManager());

    setProgressStep(20, localizedText(387), false);
    // The datasets: found and checked by the dataset manager, which reports its own failures.
    zebTypes::tPointer<cDatasetManager> datasets(new cDatasetManager());
    if (!datasets->load())
        return zebCore::cExitStatus::ZEB_EXIT_ERROR;
    if (stopAsked())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    // The initial choice is made while the manager is still local, so the application receives a
    // manager that has already selected its dataset.
    datasets->selectInitialDataset();
    application->setDatasetManager(datasets);
    application->getUndoManager()->setDatasetSelectionList(datasets->getDatasets());
    // Made before the undo and redo items are looked up and before createMainWindow, which takes
    // the menu bar from it.
    application->setMenuInitializer(new cMenuInitializer());
    if (!isOn(cFeatureType::TABLE_GESTURES))
        application->mToolbarInitializer = new cToolbarInitializer();
    application->mApplicationActionListener = new cApplicationActionListener();
    application->mStateModelActionListener = new cIdentifiableObjectStateModelActionListener();
    application->currentDatasetChanged(nullptr);
    // The undo and redo items show the undo manager's presentation names, whatever they become.
    cUndoManager* undo = application->getUndoManager();
    if (zebUI::cMenuItem* undoItem = application->getMenuInitializer()->getUndoMenuItem()) {
        undoItem->setMenuText(undo->getUndoPresentationName());
        if (zebUI::cMenuItem* redoItem = application->getMenuInitializer()->getRedoMenuItem())
            redoItem->setMenuText(undo->getRedoPresentationName());
    }
    application->setFavoritesManager(new cFavoritesManager());
    application->setSharedStateManager(new cSharedStateManager());

    if (stopAsked())
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    setProgressStep(30, localizedText(389), false);
    loadModels();
    // Relies on the menu and toolbar initializers created above; run earlier, it would find none
    // and leave the window without menu bar and toolbar.
    createMainWindow();
    // The model manager's start-up hook does nothing.
    createPlaneManager();
    if (cFeatures::getInstance() != nullptr && feature(cFeatureType::PRONUNCIATIONS) != nullptr)
        application->mPronunciation = new cPronunciation();
    if (isOn(cFeatureType::DEBUG_OPTIONS))
        application->mDevelopment = new cDevelopment();
    setProgressStep(-90, localizedText(390), false);
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
}

// Looks up the splash itself. Without an application there is none, and the overload below then
// records at once that graphics are not supported.
bool cInitializer::waitForGLContext()
{
    cPelorin* application = cPelorin::getInstance();
    return waitForGLContext(application != nullptr ? application->getAboutWindow() : nullptr);
}

bool cInitializer::stopAsked() const
{
    // Without a stop flag nobody can ask for a stop, so the answer is false.
    return getStopFlag() != nullptr && getStopFlag()->get();
}

bool cInitializer::waitForGLContext(cAboutWindow* splash, const zebCore::cBoolean* stop)
{
    cOptions* options = cOptions::getInstance();
    // The probe answers once the splash has been drawn; a system that cannot draw with OpenGL
    // never answers, and start-up must not wait for it for ever.
    zebGraphics::cGLCapabilities* capabilities = nullptr;
    // The steady clock is used because it does not jump when the system time is changed, which
    // could cut the wait short or stretch it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(gProbeLimit.load());
    // The capabilities are asked for before the clock is looked at, so the splash is asked at
    // least once however small the limit is. With a limit of 50 and an interval of 20 milliseconds
    // the questions come at about 0, 20, 40 and 60, and the last one ends the wait. Without a
    // splash the loop does not run at all.
    while (splash != nullptr && (capabilities = splash->getGraphicsCapabilities(0)) == nullptr &&
           std::chrono::steady_clock::now() < limit && (stop == nullptr || !stop->get()))
        zebCore::cSystem::sleepMilliseconds(gProbePollInterval.load());
    // After a timeout or a stop there are no capabilities, and neither option object is replaced.
    // The second set, for the core profile, may be absent even when the first is there.
    if (options != nullptr && capabilities != nullptr) {
        options->setOption(cOptionType::GL_GRAPHICS_CAPABILITIES, capabilities);
        if (zebGraphics::cGLCapabilities* core = splash->getGraphicsCapabilities(1))
            options->setOption(cOptionType::GL_CORE_GRAPHICS_CAPABILITIES, core);
    }
    // The null test comes first, so the UI manager is asked only after the probe has answered. The
    // flag is written in both cases, which also clears a value left from before.
    if (zebCore::cBoolean* supported = option(cOptionType::GL_GRAPHICS_SUPPORTED))
        supported->set(capabilities != nullptr && cUIManager::isGLGraphicsSupported());
    if (zebCore::cBoolean* stereo = option(cOptionType::STEREO_SUPPORTED))
        stereo->set(capabilities != nullptr && capabilities->getStereoSupported());
    // True even after a timeout or a stop; callers learn the outcome from GL_GRAPHICS_SUPPORTED,
    // as initialize does.
    return true;
}

void cInitializer::createPlaneManager()
{
    if (cPelorin* application = cPelorin::getInstance())
        application->setPlaneManager(new cPlaneManager());
}

// ------------------------------------------------------------------------ loading steps

zebSomadex::cAnatomicalStructureDatabase* cInitializer::readStructureDatabase(zebIO::cInputStream* stream)
{
    // A document holding an object of another class gives null as well, since the cast fails; a
    // null from firstObject passes through unchanged. The two readers below work the same way.
    return dynamic_cast<zebSomadex::cAnatomicalStructureDatabase*>(firstObject(stream));
}

zebSomadex::cAnatomicalObjectDatabase* cInitializer::readObjectDatabase(zebIO::cInputStream* stream)
{
    return dynamic_cast<zebSomadex::cAnatomicalObjectDatabase*>(firstObject(stream));
}

zebSomadex::cAnatomicalTermDatabase* cInitializer::readTermDatabase(zebIO::cInputStream* stream)
{
    return dynamic_cast<zebSomadex::cAnatomicalTermDatabase*>(firstObject(stream));
}

// Reads the structures, the three object databases, the terms and the term information, in that
// order, and stops at the first that fails after reporting it. The managers are handed to the
// application only when their parts are complete, so a failure does not leave it with a
// half-filled database manager.
bool cInitializer::loadDatabases()
{
    cPelorin* application = cPelorin::getInstance();
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    zebTypes::tPointer<cDatabaseManager> manager(new cDatabaseManager());
    const zebCore::cString none;
    setProgressStep(7, none, true);

    // The state new structures start in, when the preferences say.
    if (preferences != nullptr)
        if (auto* enabled = preferences->getObject<zebCore::cBoolean>(zebCore::cString("DefaultStructureEnabledState")))
            zebSomadex::cAnatomicalStructure::setDefaultEnabled(enabled->get());
    // Must follow the setting of the default above, because the structures are created while this
    // document is read.
    zebSomadex::cAnatomicalStructureDatabase* structures = readStructureDatabase(localizedResource("SomadexStructures.xml"));
    if (structures == nullptr) {
        fatalError(324);
        return false;
    }
    if (preferences != nullptr) {
        using tSaved = zebSomadex::cAnatomicalStructureStateModelState;
        // The enabled list is applied before the disabled one, so a structure named in both ends
        // up disabled.
        if (auto* saved = preferences->getObject<tSaved>(zebCore::cString("EnabledAnatomicalStructures")))
            structures->setAnatomicalStructuresEnabled(saved, true);
        if (auto* saved = preferences->getObject<tSaved>(zebCore::cString("DisabledAnatomicalStructures")))
            structures->setAnatomicalStructuresEnabled(saved, false);
    }
    manager->setStructureDatabase(structures);
    setProgressStep(7, none, true);

    zebTypes::tPointer<zebCore::cArrayList<zebSomadex::cAnatomicalObjectDatabase*>> objects(
        new zebCore::cArrayList<zebSomadex::cAnatomicalObjectDatabase*>(0));
    for (const char* name : {"SomadexRegions.xml", "SomadexSystems.xml", "SomadexTissues.xml"})
        if (zebSomadex::cAnatomicalObjectDatabase* database = readObjectDatabase(localizedResource(name)))
            objects->add(database);
    // All three databases are needed. The loop passes over one that cannot be read, and this count
    // catches it: two loaded out of three is already a failure.
    if (objects->size() <= 2) {
        fatalError(326);
        return false;
    }
    manager->setObjectDatabases(objects);
    setProgressStep(7, none, true);

    zebSomadex::cAnatomicalTermDatabase* terms = readTermDatabase(localizedResource("SomadexTerms.xml"));
    if (terms == nullptr) {
        fatalError(325);
        return false;
    }
    zebCore::cLocale* locale = zebCore::cNativeLocalization::getLocale();
    const bool english = locale != nullptr && locale->getIdentifier().equals(zebCore::cString("en"));
    // English terms are read in addition only when the locale is not "en" and the terms found are
    // not English. With a German locale and German terms both sets are combined; with a German
    // locale for which English terms came back, the one set is enough.
    if (!english && terms->getLanguage() != zebCore::cLanguage::ENGLISH.get()) {
        zebCore::cLocale* englishLocale = zebCore::cLocale::getLocale(zebCore::cString("en"));
        zebSomadex::cAnatomicalTermDatabase* englishTerms =
            readTermDatabase(localizedResource("SomadexTerms.xml", englishLocale));
        if (englishTerms == nullptr) {
            fatalError(325);
            return false;
        }
        terms = new zebSomadex::cMultilingualAnatomicalTermDatabase(terms, englishTerms);
    }
    // Done after the choice above, so that the structures and the manager share the same final
    // term database.
    structures->setAnatomicalTermDatabase(terms);
    manager->setTermDatabase(terms);
    if (application != nullptr)
        application->setDatabaseManager(manager);
    setProgressStep(7, none, true);

    // A required term-info set that cannot be read (or is not signed as the settings demand)
    // ends the start: the views would show texts the installation does not stand behind.
    zebTypes::tPointer<cAnatomicalInfoManager> information(new cAnatomicalInfoManager());
    if (!information->load()) {
        fatalError(326);
        return false;
    }
    if (application != nullptr)
        application->setAnatomicalInfoManager(information);
    return true;
}

// Null means that nothing is stored under the name, which bindOptions takes as nothing to carry
// over. A stored list without any state gives an empty list instead, and entries of other classes
// are left out.
zebCore::cArrayList<cState*>* cInitializer::loadStates(zebUtilities::cPreferences* preferences,
                                                        const zebCore::cString& name)
{
    auto* stored = preferences != nullptr ? preferences->getObject<zebCore::cList<zebIO::cNamedObject*>>(name) : nullptr;
    if (stored == nullptr)
        return nullptr;
    auto* states = new zebCore::cArrayList<cState*>(0);
    for (int i = 0; i < stored->size(); ++i)
        if (zebIO::cNamedObject* entry = stored->get(i))
            if (auto* state = dynamic_cast<cState*>(entry->getObject()))
                states->add(state);
    return states;
}

void cInitializer::bindOptions()
{
    cPelorin* application = cPelorin::getInstance();
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    // Without preferences no option is bound, and the options simply keep the values they have.
    if (application == nullptr || preferences == nullptr)
        return;
    preferences->loadAll();
    const zebCore::cString favorites("favorites");
    // The favourites of the older preferences come over whenever these have none yet, not
    // only on the very first start (a first start may have ended before this step).
    if (preferences->indexOf(favorites) < 0 && preferences->getFile() != nullptr) {
        const zebIO::cFile old(preferences->getFile()->getPath().getParent(1) + zebCore::cStringBase("Preferences.xml"));
        if (old.exists()) {
            zebTypes::tPointer<zebUtilities::cPreferences> older(new zebUtilities::cPreferences(old));
            if (zebCore::cArrayList<cState*>* states = loadStates(older, favorites))
                cFavoritesManager::saveFavorites(preferences, favorites, states);
        }
    }
    auto* updater = new zebUtilities::cPreferenceUpdater(preferences);
    // Held by the application, because the updater and its bindings are needed long after this
    // method has returned.
    application->mPreferenceUpdater = updater;
    cOptions* options = cOptions::getInstance();
    if (options == nullptr)
        return;
    // The names given to bind are the keys under which users' settings are kept. Renaming one
    // would leave the saved value unread.
    updater->bind(options->getBooleanOption(cOptionType::FIRST_TIME_USER), zebCore::cString("first time user"));
    zebCore::cBoolean* glSupported = options->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED);
    // Bound only where the user really has a choice. Without OpenGL, or where falling back is
    // disabled, a saved setting must not decide this option.
    if (glSupported != nullptr && glSupported->get() && !isOn(cFeatureType::DISABLE_2D_FALLBACK))
        updater->bind(options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED),
                      zebCore::cString("advanced graphics enabled"));
    updater->bind(options->getBooleanOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED),
                  zebCore::cString("cross section numbering always visible"));
    // The font's size object is what gets bound, so the rest of the font stays out of the
    // preferences.
    if (zebUI::cFont* font = options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT))
        if (font->getSize() != nullptr)
            updater->bind(font->getSize(), zebCore::cString("identification text size"));
    if (!isOn(cFeatureType::TABLE_LAYOUT))
        updater->bind(options->getBooleanOption(cOptionType::LESSON_VIEW_SWITCHING_ENABLED),
                      zebCore::cString("lesson view switching enabled"));
}

// Models are optional: with the feature off or the file missing, the method returns quietly and
// the application has no model manager, but the start does not fail.
void cInitializer::loadModels()
{
    if (!isOn(cFeatureType::MODELS))
        return;
    // The bundle's own models file only: one in the launch folder must not stand in for it.
    zebIO::cFile* file = bundleResources::findFile(zebCore::cStringBase("models.xml"));
    cPelorin* application = cPelorin::getInstance();
    if (file == nullptr || application == nullptr)
        return;
    application->setModelManager(new cModelManager(file->toURI()));
}

void cInitializer::createMainWindow()
{
    cPelorin* application = cPelorin::getInstance();
    if (application == nullptr)
        return;
    // The accepting reader registers the cursors as it reads; a missing file changes nothing.
    zebTypes::tPointer<zebXML::cXMLDeserializer> cursors(
        new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cString("resource:///CustomCursors.xml"))));
    cursors->deserialize();

    // The local pointer keeps the frame alive while it is set up and handed to the application and
    // the UI manager.
    zebTypes::tPointer<zebUI::cFrame> window(new zebUI::cFrame(application->getApplicationName()));
    application->setMainWindow(window, true);
    // The size is only a starting value, as finish maximizes the window before making it visible.
    const int size[2] = {600, 600};
    window->getBounds()->getSize()->setValues(size, 2);
    const int inset[4] = {6, 6, 6, 6};
    window->getInset()->setValues(inset, 4);
    if (cMenuInitializer* menus = application->getMenuInitializer())
        window->setMenuBar(menus->getMenuBar());
    // The toolbar initializer is not created when TABLE_GESTURES is on, hence the null test before
    // its toolbar is used.
    if (cToolbarInitializer* toolbar = application->getToolbarInitializer(); toolbar != nullptr && !isOn(cFeatureType::TABLE_GESTURES))
        window->setToolbar(toolbar->getToolbar());
    application->setToolManager(new cToolManager());
    // Comes last, so the UI manager receives a window that already has its size, inset, menu bar
    // and toolbar.
    application->setUIManager(new cUIManager(window));
}

// ------------------------------------------------------------------------ the event

cInitializerEvent::cInitializerEvent(zebCore::cEventProducer* source)
    : zebCore::cThreadBoundaryCallEvent(source)
{
}

cInitializerEvent::~cInitializerEvent() = default;

// The event carries nothing but its source, so a copy with the same source is complete. The result
// of the start travels in the initializer's exit status, not in the event.
zebCore::cThreadBoundaryCallEvent* cInitializerEvent::clone() const
{
    return new cInitializerEvent(getSource());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cInitializer, ZEB_NO_FACTORY, zebCore::cErrorProducer, zebCore::cRunnable,
                 zebCore::cThreadBoundaryCallListener)
ZEB_DEFINE_CLASS(Pelorin::cInitializerEvent, ZEB_NO_FACTORY, zebCore::cThreadBoundaryCallEvent)
