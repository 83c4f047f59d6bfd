/*
 * Turns the stored path into file system text on each call and passes it to the platform layer, so
 * an answer reflects the disk at that moment and nothing is cached. Most changing operations look
 * at the entry's status first to refuse wrong kinds or choose a case, then report the outcome as a
 * bool. Only assignment and a successful rename alter the stored path. A file from
 * createTemporaryFileIn can be filled and then handed to replaceWith; when both share a folder, a
 * plain rename normally suffices.
 */
#include "IO/Files/cFile.h"

#include <vector>

#include "Core/Application/cApplication.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Platform/AdministratorLauncher.h"
#include "Platform/FileSystem.h"
#include "Platform/System.h"

namespace zebIO {

namespace {

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".". An empty path also gives ".", so a
// caller that must refuse it tests for that first.
std::string parentFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Gives the regular file at the path the permission bits.
bool setMode(const std::string& path, unsigned mode)
{
    // The bits are set through an open handle, so this fails for a file the user cannot open for
    // reading.
    zebPlatform::FileHandle handle = zebPlatform::FileHandle::openForReading(path);
    return handle.isOpen() && handle.setPermissions(mode);
}

// A plain name: no separator, not "." or "..", not empty.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
           && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Null when the folder is empty, the extension is refused or the file cannot be created. The file
// stays on disk after its handle closes, and the returned object only names it.
cFile* makeTemporary(const std::string& folder, const zebCore::cStringBase& extension)
{
    if (folder.empty())
        return nullptr;
    zebCore::cApplication* application = zebCore::cApplication::getInstance();
    std::string prefix = application != nullptr ? application->getApplicationName().toStdString() : std::string();
    // An application name that is empty or contains a separator cannot be part of a file name, so
    // a fixed prefix stands in.
    if (!isPlainName(prefix))
        prefix = "zeb";
    std::string suffix;
    if (!extension.isEmpty()) {
        // The dot is added before the test: "tar.gz" becomes ".tar.gz" and passes, while "."
        // becomes ".." and "a/b" becomes ".a/b", which are both refused.
        suffix = "." + extension.toStdString();
        if (!isPlainName(suffix))
            return nullptr;
    }
    std::string path;
    zebPlatform::FileHandle handle = zebPlatform::FileHandle::createTemporary(folder, prefix + "_", suffix, path);
    if (!handle.isOpen())
        return nullptr;
    handle.close();
    return new cFile(cUNCPath(zebCore::cStringBase(path)));
}

} // namespace

cFile::cFile() = default;

cFile::cFile(const cUNCPath& path)
    : mPath(path)
{
}

// The virtual base is default-constructed, so the copy takes nothing from the other object's
// cObjectBase part.
cFile::cFile(const cFile& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , mPath(other.mPath)
{
}

cFile& cFile::operator=(const cFile& other)
{
    // Only the path is assigned; the object bases keep their own state.
    mPath = other.mPath;
    return *this;
}

zebCore::cString cFile::getName() const
{
    return zebCore::cString(mPath.getPath().getLastComponent());
}

std::string cFile::toFileSystemPath() const
{
    std::string path = mPath.toFileSystemPath();
    // "a/" and "a" name the same entry for the system calls.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

cURI cFile::toURI() const
{
    return cURI(mPath);
}

bool cFile::exists() const
{
    return zebPlatform::getFileStatus(toFileSystemPath()).kind != zebPlatform::FileKind::None;
}

bool cFile::isDirectory() const
{
    // This asks the disk, whereas mPath.isDirectory() tells whether the path itself is written as
    // a folder, with a trailing slash. The two can disagree.
    return zebPlatform::getFileStatus(toFileSystemPath()).kind == zebPlatform::FileKind::Directory;
}

bool cFile::isReadable() const
{
    return zebPlatform::isAccessible(toFileSystemPath(), false);
}

bool cFile::isWritable() const
{
    return zebPlatform::isAccessible(toFileSystemPath(), true);
}

long long cFile::getSize() const
{
    const zebPlatform::FileStatus status = zebPlatform::getFileStatus(toFileSystemPath());
    // Folders and missing entries give 0, as does an empty file, so 0 alone does not prove
    // absence.
    return status.kind == zebPlatform::FileKind::Regular ? static_cast<long long>(status.size) : 0;
}

bool cFile::create(const bool& makeParents)
{
    const std::string path = toFileSystemPath();
    // A path in folder form is refused even when nothing exists there.
    if (path.empty() || mPath.isDirectory())
        return false;
    if (makeParents) {
        if (!makeParentDirectories())
            return false;
    } else if (zebPlatform::getFileStatus(parentFolder(path)).kind != zebPlatform::FileKind::Directory) {
        return false;
    }
    if (zebPlatform::getFileStatus(path).kind == zebPlatform::FileKind::Directory)
        return false;
    // The empty content replaces an existing file in one step.
    cFileOutputStream stream(*this, cOpenMode::TRUNCATE);
    // The stream is closed before it is asked about failure, so an error while closing counts too.
    stream.close();
    return !stream.hasFailed();
}

bool cFile::remove()
{
    const std::string path = toFileSystemPath();
    // The false argument looks at a link itself, so a link to a folder is deleted as a link and
    // its target's contents are left alone.
    const zebPlatform::FileStatus status = zebPlatform::getFileStatus(path, false);
    if (status.kind == zebPlatform::FileKind::Directory) {
        std::vector<zebPlatform::DirectoryEntry> entries;
        // The listing must hold exactly this one entry. With a second file beside it nothing is
        // deleted here, and the folder is not emptied.
        if (zebPlatform::listDirectory(path, entries) && entries.size() == 1 && entries[0].name == ".DS_Store"
            && !entries[0].isDirectory)
            zebPlatform::removePath(path + "/.DS_Store");
    }
    return zebPlatform::removePath(path);
}

bool cFile::removeDirectory(const bool& toTrash)
{
    const std::string path = toFileSystemPath();
    if (zebPlatform::getFileStatus(path, false).kind != zebPlatform::FileKind::Directory)
        return false;
    return toTrash ? zebPlatform::moveToTrash(path) : zebPlatform::removeTree(path);
}

bool cFile::copyTo(const cFile& target) const
{
    const std::string source = toFileSystemPath();
    if (zebPlatform::getFileStatus(source).kind != zebPlatform::FileKind::Regular)
        return false;
    // Copying "/a/x.txt" to the existing folder "/b" gives "/b/x.txt".
    std::string destination = target.toFileSystemPath();
    if (target.isDirectory())
        destination += "/" + getName().toStdString();
    return zebPlatform::copyFile(source, destination);
}

bool cFile::rename(const zebCore::cStringBase& name)
{
    const std::string text = name.toStdString();
    const std::string path = toFileSystemPath();
    // The link itself is checked, so a link whose target is gone can still be renamed.
    if (!isPlainName(text) || zebPlatform::getFileStatus(path, false).kind == zebPlatform::FileKind::None)
        return false;
    // Keeps the folder form: "/a/b/" renamed to "c" is stored as "/a/c/", while the system call
    // gets "/a/c".
    const cUNCPath renamed = mPath.getParent(1) + cPath(name + (mPath.isDirectory() ? "/" : ""));
    const std::string target = parentFolder(path) + "/" + text;
    if (!zebPlatform::renamePath(path, target, false))
        return false;
    // Assigned only after the move succeeded, so a failed rename leaves this object naming the old
    // entry.
    mPath = renamed;
    return true;
}

bool cFile::recycle()
{
    return zebPlatform::moveToTrash(toFileSystemPath());
}

bool cFile::makeParentDirectories() const
{
    // The path's form decides: "/a/b/" makes "/a/b", while "/a/b" makes only "/a".
    std::string folder = mPath.isDirectory() ? toFileSystemPath() : parentFolder(toFileSystemPath());
    return !folder.empty() && zebPlatform::makeDirectories(folder);
}

bool cFile::makeDirectories() const
{
    const std::string folder = mPath.isDirectory() ? toFileSystemPath() : parentFolder(toFileSystemPath());
    // The command run with administrator rights gets absolute paths only, so its working directory
    // does not matter.
    if (folder.empty() || folder.front() != '/')
        return false;
    // An existing folder is answered here, without starting the administrator command.
    if (zebPlatform::getFileStatus(folder).kind == zebPlatform::FileKind::Directory)
        return true;
    return zebPlatform::AdministratorLauncher::getShared().run("/bin/mkdir", {"-p", "--", folder}) == 0;
}

bool cFile::takeOwnership() const
{
    const std::string path = toFileSystemPath();
    const std::string user = zebPlatform::getUserName();
    if (path.empty() || path.front() != '/' || user.empty())
        return false;
    return zebPlatform::AdministratorLauncher::getShared().run("/bin/chown", {"-h", "--", user, path}) == 0;
}

bool cFile::replaceWith(const cFile& replacement)
{
    const std::string path = toFileSystemPath();
    const std::string source = replacement.toFileSystemPath();
    const zebPlatform::FileStatus old = zebPlatform::getFileStatus(path);
    // The replacement must be another path, since the file cannot be moved over itself.
    if (old.kind != zebPlatform::FileKind::Regular
        || zebPlatform::getFileStatus(source).kind == zebPlatform::FileKind::None || source == path)
        return false;
    // The file keeps its mode: a replacement written privately (a temporary file) would
    // otherwise take it from everyone who could read it.
    if (!setMode(source, old.mode))
        return false;
    if (zebPlatform::renamePath(source, path, true)) {
        // Flushes the folder entry so that the rename itself reaches the disk.
        zebPlatform::syncDirectory(parentFolder(path));
        return true;
    }
    // Another file system: copied beside the file first, then renamed over it.
    std::string temporary;
    zebPlatform::FileHandle handle =
        zebPlatform::FileHandle::createTemporary(parentFolder(path), ".replace-", "", temporary);
    if (!handle.isOpen())
        return false;
    handle.close();
    zebPlatform::removePath(temporary);
    if (!zebPlatform::copyFile(source, temporary))
        return false;
    // The mode is set before the rename, so the copy already has the old file's bits when it
    // appears under the final name.
    if (!setMode(temporary, old.mode) || !zebPlatform::renamePath(temporary, path, true)) {
        zebPlatform::removePath(temporary);
        return false;
    }
    // The source goes last: an earlier failure leaves it in place, though possibly with the old
    // file's mode.
    zebPlatform::removePath(source);
    return true;
}

cFile* cFile::createTemporaryFile(const zebCore::cStringBase& extension)
{
    zebTypes::tPointer<cUNCPath> folder = cSystemLocation::getPath(cSystemLocationType::TEMP_DIRECTORY);
    // Without a temporary folder the answer is null.
    return folder ? makeTemporary(folder->toFileSystemPath(), extension) : nullptr;
}

cFile* cFile::createTemporaryFileIn(const cUNCPath& folder, const zebCore::cStringBase& extension)
{
    return makeTemporary(folder.toFileSystemPath(), extension);
}

bool cFile::equals(const zebCore::cObject* other) const
{
    // Equality goes by path, as hashCode does, and not by file contents; null or an object of
    // another class is unequal.
    const auto* file = dynamic_cast<const cFile*>(other);
    return file != nullptr && mPath.equalsPath(file->mPath);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFile, ZEB_FACTORY(zebIO::cFile), zebCore::cObject)
