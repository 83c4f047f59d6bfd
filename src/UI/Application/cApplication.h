#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Application/cApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Threads/cThread.h"
#include "Core/Threads/cThreadEvent.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "IO/Locations/cURI.h"
#include "UI/Application/cApplicationEvent.h"

namespace zebCore {
class cProgress;
} // namespace zebCore

namespace zebPlatform {
class LocalChannelServer;
struct LocalChannelRefusal;
}

namespace zebUI {

class cActionEventProducerStore;
class cNativeApplicationProgress;
class cWindow;

// The block in which a later start hands its launch arguments to the running program: the
// arguments as UTF-8 texts, each ended by a zero byte. Bytes after the last zero are no
// argument: they are the later start's startup notification from the desktop, when it has one.
namespace applicationInstances {
// The running program's answers: it took the start, or it has begun to quit and takes no more
// (the name is given back soon). Any other answer, or none, is a start not taken.
constexpr std::int32_t TAKEN = 0;
constexpr std::int32_t QUITTING = 1;
// The longest startup notification handed over; a longer one, or one of other than printable
// ASCII characters, is none.
constexpr std::size_t MAXIMUM_STARTUP_NOTIFICATION = 512;

std::vector<unsigned char> encode(zebCore::cList<zebCore::cString*>* arguments,
                                  const std::string& startupNotification = std::string());
std::vector<std::string> decode(const std::vector<unsigned char>& block);
// The startup notification after the arguments; "" when none is there or it is no valid one.
std::string startupNotificationOf(const std::vector<unsigned char>& block);
} // namespace applicationInstances

// The application of a program with a user interface: its main window, the quit request
// that ends the event loop, the exit status, the initialization thread whose end marks the
// program as started (application events wait for it), the progress on the application
// icon, the settings of the update framework and the store of named actions. Application
// events, the initialization thread and the main window belong to the main thread; the quit
// request may be set on any thread.
class cApplication : public zebCore::cApplication
{
public:
    ZEB_DECLARE_CLASS(cApplication)
    static const zebCore::cProperty* MAIN_WINDOW_PROPERTY;

    // Hears the end of the initialization thread on the main thread, for the application that
    // started it: an end delivered after that application went (or once another runs) is
    // nobody's.
    class cApplicationThreadListener : public zebCore::cThreadEventListener
    {
    public:
        ZEB_DECLARE_CLASS(cApplicationThreadListener)
        cApplicationThreadListener();
        explicit cApplicationThreadListener(cApplication* application);
        void threadEventOccurred(zebCore::cThreadEvent* event) override;

    private:
        zebTypes::tSoftPointer<cApplication> mApplication;
    };

    cApplication();
    ~cApplication() override;

    // The singleton when it is an application with a user interface, else null.
    static cApplication* getInstance();

    // The version from the bundle's information (null without it); built once.
    zebCore::cVersion* getVersion();
    zebCore::cBoolean* getQuitRequested() const { return mQuitRequested.get(); }
    const zebCore::cExitStatus* exit() override { return getExitStatus(); }
    // A signal's quit, as the window manager's close of the main window: the dialogs that stand
    // end as their close ends them (cancelled, never yes), then the quit Ctrl+Q asks for.
    bool quitAsked() override;
    virtual const zebCore::cExitStatus* getExitStatus() const { return mExitStatus.get(); }
    // Null is refused.
    bool setExitStatus(const zebCore::cExitStatus* status);
    zebCore::cBoolean* getQuitCancelable() const { return mQuitCancelable.get(); }
    zebCore::cThread* getInitializationThread() const { return mInitializationThread.get(); }
    bool setInitializationThread(zebCore::cThread* thread);
    // At the end of the run (a quit asked while the program starts): the initialization
    // thread is told to stop and the main loop serves it until its end has been delivered, so
    // that what its pools held of the program goes on the main thread, with the events held
    // back for it. No dialog begun meanwhile waits for an answer. Whether it ended by the
    // deadline (true without one); one that did not is left behind (zebCore::cThread::leaveBehind),
    // the application kept for it. The main thread.
    bool awaitInitializationEnd(std::chrono::steady_clock::time_point deadline);

    // The one entry for application events: held back while the initialization thread runs,
    // else delivered (APPLICATION_INITIALIZED first completing the native application).
    void fireApplicationEvent(const cApplicationEvent* event);
    virtual void applicationEventOccurred(const cApplicationEvent* event) {}

    // Whether the program cannot do without showing windows: without a display its start says
    // so on the command line and ends with an error. Otherwise it runs headless then, its
    // windows shown nowhere.
    virtual bool requiresDisplay() const { return false; }

    cWindow* getMainWindow() const { return mMainWindow.get(); }
    bool setMainWindow(cWindow* window);
    // With closeQuits the window's closed flag becomes the quit request itself.
    bool setMainWindow(cWindow* window, const bool& closeQuits);

