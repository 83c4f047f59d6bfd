/*
 * Drives an overlay controller with hand-made mouse and key events on a test view and checks who
 * receives them, how controls fade and how docks behave. An event goes through the view to the
 * bound controller, which passes it to the control under the pointer and may consume it before the
 * view's other listeners see it. Setting a renderer ties the controller to that renderer's view;
 * adding to its control list puts a control into the root container. Fades move on when a test
 * advances the time, so alphas can be compared step by step.
 */
#include <gtest/gtest.h>

#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayController.h"
#include "UI/Windows/cWindow.h"
#include "UI/support/OverlayTestSupport.h"

using namespace overlayTest;
using zebUI::cMouseEventType;
using zebUI::cOverlayController;

namespace {

// Writes down the mouse events that reach the view's own listeners.
class cViewListener : public zebUI::cMouseEventListener, public zebUI::cMouseMotionEventListener
{
public:
    // The object is a listener of two kinds, and this override settles on the class of the mouse
    // event base.
    const zebCore::cClass* getClass() const override { return zebUI::cMouseEventListener::getClass(); }
    void mouseEventOccurred(zebUI::cMouseEvent* event) override { seen.push_back(event->getType()->getName()->toStdString()); }
    void mouseMotionEventOccurred(zebUI::cMouseEvent* event) override
    {
        seen.push_back(event->getType()->getName()->toStdString());
    }
    std::vector<std::string> seen;
};

class OverlayControllerTest : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        view = new cOverlayTestView();
        view->getBounds()->setBounds(0, 0, 400, 300);
        // The listener is on the view before any controller is bound. It can miss a press over a
        // control only if the controller gets ahead of it.
        view->addMouseEventListener(&tools);
        view->addMouseMotionEventListener(&tools);
        renderer = new cRecordingRenderer(view.get());
        // Covers x from 10 to 40 and y from 10 to 30, so the tests use 15, 15 as a point over the
        // control and 100, 100 as one beside it.
        control = new cProbeControl(10, 10, 30, 20);
        control->setCursor(zebUI::cMouseCursorType::HAND.get());
    }
    void TearDown() override
    {
        view->removeMouseEventListener(&tools);
        view->removeMouseMotionEventListener(&tools);
        OverlayFixture::TearDown();
    }
    // Binds the renderer before adding the control, so the control joins a controller that already
    // has its view. Auto-hide is left at its starting value, which is on.
    tPointer<cOverlayController> bound(bool passThrough = false)
    {
        tPointer<cOverlayController> made(new cOverlayController(passThrough));
        made->setRenderer(renderer.get());
        made->getControls()->add(control.get());
        return made;
    }
    // The view takes motion events and other mouse events through separate calls, so the type
    // decides which set of listeners is reached.
    void fire(const zebUI::cMouseEventType* type, int x, int y)
    {
        tPointer<zebUI::cMouseEvent> event(mouse(type, x, y, view.get()));
        if (zebUI::cMouseEventType::isMotionEventType(type))
            view->fireMouseMotionEvent(event.get());
        else
            view->fireMouseEvent(event.get());
    }
    // Each alpha is read after its 16 ms step, so the first value returned is already one step
    // into the fade.
    std::vector<float> ticks(int n)
    {
        std::vector<float> alphas;
        for (int i = 0; i < n; ++i) {
            advance(16ms);
            alphas.push_back(control->getAlpha()->get());
        }
        return alphas;
    }

    // Declared before the view, and therefore destroyed after it, since members go in reverse
    // order.
    cViewListener tools;
    tPointer<cOverlayTestView> view;
    tPointer<cRecordingRenderer> renderer;
    tPointer<cProbeControl> control;
};

} // namespace

