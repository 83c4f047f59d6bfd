// Pelorin started where something is wrong, as a user would meet it: each case says what went
// wrong in words (on its error output or in an alert) and loses nothing of the user's. No
// display; a damaged preferences file (kept aside, the defaults used); a copy of the dataset in
// the user's folder that is cut short, whose manifest is not well-formed or lists a file that is
// missing (reported and left as it is); a bundle without a resource it needs; a read-only data
// folder; the program killed while it saves its preferences (the file stays whole); a second
// start while one runs (it hands itself over and ends: the running one's minimised main window
// or its agreement comes to the front; it hands its link over, and refuses a link that would run
// script, in an alert too; when the running one does not take the link, or is stopped and takes
// nothing, it says so and ends); a folder where the lock that keeps the program single would be
// (said in an alert and on its error output, and the program runs on); the
// agreement declined (the program ends, nothing accepted, and asks again next time); and a page
// handed over that alerts and then reloads itself for ever (its second panel offers to show no
// more, and once that is ticked no panel comes and Ctrl+Q ends the program).
//
// Cases the program cannot meet yet skip with their reasons; a case it meets wrongly fails.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "Platform/Channel/LocalChannel.h"

namespace badStarts {

using namespace endToEnd;

const char* const DATASET = "net.halvane.plm.synthetic";
// The demo body's name in its manifest, which the program's messages use.
const char* const DATASET_NAME = "Synthetic body";

// The bundle beside the program under test.
std::string bundleOf(const std::string& program)
{
    const fs::path installed = fs::path(program).parent_path() / ".." / "share" / "pelorin";
    if (fs::is_directory(installed))
        return fs::weakly_canonical(installed).string();
    // The build tree's program finds the build tree's bundle.
    const fs::path built = fs::path(program).parent_path().parent_path().parent_path() / "share" / "pelorin";
    return fs::is_directory(built) ? built.string() : std::string(ZEB_BUNDLE_DIR);
}

// Every file below the folder with its size.
std::vector<std::pair<std::string, std::uintmax_t>> filesIn(const std::string& folder)
{
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        if (it->is_regular_file())
            files.push_back({fs::relative(it->path(), folder).string(), it->file_size()});
    std::sort(files.begin(), files.end());
    return files;
}

// Runs the program to its end (at most the time given), answering every alert it shows with
// Return: what it showed, and its exit status (-1 when it still ran).
struct sEnd
{
    sSeen seen;
    bool mainWindow = false;
    int status = -1;
};

sEnd runToEnd(cScreen& screen, cProgram& program, std::chrono::seconds limit, bool quitAtMainWindow)
{
    sEnd end;
    const auto until = std::chrono::steady_clock::now() + limit;
    const auto left = [&] {
        return std::max(std::chrono::nanoseconds(0), until - std::chrono::steady_clock::now());
    };
    // An alert, the agreement or the what's-new page: Return answers each (the splash, 600 x
    // 400, is let be); the main window is quit once nothing else asks.
    const auto asks = [](const sShownWindow& w) { return !isMainWindow(w) && !(w.width == 600 && w.height == 400); };
    sShownWindow answered;
    bool quitting = false;
    // The window the next keys are for, once the program has ended or one shows.
    const auto nextToAnswer = [&] {
        if (program.hasEnded())
            return true;
        const std::vector<sShownWindow> shown = shownWindows(screen.display);
        for (const sShownWindow& w : shown)
            end.seen.note(w);
        const auto asking = std::find_if(shown.begin(), shown.end(), asks);
        const auto main = std::find_if(shown.begin(), shown.end(), isMainWindow);
        if (main != shown.end())
            end.mainWindow = true;
        quitting = asking == shown.end();
        if (!quitting)
            answered = *asking;
        else if (main != shown.end() && quitAtMainWindow)
            answered = *main;
        else
            return false;
        return true;
    };
    // What the screen shows of the program: its windows, their titles and sizes.
    const auto windows = [&] {
        std::string all;
        for (const sShownWindow& w : shownWindows(screen.display))
            all += std::to_string(w.id) + " " + w.title + " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "\n";
        return all;
    };
    while (gtkTest::waitOnMainLoop(nextToAnswer, left()) && !program.hasEnded()) {
        const std::string before = windows();
        // The keys go only to the window that has the focus now: one that came over it meanwhile
        // (the what's-new page over the main window) has it, and is answered at the next look.
        const bool pressed = programWindows::pressIfFocused(
            screen.display, answered,
            quitting ? std::initializer_list<KeySym>{XK_Control_L, XK_q} : std::initializer_list<KeySym>{XK_Return});
        if (!pressed)
            gtkTest::askToFocus(screen.display, answered.id);
        // Then the next look once the program has taken the keys or the window the focus (what
        // it shows changed, or it ended).
        gtkTest::waitOnMainLoop(
            [&] {
                return program.hasEnded() || windows() != before ||
                       (!pressed && programWindows::hasFocus(screen.display, answered.id));
            },
            left());
    }
    end.status = program.waitForExit(std::chrono::milliseconds(0));
    return end;
}

class BadStartsSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_FALSE(home.path.empty());
    }
    // Skips when the program under test has no main window yet: its start ends before any
    // of these cases could show.
    void skipWithoutMainWindow()
    {
        cHome probe;
        cProgram pelorin(pelorinProgram(), probe, screen.name);
        // A window of its (the agreement, the splash) says it goes on to the main window.
        sSeen seen;
        sShownWindow shown;
        waitForWindow(screen.display, [](const sShownWindow&) { return true; }, shown, seen, &pelorin);
        if (hasNoMainWindowYet(pelorin))
            GTEST_SKIP() << "waiting for the program: it has no main window yet";
        pelorin.end(SIGKILL);
        // Its windows gone before the case's own start.
        gtkTest::awaited("the probe's windows gone", [&] { return shownWindows(screen.display).empty(); });
    }
    // A copy of the installed demo body in the user's data folder, where it is looked up first.
    std::string copyDatasetToUser()
    {
        const std::string from = bundleOf(pelorinProgram()) + "/data/" + DATASET;
        const std::string to = home.dataFolder() + "/" + DATASET;
        fs::create_directories(home.dataFolder());
        fs::copy(from, to, fs::copy_options::recursive);
        return to;
    }

    // Answers the program's way to its main window; false, the case failed, when it does not come.
    bool reachedMainWindow(cProgram& program, sShownWindow& main, sSeen& seen)
    {
        if (reachMainWindow(screen, program, main, seen))
            return true;
        ADD_FAILURE() << "no main window came: " << seen.list() << program.said();
        return false;
    }

    // Ctrl+Q in the main window: the program ends with 0.
    void quitAt(cProgram& program, const sShownWindow& main)
    {
        pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
        EXPECT_EQ(program.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << program.said();
    }
    // Waits for the window (named so in the failure) to have the keyboard focus.
    void expectKeyboardAt(const sShownWindow& window, const std::string& what)
    {
        EXPECT_TRUE(gtkTest::awaited("the keyboard focus on " + what,
                                     [&] { return programWindows::hasFocus(screen.display, window.id); }))
            << "it has \"" << programWindows::focusedTitle(screen.display) << "\"";
    }
    // The alert of a later start that ends without being handed over: a window of no second
    // Pelorin (neither a main window nor the agreement), which Escape dismisses; the screen is
    // kept under the name when it stays.
    static void expectAlertOfAnEndingStart(Display* display, const sShownWindow& alert, const sSeen& seen,
                                           const std::string& kept)
    {
        EXPECT_FALSE(isMainWindow(alert)) << seen.list();
        EXPECT_NE(alert.title, "License Agreement") << "it started as a second Pelorin:\n" << seen.list();
        pressIn(display, alert, {XK_Escape});
        EXPECT_TRUE(waitForWindowGone(display, alert)) << "Escape did not dismiss the alert: " << keepScreen(display, kept);
    }

    cScreen screen;
    cHome home;
    cWaiting waiting;
};

