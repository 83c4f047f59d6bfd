// The kit's windows as the window peers use them: frames with title bar and toolbar band,
// delegate callbacks for code and user changes alike, close with veto, key state, zoom,
// miniaturisation, full screen, child windows, sheets, modal runs and alerts.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "Platform/support/KitStageSupport.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace {

// Gives the wording used in the logs, the four numbers x, y, width and height with spaces between,
// as in "150 100 400 322".
std::string text(const KitRect& r)
{
    return rectText(r);
}

// Writes down every callback with the frame at that moment; may refuse to close.
class cDelegate : public KitWindowDelegate
{
public:
    // The question is logged before the answer is given, so a refused close leaves a "should
    // close" entry with no "will close" after it.
    bool windowShouldClose(KitWindow& w) override
    {
        log.push_back("should close");
        return allowClose;
    }
    void windowWillClose(KitWindow&) override { log.push_back("will close"); }
    void windowDidBecomeKey(KitWindow&) override { log.push_back("key"); }
    void windowDidResignKey(KitWindow&) override { log.push_back("resign key"); }
    void windowDidMiniaturize(KitWindow&) override { log.push_back("miniaturize"); }
    void windowDidDeminiaturize(KitWindow&) override { log.push_back("deminiaturize"); }
    // The frame is read from the window during the callback, not remembered from before. When one
    // change both moves and resizes, the move entry therefore carries the new size already, as in
    // "move 20 452 600 500" followed by "resize 20 452 600 500".
    void windowDidMove(KitWindow& w) override { log.push_back("move " + text(w.frame())); }
    void windowDidResize(KitWindow& w) override { log.push_back("resize " + text(w.frame())); }
    void windowWillBeginSheet(KitWindow&) override { log.push_back("will begin sheet"); }
    void windowDidEndSheet(KitWindow&) override { log.push_back("did end sheet"); }
    void windowDidEnterFullScreen(KitWindow& w) override { log.push_back("enter full screen " + text(w.frame())); }
    void windowDidExitFullScreen(KitWindow& w) override { log.push_back("exit full screen " + text(w.frame())); }
    // The scale is cut to a whole number for the log: a scale of 2 is written "backing 2", and 1.5
    // would be written "backing 1".
    void windowDidChangeBackingProperties(KitWindow& w) override
    {
        log.push_back("backing " + std::to_string(int(w.backingScaleFactor())));
    }
    std::vector<std::string> log;
    // The answer given to a close asked by the user. A test may switch it between two asks on the
    // same window.
    bool allowClose = true;
};

// Gives the tests one resizable titled window on a known screen. The expected frames in the tests
// are worked out from the numbers in SetUp, so a change to the screen or to the window's first
// rectangle changes them nearly everywhere.
class KitWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The visible frame leaves 70 points free at the bottom and 23 at the top (700 - 70 -
        // 607). Zooming and centring work from this smaller area, full screen from the whole 1000
        // by 700.
        KitScreen screen;
        screen.frame = {0, 0, 1000, 700};
        screen.visibleFrame = {0, 70, 1000, 607};
        KitScreen::setScreens({screen});
        // The rectangle passed to create is the content's. The title bar adds 22 points above it,
        // so the window starts with the frame 100 100 400 322, which the tests expect to see again
        // after zoom and full screen.
        window = KitWindow::create({100, 100, 400, 300}, KitWindowStyle::TITLED | KitWindowStyle::CLOSABLE |
                                                            KitWindowStyle::MINIATURIZABLE |
                                                            KitWindowStyle::RESIZABLE);
        // The delegate is attached once the window exists, so the log holds callbacks from this
        // point on.
        window->setDelegate(&delegate);
    }
    void TearDown() override
    {
        // The window is let go here while the delegate still exists. Left to the destructors, the
        // delegate would go first, because members are destroyed in the reverse of their declared
        // order.
        window.reset();
        // The key window and the list of screens belong to the whole process, not to the fixture.
        // Left set, they would carry over into the next test.
        KitApplication::shared().setKeyWindow(nullptr);
        KitScreen::setScreens({});
    }

    // Must stay declared ahead of the two references below, which are bound to its members when
    // the fixture is constructed.
    kitTest::cKitStage stage;
    std::shared_ptr<NullPresenter>& presenter = stage.presenter;
    std::shared_ptr<KitScriptedAnswers>& answers = stage.answers;
    std::shared_ptr<KitWindow> window;
    cDelegate delegate;
};

} // namespace

