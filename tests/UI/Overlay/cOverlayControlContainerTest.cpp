#include <gtest/gtest.h>

#include "UI/support/OverlayTestSupport.h"

using namespace overlayTest;
using zebUI::cMouseEventType;
using zebUI::cOverlayControlContainer;

namespace {

class OverlayContainerTest : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        root = new cProbeContainer(0, 0, 200, 100);
        a = new cProbeControl(10, 10, 30, 20, "a");
        b = new cProbeControl(30, 20, 30, 20, "b");
        root->getControls()->add(a.get());
        root->getControls()->add(b.get());
    }
    void move(const zebUI::cMouseEventType* type, int x, int y)
    {
        tPointer<zebUI::cMouseEvent> event(mouse(type, x, y));
        root->mouseMotionEvent(event.get());
    }
    zebUI::cOverlayControl* press(const zebUI::cMouseEventType* type, int x, int y)
    {
        tPointer<zebUI::cMouseEvent> event(mouse(type, x, y));
        return root->mouseEvent(event.get());
    }

    tPointer<cRecordingRenderer> renderer{new cRecordingRenderer()};
    tPointer<cProbeContainer> root;
    tPointer<cProbeControl> a;
    tPointer<cProbeControl> b;
};

} // namespace

// Children join through the list: their parent is set, their requests reach the container's.
TEST_F(OverlayContainerTest, ChildrenAttachAndDetachThroughTheList)
{
    EXPECT_EQ(a->getParent(), root.get());
    root->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_FALSE(root->getRepaintRequest()->get());
    a->repaint();
    EXPECT_TRUE(root->getRepaintRequest()->get());
    root->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_FALSE(root->getRepaintRequest()->get());

    root->getControls()->remove(a.get());
    EXPECT_EQ(a->getParent(), nullptr);
    a->repaint();
    EXPECT_FALSE(root->getRepaintRequest()->get());
    root->getControls()->set(0, a.get()); // replaces b
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(a->getParent(), root.get());
    EXPECT_TRUE(root->isAncestorOf(a.get()));
    EXPECT_FALSE(root->isAncestorOf(root.get()));
}

// Half-open rectangles, the later child on top, the popup first even when hidden.
TEST_F(OverlayContainerTest, HitTestingFollowsDrawingOrder)
{
    using P = zebMath::cPoint2<int>;
    EXPECT_EQ(root->findControlAt(P(10, 10), true), a.get());
    EXPECT_EQ(root->findControlAt(P(39, 29), true), b.get()); // both: the later one
    EXPECT_EQ(root->findControlAt(P(60, 25), true), nullptr); // b's right edge
    EXPECT_EQ(root->findControlAt(P(35, 40), true), nullptr); // b's bottom edge
    b->getVisible()->set(false);
    EXPECT_EQ(root->findControlAt(P(39, 29), true), a.get());
    EXPECT_EQ(root->findControlAt(P(39, 29), false), b.get());
    tPointer<cProbeControl> popup(new cProbeControl(0, 0, 50, 50, "popup"));
    popup->getVisible()->set(false);
    root->setPopupControl(popup.get());
    EXPECT_EQ(root->findControlAt(P(39, 29), true), popup.get());

    root->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_EQ(a->drawn, (std::vector<std::string>{"a 10 10"}));
    EXPECT_TRUE(b->drawn.empty());
    EXPECT_EQ(renderer->only("clip"), (std::vector<std::string>{"clip 0 0 200 100 0 0 0 0"}));
    EXPECT_EQ(renderer->clipDepth, 0);
}

// The child under the pointer is highlighted and told of entries and exits; leaving it for
// the popup control counts as leaving.
TEST_F(OverlayContainerTest, ThePointerHighlightsTheChildUnderIt)
{
    move(cMouseEventType::MOVED.get(), 15, 15);
    EXPECT_EQ(root->getFocusedControl(), a.get());
    EXPECT_TRUE(a->getMouseOver()->get());
    move(cMouseEventType::MOVED.get(), 16, 15);
    EXPECT_EQ(a->events, (std::vector<std::string>{"entered 5 5", "moved 5 5", "moved 6 5"}));

    tPointer<cProbeControl> popup(new cProbeControl(0, 0, 20, 20, "popup"));
    root->setPopupControl(popup.get());
    move(cMouseEventType::MOVED.get(), 17, 15);
    EXPECT_EQ(a->events.back(), "exited 7 5");
    EXPECT_FALSE(a->getMouseOver()->get());
    EXPECT_EQ(root->getFocusedControl(), popup.get());
    EXPECT_EQ(popup->events, (std::vector<std::string>{"entered 17 15", "moved 17 15"}));

    move(cMouseEventType::EXITED.get(), 300, 15);
    EXPECT_EQ(root->getFocusedControl(), nullptr);
    EXPECT_EQ(popup->events.back(), "exited 300 15");
}

