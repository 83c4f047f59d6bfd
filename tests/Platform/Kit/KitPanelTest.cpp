// The kit's panels and animations as the choosers and popups use them: open and save panels
// answered inside their modal runs (application-modal and as sheets), the names they hand
// back, the fade of a window on a hand-moved clock, and paths with arcs round corners.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitBezierPath.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/Kit/KitViewAnimation.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace {

// Both delegate roles write into one log, so a test can compare the whole run of calls, order
// included. The fixture holds the object by value and hands out its address.
class cEnds : public KitWindowDelegate, public KitAnimationDelegate
{
public:
    void windowWillBeginSheet(KitWindow&) override { log.push_back("will begin sheet"); }
    void windowDidEndSheet(KitWindow&) override { log.push_back("did end sheet"); }
    void animationDidEnd(KitViewAnimation&) override { log.push_back("animation ended"); }
    std::vector<std::string> log;
};

// Answers alerts only.
class cAlertsOnly : public KitAnswerProvider
{
public:
    // Panels are left to the base class. The answer is posted to the main loop instead of being
    // given inside this call, so the asker has returned and can be waiting in its modal run when
    // it comes; done is copied into the posted function because the parameter is gone by then.
    void runAlert(const KitAlert&, KitWindow*, std::function<void(long, bool)> done) override
    {
        RunLoop::main().post([done] { done(KitAlertResponse::FIRST_BUTTON, false); });
    }
};

class KitPanelTest : public ::testing::Test
{
protected:
    // The clock, the presenter and the answer provider are put into shared objects before the
    // window is made, so that the window and all that a test opens later work with them from the
    // start.
    void SetUp() override
    {
        // Time stands still at 10 s until a test calls advance, which makes the alpha values in
        // the fade test exact.
        clock = std::make_shared<ManualRunLoopClock>(10s);
        RunLoop::main().setClock(clock);
        KitApplication::shared().setPresenter(std::make_shared<NullPresenter>());
        answers = std::make_shared<KitScriptedAnswers>();
        KitApplication::shared().setAnswerProvider(answers);
        window = KitWindow::create({100, 100, 400, 300}, KitWindowStyle::TITLED);
        window->setDelegate(&ends);
        window->makeKeyAndOrderFront();
    }
    // The run loop and the application outlive the fixture, so what SetUp gave them is taken back
    // here; otherwise the next test would start with this one's clock and answers. The window goes
    // first, while the presenter is still there.
    void TearDown() override
    {
        window.reset();
        KitApplication::shared().setKeyWindow(nullptr);
        KitApplication::shared().setAnswerProvider(nullptr);
        KitApplication::shared().setPresenter(nullptr);
        RunLoop::main().setClock(nullptr);
    }
    // Moving the clock runs nothing by itself. The marker is posted after the move and the loop
    // turns until it has run, so work that fell due has had its turn before the test looks at the
    // result.
    void advance(std::chrono::nanoseconds by)
    {
        clock->advance(by);
        bool marker = false;
        RunLoop::main().post([&] { marker = true; });
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return marker; }, 20s));
    }

    std::shared_ptr<ManualRunLoopClock> clock;
    std::shared_ptr<KitScriptedAnswers> answers;
    std::shared_ptr<KitWindow> window;
    // Declared last, so it would be destroyed before the window member; TearDown resets the window
    // earlier, while the delegate still exists.
    cEnds ends;
};

} // namespace