TEST_F(KitWindowTest, TheFrameHoldsTitleBarToolbarBandAndContent)
{
    struct Case
    {
        unsigned style;
        double toolbar;
        KitRect frame;
        KitRect content;
    };
    // The content is what remains below the bars: 200 - 22 = 178 with a title bar, and 200 - 22 -
    // 38 = 140 with a toolbar band as well. The bars take from the top, so the origin stays at 10
    // 20. In full screen the title bar takes nothing, even though the style still has TITLED.
    const Case cases[] = {
        {KitWindowStyle::BORDERLESS, 0, {10, 20, 300, 200}, {10, 20, 300, 200}},
        {KitWindowStyle::TITLED, 0, {10, 20, 300, 200}, {10, 20, 300, 178}},
        {KitWindowStyle::TITLED | KitWindowStyle::RESIZABLE, 38, {10, 20, 300, 200}, {10, 20, 300, 140}},
        {KitWindowStyle::TITLED | KitWindowStyle::FULL_SCREEN, 0, {0, 0, 1000, 700}, {0, 0, 1000, 700}},
    };
    for (const Case& c : cases) {
        // The starting size is a throwaway. The frame is set after the toolbar height, so the
        // frame measured is the case's own, whatever the new height did to the small window.
        auto w = KitWindow::create({0, 0, 10, 10}, c.style);
        w->setToolbarHeight(c.toolbar);
        w->setFrame(c.frame);
        EXPECT_EQ(w->contentRect(), c.content) << c.style << " " << c.toolbar;
        // The conversion must also work backwards: from the content, the window adds its own bars
        // again and arrives at the frame it was given.
        EXPECT_EQ(w->frameRectForContentRect(c.content), c.frame);
        // The content view is placed in the content's own coordinates, so its origin is 0 0
        // wherever the window stands on the screen.
        EXPECT_EQ(w->contentView()->frame(), KitRect(0, 0, c.content.size.width, c.content.size.height));
        // The image is the content's.
        EXPECT_EQ(w->image().pixelHeight(), int(c.content.size.height));
    }
    // The class measure counts the title bar only.
    EXPECT_EQ(KitWindow::contentRectForFrameRect({100, 90, 800, 600}, KitWindowStyle::TITLED),
              KitRect(100, 90, 800, 578));
    // A new style keeps the frame.
    window->setStyleMask(KitWindowStyle::BORDERLESS);
    // The outer size stays 322 high, so the 22 points of the title bar go to the content, which
    // grows from 300 to 322.
    EXPECT_EQ(window->frame(), KitRect(100, 100, 400, 322));
    EXPECT_EQ(window->contentRect(), KitRect(100, 100, 400, 322));
    // The mask is logged as a number, and BORDERLESS is 0. The presenter must hear of the change
    // exactly once.
    EXPECT_EQ(presenter->count("style " + std::to_string(window->number()) + " 0"), 1);
}

TEST_F(KitWindowTest, CodeAndUserChangesReachTheDelegateAtOnce)
{
    // The first two calls change one thing each, the origin and then the width, and must give one
    // callback each: a move alone, then a resize alone.
    window->setFrame({150, 100, 400, 322});
    window->setFrame({150, 100, 500, 322});
    // The frame's origin is its bottom left corner, so a top at 600 with a height of 322 puts the
    // origin at 600 - 322 = 278.
    window->setFrameTopLeftPoint({0, 600});
    window->setFrame({0, 278, 500, 322}); // no change, no callback
    // The window system reports content rectangles. A content of 500 by 300 is a frame of 500 by
    // 322, the size the window already has, so this logs a move and no resize.
    KitInput::windowMoved(*window, {20, 30, 500, 300});
    // The limits are for the frame, title bar included. The present 500 by 322 lies within them,
    // so setting them adds nothing to the delegate's log.
    window->setMinSize({200, 100});
    window->setMaxSize({600, 500});
    EXPECT_EQ(presenter->calls().back(), "limits " + std::to_string(window->number()) + " 200 100 600 500");
    // A content of 900 by 900 at 20 30 means a frame 922 high with its top at 952. Cut to 600 by
    // 500 with that top kept, the origin becomes 952 - 500 = 452. This is why a resize at an
    // unchanged lower left corner also logs a move. The presenter is then sent the content, 500 -
    // 22 = 478 high.
    KitInput::windowResized(*window, {20, 30, 900, 900});
    EXPECT_EQ(delegate.log, (std::vector<std::string>{
                                "move 150 100 400 322", "resize 150 100 500 322", "move 0 278 500 322",
                                "move 20 30 500 322",
                                // Kept within the limits, the top left where it was.
                                "move 20 452 600 500", "resize 20 452 600 500"}));
    // The presenter shows the content.
    EXPECT_EQ(presenter->calls().back(), "frame " + std::to_string(window->number()) + " 20 452 600 478");
}

TEST_F(KitWindowTest, CloseAskedByTheUserFollowsTheDelegatesAnswer)
{
    // Being key matters here: it makes the later close log "resign key" as well, which fixes the
    // order of the two callbacks.
    window->makeKeyAndOrderFront();
    delegate.allowClose = false;
    // A refusal must leave the window as it was, neither hidden nor marked closed, so that it can
    // be asked again.
    KitInput::windowCloseAsked(*window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isClosed());
    delegate.allowClose = true;
    KitInput::windowCloseAsked(*window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(KitApplication::shared().keyWindow(), nullptr);
    // "will close" comes before "resign key", so a delegate is told of the closing while it has
    // not yet heard that the key state is lost.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"key", "should close", "should close", "will close",
                                                      "resign key"}));
    // Code closes without asking; a closed window may be shown again.
    delegate.log.clear();
    // Ordering front shows the window without making it key, so this second close has no key state
    // to give up and logs "will close" alone.
    window->orderFront();
    window->close();
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"will close"}));
    // One for the close the user asked for and one for the close by code.
    EXPECT_EQ(presenter->count("ordered " + std::to_string(window->number()) + " out"), 2);
}

