// The window peer on the headless kit: the kit window made at the model's frame, the model and
// the kit window kept in step both ways, the user's close with veto, zoom, full screen, keys
// and the cancel handler.

#include <gtest/gtest.h>

#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitView.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cPanel.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/WindowTestSupport.h"

using namespace windowTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

class cNativeWindowTest : public WindowFixture
{
protected:
    void TearDown() override
    {
        for (auto& w : windows)
            w->getDisplayable()->set(false);
        windows.clear();
        WindowFixture::TearDown();
    }
    // A frame (titled) at the bounds, shown.
    cFrame* show(int x, int y, int w, int h)
    {
        tPointer<cFrame> frame(new cFrame(zebCore::cString("Atlas")));
        windows.push_back(frame.get());
        setBounds(frame.get(), x, y, w, h);
        frame->getDisplayable()->set(true);
        return frame.get();
    }
    cMacWindow* kitOf(cWindow* w) { return peerOf(w)->getNSWindow(); }
    std::vector<tPointer<cWindow>> windows;
};

class cCountingCancel : public zebCore::cCancelable
{
public:
    void cancel() override { ++count; }
    int count = 0;
};

class cConsumingKeys : public cKeyEventListener
{
public:
    bool keyEventOccurred(const cKeyEvent*) override
    {
        ++count;
        return consume;
    }
    int count = 0;
    bool consume = true;
};

} // namespace

TEST_F(cNativeWindowTest, TheKitWindowIsMadeAtTheModelsFrame)
{
    cFrame* frame = show(100, 50, 800, 600);
    cMacWindow* kit = kitOf(frame);
    ASSERT_NE(kit, nullptr);
    // y from the top of the visible frame (0, 40, 900, 700): 740 - 50 - 600.
    EXPECT_EQ(kit->frame(), KitRect(100, 90, 800, 600));
    EXPECT_EQ(kit->contentRect(), KitRect(100, 90, 800, 578));
    EXPECT_EQ(kit->title(), "Atlas");
    EXPECT_TRUE(kit->isVisible());
    EXPECT_TRUE(kit->isKeyWindow());
    EXPECT_TRUE(frame->getActive()->get());
    // The title bar becomes the container's inset.
    const zebMath::cInset<int>* inset = peerOf(frame)->getNativeInset();
    EXPECT_EQ(inset->getValues()[1], 22);
    EXPECT_EQ(inset->getValues()[3], 0);
    // Model changes move the kit window.
    setBounds(frame, 10, 0, 300, 200);
    EXPECT_EQ(kit->frame(), KitRect(10, 540, 300, 200));
    frame->getTitle()->set(zebCore::cString("Skull"));
    EXPECT_EQ(kit->title(), "Skull");
}

TEST_F(cNativeWindowTest, EqualSizeLimitsLeaveNoResizableBit)
{
    cFrame* frame = show(0, 0, 300, 200);
    EXPECT_TRUE(kitOf(frame)->styleMask() & zebPlatform::KitWindowStyle::RESIZABLE);
    frame->setUserMinimumSize(new zebMath::cDimension2<int>(300, 200));
    frame->setUserMaximumSize(new zebMath::cDimension2<int>(300, 200));
    EXPECT_FALSE(kitOf(frame)->styleMask() & zebPlatform::KitWindowStyle::RESIZABLE);
    EXPECT_EQ(kitOf(frame)->maxSize(), (zebPlatform::KitSize{300, 200}));
    frame->setUserMaximumSize(new zebMath::cDimension2<int>(600, 400));
    EXPECT_TRUE(kitOf(frame)->styleMask() & zebPlatform::KitWindowStyle::RESIZABLE);
    frame->getResizable()->set(false);
    EXPECT_FALSE(kitOf(frame)->styleMask() & zebPlatform::KitWindowStyle::RESIZABLE);
}

TEST_F(cNativeWindowTest, TheUsersMovesAndResizesReachTheModelAndStayPut)
{
    cFrame* frame = show(100, 50, 400, 300);
    cMacWindow* kit = kitOf(frame);
    presenter->clear();
    // Content (40, 300, 400, 278): the frame's top at 600, 140 below the visible top.
    zebPlatform::KitInput::windowMoved(*kit, {40, 300, 400, 278});
    EXPECT_EQ(text(frame->getBounds()), "40 140 400 300");
    zebPlatform::KitInput::windowResized(*kit, {40, 200, 500, 378});
    EXPECT_EQ(text(frame->getBounds()), "40 140 500 400");
    // The echo back to the kit window moved nothing further.
    EXPECT_EQ(kit->frame(), KitRect(40, 200, 500, 400));
    EXPECT_EQ(presenter->count("frame "), 2);
}

