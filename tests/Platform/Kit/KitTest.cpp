#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"

using namespace zebPlatform;

namespace {

// Fills itself with a colour and writes down what reaches it.
class cProbe : public KitView
{
public:
    cProbe(const KitRect& frame, KitColor color, std::vector<std::string>* log, std::string name)
        : KitView(frame)
        , mColor(color)
        , mLog(log)
        , mName(std::move(name))
    {
    }
    void drawRect(KitGraphics& g, const KitRect&) override
    {
        g.setFillColor(mColor);
        g.fillRect({0, 0, 10, 10}); // the bottom-left corner only
    }
    void mouseDown(const KitEvent& e) override { note("down", e); }
    void mouseDragged(const KitEvent& e) override { note("dragged", e); }
    void mouseUp(const KitEvent& e) override { note("up", e); }
    void mouseEntered(const KitEvent& e) override { note("entered", e); }
    void mouseExited(const KitEvent& e) override { note("exited", e); }
    void mouseMoved(const KitEvent& e) override { note("moved", e); }
    void scrollWheel(const KitEvent& e) override { note("scroll", e); }
    bool acceptsFirstResponder() const override { return true; }
    void keyDown(const KitEvent& e) override { note("key", e); }
    void backingStorePropertiesChanged() override { mLog->push_back(mName + " backing"); }
    void resetCursorRects() override
    {
        if (cursor)
            addCursorRect(bounds(), cursor);
    }
    std::shared_ptr<const KitCursor> cursor;

private:
    void note(const char* what, const KitEvent& e)
    {
        const KitPoint p = convertPointFromView(e.locationInWindow, nullptr);
        mLog->push_back(mName + " " + what + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    KitColor mColor;
    std::vector<std::string>* mLog;
    std::string mName;
};

class KitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        window = KitWindow::create({100, 100, 200, 100});
        left = std::make_shared<cProbe>(KitRect(0, 0, 100, 100), KitColor{1, 0, 0, 1}, &log, "left");
        right = std::make_shared<cProbe>(KitRect(100, 0, 100, 100), KitColor{0, 0, 1, 1}, &log, "right");
        window->contentView()->addSubview(left);
        window->contentView()->addSubview(right);
    }
    void TearDown() override { KitApplication::shared().setPresenter(nullptr); }

    std::vector<std::string> log;
    std::shared_ptr<NullPresenter> presenter;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<cProbe> left;
    std::shared_ptr<cProbe> right;
};

} // namespace

TEST_F(KitTest, ViewsDrawIntoTheWindowImageBottomUp)
{
    window->orderFront();
    const KitImage& image = window->image();
    ASSERT_EQ(image.pixelWidth(), 200);
    ASSERT_EQ(image.pixelHeight(), 100);
    // The views fill their bottom-left 10 x 10 points: the image's last rows.
    EXPECT_EQ(image.pixel(5, 95), (KitPixel{255, 0, 0, 255}));
    EXPECT_EQ(image.pixel(105, 95), (KitPixel{0, 0, 255, 255}));
    EXPECT_EQ(image.pixel(5, 5), (KitPixel{238, 238, 238, 255}));
    EXPECT_EQ(presenter->count("ordered " + std::to_string(window->number()) + " front"), 1);
    EXPECT_GE(presenter->count("damaged"), 1);

    // At scale 2 the image has twice the pixels.
    KitScreen::main().backingScaleFactor = 2;
    window->display();
    EXPECT_EQ(window->image().pixelWidth(), 400);
    EXPECT_EQ(window->image().pixel(10, 190), (KitPixel{255, 0, 0, 255}));
    KitScreen::main().backingScaleFactor = 1;
}

TEST_F(KitTest, PressesDragsAndReleasesGoToTheViewThatTookThePress)
{
    KitInput::mouseDown(*window, {50, 50});
    KitInput::mouseDragged(*window, {150, 40});
    KitInput::mouseUp(*window, {150, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"left down 50,50", "left dragged 150,40", "left up 150,40"}));
    EXPECT_EQ(window->firstResponder(), left.get());
    KitInput::keyDown(*window, "x");
    EXPECT_EQ(log.back(), "left key 150,40");
}

