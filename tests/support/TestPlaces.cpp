#include "support/TestPlaces.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace zebTest {

namespace {

constexpr const char* GIVEN_VARIABLE = "ZEB_TEST_GIVEN_TMPDIR";
constexpr const char* PREFIX = "zeb-";
// mkdtemp's six characters follow the prefix.
constexpr std::size_t NAME_LENGTH = 10;
// Made once the maker holds the lock: a folder without it may be one whose maker has yet to.
constexpr const char* MARK = ".held";
constexpr const char* RUNTIME = "run";
// The folder that stands for /tmp.
constexpr const char* SOCKET_TMP = "tmp";
// Others pass through it as through /tmp, to what a test opens to them (a process of another
// user's, in a test of privileges); none may list or change it. What is inside is the user's alone.
constexpr mode_t PLACES_MODE = 0711;

bool isPlacesName(const char* name)
{
    if (std::strlen(name) != NAME_LENGTH || std::strncmp(name, PREFIX, std::strlen(PREFIX)) != 0)
        return false;
    for (const char* c = name + std::strlen(PREFIX); *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0)
            return false;
    return true;
}

// The folder open, if it is a folder of this user's with that mode (not a link to one).
int openOwnFolderAt(int parent, const char* name, mode_t mode, struct stat& status)
{
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    if (::fstat(folder, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & 07777) != mode) {
        ::close(folder);
        return -1;
    }
    return folder;
}

bool isMarked(int folder)
{
    struct stat status{};
    return ::fstatat(folder, MARK, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

// Calls `each` with the name of every entry of the open folder but "." and "..".
template <typename Each>
void forEachEntry(int folder, const Each& each)
{
    const int listed = ::dup(folder);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (listing == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            each(entry->d_name);
    ::closedir(listing);
}

// Everything inside the open folder but the entry `kept` (none when null), on the folder's own
// file system: what is mounted inside keeps what it holds. Links are removed, never followed.
void removeInside(int folder, dev_t device, const char* kept)
{
    forEachEntry(folder, [&](const char* name) {
        struct stat status{};
        if ((kept != nullptr && std::strcmp(name, kept) == 0) || ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (!S_ISDIR(status.st_mode)) {
            ::unlinkat(folder, name, 0);
            return;
        }
        if (status.st_dev != device)
            return;
        const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0)
            return;
        // A folder a test left closed is emptied all the same.
        ::fchmod(inner, S_IRWXU);
        removeInside(inner, device, nullptr);
        ::close(inner);
        ::unlinkat(folder, name, AT_REMOVEDIR);
    });
}

// The places open as `folder` (its lock held alone or shared by this process) and named `name`
// in `parent`: the mark goes last but the folder, so that a removal cut short is taken up by the
// next; the folder goes only while the name still stands for it.
void removePlaces(int parent, const char* name, int folder, const struct stat& status)
{
    removeInside(folder, status.st_dev, MARK);
    ::unlinkat(folder, MARK, 0);
    struct stat now{};
    if (::fstatat(parent, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == status.st_dev &&
        now.st_ino == status.st_ino)
        ::unlinkat(parent, name, AT_REMOVEDIR);
}

std::string withSlash(const std::string& folder)
{
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

} // namespace

cTestPlaces::cTestPlaces(const std::string& base)
{
    if (!take(std::getenv(TEST_PLACES_VARIABLE)))
        make(base);
}

cTestPlaces::~cTestPlaces()
{
    if (mMaker != 0 && ::getpid() == mMaker) {
        const std::string::size_type slash = mFolder.rfind('/');
        const std::string parentPath = slash == 0 ? std::string("/") : mFolder.substr(0, slash);
        const int parent = ::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status{};
        if (parent >= 0 && ::fstat(mHold, &status) == 0)
            removePlaces(parent, mFolder.c_str() + slash + 1, mHold, status);
        if (parent >= 0)
            ::close(parent);
    }
    if (mHold >= 0)
        ::close(mHold);
}

bool cTestPlaces::take(const char* named)
{
    if (named == nullptr || named[0] != '/')
        return false;
    struct stat status{};
    const int folder = openOwnFolderAt(AT_FDCWD, named, PLACES_MODE, status);
    if (folder < 0)
        return false;
    // Shared with the program that made them; a removal under way ends first, taking the mark.
    if (::flock(folder, LOCK_SH) != 0 || !isMarked(folder)) {
        ::close(folder);
        return false;
    }
    mFolder = named;
    mHold = folder;
    return true;
}

void cTestPlaces::make(const std::string& base)
{
    const std::string given = ::testing::TempDir();
    removeEnded(base);
    std::string pattern = withSlash(base) + PREFIX + "XXXXXX";
    struct stat status{};
    const int folder = ::mkdtemp(pattern.data()) != nullptr ? openOwnFolderAt(AT_FDCWD, pattern.c_str(), 0700, status) : -1;
    int mark = -1;
    // Held before it is marked: a removal never takes a folder whose maker still runs.
    if (folder >= 0 && ::fchmod(folder, PLACES_MODE) == 0 && ::flock(folder, LOCK_SH) == 0)
        mark = ::openat(folder, MARK, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0 || ::mkdirat(folder, RUNTIME, 0700) != 0 || ::mkdirat(folder, SOCKET_TMP, 0700) != 0) {
        std::fprintf(stderr, "the test program has no places of its own in %s: %s\n", base.c_str(), std::strerror(errno));
        if (mark >= 0)
            ::close(mark);
        if (folder >= 0) {
            ::close(folder);
            std::error_code ignored;
            std::filesystem::remove_all(pattern, ignored);
        }
        // None of the user's shared places rather than the environment's.
        for (const char* variable : {"TMPDIR", "XDG_RUNTIME_DIR", "PELORIN_SOCKET_TMP"})
            ::setenv(variable, "/nonexistent", 1);
        ::unsetenv(TEST_PLACES_VARIABLE);
        return;
    }
    ::close(mark);
    mFolder = pattern;
    mHold = folder;
    mMaker = ::getpid();
    ::setenv(GIVEN_VARIABLE, given.c_str(), 1);
    ::setenv("TMPDIR", mFolder.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (mFolder + "/" + RUNTIME).c_str(), 1);
    ::setenv("PELORIN_SOCKET_TMP", (mFolder + "/" + SOCKET_TMP).c_str(), 1);
    ::setenv(TEST_PLACES_VARIABLE, mFolder.c_str(), 1);
}

void cTestPlaces::removeEnded(const std::string& base)
{
    const int parent = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    forEachEntry(parent, [parent](const char* name) {
        struct stat status{};
        const int folder = isPlacesName(name) ? openOwnFolderAt(parent, name, PLACES_MODE, status) : -1;
        if (folder < 0)
            return;
        // Held by a program that runs, or not marked yet by one that has just made it.
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0 && isMarked(folder))
            removePlaces(parent, name, folder, status);
        ::close(folder);
    });
    ::close(parent);
}

std::string cTestPlaces::baseFor(const std::string& given, std::size_t longest)
{
    const std::string folder = withSlash(given);
    return folder.size() + NAME_LENGTH + 1 <= longest ? folder : std::string("/tmp/");
}

std::string givenTemporaryFolder()
{
    const char* given = std::getenv(GIVEN_VARIABLE);
    return given != nullptr && given[0] == '/' ? withSlash(given) : ::testing::TempDir();
}

} // namespace zebTest
