#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Threads/cThreadEvent.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"
#include "Kestrin/cLessonDescriptor.h"
#include "UI/Application/cApplication.h"
#include "Utilities/Application/cUtilityApplication.h"

namespace zebCore {
class cProgress;
class cThread;
} // namespace zebCore

namespace zebIO {
class cBooleanIPCObject;
class cInterProcessCommunicationController;
class cStringIPCObject;
template <class T>
class cNumberIPCObject;
} // namespace zebIO

namespace zebUI {
class cOptionPaneMessageType;
class cOptionType;
class cQuestionIPCObject;
class cUserOptionType;
} // namespace zebUI

namespace zebUtilities {
class cCombinedProgress;
}

namespace Kestrin {

class cKestrinRunnable;

// The lesson-archive installer: started by the application with a command line of hyphenated
// keys and values, it installs lesson archives into the lessons folder, removes, renames and
// reorders installed lessons, and keeps the installed-lessons manifest in step. With a peer
// endpoint ("outputWindowName") it shows nothing and mirrors its readiness, progress, errors,
// questions and each installed lesson over the channel; without one, or when the peer named
// cannot be reached, it shows alerts and question panels, and without a display it writes them
// on the command line. A peer named is the program that started it: when that program ends
// (or, with "quitAtEndOfInput", when the pipe it gave as the input ends: closed as it ends,
// or before), this one quits too, a panel or console question of its own then going as
// cancelled.
//
// Exit codes: 1 when the manifest is unusable or an uninstall, rename or reorder failed; 2
// when an operation succeeded (or there was nothing to do) without "keepOpen"; 0 after the
// event loop (an installation, or "keepOpen").
//
// Every location it writes (manifest, lessons folder, application preferences) must lie inside
// the allowed folders. Over the channel only uninstall, rename and reorder are accepted, and
// only while no installation runs.
//
// Threads: the start, the event loop, every reaction to a channel value and every change of the
// installed list and the manifest run on the main thread; an installation batch runs on a
// thread of its own, whose end commits or undoes all its installations together.
class cKestrin : public zebUI::cApplication,
                 public zebUtilities::cUtilityApplication,
                 public zebCore::cPropertyChangeListener,
                 public zebCore::cThreadEventListener,
                 public zebCore::cListListener<cLessonDescriptor*>
{
public:
    ZEB_DECLARE_CLASS(cKestrin)

    using tLessons = zebCore::cArrayList<cLessonDescriptor*>;

    cKestrin();
    ~cKestrin() override;

    // The application singleton as the installer, or null.
    static cKestrin* getKestrin();

    const zebCore::cExitStatus* run() override;
    // A signal's quit ends this program as its peer's end does: a question of its own goes as
    // cancelled, a batch is cancelled and undone as Cancel does, and it quits.
    bool quitAsked() override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void threadEventOccurred(zebCore::cThreadEvent* event) override;
    void listAdded(zebCore::cListEvent<cLessonDescriptor*>* event) override;
    void listRemoved(zebCore::cListEvent<cLessonDescriptor*>* event) override;
    void listElementChanged(zebCore::cListEvent<cLessonDescriptor*>* event) override;

    // The command line. Locations answer new objects (null when absent or refused).
    zebIO::cUNCPath* getLessonsManifestLocation();
    zebIO::cUNCPath* getApplicationPreferencesLocation();
    zebCore::cArrayList<zebIO::cURI*>* getLessonLocations() const;
    zebCore::cArrayList<zebCore::cNumber<long long>*>* getFileDownloadSizes() const;
    // The folder the lessons go to: "lessonInstallationLocation" when it lies inside the
    // allowed folders, else the manifest's folder; null when neither is usable.
    zebIO::cUNCPath* getLessonInstallationLocation();
    zebCore::cString getUninstallLesson() const;
    zebCore::cString getRenameLesson() const;
    zebCore::cString getNewLessonName() const;
    zebCore::cString getReorderLessons() const;
    zebCore::cString getOutputWindowName();
    // "keepOpen" given, unless the peer named could not be reached.
    bool isKeepOpen() const;

    // Whether the path lies strictly inside one of the allowed folders (links resolved).
    static bool isInsideAllowedFolder(const zebIO::cUNCPath& path);

    // Runs the one operation the command line asks for.
    const zebCore::cExitStatus* dispatchCommand();
    // To the peer when there is one, else as an alert (a console line without a display).
    // Any thread.
    void reportError(const zebCore::cString& text);
    void reportError(const int& messageId);
    // The message's text, a blank and the detail.
    void reportError(const int& messageId, const zebCore::cString& detail);
    // To the peer when there is one, else as a question panel (the console without a
    // display). Any thread; waits for the answer.
    const zebUI::cUserOptionType* askQuestion(const zebCore::cString& text, const zebUI::cOptionType* optionType,
                                              const zebUI::cOptionPaneMessageType* messageType);

    // Installation (on the main thread; the batch runs on its own thread).
    bool installLessons();
    // -2: refused; -1: a new lesson; else the installed index replaced. Installation thread.
    int findInstallationIndex(cLessonDescriptor* descriptor, bool& replace);
    bool isInstalling() const;
    // Cancels the running batch (nothing without one); it is undone when its thread has ended.
    void cancelInstallation();

    bool uninstallLesson(cLessonDescriptor* descriptor, const bool& removeFromList);
    bool renameLesson(cLessonDescriptor* descriptor);
    bool reorderLessons(const zebCore::cString& identifiers);
    static cLessonDescriptor* findLessonDescriptor(const zebCore::cString& identifier,
                                                   zebCore::cList<cLessonDescriptor*>* lessons);
    // Removes the folder's parents while they are empty (a ".DS_Store" does not count), up to
    // the first that is not, and never the stop folder or above it (none: no limit).
    static void removeEmptyParents(const zebIO::cUNCPath& folder, const zebIO::cUNCPath& stopAt);

    // The manifest: null with an empty error text for a missing file; null with the error text
    // for a file that exists but is no manifest or cannot be read.
    static tLessons* readLessonsManifest(const zebIO::cUNCPath& path, zebCore::cString& error);
    bool loadLessonsManifest();
    bool loadApplicationPreferences();
    bool writeLessonsManifest();
    tLessons* getInstalledLessons() const { return mInstalledLessons.get(); }
    tLessons* getApplicationPreferences() const { return mApplicationPreferences.get(); }

    void setupInterProcessCommunication();
    void setupProgressTransfer(zebCore::cProgress* progress);
    void notifyLessonInstalled(cLessonDescriptor* descriptor, const int& index);

    zebIO::cInterProcessCommunicationController* getController() const { return mController.get(); }
    zebCore::cThread* getInstallationThread() const { return mInstallationThread.get(); }
    zebUtilities::cCombinedProgress* getInstallationProgress() const { return mInstallationProgress.get(); }
    zebCore::cArrayList<cKestrinRunnable*>* getInstallationRunnables() const { return mInstallationRunnables.get(); }

    // Whether alerts and questions go to the console when no screen is open (the default);
    // tests that answer panels themselves turn it off.
    static void setConsoleWithoutDisplay(const bool& console);

private:
    cKestrin(const cKestrin&) = delete;
    cKestrin& operator=(const cKestrin&) = delete;

    // Parses a command line received over the channel, keeping only what may come that way.
    void acceptChannelCommandLine(const zebCore::cString& text);
    // Quits as the peer asks by setting "running" false (a batch is cancelled and undone
    // first); also when the program that started this one has ended.
    void quitForThePeer();
    void installationEnded();
    bool hasConsoleOnly() const;
    // Another installed lesson whose folder contains, or lies inside, the identifier's; null.
    cLessonDescriptor* findOverlappingLesson(const cLessonDescriptor& descriptor) const;

    zebTypes::tPointer<tLessons> mInstalledLessons;
    zebTypes::tPointer<tLessons> mApplicationPreferences;
    zebTypes::tPointer<zebIO::cInterProcessCommunicationController> mController;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mRunning;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mShowProgress;
    zebTypes::tPointer<zebIO::cNumberIPCObject<int>> mProgress;
    zebTypes::tPointer<zebIO::cNumberIPCObject<int>> mMaxProgress;
    zebTypes::tPointer<zebIO::cStringIPCObject> mProgressString;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mCanCancelInstallation;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mCancelInstallation;
    zebTypes::tPointer<zebIO::cStringIPCObject> mErrorMessage;
    zebTypes::tPointer<zebIO::cStringIPCObject> mCommandLineString;
    zebTypes::tPointer<zebUI::cQuestionIPCObject> mAskQuestion;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mLessonInstalledFlag;
    zebTypes::tPointer<zebCore::cThread> mInstallationThread;
    zebTypes::tPointer<zebUtilities::cCombinedProgress> mInstallationProgress;
    zebTypes::tPointer<zebCore::cArrayList<cKestrinRunnable*>> mInstallationRunnables;
    // A quit asked for while a batch runs: it comes once the batch has been undone.
    bool mQuitAfterInstallation = false;
    bool mManifestLoaded = false;
    // A peer was named and could not be reached: there is no peer.
    bool mPeerNotReached = false;
    // Quitting for the peer: no panel or console question is shown any more.
    bool mQuitting = false;
    // The input is a pipe of the starter's ("quitAtEndOfInput"): its end ends this program, and
    // no console question reads it.
    bool mInputIsStarters = false;
};

} // namespace Kestrin