TEST_F(KitTest, TrackingAreasReportEntriesExitsAndMoves)
{
    left->addTrackingArea({{}, 0x743, nullptr});
    right->addTrackingArea({{0, 0, 50, 50}, KitTrackingOption::MOUSE_ENTERED_AND_EXITED, nullptr});
    KitInput::mouseMoved(*window, {10, 10});
    KitInput::mouseMoved(*window, {120, 10});
    KitInput::mouseMoved(*window, {180, 90});
    EXPECT_EQ(log, (std::vector<std::string>{"left entered 10,10", "left moved 10,10", "left exited 120,10",
                                             "right entered 20,10", "right exited 80,90"}));
    // Without the drag option an area sleeps during drags.
    log.clear();
    KitInput::mouseDown(*window, {180, 90});
    KitInput::mouseDragged(*window, {120, 10});
    KitInput::mouseDragged(*window, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"right down 80,90", "right dragged 20,10", "left entered 10,10",
                                             "right dragged -90,10"}));
}

TEST_F(KitTest, CursorRectanglesChooseTheCursorWhileEnabled)
{
    left->cursor = KitCursor::IBeamCursor();
    window->invalidateCursorRectsForView(left.get());
    KitInput::mouseMoved(*window, {10, 10});
    EXPECT_EQ(window->currentCursor(), KitCursor::IBeamCursor());
    EXPECT_EQ(presenter->calls().back(), "cursor " + std::to_string(window->number()) + " ibeam");
    KitInput::mouseMoved(*window, {150, 10});
    EXPECT_EQ(window->currentCursor(), KitCursor::arrowCursor());
    window->disableCursorRects();
    KitInput::mouseMoved(*window, {10, 10});
    EXPECT_EQ(window->currentCursor(), KitCursor::arrowCursor());
    window->enableCursorRects();
    EXPECT_EQ(window->currentCursor(), KitCursor::IBeamCursor());
}

TEST_F(KitTest, FlippedViewsAndConversions)
{
    class cFlipped : public KitView
    {
    public:
        using KitView::KitView;
        bool isFlipped() const override { return true; }
    };
    auto flipped = std::make_shared<cFlipped>(KitRect(0, 0, 100, 100));
    auto inner = std::make_shared<KitView>(KitRect(10, 10, 20, 20));
    left->addSubview(flipped);
    flipped->addSubview(inner);
    // The inner view stands 10 points below the flipped view's top.
    EXPECT_EQ(inner->frameInWindow(), KitRect(10, 70, 20, 20));
    EXPECT_EQ(flipped->convertPointFromView({0, 100}, nullptr), (KitPoint{0, 0}));
    EXPECT_TRUE(inner->isDescendantOf(left.get()));
    EXPECT_EQ(window->contentView()->hitTest({15, 75}), inner.get());
}

TEST_F(KitTest, AViewInAFlippedViewDrawsUprightWhereItStandsAndHiddenPartsAreNotDrawn)
{
    class cFlipped : public KitView
    {
    public:
        using KitView::KitView;
        bool isFlipped() const override { return true; }
    };
    // Fills its lower half; remembers the part it was asked to draw.
    class cLowerHalf : public KitView
    {
    public:
        using KitView::KitView;
        void drawRect(KitGraphics& g, const KitRect& dirty) override
        {
            asked = dirty;
            g.setFillColor({1, 0, 0, 1});
            g.fillRect({0, 0, bounds().size.width, bounds().size.height / 2});
        }
        KitRect asked;
    };
    auto flipped = std::make_shared<cFlipped>(KitRect(0, 0, 100, 100));
    auto inner = std::make_shared<cLowerHalf>(KitRect(10, 10, 20, 20));
    // Reaches far below the flipped view: only the part inside is drawn.
    auto tall = std::make_shared<cLowerHalf>(KitRect(50, 90, 20, 1e6));
    left->addSubview(flipped);
    flipped->addSubview(inner);
    flipped->addSubview(tall);
    window->display();
    const KitImage& image = window->image();
    const int height = image.pixelHeight();
    // The inner view spans y 70 to 90 of the window (y up): red from 70 to 80.
    EXPECT_EQ(image.pixel(15, height - 72).red, 255);
    EXPECT_EQ(image.pixel(15, height - 88).red, image.pixel(5, height - 88).red);
    EXPECT_EQ(inner->asked, KitRect(0, 0, 20, 20));
    EXPECT_EQ(tall->asked.size.height, 10);
    EXPECT_EQ(tall->asked.maxY(), 1e6);
}

