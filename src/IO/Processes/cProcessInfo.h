#pragma once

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
// administrator rights; then what the launch gave (a handle) and how it ended (null until
// known).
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

    cProcessHandle* getProcessHandle() const { return mProcessHandle.get(); }
    void setProcessHandle(cProcessHandle* handle) { mProcessHandle = handle; }
    const zebCore::cExitStatus* getExitStatus() const { return mExitStatus.get(); }
    void setExitStatus(const zebCore::cExitStatus* status) { mExitStatus = status; }

private:
    cProcessInfo(const cProcessInfo&) = delete;
    cProcessInfo& operator=(const cProcessInfo&) = delete;

    zebTypes::tPointer<cUNCPath> mExecutablePath;
    zebTypes::tPointer<cUNCPath> mWorkingDirectory;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> mArguments;
    bool mRunAsAdministrator = false;
    zebTypes::tPointer<cProcessHandle> mProcessHandle;
    zebTypes::tPointer<const zebCore::cExitStatus> mExitStatus;
};

} // namespace zebIO
