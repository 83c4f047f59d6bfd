#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The program started from the build tree needs that tree (its program, its bundle) and the
// source tree it was built from, wherever the checkout lies: under /tmp too.
#if !defined(ZEB_BUILD_DIR) || !defined(ZEB_SOURCE_DIR)
#error "a test that replaces /tmp is compiled with ZEB_BUILD_DIR and ZEB_SOURCE_DIR, the trees the program needs"
#endif

namespace zebTest {

namespace replacedTmp {

// Whether the path is the folder or lies inside it.
inline bool within(const std::string& path, const std::string& folder)
{
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The folders under /tmp to keep, as the kernel names them (links resolved), each once: a folder
// inside another kept one comes with it (its mounts too), so none is mounted over another.
inline std::vector<std::string> keptUnderTmp(const std::vector<std::string>& folders)
{
    std::vector<std::string> under;
    for (const std::string& folder : folders) {
        std::error_code failed;
        const std::filesystem::path real = std::filesystem::weakly_canonical(folder, failed);
        const std::string path = failed ? folder : real.lexically_normal().string();
        if (path.size() > 5 && within(path, "/tmp"))
            under.push_back(path.back() == '/' ? path.substr(0, path.size() - 1) : path);
    }
    // A folder sorts before every folder inside it.
    std::sort(under.begin(), under.end());
    std::vector<std::string> kept;
    for (const std::string& path : under)
        if (std::none_of(kept.begin(), kept.end(), [&](const std::string& k) { return within(path, k); }))
            kept.push_back(path);
    return kept;
}

} // namespace replacedTmp

// Words that start a program (the words after them) with a folder of the test's in place of
// /tmp, in a mount namespace of its own: names another user takes first in /tmp are made there,
// never in the machine's /tmp, which other tests share. What the program needs of the real /tmp
// stays where it is: the test's own folders (`kept`, one of which holds `folder`), the build and
// source trees, and the X server's sockets. The /tmp being the test's own, the program is given no
// folder in its place for its sockets (PELORIN_SOCKET_TMP), and the system's runtime folder of the
// user, where there is one, is an empty one of the program's. The paths reach the shell as its
// arguments, never as its text. Root alone may do it.
inline std::vector<std::string> withTmpReplaced(const std::string& folder, std::vector<std::string> kept)
{
    const char* script = "fake=$1; count=$2; shift 2\n"
                         "while [ \"$count\" -gt 0 ]; do\n"
                         "  mkdir -p \"$fake${1#/tmp}\" && mount --rbind \"$1\" \"$fake${1#/tmp}\" || exit 97\n"
                         "  shift; count=$((count - 1))\n"
                         "done\n"
                         "if [ -d /tmp/.X11-unix ]; then mkdir -p \"$fake/.X11-unix\" &&"
                         " mount --bind /tmp/.X11-unix \"$fake/.X11-unix\" || exit 97; fi\n"
                         "mount --rbind \"$fake\" /tmp || exit 97\n"
                         "run=/run/user/$(id -u)\n"
                         "if [ -d \"$run\" ]; then mount -t tmpfs -o mode=0700,uid=$(id -u) tmpfs \"$run\" || exit 97; fi\n"
                         "exec /usr/bin/env -u PELORIN_SOCKET_TMP \"$@\"\n";
    kept.insert(kept.end(), {ZEB_BUILD_DIR, ZEB_SOURCE_DIR});
    const std::vector<std::string> keep = replacedTmp::keptUnderTmp(kept);
    std::vector<std::string> words = {"/usr/bin/unshare", "--mount", "/bin/sh", "-c", script, "sh", folder,
                                      std::to_string(keep.size())};
    words.insert(words.end(), keep.begin(), keep.end());
    return words;
}

// The same with the test's one folder kept.
inline std::vector<std::string> withTmpReplaced(const std::string& folder, const std::string& kept)
{
    return withTmpReplaced(folder, std::vector<std::string>{kept});
}

// Whether this machine lets the tests start programs that way.
inline bool canReplaceTmp()
{
    return std::system("/usr/bin/unshare --mount /bin/true >/dev/null 2>&1") == 0;
}

} // namespace zebTest
