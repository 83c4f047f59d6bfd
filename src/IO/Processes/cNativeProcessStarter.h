#pragma once

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollection.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Processes/cProcessInfo.h"
#include "Platform/ChildProcess.h"

namespace zebIO {

// Starts processes and waits for them. A plain launch runs the program file itself (no shell,
// no search along a path) in the info's folder or else the program's own, with this process's
// standard streams. A launch with administrator rights goes through the platform's
// administrator launcher; the tool reports its result by printing its numeric exit status.
//
// Exit codes: 0 is success, 1 error, 2 cancel, 3 cancel with success; every other code (127
// for a program that could not be run, say) and an end by a signal are errors. A privileged
// tool's printed status counts; when it prints nothing, the launcher's own refusal codes count
// (cancelled: cancel; failed: error), and otherwise the status stays unknown.
class cNativeProcessStarter : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeProcessStarter)

    // Nothing without an info or a program. A launch that fails leaves ZEB_EXIT_ERROR and no
    // handle.
    static void startProcess(cProcessInfo* info);
    static void startProcesses(zebCore::cCollection<cProcessInfo*>* infos);
    // Waits for the info's process and stores how it ended; nothing without a handle. On the
    // main thread the periodic pool recycling is held meanwhile.
    static void waitForProcess(cProcessInfo* info);
    // Waits for every plain launch that still runs and stores how each plain launch ended;
    // privileged ones are skipped.
    static void waitForProcesses(zebCore::cCollection<cProcessInfo*>* infos);

    // The status of an end (see above).
    static const zebCore::cExitStatus* exitStatusOf(const zebPlatform::ChildExit& exit);
    // The status a privileged tool printed: its leading integer (blanks before it skipped);
    // null for no text, ZEB_EXIT_ERROR for a text that starts with no number.
    static const zebCore::cExitStatus* exitStatusOfText(const zebCore::cString& text);

    // Runs the tool plainly, waits for it and answers its whole standard output; null when it
    // cannot be started. What it wrote to its standard error comes back through the second
    // argument when given (null when it wrote nothing there).
    static zebCore::cString* runTool(const cUNCPath& path, const zebCore::cArrayList<zebCore::cString*>* arguments,
                                     zebCore::cString** standardError);
    // The same with administrator rights (the tool's standard output only).
    static zebCore::cString* runToolAsAdministrator(const cUNCPath& path,
                                                    const zebCore::cArrayList<zebCore::cString*>* arguments);
};

} // namespace zebIO
