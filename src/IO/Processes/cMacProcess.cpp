#include "IO/Processes/cMacProcess.h"

#include "IO/Processes/cProcessInfo.h"

namespace zebIO {

cMacProcess::cMacProcess(cProcessInfo* info)
    : mProcessInfo(info)
{
    if (info != nullptr)
        setArguments(info->getArguments());
}

void cMacProcess::setArguments(const zebCore::cArrayList<zebCore::cString*>* arguments)
{
    mArguments = argumentsOf(arguments);
}

bool cMacProcess::runProcess()
{
    if (mProcessInfo == nullptr || mProcessInfo->getExecutablePath() == nullptr || mLaunched)
        return false;
    const cUNCPath& program = *mProcessInfo->getExecutablePath();
    const cUNCPath* folder = mProcessInfo->getWorkingDirectory();
    mLaunched = zebPlatform::ChildProcess::start(program.toFileSystemPath(), mArguments,
                                                 (folder != nullptr ? *folder : program.getParent(1)).toFileSystemPath(),
                                                 mProcessInfo->getStreams());
    return mLaunched != nullptr;
}

bool cMacProcess::isRunning()
{
    return mLaunched && mLaunched->isRunning();
}

zebPlatform::ChildExit cMacProcess::wait()
{
    return mLaunched ? mLaunched->wait() : zebPlatform::ChildExit{};
}

zebPlatform::ChildOutput cMacProcess::readToEnd()
{
    return mLaunched ? mLaunched->readToEnd() : zebPlatform::ChildOutput{};
}

void cMacProcess::closeInput()
{
    if (mLaunched)
        mLaunched->closeInput();
}

bool cMacProcess::endsWithin(std::chrono::milliseconds limit)
{
    return !mLaunched || mLaunched->endsWithin(limit);
}

void cMacProcess::stopWaiting()
{
    if (mLaunched)
        mLaunched->stopWaiting();
}

zebPlatform::ChildEnding cMacProcess::end(std::chrono::milliseconds grace, std::chrono::milliseconds killWait)
{
    return mLaunched ? mLaunched->end(grace, killWait) : zebPlatform::ChildEnding{};
}

std::vector<std::string> cMacProcess::argumentsOf(const zebCore::cArrayList<zebCore::cString*>* arguments)
{
    std::vector<std::string> words;
    if (arguments != nullptr)
        for (int i = 0; i < arguments->size(); ++i) {
            const zebCore::cString* argument = arguments->getAt(i);
            words.push_back(argument != nullptr ? argument->toStdString() : std::string());
        }
    return words;
}

} // namespace zebIO
