#include "IO/Processes/cProcessInfo.h"

namespace zebIO {

cProcessInfo::cProcessInfo() = default;

cProcessInfo::~cProcessInfo() = default;

void cProcessInfo::setExecutablePath(cUNCPath* path)
{
    if (path != nullptr)
        mExecutablePath = path;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cProcessInfo, ZEB_FACTORY(zebIO::cProcessInfo), zebCore::cObject)
