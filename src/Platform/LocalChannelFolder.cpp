#include "Platform/LocalChannelFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <system_error>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/LocalChannelIdentity.h"
#include "Platform/LocalChannelInternal.h"
#include "Platform/System.h"
#include "Platform/UserFolders.h"

namespace zebPlatform {

namespace localChannelInternal {

std::string errnoText()
{
    return std::error_code(errno, std::generic_category()).message();
}

std::string ownerText(uid_t uid)
{
    const std::string name = getUserName(uid);
    const std::string number = "uid " + std::to_string(uid);
    return name.empty() ? number : name + " (" + number + ")";
}

std::string kindOwnedBy(const struct stat& status)
{
    const mode_t type = status.st_mode & S_IFMT;
    const char* kind = type == S_IFLNK    ? "a link"
                       : type == S_IFDIR  ? "a folder"
                       : type == S_IFIFO  ? "a named pipe"
                       : type == S_IFSOCK ? "a socket"
                       : type == S_IFCHR  ? "a character device"
                       : type == S_IFBLK  ? "a block device"
                                          : "a file";
    return std::string(kind) + " owned by " + ownerText(status.st_uid);
}

std::string refusalOfFolder(const struct stat& status, uid_t uid)
{
    if (!S_ISDIR(status.st_mode) || status.st_uid != uid)
        return "is " + kindOwnedBy(status);
    if ((status.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
        return std::string("is open to other users (mode ") + mode + ")";
    }
    return std::string();
}

} // namespace localChannelInternal

namespace {

using localChannelInternal::channelUser;
using localChannelInternal::errnoText;
using localChannelInternal::privateFolder;
using localChannelInternal::refusalOf;
using localChannelInternal::refusalOfFolder;

std::mutex gFolderLock;
std::string gFolderOverride;
std::string gLastRootOverride;

bool isFolderOf(const std::string& path, uid_t uid)
{
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == uid;
}


// A folder's path ending with "/" ("" stays "").
std::string asFolder(const std::string& path)
{
    return path.empty() || path.back() == '/' ? path : path + "/";
}

// Where the last socket folders are made, ending with "/": /tmp, or the folder that
// PELORIN_SOCKET_TMP names in its place for a process working for its own user, when that folder
// is the user's alone (else /tmp, as without it). A start then never looks in the /tmp that
// every program of the user shares.
std::string lastRoot()
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        if (!gLastRootOverride.empty())
            return gLastRootOverride;
    }
    std::string given;
    if (const char* text = std::getenv("PELORIN_SOCKET_TMP"); text != nullptr && text[0] == '/')
        given = text;
    while (given.size() > 1 && given.back() == '/')
        given.pop_back();
    if (!given.empty() && channelUser() == ::geteuid() && refusalOf(given, ::geteuid()).empty())
        return asFolder(given);
    return "/tmp/";
}

// Whether a socket named in up to SOCKET_NAME_ROOM bytes fits an address in the folder (which
// ends with "/").
bool fitsSocketFolder(const std::string& folder)
{
    return folder.size() + SOCKET_NAME_ROOM <= sizeof(sockaddr_un::sun_path);
}

// The places of the channel's folder, in the order they are tried: the runtime folder's, else
// (root in CI, for one) a folder of the user's under the temporary one, else one under /tmp (or
// the folder set in its place). Another local user may have taken a name in /tmp first.
std::vector<std::string> channelPlaces(uid_t uid)
{
    std::string runtime;
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR");
        folder != nullptr && folder[0] == '/' && uid == ::geteuid())
        runtime = folder;
    else
        runtime = "/run/user/" + std::to_string(uid);
    const std::string own = "pelorin-" + std::to_string(uid);
    // A temporary folder that is /tmp itself is the last place's root too.
    const std::string temporary = getSystemTemporaryFolder();
    const std::string tried[] = {isFolderOf(runtime, uid) ? runtime + "/pelorin" : std::string(),
                                 (temporary == "/tmp/" ? lastRoot() : temporary) + own, lastRoot() + own};
    std::vector<std::string> places;
    for (const std::string& folder : tried)
        if (!folder.empty() && std::find(places.begin(), places.end(), folder) == places.end())
            places.push_back(folder);
    return places;
}

// The folder as the program decided it, once: each later ask (a listen, a connect, the reason
// told) has the same answer, whatever others make or take away meanwhile in those places.
struct DecidedFolder
{
    bool decided = false;
    std::string folder;
    std::vector<RefusedSocketFolder> refused;
};

