#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"
#include "IO/cFilename.h"

namespace zebIO {

// A path as a list of components, with an absolute flag (leading "/") and a folder flag
// (trailing "/"). Parsing reads "\" as "/", drops empty and "." components and resolves
// "..": a ".." that would climb above the root of an absolute path is dropped, so no
// absolute path ever keeps one; a relative path keeps its leading ".." components.
class cPath : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPath)

    cPath();
    explicit cPath(const zebCore::cStringBase& text);
    cPath(const cPath& other);
    cPath& operator=(const cPath& other);

    // Replaces the path by the parsed text.
    void parse(const zebCore::cStringBase& text);

    bool isAbsolute() const { return mAbsolute; }
    // Whether the path names a folder (its text ended with "/", ".", or "..").
    bool isDirectory() const { return mDirectory; }
    int getComponentCount() const { return static_cast<int>(mComponents.size()); }

    // The last component split into name and extension; empty for a folder path or a path
    // without components.
    cFilename getFilename() const;

    // The components joined with "/", with a leading "/" when absolute and a trailing "/"
    // when a folder.
    zebCore::cStringBase toString() const override;

private:
    std::vector<zebCore::cStringBase> mComponents;
    bool mAbsolute = false;
    bool mDirectory = false;
};

} // namespace zebIO
