#include "IO/Files/cFileIterator.h"

#include <vector>

#include "Platform/FileSystem.h"

namespace zebIO {

cFileIterator::cFileIterator(const cUNCPath& folder)
    : zebCore::cRetainedIterator<cFile*>(list(folder), 0)
{
}

zebCore::cArrayList<cFile*>* cFileIterator::list(const cUNCPath& folder)
{
    auto* files = new zebCore::cArrayList<cFile*>();
    std::vector<zebPlatform::DirectoryEntry> entries;
    if (!zebPlatform::listDirectory(folder.toFileSystemPath(), entries))
        return files;
    cUNCPath base(folder);
    if (!base.isDirectory())
        base = cUNCPath(base.toString() + "/");
    for (const zebPlatform::DirectoryEntry& entry : entries) {
        // Each name is one component: it is appended as such, never parsed for separators.
        zebCore::cStringBase name(entry.name);
        if (name.indexOf(static_cast<unsigned short>('\\')) >= 0)
            continue; // a name that the path syntax cannot hold as one component
        files->add(new cFile(base + cPath(name + (entry.isDirectory ? "/" : ""))));
    }
    return files;
}

} // namespace zebIO