std::mutex gDecisionLock;
DecidedFolder gDecided;

DecidedFolder decideFolder()
{
    DecidedFolder decision;
    decision.decided = true;
    const uid_t uid = channelUser();
    // Each place is left for the next when its socket paths do not fit or it is not the
    // user's alone.
    for (const std::string& place : channelPlaces(uid)) {
        if (!fitsSocketFolder(place + "/")) {
            decision.refused.push_back({place, std::string()});
            continue;
        }
        std::string refusal;
        decision.folder = privateFolder(place, uid, refusal);
        if (!decision.folder.empty())
            break;
        decision.refused.push_back({place, refusal});
    }
    return decision;
}

// The override, else the decision, made at the first ask.
DecidedFolder channelFolder()
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        if (!gFolderOverride.empty())
            return DecidedFolder{true, gFolderOverride, {}};
    }
    std::lock_guard<std::mutex> lock(gDecisionLock);
    if (!gDecided.decided)
        gDecided = decideFolder();
    return gDecided;
}

void forgetDecidedFolder()
{
    std::lock_guard<std::mutex> lock(gDecisionLock);
    gDecided = DecidedFolder();
}

} // namespace

// What keeps the place from being a folder of the user's alone; "" when nothing does.
std::string localChannelInternal::refusalOf(const std::string& path, uid_t uid)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return "cannot be looked at (" + errnoText() + ")";
    return refusalOfFolder(status, uid);
}

std::vector<std::string> localChannelInternal::foldersToLookIn()
{
    const DecidedFolder decided = channelFolder();
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        if (!gFolderOverride.empty())
            return {gFolderOverride};
    }
    const uid_t uid = channelUser();
    std::vector<std::string> folders;
    for (const std::string& place : channelPlaces(uid)) {
        const std::string folder = place + "/";
        if (folder == decided.folder || (fitsSocketFolder(folder) && refusalOf(place, uid).empty()))
            folders.push_back(folder);
    }
    if (!decided.folder.empty() && std::find(folders.begin(), folders.end(), decided.folder) == folders.end())
        folders.push_back(decided.folder);
    return folders;
}

std::string getLocalChannelFolder()
{
    return channelFolder().folder;
}

std::string getLocalChannelFolder(std::vector<RefusedSocketFolder>& refused)
{
    const DecidedFolder decided = channelFolder();
    refused.insert(refused.end(), decided.refused.begin(), decided.refused.end());
    return decided.folder;
}

std::string whyNoLocalChannelFolder()
{
    const DecidedFolder decided = channelFolder();
    if (!decided.folder.empty())
        return std::string();
    return "the channel between the programs has no folder of this user's own for its sockets: " +
           describeRefusedSocketFolders(decided.refused);
}

std::string makeUnguessableSocketFolder(const std::string& prefix, std::vector<RefusedSocketFolder>& refused)
{
    const std::string roots[] = {getSystemTemporaryFolder(), lastRoot()};
    for (const std::string* root = std::begin(roots); root != std::end(roots); ++root) {
        if (std::find(std::begin(roots), root, *root) != root)
            continue;
        std::string pattern = *root + prefix + "-XXXXXX";
        if (!fitsSocketFolder(pattern + "/")) {
            refused.push_back({pattern, std::string()});
            continue;
        }
        // mkdtemp makes it anew (mode 0700), never taking a name that is there already.
        if (::mkdtemp(pattern.data()) != nullptr)
            return pattern + "/";
        refused.push_back({pattern, "cannot be made (" + errnoText() + ")"});
    }
    return std::string();
}

std::string describeRefusedSocketFolders(const std::vector<RefusedSocketFolder>& refused)
{
    std::string text;
    for (const RefusedSocketFolder& place : refused) {
        if (!text.empty())
            text += "; ";
        text += place.path + " " + (place.reason.empty() ? "leaves no room for a socket's name" : place.reason);
    }
    return text;
}

void setLocalChannelFolder(const std::string& folder)
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        gFolderOverride = asFolder(folder);
    }
    forgetDecidedFolder();
}

void setSocketFolderLastRoot(const std::string& folder)
{
    {
        std::lock_guard<std::mutex> lock(gFolderLock);
        gLastRootOverride = asFolder(folder);
    }
    forgetDecidedFolder();
}

} // namespace zebPlatform
