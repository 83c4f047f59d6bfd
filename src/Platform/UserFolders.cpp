#include "Platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/FileSystem.h"

namespace zebPlatform {

namespace {

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

// An absolute path from the environment, else "" (the base-directory rules ignore relative ones).
std::string absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return std::string();
    return withSlash(value);
}

bool isFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string getHomeFolder()
{
    std::string home = absoluteVariable("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr)
        return withSlash(found->pw_dir);
    return "/";
}

std::string getUserConfigFolder()
{
    const std::string folder = absoluteVariable("XDG_CONFIG_HOME");
    return folder.empty() ? getHomeFolder() + ".config/" : folder;
}

std::string getUserDataFolder()
{
    const std::string folder = absoluteVariable("XDG_DATA_HOME");
    return folder.empty() ? getHomeFolder() + ".local/share/" : folder;
}

std::string getUserCacheFolder()
{
    const std::string folder = absoluteVariable("XDG_CACHE_HOME");
    return folder.empty() ? getHomeFolder() + ".cache/" : folder;
}

std::string getUserDownloadFolder()
{
    // Lines such as XDG_DOWNLOAD_DIR="$HOME/Downloads"; only $HOME-relative or absolute values count.
    const std::string home = getHomeFolder();
    std::ifstream dirs(getUserConfigFolder() + "user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_DOWNLOAD_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME/", 0) == 0)
            value = home + value.substr(6);
        else if (value.empty() || value.front() != '/')
            continue;
        if (value.find("..") == std::string::npos)
            return withSlash(value);
    }
    return home + "Downloads/";
}

std::string getSystemTemporaryFolder()
{
    const std::string folder = absoluteVariable("TMPDIR");
    return !folder.empty() && isFolder(folder) ? folder : std::string("/tmp/");
}

namespace {

// The process's private temporary folder, once made: where it lies, which directory it is, and
// the process that made it (a child forked meanwhile that exits leaves it to its parent).
struct PrivateTemporaryFolder
{
    std::mutex lock;
    // Its path, without the slash the answers end with.
    std::string made;
    dev_t device = 0;
    ino_t inode = 0;
    pid_t owner = 0;
    // The process's end removed it: an exit handler or static object that asks later gets
    // none rather than a folder nothing would remove.
    bool ended = false;
};

// Never destroyed: exit handlers and static objects that outlive this file's may still ask.
PrivateTemporaryFolder& privateTemporaryFolder()
{
    static PrivateTemporaryFolder* folder = new PrivateTemporaryFolder;
    return *folder;
}

// A directory itself (not a link to one) that this user owns and only this user may enter.
bool isOwnPrivateDirectory(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

// The recorded folder, when the name still leads to that very directory, still private.
bool isStillMade(const PrivateTemporaryFolder& folder)
{
    struct stat info;
    return !folder.made.empty() && ::lstat(folder.made.c_str(), &info) == 0 &&
           isOwnPrivateDirectory(info) && info.st_dev == folder.device && info.st_ino == folder.inode;
}

// Removes the recorded folder with what it holds, when its name still leads to that directory.
void removeMade(const PrivateTemporaryFolder& folder)
{
    const int directory = ::open(folder.made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0)
        return;
    struct stat info;
    if (::fstat(directory, &info) != 0 || info.st_dev != folder.device || info.st_ino != folder.inode ||
        info.st_uid != ::geteuid()) {
        ::close(directory);
        return;
    }
    removeFolderContents(directory, folder.made);
    // rmdir never follows a link that took the name meanwhile.
    ::rmdir(folder.made.c_str());
}

// At the process's normal end: nothing of it stays in the system's temporary folder (every
// start would leave one more folder there).
void removeAtExit()
{
    PrivateTemporaryFolder& folder = privateTemporaryFolder();
    std::lock_guard<std::mutex> lock(folder.lock);
    if (folder.owner != ::getpid())
        return;
    if (!folder.made.empty())
        removeMade(folder);
    folder.made.clear();
    folder.ended = true;
}

} // namespace

std::string getPrivateTemporaryFolder(const std::string& prefix)
{
    PrivateTemporaryFolder& folder = privateTemporaryFolder();
    std::lock_guard<std::mutex> lock(folder.lock);
    if (folder.ended && folder.owner == ::getpid())
        return std::string();
    // Made again if something removed or replaced it meanwhile: a name that now leads
    // elsewhere (a link, another folder) is left as it is.
    if (isStillMade(folder))
        return withSlash(folder.made);
    std::string pattern = getSystemTemporaryFolder() + (prefix.empty() ? std::string("zeb") : prefix) + "-XXXXXX";
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    struct stat info;
    if (::mkdtemp(text.data()) == nullptr || ::lstat(text.data(), &info) != 0 || !isOwnPrivateDirectory(info))
        return std::string();
    folder.made = text.data();
    folder.device = info.st_dev;
    folder.inode = info.st_ino;
    folder.owner = ::getpid();
    folder.ended = false;
    static const bool removedAtExit = std::atexit(removeAtExit) == 0;
    (void)removedAtExit;
    return withSlash(folder.made);
}

void removePrivateTemporaryFolder()
{
    PrivateTemporaryFolder& folder = privateTemporaryFolder();
    std::lock_guard<std::mutex> lock(folder.lock);
    if (folder.made.empty())
        return;
    removeMade(folder);
    folder.made.clear();
}

} // namespace zebPlatform
