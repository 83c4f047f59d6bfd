#include "Platform/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The process's private temporary folder, once made, and the process that made it: a child
// forked meanwhile that exits leaves it to its parent.
struct PrivateTemporaryFolder
{
    std::mutex lock;
    std::string made;
    pid_t owner = 0;
};

PrivateTemporaryFolder& privateTemporaryFolder()
{
    static PrivateTemporaryFolder folder;
    return folder;
}

// At the process's normal end: nothing of it stays in the system's temporary folder (every
// start would leave one more folder there).
void removeAtExit()
{
    bool own = false;
    {
        PrivateTemporaryFolder& folder = privateTemporaryFolder();
        std::lock_guard<std::mutex> lock(folder.lock);
        own = folder.owner == ::getpid();
    }
    if (own)
        removePrivateTemporaryFolder();
}

} // namespace

std::string getPrivateTemporaryFolder(const std::string& prefix)
{
    PrivateTemporaryFolder& folder = privateTemporaryFolder();
    std::lock_guard<std::mutex> lock(folder.lock);
    // Made again if something removed it meanwhile.
    if (!folder.made.empty() && isFolder(folder.made))
        return folder.made;
    std::string pattern = getSystemTemporaryFolder() + (prefix.empty() ? std::string("zeb") : prefix) + "-XXXXXX";
    std::vector<char> text(pattern.begin(), pattern.end());
    text.push_back('\0');
    if (::mkdtemp(text.data()) == nullptr)
        return std::string();
    folder.made = withSlash(text.data());
    folder.owner = ::getpid();
    // Registered after the folder's record was made, so run before it goes.
    static const bool removedAtExit = std::atexit(removeAtExit) == 0;
    (void)removedAtExit;
    return folder.made;
}

void removePrivateTemporaryFolder()
{
    PrivateTemporaryFolder& folder = privateTemporaryFolder();
    std::lock_guard<std::mutex> lock(folder.lock);
    if (folder.made.empty())
        return;
    // Links inside are removed, never followed.
    std::error_code ignored;
    std::filesystem::remove_all(folder.made, ignored);
    folder.made.clear();
}

} // namespace zebPlatform
