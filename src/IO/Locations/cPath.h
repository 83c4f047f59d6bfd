#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cFilename.h"

namespace zebCore {
template <class T> class cArrayList;
}

namespace zebIO {

// A path as a list of components, with an absolute flag (leading "/") and a folder flag
// (trailing "/"). Parsing reads "\" as "/", drops empty and "." components and resolves
// "..": a ".." that would climb above the root of an absolute path is dropped, so no
// absolute path ever keeps one; a relative path keeps its leading ".." components.
// Folder-confinement tests compare these normalised components.
class cPath : public zebCore::cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cPath)

    cPath();
    explicit cPath(const zebCore::cStringBase& text);
    // An absolute text gives that path; otherwise the base's flag and components, less its last
    // component when the base is not a folder and the text adds components, then the text's
    // components, normalised.
    cPath(const cPath& base, const zebCore::cStringBase& relative);
    cPath(const cPath& other);
    cPath& operator=(const cPath& other);

    // Replaces the path by the parsed text.
    void parse(const zebCore::cStringBase& text);

    bool isAbsolute() const { return mAbsolute; }
    // Whether the path names a folder (its text ended with "/", ".", or "..").
    bool isDirectory() const { return mDirectory; }
    void setDirectory(const bool& directory) { mDirectory = directory && (mAbsolute || !mComponents.empty()); }
    bool isEmpty() const { return mComponents.empty() && !mAbsolute; }
    int getComponentCount() const { return static_cast<int>(mComponents.size()); }
    // The component at index; empty outside the path.
    zebCore::cStringBase getComponent(const int& index) const;
    // The last component; empty for a path without components.
    zebCore::cStringBase getLastComponent() const;
    // A new list (left to the current pool) of new strings, one per component.
    zebCore::cArrayList<zebCore::cString*>* getComponents() const;

    // The last component split into name and extension; empty for a folder path or a path
    // without components.
    cFilename getFilename() const;

    // The path without its last n components, as a folder path (the empty relative path, or
    // the root, when n is not below the count).
    cPath getParent(const int& n) const;
    // This path followed by the other's components (its absolute flag is ignored), normalised
    // again so that leading ".." components of the other climb out of this one.
    cPath append(const cPath& other) const;

    // Same absolute flag and the same components (the folder flag is not compared).
    bool equalsPath(const cPath& other) const;
    bool equals(const zebCore::cObject* other) const override;
    int hashCode() const override;
    // Same absolute flag, and this path's components a proper prefix of the other's.
    bool isAncestorOf(const cPath& other) const;
    // Equal to or an ancestor of the other.
    bool contains(const cPath& other) const { return equalsPath(other) || isAncestorOf(other); }

    // The components joined with "/", with a leading "/" when absolute and a trailing "/"
    // when a folder.
    zebCore::cStringBase toString() const override;
    void fromSerializedString(const zebCore::cString& text) override { parse(text); }

private:
    void push(const zebCore::cStringBase& component);

    std::vector<zebCore::cStringBase> mComponents;
    bool mAbsolute = false;
    bool mDirectory = false;
};

} // namespace zebIO