TEST_F(cNativeWindowTest, ZoomingSetsPlaceAndSizeTogetherAndTheMaximisedFlag)
{
    cFrame* frame = show(100, 50, 400, 300);
    cChangeLog location, size;
    frame->getBounds()->getLocation()->addPropertyChangeListener(&location);
    frame->getBounds()->getSize()->addPropertyChangeListener(&size);
    kitOf(frame)->performZoom();
    EXPECT_EQ(text(frame->getBounds()), "0 0 900 700");
    EXPECT_TRUE(frame->getMaximized()->get());
    EXPECT_EQ(location.seen.size(), 1u);
    EXPECT_EQ(size.seen.size(), 1u);
    kitOf(frame)->performZoom();
    EXPECT_EQ(text(frame->getBounds()), "100 50 400 300");
    EXPECT_FALSE(frame->getMaximized()->get());
    // From the model: the flag zooms the kit window.
    frame->getMaximized()->set(true);
    EXPECT_TRUE(kitOf(frame)->isZoomed());
    EXPECT_EQ(text(frame->getBounds()), "0 0 900 700");
    frame->getBounds()->getLocation()->removePropertyChangeListener(&location);
    frame->getBounds()->getSize()->removePropertyChangeListener(&size);
}

// Under a window manager the maximised flag asks it to maximise the window, and what it then
// reports stands: the model's bounds are its frame and the flag stays (whichever of its frame
// and its word comes first); zooming back asks it again.
TEST_F(cNativeWindowTest, AWindowManagersMaximisedFrameIsTheModelsAndItsFlag)
{
    presenter->setZoomsWindows(true);
    for (const bool frameFirst : {true, false}) {
        SCOPED_TRACE(frameFirst ? "the frame first" : "the state first");
        cFrame* frame = show(100, 50, 400, 300);
        cMacWindow* kit = kitOf(frame);
        const std::string zoom = "zoom " + std::to_string(kit->number());
        frame->getMaximized()->set(true);
        EXPECT_EQ(presenter->count(zoom + " yes"), 1);
        // The window manager's frame: the visible frame less its title bar (20 points).
        const zebPlatform::KitRect maximised{0, 40, 900, 680};
        if (frameFirst)
            zebPlatform::KitInput::windowResized(*kit, kit->contentRectForFrameRect(maximised));
        zebPlatform::KitInput::windowZoomChanged(*kit, true);
        if (!frameFirst)
            zebPlatform::KitInput::windowResized(*kit, kit->contentRectForFrameRect(maximised));
        EXPECT_EQ(text(frame->getBounds()), "0 20 900 680");
        EXPECT_TRUE(frame->getMaximized()->get());
        EXPECT_TRUE(kit->isZoomed());
        // Back: asked of the window manager, whose frame then stands again.
        kit->performZoom();
        EXPECT_EQ(presenter->count(zoom + " no"), 1);
        zebPlatform::KitInput::windowZoomChanged(*kit, false);
        zebPlatform::KitInput::windowResized(*kit, kit->contentRectForFrameRect({101, 410, 400, 300}));
        EXPECT_FALSE(frame->getMaximized()->get());
        EXPECT_EQ(text(frame->getBounds()), "101 30 400 300");
        frame->getDisplayable()->set(false);
    }
    presenter->setZoomsWindows(false);
}

TEST_F(cNativeWindowTest, AVetoedCloseKeepsTheWindowAnAcceptedOneLeavesTheModelDisplayable)
{
    cFrame* frame = show(0, 0, 300, 200);
    cMacWindow* kit = kitOf(frame);
    const int number = kit->number();
    cChangeLog veto;
    veto.veto = true;
    frame->getClosed()->addVetoableChangeListener(&veto);
    zebPlatform::KitInput::windowCloseAsked(*kit);
    EXPECT_TRUE(kit->isVisible());
    EXPECT_FALSE(peerOf(frame)->isClosing());
    EXPECT_EQ(kitOf(frame), kit);
    frame->getClosed()->removeVetoableChangeListener(&veto);
    zebPlatform::KitInput::windowCloseAsked(*kit);
    EXPECT_TRUE(frame->getClosed()->get());
    EXPECT_EQ(kitOf(frame), nullptr);
    EXPECT_TRUE(frame->getDisplayable()->get());
    EXPECT_TRUE(frame->getVisible()->get());
    EXPECT_FALSE(frame->getActive()->get());
    // Taken off the screen and back: a new kit window (the closed flag stays as it is).
    frame->getDisplayable()->set(false);
    frame->getDisplayable()->set(true);
    ASSERT_NE(kitOf(frame), nullptr);
    EXPECT_NE(kitOf(frame)->number(), number);
    EXPECT_TRUE(frame->getClosed()->get());
}

TEST_F(cNativeWindowTest, CodeClosesAndHidesTheKitWindow)
{
    cFrame* frame = show(0, 0, 300, 200);
    cMacWindow* kit = kitOf(frame);
    frame->getVisible()->set(false);
    EXPECT_FALSE(kit->isVisible());
    EXPECT_FALSE(kit->isClosed());
    frame->getVisible()->set(true);
    EXPECT_TRUE(kit->isVisible());
    const int number = kit->number();
    frame->getClosed()->set(true);
    EXPECT_EQ(kitOf(frame), nullptr);
    EXPECT_FALSE(peerOf(frame)->isClosing());
    EXPECT_EQ(presenter->count("destroyed " + std::to_string(number)), 1);
}