namespace {

// Counts its draws and whether each was asked for by the view itself.
class cCounted : public KitView
{
public:
    using KitView::KitView;
    void drawRect(KitGraphics&, const KitRect&) override { requested.push_back(isDrawRequested()); }
    std::vector<bool> requested;
};

} // namespace

TEST_F(KitTest, AMarkedViewDrawsOnlyItsPartOfTheWindowAndWhatOverlapsItDrawsUnasked)
{
    auto a = std::make_shared<cCounted>(KitRect(0, 0, 80, 100));
    auto b = std::make_shared<cCounted>(KitRect(120, 0, 80, 100));
    // Overlaps the right edge of a, not b.
    auto over = std::make_shared<cCounted>(KitRect(70, 40, 20, 20));
    for (auto& view : {a, b, over})
        window->contentView()->addSubview(view);
    window->orderFront();
    window->image();
    // The first pass draws every view, each as asked.
    EXPECT_EQ(a->requested, std::vector<bool>{true});
    EXPECT_EQ(b->requested, std::vector<bool>{true});
    EXPECT_EQ(over->requested, std::vector<bool>{true});
    const int leftDraws = left->drawCount(), rightDraws = right->drawCount();

    presenter->clear();
    a->setNeedsDisplay(true);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !window->needsDisplay(); }, std::chrono::seconds(5)));
    EXPECT_EQ(a->requested, (std::vector<bool>{true, true}));
    EXPECT_EQ(over->requested, (std::vector<bool>{true, false}));
    EXPECT_EQ(b->requested, std::vector<bool>{true});
    // The fixture's views under a draw with it (they share its part); nothing else does.
    EXPECT_EQ(left->drawCount(), leftDraws + 1);
    EXPECT_EQ(right->drawCount(), rightDraws);
    EXPECT_EQ(presenter->calls(), std::vector<std::string>{"damaged " + std::to_string(window->number()) + " 0 0 80 100"});

    // Two distant views marked: their parts draw, what lies between them does not.
    auto between = std::make_shared<cCounted>(KitRect(85, 0, 30, 100));
    window->contentView()->addSubview(between);
    window->image();
    presenter->clear();
    const std::size_t aDraws = a->requested.size(), bDraws = b->requested.size(), overDraws = over->requested.size();
    a->setNeedsDisplay(true);
    b->setNeedsDisplay(true);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !window->needsDisplay(); }, std::chrono::seconds(5)));
    EXPECT_EQ(between->requested.size(), 1u);
    EXPECT_EQ(a->requested.size(), aDraws + 1);
    EXPECT_EQ(b->requested.size(), bDraws + 1);
    EXPECT_EQ(over->requested.size(), overDraws + 1);
    EXPECT_EQ(presenter->count("damaged"), 2);
    between->removeFromSuperview();
    window->image();

    // Drawn at once, over its own part only.
    const std::size_t before = a->requested.size();
    b->display();
    EXPECT_EQ(b->requested.back(), true);
    EXPECT_EQ(a->requested.size(), before);

    // A view moved: the whole window draws, every view as asked.
    over->setFrame({60, 40, 20, 20});
    window->image();
    EXPECT_EQ(a->requested.back(), true);
    EXPECT_EQ(b->requested.back(), true);
    EXPECT_EQ(over->requested.back(), true);
}