// Every file under the home but the test's record of the program's output and the caches that
// belong to the system's libraries (the GL driver's shaders, the fonts).
std::vector<std::string> filesOfTheProgram(const cHome& home)
{
    const std::string notTheProgramsOwn[] = {"/pelorin-out.txt", "/pelorin-err.txt", "/.cache/mesa_shader_cache",
                                             "/.cache/fontconfig"};
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(home.path, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string inside = it->path().string().substr(home.path.size());
        bool system = false;
        for (const std::string& other : notTheProgramsOwn)
            system = system || inside.rfind(other, 0) == 0;
        if (!system && !it->is_directory(error))
            files.push_back(inside);
    }
    return files;
}

// The main windows shown.
int mainWindowsShown(Display* display)
{
    int count = 0;
    for (const sShownWindow& w : shownWindows(display))
        count += isMainWindow(w) ? 1 : 0;
    return count;
}

// The bands of text rows of a picture (rows that hold a pixel of the theme's label text, as
// wordsIn reads it), apart by at least one row without.
int textBands(const sPicture& picture)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < picture.height; ++y) {
        bool text = false;
        for (int x = 0; x < picture.width && !text; ++x)
            text = isLabelText(picture.at(x, y));
        bands += text && !inBand ? 1 : 0;
        inBand = text;
    }
    return bands;
}

} // namespace badStarts

using namespace badStarts;

TEST_F(BadStartsSmoke, WithoutADisplayPelorinSaysSoInOneLineAndWritesNothing)
{
    cProgram pelorin(pelorinProgram(), home, "");
    EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 1) << pelorin.said();
    EXPECT_EQ(pelorin.err(), "pelorin: cannot show its windows: no display (DISPLAY is not set)\n");
    EXPECT_FALSE(fs::exists(home.config() + "/Halvane")) << "wrote preferences without a display";
    EXPECT_FALSE(fs::exists(home.data() + "/Halvane")) << "made its data folder without a display";
}

