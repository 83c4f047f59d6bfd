#include "IO/cPath.h"

namespace zebIO {

cPath::cPath() = default;

cPath::cPath(const zebCore::cStringBase& text)
{
    parse(text);
}

cPath::cPath(const cPath& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , mComponents(other.mComponents)
    , mAbsolute(other.mAbsolute)
    , mDirectory(other.mDirectory)
{
}

cPath& cPath::operator=(const cPath& other)
{
    mComponents = other.mComponents;
    mAbsolute = other.mAbsolute;
    mDirectory = other.mDirectory;
    return *this;
}

void cPath::parse(const zebCore::cStringBase& text)
{
    const zebCore::cStringBase slashed = text.replace(static_cast<unsigned short>('\\'), static_cast<unsigned short>('/'));
    mComponents.clear();
    mAbsolute = slashed.startsWith(static_cast<unsigned short>('/'));
    mDirectory = false;

    const int length = slashed.length();
    zebCore::cStringBase part;
    int start = 0;
    while (start <= length) {
        int end = slashed.indexOf(static_cast<unsigned short>('/'), start);
        if (end < 0)
            end = length;
        // The end index of substring is inclusive.
        part = end > start ? slashed.substring(start, end - 1) : zebCore::cStringBase();
        if (part == "..") {
            if (!mComponents.empty() && mComponents.back() != "..")
                mComponents.pop_back();
            else if (!mAbsolute)
                mComponents.push_back(part);
        } else if (!part.isEmpty() && part != ".") {
            mComponents.push_back(part);
        }
        start = end + 1;
    }
    // The last part decides: "a/", "a/." and "a/b/.." name folders.
    mDirectory = length > 0 && (part.isEmpty() || part == "." || part == "..");
    if (mComponents.empty() && !mAbsolute)
        mDirectory = false;
}

cFilename cPath::getFilename() const
{
    if (mComponents.empty() || mDirectory)
        return cFilename();
    return cFilename(mComponents.back());
}

zebCore::cStringBase cPath::toString() const
{
    zebCore::cStringBase text;
    if (mAbsolute)
        text.append("/");
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        if (i > 0)
            text.append("/");
        text.append(mComponents[i]);
    }
    if (mDirectory && !mComponents.empty())
        text.append("/");
    return text;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cPath, ZEB_FACTORY(zebIO::cPath), zebCore::cObject)