namespace {

// A view whose picture is costly to make (as a 3D scene's).
class cCostly : public cCounted
{
public:
    using cCounted::cCounted;
    bool isCostlyToDraw() const override { return true; }
    // The draws it was asked for.
    long asked() const { return std::count(requested.begin(), requested.end(), true); }
};

} // namespace

TEST_F(KitTest, ACostlyViewWaitsForAFrameWithoutOtherChangesAndDrawsOncePerStep)
{
    using namespace std::chrono_literals;
    auto clock = std::make_shared<ManualRunLoopClock>(10s);
    RunLoop::main().setClock(clock);
    struct sRestore
    {
        ~sRestore() { RunLoop::main().setClock(nullptr); }
    } restore;
    const auto advance = [&](std::chrono::nanoseconds by) {
        clock->advance(by);
        bool marker = false;
        RunLoop::main().post([&] { marker = true; });
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return marker && !window->needsDisplay(); }, 20s));
    };
    auto scene = std::make_shared<cCostly>(KitRect(0, 0, 80, 100));
    auto section = std::make_shared<cCounted>(KitRect(120, 0, 80, 100));
    for (auto& view : std::vector<std::shared_ptr<KitView>>{scene, section})
        window->contentView()->addSubview(view);
    window->orderFront();
    window->image();
    presenter->setDrawsCostlyViewsLater(true);

    // Alone, it draws at once (a turn of the scene).
    scene->setNeedsDisplay(true);
    advance(0s);
    EXPECT_EQ(scene->asked(), 2);

    // With another view's change (a slice step: the plane moves, then the slice comes): the
    // other draws at once, the costly view shows its last picture, and draws once when a frame
    // has passed without other changes.
    scene->setNeedsDisplay(true);
    section->setNeedsDisplay(true);
    advance(0s);
    EXPECT_EQ(section->requested.back(), true);
    EXPECT_EQ(scene->requested.back(), false);
    advance(10ms);
    scene->setNeedsDisplay(true);
    section->setNeedsDisplay(true);
    advance(0s);
    EXPECT_EQ(scene->asked(), 2);
    // Its own change alone while it waits (the key let go) waits with it.
    scene->setNeedsDisplay(true);
    advance(0s);
    EXPECT_EQ(scene->asked(), 2);
    advance(10ms);
    EXPECT_EQ(scene->asked(), 2);
    advance(10ms);
    EXPECT_EQ(scene->asked(), 3);
    advance(50ms);
    EXPECT_EQ(scene->asked(), 3);

    // Steps that never pause: it waits no longer than a tenth of a second.
    for (int step = 0; step < 15; ++step) {
        scene->setNeedsDisplay(true);
        section->setNeedsDisplay(true);
        advance(10ms);
    }
    EXPECT_EQ(scene->asked(), 4);
    advance(100ms);
    EXPECT_EQ(scene->asked(), 5);

    // A whole pass draws it as asked and ends its wait.
    scene->setNeedsDisplay(true);
    section->setNeedsDisplay(true);
    advance(0s);
    window->display();
    EXPECT_EQ(scene->asked(), 6);
    advance(100ms);
    EXPECT_EQ(scene->asked(), 6);

    // Asked to draw now (a capture of its picture): it does, whatever else is marked.
    section->setNeedsDisplay(true);
    scene->display();
    EXPECT_EQ(scene->asked(), 7);
    advance(100ms);
    EXPECT_EQ(scene->asked(), 7);

    // A presenter that shows each pass at once: the costly view draws with the others.
    presenter->setDrawsCostlyViewsLater(false);
    scene->setNeedsDisplay(true);
    section->setNeedsDisplay(true);
    advance(0s);
    EXPECT_EQ(scene->asked(), 8);
}