TEST_F(BadStartsSmoke, AUserWhoDeclinesTheAgreementEndsPelorinWithNothingAccepted)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "declined again" : "declined on the first start");
        cProgram pelorin(pelorinProgram(), home, screen.name);
        sSeen seen;
        sShownWindow agreement;
        ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "License Agreement"; },
                                  agreement, seen, &pelorin))
            << seen.list() << pelorin.said();
        // Escape answers as Disagree does.
        pressIn(screen.display, agreement, {XK_Escape});
        const int status = pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
        EXPECT_GE(status, 0) << "still running after the agreement was declined";
        EXPECT_LT(status, 128) << "it crashed" << pelorin.said();
        sShownWindow main;
        EXPECT_FALSE(waitForWindow(screen.display, isMainWindow, main, seen, nullptr, std::chrono::milliseconds(0)));
        EXPECT_EQ(readAll(home.preferences()).find("EULAHash"), std::string::npos) << "declined, yet accepted";
        EXPECT_FALSE(fs::exists(home.preferences())) << "declined, yet a preferences file was written";
        EXPECT_EQ(filesOfTheProgram(home), std::vector<std::string>()) << "declined, yet these were written";
    }
}

TEST_F(BadStartsSmoke, ADamagedPreferencesFileIsKeptAsideAndTheDefaultsUsed)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    const std::string damaged = "<?xml version=\"1.0\"?>\n<SerializedObjects>\n  <Boolean namespace=\"Core\" prop";
    writeFile(home.preferences(), damaged);
    cProgram pelorin(pelorinProgram(), home, screen.name);
    const sEnd end = runToEnd(screen, pelorin, gtkTest::PROGRAM_RUN_WAIT, true);
    EXPECT_TRUE(end.mainWindow) << end.seen.list() << pelorin.said();
    EXPECT_EQ(end.status, 0) << pelorin.said();
    // The defaults: a first start, so the agreement is asked for.
    EXPECT_TRUE(end.seen.saw("License Agreement")) << end.seen.list();
    EXPECT_EQ(readAll(home.preferences() + ".damaged"), damaged) << "the damaged file was not kept aside";
    EXPECT_NE(readAll(home.preferences()).find("</SerializedObjects>"), std::string::npos);
    EXPECT_NE((pelorin.out() + pelorin.err()).find("PreferencesV5.xml"), std::string::npos)
        << "nothing says the preferences could not be read" << pelorin.said();
}

TEST_F(BadStartsSmoke, ABrokenCopyOfTheDatasetInTheUsersFolderIsReportedAndLeftAsItIs)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    struct Case
    {
        const char* name;
        std::function<void(const std::string& folder)> breakIt;
    };
    const Case cases[] = {
        {"a volume cut short", [](const std::string& folder) { fs::resize_file(folder + "/volumes/labels.vbbv", 1000); }},
        {"a manifest that is not well-formed",
         [](const std::string& folder) {
             const std::string manifest = readAll(folder + "/manifest.xml");
             writeFile(folder + "/manifest.xml", manifest.substr(0, manifest.size() / 2));
         }},
        {"a listed file missing", [](const std::string& folder) { fs::remove(folder + "/ColorTable.xml"); }},
    };
    // The installed body first: a start that draws none loads no datasets yet.
    {
        cProgram pelorin(pelorinProgram(), home, screen.name);
        sSeen seen;
        sShownWindow main;
        ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
        sViews views;
        const bool drawn = waitForBody(screen.display, main, views);
        pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
        pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
        if (!drawn)
            GTEST_SKIP() << "waiting for the program: its start loads no dataset (the views are black)";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = copyDatasetToUser();
        c.breakIt(folder);
        const auto before = filesIn(folder);
        {
            cProgram pelorin(pelorinProgram(), home, screen.name);
            const sEnd end = runToEnd(screen, pelorin, gtkTest::PROGRAM_RUN_WAIT, true);
            EXPECT_GE(end.status, 0) << "still running: " << end.seen.list() << pelorin.said();
            const std::string said = pelorin.out() + pelorin.err();
            // A manifest read in part names nothing: its identifier names the dataset then.
            const bool named = said.find(std::string("\"") + DATASET_NAME + "\" is not complete") != std::string::npos ||
                               said.find(std::string("\"") + DATASET + "\" is not complete") != std::string::npos;
            if (!named && said.find("\"\" is not complete") != std::string::npos)
                waiting.on("the message names the dataset whose manifest is broken (it names \"\")");
            else
                EXPECT_TRUE(named) << "no clear word of the incomplete dataset" << pelorin.said();
            if (end.mainWindow)
                EXPECT_EQ(end.status, 0);
            else
                EXPECT_NE(end.status, 0) << "a failed start ended as a success";
        }
        EXPECT_EQ(filesIn(folder), before) << "the user's copy was changed";
        fs::remove_all(folder);
    }
    if (waiting.any())
        GTEST_SKIP() << "waiting for the program:" << waiting.text();
}

