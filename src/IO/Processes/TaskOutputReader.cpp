#include "IO/Processes/TaskOutputReader.h"

#include <memory>
#include <utility>

namespace zebIO {

TaskOutputReader::TaskOutputReader(const cUNCPath& path, std::vector<std::string> arguments)
    : mProgram(path.toFileSystemPath())
    , mArguments(std::move(arguments))
{
}

bool TaskOutputReader::launchTaskAndRunSynchronous()
{
    std::unique_ptr<zebPlatform::ChildProcess> task = zebPlatform::ChildProcess::start(
        mProgram, mArguments, std::string(),
        zebPlatform::ChildProcess::CAPTURE_OUTPUT | zebPlatform::ChildProcess::CAPTURE_ERROR);
    if (!task)
        return false;
    mOutput = task->readToEnd();
    task->wait();
    return true;
}

} // namespace zebIO
