#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Text/cString.h"
#include "Platform/ChildProcess.h"

namespace zebIO {

class cProcessInfo;

// The task of a plain launch of a process info: the program file itself (no shell, no search
// along a path) with the info's arguments, in the info's working folder or else the program's
// own, with this process's standard streams but those the info pipes. Once launched it is the
// task the info's handle holds, and it is waited for as any task is.
class cMacProcess : public zebPlatform::ChildProcess
{
public:
    // Takes the info's arguments. The info is not held: it holds the handle that will hold
    // this task.
    explicit cMacProcess(cProcessInfo* info);

    // The arguments of the launch, in order (none for null).
    void setArguments(const zebCore::cArrayList<zebCore::cString*>* arguments);
    // Launches with the info; false without an info or a program, or when it cannot be
    // started.
    bool runProcess();

    bool isRunning() override;
    zebPlatform::ChildExit wait() override;
    zebPlatform::ChildOutput readToEnd() override;
    void closeInput() override;
    bool endsWithin(std::chrono::milliseconds limit) override;
    void stopWaiting() override;
    zebPlatform::ChildEnding end(std::chrono::milliseconds grace, std::chrono::milliseconds killWait) override;

    // The texts of the arguments, in order (null entries as empty texts).
    static std::vector<std::string> argumentsOf(const zebCore::cArrayList<zebCore::cString*>* arguments);

private:
    cProcessInfo* mProcessInfo;
    std::vector<std::string> mArguments;
    std::unique_ptr<zebPlatform::ChildProcess> mLaunched;
};

} // namespace zebIO
