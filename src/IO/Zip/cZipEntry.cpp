#include "IO/Zip/cZipEntry.h"

namespace zebIO {

cZipEntry::cZipEntry() = default;

zebCore::cString cZipEntry::getFilename() const
{
    if (isDirectory())
        return zebCore::cString();
    return zebCore::cString(mPath.getLastComponent());
}

cPath cZipEntry::getFolderPath() const
{
    if (mPath.getComponentCount() == 0)
        return cPath();
    if (isDirectory())
        return mPath;
    cPath folder = mPath.getParent(1);
    if (folder.getComponentCount() == 0)
        return cPath();
    return folder;
}

bool cZipEntry::isDirectory() const
{
    return mName.endsWith(static_cast<unsigned short>('/')) || mName.endsWith(static_cast<unsigned short>('\\'));
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cZipEntry, ZEB_FACTORY(zebIO::cZipEntry), zebCore::cObject)