TEST_F(cNativeWindowTest, FullScreenFollowsTheModelAndTheUserWithoutASecondToggle)
{
    cFrame* frame = show(0, 0, 300, 200);
    frame->getFullscreenAvailable()->set(true);
    frame->getFullscreenEnabled()->set(true);
    EXPECT_TRUE(kitOf(frame)->isFullScreen());
    // A replacement holding true stays; one holding false leaves.
    frame->setFullscreenEnabled(new zebCore::cBoolean(true));
    EXPECT_TRUE(kitOf(frame)->isFullScreen());
    frame->setFullscreenEnabled(new zebCore::cBoolean(false));
    EXPECT_FALSE(kitOf(frame)->isFullScreen());
    // The user's toggle sets the model without toggling back.
    kitOf(frame)->toggleFullScreen();
    EXPECT_TRUE(kitOf(frame)->isFullScreen());
    EXPECT_TRUE(frame->getFullscreenEnabled()->get());
    EXPECT_EQ(peerOf(frame)->getNativeInset()->getValues()[1], 0);
}

TEST_F(cNativeWindowTest, EscapeReachesTheCancelHandlerAndUnconsumedKeysTheKitWindow)
{
    cFrame* frame = show(0, 0, 300, 200);
    cMacWindow* kit = kitOf(frame);
    zebPlatform::KitInput::keyDown(*kit, "\x1b");
    tPointer<cCountingCancel> cancel(new cCountingCancel());
    frame->setCancelable(cancel.get());
    zebPlatform::KitInput::keyDown(*kit, "\x1b");
    EXPECT_EQ(cancel->count, 1);
    // A key the model's listeners do not take goes on to the kit window, which beeps.
    cConsumingKeys keys;
    keys.consume = false;
    frame->addKeyEventListener(&keys);
    presenter->clear();
    zebPlatform::KitInput::keyDown(*kit, "a");
    EXPECT_GE(keys.count, 1);
    EXPECT_EQ(presenter->count("beep"), 1);
    keys.consume = true;
    zebPlatform::KitInput::keyDown(*kit, "a");
    EXPECT_EQ(presenter->count("beep"), 1);
    frame->removeKeyEventListener(&keys);
}

TEST_F(cNativeWindowTest, KeyMiniaturisingAndDocumentStateGoBothWays)
{
    cFrame* first = show(0, 0, 300, 200);
    cFrame* second = show(50, 50, 300, 200);
    EXPECT_FALSE(first->getActive()->get());
    EXPECT_TRUE(second->getActive()->get());
    first->getActive()->set(true);
    EXPECT_TRUE(kitOf(first)->isKeyWindow());
    EXPECT_FALSE(second->getActive()->get());
    zebPlatform::KitInput::windowFocusChanged(*kitOf(first), false);
    EXPECT_FALSE(first->getActive()->get());
    first->getMinimized()->set(true);
    EXPECT_TRUE(kitOf(first)->isMiniaturized());
    zebPlatform::KitInput::windowMiniaturizedChanged(*kitOf(first), false);
    EXPECT_FALSE(first->getMinimized()->get());
    first->getDocumentEdited()->set(true);
    EXPECT_TRUE(kitOf(first)->isDocumentEdited());
}

TEST_F(cNativeWindowTest, ChildrenJoinTheContentAndFollowItsHeight)
{
    tPointer<cFrame> frame(new cFrame());
    windows.push_back(frame.get());
    // The panel stays where it is put.
    frame->setLayoutManager(new uiTest::cManualLayout());
    setBounds(frame.get(), 0, 0, 300, 222);
    tPointer<cPanel> panel(new cPanel());
    setBounds(panel.get(), 0, 22, 300, 50);
    frame->getComponents()->add(panel.get());
    frame->getDisplayable()->set(true);
    const auto& view = panel->getNativeComponent()->getNativeView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->superview(), kitOf(frame.get())->contentView().get());
    // At the top of the content (200 high): y up 150.
    EXPECT_EQ(view->frame(), KitRect(0, 150, 300, 50));
    setBounds(frame.get(), 0, 0, 300, 322);
    EXPECT_EQ(view->frame(), KitRect(0, 250, 300, 50));
}

TEST_F(cNativeWindowTest, AToolbarBandJoinsTheInsetWhenTheWindowUpdates)
{
    cFrame* frame = show(0, 0, 300, 260);
    tPointer<cToolbar> toolbar(new cToolbar());
    frame->setToolbar(toolbar.get());
    cMacWindow* kit = kitOf(frame);
    kit->setContentBorderThickness(5, zebPlatform::KitRectEdge::MIN_Y);
    // The band the toolbar takes, then an event: the window updates.
    kit->setToolbarHeight(38);
    zebPlatform::KitInput::mouseMoved(*kit, {10, 10});
    const int* inset = peerOf(frame)->getNativeInset()->getValues();
    EXPECT_EQ(inset[1], 22 + 38);
    // The bottom border does not count while a toolbar is shown.
    EXPECT_EQ(inset[3], 0);
    frame->setToolbar(nullptr);
    peerOf(frame)->updateContentInset();
    EXPECT_EQ(peerOf(frame)->getNativeInset()->getValues()[3], 5);
}
