#include "IO/Processes/cProcessHandle.h"

namespace zebIO {

cProcessHandle::cProcessHandle(std::unique_ptr<zebPlatform::ChildProcess> process, const bool& privileged)
    : mProcess(std::move(process))
    , mPrivileged(privileged)
{
}

cProcessHandle::~cProcessHandle() = default;

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cProcessHandle, ZEB_NO_FACTORY, zebCore::cObject)
