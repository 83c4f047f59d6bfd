/*
 * Wraps the POSIX and Linux file calls in functions that report failure by their return value, and
 * in a handle that owns one descriptor. Tree removal descends through open folder descriptors and
 * keeps to the file system it started on. Copying and trashing build on the handle's exclusive
 * creation, which claims a new name without touching an existing item. The trash code also reads
 * the errno that a failed creation leaves, so nothing may disturb it in between.
 */
#include "Platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gio/gio.h>

#include "Platform/UserFolders.h"

namespace zebPlatform {

namespace {

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISLNK(mode))
        return FileKind::SymbolicLink;
    return FileKind::Other;
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Works on bytes, so a UTF-8 letter becomes one escape per byte: "a é" gives "a%20%C3%A9". Slashes
// stay, because the trash record holds a whole path.
std::string percentEncodePath(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that a byte above 127 shifts down to an index from 8 to 15 and not to a
    // negative one.
    for (unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-'
            || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace

FileStatus getFileStatus(const std::string& path, bool followLinks)
{
    FileStatus status;
    struct stat info;
    // Any failure, such as a parent folder that may not be searched, gives the same answer as
    // nothing there: kind None.
    if (path.empty() || (followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
        return status;
    status.kind = kindOf(info.st_mode);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.mode = static_cast<unsigned>(info.st_mode & 07777);
    return status;
}

bool isAccessible(const std::string& path, bool forWriting)
{
    // access judges by the real user and group ids, not the effective ones.
    return !path.empty() && ::access(path.c_str(), forWriting ? W_OK : R_OK) == 0;
}

bool makeDirectory(const std::string& path)
{
    if (path.empty())
        return false;
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    // The status decides, not errno: a folder that another process made first, or a link to a
    // folder, counts as success.
    return getFileStatus(path).kind == FileKind::Directory;
}

bool makeDirectories(const std::string& path)
{
    if (path.empty())
        return false;
    if (getFileStatus(path).kind == FileKind::Directory)
        return true;
    std::string prefix;
    std::size_t at = 0;
    // For "/a/b" the prefixes are "", "/a" and "/a/b"; the empty one before the leading slash is
    // skipped. The loop runs while at equals the size too, which a path ending in a slash reaches.
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos)
            slash = path.size();
        prefix = path.substr(0, slash);
        // An existing prefix passes even when it is a file: the next mkdir then fails, or the
        // check after the loop finds that the path is no folder.
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        at = slash + 1;
    }
    return getFileStatus(path).kind == FileKind::Directory;
}

bool removePath(const std::string& path)
{
    if (path.empty())
        return false;
    // Links are not followed, so a link to a folder goes to unlink and its target stays.
    const FileStatus status = getFileStatus(path, false);
    if (status.kind == FileKind::None)
        return false;
    if (status.kind == FileKind::Directory)
        return ::rmdir(path.c_str()) == 0;
    return ::unlink(path.c_str()) == 0;
}

namespace {

// An entry that a removal must leave: another file system mounted there (a bind mount of this
// one too, which keeps the device) or one on another device.
bool isOtherFileSystem(const struct statx& entry, dev_t device)
{
    // The mask says whether the kernel reports this attribute at all; where it does not, the
    // device numbers alone decide.
    const bool mountRoot = (entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                           (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return mountRoot || makedev(entry.stx_dev_major, entry.stx_dev_minor) != device;
}

void leaveOtherFileSystem(const std::string& path)
{
    const char* program = g_get_prgname();
    std::fprintf(stderr, "%s: %s is left as it is: it lies on another file system\n",
                 program != nullptr ? program : "zeb", path.c_str());
}

} // namespace

// Owns the descriptor from the start: fdopendir takes it over and closedir closes it, while the
// early return closes it when there is no stream. Entries are reached relative to the descriptor,
// so a parent renamed meanwhile does not redirect the work; the path serves the messages only. A
// failed entry is skipped, not fatal: the rest is still removed and the answer is false.
bool removeFolderContents(int folder, const std::string& path)
{
    struct stat own;
    DIR* dir = ::fstat(folder, &own) == 0 ? ::fdopendir(folder) : nullptr;
    if (dir == nullptr) {
        ::close(folder);
        return false;
    }
    bool ok = true;
    while (dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const std::string entryPath = path + "/" + name;
        struct statx info;
        if (::statx(::dirfd(dir), name, AT_SYMLINK_NOFOLLOW, STATX_TYPE, &info) != 0) {
            ok = false;
            continue;
        }
        // Tested before the type, so that a single file mounted over a name is left as well.
        if (isOtherFileSystem(info, own.st_dev)) {
            leaveOtherFileSystem(entryPath);
            ok = false;
            continue;
        }
        if (S_ISDIR(info.stx_mode)) {
            // An entry swapped for a link or a file since statx makes this open fail, instead of
            // leading out of the tree.
            const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                ok = false;
                continue;
            }
            // The folder opened is the one checked: a mount made over the name since it was
            // looked at is never entered.
            struct statx opened;
            // The empty name with AT_EMPTY_PATH asks about the descriptor itself, not about a name
            // that may have changed.
            const bool checked = ::statx(child, "", AT_EMPTY_PATH, STATX_TYPE, &opened) == 0;
            if (!checked || isOtherFileSystem(opened, own.st_dev)) {
                ::close(child);
                if (checked)
                    leaveOtherFileSystem(entryPath);
                ok = false;
                continue;
            }
            // The call closes child whether it succeeds or not, so it must not be closed again
            // here.
            if (!removeFolderContents(child, entryPath)) {
                ok = false;
                continue;
            }
            if (::unlinkat(::dirfd(dir), name, AT_REMOVEDIR) != 0)
                ok = false;
        } else if (::unlinkat(::dirfd(dir), name, 0) != 0) {
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

bool removeTree(const std::string& path)
{
    const FileStatus status = getFileStatus(path, false);
    // A link to a folder is not of kind Directory here, so the link itself is unlinked.
    if (status.kind != FileKind::Directory)
        return status.kind != FileKind::None && ::unlink(path.c_str()) == 0;
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool contents = removeFolderContents(folder, path);
    // rmdir stands first so that it is tried even after a failure inside: the folder may be empty
    // by now, yet the answer stays false.
    return ::rmdir(path.c_str()) == 0 && contents;
}

bool renamePath(const std::string& from, const std::string& to, bool replace)
{
    if (from.empty() || to.empty())
        return false;
    if (replace)
        return ::rename(from.c_str(), to.c_str()) == 0;
    // The kernel tests for the target and renames in one step, so no other process can slip a file
    // in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two codes lead on to the fallbacks; any other, EEXIST among them, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the no-replace rename: a hard link fails on an existing target.
    if (getFileStatus(from, false).kind == FileKind::Directory) {
        // Folders cannot be hard-linked, so the target is looked up first, without following
        // links: a dangling link counts as existing too.
        if (getFileStatus(to, false).kind != FileKind::None)
            return false;
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    // The file has both names until the unlink, so it is never without one.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    return ::unlink(from.c_str()) == 0;
}

bool copyFile(const std::string& from, const std::string& to)
{
    FileHandle source = FileHandle::openForReading(from);
    if (!source.isOpen())
        return false;
    // The size only shows that the source can still be asked about. The loop does not use it: it
    // copies until a read gives 0.
    const long long size = source.getSize();
    FileHandle target = FileHandle::createExclusive(to, source.getPermissions());
    if (!target.isOpen())
        return false;
    // With this 1 MiB buffer a file of 2.5 MiB takes three reads with data and a fourth that gives
    // 0.
    std::vector<unsigned char> buffer(1 << 20);
    bool ok = size >= 0;
    while (ok) {
        const long long count = source.read(buffer.data(), buffer.size());
        if (count < 0)
            ok = false;
        // Leaves the loop both at the end and on failure; ok tells the two apart.
        if (count <= 0)
            break;
        ok = target.write(buffer.data(), static_cast<std::size_t>(count));
    }
    // close stands first so that it runs even after a failed copy, and a write error reported only
    // on closing spoils the result.
    ok = target.close() && ok;
    // The target was created exclusively above, so this removes a partial copy and not a file that
    // was there before.
    if (!ok)
        ::unlink(to.c_str());
    return ok;
}

namespace {

// The desktop's own way: GIO finds the trash folder of the item's file system.
bool trashThroughDesktop(const std::string& path)
{
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const bool moved = g_file_trash(file, nullptr, &error) != FALSE;
    // GIO allocates the error only on failure, and the caller must free it.
    if (error != nullptr)
        g_error_free(error);
    g_object_unref(file);
    return moved;
}

bool onOneDevice(const std::string& a, const std::string& b)
{
    struct stat first;
    struct stat second;
    // The item is looked at without following, since a link itself is what moves; the trash folder
    // may be reached through a link, so it is followed.
    return ::lstat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

} // namespace

bool moveToTrash(const std::string& path)
{
    const FileStatus status = getFileStatus(path, false);
    if (status.kind == FileKind::None)
        return false;
    std::string absolute = path;
    // The record needs a full path. An empty path has been turned away by the status check, so
    // front() has a character to read.
    if (absolute.front() != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd == nullptr)
            return false;
        absolute = std::string(cwd) + "/" + path;
        std::free(cwd);
    }
    // What lies on the file system of the user's data folder goes to the home trash there,
    // written here by the desktop's rules: GIO reads the data folder once per process and
    // would miss a later change of it. The trash of any other file system is GIO's to find.
    const std::string trash = getUserDataFolder() + "Trash";
    // Both folders are made before the devices are compared, because the comparison fails on a
    // trash folder that does not exist.
    if (!makeDirectories(trash + "/files") || !makeDirectories(trash + "/info"))
        return false;
    if (!onOneDevice(absolute, trash))
        return trashThroughDesktop(absolute);
    const std::string base = nameOf(absolute);
    // For "notes.txt" the names tried are "notes.txt", "notes.txt.1", "notes.txt.2" and so on up
    // to 9999. Creating the record reserves a name, and the item moves in only once its record is
    // complete.
    for (int n = 0; n < 10000; ++n) {
        const std::string name = n == 0 ? base : base + "." + std::to_string(n);
        const std::string infoPath = trash + "/info/" + name + ".trashinfo";
        FileHandle info = FileHandle::createExclusive(infoPath, 0600);
        if (!info.isOpen()) {
            // Only a taken name is worth another number; other failures end the attempt. errno
            // still stems from the open inside createExclusive.
            if (errno == EEXIST)
                continue;
            return false;
        }
        char date[32];
        const std::time_t now = std::time(nullptr);
        // localtime_r fills this local value, whereas localtime would share one static buffer
        // among threads.
        std::tm local {};
        ::localtime_r(&now, &local);
        std::strftime(date, sizeof(date), "%Y-%m-%dT%H:%M:%S", &local);
        const std::string record = "[Trash Info]\nPath=" + percentEncodePath(absolute) + "\nDeletionDate=" + date + "\n";
        // Closing is part of the test, so a record whose write fails late does not get its item.
        const bool written = info.write(record.data(), record.size()) && info.close();
        // Without replacing, an item that lies under files/ without a record is not overwritten;
        // the move fails and the new record is taken back.
        if (written && renamePath(absolute, trash + "/files/" + name, false))
            return true;
        ::unlink(infoPath.c_str());
        return false;
    }
    return false;
}

std::string resolvePath(const std::string& path)
{
    // With a null buffer realpath allocates the result, which is freed once copied.
    char* resolved = path.empty() ? nullptr : ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return std::string();
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool syncDirectory(const std::string& path)
{
    // An empty path means the current folder here, where other functions refuse it.
    const int folder = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool ok = ::fsync(folder) == 0;
    ::close(folder);
    return ok;
}

bool listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries)
{
    // Cleared before the open, so a failure leaves no entries of an earlier call.
    entries.clear();
    DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
    if (dir == nullptr)
        return false;
    while (dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        bool isDirectory = entry->d_type == DT_DIR;
        // Some file systems do not tell the type while listing, so the entry is asked about. A
        // link to a folder stays a non-folder either way, and so does an entry that cannot be
        // looked up.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            isDirectory = ::fstatat(::dirfd(dir), name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back(DirectoryEntry{name, isDirectory});
    }
    ::closedir(dir);
    return true;
}

// --- FileHandle ---------------------------------------------------------------------------

FileHandle::~FileHandle()
{
    // A failure on closing goes unnoticed here; a writer that must know calls close() first.
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : mDescriptor(other.mDescriptor)
{
    // Emptied, or both handles would close the same number, which by then may belong to another
    // file.
    other.mDescriptor = -1;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // Without this test a self-move would close the descriptor it is about to keep.
    if (this != &other) {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        mDescriptor = other.mDescriptor;
        other.mDescriptor = -1;
    }
    return *this;
}

FileHandle FileHandle::openForReading(const std::string& path)
{
    if (path.empty())
        return FileHandle();
    // Non-blocking, so that a FIFO at the path cannot hang the open; checked to be a file.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return FileHandle();
    // Asks the descriptor, not the path, so the file checked is the one that will be read.
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return FileHandle();
    }
    ::fcntl(descriptor, F_SETFL, 0);
    // O_NONBLOCK is cleared by now; F_SETFL changes neither the access mode nor close-on-exec.
    return FileHandle(descriptor);
}

FileHandle FileHandle::openForWriting(const std::string& path, bool append)
{
    if (path.empty())
        return FileHandle();
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : 0);
    const int descriptor = ::open(path.c_str(), flags, 0666);
    return descriptor >= 0 ? FileHandle(descriptor) : FileHandle();
}

FileHandle FileHandle::createExclusive(const std::string& path, unsigned mode)
{
    if (path.empty())
        return FileHandle();
    // O_EXCL makes the test and the creation one step. The umask still narrows the mode, and on
    // failure errno is left for the caller, as moveToTrash needs.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    return descriptor >= 0 ? FileHandle(descriptor) : FileHandle();
}

FileHandle FileHandle::createTemporary(const std::string& folder, const std::string& prefix, const std::string& suffix,
                                       std::string& path)
{
    std::string pattern = (folder.empty() ? std::string(".") : folder);
    if (pattern.back() != '/')
        pattern.push_back('/');
    pattern += prefix + "XXXXXX" + suffix;
    // mkostemps writes the chosen characters into its argument, so it gets a writable, terminated
    // copy.
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    // The suffix length tells where the six X end: "/t/abXXXXXX.tmp" passes 4.
    const int descriptor = ::mkostemps(text.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (descriptor < 0) {
        path.clear();
        return FileHandle();
    }
    path.assign(text.data());
    return FileHandle(descriptor);
}

long long FileHandle::read(void* buffer, std::size_t count)
{
    if (mDescriptor < 0)
        return -1;
    std::size_t done = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (done < count) {
        const ssize_t n = ::read(mDescriptor, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Bytes already read are reported before the error; if the error lasts, the next call
            // meets it and gives -1.
            return done > 0 ? static_cast<long long>(done) : -1;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

long long FileHandle::readAt(std::uint64_t offset, void* buffer, std::size_t count) const
{
    if (mDescriptor < 0)
        return -1;
    std::size_t done = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (done < count) {
        // pread leaves the handle's position alone, so calls on several threads do not disturb
        // each other. From a file of 10 bytes, 8 asked for at offset 6 give 4.
        const ssize_t n = ::pread(mDescriptor, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Unlike read, this drops a partial count, so a short count means the end of the file.
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

bool FileHandle::write(const void* bytes, std::size_t count)
{
    if (mDescriptor < 0)
        return false;
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(mDescriptor, data + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Taken as a failure, since a write that makes no progress would keep the loop going
        // forever.
        if (n == 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FileHandle::seek(std::uint64_t offset)
{
    return mDescriptor >= 0 && ::lseek(mDescriptor, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool FileHandle::truncate(std::uint64_t size)
{
    // A size beyond the end lengthens the file with zero bytes; the current position does not move
    // in either case.
    return mDescriptor >= 0 && ::ftruncate(mDescriptor, static_cast<off_t>(size)) == 0;
}

long long FileHandle::getSize() const
{
    struct stat info;
    if (mDescriptor < 0 || ::fstat(mDescriptor, &info) != 0)
        return -1;
    return static_cast<long long>(info.st_size);
}

FileIdentity FileHandle::identity() const
{
    struct stat info;
    // Two failed lookups compare equal, both being zero, so known() has to be asked before
    // identities are compared.
    if (mDescriptor < 0 || ::fstat(mDescriptor, &info) != 0)
        return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool FileHandle::setPermissions(unsigned mode)
{
    return mDescriptor >= 0 && ::fchmod(mDescriptor, static_cast<mode_t>(mode)) == 0;
}

unsigned FileHandle::getPermissions() const
{
    struct stat info;
    // The fallback gives access to the owner alone, so a file created with this answer, as in
    // copyFile, is not opened to others.
    if (mDescriptor < 0 || ::fstat(mDescriptor, &info) != 0)
        return 0600;
    return static_cast<unsigned>(info.st_mode & 07777);
}

bool FileHandle::sync()
{
    return mDescriptor >= 0 && ::fsync(mDescriptor) == 0;
}

bool FileHandle::close()
{
    // A closed handle answers true, so closing twice does no harm.
    if (mDescriptor < 0)
        return true;
    const int descriptor = mDescriptor;
    mDescriptor = -1;
    // After a failed close the descriptor is gone on this system: never close it twice.
    return ::close(descriptor) == 0 || errno == EINTR;
}

unsigned getFileCreationMask()
{
    // Read from the process status: setting and restoring the mask would race other threads.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
    // The common default, used when the status cannot be read or has no such line.
    return 022;
}

} // namespace zebPlatform