// Controls join at their resting alpha with auto-hide on, and keep theirs with it off.
TEST_F(OverlayControllerTest, ControlsJoinAtTheirRestingAlpha)
{
    tPointer<cOverlayController> controller = bound();
    // The control was made with alpha 1; joining alone brings it to 0.25, with no time advanced.
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 0.25f);
    EXPECT_EQ(control->getAnimator(), controller->getAnimator());
    EXPECT_EQ(control->getParent(), controller->getRootContainer());
    EXPECT_EQ(controller->getComponent(), view.get());

    // Turning auto-hide off affects the control added afterwards, which stays at 1.
    controller->getAutoHide()->set(false);
    tPointer<cProbeControl> other(new cProbeControl(50, 10, 30, 20));
    controller->getControls()->add(other.get());
    EXPECT_FLOAT_EQ(other->getAlpha()->get(), 1.0f);
    EXPECT_FALSE(controller->setAutoHide(nullptr));
}

// Over a control the pointer belongs to the overlay: presses are consumed, the mouse grabbed,
// the control's cursor shown and the control fully opaque; leaving fades it back.
TEST_F(OverlayControllerTest, ThePointerOverAControlBelongsToTheOverlay)
{
    tPointer<cOverlayController> controller = bound();
    fire(cMouseEventType::MOVED.get(), 100, 100);
    fire(cMouseEventType::PRESSED.get(), 100, 100);
    EXPECT_EQ(tools.seen, (std::vector<std::string>{"moved", "pressed"}));

    // Forgets the events from beside the control, so the next comparison covers just those fired
    // over it.
    tools.seen.clear();
    fire(cMouseEventType::MOVED.get(), 15, 15);
    EXPECT_TRUE(control->getMouseOver()->get());
    EXPECT_TRUE(controller->getAnyMouseOver()->get());
    // No time has passed since the move, so the rise to full alpha is immediate, unlike the fade
    // on leaving.
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 1.0f);
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::HAND.get());
    EXPECT_NE(view->getMouseMotionEventGrabber(), nullptr);
    fire(cMouseEventType::PRESSED.get(), 15, 15);
    // The move over the control still gets through to the view's listener; it is the press that is
    // held back.
    EXPECT_EQ(tools.seen, (std::vector<std::string>{"moved"}));
    // Positions are relative to the control: 15 - 10 = 5 on both axes. Entering is reported before
    // the move that caused it.
    EXPECT_EQ(control->events, (std::vector<std::string>{"entered 5 5", "moved 5 5", "pressed 5 5"}));

    fire(cMouseEventType::MOVED.get(), 100, 100);
    EXPECT_FALSE(controller->getAnyMouseOver()->get());
    EXPECT_EQ(view->getMouseMotionEventGrabber(), nullptr);
    // Each step takes off 0.25 until the resting alpha is reached. These values are exact in
    // binary, so comparing floats for equality works.
    EXPECT_EQ(ticks(3), (std::vector<float>{0.75f, 0.5f, 0.25f}));
}

// Pass-through: the same highlighting and fading, but nothing is consumed or grabbed.
TEST_F(OverlayControllerTest, APassThroughControllerNeverTakesTheMouse)
{
    tPointer<cOverlayController> controller = bound(true);
    fire(cMouseEventType::MOVED.get(), 15, 15);
    EXPECT_TRUE(control->getMouseOver()->get());
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 1.0f);
    fire(cMouseEventType::PRESSED.get(), 15, 15);
    // The press arrives as well, where a controller that is not pass-through would have consumed
    // it.
    EXPECT_EQ(tools.seen, (std::vector<std::string>{"moved", "pressed"}));
    EXPECT_EQ(view->getMouseMotionEventGrabber(), nullptr);
}

// Leaving the view fades every control, animated, highlighted or not.
TEST_F(OverlayControllerTest, LeavingTheViewFadesEveryControl)
{
    tPointer<cOverlayController> controller = bound();
    // The pointer was never over this control. Its alpha is raised by hand to leave something to
    // fade.
    control->getAlpha()->set(1.0f);
    fire(cMouseEventType::EXITED.get(), -5, 15);
    // The exit does not change the alpha by itself; the first drop comes with the first step of
    // time.
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 1.0f);
    EXPECT_EQ(ticks(3), (std::vector<float>{0.75f, 0.5f, 0.25f}));
}

