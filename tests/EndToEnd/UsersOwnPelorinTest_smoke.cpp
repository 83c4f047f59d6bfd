// A Pelorin that a test starts as the on-screen tests start theirs meets no program it was not
// started with: beside a Pelorin of the same user whose channel is in /tmp/pelorin-<uid> (started
// without a runtime folder or a temporary one, as over a plain shell), it starts on its own rather
// than handing its start over. The user's program and the test's run in a /tmp of the test's own,
// which they share as programs share the machine's: the test itself reaches nothing outside.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "Gtk/support/ProgramWindows.h"
#include "support/ReplacedTmp.h"

using namespace endToEnd;

TEST(UsersOwnPelorinSmoke, ATestsPelorinStartsOnItsOwnBesideTheUsersOwnWhoseChannelIsInTmp)
{
    if (::geteuid() != 0 || !zebTest::canReplaceTmp())
        GTEST_SKIP() << "a /tmp of the test's own needs root";
    cScreen usersScreen;
    cScreen screen;
    ASSERT_TRUE(usersScreen.running() && screen.running()) << "Xvfb did not start";
    cHome user;
    cHome home;
    ASSERT_FALSE(user.path.empty() || home.path.empty());
    const std::string tmp = user.path + "/tmp";
    std::filesystem::create_directories(tmp);
    const std::string own = "pelorin-" + std::to_string(::geteuid());
    const std::vector<std::string> kept = {user.path, home.path};

    // The user's own, with no runtime folder and no temporary folder: its channel in /tmp.
    std::vector<std::string> words = zebTest::withTmpReplaced(tmp, kept);
    words.insert(words.end(), {"/usr/bin/env", "-u", "XDG_RUNTIME_DIR", "-u", "TMPDIR", pelorinProgram()});
    cProgram users(words.front(), user, usersScreen.name, std::vector<std::string>(words.begin() + 1, words.end()));
    ASSERT_TRUE(users.started());
    const std::string usersEndpoint = tmp + "/" + own + "/pelorinInstance";
    ASSERT_TRUE(gtkTest::awaited("the user's own Pelorin to take its name in /tmp/" + own,
                                 [&] { return std::filesystem::exists(usersEndpoint) || users.hasEnded(); },
                                 gtkTest::PROGRAM_START_WAIT) &&
                !users.hasEnded())
        << users.said();

    // The test's, started as every on-screen test starts it, in that /tmp: its own agreement and
    // main window come, on its own screen, and it ends by its own quit.
    words = zebTest::withTmpReplaced(tmp, kept);
    words.insert(words.end(),
                 {"/usr/bin/env", "PELORIN_SOCKET_TMP=" + programWindows::socketTmpIn(home.path), pelorinProgram()});
    cProgram pelorin(words.front(), home, screen.name, std::vector<std::string>(words.begin() + 1, words.end()));
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen))
        << "the test's Pelorin did not start on its own:\n" << seen.list() << pelorin.said();
    EXPECT_TRUE(std::filesystem::exists(home.path + "/.run/pelorin/pelorinInstance"))
        << "the test's Pelorin holds no name in its own runtime folder" << pelorin.said();
    pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
    EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << pelorin.said();
    EXPECT_EQ(pelorin.out(), "0") << pelorin.said();
    // The user's program was left as it was: running, and asked nothing.
    EXPECT_FALSE(users.hasEnded()) << users.said();
    EXPECT_EQ(users.out(), "") << users.said();
}