// A dialog (a title bar without a close button), asked to close all the same by the window
// manager's own close, cancels as Escape does: the window is not closed behind its back.
TEST_F(KitWindowTest, CloseAskedOfAWindowWithoutACloseButtonCancelsAsEscapeDoes)
{
    class cCancelling : public KitWindow
    {
    public:
        using KitWindow::KitWindow;
        // Counts and does nothing more, so the window stays open and the test can tell a cancel
        // from a close.
        void cancelOperation() override { ++cancels; }
        int cancels = 0;
    };
    // The style has a title bar but no CLOSABLE, and that is what turns a close request into a
    // cancel. The fixture's window has CLOSABLE and asks its delegate instead.
    auto dialog = KitWindow::make<cCancelling>(KitRect{100, 100, 300, 200}, unsigned(KitWindowStyle::TITLED));
    dialog->setDelegate(&delegate);
    dialog->makeKeyAndOrderFront();
    // Drops the "key" entry from showing the dialog, so that an empty log below proves the
    // delegate was not even asked whether to close.
    delegate.log.clear();
    KitInput::windowCloseAsked(*dialog);
    EXPECT_EQ(dialog->cancels, 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isClosed());
    EXPECT_EQ(delegate.log, std::vector<std::string>{});
    // Escape does the same.
    KitInput::keyDown(*dialog, "\x1b");
    EXPECT_EQ(dialog->cancels, 2);
}

TEST_F(KitWindowTest, KeyStateMovesBetweenWindowsAndFollowsFocus)
{
    cDelegate other;
    auto second = KitWindow::create({0, 0, 100, 100}, KitWindowStyle::TITLED);
    second->setDelegate(&other);
    window->makeKeyAndOrderFront();
    // Making the second window key takes the state from the first, which logs its "resign key"
    // here without being called itself.
    second->makeKeyAndOrderFront();
    EXPECT_TRUE(second->isKeyWindow());
    // Focus reported by the window system moves the key state just as code does: the second window
    // resigns and the first becomes key again.
    KitInput::windowFocusChanged(*window, true);
    KitInput::windowFocusChanged(*second, false); // not key any more: nothing
    // The key window loses focus and no other gains it, so the application is left with no key
    // window at all.
    KitInput::windowFocusChanged(*window, false);
    EXPECT_EQ(KitApplication::shared().keyWindow(), nullptr);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"key", "resign key", "key", "resign key"}));
    EXPECT_EQ(other.log, (std::vector<std::string>{"key", "resign key"}));
    // The window became key twice, once through code and once through focus, and the presenter's
    // count agrees.
    EXPECT_EQ(presenter->count("key " + std::to_string(window->number())), 2);
}

TEST_F(KitWindowTest, ZoomFillsTheVisibleFrameWithinTheLimitsAndComesBack)
{
    EXPECT_FALSE(window->isZoomed());
    // The frame before the zoom is remembered, and a second zoom puts it back. Zooming is thus a
    // toggle that depends on isZoomed being right.
    window->zoom();
    EXPECT_EQ(window->frame(), KitRect(0, 70, 1000, 607));
    EXPECT_TRUE(window->isZoomed());
    window->zoom();
    EXPECT_EQ(window->frame(), KitRect(100, 100, 400, 322));
    // With a largest size of 800 by 500 the zoomed frame keeps to the top left of the visible
    // area. The top is at 70 + 607 = 677, so the origin is 677 - 500 = 177. The window still
    // counts as zoomed though it does not fill the area.
    window->setMaxSize({800, 500});
    window->performZoom();
    EXPECT_EQ(window->frame(), KitRect(0, 177, 800, 500));
    EXPECT_TRUE(window->isZoomed());
    // A user resize away from it is no zoom any more.
    KitInput::windowResized(*window, {0, 177, 700, 478});
    // The content of 700 by 478 makes a frame of 700 by 500, 100 points narrower than the zoomed
    // one. That is too far off to pass for it.
    EXPECT_FALSE(window->isZoomed());
}

TEST_F(KitWindowTest, AZoomedFrameTheWindowSystemSetsAFewPointsOffStaysZoomedAndZoomComesBack)
{
    window->zoom();
    ASSERT_EQ(window->frame(), KitRect(0, 70, 1000, 607));
    // The window system's menu bar is drawn 3 points taller than the kit counts it.
    KitInput::windowResized(*window, window->contentRectForFrameRect({0, 67, 1000, 610}));
    // The bottom edge went down by 3 points and the height grew by 3, so the top is still at 677.
    // An exact comparison of frames would call this window not zoomed, and the next zoom would
    // then zoom again instead of going back.
    ASSERT_EQ(window->frame(), KitRect(0, 67, 1000, 610));
    EXPECT_TRUE(window->isZoomed());
    window->zoom();
    // The frame to return to is still the one from before the zoom; the window system's own
    // adjustment must not replace it.
    EXPECT_EQ(window->frame(), KitRect(100, 100, 400, 322));
    EXPECT_FALSE(window->isZoomed());
}

