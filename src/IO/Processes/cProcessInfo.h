#pragma once

#include <chrono>
#include <mutex>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Processes/cProcessHandle.h"

namespace zebIO {

// A process to start: the program file, its arguments (without the program's name; none when
// null), the folder it runs in (null: the program's own folder) and whether it runs with
// administrator rights, and the streams it gets beyond this process's own; then what the
// launch gave (a handle) and how it ended (null until known).
class cProcessInfo : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cProcessInfo)

    cProcessInfo();
    ~cProcessInfo() override;

    cUNCPath* getExecutablePath() const { return mExecutablePath.get(); }
    // Null is ignored.
    void setExecutablePath(cUNCPath* path);
    cUNCPath* getWorkingDirectory() const { return mWorkingDirectory.get(); }
    void setWorkingDirectory(cUNCPath* folder) { mWorkingDirectory = folder; }
    // Callers fill the list in place.
    zebCore::cArrayList<zebCore::cString*>* getArguments() const { return mArguments.get(); }
    void setArguments(zebCore::cArrayList<zebCore::cString*>* arguments) { mArguments = arguments; }
    bool isRunAsAdministrator() const { return mRunAsAdministrator; }
    void setRunAsAdministrator(const bool& runAsAdministrator) { mRunAsAdministrator = runAsAdministrator; }

    // zebPlatform::ChildProcess::PIPE_INPUT and CAPTURE_OUTPUT (a wait then reads the output
    // and drops it); a launch with administrator rights captures its output whatever is set.
    int getStreams() const { return mStreams; }
    void setStreams(int streams) { mStreams = streams; }

    // The handle is set by the launch, on whatever thread runs it; a handle set after a close of
    // the input or a stop of the waits asked below takes them at once.
    cProcessHandle* getProcessHandle() const;
    void setProcessHandle(cProcessHandle* handle);
    // Any thread, before the launch or after it: the process's piped input comes to its end.
    void closeInput();
    // Any thread: whether the process ends within the time (true without one: not launched yet,
    // or the launch failed).
    bool endsWithin(std::chrono::milliseconds limit);
    // Any thread, before the launch or after it: a wait for the process returns at once, its end
    // not known (see zebPlatform::ChildProcess::stopWaiting).
    void stopWaiting();
    // Any thread: a process that has not ended is made to end (see
    // zebPlatform::ChildProcess::end); not launched yet, or its launch failed, it counts as
    // ended.
    zebPlatform::ChildEnding end(std::chrono::milliseconds grace, std::chrono::milliseconds killWait);
    const zebCore::cExitStatus* getExitStatus() const { return mExitStatus.get(); }
    void setExitStatus(const zebCore::cExitStatus* status) { mExitStatus = status; }

private:
    cProcessInfo(const cProcessInfo&) = delete;
    cProcessInfo& operator=(const cProcessInfo&) = delete;

    // The handle as it stands, held for a call made outside the lock (the calls block).
    zebTypes::tPointer<cProcessHandle> heldHandle() const;

    zebTypes::tPointer<cUNCPath> mExecutablePath;
    zebTypes::tPointer<cUNCPath> mWorkingDirectory;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> mArguments;
    bool mRunAsAdministrator = false;
    int mStreams = 0;
    mutable std::mutex mHandleLock;
    zebTypes::tPointer<cProcessHandle> mProcessHandle;
    bool mInputClosed = false;
    bool mWaitsStopped = false;
    zebTypes::tPointer<const zebCore::cExitStatus> mExitStatus;
};

} // namespace zebIO