// A drag ending outside the pressed child still gives it its release, then its exit.
TEST_F(OverlayContainerTest, ADragEndingOutsideReleasesThePressedChild)
{
    EXPECT_EQ(press(cMouseEventType::PRESSED.get(), 15, 15), a.get());
    move(cMouseEventType::DRAGGED.get(), 100, 80);
    EXPECT_EQ(press(cMouseEventType::RELEASED.get(), 100, 80), nullptr);
    EXPECT_EQ(a->events, (std::vector<std::string>{"entered 5 5", "pressed 5 5", "dragged 90 70", "released 90 70",
                                                   "exited 90 70"}));
    // A click that no child handles answers the control at the point; a click on the child
    // under the pointer gives it the key focus.
    a->handles = false;
    EXPECT_EQ(press(cMouseEventType::CLICKED.get(), 12, 12), a.get());
    EXPECT_FALSE(a->hasFocus());
    move(cMouseEventType::MOVED.get(), 12, 12);
    EXPECT_EQ(press(cMouseEventType::CLICKED.get(), 12, 12), a.get());
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(press(cMouseEventType::CLICKED.get(), 150, 90), nullptr);
}

// A nested container skips children wholly outside it; the root draws every child.
TEST_F(OverlayContainerTest, NestedContainersCullTheirChildren)
{
    tPointer<cProbeContainer> strip(new cProbeContainer(100, 10, 50, 40));
    tPointer<cProbeControl> left(new cProbeControl(0, 0, 20, 20, "left"));
    tPointer<cProbeControl> right(new cProbeControl(30, 0, 20, 20, "right"));
    strip->getControls()->add(left.get());
    strip->getControls()->add(right.get());
    root->getControls()->add(strip.get());
    strip->getContentOffset()->setValue(0, -25);
    left->repaint();
    tPointer<cProbeControl> far(new cProbeControl(-500, 300, 10, 10, "far"));
    root->getControls()->add(far.get());
    root->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_TRUE(left->drawn.empty());
    EXPECT_FALSE(left->getRepaintRequest()->get());
    EXPECT_EQ(right->drawn, (std::vector<std::string>{"right 105 10"}));
    EXPECT_EQ(far->drawn, (std::vector<std::string>{"far -500 300"}));
    EXPECT_FALSE(root->getRepaintRequest()->get());
    // Rectangles through nested containers, in the root's parent's coordinates.
    tPointer<zebMath::cRectangle<int>> found(root->getControlRectangle(right.get()));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getLocation()->x, 130);
    EXPECT_EQ(found->getLocation()->y, 10);
    EXPECT_EQ(root->getControlRectangle(root.get()), nullptr);
}

// Key focus follows the chain to the root; a capture control keeps it inside its branch.
TEST_F(OverlayContainerTest, KeyFocusStaysInsideACaptureControl)
{
    tPointer<cProbeContainer> group(new cProbeContainer(100, 0, 50, 50));
    tPointer<cProbeControl> inner(new cProbeControl(0, 0, 10, 10, "inner"));
    group->getControls()->add(inner.get());
    root->getControls()->add(group.get());
    inner->requestFocus(true);
    EXPECT_EQ(root->findKeyFocusLeaf(false), group.get());
    EXPECT_EQ(root->findKeyFocusLeaf(true), inner.get());
    tPointer<zebUI::cKeyEvent> key(new zebUI::cKeyEvent(nullptr, zebUI::cKeyEventType::PRESSED.get(), 0, nullptr, false, false, false, false, false));
    EXPECT_TRUE(root->keyEvent(key.get()));
    EXPECT_EQ(inner->events, (std::vector<std::string>{"key"}));

    cOverlayControlContainer::setCaptureControl(group.get());
    a->requestFocus(true);
    EXPECT_FALSE(a->hasFocus());
    root->setKeyFocusControl(nullptr);
    EXPECT_EQ(root->findKeyFocusLeaf(true), inner.get());
    cOverlayControlContainer::releaseCaptureControl();
    a->requestFocus(true);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(inner->focusChanges, (std::vector<bool>{true}));
    EXPECT_EQ(group->findKeyFocusLeaf(false), inner.get());
}

// Gestures go to the control under them; one that moves elsewhere ends at the old one.
TEST_F(OverlayContainerTest, GesturesFollowTheTouch)
{
    auto fire = [&](zebUI::cGestureEvent* event) {
        tPointer<zebUI::cGestureEvent> hold(event);
        return root->gestureEvent(event);
    };
    EXPECT_EQ(fire(zebUI::cGestureEvent::createBegin(nullptr, 1, 15, 15)), a.get());
    EXPECT_EQ(fire(zebUI::cGestureEvent::createTap(nullptr, 15, 15)), a.get());
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(fire(zebUI::cGestureEvent::createBegin(nullptr, 1, 55, 35)), b.get());
    EXPECT_EQ(a->events, (std::vector<std::string>{"begin", "tap", "gesture ended"}));
    // A tap nobody handles answers the control under it, here none.
    b->handles = false;
    EXPECT_EQ(fire(zebUI::cGestureEvent::createTap(nullptr, 300, 300)), nullptr);
}