// Where a window manager zooms the window, the kit asks it and takes its word: its frames stand
// and the window is zoomed once it says so, whatever the frame, until it says otherwise.
TEST_F(KitWindowTest, AWindowManagerAskedToZoomSaysWhetherTheWindowIsZoomed)
{
    // From here the presenter does the zooming, so isZoomed follows what is reported back rather
    // than a comparison of frames.
    presenter->setZoomsWindows(true);
    presenter->clear();
    const std::string zoom = "zoom " + std::to_string(window->number());
    window->zoom();
    // The request goes out and nothing else changes: frame and zoomed state wait for the window
    // manager's answer.
    EXPECT_EQ(presenter->count(zoom + " yes"), 1);
    EXPECT_EQ(window->frame(), KitRect(100, 100, 400, 322));
    EXPECT_FALSE(window->isZoomed());
    // The window manager's frame first, its word after (or the other way round): the delegate
    // hears of both as resizes.
    KitInput::windowResized(*window, window->contentRectForFrameRect({0, 70, 1000, 580}));
    // A new frame by itself says nothing about zoom in this mode, so the window counts as zoomed
    // after the next call and not before.
    EXPECT_FALSE(window->isZoomed());
    KitInput::windowZoomChanged(*window, true);
    EXPECT_TRUE(window->isZoomed());
    EXPECT_EQ(window->frame(), KitRect(0, 70, 1000, 580));
    // Asked back, zoomed until it answers.
    window->performZoom();
    // The request is the opposite of the last state reported, so a zoomed window asks for "no".
    // The state itself does not change until the answer comes.
    EXPECT_EQ(presenter->count(zoom + " no"), 1);
    EXPECT_TRUE(window->isZoomed());
    KitInput::windowZoomChanged(*window, false);
    KitInput::windowResized(*window, window->contentRectForFrameRect({100, 100, 400, 322}));
    EXPECT_FALSE(window->isZoomed());
    // A frame the size of the visible one is no zoom of the window manager's.
    window->setFrame({0, 70, 1000, 607});
    // The same frame would count as zoomed where the kit zooms by itself, as in the tests above.
    EXPECT_FALSE(window->isZoomed());
    // The two resize entries in the middle, with the frame unchanged, come from the two zoom
    // reports. A delegate that looks at isZoomed in its resize callback thus learns of a change in
    // zoom alone.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"move 0 70 1000 580", "resize 0 70 1000 580", "resize 0 70 1000 580",
                                                      "resize 0 70 1000 580", "move 100 100 400 322",
                                                      "resize 100 100 400 322", "move 0 70 1000 607",
                                                      "resize 0 70 1000 607"}));
    presenter->setZoomsWindows(false);
}

TEST_F(KitWindowTest, CenterPutsTheWindowInTheMiddleOfItsScreensVisibleFrame)
{
    // Across, (1000 - 400) / 2 = 300. Upwards, 70 + (607 - 322) / 2 = 212.5, which is brought down
    // to the whole point 212.
    window->center();
    EXPECT_EQ(window->frame(), KitRect(300, 212, 400, 322));
    // Off every screen: the main screen's.
    window->setFrame({5000, 5000, 400, 322});
    window->center();
    EXPECT_EQ(window->frame(), KitRect(300, 212, 400, 322));
}

TEST_F(KitWindowTest, MiniaturisingAndFullScreenAreToldToDelegateAndPresenter)
{
    // The second call finds the window miniaturised already and must not tell the delegate again:
    // the log below has a single "miniaturize".
    window->miniaturize();
    window->miniaturize();
    KitInput::windowMiniaturizedChanged(*window, false);
    EXPECT_FALSE(window->isMiniaturized());
    // Full screen needs the collection behaviour.
    window->toggleFullScreen();
    // The refused toggle leaves no trace in the log either, neither a frame change nor an enter
    // callback.
    EXPECT_FALSE(window->isFullScreen());
    window->setCollectionBehavior(KitWindowCollectionBehavior::FULL_SCREEN_PRIMARY);
    window->toggleFullScreen();
    EXPECT_TRUE(window->isFullScreen());
    // Full screen takes the screen's whole frame rather than the visible one, and the content
    // fills it because no title bar is counted.
    EXPECT_EQ(window->contentRect(), KitRect(0, 0, 1000, 700));
    window->toggleFullScreen();
    EXPECT_EQ(window->frame(), KitRect(100, 100, 400, 322));
    // The frame changes first and the full screen callback follows, on the way in and on the way
    // out, so in either callback the delegate reads the final frame.
    EXPECT_EQ(delegate.log,
              (std::vector<std::string>{"miniaturize", "deminiaturize", "move 0 0 1000 700", "resize 0 0 1000 700",
                                        "enter full screen 0 0 1000 700", "move 100 100 400 322",
                                        "resize 100 100 400 322", "exit full screen 100 100 400 322"}));
    const std::string n = std::to_string(window->number());
    EXPECT_EQ(presenter->count("miniaturized " + n), 2);
    window->setAlphaValue(0.5);
    EXPECT_EQ(presenter->calls().back(), "alpha " + n + " 0.5");
}

