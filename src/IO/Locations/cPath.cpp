#include "IO/Locations/cPath.h"

#include "Core/Collections/cArrayList.h"

namespace zebIO {

cPath::cPath() = default;

cPath::cPath(const zebCore::cStringBase& text)
{
    parse(text);
}

cPath::cPath(const cPath& base, const zebCore::cStringBase& relative)
{
    const cPath other(relative);
    if (other.isAbsolute()) {
        *this = other;
        return;
    }
    mAbsolute = base.mAbsolute;
    mComponents = base.mComponents;
    mDirectory = base.mDirectory;
    const bool adds = other.getComponentCount() > 0;
    if (!adds)
        return;
    if (!base.mDirectory && !mComponents.empty() && mComponents.back() != "..")
        mComponents.pop_back();
    for (const zebCore::cStringBase& component : other.mComponents)
        push(component);
    mDirectory = other.mDirectory;
    if (mComponents.empty() && !mAbsolute)
        mDirectory = false;
}

cPath::cPath(const cPath& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , zebCore::cSerializableObject(other)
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

void cPath::push(const zebCore::cStringBase& part)
{
    if (part == "..") {
        if (!mComponents.empty() && mComponents.back() != "..")
            mComponents.pop_back();
        else if (!mAbsolute)
            mComponents.push_back(part);
    } else if (!part.isEmpty() && part != ".") {
        mComponents.push_back(part);
    }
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
        push(part);
        start = end + 1;
    }
    // The last part decides: "a/", "a/." and "a/b/.." name folders.
    mDirectory = length > 0 && (part.isEmpty() || part == "." || part == "..");
    if (mComponents.empty() && !mAbsolute)
        mDirectory = false;
}

zebCore::cStringBase cPath::getComponent(const int& index) const
{
    if (index < 0 || index >= getComponentCount())
        return zebCore::cStringBase();
    return mComponents[static_cast<std::size_t>(index)];
}

zebCore::cStringBase cPath::getLastComponent() const
{
    return mComponents.empty() ? zebCore::cStringBase() : mComponents.back();
}

zebCore::cArrayList<zebCore::cString*>* cPath::getComponents() const
{
    auto* list = new zebCore::cArrayList<zebCore::cString*>(getComponentCount());
    for (const zebCore::cStringBase& component : mComponents)
        list->add(new zebCore::cString(component));
    return list;
}

cFilename cPath::getFilename() const
{
    if (mComponents.empty() || mDirectory)
        return cFilename();
    return cFilename(mComponents.back());
}

cPath cPath::getParent(const int& n) const
{
    cPath parent(*this);
    const int keep = n <= 0 ? getComponentCount() : getComponentCount() - n;
    parent.mComponents.resize(static_cast<std::size_t>(keep > 0 ? keep : 0));
    parent.mDirectory = parent.mAbsolute || !parent.mComponents.empty();
    return parent;
}

cPath cPath::append(const cPath& other) const
{
    cPath joined(*this);
    for (const zebCore::cStringBase& component : other.mComponents)
        joined.push(component);
    joined.mDirectory = other.getComponentCount() > 0 ? other.mDirectory : mDirectory;
    if (joined.mComponents.empty() && !joined.mAbsolute)
        joined.mDirectory = false;
    return joined;
}

bool cPath::equalsPath(const cPath& other) const
{
    return mAbsolute == other.mAbsolute && mComponents.size() == other.mComponents.size()
           && std::equal(mComponents.begin(), mComponents.end(), other.mComponents.begin(),
                         [](const zebCore::cStringBase& a, const zebCore::cStringBase& b) { return a.equals(b); });
}

bool cPath::equals(const zebCore::cObject* other) const
{
    const auto* path = dynamic_cast<const cPath*>(other);
    return path != nullptr && equalsPath(*path);
}

int cPath::hashCode() const
{
    int hash = mAbsolute ? 1 : 0;
    for (const zebCore::cStringBase& component : mComponents)
        hash = hash * 31 + component.hashCode();
    return hash;
}

bool cPath::isAncestorOf(const cPath& other) const
{
    if (mAbsolute != other.mAbsolute || mComponents.size() >= other.mComponents.size())
        return false;
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        if (!mComponents[i].equals(other.mComponents[i]))
            return false;
    // A relative path that climbs ("..") contains nothing it could name for certain.
    return mAbsolute || mComponents.empty() || mComponents.front() != "..";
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

ZEB_DEFINE_CLASS(zebIO::cPath, ZEB_FACTORY(zebIO::cPath), zebCore::cSerializableObject)
