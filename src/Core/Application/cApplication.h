#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cString;
template <class T> class cArrayList;

// The program's application object, a singleton whose most derived registered class is
// the program's own application class. The run sequence calls initialize, run and exit.
// Work handed over from other threads reaches the application's boundary-call listeners
// on the main thread.
class cApplication : public cTypedSingletonFactory<cApplication>,
                     public cThreadBoundaryCallEventProducer,
                     public cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cApplication)

    cApplication();
    ~cApplication() override;

    virtual cString getApplicationName() const;
    virtual bool initialize();
    virtual const cExitStatus* run();
    virtual const cExitStatus* exit() = 0;
    // A quit asked from outside the program (SIGTERM, SIGHUP or SIGINT: a logout, a terminal's
    // close, `kill`), on the main thread while its loop runs: the program quits as its own quit
    // does. False when it cannot, and the process then ends as the signal would have: so here.
    virtual bool quitAsked();

    void setApplicationName(const cString& name);
    cString getCompanyName() const;
    void setCompanyName(const cString& name);

    // The command-line arguments held by the native application, the program path first.
    static cArrayList<cString*>* getArguments();
    // The working directory when the program started, cached on the first call.
    static cString getInitialWorkingDirectory();
    // Changes the process's working directory, through the native application when there is
    // one.
    static void setWorkingDirectory(const cString& directory);

private:
    zebTypes::tPointer<cString> mApplicationName;
    zebTypes::tPointer<cString> mSecondText;
    zebTypes::tPointer<cString> mCompanyName;
};

} // namespace zebCore