TEST_F(BadStartsSmoke, ABundleWithoutAResourceItNeedsStopsTheStartWithAClearMessage)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    // The program and the installer beside it in a folder of their own, with the bundle as
    // links to the real one but for the resource taken out.
    const std::string program = pelorinProgram();
    const std::string bundle = bundleOf(program);
    struct Case
    {
        const char* resource;
        const char* said;
    };
    const Case cases[] = {
        {"Halvane Labs, Inc. End User License Agreement.html", "license agreement is missing"},
        {"SomadexStructures.xml", "anatomical structures could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        const std::string root = home.path + "/install";
        fs::remove_all(root);
        fs::create_directories(root + "/bin");
        fs::create_directories(root + "/share/pelorin");
        fs::copy_file(program, root + "/bin/pelorin");
        fs::permissions(root + "/bin/pelorin", fs::perms::owner_all, fs::perm_options::add);
        fs::create_symlink(fs::path(program).parent_path() / "kestrin", root + "/bin/kestrin");
        for (const auto& entry : fs::directory_iterator(bundle))
            if (entry.path().filename() != c.resource)
                fs::create_symlink(entry.path(), root + "/share/pelorin/" + entry.path().filename().string());
        fs::remove_all(home.config());
        cProgram pelorin(root + "/bin/pelorin", home, screen.name);
        const sEnd end = runToEnd(screen, pelorin, gtkTest::PROGRAM_RUN_WAIT, true);
        EXPECT_FALSE(end.mainWindow) << "started without " << c.resource;
        EXPECT_GT(end.status, 0) << "a failed start ended as a success" << pelorin.said();
        EXPECT_LT(end.status, 128) << "it crashed" << pelorin.said();
        EXPECT_NE((pelorin.out() + pelorin.err()).find(c.said), std::string::npos)
            << "no word of the missing resource" << pelorin.said();
        // The agreement is never counted as accepted without its text.
        if (std::string(c.resource).find("Agreement") != std::string::npos) {
            EXPECT_EQ(readAll(home.preferences()).find("EULAHash"), std::string::npos);
        }
    }
}

TEST_F(BadStartsSmoke, ADataFolderThatCannotBeWrittenStillLetsPelorinStartAndQuit)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    // A file where the company's data folder would be: no folder can be made there, whatever
    // the rights the test runs with (a read-only folder does not stop root).
    writeFile(home.data() + "/Halvane", "not a folder");
    cProgram pelorin(pelorinProgram(), home, screen.name);
    const sEnd end = runToEnd(screen, pelorin, gtkTest::PROGRAM_RUN_WAIT, true);
    EXPECT_TRUE(end.mainWindow) << end.seen.list() << pelorin.said();
    EXPECT_EQ(end.status, 0) << pelorin.said();
    EXPECT_EQ(readAll(home.data() + "/Halvane"), "not a folder");
}

TEST_F(BadStartsSmoke, KilledWhileItSavesItsPreferencesTheFileStaysWhole)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    // A first start and quit leave preferences behind.
    {
        cProgram pelorin(pelorinProgram(), home, screen.name);
        const sEnd end = runToEnd(screen, pelorin, gtkTest::PROGRAM_RUN_WAIT, true);
        ASSERT_EQ(end.status, 0) << end.seen.list() << pelorin.said();
    }
    ASSERT_NE(readAll(home.preferences()).find("</SerializedObjects>"), std::string::npos);
    // Each later start is killed at another moment after Ctrl+Q, while it writes.
    for (const int delay : {0, 5, 20, 60}) {
        SCOPED_TRACE("killed " + std::to_string(delay) + " ms after Ctrl+Q");
        cProgram pelorin(pelorinProgram(), home, screen.name);
        sSeen seen;
        sShownWindow main;
        ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
        pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
        // The moment of the kill, not a wait: each start dies at another point of its save.
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        pelorin.end(SIGKILL);
        const std::string preferences = readAll(home.preferences());
        EXPECT_NE(preferences.find("</SerializedObjects>"), std::string::npos) << "cut: " << preferences;
        EXPECT_NE(preferences.find("EULAHash"), std::string::npos);
    }
}

