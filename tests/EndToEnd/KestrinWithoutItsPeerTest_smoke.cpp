// Kestrin given the name of a peer it cannot reach (nothing listens under that name: the
// program that would show its questions has no channel) asks its own question on screen
// whether to install again a lesson of the version installed, and the answer counts: Return
// (Yes) installs it again, Escape keeps the lesson installed as it was. Under a window manager.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <string>
#include <vector>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "support/SocketFolderSquat.h"

namespace kestrinWithoutItsPeer {

using namespace endToEnd;

class KestrinWithoutItsPeerSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_TRUE(gtkTest::windowManagerRuns(screen.display)) << "no window manager runs";
        ASSERT_FALSE(home.path.empty());
    }

    cScreen screen;
    cHome home;
};

} // namespace kestrinWithoutItsPeer

using namespace kestrinWithoutItsPeer;

TEST_F(KestrinWithoutItsPeerSmoke, ItsQuestionToInstallALessonAgainIsItsOwnAndTheAnswerCounts)
{
    const struct
    {
        const char* name;
        KeySym key;
        bool installedAgain;
    } cases[] = {{"Return", XK_Return, true}, {"Escape", XK_Escape, false}};
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string lessons = installHeartTour(home, "installed before");
        const std::string page = lessons + "/org/example/heart/index.html";
        std::vector<std::string> arguments = installerArguments(lessons, archive);
        arguments.insert(arguments.end(), {"-outputWindowName", "kestrinClient"});
        cProgram kestrin(ZEB_KESTRIN, home, screen.name, arguments, "kestrin");
        sSeen seen;
        sShownWindow question;
        ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Kestrin"; }, question,
                                  seen, &kestrin))
            << "Kestrin asked nothing:\n" << seen.list() << kestrin.said();
        settledPicture(screen.display, question);
        pressIn(screen.display, question, {c.key});
        EXPECT_EQ(kestrin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0)
            << keepScreen(screen.display, "kestrin-without-its-peer") << kestrin.said();
        EXPECT_EQ(readAll(page) != "installed before", c.installedAgain) << kestrin.said();
        EXPECT_EQ(zebTest::timesSaid(kestrin.err(), "Kestrin: its peer \"kestrinClient\" cannot be reached"), 1u)
            << kestrin.said();
    }
}
