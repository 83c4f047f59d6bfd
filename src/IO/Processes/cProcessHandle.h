#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Platform/ChildProcess.h"

namespace zebIO {

// What a launch gave: the task of a plain launch, which can be waited for, or the pipe of a
// tool started with administrator rights, which reports through its standard output.
class cProcessHandle : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cProcessHandle)

    // A plain launch's task, or, with `privileged`, the pipe of a privileged one.
    cProcessHandle(std::unique_ptr<zebPlatform::ChildProcess> process, const bool& privileged);
    // Closes the pipe; a task that nobody waited for is reaped in the background.
    ~cProcessHandle() override;

    zebPlatform::ChildProcess* getTask() const { return mPrivileged ? nullptr : mProcess.get(); }
    zebPlatform::ChildProcess* getPipe() const { return mPrivileged ? mProcess.get() : nullptr; }
    // Either of the two.
    zebPlatform::ChildProcess* getProcess() const { return mProcess.get(); }

private:
    cProcessHandle(const cProcessHandle&) = delete;
    cProcessHandle& operator=(const cProcessHandle&) = delete;

    std::unique_ptr<zebPlatform::ChildProcess> mProcess;
    bool mPrivileged;
};

} // namespace zebIO