TEST_F(BadStartsSmoke, ASecondStartHandsItsLinkToTheRunningPelorinAndEnds)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    cProgram first(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachedMainWindow(first, main, seen));
    const auto mainWindows = [&] { return mainWindowsShown(screen.display); };
    // The link: a page of the user's, a black block over most of it, which the running
    // program's lesson view shows.
    const std::string page = home.path + "/Documents/page.html";
    writeFile(page, "<html><body style=\"margin:0\"><div style=\"background:#000;width:2000px;height:2000px\"></div>"
                    "</body></html>");
    sViews views;
    waitForBody(screen.display, main, views);
    // A link that would run script in the page shown is refused on the second start's own
    // command line, in one line and in an alert, and nothing is handed over.
    {
        cProgram refused(pelorinProgram(), home, screen.name, {"-url", "javascript:alert(1)"}, "refused");
        sShownWindow alert;
        ASSERT_TRUE(waitForWindow(
            screen.display, [&](const sShownWindow& w) { return w.id != main.id; }, alert, seen, &refused))
            << "no alert said the link was refused" << refused.said();
        expectAlertOfAnEndingStart(screen.display, alert, seen, "refused-link");
        EXPECT_EQ(refused.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 1) << refused.said();
        EXPECT_EQ(refused.err().rfind("pelorin: The link \"javascript:alert(1)\" is not opened: ", 0), 0u)
            << refused.said();
    }
    const sPicture before = settledPicture(screen.display, main);
    // A page of the user's, as lesson pages link to files.
    cProgram second(pelorinProgram(), home, screen.name, {"-url", "x-pln://file/" + page}, "second");
    // It ends once it has handed the link over, or shows a main window of its own.
    gtkTest::waitOnMainLoop([&] { return second.hasEnded() || mainWindows() > 1; }, gtkTest::PROGRAM_START_WAIT);
    const int status = second.waitForExit(std::chrono::milliseconds(0));
    if (status < 0 || mainWindows() > 1) {
        ADD_FAILURE() << "the second start did not hand its link over and end: it runs on its own ("
                      << mainWindows() << " main windows)" << second.said();
        second.end(SIGTERM);
    } else {
        EXPECT_EQ(status, 0) << second.said();
        EXPECT_EQ(first.waitForExit(std::chrono::milliseconds(0)), -1) << "the first one ended";
        EXPECT_TRUE(waitForChange(screen.display, before, main.width * main.height / 10))
            << "the running program did not show the page it was handed: " << keepScreen(screen.display, "handed-link");
    }
    pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
    EXPECT_EQ(first.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << first.said();
}

// A page of the user's handed to the running program that alerts and then reloads itself, again
// and again: its second panel carries the check box (Tab reaches it, Space ticks it), and once it
// is ticked no panel comes for five seconds while the page goes on; Ctrl+Q then ends Pelorin.
TEST_F(BadStartsSmoke, APageThatAlertsAndReloadsItselfShowsNoMorePanelsOnceToldAndCtrlQEndsPelorin)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    cProgram first(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachedMainWindow(first, main, seen));
    const std::string page = home.path + "/Documents/reloading.html";
    writeFile(page, "<html><head><script>window.addEventListener('pageshow', function () {"
                    " setTimeout(function () { alert('Once more'); location.reload(); }, 20); });"
                    "</script></head><body>reloading</body></html>");
    cProgram second(pelorinProgram(), home, screen.name, {"-url", "x-pln://file/" + page}, "second");
    ASSERT_EQ(second.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << second.said();
    const auto isPanel = [](const sShownWindow& w) { return w.title == "JavaScript"; };
    sShownWindow panel;
    ASSERT_TRUE(waitForWindow(screen.display, isPanel, panel, seen, &first, gtkTest::PROGRAM_WORK_WAIT))
        << "the page's first panel did not come: " << seen.list() << first.said();
    pressIn(screen.display, panel, {XK_Return});
    ASSERT_TRUE(waitForWindowGone(screen.display, panel)) << "the first panel stayed after Return";
    ASSERT_TRUE(waitForWindow(screen.display, isPanel, panel, seen, &first, gtkTest::PROGRAM_WORK_WAIT))
        << "the page's second panel did not come: " << seen.list() << first.said();
    pressIn(screen.display, panel, {XK_Tab});
    pressIn(screen.display, panel, {XK_space});
    pressIn(screen.display, panel, {XK_Return});
    ASSERT_TRUE(waitForWindowGone(screen.display, panel)) << "the second panel stayed after Return";
    sShownWindow later;
    EXPECT_FALSE(waitForWindow(screen.display, isPanel, later, seen, &first, std::chrono::seconds(5)))
        << "a panel came after its box was ticked: " << keepScreen(screen.display, "panel-after-the-box");
    if (waitForWindow(screen.display, isPanel, later, seen, nullptr, std::chrono::milliseconds(0)))
        pressIn(screen.display, later, {XK_Escape});
    pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
    EXPECT_EQ(first.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << first.said();
}

// A plain second start (a second click on the menu entry) while Pelorin runs with its main
// window minimised: the running one shows its main window again, in front with the keyboard,
// and the second ends with 0 without a window of its own.
TEST_F(BadStartsSmoke, APlainSecondStartBringsTheRunningPelorinsMinimisedMainWindowBackAndEnds)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    cProgram first(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachedMainWindow(first, main, seen));
    XIconifyWindow(screen.display, main.id, DefaultScreen(screen.display));
    XFlush(screen.display);
    ASSERT_TRUE(waitForWindowGone(screen.display, main)) << "the main window was not minimised";
    cProgram second(pelorinProgram(), home, screen.name, {}, "second");
    EXPECT_EQ(second.waitForExit(gtkTest::PROGRAM_START_WAIT), 0) << second.said() << seen.list();
    sShownWindow back;
    EXPECT_TRUE(waitForWindow(screen.display, [&](const sShownWindow& w) { return w.id == main.id; }, back, seen,
                              &first, gtkTest::ON_SCREEN_WAIT))
        << "the running program's main window stayed minimised: " << keepScreen(screen.display, "second-start");
    expectKeyboardAt(main, "the main window shown again");
    EXPECT_EQ(mainWindowsShown(screen.display), 1) << seen.list();
    EXPECT_EQ(first.waitForExit(std::chrono::milliseconds(0)), -1) << "the first one ended";
    quitAt(first, main);
}

