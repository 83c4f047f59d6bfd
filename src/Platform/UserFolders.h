#pragma once

#include <string>

// The user's folders on this desktop (XDG base directories). Every answer ends with "/".
namespace zebPlatform {

// $HOME, else the password database's home folder.
std::string getHomeFolder();
// $XDG_CONFIG_HOME, else ~/.config/.
std::string getUserConfigFolder();
// $XDG_DATA_HOME, else ~/.local/share/.
std::string getUserDataFolder();
// $XDG_CACHE_HOME, else ~/.cache/.
std::string getUserCacheFolder();
// The desktop's download folder (XDG_DOWNLOAD_DIR of user-dirs.dirs), else ~/Downloads/.
std::string getUserDownloadFolder();
// $TMPDIR when it names a folder, else /tmp/.
std::string getSystemTemporaryFolder();
// A folder of this process alone (mode 0700, made with an unpredictable name in the system
// temporary folder on first use, made anew when its name no longer leads to that very private
// directory), removed with all it holds when the process ends normally, never through a link
// nor into another file system mounted inside; "" when it cannot be made, or asked for once the
// process's end has removed it.
std::string getPrivateTemporaryFolder(const std::string& prefix);
// Removes that folder with all it holds (as removeTree does), when this process made one and it
// is still there (a later ask makes a new one).
void removePrivateTemporaryFolder();

} // namespace zebPlatform
