#pragma once

#include <chrono>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Text/cString.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The program's side facing the system: it holds the arguments, knows the program's and
// the working directories, and runs the application (the UI layer's native application
// runs the event loop between the application's run and exit).
class cNativeApplication : public cTypedSingletonFactory<cNativeApplication>
{
public:
    ZEB_DECLARE_CLASS(cNativeApplication)

    cNativeApplication();
    ~cNativeApplication() override;

    virtual cString getApplicationDirectory() = 0;
    virtual cString getWorkingDirectory() = 0;
    virtual void setWorkingDirectory(const cString& directory) = 0;
    virtual cArrayList<cString*>* splitCommandLine(const cString& text) = 0;
    // The run sequence's first step, before the application initialises: the UI layer opens
    // the screen here. Any status but success ends the run before it starts.
    virtual const cExitStatus* prepare() { return cExitStatus::ZEB_EXIT_SUCCESS; }
    // Called by the UI application when start-up has ended (the UI layer completes its menus).
    virtual void applicationInitialized() {}
    virtual const cExitStatus* run();
    virtual const cExitStatus* exit();
    virtual bool shouldQuitAfterFailedInitialize() { return false; }
    // Called after the run; nothing here.
    virtual void terminate() {}

    cArrayList<cString*>* getArguments() const { return mArguments.get(); }
    void setArguments(cArrayList<cString*>* arguments) { mArguments = arguments; }

    // The run sequence: prepare, initialise, run, the event loop when run succeeded, exit,
    // terminate, and the end of both singletons. Main thread only.
    static const cExitStatus* runApplication(cArrayList<cString*>* arguments);

    // What the end of a run waits for (its start's thread, the threads still letting go of their
    // objects) it waits for END_WAIT in all, whatever those threads do: every such wait lasts
    // until one deadline, set as the end begins (its event loop has ended), or when the end first
    // asks for it where nothing began it, and the same from then on, until the next end begins.
    // Main thread only.
    static constexpr std::chrono::seconds END_WAIT{3};
    static void beginEnd();
    static std::chrono::steady_clock::time_point getEndDeadline();

private:
    zebTypes::tPointer<cArrayList<cString*>> mArguments;
};

// The native application without a user interface: directories from the system and the
// splitting of command lines.
class cDefaultNativeApplication : public cNativeApplication
{
public:
    ZEB_DECLARE_CLASS(cDefaultNativeApplication)

    cString getApplicationDirectory() override;
    cString getWorkingDirectory() override;
    void setWorkingDirectory(const cString& directory) override;
    cArrayList<cString*>* splitCommandLine(const cString& text) override;
};

// The process entry of both programs: makes the argument list, runs the run sequence,
// prints the exit status ("%d", no line break) and returns it as the process exit code. Threads
// still at work once the end's deadline has passed are left: it says so on the error output,
// and the process ends at once with that status (std::quick_exit, the statics kept for those
// threads), the program's registered files removed (Platform/ForcedEnd.h).
int start(int argc, char** argv);

} // namespace zebCore
