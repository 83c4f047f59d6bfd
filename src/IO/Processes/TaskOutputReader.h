#pragma once

#include <string>
#include <vector>

#include "IO/Locations/cUNCPath.h"
#include "Platform/ChildProcess.h"

namespace zebIO {

// Runs a tool plainly and collects what it writes to its standard output and its standard
// error while it runs, both at once so that neither fills up, then waits for its end.
class TaskOutputReader
{
public:
    // The tool and its arguments; nothing runs yet.
    TaskOutputReader(const cUNCPath& path, std::vector<std::string> arguments);

    // Starts the tool in this process's folder and reads both streams to their ends; false
    // when it cannot be started.
    bool launchTaskAndRunSynchronous();
    const std::string& standardOutputData() const { return mOutput.output; }
    const std::string& standardErrorData() const { return mOutput.error; }

private:
    std::string mProgram;
    std::vector<std::string> mArguments;
    zebPlatform::ChildOutput mOutput;
};

} // namespace zebIO
