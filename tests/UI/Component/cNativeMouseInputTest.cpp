#include <gtest/gtest.h>

#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
namespace KitEventPhase = zebPlatform::KitEventPhase;
using zebPlatform::KitInput::mouseDown;
using zebPlatform::KitInput::mouseDragged;
using zebPlatform::KitInput::mouseMoved;
using zebPlatform::KitInput::mouseUp;
using zebPlatform::KitInput::scrollWheel;
using S = std::vector<std::string>;

namespace {

// Two children side by side in the window: a at (0, 0, 100, 100), b at (100, 0, 100, 100).
class NativeMouseInputTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        a = new cInputPanel();
        b = new cInputPanel();
        setBounds(a.get(), 0, 0, 100, 100);
        setBounds(b.get(), 100, 0, 100, 100);
        add(root.get(), a.get());
        add(root.get(), b.get());
        show();
        recA.listenTo(a.get());
        recB.listenTo(b.get());
    }
    // Presses and releases on a at a model point, at the given clock time.
    void clickA(int x, int y)
    {
        mouseDown(*window, at(a.get(), x, y));
        mouseUp(*window, at(a.get(), x, y));
    }
    std::vector<sSeen> log;
    cRecorder recA{&log, "a"};
    cRecorder recB{&log, "b"};
    zebTypes::tPointer<cInputPanel> a;
    zebTypes::tPointer<cInputPanel> b;
};

} // namespace

TEST_F(NativeMouseInputTest, PressAndReleaseAtOnePointIsAClickWithoutRelease)
{
    clickA(10, 20);
    EXPECT_EQ(summary(log), (S{"a entered", "a pressed", "a clicked"}));
    EXPECT_EQ(log[1].x, 10);
    EXPECT_EQ(log[1].y, 20);
    EXPECT_EQ(log[1].button, "left");
}

TEST_F(NativeMouseInputTest, TheDragThresholdOfOneIsInclusive)
{
    mouseDown(*window, at(a.get(), 10, 10));
    mouseDragged(*window, at(a.get(), 11, 10));
    mouseUp(*window, at(a.get(), 11, 10));
    EXPECT_EQ(summary(log), (S{"a entered", "a pressed", "a clicked"}));

    log.clear();
    advance(1s);
    mouseDown(*window, at(a.get(), 10, 10));
    mouseDragged(*window, at(a.get(), 12, 10));
    // Back within the threshold around the press point: no drag event.
    mouseDragged(*window, at(a.get(), 10, 10));
    mouseUp(*window, at(a.get(), 10, 10));
    EXPECT_EQ(summary(log), (S{"a pressed", "a dragged", "a released"}));
}

