#include "IO/Processes/cProcessStarter.h"

#include "IO/Processes/cNativeProcessStarter.h"

namespace zebIO {

namespace processStarter {

bool mayStillSucceed(const zebCore::cExitStatus* status)
{
    return status == nullptr || status == zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
}

} // namespace processStarter

cProcessStarter::cProcessStarter()
    : mWaitForExit(new zebCore::cBoolean(false))
    , mSecondaryFlag(new zebCore::cBoolean(false))
{
}

cProcessStarter::~cProcessStarter() = default;

bool cProcessStarter::setProcessInfo(cProcessInfo* info)
{
    mProcessInfo = info;
    return true;
}

bool cProcessStarter::setWaitForExit(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mWaitForExit = flag;
    return true;
}

bool cProcessStarter::setSecondaryFlag(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mSecondaryFlag = flag;
    return true;
}

void cProcessStarter::run()
{
    if (!mProcessInfo)
        return;
    cNativeProcessStarter::startProcess(mProcessInfo.get());
    if (mWaitForExit->get() && processStarter::mayStillSucceed(mProcessInfo->getExitStatus()))
        waitFor();
}

const zebCore::cExitStatus* cProcessStarter::waitFor()
{
    if (!mProcessInfo)
        return nullptr;
    if (processStarter::mayStillSucceed(mProcessInfo->getExitStatus()))
        cNativeProcessStarter::waitForProcess(mProcessInfo.get());
    const zebCore::cExitStatus* status = mProcessInfo->getExitStatus();
    setExitStatus(status);
    return status;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cProcessStarter, ZEB_FACTORY(zebIO::cProcessStarter), zebCore::cRunnable, zebCore::cWaitable)