// Removing, replacing and swapping lists detach the old controls and attach the new ones.
TEST_F(OverlayControllerTest, TheControlListDrivesAttachment)
{
    tPointer<cOverlayController> controller = bound();
    zebUI::cOverlayControlContainer* root = controller->getRootContainer();
    tPointer<cProbeControl> other(new cProbeControl(50, 10, 30, 20, "other"));
    // Replacing an entry is a removal and an addition in one: the old control loses its animator
    // and parent, and the new one takes its place in the root container.
    controller->getControls()->set(0, other.get());
    EXPECT_EQ(control->getAnimator(), nullptr);
    EXPECT_EQ(control->getParent(), nullptr);
    EXPECT_EQ(root->getControls()->indexOf(other.get()), 0);
    EXPECT_EQ(root->getControls()->size(), 1);
    controller->getControls()->remove(other.get());
    EXPECT_EQ(root->getControls()->size(), 0);
    // The control is detached at this point, so its highlight must not count for the controller.
    // It stays set for the check at the end.
    control->getMouseOver()->set(true);
    EXPECT_FALSE(controller->getAnyMouseOver()->get());

    tPointer<cOverlayController::tControls> list(new cOverlayController::tControls());
    list->add(control.get());
    // Controls already in the new list are attached at once.
    controller->setControls(list.get());
    EXPECT_EQ(control->getParent(), root);
    // The controller also watches the list it was handed, so later additions reach the root
    // container too.
    list->add(other.get());
    EXPECT_EQ(root->getControls()->size(), 2);
    // The control came back with its highlight still on, and the controller takes that state into
    // account without a new mouse event.
    EXPECT_TRUE(controller->getAnyMouseOver()->get());
}

// Binding again puts the controller first again; disabled, it routes only keys.
TEST_F(OverlayControllerTest, BindingAgainPutsTheControllerFirst)
{
    tPointer<cOverlayController> controller = bound();
    cViewListener front;
    // Passing true puts this listener at the front, ahead of the controller.
    view->addMouseEventListener(&front, true);
    view->addMouseMotionEventListener(&front, true);
    // Setting the same renderer again is not a no-op: it moves the controller ahead of the front
    // listener, which then gets the move but not the press.
    controller->setRenderer(renderer.get());
    fire(cMouseEventType::MOVED.get(), 15, 15);
    fire(cMouseEventType::PRESSED.get(), 15, 15);
    EXPECT_EQ(front.seen, (std::vector<std::string>{"moved"}));
    view->removeMouseEventListener(&front);
    view->removeMouseMotionEventListener(&front);

    // Ends the highlight while the controller is still enabled. Otherwise the mouse-over check
    // below would see the old state and not the effect of disabling.
    fire(cMouseEventType::MOVED.get(), 100, 100);
    controller->getEnabled()->set(false);
    fire(cMouseEventType::MOVED.get(), 15, 15);
    EXPECT_FALSE(control->getMouseOver()->get());
    // Focus is asked for directly, and the key event then has to reach the focused control
    // although mouse routing is off.
    control->requestFocus(true);
    tPointer<zebUI::cKeyEvent> key(new zebUI::cKeyEvent(view.get(), zebUI::cKeyEventType::PRESSED.get(), 0, nullptr,
                                                        false, false, false, false, false));
    view->fireKeyEvent(key.get(), view.get());
    EXPECT_EQ(control->events.back(), "key");

    // A null renderer unbinds the controller, which then has no component.
    controller->setRenderer(nullptr);
    EXPECT_EQ(controller->getComponent(), nullptr);
}