// One panel is run several times to pin how the scripted answer becomes names, folder and
// response. Settings made between the runs stay on the panel, such as the multiple selection
// switched on for the second run.
TEST_F(KitPanelTest, AnOpenPanelIsAnsweredInsideItsModalRun)
{
    auto panel = KitOpenPanel::openPanel();
    int depth = 0;
    // The function runs while the panel is up, and a depth of 1 proves that the answer came inside
    // the modal run and not before or after it. The -1 picks no file filter.
    answers->pushPanel({"/data/a.zlp", "/data/b.zlp"}, -1, [&] { depth = KitApplication::shared().modalDepth(); });
    EXPECT_EQ(panel->runModalForDirectory("", "", {"zlp"}), KitPanelResponse::OK);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(panel->allowedFileTypes(), (std::vector<std::string>{"zlp"}));
    // Only the first without multiple selection; the folder is the file's.
    EXPECT_EQ(panel->filenames(), (std::vector<std::string>{"/data/a.zlp"}));
    EXPECT_EQ(panel->filename(), "/data/a.zlp");
    EXPECT_EQ(panel->directory(), "/data");
    panel->setAllowsMultipleSelection(true);
    // A whole Answer is built here to give a folder that is not the one of its paths. The folder
    // given wins: the panel reports "/elsewhere" although both files lie in "/data".
    KitScriptedAnswers::Answer answer;
    answer.response = KitPanelResponse::OK;
    answer.paths = {"/data/a.zlp", "/data/b.zlp"};
    answer.directory = "/elsewhere";
    answers->push(answer);
    EXPECT_EQ(panel->runModalForDirectory("", "", {}), KitPanelResponse::OK);
    EXPECT_EQ(panel->filenames().size(), 2u);
    EXPECT_EQ(panel->directory(), "/elsewhere");
    // Nothing scripted: the user cancelled; OK without a path counts as Cancel too.
    EXPECT_EQ(panel->runModalForDirectory("", "", {}), KitPanelResponse::CANCEL);
    answers->pushPanel({});
    EXPECT_EQ(panel->runModalForDirectory("", "", {}), KitPanelResponse::CANCEL);
    // Cancelled runs are noted as well, so the four runs so far leave four entries. This is
    // checked before the provider is swapped for one that keeps no such list.
    EXPECT_EQ(answers->panels(), (std::vector<std::string>{"open modal", "open modal", "open modal", "open modal"}));
    // A provider without file dialogs answers Cancel.
    KitApplication::shared().setAnswerProvider(std::make_shared<cAlertsOnly>());
    EXPECT_EQ(KitSavePanel::savePanel()->runModalForDirectory("", ""), KitPanelResponse::CANCEL);
}

// Control goes from beginSheetForDirectory, which returns with the sheet attached, into
// runModalForWindow, where the answer arrives; the completion then stops that run with the code it
// heard.
TEST_F(KitPanelTest, ASheetPanelEndsTheSheetBeforeItsCompletionHearsTheAnswer)
{
    auto panel = KitSavePanel::savePanel();
    long heard = -1;
    // Starts as true so that a completion that never runs fails the later check instead of passing
    // it by chance.
    bool attachedWhenHeard = true;
    answers->pushPanel({"/data/notes"});
    panel->beginSheetForDirectory("/data", "notes", *window, [&](KitSavePanel& p, long code) {
        heard = code;
        attachedWhenHeard = window->attachedSheet() == &p;
        KitApplication::shared().stopModalWithCode(code);
    });
    // These checks come before the modal run: the sheet is up and shows the folder and name it was
    // given, and the scripted answer has not yet taken it down.
    EXPECT_EQ(window->attachedSheet(), panel.get());
    EXPECT_TRUE(panel->isSheetRun());
    EXPECT_EQ(panel->directory(), "/data");
    EXPECT_EQ(panel->nameFieldStringValue(), "notes");
    // The run ends because the completion calls stopModalWithCode, and it returns that same code.
    // Without that call the loop would have nothing here to end it.
    EXPECT_EQ(KitApplication::shared().runModalForWindow(*panel), KitPanelResponse::OK);
    EXPECT_EQ(heard, KitPanelResponse::OK);
    EXPECT_FALSE(attachedWhenHeard);
    EXPECT_EQ(ends.log, (std::vector<std::string>{"will begin sheet", "did end sheet"}));
    EXPECT_EQ(panel->filename(), "/data/notes");
    // A window that shows a sheet takes no second one: that panel ends unanswered.
    auto first = KitSavePanel::savePanel();
    auto second = KitSavePanel::savePanel();
    first->beginSheetForDirectory("", "", *window, {});
    // Set back so that the OK heard in the first half cannot stand in for the second panel's
    // answer.
    heard = -1;
    second->beginSheetForDirectory("", "", *window, [&](KitSavePanel&, long code) {
        heard = code;
        KitApplication::shared().stopModalWithCode(code);
    });
    EXPECT_EQ(KitApplication::shared().runModalForWindow(*second), KitPanelResponse::CANCEL);
    EXPECT_EQ(heard, KitPanelResponse::CANCEL);
    // The refused panel did not displace the first one, so the first is ended here by hand before
    // the window goes.
    window->endSheet(*first);
}