TEST_F(KitTest, TextImagesAndScreens)
{
    EXPECT_TRUE(KitFont::hasFamily("DejaVu Sans"));
    EXPECT_FALSE(KitFont::hasFamily("No Such Face Anywhere"));
    const KitSize size = KitGraphics::measureText("Pelorin", KitFont::systemFont(13));
    EXPECT_GT(size.width, 30);
    EXPECT_GT(size.height, 10);

    KitImage image(40, 20);
    {
        KitGraphics g(image);
        g.setFillColor({0, 0, 0, 1});
        g.drawText("Hi", {2, 5}, KitFont::systemFont(13));
    }
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            dark += image.pixel(x, y).alpha > 128 ? 1 : 0;
    EXPECT_GT(dark, 10);

    const std::string path = ::testing::TempDir() + "kit-image.png";
    image.setPixel(0, 0, {10, 20, 30, 255});
    ASSERT_TRUE(image.writePNG(path));
    auto back = KitImage::readPNG(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(0, 0), (KitPixel{10, 20, 30, 255}));
    std::remove(path.c_str());
    EXPECT_FALSE(KitImage::readPNG(path));
    EXPECT_FALSE(KitCursor::withImage(nullptr, {}));
    EXPECT_GT(KitScreen::main().frame.size.width, 0);
}

TEST_F(KitTest, TheSystemsSoundsAreThePresentersBeep)
{
    const int before = presenter->count("beep");
    for (const char* name : {"Tink", "Sosumi"})
        EXPECT_TRUE(zebPlatform::getSystemSoundPlayer().playNamedSound(name));
    EXPECT_FALSE(zebPlatform::getSystemSoundPlayer().playNamedSound("Glass"));
    zebPlatform::getSystemSoundPlayer().playAlert();
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return presenter->count("beep") == before + 3; },
                                                      std::chrono::seconds(5)));
}

TEST_F(KitTest, UnhandledKeysBeepAndWindowsReportTheirLife)
{
    KitInput::keyDown(*window, "x");
    EXPECT_EQ(presenter->count("beep"), 1);
    const int number = window->number();
    window->setTitle("Atlas");
    window->setFrame({0, 0, 300, 100});
    EXPECT_EQ(window->contentView()->frame(), KitRect(0, 0, 300, 100));
    window.reset();
    EXPECT_EQ(presenter->count("title " + std::to_string(number) + " Atlas"), 1);
    EXPECT_EQ(presenter->count("frame " + std::to_string(number) + " 0 0 300 100"), 1);
    EXPECT_EQ(presenter->calls().back(), "destroyed " + std::to_string(number));
}

namespace {

// Notes what it hears of launching.
class cLaunchLog : public KitApplicationDelegate
{
public:
    void applicationWillFinishLaunching() override { heard.push_back("will"); }
    void applicationDidFinishLaunching() override { heard.push_back("did"); }
    std::vector<std::string> heard;
};

} // namespace

// A process may run the program more than once (a launch without a delegate before, an earlier
// run with its own): each delegate set hears of launching once, however often the loop starts.
TEST_F(KitTest, EachDelegateHearsOfLaunchingOnce)
{
    KitApplication& kit = KitApplication::shared();
    kit.setDelegate(nullptr);
    kit.finishLaunching();
    cLaunchLog first, second;
    for (cLaunchLog* delegate : {&first, &second}) {
        kit.setDelegate(delegate);
        kit.finishLaunching();
        kit.finishLaunching();
        EXPECT_TRUE(kit.isFinishedLaunching());
        kit.setDelegate(nullptr);
    }
    EXPECT_EQ(first.heard, (std::vector<std::string>{"will", "did"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"will", "did"}));
}

TEST_F(KitTest, BackingChangesReachEveryViewParentsFirst)
{
    auto inner = std::make_shared<cProbe>(KitRect(0, 0, 10, 10), KitColor{0, 1, 0, 1}, &log, "inner");
    left->addSubview(inner);
    window->backingPropertiesChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"left backing", "inner backing", "right backing"}));
}