    // The progress shown on the application icon, null when none.
    zebCore::cProgress* getApplicationProgress() const;
    // A progress while another one is shown is refused.
    bool setApplicationProgress(zebCore::cProgress* progress);

    zebIO::cURI* getUpdateURL() const { return mUpdateURL.get(); }
    bool setUpdateURL(zebIO::cURI* url);
    zebCore::cBoolean* getForceUpdateCheck() const { return mForceUpdateCheck.get(); }
    // Null is refused.
    bool setForceUpdateCheck(zebCore::cBoolean* check);

    // Hands out the store of named actions, retained by the holder.
    void getActionEventProducerStore(zebTypes::tPointer<cActionEventProducerStore>& store) const;

    // Makes this process the one that later starts of the program hand their launch arguments
    // to, under the endpoint's name among the user's own processes: each brings the program's
    // windows to the front and arrives as an "instance opened" application event on the main
    // thread, and is answered once the main thread has taken it. Once the quit request is set
    // no more are taken. False when another live process holds the name (or is taking it) or
    // the name cannot be taken (no folder for the channel, a lock that cannot be had): `refusal`,
    // when given, tells which.
    bool listenForInstances(const zebCore::cString& endpoint, zebPlatform::LocalChannelRefusal* refusal = nullptr);
    bool isListeningForInstances() const;
    // Gives the name back: later starts find no running program. Any thread.
    void stopListeningForInstances();
    // Hands the arguments (without a startup notification) to the process of the user that
    // listens under the name; false when none does, it did not take them (it quits) or went
    // before it took them, or it did not answer within the wait for the running program. Any
    // thread but the main thread of the process that listens: it answers from there.
    static bool forwardToInstance(const zebCore::cString& endpoint, zebCore::cList<zebCore::cString*>* arguments);
    // Whether a process of the user listens under the name; nothing is handed to it.
    static bool isInstanceRunning(const zebCore::cString& endpoint);

    // What became of a start that looked for the running program (startInstance).
    enum class InstanceStart
    {
        // This process listens under the name now.
        LISTENING,
        // The running program took the arguments.
        HANDED,
        // Another process listens under the name (when nothing was to be handed over).
        RUNNING,
        // Another process holds the name but did not take the start within the wait: it does
        // not answer (stopped), refuses, or did not give the name back after it began to quit.
        NOT_TAKEN,
        // The name cannot be taken for another reason (no folder for the channel): nothing
        // runs under it, and this process does not listen.
        NO_CHANNEL,
    };
    // Hands the arguments (when handOver is set), with this start's startup notification, to
    // the program running under the name, or makes this process the running one when none
    // runs; a running program that quits gives the name to this one. Waits at most
    // getInstanceWait for the running program. `refusal`, when given, tells why the name could
    // not be taken: for NO_CHANNEL, and for NOT_TAKEN when no program answered under the name
    // while another process held it (it is held then); else it holds nothing. The main thread.
    InstanceStart startInstance(const zebCore::cString& endpoint, zebCore::cList<zebCore::cString*>* arguments,
                                bool handOver, zebPlatform::LocalChannelRefusal* refusal = nullptr);
    // How long a later start waits for the running program to answer or give its name back.
    static constexpr std::chrono::milliseconds INSTANCE_WAIT{5000};
    static std::chrono::milliseconds getInstanceWait();
    // Tests: another wait; zero gives INSTANCE_WAIT back.
    static void setInstanceWait(std::chrono::milliseconds wait);

protected:
    // Kestrin's versions have at least three parts before the build number.
    void setPadsShortVersion(const bool& pads) { mPadsShortVersion = pads; }

private:
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebCore::cBoolean> mQuitRequested;
    zebTypes::tPointer<const zebCore::cExitStatus> mExitStatus;
    zebTypes::tPointer<zebCore::cBoolean> mQuitCancelable;
    zebTypes::tPointer<zebCore::cThread> mInitializationThread;
    zebTypes::tPointer<cApplicationThreadListener> mThreadListener;
    zebTypes::tPointer<zebCore::cArrayList<const cApplicationEvent*>> mDeferredEvents;
    zebTypes::tPointer<cWindow> mMainWindow;
    zebTypes::tPointer<cNativeApplicationProgress> mApplicationProgress;
    zebTypes::tPointer<zebIO::cURI> mUpdateURL;
    zebTypes::tPointer<zebCore::cBoolean> mForceUpdateCheck;
    zebTypes::tPointer<cActionEventProducerStore> mActionStore;
    bool mPadsShortVersion = false;
    // Given back from any thread (the quit request's).
    mutable std::mutex mInstanceServerLock;
    std::unique_ptr<zebPlatform::LocalChannelServer> mInstanceServer;
};

} // namespace zebUI