// Each row of the table is typed into a fresh panel and the name it hands back is compared. A
// required type is added unless the name already ends in it; without one, the allowed types count,
// and these add an extension just when other types are not allowed.
TEST_F(KitPanelTest, ASavedNameTakesTheRequiredOrTheFirstAllowedExtension)
{
    struct sCase
    {
        std::vector<std::string> allowed;
        // Goes to setAllowsOtherFileTypes: when true, a name without an allowed extension is left
        // alone.
        bool others;
        const char* required;
        const char* typed;
        const char* saved;
    };
    // Case does not matter when extensions are compared, so "notes.TXT" satisfies "txt" and keeps
    // its spelling. Another extension is kept and added to, not replaced: "notes.htm" becomes
    // "notes.htm.txt". In the last row the dot belongs to the folder "d.x", so "page" counts as
    // having no extension.
    const sCase cases[] = {
        {{}, true, "", "/d/notes", "/d/notes"},
        {{}, true, "txt", "/d/notes", "/d/notes.txt"},
        {{}, true, "txt", "/d/notes.TXT", "/d/notes.TXT"},
        {{}, true, "txt", "/d/notes.htm", "/d/notes.htm.txt"},
        {{"html", "htm"}, false, "", "/d/page.HTM", "/d/page.HTM"},
        {{"html", "htm"}, false, "", "/d/page", "/d/page.html"},
        {{"html", "htm"}, true, "", "/d/page", "/d/page"},
        {{}, true, "", "/d.x/page", "/d.x/page"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new panel for each row keeps the types set for one case out of the next.
        auto panel = KitSavePanel::savePanel();
        panel->setAllowedFileTypes(c.allowed);
        panel->setAllowsOtherFileTypes(c.others);
        panel->setRequiredFileType(c.required);
        answers->pushPanel({c.typed});
        ASSERT_EQ(panel->runModalForDirectory("", ""), KitPanelResponse::OK);
        EXPECT_EQ(panel->filename(), c.saved);
    }
    // The filter the user picks reaches the handler first, so it may require an extension.
    auto panel = KitSavePanel::savePanel();
    panel->setFileFilters({{"Pages", {"html"}}, {"Text", {"txt"}}});
    // The panel is captured by reference: a copied shared pointer inside its own handler would
    // keep the panel alive for ever.
    panel->setFileFilterHandler([&](int index) { panel->setRequiredFileType(panel->fileFilters()[index].extensions[0]); });
    // Filter 1 is "Text", so the handler requires "txt" before the name is completed, and
    // "/d/notes" comes back as "/d/notes.txt".
    answers->pushPanel({"/d/notes"}, 1);
    ASSERT_EQ(panel->runModalForDirectory("", ""), KitPanelResponse::OK);
    EXPECT_EQ(panel->selectedFileFilter(), 1);
    EXPECT_EQ(panel->filename(), "/d/notes.txt");
    // A dot counts only after the last slash, and of several dots the last one decides.
    EXPECT_EQ(KitSavePanel::pathExtension("/a.b/c"), "");
    EXPECT_EQ(KitSavePanel::pathExtension("/a/c.tar.gz"), "gz");
}

// The alpha falls in a straight line from the value the window had at the start to 0, as start *
// (1 - elapsed / duration). The first half lets a fade run out, the second stops one halfway.
TEST_F(KitPanelTest, AFadeOutRunsOnTheLoopsClockAndEndsOffTheScreen)
{
    auto faded = KitWindow::create({10, 10, 50, 50});
    faded->orderFront();
    // A start other than 1 shows that the fade begins at the window's own alpha. After 50 of 200
    // ms it is 0.8 * 0.75 = 0.6, after 150 ms 0.8 * 0.25 = 0.2.
    faded->setAlphaValue(0.8);
    auto fade = std::make_shared<KitViewAnimation>(std::vector<KitViewAnimation::Target>{
        {faded, KitAnimationEffect::FADE_OUT}});
    fade->setDuration(0.2);
    fade->setDelegate(&ends);
    fade->startAnimation();
    EXPECT_TRUE(fade->isAnimating());
    advance(50ms);
    EXPECT_NEAR(faded->alphaValue(), 0.6, 1e-6);
    advance(100ms);
    EXPECT_NEAR(faded->alphaValue(), 0.2, 1e-6);
    EXPECT_TRUE(faded->isVisible());
    // This makes 250 ms, past the end at 200: the alpha stops at 0 rather than going below it, and
    // the window is ordered out.
    advance(100ms);
    EXPECT_FALSE(fade->isAnimating());
    EXPECT_EQ(faded->alphaValue(), 0);
    EXPECT_FALSE(faded->isVisible());
    EXPECT_EQ(ends.log, (std::vector<std::string>{"animation ended"}));
    // Stopped, it stays where it was and tells nobody.
    faded->setAlphaValue(1);
    faded->orderFront();
    auto again = std::make_shared<KitViewAnimation>(std::vector<KitViewAnimation::Target>{
        {faded, KitAnimationEffect::FADE_OUT}});
    again->setDuration(0.2);
    again->setDelegate(&ends);
    again->startAnimation();
    advance(100ms);
    again->stopAnimation();
    // Longer than the 100 ms that were left, so an animation still running would reach 0 here. The
    // alpha stays at 1 * (1 - 100 / 200) = 0.5.
    advance(200ms);
    EXPECT_NEAR(faded->alphaValue(), 0.5, 1e-6);
    EXPECT_TRUE(faded->isVisible());
    // The one entry is from the first fade; stopping has added none.
    EXPECT_EQ(ends.log.size(), 1u);
}

TEST_F(KitPanelTest, AnArcFromAPointBendsRoundTheCornerOntoTheNextLine)
{
    KitBezierPath path;
    path.moveToPoint({0, 0});
    // The lines into and out of the corner (10, 0) meet at a right angle, so the arc touches each
    // of them one radius from the corner: at (8, 0) and (10, 2), with its centre at (8, 2). The
    // path gets a line to the first of these points and then the arc.
    path.appendArcFromPoint({10, 0}, {10, 10}, 2);
    ASSERT_EQ(path.elements().size(), 3u);
    EXPECT_EQ(path.elements()[1].type, KitBezierPath::ElementType::LINE);
    EXPECT_NEAR(path.elements()[1].point.x, 8, 1e-9);
    const KitBezierPath::Element& arc = path.elements()[2];
    EXPECT_EQ(arc.type, KitBezierPath::ElementType::ARC);
    EXPECT_NEAR(arc.centre.x, 8, 1e-9);
    EXPECT_NEAR(arc.centre.y, 2, 1e-9);
    EXPECT_TRUE(arc.positive);
    EXPECT_NEAR(path.currentPoint().x, 10, 1e-9);
    EXPECT_NEAR(path.currentPoint().y, 2, 1e-9);
    // On round the next corner; then points in a line: a plain line to the corner.
    path.appendArcFromPoint({10, 10}, {0, 10}, 3);
    // From (10, 2) the path runs up to (10, 7) and bends with radius 3 about (7, 7), ending at (7,
    // 10).
    EXPECT_NEAR(path.currentPoint().x, 7, 1e-9);
    // The current point (7, 10), the corner and the last point lie on one line, so no circle can
    // touch both sides at a bend and the radius has no effect.
    path.appendArcFromPoint({0, 10}, {-5, 10}, 3);
    EXPECT_EQ(path.elements().back().type, KitBezierPath::ElementType::LINE);
    EXPECT_EQ(path.currentPoint(), (KitPoint{0, 10}));
    path.closePath();
    EXPECT_EQ(path.currentPoint(), (KitPoint{0, 0}));
    // A right turn bends clockwise.
    KitBezierPath turning;
    turning.moveToPoint({0, 0});
    // The mirror image of the first corner: the centre is (8, -2) and the arc ends at (10, -2),
    // with positive false for the other direction.
    turning.appendArcFromPoint({10, 0}, {10, -10}, 2);
    EXPECT_FALSE(turning.elements().back().positive);
    EXPECT_NEAR(turning.currentPoint().y, -2, 1e-9);
}
