/*
 * Splits a file name at its last dot into name and extension, and joins the two again on request.
 */
#include "IO/Locations/cFilename.h"

namespace zebIO {

cFilename::cFilename() = default;

cFilename::cFilename(const zebCore::cStringBase& fullName)
{
    const int dot = fullName.lastIndexOf(static_cast<unsigned short>('.'));
    if (dot < 0) {
        mName = zebCore::cString(fullName);
    } else {
        // For a.tar.gz the last dot is at index 5, so the name is characters 0 to 4, a.tar, and
        // the extension is gz.
        mName = zebCore::cString(fullName.substring(0, dot - 1)); // the end index is inclusive
        mExtension = zebCore::cString(fullName.substring(dot + 1));
    }
}

cFilename::cFilename(const cFilename& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , mName(other.mName)
    , mExtension(other.mExtension)
{
}

cFilename& cFilename::operator=(const cFilename& other)
{
    mName = other.mName;
    mExtension = other.mExtension;
    return *this;
}

zebCore::cString cFilename::getFullName() const
{
    // Without an extension no dot is added.
    if (mExtension.isEmpty())
        return mName;
    return zebCore::cString(mName + "." + mExtension);
}

zebCore::cStringBase cFilename::toString() const
{
    return getFullName();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFilename, ZEB_FACTORY(zebIO::cFilename), zebCore::cObject)