TEST_F(KitTest, AContextMenuIsShownByThePresenterAndRunsTheChoiceThatMayStillBeMade)
{
    auto menu = std::make_shared<KitMenu>("Context");
    std::vector<std::string> ran;
    auto alpha = menu->addItem("Alpha");
    alpha->action = [&](KitMenuItem& item) { ran.push_back(item.title); };
    alpha->setKeyEquivalent("a");
    menu->addItem(KitMenuItem::separatorItem());
    auto refused = menu->addItem("Refused");
    refused->action = [&](KitMenuItem& item) { ran.push_back(item.title); };
    refused->validate = [](KitMenuItem&) { return false; };
    menu->addItem("Hidden")->hidden = true;
    menu->addItem(KitMenuItem::separatorItem());
    auto sub = std::make_shared<KitMenu>("More");
    auto beta = sub->addItem("Beta");
    beta->action = [&](KitMenuItem& item) { ran.push_back(item.title); };
    beta->setState(KitMenuItemState::ON);
    menu->addItem("More")->setSubmenu(sub);
    KitEvent event;
    event.window = window.get();
    event.locationInWindow = {20, 30};
    const std::string number = std::to_string(window->number());

    // The presenter is asked to show what the menu shows, as the kit validated it, where the
    // event was; by default the menu closes without a choice.
    presenter->clear();
    KitMenu::popUpContextMenu(menu, event, left.get());
    KitMenu::popUpContextMenu(nullptr, event, left.get());
    EXPECT_EQ(presenter->calls(), (std::vector<std::string>{"popup " + number + " 20 30", "item Alpha [Ctrl+A]",
                                                           "item -", "item Refused [disabled]", "item -",
                                                           "item More", "item More > Beta [on]"}));
    EXPECT_TRUE(ran.empty());

    // The chosen item runs when it may be chosen: in the menu (or a submenu) still, enabled.
    std::shared_ptr<KitMenuItem> answer;
    presenter->setMenuChooser([&](KitMenu&) { return answer; });
    auto stranger = std::make_shared<KitMenuItem>();
    stranger->action = [&](KitMenuItem&) { ran.push_back("stranger"); };
    for (const auto& item : {alpha, beta, refused, stranger, KitMenuItem::separatorItem()}) {
        answer = item;
        KitMenu::popUpContextMenu(menu, event, left.get());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"Alpha", "Beta"}));
    // One taken out while the menu showed is not.
    presenter->setMenuChooser([&](KitMenu& shown) {
        shown.removeItem(alpha.get());
        return alpha;
    });
    KitMenu::popUpContextMenu(menu, event, left.get());
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(KitTest, APopUpListRunsTheActionOfTheItemChosenWhenItCanBeChosen)
{
    auto menu = std::make_shared<KitMenu>();
    std::vector<std::string> ran;
    for (const char* title : {"Axial", "Coronal"})
        menu->addItem(title)->action = [&](KitMenuItem& item) { ran.push_back(item.title); };
    auto noAction = menu->addItem("No action");
    auto refused = menu->addItem("Refused");
    refused->action = [&](KitMenuItem&) { ran.push_back("Refused"); };
    refused->validate = [](KitMenuItem&) { return false; };
    auto stranger = std::make_shared<KitMenuItem>();
    stranger->action = [&](KitMenuItem&) { ran.push_back("stranger"); };
    window->orderFront();

    std::shared_ptr<KitMenuItem> answer = menu->items()[1];
    presenter->setMenuChooser([&](KitMenu&) { return answer; });
    presenter->clear();
    // Shown at the point of the view, in the window's content.
    EXPECT_TRUE(KitMenu::popUpMenu(menu, menu->items()[0].get(), {5, 6}, right.get()));
    EXPECT_EQ(presenter->calls(),
              (std::vector<std::string>{"list " + std::to_string(window->number()) + " 105 6", "item Axial [marked]",
                                        "item Coronal", "item No action [disabled]", "item Refused [disabled]"}));
    // Closed without a choice, an item without an action, a refused one, one of another menu.
    for (const auto& item : {std::shared_ptr<KitMenuItem>(), noAction, refused, stranger}) {
        answer = item;
        EXPECT_FALSE(KitMenu::popUpMenu(menu, nullptr, {0, 0}, left.get()));
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"Coronal"}));

    // The list's items replaced while it shows: the item chosen is the one shown, gone from
    // the list; no new item runs in its place.
    presenter->setMenuChooser([&](KitMenu& shown) {
        std::shared_ptr<KitMenuItem> chosen = shown.items()[0];
        shown.removeAllItems();
        for (const char* title : {"Sagittal", "Oblique"})
            shown.addItem(title)->action = [&](KitMenuItem& item) { ran.push_back(item.title); };
        return chosen;
    });
    EXPECT_FALSE(KitMenu::popUpMenu(menu, nullptr, {0, 0}, left.get()));
    EXPECT_EQ(ran.size(), 1u);
}