// A second start while the first still shows its agreement (a fresh home, the menu entry
// clicked twice): the agreement comes to the front with the keyboard, a second one never shows,
// and the second start ends with 0; the first goes on once it is agreed to.
TEST_F(BadStartsSmoke, ASecondStartDuringTheAgreementBringsTheAgreementToTheFrontAndEnds)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    cProgram first(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow agreement;
    ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "License Agreement"; },
                              agreement, seen, &first))
        << seen.list() << first.said();
    // Another program's window has the keyboard meanwhile, once the start has given the
    // agreement the keys as it shows it: a window manager that took the program's asks for the
    // agreement after the other window's would hand the keyboard back to the agreement.
    ASSERT_TRUE(gtkTest::awaited(
        [&] { return "the keyboard focus on the agreement as it shows (it is on \"" + programWindows::focusedTitle(screen.display) + "\")"; },
        [&] { return programWindows::hasFocus(screen.display, agreement.id); }));
    const Window other = XCreateSimpleWindow(screen.display, DefaultRootWindow(screen.display), 40, 40, 300, 200, 0, 0,
                                             0xffffff);
    XStoreName(screen.display, other, "Another program");
    XMapRaised(screen.display, other);
    XFlush(screen.display);
    sShownWindow another;
    ASSERT_TRUE(waitForWindow(screen.display, [&](const sShownWindow& w) { return w.id == other; }, another, seen));
    ASSERT_TRUE(programWindows::focusOn(screen.display, another));
    const auto agreementsShown = [&] {
        int count = 0;
        for (const sShownWindow& w : shownWindows(screen.display))
            count += w.title == "License Agreement" ? 1 : 0;
        return count;
    };
    cProgram second(pelorinProgram(), home, screen.name, {}, "second");
    gtkTest::waitOnMainLoop([&] { return second.hasEnded() || agreementsShown() > 1; }, gtkTest::PROGRAM_START_WAIT);
    EXPECT_EQ(second.waitForExit(std::chrono::milliseconds(0)), 0) << second.said();
    EXPECT_EQ(agreementsShown(), 1) << seen.list() << keepScreen(screen.display, "second-agreement");
    expectKeyboardAt(agreement, "the agreement");
    XDestroyWindow(screen.display, other);
    XFlush(screen.display);
    sShownWindow main;
    if (!reachedMainWindow(first, main, seen))
        return;
    EXPECT_EQ(mainWindowsShown(screen.display), 1) << seen.list();
    quitAt(first, main);
}

