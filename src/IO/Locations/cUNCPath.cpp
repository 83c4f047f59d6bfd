#include "IO/Locations/cUNCPath.h"

#include "IO/Locations/cURI.h"

namespace zebIO {

namespace {

zebCore::cString localHost(const zebCore::cStringBase& host)
{
    return host.equalsIgnoreCase("localhost") ? zebCore::cString() : zebCore::cString(host);
}

} // namespace

cUNCPath::cUNCPath() = default;

cUNCPath::cUNCPath(const zebCore::cStringBase& text)
{
    parse(text);
}

cUNCPath::cUNCPath(const cPath& path)
    : mPath(path)
{
}

cUNCPath::cUNCPath(const cURI& uri)
    : mHost(localHost(uri.getHost()))
    , mPath(uri.getPath())
{
}

cUNCPath::cUNCPath(const cUNCPath& base, const zebCore::cStringBase& relative)
{
    const cUNCPath other(relative);
    if (other.isAbsolute() || !other.mHost.isEmpty())
        *this = other;
    else
        *this = base + other.mPath;
}

cUNCPath::cUNCPath(const cUNCPath& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , zebCore::cSerializableObject(other)
    , mHost(other.mHost)
    , mPath(other.mPath)
{
}

cUNCPath& cUNCPath::operator=(const cUNCPath& other)
{
    mHost = other.mHost;
    mPath = other.mPath;
    return *this;
}

void cUNCPath::parse(const zebCore::cStringBase& input)
{
    zebCore::cStringBase text = input.replace(static_cast<unsigned short>('\\'), static_cast<unsigned short>('/'));
    mHost = zebCore::cString();
    if (text.length() >= 5 && text.substring(0, 4).equalsIgnoreCase("file:")) {
        const cURI uri(text);
        mHost = localHost(uri.getHost());
        mPath = uri.getPath();
        return;
    }
    if (text.startsWith(zebCore::cStringBase("//"))) {
        int end = text.indexOf(static_cast<unsigned short>('/'), 2);
        if (end < 0)
            end = text.length();
        if (end > 2)
            mHost = localHost(text.substring(2, end - 1));
        text = end < text.length() ? text.substring(end) : zebCore::cStringBase("/");
    }
    mPath.parse(text);
}

cUNCPath cUNCPath::operator+(const cPath& relative) const
{
    cUNCPath joined(*this);
    cPath folder = mPath;
    if (!folder.isDirectory() && folder.getComponentCount() > 0)
        folder = folder.getParent(1);
    joined.mPath = folder.append(relative);
    return joined;
}

cUNCPath cUNCPath::operator+(const zebCore::cStringBase& relative) const
{
    return *this + cPath(relative);
}

cUNCPath cUNCPath::operator+(const cUNCPath& relative) const
{
    return *this + relative.mPath;
}

cUNCPath cUNCPath::getParent(const int& n) const
{
    if (n >= mPath.getComponentCount())
        return cUNCPath();
    cUNCPath parent(*this);
    parent.mPath = mPath.getParent(n);
    return parent;
}

bool cUNCPath::equalsPath(const cUNCPath& other) const
{
    return mHost.equalsIgnoreCase(other.mHost) && mPath.equalsPath(other.mPath);
}

bool cUNCPath::equals(const zebCore::cObject* other) const
{
    const auto* path = dynamic_cast<const cUNCPath*>(other);
    return path != nullptr && equalsPath(*path);
}

int cUNCPath::hashCode() const
{
    return mHost.toLowerCase().hashCode() * 31 + mPath.hashCode();
}

bool cUNCPath::contains(const cUNCPath& other) const
{
    return mHost.equalsIgnoreCase(other.mHost) && mPath.contains(other.mPath);
}

bool cUNCPath::isAncestorOf(const cUNCPath& other) const
{
    return mHost.equalsIgnoreCase(other.mHost) && mPath.isAncestorOf(other.mPath);
}

cPath cUNCPath::getRelativePath(const cUNCPath& other) const
{
    if (!isAncestorOf(other))
        return cPath();
    zebCore::cStringBase text;
    for (int i = mPath.getComponentCount(); i < other.mPath.getComponentCount(); ++i) {
        if (!text.isEmpty())
            text.append("/");
        text.append(other.mPath.getComponent(i));
    }
    if (other.isDirectory())
        text.append("/");
    return cPath(text);
}

zebCore::cStringBase cUNCPath::toString() const
{
    if (mHost.isEmpty())
        return mPath.toString();
    zebCore::cStringBase path = mPath.toString();
    if (!path.startsWith(static_cast<unsigned short>('/')))
        path = "/" + path;
    return "//" + mHost + path;
}

zebCore::cString cUNCPath::toURIString() const
{
    // Each component escaped whole, so "?", "#" and "%" in names stay part of the path.
    zebCore::cStringBase path;
    for (int i = 0; i < mPath.getComponentCount(); ++i) {
        if (i > 0 || mPath.isAbsolute() || !mHost.isEmpty())
            path.append("/");
        path.append(cURI::encode(mPath.getComponent(i), true));
    }
    if (mPath.getComponentCount() == 0 ? mPath.isAbsolute() : mPath.isDirectory())
        path.append("/");
    // A relative path stays relative ("file:a/b"): "file://a/b" would make "a" the host.
    if (!mPath.isAbsolute() && mHost.isEmpty())
        return zebCore::cString("file:" + path);
    return zebCore::cString("file://" + cURI::encode(mHost) + path);
}

std::string cUNCPath::toFileSystemPath() const
{
    if (!mHost.isEmpty())
        return std::string();
    return mPath.toString().toStdString();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cUNCPath, ZEB_FACTORY(zebIO::cUNCPath), zebCore::cSerializableObject)
