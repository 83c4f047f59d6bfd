#pragma once

#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"

namespace zebIO {

// A file or folder of the file system, named by a path; making one touches nothing, and the
// file need not exist. Operations that fail answer false and change nothing they can avoid.
class cFile : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cFile)

    cFile();
    explicit cFile(const cUNCPath& path);
    cFile(const cFile& other);
    cFile& operator=(const cFile& other);

    const cUNCPath& getPath() const { return mPath; }
    // The last component of the path.
    zebCore::cString getName() const;
    // The path in this computer's file system ("" for a path on another host).
    std::string toFileSystemPath() const;
    // A "file:///" location of the path.
    cURI toURI() const;

    // Whether something exists at the path (a link counts by its target).
    bool exists() const;
    bool isDirectory() const;
    // Whether the file exists and can be read, or written, now.
    bool isReadable() const;
    bool isWritable() const;
    // Does nothing: permissions are left as the system has them.
    void setWritable() {}
    // The size in bytes; 0 when unavailable.
    long long getSize() const;

    // Makes the missing parent folders first when asked (false when that fails), then makes
    // an empty file, replacing an existing one.
    bool create(const bool& makeParents);
    // Deletes the file or the empty folder (one that holds only ".DS_Store" counts as empty).
    bool remove();
    // When the path names an existing folder, deletes it with its contents (or moves it to the
    // trash) and answers true; links inside are removed, never followed.
    bool removeDirectory(const bool& toTrash = false);
    // Copies to the target path, or into the target when it is an existing folder; false when
    // this is missing or a folder, or the target exists.
    bool copyTo(const cFile& target) const;
    // Moves to the same folder under the new name; false when this is missing or the target
    // exists. Afterwards this object names the new path.
    bool rename(const zebCore::cStringBase& name);
    bool renameTo(const zebCore::cStringBase& name) { return rename(name); }
    // Moves the file or folder into the user's trash.
    bool recycle();
    // Makes the folder (for a folder path) or the parent folder (for a file path), with every
    // missing parent; true when it then exists as a folder.
    bool makeParentDirectories() const;
    // The same through "mkdir -p" run with administrator rights.
    bool makeDirectories() const;
    // Gives the file to the current user through "chown" run with administrator rights
    // (a link itself, never its target).
    bool takeOwnership() const;
    // Only when this file exists and is no folder: puts the replacement in its place in one
    // step (the old file stays whole when that fails) and answers true. The file keeps its
    // permission bits.
    bool replaceWith(const cFile& replacement);

    // A new file (left to the current pool) in this process's private temporary folder, named
    // after the application, "_" and a unique part, then "." and the extension when one is
    // given. It is created, empty and readable by this user only, so no other process can
    // take its name first.
    static cFile* createTemporaryFile(const zebCore::cStringBase& extension = zebCore::cStringBase());
    // The same in the given folder.
    static cFile* createTemporaryFileIn(const cUNCPath& folder,
                                        const zebCore::cStringBase& extension = zebCore::cStringBase());

    bool equals(const zebCore::cObject* other) const override;
    int hashCode() const override { return mPath.hashCode(); }
    zebCore::cStringBase toString() const override { return mPath.toString(); }

private:
    cUNCPath mPath;
};

} // namespace zebIO
