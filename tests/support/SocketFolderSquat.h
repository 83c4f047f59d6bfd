#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace zebTest {

// What another local user may have put first at the name of a user's socket folder.
enum class SquatKind { FOLDER_0700, FOLDER_0777, LINK, PLAIN_FILE };

inline const char* nameOf(SquatKind kind)
{
    switch (kind) {
    case SquatKind::FOLDER_0700: return "Folder0700";
    case SquatKind::FOLDER_0777: return "Folder0777";
    case SquatKind::LINK: return "Link";
    case SquatKind::PLAIN_FILE: return "File";
    }
    return "";
}

// Another user's squat of a name (made as root, given to uid 12345): a folder of its own, a link
// to a folder of its own (`elsewhere`, made too) or a plain file. The test's folders take it away.
class SocketFolderSquat
{
public:
    static constexpr uid_t SQUATTER = 12345;

    SocketFolderSquat(std::string path, SquatKind kind, std::string elsewhere)
        : mPath(std::move(path))
        , mKind(kind)
        , mElsewhere(std::move(elsewhere))
    {
        switch (kind) {
        case SquatKind::FOLDER_0700:
        case SquatKind::FOLDER_0777: {
            const mode_t mode = kind == SquatKind::FOLDER_0700 ? 0700 : 0777;
            mMade = ::mkdir(mPath.c_str(), mode) == 0 && ::chmod(mPath.c_str(), mode) == 0 &&
                    ::lchown(mPath.c_str(), SQUATTER, SQUATTER) == 0;
            break;
        }
        case SquatKind::LINK:
            mMade = ::mkdir(mElsewhere.c_str(), 0700) == 0 && ::lchown(mElsewhere.c_str(), SQUATTER, SQUATTER) == 0 &&
                    ::symlink(mElsewhere.c_str(), mPath.c_str()) == 0 &&
                    ::lchown(mPath.c_str(), SQUATTER, SQUATTER) == 0;
            break;
        case SquatKind::PLAIN_FILE:
            mMade = static_cast<bool>(std::ofstream(mPath) << "squatted") &&
                    ::lchown(mPath.c_str(), SQUATTER, SQUATTER) == 0;
            break;
        }
        ::lstat(mPath.c_str(), &mStatus);
    }

    bool made() const { return mMade; }
    const std::string& path() const { return mPath; }

    // What changed since it was made: "" when it is as it was (the same kind, owner and mode,
    // and nothing put into the folder it is or leads to).
    std::string changed() const
    {
        struct stat now{};
        if (::lstat(mPath.c_str(), &now) != 0)
            return mPath + " is gone";
        if ((now.st_mode & S_IFMT) != (mStatus.st_mode & S_IFMT) || now.st_uid != mStatus.st_uid ||
            (now.st_mode & 07777) != (mStatus.st_mode & 07777))
            return mPath + " is no longer as the other user made it";
        const std::string folder = mKind == SquatKind::LINK ? mElsewhere : mPath;
        std::error_code error;
        if (mKind != SquatKind::PLAIN_FILE && !std::filesystem::is_empty(folder, error))
            return folder + " has something in it";
        return std::string();
    }

    // How a refusal names it, what it is and its owner; at another path where the program saw it
    // there (a /tmp of the test's own).
    std::string refusal(const std::string& seenAt = std::string()) const
    {
        const char* kind = mKind == SquatKind::LINK ? "a link" : mKind == SquatKind::PLAIN_FILE ? "a file" : "a folder";
        return (seenAt.empty() ? mPath : seenAt) + " is " + kind + " owned by uid " + std::to_string(SQUATTER);
    }

private:
    std::string mPath;
    SquatKind mKind;
    std::string mElsewhere;
    bool mMade = false;
    struct stat mStatus{};
};

// How many times a program's error output says the words.
inline std::size_t timesSaid(const std::string& said, const std::string& words)
{
    std::size_t times = 0;
    for (std::size_t at = said.find(words); at != std::string::npos; at = said.find(words, at + words.size()))
        ++times;
    return times;
}

} // namespace zebTest
