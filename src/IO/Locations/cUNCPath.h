#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"

namespace zebIO {

class cURI;

// A location made of an optional host and a path. Made from a plain path (relative or
// absolute), from "//host/path" (also written with "\"), or from a "file://" URL whose escapes
// are decoded; "localhost" is no host. A text that ends with "/" is a folder path.
class cUNCPath : public zebCore::cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cUNCPath)

    cUNCPath();
    explicit cUNCPath(const zebCore::cStringBase& text);
    explicit cUNCPath(const cPath& path);
    // The URI's host and path.
    explicit cUNCPath(const cURI& uri);
    // The relative path itself when it is absolute, else the base joined with it as
    // operator+ does.
    cUNCPath(const cUNCPath& base, const zebCore::cStringBase& relative);
    cUNCPath(const cUNCPath& other);
    cUNCPath& operator=(const cUNCPath& other);

    void parse(const zebCore::cStringBase& text);

    zebCore::cString getHost() const { return mHost; }
    // A copy of the path part.
    cPath getPath() const { return mPath; }
    // Whether the path ends with a separator.
    bool isDirectory() const { return mPath.isDirectory(); }
    bool isAbsolute() const { return mPath.isAbsolute(); }
    bool isEmpty() const { return mHost.isEmpty() && mPath.isEmpty(); }

    // A new path on the same host: this folder followed by the relative path; a path that is
    // not a folder loses its last component first. The result is normalised again, so ".."
    // in the relative path climbs; an absolute relative path is taken as relative.
    cUNCPath operator+(const cPath& relative) const;
    cUNCPath operator+(const zebCore::cStringBase& relative) const;
    cUNCPath operator+(const cUNCPath& relative) const;

    // The path without its last n components, as a folder; empty when n is not below the
    // number of components.
    cUNCPath getParent(const int& n) const;

    // Same host ignoring case and the same path components.
    bool equalsPath(const cUNCPath& other) const;
    bool equals(const zebCore::cObject* other) const override;
    int hashCode() const override;
    // Same host ignoring case and this path equal to or an ancestor of the other.
    bool contains(const cUNCPath& other) const;
    // Same host ignoring case and this path a proper ancestor of the other.
    bool isAncestorOf(const cUNCPath& other) const;
    // The path of the other relative to this folder; empty when it does not lie inside.
    cPath getRelativePath(const cUNCPath& other) const;

    // The plain path, or "//" + host + path when a host is set.
    zebCore::cStringBase toString() const override;
    void fromSerializedString(const zebCore::cString& text) override { parse(text); }
    // "file://", the host when set, then the path, each component escaped where a URI needs it
    // (a relative path gives "file:" + the relative path).
    zebCore::cString toURIString() const;
    // The path in this computer's file system; empty for a path on another host.
    std::string toFileSystemPath() const;

private:
    zebCore::cString mHost;
    cPath mPath;
};

} // namespace zebIO