// On screen the menu takes the pointer as it opens, and gives it back where the chosen row
// was as it closes, before the kit has its answer: the views keep what was under the pointer
// when the menu opened until the choice has been acted on, then follow the pointer again.
TEST_F(KitTest, TheViewsTakeNoPointerMoveWhileAMenuShowsAndItsChoiceActsThenFollowThePointer)
{
    left->addTrackingArea({{}, 0x743, nullptr});
    right->addTrackingArea({{}, 0x743, nullptr});
    auto menu = std::make_shared<KitMenu>("Context");
    auto act = menu->addItem("Act");
    act->action = [&](KitMenuItem&) { log.push_back("action"); };
    KitEvent event;
    event.type = KitEventType::RIGHT_MOUSE_DOWN;
    event.window = window.get();
    event.locationInWindow = {20, 30};
    // A pop-up button's choice is sent once its list has closed.
    struct cLogged : KitTarget
    {
        explicit cLogged(std::vector<std::string>& log)
            : log(log)
        {
        }
        void actionPerformed(KitControl&) override { log.push_back("action"); }
        std::vector<std::string>& log;
    };
    auto logged = std::make_shared<cLogged>(log);
    auto button = std::make_shared<KitPopUpButton>(KitRect(0, 0, 60, 22));
    for (const char* title : {"Other", "Act"})
        button->addItemWithTitle(title);
    button->setTarget(logged);
    button->setAction(&KitTarget::actionPerformed);
    left->addSubview(button);
    const struct
    {
        const char* menu;
        std::function<void()> show;
    } menus[] = {
        {"a context menu", [&] { KitMenu::popUpContextMenu(menu, event, left.get()); }},
        {"a pop-up list", [&] { KitMenu::popUpMenu(menu, act.get(), {20, 30}, left.get()); }},
        {"a pop-up button's list", [&] {
             button->selectItemAtIndex(0);
             button->popUp();
         }},
    };
    for (const auto& shown : menus)
        for (const bool chosen : {true, false}) {
            SCOPED_TRACE(std::string(shown.menu) + (chosen ? ", an item chosen" : ", closed without a choice"));
            KitInput::mouseMoved(*window, {20, 30});
            log.clear();
            // The grab takes the pointer, then gives it back over the other view.
            presenter->setMenuChooser([&](KitMenu& list) {
                KitInput::mouseMoved(*window, {-1, -1});
                KitInput::mouseMoved(*window, {150, 40});
                log.push_back("closed");
                return chosen ? list.itemWithTitle("Act") : nullptr;
            });
            shown.show();
            std::vector<std::string> expected{"closed"};
            if (chosen)
                expected.push_back("action");
            for (const char* after : {"left exited 150,40", "right entered 50,40", "right moved 50,40"})
                expected.push_back(after);
            EXPECT_EQ(log, expected);
            KitInput::mouseMoved(*window, {-1, -1});
        }

    // The action shows a dialog: its window follows the pointer at once, the others once the
    // action is done.
    auto dialog = KitWindow::create({400, 100, 100, 100});
    auto inDialog = std::make_shared<cProbe>(KitRect(0, 0, 100, 100), KitColor{0, 1, 0, 1}, &log, "dialog");
    inDialog->addTrackingArea({{}, 0x743, nullptr});
    dialog->contentView()->addSubview(inDialog);
    act->action = [&](KitMenuItem&) {
        KitApplication::shared().runModalSession(
            [&](const KitApplication::ModalStop& stop) {
                KitInput::mouseMoved(*window, {150, 40});
                KitInput::mouseMoved(*dialog, {10, 20});
                log.push_back("dialog answered");
                stop(0);
            },
            dialog.get());
    };
    KitInput::mouseMoved(*window, {20, 30});
    log.clear();
    presenter->setMenuChooser([&](KitMenu&) { return act; });
    KitMenu::popUpContextMenu(menu, event, left.get());
    EXPECT_EQ(log, (std::vector<std::string>{"dialog entered 10,20", "dialog moved 10,20", "dialog answered",
                                             "left exited 150,40", "right entered 50,40", "right moved 50,40"}));
}