// Drawing: the renderer's frame around a layout of what needs it and the controls.
TEST_F(OverlayControllerTest, RenderingLaysOutAndDrawsBetweenBeginAndEnd)
{
    tPointer<cOverlayController> controller = bound();
    controller->renderControls();
    // The control keeps its own record of drawing, so the renderer's list holds just the frame
    // around it.
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(control->drawn, (std::vector<std::string>{"probe 10 10"}));
    EXPECT_FALSE(control->isInvalid());
    EXPECT_FALSE(controller->getRootContainer()->getRepaintRequest()->get());
    // A request made by a control is passed up, so the root container alone tells whether anything
    // needs drawing.
    control->repaint();
    EXPECT_TRUE(controller->getRootContainer()->getRepaintRequest()->get());
    tPointer<zebMath::cRectangle<int>> bounds(controller->getControlBounds(control.get()));
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->getLocation()->x, 10);

    tPointer<cOverlayController> unbound(new cOverlayController());
    unbound->renderControls(); // no renderer: nothing
}

// The root dock sits centred at the bottom of the view and collapses with its window; the
// other window cannot become active while a modal child dock shows.
TEST_F(OverlayControllerTest, TheRootDockFollowsTheViewAndItsWindows)
{
    tPointer<cOverlayController> controller = bound();
    tPointer<zebUI::cWindow> window(new zebUI::cWindow());
    tPointer<zebUI::cWindow> other(new zebUI::cWindow());
    // A dock needs a window; without one the answer is null.
    EXPECT_EQ(controller->createDock(nullptr, zebMath::cPoint2<int>(0, 0), nullptr), nullptr);
    zebUI::cOverlayControlDock* dock = controller->createDock(window.get(), zebMath::cPoint2<int>(0, -10), other.get());
    ASSERT_NE(dock, nullptr);
    // The window is valid this time, but a root dock already exists, so a second one is refused.
    EXPECT_EQ(controller->createDock(window.get(), zebMath::cPoint2<int>(0, 0), nullptr), nullptr);
    // The pointers are equal: the dock shares the view's bounds object and does not hold a copy.
    EXPECT_EQ(dock->getBounds(), view->getBounds());
    auto* toggles = new zebUI::cImageToggleButtonImageSet(picture(32, 32), picture(32, 32), picture(32, 32));
    dock->addButton(zebCore::cString(""), toggles, zebUI::cOverlayControlButton::TOGGLE, 1.0f);
    // Size and place are worked out during layout, so a render has to come before they are read.
    controller->renderControls();
    EXPECT_EQ(dock->getRectangle()->getSize()->x, 52);
    // Centred in the view: (400 - 52) / 2 = 174. Below, the offset of -10 lifts the dock from the
    // bottom edge, giving 300 - 48 - 10 = 242.
    EXPECT_EQ(dock->getRectangle()->getLocation()->x, 174);
    EXPECT_EQ(dock->getRectangle()->getLocation()->y, 300 - 48 - 10);

    auto* child = new zebUI::cOverlayControlDock();
    // The child joins the controller's list as well as being linked to a button of the root dock.
    controller->getControls()->add(child);
    dock->addSubDockButton(child, zebCore::cString(""), toggles, zebUI::cOverlayControlButton::PUSH, 1.0f);
    // Starts the child fully transparent, so that revealing it has a whole fade to run through in
    // the steps below.
    child->getAlpha()->set(0.0f);
    child->reveal();
    for (int i = 0; i < 5; ++i)
        advance(16ms);
    EXPECT_TRUE(child->getVisible()->get());
    window->getActive()->set(true);
    // Losing the active state is what collapses the child. It is marked as hiding straight away
    // but becomes invisible only once the fade has run.
    window->getActive()->set(false);
    EXPECT_TRUE(child->isHiding());
    for (int i = 0; i < 5; ++i)
        advance(16ms);
    EXPECT_FALSE(child->getVisible()->get());

    // Making the hidden child modal shows it at once, with no time advanced.
    child->setModal(true);
    EXPECT_TRUE(child->getVisible()->get());
    // The change is vetoed: set answers false for the other window. The dock's own window,
    // switched off above, is active afterwards.
    EXPECT_FALSE(other->getActive()->set(true));
    EXPECT_TRUE(window->getActive()->get());
    // Once the child is no longer modal, the same request from the other window is accepted.
    child->setModal(false);
    EXPECT_TRUE(other->getActive()->set(true));
}