TEST_F(NativeMouseInputTest, ClicksWithinThreeTenthsOfASecondMakeADoubleClick)
{
    struct sCase
    {
        const char* name;
        std::chrono::milliseconds gap;
        const char* second;
    };
    const sCase cases[] = {
        {"0.2 s apart", 200ms, "a double clicked"},
        {"exactly 0.3 s apart", 300ms, "a double clicked"},
        {"0.4 s apart", 400ms, "a clicked"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        advance(5s); // forget earlier clicks
        clickA(5, 5);
        clock->advance(c.gap);
        log.clear();
        clickA(5, 5);
        EXPECT_EQ(summary(log).back(), c.second);
    }
    // A third click after a double click starts a new count.
    advance(5s);
    clickA(5, 5);
    clock->advance(200ms);
    clickA(5, 5);
    clock->advance(200ms);
    log.clear();
    clickA(5, 5);
    EXPECT_EQ(summary(log), (S{"a pressed", "a clicked"}));
}

TEST_F(NativeMouseInputTest, AControlClickIsARightButtonClick)
{
    mouseDown(*window, at(a.get(), 5, 5), zebPlatform::KitModifier::CONTROL);
    mouseUp(*window, at(a.get(), 5, 5), zebPlatform::KitModifier::CONTROL);
    ASSERT_EQ(log.back().type, "clicked");
    EXPECT_EQ(log.back().button, "right");
    EXPECT_TRUE(log.back().control);
    ASSERT_TRUE(recA.last);
    EXPECT_TRUE(recA.last->getKeyCombination()->contains(cKeyType::CONTROL.get()));
}

TEST_F(NativeMouseInputTest, AnEntryCarriesNoModifiersAndSetsMouseInside)
{
    mouseMoved(*window, at(a.get(), 5, 5), zebPlatform::KitModifier::SHIFT);
    ASSERT_EQ(summary(log), (S{"a entered", "a moved"}));
    EXPECT_TRUE(recA.last->isShiftDown()); // the move has it
    EXPECT_TRUE(a->getMouseInside()->get());
    log.clear();
    // The entry itself never reports a modifier.
    mouseMoved(*window, at(b.get(), 5, 5), zebPlatform::KitModifier::SHIFT);
    EXPECT_EQ(summary(log), (S{"a exited", "a exited", "b entered", "b moved"}));
    EXPECT_FALSE(a->getMouseInside()->get());
    EXPECT_TRUE(b->getMouseInside()->get());
}

TEST_F(NativeMouseInputTest, LeavingAThroughItsExitAndEnteringBGivesATwoExits)
{
    // The kit reports a's exit before b's entry; the controller keeps a tracked after its
    // exit, so entering b processes a second exit on a (kept as the original does).
    mouseMoved(*window, at(a.get(), 50, 50));
    log.clear();
    mouseMoved(*window, at(b.get(), 50, 50));
    EXPECT_EQ(summary(log), (S{"a exited", "a exited", "b entered", "b moved"}));
}

TEST_F(NativeMouseInputTest, ADragFromAReleasedOverBMovesTheEntryToTheRelease)
{
    mouseMoved(*window, at(a.get(), 50, 50));
    log.clear();
    mouseDown(*window, at(a.get(), 50, 50));
    mouseDragged(*window, at(a.get(), 90, 50));
    mouseDragged(*window, at(b.get(), 10, 50)); // the views report a's exit and b's entry
    mouseUp(*window, at(b.get(), 10, 50));
    EXPECT_EQ(summary(log), (S{"a pressed", "a dragged", "a dragged", "a released", "a exited", "b entered"}));
    // The drag goes on in a's coordinates.
    EXPECT_EQ(log[2].x, 110);
}

TEST_F(NativeMouseInputTest, ScrollsFollowTheirPhases)
{
    scrollWheel(*window, at(a.get(), 20, 30), 1.5, -2.0);
    ASSERT_EQ(summary(log), (S{"a scroll"}));
    EXPECT_EQ(log[0].x, 20);
    EXPECT_EQ(log[0].y, 30);
    EXPECT_EQ(recA.last->getUnrotatedLocation(), nullptr);
    EXPECT_EQ(recA.last->getButton(), nullptr);
    EXPECT_FLOAT_EQ(recA.last->getScrollDelta()->x, 1.5f);
    EXPECT_FLOAT_EQ(recA.last->getScrollDelta()->y, -2.0f);

    // While a scroll gesture or its momentum runs, moves give no move events.
    log.clear();
    scrollWheel(*window, at(a.get(), 20, 30), 0, 1, KitEventPhase::BEGAN);
    mouseMoved(*window, at(a.get(), 21, 30));
    scrollWheel(*window, at(a.get(), 20, 30), 0, 1, KitEventPhase::ENDED, KitEventPhase::CHANGED);
    mouseMoved(*window, at(a.get(), 22, 30));
    scrollWheel(*window, at(a.get(), 20, 30), 0, 1, KitEventPhase::NONE, KitEventPhase::ENDED);
    mouseMoved(*window, at(a.get(), 23, 30));
    EXPECT_EQ(summary(log), (S{"a scroll", "a entered", "a scroll", "a scroll", "a moved"}));

    // Scrolls are dropped while the button drags.
    log.clear();
    mouseDown(*window, at(a.get(), 20, 30));
    mouseDragged(*window, at(a.get(), 40, 30));
    scrollWheel(*window, at(a.get(), 40, 30), 0, 1);
    mouseUp(*window, at(a.get(), 40, 30));
    EXPECT_EQ(summary(log), (S{"a pressed", "a dragged", "a released"}));
}

TEST_F(NativeMouseInputTest, ARotatedComponentTurnsThePointer)
{
    a->setRotation(cNinetyDegreeRotation::NINETY_DEGREES.get());
    // View point (10, 70) of the 100-high view is model point (10, 30).
    mouseDown(*window, KitPoint{10, 70});
    ASSERT_EQ(log.back().type, "pressed");
    EXPECT_EQ(recA.last->getLocation()->x, -30);
    EXPECT_EQ(recA.last->getLocation()->y, 10);
    EXPECT_EQ(recA.last->getUnrotatedLocation()->x, 10);
    EXPECT_EQ(recA.last->getUnrotatedLocation()->y, 30);
    EXPECT_FALSE(recA.last->isBottomUp());
}

TEST_F(NativeMouseInputTest, SuppressedEventsAndModalDialogsDropInput)
{
    cNativeMouseEventProducer::setEventsSuppressed(true);
    clickA(5, 5);
    cNativeMouseEventProducer::setEventsSuppressed(false);
    EXPECT_TRUE(log.empty());

    zebPlatform::KitApplication::shared().setModalDialogDisplayed(true);
    mouseMoved(*window, at(b.get(), 5, 5));
    zebPlatform::KitApplication::shared().setModalDialogDisplayed(false);
    // The exit from a is dropped; the move still goes to b (the entry comes from the move).
    EXPECT_EQ(summary(log), (S{"a exited", "b entered", "b moved"}));
}

TEST_F(NativeMouseInputTest, APressHeldForThreeTenthsOfASecondIsPressedAndHeld)
{
    a->setPressAndHoldEnabled(true);
    mouseDown(*window, at(a.get(), 5, 5));
    mouseDragged(*window, at(a.get(), 30, 5)); // motion does not stop the timer
    advance(299ms);
    EXPECT_EQ(summary(log), (S{"a entered", "a pressed", "a dragged"}));
    advance(1ms);
    EXPECT_EQ(summary(log).back(), "a pressed and held");
    EXPECT_EQ(log.back().x, 5);
    advance(600ms); // once per press
    mouseUp(*window, at(a.get(), 30, 5));
    EXPECT_EQ(summary(log), (S{"a entered", "a pressed", "a dragged", "a pressed and held", "a released"}));

    // A release within 300 ms gives none.
    log.clear();
    clickA(5, 5);
    advance(1s);
    EXPECT_EQ(summary(log), (S{"a pressed", "a clicked"}));
}

TEST_F(NativeMouseInputTest, AProducerThatLostItsPeerDuringAPressIgnoresTheRest)
{
    mouseDown(*window, at(a.get(), 5, 5));
    root->getComponents()->remove(a.get());
    a->setNativeComponent(nullptr);
    // No tracked producer any more: the drag and the release do nothing and do not fail.
    mouseDragged(*window, KitPoint{40, 95});
    mouseUp(*window, KitPoint{40, 95});
    EXPECT_EQ(summary(log), (S{"a entered", "a pressed"}));
}
