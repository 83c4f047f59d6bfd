#pragma once

#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

// What stands at a place of the user's folder, in the words the channel's refusals use, and
// the folder opened for the steps taken in it. Internal to the channel's files; callers include
// Platform/Channel/LocalChannel.h.
namespace zebPlatform::localChannelInternal {

// A path or a name as the refusals show it, whoever chose it: UTF-8 with each control character
// (U+0000-U+001F, U+007F-U+009F) and each byte of no valid sequence shown as '?', so that a
// line stays one line and a terminal takes no escape from it.
std::string printable(std::string_view text);
// The system's words for errno as it is now.
std::string errnoText();
// A user as the refusals name them: "alice (uid 1001)", or "uid 12345" where the system knows
// no name.
std::string ownerText(uid_t uid);
// What stands at a place, in the system's words for its kind: "a link owned by alice (uid
// 1001)", "a named pipe owned by uid 12345".
std::string kindOwnedBy(const struct stat& status);

// Whether a folder of the user's must keep other users out.
enum class Others
{
    KEPT_OUT,
    MAY_ENTER,
};

// What keeps what was found from being a folder of the user's (of the user's alone, unless
// others may enter); "" when nothing does.
std::string refusalOfFolder(const struct stat& status, uid_t uid, Others others = Others::KEPT_OUT);
// The same for what stands at the place, a link at it never followed.
std::string refusalOf(const std::string& path, uid_t uid, Others others = Others::KEPT_OUT);

// The folder's path with no slash after its name ("/" stays): one there would follow a link at
// the name.
std::string withoutSlash(const std::string& folder);
// The folder's path ending with one "/" ("" stays "").
std::string asFolder(const std::string& path);

// The folder (whose path may end with "/"), opened once for every step taken in it, a link at
// its name never followed; for a process working for another user, only when it is that user's
// alone. -1 otherwise, with the reason, naming the place.
int openChannelFolder(const std::string& folder, uid_t user, std::string& reason);

} // namespace zebPlatform::localChannelInternal
