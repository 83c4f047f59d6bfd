#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace zebTest {

// Words that start a program (the words after them) with a folder of the test's in place of
// /tmp, in a mount namespace of its own: names another user takes first in /tmp are made there,
// never in the machine's /tmp, which other tests share. The test's own folder (`kept`, which
// holds `folder`) and the X server's sockets stay where they are. Root alone may do it.
inline std::vector<std::string> withTmpReplaced(const std::string& folder, const std::string& kept)
{
    const char* script = "fake=$1; kept=$2; shift 2\n"
                         "case $kept in /tmp/*) mkdir -p \"$fake${kept#/tmp}\" &&"
                         " mount --bind \"$kept\" \"$fake${kept#/tmp}\" || exit 97;; esac\n"
                         "if [ -d /tmp/.X11-unix ]; then mkdir -p \"$fake/.X11-unix\" &&"
                         " mount --bind /tmp/.X11-unix \"$fake/.X11-unix\" || exit 97; fi\n"
                         "mount --rbind \"$fake\" /tmp || exit 97\n"
                         "exec \"$@\"\n";
    return {"/usr/bin/unshare", "--mount", "/bin/sh", "-c", script, "sh", folder, kept};
}

// Whether this machine lets the tests start programs that way.
inline bool canReplaceTmp()
{
    return std::system("/usr/bin/unshare --mount /bin/true >/dev/null 2>&1") == 0;
}

} // namespace zebTest
