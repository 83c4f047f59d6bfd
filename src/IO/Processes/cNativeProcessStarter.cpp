#include "IO/Processes/cNativeProcessStarter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Application/cPoolRecycling.h"
#include "IO/Processes/TaskOutputReader.h"
#include "IO/Processes/cMacProcess.h"
#include "Platform/AdministratorLauncher.h"
#include "Platform/RunLoop.h"

namespace zebIO {

using zebCore::cExitStatus;

void cNativeProcessStarter::startProcess(cProcessInfo* info)
{
    if (info == nullptr || info->getExecutablePath() == nullptr)
        return;
    std::unique_ptr<zebPlatform::ChildProcess> process;
    if (info->isRunAsAdministrator()) {
        process = zebPlatform::AdministratorLauncher::getShared().start(
            info->getExecutablePath()->toFileSystemPath(), cMacProcess::argumentsOf(info->getArguments()),
            info->getStreams() & zebPlatform::ChildProcess::PIPE_INPUT);
    } else {
        auto task = std::make_unique<cMacProcess>(info);
        if (task->runProcess())
            process = std::move(task);
    }
    if (!process) {
        info->setExitStatus(cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    info->setProcessHandle(new cProcessHandle(std::move(process), info->isRunAsAdministrator()));
}

void cNativeProcessStarter::startProcesses(zebCore::cCollection<cProcessInfo*>* infos)
{
    if (infos == nullptr)
        return;
    for (int i = 0; i < infos->size(); ++i)
        startProcess(infos->getAt(i));
}

void cNativeProcessStarter::waitForProcess(cProcessInfo* info)
{
    cProcessHandle* handle = info != nullptr ? info->getProcessHandle() : nullptr;
    if (handle == nullptr)
        return;
    if (zebPlatform::ChildProcess* task = handle->getTask()) {
        // The main thread's pool is not recycled while it waits here.
        const bool onMainThread = zebPlatform::RunLoop::main().isCurrent();
        const bool allowed = zebCore::cPoolRecycling::isAllowed();
        if (onMainThread)
            zebCore::cPoolRecycling::setAllowed(false);
        // Read to its end, so that the child never waits on a full pipe; nobody else reads it.
        if ((info->getStreams() & zebPlatform::ChildProcess::CAPTURE_OUTPUT) != 0)
            task->readToEnd();
        const zebPlatform::ChildExit exit = task->wait();
        if (onMainThread)
            zebCore::cPoolRecycling::setAllowed(allowed);
        info->setExitStatus(exitStatusOf(exit));
    } else if (zebPlatform::ChildProcess* pipe = handle->getPipe()) {
        const zebCore::cString output(pipe->readToEnd().output);
        const zebPlatform::ChildExit exit = pipe->wait();
        if (const cExitStatus* printed = exitStatusOfText(output))
            info->setExitStatus(printed);
        else if (exit.exited && exit.code == zebPlatform::AdministratorLauncher::CANCELLED)
            info->setExitStatus(cExitStatus::ZEB_EXIT_CANCEL);
        else if (exit.exited && exit.code == zebPlatform::AdministratorLauncher::FAILED)
            info->setExitStatus(cExitStatus::ZEB_EXIT_ERROR);
    }
}

void cNativeProcessStarter::waitForProcesses(zebCore::cCollection<cProcessInfo*>* infos)
{
    if (infos == nullptr)
        return;
    for (int i = 0; i < infos->size(); ++i) {
        cProcessInfo* info = infos->getAt(i);
        cProcessHandle* handle = info != nullptr ? info->getProcessHandle() : nullptr;
        zebPlatform::ChildProcess* task = handle != nullptr ? handle->getTask() : nullptr;
        // One that ended already answers at once.
        if (task != nullptr && (task->isRunning() || info->getExitStatus() == nullptr))
            info->setExitStatus(exitStatusOf(task->wait()));
    }
}

const cExitStatus* cNativeProcessStarter::exitStatusOf(const zebPlatform::ChildExit& exit)
{
    if (!exit.exited)
        return cExitStatus::ZEB_EXIT_ERROR;
    switch (exit.code) {
    case 0:
        return cExitStatus::ZEB_EXIT_SUCCESS;
    case 2:
        return cExitStatus::ZEB_EXIT_CANCEL;
    case 3:
        return cExitStatus::ZEB_EXIT_CANCEL_SUCCESS;
    default:
        return cExitStatus::ZEB_EXIT_ERROR;
    }
}

const cExitStatus* cNativeProcessStarter::exitStatusOfText(const zebCore::cString& text)
{
    const zebCore::cString trimmed = text.trim();
    if (trimmed.isEmpty())
        return nullptr;
    const std::string bytes = trimmed.toStdString();
    std::size_t at = bytes[0] == '-' || bytes[0] == '+' ? 1 : 0;
    const std::size_t digits = at;
    long long value = 0;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && value < 1000000; ++at)
        value = value * 10 + (bytes[at] - '0');
    if (at == digits)
        return cExitStatus::ZEB_EXIT_ERROR;
    return exitStatusOf(zebPlatform::ChildExit{true, static_cast<int>(bytes[0] == '-' ? -value : value), 0});
}

zebCore::cString* cNativeProcessStarter::runTool(const cUNCPath& path,
                                                 const zebCore::cArrayList<zebCore::cString*>* arguments,
                                                 zebCore::cString** standardError)
{
    if (standardError != nullptr)
        *standardError = nullptr;
    TaskOutputReader reader(path, cMacProcess::argumentsOf(arguments));
    if (!reader.launchTaskAndRunSynchronous())
        return nullptr;
    if (standardError != nullptr && !reader.standardErrorData().empty())
        *standardError = new zebCore::cString(reader.standardErrorData());
    return new zebCore::cString(reader.standardOutputData());
}

zebCore::cString* cNativeProcessStarter::runToolAsAdministrator(const cUNCPath& path,
                                                                const zebCore::cArrayList<zebCore::cString*>* arguments)
{
    std::unique_ptr<zebPlatform::ChildProcess> process = zebPlatform::AdministratorLauncher::getShared().start(
        path.toFileSystemPath(), cMacProcess::argumentsOf(arguments), 0);
    if (!process)
        return nullptr;
    const zebPlatform::ChildOutput output = process->readToEnd();
    process->wait();
    return new zebCore::cString(output.output);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cNativeProcessStarter, ZEB_NO_FACTORY, zebCore::cObject)