TEST_F(KitWindowTest, ChildWindowsAndSheetsMoveWithTheirParent)
{
    cDelegate childDelegate;
    auto child = KitWindow::create({600, 100, 50, 50});
    child->setDelegate(&childDelegate);
    // A child shares its parent's visibility and movement. It is shown by the parent's orderFront
    // below and hidden by its orderOut, with no call on the child itself.
    window->addChildWindow(child);
    window->orderFront();
    EXPECT_TRUE(child->isVisible());
    auto sheet = KitWindow::create({0, 0, 200, 100}, KitWindowStyle::TITLED);
    long code = 0;
    // The completion handler gets the code passed to endSheet. Starting code at 0 makes the 7
    // checked below proof that it ran.
    window->beginSheet(sheet, [&](long c) { code = c; });
    // Centred under the content's top.
    EXPECT_EQ(sheet->frame(), KitRect(200, 278, 200, 122));
    // Across, 100 + (400 - 200) / 2 = 200. The content's top is at 100 + 300 = 400 and the sheet's
    // frame is 122 high, so its origin is 400 - 122 = 278.
    EXPECT_TRUE(sheet->isKeyWindow());
    EXPECT_EQ(window->attachedSheet(), sheet.get());
    // The parent moves by 10 and -10, and child and sheet by the same amounts. The child logs a
    // move and no resize.
    window->setFrameOrigin({110, 90});
    EXPECT_EQ(child->frame(), KitRect(610, 90, 50, 50));
    EXPECT_EQ(sheet->frame(), KitRect(210, 268, 200, 122));
    // A sheet shows no title bar: its content fills the frame, until it ends.
    EXPECT_EQ(sheet->contentRect(), KitRect(210, 268, 200, 122));
    EXPECT_EQ(sheet->contentView()->frame(), KitRect(0, 0, 200, 122));
    EXPECT_EQ(childDelegate.log, (std::vector<std::string>{"move 610 90 50 50"}));
    window->endSheet(*sheet, 7);
    EXPECT_EQ(code, 7);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->sheetParent(), nullptr);
    // Once it is a sheet no longer, the title bar counts again and the content goes back from 122
    // to 100 points.
    EXPECT_EQ(sheet->contentView()->frame(), KitRect(0, 0, 200, 100));
    window->orderOut();
    EXPECT_FALSE(child->isVisible());
    // The parent takes the key state back from its sheet.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"will begin sheet", "move 110 90 400 322", "did end sheet",
                                                      "key", "resign key"}));
    window->removeChildWindow(child.get());
    // A removed child has no parent, and the presenter is told so with 0 in place of a window
    // number.
    EXPECT_EQ(child->parentWindow(), nullptr);
    EXPECT_EQ(presenter->calls().back(), "parent " + std::to_string(child->number()) + " 0");
}

TEST_F(KitWindowTest, ModalRunsKeepOtherWindowsFromInput)
{
    auto dialog = KitWindow::create({0, 0, 200, 100}, KitWindowStyle::TITLED);
    std::vector<std::string> pressed;
    class cPress : public KitView
    {
    public:
        // The view is large enough to cover the point 10 10 in both windows. It writes to the
        // test's vector through a plain pointer, so the two views share one list and the order of
        // presses across windows can be checked.
        cPress(std::vector<std::string>* log, std::string name)
            : KitView({0, 0, 400, 300})
            , mLog(log)
            , mName(std::move(name))
        {
        }
        void mouseDown(const KitEvent&) override { mLog->push_back(mName); }
        std::vector<std::string>* mLog;
        std::string mName;
    };
    window->contentView()->addSubview(std::make_shared<cPress>(&pressed, "window"));
    dialog->contentView()->addSubview(std::make_shared<cPress>(&pressed, "dialog"));
    // Posted beforehand because runModalForWindow does not return until the run is stopped. The
    // clicks happen inside the modal run, and stopModal at the end is what lets the test go on.
    RunLoop::main().post([&] {
        KitInput::click(*window, {10, 10});
        KitInput::click(*dialog, {10, 10});
        KitApplication::shared().stopModal();
    });
    EXPECT_EQ(KitApplication::shared().runModalForWindow(*dialog), KitModalResponse::STOP);
    // The same click as the refused one, now that the run is over. It must arrive, so the modal
    // block may not outlast the run.
    KitInput::click(*window, {10, 10});
    EXPECT_EQ(pressed, (std::vector<std::string>{"dialog", "window"}));
    // The click on the blocked window beeped, and neither of the two that were delivered did.
    EXPECT_EQ(presenter->count("beep"), 1);
}

TEST_F(KitWindowTest, AlertsAreAnsweredInsideTheirModalRun)
{
    int depthDuring = -1;
    // The script gives the button, the state of the suppression box and a function called while
    // the alert is up. That function is how the test sees the modal depth from inside the run,
    // where it must be 1.
    answers->push({KitAlertResponse::SECOND_BUTTON, true, [&] { depthDuring = KitApplication::shared().modalDepth(); }});
    KitAlert alert;
    alert.messageText = "Replace the lesson?";
    alert.addButton("Replace");
    alert.addButton("Cancel");
    alert.showsSuppressionButton = true;
    EXPECT_EQ(alert.runModal(), KitAlertResponse::SECOND_BUTTON);
    EXPECT_TRUE(alert.suppressionButtonState);
    EXPECT_EQ(depthDuring, 1);
    // Nothing scripted: the first button.
    KitAlert plain;
    plain.messageText = "Done.";
    EXPECT_EQ(plain.runModal(), KitAlertResponse::FIRST_BUTTON);
    // No button was added, so the alert supplied "OK" itself, and that is the first button it
    // answered with.
    EXPECT_EQ(plain.buttons, (std::vector<std::string>{"OK"}));
    // As a sheet, with the window's delegate told.
    long answer = 0;
    answers->push(KitAlertResponse::FIRST_BUTTON);
    plain.beginSheetModalForWindow(*window, [&](long r) { answer = r; });
    // The answer arrives through the handler, so the run loop is turned until answer is no longer
    // 0. The 2 seconds are a limit that turns a missing answer into a failure instead of a hang.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return answer != 0; }, 2s));
    EXPECT_EQ(answer, KitAlertResponse::FIRST_BUTTON);
    // The questions are in the order they were asked. "Done." stands twice because the same alert
    // was run once modally and once as a sheet.
    EXPECT_EQ(answers->asked(), (std::vector<std::string>{"Replace the lesson?", "Done.", "Done."}));
    // Just the two ends of the log are checked, since key changes may fall between them while the
    // sheet takes and gives back the key state.
    EXPECT_EQ(delegate.log.front(), "will begin sheet");
    EXPECT_EQ(delegate.log.back(), "did end sheet");
}

