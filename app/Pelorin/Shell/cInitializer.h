#pragma once

#include <atomic>

#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Application/cProgress.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "IO/Streams/cInputStream.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "Utilities/Preferences/cPreferences.h"

namespace zebUtilities {
class cPreferences;
}

namespace Pelorin {

class cAboutWindow;
class cState;

// Builds the application after the run method, the slow part on a thread of its own so that
// the event loop runs meanwhile: the anatomy databases, the options bound to the
// preferences, the managers, the menus and the main window, with weighted progress on the
// splash. When the thread is done it posts a cInitializerEvent; on the main thread the
// initializer then joins it and either shows the main window or asks the application to quit.
//
// Construction, setupPreferences, isRunningFromDiskImage, start, threadBoundaryCallOccurred and
// finish run on the main thread; run, initialize and the loading steps on the initializer
// thread, which touches no kit object (windows become displayable only in finish).
class cInitializer : public zebCore::cErrorProducer,
                     public zebCore::cRunnable,
                     public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cInitializer)

    // The preferences file of this version of the program.
    static const char* const PREFERENCES_FILE_NAME;
    // The longest wait for the splash's OpenGL probe: after it, OpenGL counts as unusable.
    static constexpr int GL_PROBE_LIMIT_MILLISECONDS = 10000;

    cInitializer();
    ~cInitializer() override;

    // The progress the splash shows (maximum 90 once start-up runs).
    zebCore::cProgress* getProgress() const { return mProgress.get(); }
    zebCore::cThread* getThread() const { return mThread.get(); }
    // Whether the preferences held no entry when they were set up: a first start.
    bool isFirstRun() const { return mFirstRun; }
    // Whether the main thread has handled the end of start-up (any thread).
    bool isCompleted() const { return mCompleted.load(std::memory_order_acquire); }

    // Names the preferences file, registers the document readers, gives the splash this
    // progress and tells a first start; always true.
    bool setupPreferences();
    static void registerDeserializerHandlers();
    // True, after an alert, when the program runs from its distribution disk image; the exit
    // status is then an error.
    bool isRunningFromDiskImage();
    // Starts the initializer thread as the application's start-up thread; success at once.
    const zebCore::cExitStatus* start();

    // The thread's body: initialize in a pool of its own, then the completion event.
    void run() override;
    // The start-up steps; success, or an error after the failing step reported it. Asked to
    // stop (a quit asked meanwhile), it ends after the step it is at, with the quit's own
    // status (ZEB_EXIT_CANCEL_SUCCESS).
    const zebCore::cExitStatus* initialize();
    // A new step of the weight (what the last one did not report is credited first), a sub-step
    // of the current one, or with a negative weight the value itself; a text that is not empty
    // becomes the status.
    void setProgressStep(const int& weight, const zebCore::cString& text, const bool& subStep);
    // Waits for the splash's probe (at most GL_PROBE_LIMIT_MILLISECONDS) and keeps its record
    // and what follows from it in the options; always true.
    static bool waitForGLContext();
    // The same with the probe of that splash (none: OpenGL counts as unsupported at once); the
    // wait ends early once `stop`, when given, is true.
    static bool waitForGLContext(cAboutWindow* splash, const zebCore::cBoolean* stop = nullptr);
    static void createPlaneManager();

    // The loading steps.
    bool loadDatabases();
    void bindOptions();
    static void loadModels();
    static void createMainWindow();
    // The states stored as a list under the name (new, left to the current pool), entries
    // without a state left out; null when no list is stored there. Any thread.
    static zebCore::cArrayList<cState*>* loadStates(zebUtilities::cPreferences* preferences,
                                                     const zebCore::cString& name);
    // The first object a document reader makes of the stream when it is of the class; else null.
    static zebSomadex::cAnatomicalStructureDatabase* readStructureDatabase(zebIO::cInputStream* stream);
    static zebSomadex::cAnatomicalObjectDatabase* readObjectDatabase(zebIO::cInputStream* stream);
    static zebSomadex::cAnatomicalTermDatabase* readTermDatabase(zebIO::cInputStream* stream);

    // The completion event: joins the thread, then finish or the quit request; nothing more
    // once a quit has been asked.
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;
    // The main-thread end of a successful start-up, up to the main window and what's new, the
    // links handed to the start meanwhile taken once the main window stands; a quit asked
    // on the way ends it there (nothing further shows). Always true.
    static bool finish();

    // How often the wait for the probe looks, and how long it waits at most (tests make them
    // short); milliseconds.
    static void setGLProbePollInterval(const int& milliseconds);
    static void setGLProbeLimit(const int& milliseconds);
    // The folder in which the disk image's marker is looked for (empty: the program's own
    // folder; tests give one of their own).
    static void setDiskImageFolder(const zebCore::cString& folder);

private:
    cInitializer(const cInitializer&) = delete;
    cInitializer& operator=(const cInitializer&) = delete;

    // A fatal application error of the message through this initializer's producer.
    void fatalError(const int& message, const int& details = -1);
    zebCore::cEventProducer* source() { return static_cast<zebCore::cErrorProducer*>(this); }
    // On the initializer thread: whether the thread was asked to stop.
    bool stopAsked() const;

    zebTypes::tPointer<zebCore::cThread> mThread;
    bool mFirstRun = false;
    zebTypes::tPointer<zebCore::cProgress> mProgress;
    // What the current step has not reported yet; only the initializer thread touches it.
    int mRemainingWeight = 0;
    std::atomic<bool> mCompleted{false};
};

// The event the initializer thread posts to the main thread when start-up has run.
class cInitializerEvent : public zebCore::cThreadBoundaryCallEvent
{
public:
    ZEB_DECLARE_CLASS(cInitializerEvent)

    explicit cInitializerEvent(zebCore::cEventProducer* source);
    ~cInitializerEvent() override;

    zebCore::cThreadBoundaryCallEvent* clone() const override;
};

} // namespace Pelorin