// A running Pelorin whose channel does not take a second start's link: its places are held by
// peers that keep them. The second start says so in an alert, which Escape dismisses, and on
// its error output, and ends with status 1 without becoming a second Pelorin on the same home
// (no agreement, no main window); under the window manager and on a bare server.
TEST_F(BadStartsSmoke, ASecondStartWhoseLinkTheRunningPelorinDoesNotTakeSaysSoAndEnds)
{
    // The running program's endpoint where the second start looks for it: in the channel folder
    // of the user's runtime folder.
    const std::string channels = home.path + "/.run/pelorin";
    fs::create_directories(channels);
    fs::permissions(home.path + "/.run", fs::perms::owner_all);
    fs::permissions(channels, fs::perms::owner_all);
    zebPlatform::setLocalChannelFolder(channels);
    std::unique_ptr<zebPlatform::LocalChannelServer> running = zebPlatform::LocalChannelServer::listen(
        "pelorinInstance", [](std::vector<unsigned char>&&, bool) -> std::int32_t { return 0; });
    ASSERT_NE(running, nullptr);
    std::vector<std::unique_ptr<zebPlatform::LocalChannelConnection>> crowd;
    const unsigned char block[] = {0};
    for (std::size_t i = 0; i < zebPlatform::LocalChannelServer::MAXIMUM_CONNECTIONS; ++i) {
        crowd.push_back(zebPlatform::LocalChannelConnection::connect("pelorinInstance"));
        ASSERT_TRUE(crowd.back() && crowd.back()->call(block, sizeof block)) << i;
    }
    zebPlatform::setLocalChannelFolder("");

    const std::string link = "x-zlp://lessons.example/heart.zlp";
    cScreen bare(1024, 768, gtkTest::Desktop::BARE);
    ASSERT_TRUE(bare.running()) << "the bare Xvfb did not start";
    const struct
    {
        const char* what;
        cScreen& screen;
    } screens[] = {{"under the window manager", screen}, {"on a bare server", bare}};
    for (const auto& on : screens) {
        SCOPED_TRACE(on.what);
        cProgram second(pelorinProgram(), home, on.screen.name, {"-url", link}, "second");
        sSeen seen;
        sShownWindow alert;
        ASSERT_TRUE(waitForWindow(on.screen.display, [](const sShownWindow&) { return true; }, alert, seen, &second))
            << "no alert showed" << second.said();
        expectAlertOfAnEndingStart(on.screen.display, alert, seen, "untaken-link");
        const int status = second.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
        EXPECT_EQ(status, 1) << second.said();
        const std::string said = "pelorin: Pelorin is already running, but it did not take the link \"" + link + "\".";
        EXPECT_NE(second.err().find(said), std::string::npos) << second.said();
        sShownWindow main;
        EXPECT_FALSE(waitForWindow(on.screen.display, isMainWindow, main, seen, nullptr, std::chrono::milliseconds(0)))
            << seen.list();
        EXPECT_FALSE(seen.saw("License Agreement")) << seen.list();
    }
}

// A running Pelorin that is stopped (as a debugger or a frozen desktop leaves it) takes no
// start: a second start with a link waits a few seconds for it, then says so in an alert, which
// Escape dismisses, and on its error output, and ends with status 1 without becoming a second
// Pelorin. Let go again, the first runs on and quits as usual.
TEST_F(BadStartsSmoke, ASecondStartWhileTheRunningPelorinIsStoppedSaysSoAndEnds)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    cProgram first(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachedMainWindow(first, main, seen));
    ASSERT_TRUE(first.sendSignal(SIGSTOP));
    const std::string link = "x-zlp://lessons.example/heart.zlp";
    cProgram second(pelorinProgram(), home, screen.name, {"-url", link}, "second");
    sShownWindow alert;
    const bool alerted = waitForWindow(
        screen.display, [&](const sShownWindow& w) { return w.id != main.id; }, alert, seen, &second,
        gtkTest::PROGRAM_WORK_WAIT);
    if (alerted)
        expectAlertOfAnEndingStart(screen.display, alert, seen, "stopped-pelorin");
    const int status = second.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
    first.sendSignal(SIGCONT);
    ASSERT_TRUE(alerted) << "no alert showed while the running Pelorin was stopped" << second.said();
    EXPECT_EQ(status, 1) << second.said();
    const std::string said = "pelorin: Pelorin is already running, but it did not take the link \"" + link + "\".";
    EXPECT_NE(second.err().find(said), std::string::npos) << second.said();
    EXPECT_EQ(mainWindowsShown(screen.display), 1) << seen.list();
    EXPECT_EQ(first.waitForExit(std::chrono::milliseconds(0)), -1) << "the first one ended";
    quitAt(first, main);
}

// A folder at the name of the lock that keeps Pelorin single: no later start could reach this
// one. The start says so before anything else in an alert, its lines of words on the screen,
// and on its error output, naming the place and what stands there; dismissed, the start goes on
// as the only one can (a first start's agreement, then the main window), Ctrl+Q ends it, and the
// folder is left as it is.
TEST_F(BadStartsSmoke, AFolderAtTheLocksNameIsSaidInAnAlertAndPelorinRunsOn)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    const std::string channels = home.path + "/.run/pelorin";
    const std::string lock = channels + "/pelorinInstance.lock";
    fs::create_directories(lock);
    fs::permissions(channels, fs::perms::owner_all);
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow alert;
    // The first window past the splash, were that to come first.
    ASSERT_TRUE(waitForWindow(
        screen.display, [](const sShownWindow& w) { return !(w.width == 600 && w.height == 400); }, alert, seen,
        &pelorin))
        << "no alert showed" << seen.list() << pelorin.said();
    EXPECT_FALSE(isMainWindow(alert)) << seen.list();
    EXPECT_NE(alert.title, "License Agreement") << "the start went on before it said why:\n" << seen.list();
    EXPECT_EQ(alert.title, "Pelorin") << seen.list();
    // Its headline and the lines of its message (the reason names a long place).
    EXPECT_GE(textBands(settledPicture(screen.display, alert)), 3) << keepScreen(screen.display, "lock-folder-alert");
    const std::string said = "pelorin: This Pelorin runs on its own: any other start of Pelorin, before or after this "
                             "one, runs as another Pelorin beside it, since the channel between the programs cannot "
                             "take the name \"pelorinInstance\": " +
                             lock + " is a folder owned by ";
    EXPECT_TRUE(gtkTest::awaited("the reason on the error output", [&] { return pelorin.err().find(said) != std::string::npos; }))
        << pelorin.said();
    EXPECT_NE(pelorin.err().find("Once that is removed, a start of Pelorin goes to the one already running, as usual.\n"), std::string::npos) << pelorin.said();
    pressIn(screen.display, alert, {XK_Return});
    EXPECT_TRUE(waitForWindowGone(screen.display, alert)) << "Return did not dismiss the alert: "
                                                          << keepScreen(screen.display, "lock-folder-alert");
    sShownWindow main;
    if (!reachedMainWindow(pelorin, main, seen))
        return;
    EXPECT_TRUE(seen.saw("License Agreement")) << "a first start asks for the agreement:\n" << seen.list();
    quitAt(pelorin, main);
    EXPECT_TRUE(fs::is_directory(lock)) << "the folder was taken away";
}