TEST_F(KitWindowTest, EscapeAndCommandPeriodCancelOtherKeysBeep)
{
    class cCancelling : public KitWindow
    {
    public:
        cCancelling(const KitRect& r, unsigned style)
            : KitWindow(r, style)
        {
        }
        void cancelOperation() override { ++cancels; }
        int cancels = 0;
    };
    auto w = KitWindow::make<cCancelling>(KitRect(0, 0, 100, 100), KitWindowStyle::TITLED);
    KitInput::keyDown(*w, "\x1b");
    KitInput::keyDown(*w, ".", KitModifier::COMMAND);
    // Escape with Shift is not a cancel. It goes unhandled and beeps like the plain letter after
    // it, which makes two cancels and two beeps from four keys.
    KitInput::keyDown(*w, "\x1b", KitModifier::SHIFT);
    KitInput::keyDown(*w, "a");
    EXPECT_EQ(w->cancels, 2);
    EXPECT_EQ(presenter->count("beep"), 2);
}

TEST_F(KitWindowTest, CommandKeysGoToTheMainMenuFirst)
{
    auto menu = std::make_shared<KitMenu>();
    auto submenu = std::make_shared<KitMenu>("Pelorin");
    menu->addItem("Pelorin")->submenu = submenu;
    std::vector<std::string> chosen;
    auto quit = submenu->addItem("Quit");
    quit->keyEquivalent = "q";
    quit->action = [&](KitMenuItem& i) { chosen.push_back(i.title); };
    auto hideOthers = submenu->addItem("Hide Others");
    hideOthers->keyEquivalent = "h";
    // The modifiers must match as a whole: with this mask, Command and H without Option find no
    // item and beep.
    hideOthers->keyEquivalentModifierMask = KitModifier::OPTION | KitModifier::COMMAND;
    hideOthers->action = [&](KitMenuItem& i) { chosen.push_back(i.title); };
    bool allowed = false;
    // Asked anew for each key press, so changing the variable between two presses turns a refusal
    // with a beep into a call of the action.
    hideOthers->validate = [&](KitMenuItem&) { return allowed; };
    KitApplication::shared().setMainMenu(menu);
    KitInput::keyDown(*window, "q", KitModifier::COMMAND);
    KitInput::keyDown(*window, "h", KitModifier::OPTION | KitModifier::COMMAND); // refused by its target
    allowed = true;
    KitInput::keyDown(*window, "h", KitModifier::OPTION | KitModifier::COMMAND);
    KitInput::keyDown(*window, "h", KitModifier::COMMAND); // no such item
    // The menu is the application's, and its actions refer to local variables of this test, so it
    // has to be taken away before they go.
    KitApplication::shared().setMainMenu(nullptr);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Quit", "Hide Others"}));
    EXPECT_EQ(presenter->count("beep"), 2);
}

TEST_F(KitWindowTest, ScreensAreFoundByArea)
{
    KitScreen left;
    left.frame = {-800, 0, 800, 600};
    left.visibleFrame = {-800, 0, 800, 600};
    KitScreen main;
    main.frame = {0, 0, 1000, 700};
    main.visibleFrame = {0, 70, 1000, 607};
    KitScreen::setScreens({main, left});
    EXPECT_EQ(KitScreen::mainScreen(), KitScreen::screens()[0]);
    // The rectangle reaches from -500 to -100 and lies wholly on the left screen.
    EXPECT_EQ(KitScreen::screenOf({-500, 10, 400, 100}), KitScreen::screens()[1]);
    // From -100 to 300: 100 points are on the left screen and 300 on the main one. The larger
    // share decides, not the corner where the rectangle starts.
    EXPECT_EQ(KitScreen::screenOf({-100, 10, 400, 100}), KitScreen::screens()[0]);
    // An empty rectangle has no area to compare, so its point decides, and x = -1 is on the left
    // screen.
    EXPECT_EQ(KitScreen::screenOf({-1, 10, 0, 0}), KitScreen::screens()[1]);
    EXPECT_EQ(KitScreen::screenOf({5000, 10, 400, 100}), nullptr);
    // A window off all screens has no screen, and callers must expect null here; center() falls
    // back to the main screen in that case.
    window->setFrameOrigin({5000, 0});
    EXPECT_EQ(window->screen(), nullptr);
}

TEST_F(KitWindowTest, SnapshotsAndBackingScale)
{
    class cRed : public KitView
    {
    public:
        using KitView::KitView;
        void drawRect(KitGraphics& g, const KitRect&) override
        {
            g.setFillColor({1, 0, 0, 1});
            g.fillRect(bounds());
        }
    };
    window->contentView()->addSubview(std::make_shared<cRed>(KitRect(0, 0, 10, 10)));
    std::unique_ptr<KitImage> shot = window->snapshot();
    EXPECT_EQ(shot->pixelWidth(), 400);
    EXPECT_EQ(shot->pixelHeight(), 300);
    // Image rows count from the top and view coordinates from the bottom. The red square's 10
    // points at the bottom are therefore rows 290 to 299, and row 295 is in its middle.
    EXPECT_EQ(shot->pixel(5, 295), (KitPixel{255, 0, 0, 255}));
    window->setContentBorderThickness(22, KitRectEdge::MIN_Y);
    EXPECT_EQ(window->contentBorderThicknessForEdge(KitRectEdge::MIN_Y), 22);
    // Row 290 is about 9 points above the bottom, inside the border of 22, and x = 200 is well
    // clear of the red square. The difference can only come from the border.
    EXPECT_NE(window->snapshot()->pixel(200, 290), shot->pixel(200, 290));
    KitInput::windowBackingScaleChanged(*window, 2);
    // The size in points is unchanged, so 400 points become 800 pixels and the delegate hears of
    // the backing change without a resize.
    EXPECT_EQ(window->snapshot()->pixelWidth(), 800);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"backing 2"}));
}

