#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The file system as the framework's files and streams need it: open, read, write, flush to
// disk, rename, walk folders and temporary files. Paths are UTF-8 texts.
namespace zebPlatform {

enum class FileKind { None, Regular, Directory, SymbolicLink, Other };

struct FileStatus
{
    FileKind kind = FileKind::None;
    std::uint64_t size = 0;
    unsigned mode = 0; // permission bits
};

// What is at the path; with followLinks false a link is reported as a link.
FileStatus getFileStatus(const std::string& path, bool followLinks = true);

// Whether the calling process may read (or write) what is at the path now.
bool isAccessible(const std::string& path, bool forWriting);

// Makes one folder; true when the path is a folder afterwards (also when it was one before).
bool makeDirectory(const std::string& path);
// Makes the folder with every missing parent; true when the path is a folder afterwards.
bool makeDirectories(const std::string& path);
// Removes a file, a link (not its target) or an empty folder.
bool removePath(const std::string& path);
// Removes a folder with everything in it. Links inside are removed, never followed; a folder of
// another file system inside (a mount, or another device) is left with what it holds, and named
// in a line on the error output. False when something stayed.
bool removeTree(const std::string& path);
// Removes everything in the folder open at the descriptor (which it closes), as removeTree does;
// the folder's path names what is left.
bool removeFolderContents(int folder, const std::string& path);
// Renames; with replace false an existing target makes it fail instead of being replaced.
bool renamePath(const std::string& from, const std::string& to, bool replace);
// Copies a regular file's bytes and permissions to a target that must not exist yet.
bool copyFile(const std::string& from, const std::string& to);
// Moves the item into the user's trash (the desktop's trash folder with its info record); an
// item on another file system goes to that file system's trash, when it has one.
bool moveToTrash(const std::string& path);
// The path with every link resolved; "" when something on the way does not exist.
std::string resolvePath(const std::string& path);
// Flushes a folder's entries (a rename in it) to disk.
bool syncDirectory(const std::string& path);

struct DirectoryEntry
{
    std::string name;
    bool isDirectory = false; // links are not followed
};
// The entries of a folder in the order the file system lists them, without "." and "..".
// False when the folder cannot be read.
bool listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries);

// Which file an open file is: the same file whatever its name, another after a replacement.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool known() const { return inode != 0; }
    bool operator==(const FileIdentity&) const = default;
};

// An open file. Reads and writes retry after interruptions and go on until done; readAt may be
// called from several threads at once.
class FileHandle
{
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // A regular file opened for reading (anything else gives a closed handle).
    static FileHandle openForReading(const std::string& path);
    // Opened for writing, created (mode 0666 less the umask) when missing; with append every
    // write goes to the end, otherwise writes start at offset 0 and the file is not cut.
    // A link at the path is not followed.
    static FileHandle openForWriting(const std::string& path, bool append);
    // Creates a new file that did not exist (never follows or reuses anything at the path).
    static FileHandle createExclusive(const std::string& path, unsigned mode);
    // A new file "<prefix><six random characters><suffix>" in the folder, made atomically with
    // mode 0600; the path made is stored in path.
    static FileHandle createTemporary(const std::string& folder, const std::string& prefix,
                                      const std::string& suffix, std::string& path);

    bool isOpen() const { return mDescriptor >= 0; }

    // Up to count bytes from the current position: the count read, 0 at the end, -1 on failure.
    long long read(void* buffer, std::size_t count);
    // Exactly count bytes at offset unless the file ends first: the count read, -1 on failure.
    long long readAt(std::uint64_t offset, void* buffer, std::size_t count) const;
    // Writes all bytes; false when any could not be written.
    bool write(const void* bytes, std::size_t count);
    bool seek(std::uint64_t offset);
    bool truncate(std::uint64_t size);
    // The size now; -1 on failure.
    long long getSize() const;
    // Unknown (inode 0) when closed or on failure.
    FileIdentity identity() const;
    bool setPermissions(unsigned mode);
    unsigned getPermissions() const;
    // Flushes the file's data to the disk.
    bool sync();
    // False when the system reports a failure on closing (lost writes).
    bool close();

private:
    explicit FileHandle(int descriptor)
        : mDescriptor(descriptor)
    {
    }
    int mDescriptor = -1;
};


// The umask of the process (read without changing it for good).
unsigned getFileCreationMask();

} // namespace zebPlatform