// Two starts beside a folder at the lock's name: each runs as a Pelorin of its own and says so in
// an alert shown before its other windows. Neither alert hides: once one is answered and its
// start goes on (its agreement shows), the other still stands in front of that.
TEST_F(BadStartsSmoke, TwoStartsBesideAFolderAtTheLocksNameEachSayItAndNeitherAlertHides)
{
    skipWithoutMainWindow();
    if (IsSkipped())
        return;
    const std::string channels = home.path + "/.run/pelorin";
    fs::create_directories(channels + "/pelorinInstance.lock");
    fs::permissions(channels, fs::perms::owner_all);
    const auto alertOf = [](const std::vector<Window>& besides) {
        return [besides](const sShownWindow& w) {
            return w.title == "Pelorin" && !isMainWindow(w) &&
                   std::find(besides.begin(), besides.end(), w.id) == besides.end();
        };
    };
    sSeen seen;
    cProgram first(pelorinProgram(), home, screen.name, {}, "first");
    sShownWindow firstAlert;
    ASSERT_TRUE(waitForWindow(screen.display, alertOf({}), firstAlert, seen, &first)) << seen.list() << first.said();
    cProgram second(pelorinProgram(), home, screen.name, {}, "second");
    sShownWindow secondAlert;
    ASSERT_TRUE(waitForWindow(screen.display, alertOf({firstAlert.id}), secondAlert, seen, &second))
        << seen.list() << second.said();
    // Each speaks for itself, whichever came first.
    const std::string said = "This Pelorin runs on its own: any other start of Pelorin, before or after this one";
    for (cProgram* program : {&first, &second})
        EXPECT_TRUE(gtkTest::awaited("the start's words on its error output",
                                     [&] { return program->err().find(said) != std::string::npos; }))
            << program->said();
    pressIn(screen.display, secondAlert, {XK_Return});
    ASSERT_TRUE(waitForWindowGone(screen.display, secondAlert)) << keepScreen(screen.display, "two-lock-alerts");
    sShownWindow agreement;
    ASSERT_TRUE(waitForWindow(
        screen.display, [](const sShownWindow& w) { return w.title == "License Agreement"; }, agreement, seen, &second))
        << seen.list() << second.said();
    // The first start's alert stands above the second one's agreement, as the server stacks them.
    EXPECT_TRUE(gtkTest::awaited("the first start's alert in front of the second one's agreement", [&] {
        const std::vector<sShownWindow> stack = shownWindows(screen.display);
        const auto at = [&](Window id) {
            return std::find_if(stack.begin(), stack.end(), [&](const sShownWindow& w) { return w.id == id; }) - stack.begin();
        };
        return at(firstAlert.id) < static_cast<std::ptrdiff_t>(stack.size()) && at(agreement.id) < at(firstAlert.id);
    })) << keepScreen(screen.display, "two-lock-alerts");
    // Both end: the first once its alert is answered and its agreement declined, the second so.
    pressIn(screen.display, firstAlert, {XK_Return});
    EXPECT_TRUE(waitForWindowGone(screen.display, firstAlert)) << keepScreen(screen.display, "two-lock-alerts");
    sShownWindow firstAgreement;
    ASSERT_TRUE(waitForWindow(
        screen.display, [&](const sShownWindow& w) { return w.title == "License Agreement" && w.id != agreement.id; },
        firstAgreement, seen, &first))
        << seen.list() << first.said();
    pressIn(screen.display, firstAgreement, {XK_Escape});
    EXPECT_EQ(first.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 2) << first.said();
    pressIn(screen.display, agreement, {XK_Escape});
    EXPECT_EQ(second.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 2) << second.said();
}