TEST_F(KitWindowTest, EveryMouseButtonReachesTheViewThatTookThePress)
{
    class cButtons : public KitView
    {
    public:
        using KitView::KitView;
        void otherMouseDown(const KitEvent& e) override { log.push_back("down " + std::to_string(e.buttonNumber)); }
        void otherMouseDragged(const KitEvent& e) override { log.push_back("dragged " + std::to_string(e.buttonNumber)); }
        void otherMouseUp(const KitEvent& e) override { log.push_back("up " + std::to_string(e.buttonNumber)); }
        void rightMouseDown(const KitEvent& e) override { log.push_back("right " + std::to_string(e.buttonNumber)); }
        std::vector<std::string> log;
    };
    auto view = std::make_shared<cButtons>(KitRect(0, 0, 100, 100));
    window->contentView()->addSubview(view);
    KitInput::otherMouseDown(*window, {10, 10}, 2);
    // The view is 100 points wide and the pointer is at 200. The drag and the release reach it all
    // the same, because it took the press.
    KitInput::otherMouseDragged(*window, {200, 10}, 2);
    KitInput::otherMouseUp(*window, {200, 10}, 2);
    KitInput::rightMouseDown(*window, {10, 10});
    // The right button reports number 1 without being given one, while the others carry the number
    // they were sent with.
    EXPECT_EQ(view->log, (std::vector<std::string>{"down 2", "dragged 2", "up 2", "right 1"}));
}

TEST_F(KitWindowTest, TheDefaultButtonCellTakesReturnFromTheOneBefore)
{
    struct cCount : KitTarget
    {
        void actionPerformed(KitControl&) override { ++count; }
        int count = 0;
    };
    auto first = std::make_shared<KitButton>(KitRect(10, 10, 80, 32));
    auto second = std::make_shared<KitButton>(KitRect(100, 10, 80, 32));
    auto firstCount = std::make_shared<cCount>();
    auto secondCount = std::make_shared<cCount>();
    for (auto& [button, count] : {std::pair{first, firstCount}, std::pair{second, secondCount}}) {
        button->setTarget(count);
        button->setAction(&KitTarget::actionPerformed);
    }
    window->contentView()->addSubview(first);
    window->contentView()->addSubview(second);
    window->orderFront();
    window->setDefaultButtonCell(first->buttonCell());
    EXPECT_EQ(window->defaultButtonCell(), first->buttonCell());
    KitInput::keyDown(*window, std::string("\r"));
    window->setDefaultButtonCell(second->buttonCell());
    // Being the default gives a button the Return key, and passing the role on must take it from
    // the old one. Otherwise two buttons would answer to the same key.
    EXPECT_EQ(first->keyEquivalent(), "");
    KitInput::keyDown(*window, std::string("\r"));
    // Each Return reached the button that was the default at that moment and not the other.
    EXPECT_EQ(firstCount->count, 1);
    EXPECT_EQ(secondCount->count, 1);
    window->setDefaultButtonCell(nullptr);
    EXPECT_EQ(window->defaultButtonCell(), nullptr);
    EXPECT_EQ(second->keyEquivalent(), "");
    // A button that goes is no longer the default.
    window->setDefaultButtonCell(first->buttonCell());
    first->removeFromSuperview();
    // Both the view tree and the test have now let go of the button. The window must not keep it
    // alive or go on naming its cell, so the default reads as null.
    first.reset();
    EXPECT_EQ(window->defaultButtonCell(), nullptr);
}

