/*
 * Opens the channel's folder and words the reasons why a folder or an entry cannot serve. The
 * reasons are sentence endings such as "is a link owned by ...", which openChannelFolder puts
 * after the printable path; an empty one means no objection. It judges the folder it has opened
 * through the descriptor, using the same check that refusalOf applies to a path.
 */
#include "Platform/Channel/Internal/LocalChannelPlace.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "Platform/System.h"
#include "Platform/UTF8.h"

namespace zebPlatform::localChannelInternal {

std::string printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = decodeUTF8(text, code);
        // Control characters, DEL and the range up to 0x9F included, become one question mark
        // each, however many bytes they take. Bytes that do not decode are dropped singly, so the
        // loop always advances and picks up again at the next valid character.
        if (length == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            shown += '?';
            text.remove_prefix(length == 0 ? 1 : length);
        } else {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return shown;
}

// To be called right after the failure, before another call can change errno.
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

std::string refusalOfFolder(const struct stat& status, uid_t uid, Others others)
{
    if (!S_ISDIR(status.st_mode) || status.st_uid != uid)
        return "is " + kindOwnedBy(status);
    // Any permission bit of group or others refuses: 0750 leaves 050 and is reported as "mode
    // 0750", while 0700 passes.
    if (others == Others::KEPT_OUT && (status.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
        return std::string("is open to other users (mode ") + mode + ")";
    }
    return std::string();
}

std::string refusalOf(const std::string& path, uid_t uid, Others others)
{
    struct stat status{};
    // Not following a link lets one at the path be reported as a link, whatever it points to.
    if (::lstat(path.c_str(), &status) != 0)
        return "cannot be looked at (" + errnoText() + ")";
    return refusalOfFolder(status, uid, others);
}

std::string withoutSlash(const std::string& folder)
{
    std::string path = folder;
    // With a slash at the end, the system would follow a link standing at the last name, and the
    // calls that should not follow it would see its target. A lone "/" stays.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string asFolder(const std::string& path)
{
    const std::string bare = withoutSlash(path);
    // "a//" becomes "a/", while an empty path stays empty rather than turning into the root.
    return bare.empty() || bare == "/" ? bare : bare + "/";
}

int openChannelFolder(const std::string& folder, uid_t user, std::string& reason)
{
    const std::string path = withoutSlash(folder);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        // Kept before lstat, which may overwrite errno.
        const std::string failure = errnoText();
        struct stat status{};
        reason = printable(path) + " " +
                 (::lstat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) ? "is " + kindOwnedBy(status)
                                                                                  : "cannot be opened (" + failure + ")");
        return -1;
    }
    // Ownership and mode are checked only when working for another user. The descriptor is
    // examined, not the path, so a folder swapped in at that name meanwhile changes nothing.
    if (user != ::geteuid()) {
        struct stat status{};
        const std::string refusal =
            ::fstat(descriptor, &status) == 0 ? refusalOfFolder(status, user) : "cannot be looked at (" + errnoText() + ")";
        if (!refusal.empty()) {
            reason = printable(path) + " " + refusal;
            ::close(descriptor);
            return -1;
        }
    }
    // The caller owns the descriptor and closes it.
    return descriptor;
}

} // namespace zebPlatform::localChannelInternal
