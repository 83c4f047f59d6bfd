#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cSharedStateManager.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/Shell/cAboutWindow.h"
#include "Pelorin/Shell/cApplicationActionListener.h"
#include "Pelorin/Shell/cDevelopment.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cApplicationEvent.h"
#include "UI/Dialogs/cOptionPaneErrorListener.h"
#include "UI/Dialogs/cQuestion.h"
#include "Utilities/Application/cUtilityApplication.h"
#include "Utilities/Errors/cErrorFilter.h"
#include "Utilities/Preferences/cPreferenceUpdater.h"

namespace Pelorin {

class cIdentifiableObjectStateModelActionListener;
class cMenuInitializer;
class cPelorinDataset;
class cPronunciation;
class cToolbarInitializer;

// The application object of Pelorin, the one instance the run sequence creates and runs. It
// owns what lives as long as the program (the feature flags, the options, the error routing,
// the initializer, the managers), publishes its managers in the observable property store,
// reads the launch options in its run method and starts the initializer, answers every
// question of the program and reacts to links and files the system hands over later. Every
// other part reaches it with getInstance.
class cPelorin : public zebUI::cApplication,
                 public zebCore::cObservablePropertyListener,
                 public zebUtilities::cUtilityApplication,
                 public zebUI::cQuestion
{
public:
    ZEB_DECLARE_CLASS(cPelorin)
    static const zebCore::cProperty* ANATOMICAL_INFO_MANAGER_PROPERTY;
    static const zebCore::cProperty* DATABASE_MANAGER_PROPERTY;
    static const zebCore::cProperty* DATASET_MANAGER_PROPERTY;
    static const zebCore::cProperty* FAVORITES_MANAGER_PROPERTY;
    static const zebCore::cProperty* LESSON_MANAGER_PROPERTY;
    static const zebCore::cProperty* MODEL_MANAGER_PROPERTY;
    static const zebCore::cProperty* PLANE_MANAGER_PROPERTY;
    static const zebCore::cProperty* SHARED_STATE_MANAGER_PROPERTY;
    static const zebCore::cProperty* TOOL_MANAGER_PROPERTY;
    static const zebCore::cProperty* UI_MANAGER_PROPERTY;
    static const zebCore::cProperty* UNDO_MANAGER_PROPERTY;
    // The name under which the running program takes the links of later starts.
    static const char* const INSTANCE_ENDPOINT;

    // Made by the singleton factory on the main thread: names the application and registers
    // it in the observable property store (listener of the current dataset, source of the
    // eleven manager keys).
    cPelorin();
    ~cPelorin() override;

    // The running application when it is a Pelorin; any thread.
    static cPelorin* getInstance();

    // The localised text 418.
    zebCore::cString getApplicationName() const override;
    // False: the run sequence goes on to run.
    bool initialize() override;
    // Command line, feature flags, options, launch options, error routing, initializer,
    // preferences, disk image, agreement, update feed; then the initializer's start, which lets
    // the event loop run while start-up goes on. Any other status ends the program.
    const zebCore::cExitStatus* run() override;
    void applicationEventOccurred(const zebUI::cApplicationEvent* event) override;
    // The viewer is nothing without its windows.
    bool requiresDisplay() const override { return true; }

    // With launchOptions the command-line map's launch options take effect (answer false);
    // without, the list is searched for "-url" and the link after it is opened (answer true
    // when there was one).
    bool parseArguments(zebCore::cList<zebCore::cString*>* arguments, const bool& launchOptions);
    // The link after the first element "-url": every element after it joined without separator;
    // null when there is no such element.
    static zebIO::cURI* linkFromArguments(zebCore::cList<zebCore::cString*>* arguments);
    // What a later start says when the running program does not take its link, or the start
    // without one.
    static zebCore::cString getUntakenLinkMessage(const zebIO::cURI& link);
    static zebCore::cString getUntakenStartMessage();
    // What a later start says when a process that is no answering program holds the running
    // program's name: that process, where it is known (holder 0: it is not).
    static zebCore::cString getHeldNameMessage(int holder, const std::string& holderName);
    // What a start that runs on says when its name could not be taken in the channel's folder
    // (`why` names the place and what stands there): later starts cannot hand themselves over.
    static zebCore::cString getUntakenNameMessage(const std::string& why);
    // Writes the line to the error output after the program's command name ("pelorin: "), with
    // which each line of the program's own there begins, as a command-line program's does.
    static void sayOnErrorOutput(const std::string& line);

    // Every question of the program: shown as a modal pane titled with its own title or the
    // application's name, over the main window; the splash leaves the screen meanwhile and
    // comes back as setSplashAfterQuestion said. A question without a message answers "no".
    using zebUI::cQuestion::ask;
    const zebUI::cUserOptionType* ask(zebUI::cQuestionOptions* options) override;
    // For the next question only: 0 the splash comes back (the default), 1 only after an
    // affirmative answer, 2 it stays hidden.
    void setSplashAfterQuestion(const int& value) { mSplashAfterQuestion = value; }
    int getSplashAfterQuestion() const { return mSplashAfterQuestion; }

    // The eleven managers: a setter fires the property's change (but the anatomical info
    // manager's, which readers fetch when they need it) and answers true.
    cAnatomicalInfoManager* getAnatomicalInfoManager() const { return mAnatomicalInfoManager.get(); }
    bool setAnatomicalInfoManager(cAnatomicalInfoManager* manager);
    cDatabaseManager* getDatabaseManager() const { return mDatabaseManager.get(); }
    bool setDatabaseManager(cDatabaseManager* manager);
    cDatasetManager* getDatasetManager() const { return mDatasetManager.get(); }
    bool setDatasetManager(cDatasetManager* manager);
    cFavoritesManager* getFavoritesManager() const { return mFavoritesManager.get(); }
    bool setFavoritesManager(cFavoritesManager* manager);
    cLessonManager* getLessonManager() const { return mLessonManager.get(); }
    bool setLessonManager(cLessonManager* manager);
    cModelManager* getModelManager() const { return mModelManager.get(); }
    bool setModelManager(cModelManager* manager);
    cPlaneManager* getPlaneManager() const { return mPlaneManager.get(); }
    bool setPlaneManager(cPlaneManager* manager);
    cSharedStateManager* getSharedStateManager() const { return mSharedStateManager.get(); }
    bool setSharedStateManager(cSharedStateManager* manager);
    cToolManager* getToolManager() const { return mToolManager.get(); }
    bool setToolManager(cToolManager* manager);
    cUIManager* getUIManager() const { return mUIManager.get(); }
    bool setUIManager(cUIManager* manager);
    cUndoManager* getUndoManager() const { return mUndoManager.get(); }
    bool setUndoManager(cUndoManager* manager);

    // The builder of the menus; null before it exists.
    cMenuInitializer* getMenuInitializer() const { return mMenuInitializer.get(); }
    bool setMenuInitializer(cMenuInitializer* initializer);
    // The builder of the toolbar; none with TABLE_GESTURES.
    cToolbarInitializer* getToolbarInitializer() const { return mToolbarInitializer.get(); }
    cPronunciation* getPronunciation() const { return mPronunciation.get(); }
    // The listener of the structure-state actions (Clear, Reset, Invert).
    cIdentifiableObjectStateModelActionListener* getStateModelActionListener() const
    {
        return mStateModelActionListener.get();
    }

    cFeatures* getFeatures() const { return mFeatures.get(); }
    // The splash and about window, made by the run method.
    cAboutWindow* getAboutWindow() const { return mAboutWindow.get(); }
    cOptions* getOptions() const { return mOptions.get(); }
    cInitializer* getInitializer() const { return mInitializer.get(); }
    cApplicationActionListener* getApplicationActionListener() const { return mApplicationActionListener.get(); }
    // The binding of options to the preferences file, made by start-up.
    zebUtilities::cPreferenceUpdater* getPreferenceUpdater() const { return mPreferenceUpdater.get(); }
    // The developer menu's actions; only with DEBUG_OPTIONS.
    cDevelopment* getDevelopment() const { return mDevelopment.get(); }
    zebUtilities::cErrorFilter* getErrorFilter() const { return mErrorFilter.get(); }
    zebUI::cOptionPaneErrorListener* getErrorAlertListener() const { return mErrorAlertListener.get(); }
    // The application events that came before there was a main window, oldest first, each
    // kept without its source (this application, which would then be kept by it); null when
    // none waits. The last of them, or null. A link or file handed again while it waits (or
    // the start's own link) waits once, in its first place, and at most
    // MOST_HANDED_EVENTS_WAITING wait: those handed over beyond are dropped, and their number
    // said on the error output once the main window takes the others.
    static constexpr int MOST_HANDED_EVENTS_WAITING = 64;
    zebCore::cArrayList<const zebUI::cApplicationEvent*>* getPendingApplicationEvents() const
    {
        return mPendingApplicationEvents.get();
    }
    const zebUI::cApplicationEvent* getPendingApplicationEvent() const;
    // The end of start-up, once the main window stands: the events held back for it are
    // handled in the order they came (a link or archive a later start handed over during the
    // agreement asks its question now), until a quit is asked.
    void takeHandedEvents();
    // Whether a quit has been asked by now, a quit signal that arrived meanwhile served first:
    // the start's steps look before each, as the event loop does not run between them. The
    // main thread.
    bool quitAskedMeanwhile();

    // Lets go of everything start-up made (the managers, builders and listeners), so that none
    // of it reacts any more; what they hold of the application is let go of with them.
    void releaseStartUpObjects();

    // The managers by property; other properties as the base answers them.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // A value of another class counts as null.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // The main window's displayable and visible flags; nothing without a main window.
    virtual void setMainWindowDisplayable(const bool& displayable);
    virtual void setMainWindowVisible(const bool& visible);
    // Rebinds what follows the current dataset, which it takes from the dataset manager (the
    // argument is not used).
    virtual void currentDatasetChanged(cPelorinDataset* dataset);
    // CURRENT_DATASET: currentDatasetChanged; other keys are ignored.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

protected:
    // Opens a link given on the command line or handed over later, like a link of a lesson
    // page; the lesson view refuses one that no lesson page would dispatch.
    virtual void openLink(zebIO::cURI* link);
    // The agreement: success when the user confirmed it now or it did not change since, cancel
    // when it was declined, error (after an alert) when the bundle has no readable agreement.
    virtual const zebCore::cExitStatus* confirmAgreement();

private:
    // Start-up sets the members that have no setter of their own.
    friend class cInitializer;

    cPelorin(const cPelorin&) = delete;
    cPelorin& operator=(const cPelorin&) = delete;

    void reportMissingClasses();
    void installErrorRouting();
    // On the error output and in an alert: why a later start ends without being handed over,
    // or (a warning) why this start goes on as a program later starts cannot reach.
    void reportAtStart(const zebCore::cString& message, bool warning = false);
    // Keeps an event handed over before the main window for it (see getPendingApplicationEvents).
    void keepHandedEvent(const zebUI::cApplicationEvent* event);

    zebTypes::tPointer<cInitializer> mInitializer;
    zebTypes::tPointer<cFeatures> mFeatures;
    zebTypes::tPointer<cOptions> mOptions;
    zebTypes::tPointer<cAboutWindow> mAboutWindow;
    int mSplashAfterQuestion = 0;
    zebTypes::tPointer<cAnatomicalInfoManager> mAnatomicalInfoManager;
    zebTypes::tPointer<cDatabaseManager> mDatabaseManager;
    zebTypes::tPointer<cDatasetManager> mDatasetManager;
    zebTypes::tPointer<cApplicationActionListener> mApplicationActionListener;
    zebTypes::tPointer<cFavoritesManager> mFavoritesManager;
    zebTypes::tPointer<cLessonManager> mLessonManager;
    zebTypes::tPointer<cModelManager> mModelManager;
    zebTypes::tPointer<cPlaneManager> mPlaneManager;
    zebTypes::tPointer<cSharedStateManager> mSharedStateManager;
    zebTypes::tPointer<cToolManager> mToolManager;
    zebTypes::tPointer<cUIManager> mUIManager;
    zebTypes::tPointer<cUndoManager> mUndoManager;
    zebTypes::tPointer<cMenuInitializer> mMenuInitializer;
    zebTypes::tPointer<cToolbarInitializer> mToolbarInitializer;
    zebTypes::tPointer<cPronunciation> mPronunciation;
    zebTypes::tPointer<cIdentifiableObjectStateModelActionListener> mStateModelActionListener;
    zebTypes::tPointer<zebUI::cOptionPaneErrorListener> mErrorAlertListener;
    zebTypes::tPointer<zebUtilities::cErrorFilter> mErrorFilter;
    zebTypes::tPointer<zebUtilities::cPreferenceUpdater> mPreferenceUpdater;
    zebTypes::tPointer<zebCore::cArrayList<const zebUI::cApplicationEvent*>> mPendingApplicationEvents;
    // How many were handed over beyond the bound since the main window last took them.
    int mDroppedHandedEvents = 0;
    zebTypes::tPointer<cDevelopment> mDevelopment;
};

} // namespace Pelorin