TEST_F(KitTest, TheMenuBarIsMirroredAsItIsShownAndAnOpenedMenuIsValidated)
{
    auto mainMenu = std::make_shared<KitMenu>("Main");
    auto file = std::make_shared<KitMenu>("File");
    bool canExport = false;
    auto open = file->addItem("Open");
    open->action = [](KitMenuItem&) {};
    open->setKeyEquivalent("o");
    file->addItem(KitMenuItem::separatorItem());
    auto exportItem = file->addItem("Export");
    exportItem->action = [](KitMenuItem&) {};
    exportItem->validate = [&](KitMenuItem&) { return canExport; };
    auto redo = file->addItem("Redo");
    redo->action = [](KitMenuItem&) {};
    redo->setKeyEquivalent("z");
    redo->setKeyEquivalentModifierMask(KitModifier::COMMAND | KitModifier::SHIFT);
    mainMenu->addItem("File")->setSubmenu(file);
    presenter->clear();
    KitApplication& kit = KitApplication::shared();
    kit.setMainMenu(mainMenu);
    // No window shows the bar yet.
    EXPECT_TRUE(presenter->calls().empty());

    kit.setMenuBarWindow(window.get());
    presenter->clear();
    presenter->openMenu("File");
    const std::string bar = "menu bar " + std::to_string(window->number());
    EXPECT_EQ(presenter->calls(),
              (std::vector<std::string>{bar, "item File", "item File > Open [Ctrl+O]", "item File > -",
                                        "item File > Export", "item File > Redo [Ctrl+Shift+Z]", "opened File",
                                        "item File > Open [Ctrl+O]", "item File > -", "item File > Export [disabled]",
                                        "item File > Redo [Ctrl+Shift+Z]", bar, "item File",
                                        "item File > Open [Ctrl+O]", "item File > -", "item File > Export [disabled]",
                                        "item File > Redo [Ctrl+Shift+Z]"}));
    // A hidden item leaves the bar, and the separator it leaves last goes with it.
    presenter->clear();
    exportItem->hidden = true;
    redo->hidden = true;
    KitMenu::menusChanged();
    EXPECT_EQ(presenter->calls(), (std::vector<std::string>{bar, "item File", "item File > Open [Ctrl+O]"}));
    // Changes elsewhere leave the bar as it is.
    presenter->clear();
    KitMenu("Context").addItem("Alpha")->setKeyEquivalent("a");
    EXPECT_TRUE(presenter->calls().empty());
    kit.setMainMenu(nullptr);
    EXPECT_EQ(presenter->calls(), (std::vector<std::string>{"menu bar none"}));
    kit.setMenuBarWindow(nullptr);
}

TEST(KitDeathTest, KitObjectsAreMainThreadOnly)
{
    EXPECT_DEATH(
        {
            std::thread t([] { KitView view; });
            t.join();
        },
        "off the main thread");
}
