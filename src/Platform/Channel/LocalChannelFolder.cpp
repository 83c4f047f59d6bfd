#include "Platform/Channel/LocalChannelFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelFolder.h"
#include "Platform/Channel/Internal/LocalChannelIdentity.h"
#include "Platform/Channel/Internal/LocalChannelPlace.h"
#include "Platform/UserFolders.h"

namespace zebPlatform {

namespace {

using localChannelInternal::asFolder;
using localChannelInternal::channelUser;
using localChannelInternal::errnoText;
using localChannelInternal::Others;
using localChannelInternal::refusalOf;
using localChannelInternal::withoutSlash;

std::mutex gFolderLock;
std::string gFolderOverride;
std::string gLastRootOverride;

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
        given = withoutSlash(text);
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
    const std::string tried[] = {refusalOf(runtime, uid, Others::MAY_ENTER).empty() ? runtime + "/pelorin"
                                                                                      : std::string(),
                                 (temporary == "/tmp/" ? lastRoot() : temporary) + own, lastRoot() + own};
    std::vector<std::string> places;
    for (const std::string& folder : tried)
        if (!folder.empty() && std::find(places.begin(), places.end(), folder) == places.end())
            places.push_back(folder);
    return places;
}

// The folder, made (mode 0700, the user's from the start when root makes it) when missing, its
// path ending with "/"; "" when it is not the user's alone, and then what stands in the way.
std::string privateFolder(const std::string& path, uid_t uid, std::string& refusal)
{
    // The places are the user's to change meanwhile: root makes nothing there by path that
    // the user could not.
    const localChannelInternal::UserFileIdentity identity(uid);
    if (!identity.isTaken()) {
        refusal = "cannot be made as " + localChannelInternal::ownerText(uid);
        return std::string();
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        refusal = "cannot be made (" + errnoText() + ")";
        return std::string();
    }
    refusal = refusalOf(path, uid);
    return refusal.empty() ? path + "/" : std::string();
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
        text += localChannelInternal::printable(place.path) + " " + (place.reason.empty() ? "leaves no room for a socket's name" : place.reason);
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