TEST_F(KitWindowTest, TheWindowCountsClicksOfEachButtonInTimeAndPlace)
{
    class cCounts : public KitView
    {
    public:
        using KitView::KitView;
        void mouseDown(const KitEvent& e) override { note("down", e); }
        void mouseDragged(const KitEvent& e) override { note("dragged", e); }
        void mouseUp(const KitEvent& e) override { note("up", e); }
        void rightMouseDown(const KitEvent& e) override { note("right", e); }
        void otherMouseDown(const KitEvent& e) override { note("other", e); }
        void otherMouseUp(const KitEvent& e) override { note("other up", e); }
        std::vector<std::string> log;

    private:
        void note(const char* what, const KitEvent& e) { log.push_back(what + (" " + std::to_string(e.clickCount))); }
    };
    auto view = std::make_shared<cCounts>(KitRect(0, 0, 200, 200));
    window->contentView()->addSubview(view);
    window->makeKeyWindow();
    double now = 100;
    // Sends an event with a time the test controls: after is the number of seconds since the last
    // event. A clicks value of 0 leaves the counting to the window, while another value is kept as
    // it is, as the case with 5 shows.
    auto press = [&](KitEventType type, double after, KitPoint at, int button = 0, int clicks = 0) {
        KitEvent e;
        e.type = type;
        e.window = window.get();
        e.locationInWindow = at;
        e.buttonNumber = button;
        e.clickCount = clicks;
        now += after;
        e.timestamp = now;
        KitInput::send(e);
    };
    struct Case
    {
        const char* name;
        KitEventType type;
        int button;
        double after;
        KitPoint at;
        int clicks;
        std::string seen;
    };
    // Each case follows a left press at (50, 50).
    const Case cases[] = {
        {"close in time and place", KitEventType::LEFT_MOUSE_DOWN, 0, 0.2, {53, 47}, 0, "down 2"},
        {"too late", KitEventType::LEFT_MOUSE_DOWN, 0, 0.5, {50, 50}, 0, "down 1"},
        {"too far", KitEventType::LEFT_MOUSE_DOWN, 0, 0.1, {60, 50}, 0, "down 1"},
        {"another button", KitEventType::RIGHT_MOUSE_DOWN, 1, 0.1, {50, 50}, 0, "right 1"},
        {"a count of its own", KitEventType::LEFT_MOUSE_DOWN, 0, 0.1, {50, 50}, 5, "down 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten seconds separate the cases, so that the first press here is not counted on from the
        // last press of the case before.
        now += 10;
        press(KitEventType::LEFT_MOUSE_DOWN, 0, {50, 50});
        press(KitEventType::LEFT_MOUSE_UP, 0.05, {50, 50});
        // Drops the entries of the first click, so the log holds the press under test alone.
        view->log.clear();
        press(c.type, c.after, c.at, c.button, c.clicks);
        EXPECT_EQ(view->log, std::vector<std::string>{c.seen});
        // Lets go of the button just pressed, so that none is still down when the next case
        // begins.
        press(c.type == KitEventType::RIGHT_MOUSE_DOWN ? KitEventType::RIGHT_MOUSE_UP : KitEventType::LEFT_MOUSE_UP,
              0.05, c.at, c.button);
    }
    // Drags and releases carry their press's count; the middle buttons count apart from each
    // other.
    now += 10;
    view->log.clear();
    press(KitEventType::LEFT_MOUSE_DOWN, 0, {50, 50});
    press(KitEventType::LEFT_MOUSE_UP, 0.05, {50, 50});
    press(KitEventType::LEFT_MOUSE_DOWN, 0.05, {50, 50});
    // 20 points from the press, further than the 10 that made a new press start again at 1. A drag
    // does not count anew; it keeps the 2 of its press, and so does the release.
    press(KitEventType::LEFT_MOUSE_DRAGGED, 0.05, {70, 50});
    press(KitEventType::LEFT_MOUSE_UP, 0.05, {70, 50});
    press(KitEventType::OTHER_MOUSE_DOWN, 0.05, {50, 50}, 2);
    press(KitEventType::OTHER_MOUSE_UP, 0.05, {50, 50}, 2);
    // Button 3 goes down 0.1 seconds after button 2 at the same place and still starts at 1. Its
    // own second press, the last one below, is the one that counts 2.
    press(KitEventType::OTHER_MOUSE_DOWN, 0.05, {50, 50}, 3);
    press(KitEventType::OTHER_MOUSE_UP, 0.05, {50, 50}, 3);
    press(KitEventType::OTHER_MOUSE_DOWN, 0.05, {50, 50}, 3);
    EXPECT_EQ(view->log, (std::vector<std::string>{"down 1", "up 1", "down 2", "dragged 2", "up 2", "other 1",
                                                   "other up 1", "other 1", "other up 1", "other 2"}));
}

// The program's end: every window leaves the screen at once, and one ordered front while the
// hold lasts stays off it (an activation brings none back); once the hold ends windows show again.
TEST_F(KitWindowTest, WindowsHeldOffAtTheEndLeaveTheScreenAndComeOnItNoMoreUntilTheHoldEnds)
{
    auto other = KitWindow::create({0, 0, 200, 100}, KitWindowStyle::TITLED);
    auto later = KitWindow::create({0, 0, 200, 100}, KitWindowStyle::TITLED);
    window->makeKeyAndOrderFront();
    other->orderFront();
    // Hiding and unhiding first gives the application windows to bring back, so the activation
    // further down is tested with such a past behind it.
    KitApplication::shared().hide();
    KitApplication::shared().unhideAllApplications();
    // Forgets what showing, hiding and unhiding reported, so that the counts below belong to the
    // hold alone.
    presenter->clear();
    KitApplication::shared().holdWindowsOff(true);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(presenter->count("ordered " + std::to_string(window->number()) + " out"), 1);
    EXPECT_EQ(presenter->count("ordered " + std::to_string(other->number()) + " out"), 1);
    // Three ways to the screen are tried during the hold: a window not shown before, one that was
    // key, and activating the application. None may reach the presenter as "ordered front".
    later->orderFront();
    window->makeKeyAndOrderFront();
    KitApplication::shared().activate();
    EXPECT_FALSE(later->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(presenter->count("ordered " + std::to_string(later->number()) + " front"), 0);
    EXPECT_EQ(presenter->count("ordered " + std::to_string(window->number()) + " front"), 0);
    // The hold is the application's and not a window's, so ending it also matters for the tests
    // that run after this one.
    KitApplication::shared().holdWindowsOff(false);
    // Ordered front again by hand after the hold. The count of 1 shows that this call reached the
    // presenter and that the earlier one did not.
    later->orderFront();
    EXPECT_TRUE(later->isVisible());
    EXPECT_EQ(presenter->count("ordered " + std::to_string(later->number()) + " front"), 1);
}
