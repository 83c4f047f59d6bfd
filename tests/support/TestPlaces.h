#pragma once

#include <sys/types.h>

#include <cstddef>

#include <string>

namespace zebTest {

// The variable that names a program's places, for the test programs started inside it.
constexpr const char* TEST_PLACES_VARIABLE = "ZEB_TEST_PLACES";

// The places a test program keeps for its own, whatever the environment gives: a temporary
// folder (TMPDIR) that holds a runtime folder (XDG_RUNTIME_DIR) and a folder that stands for /tmp
// where the programs of the user keep their sockets (PELORIN_SOCKET_TMP). A desktop's runtime
// folder, the temporary folder and /tmp hold the user's own programs' sockets: with places of its
// own, no test reaches a program it did not start, and what the tests leave goes with the
// program. The environment names them (ZEB_TEST_PLACES) for the test programs started inside it,
// as a death test run afresh is: such a program takes them as they are and makes none.
//
// The program that made them holds a lock on their folder while it lives (as does each program
// that took them), and a mark inside tells that the lock was taken: the places of a program that
// ended without removing them (killed at its time-out, say) are removed by the next test
// program that makes its own beside them, never those of a program that still runs.
class cTestPlaces
{
public:
    // Takes the places that the environment names (this user's, marked, not through a link),
    // leaving the environment as it is; else removes the ended places in `base` (a folder) and
    // makes new ones there, and names them in the environment. Without places (none could be
    // made) the environment names no shared folder of the user's.
    explicit cTestPlaces(const std::string& base);
    // Removes them, in the process that made them.
    ~cTestPlaces();
    cTestPlaces(const cTestPlaces&) = delete;
    cTestPlaces& operator=(const cTestPlaces&) = delete;

    // Their folder, the temporary folder (without "/" at its end); empty without places.
    const std::string& folder() const { return mFolder; }
    // Whether this process made them (else it took them, or has none).
    bool madeThem() const { return mMaker != 0; }

    // Removes the places in `base` that no program holds any more.
    static void removeEnded(const std::string& base);
    // The folder in which a program given that temporary folder makes its places, ending with
    // "/": that one while the places' path there ("/" at its end included) takes at most
    // `longest` characters, else /tmp.
    static std::string baseFor(const std::string& given, std::size_t longest);

private:
    bool take(const char* named);
    void make(const std::string& base);

    std::string mFolder;
    // The descriptor through which the lock is held; -1 without one.
    int mHold = -1;
    pid_t mMaker = 0;
};

// The temporary folder the test program was given, ending with "/": where what a failure's
// reader looks at afterwards is kept (the program's own goes with it).
std::string givenTemporaryFolder();

} // namespace zebTest
