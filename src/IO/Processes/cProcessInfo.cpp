#include "IO/Processes/cProcessInfo.h"

namespace zebIO {

cProcessInfo::cProcessInfo() = default;

cProcessInfo::~cProcessInfo() = default;

void cProcessInfo::setExecutablePath(cUNCPath* path)
{
    if (path != nullptr)
        mExecutablePath = path;
}

cProcessHandle* cProcessInfo::getProcessHandle() const
{
    std::lock_guard<std::mutex> lock(mHandleLock);
    return mProcessHandle.get();
}

void cProcessInfo::setProcessHandle(cProcessHandle* handle)
{
    std::lock_guard<std::mutex> lock(mHandleLock);
    mProcessHandle = handle;
    zebPlatform::ChildProcess* process = handle != nullptr ? handle->getProcess() : nullptr;
    if (process == nullptr)
        return;
    if (mInputClosed)
        process->closeInput();
    if (mWaitsStopped)
        process->stopWaiting();
}

void cProcessInfo::closeInput()
{
    std::lock_guard<std::mutex> lock(mHandleLock);
    mInputClosed = true;
    if (mProcessHandle && mProcessHandle->getProcess() != nullptr)
        mProcessHandle->getProcess()->closeInput();
}

zebTypes::tPointer<cProcessHandle> cProcessInfo::heldHandle() const
{
    std::lock_guard<std::mutex> lock(mHandleLock);
    return mProcessHandle;
}

bool cProcessInfo::endsWithin(std::chrono::milliseconds limit)
{
    const zebTypes::tPointer<cProcessHandle> handle = heldHandle();
    return !handle || handle->getProcess() == nullptr || handle->getProcess()->endsWithin(limit);
}

zebPlatform::ChildEnding cProcessInfo::end(std::chrono::milliseconds grace, std::chrono::milliseconds killWait)
{
    const zebTypes::tPointer<cProcessHandle> handle = heldHandle();
    if (!handle || handle->getProcess() == nullptr)
        return zebPlatform::ChildEnding{};
    return handle->getProcess()->end(grace, killWait);
}

void cProcessInfo::stopWaiting()
{
    std::lock_guard<std::mutex> lock(mHandleLock);
    mWaitsStopped = true;
    if (mProcessHandle && mProcessHandle->getProcess() != nullptr)
        mProcessHandle->getProcess()->stopWaiting();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cProcessInfo, ZEB_FACTORY(zebIO::cProcessInfo), zebCore::cObject)
