#include <gtest/gtest.h>

#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayControlDockLayout.h"
#include "UI/Overlay/cOverlayControlDockScrollingContainer.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"
#include "UI/Overlay/cOverlayControlDockVerticalContainer.h"
#include "UI/support/OverlayTestSupport.h"

using namespace overlayTest;
using zebUI::cOverlayControlButton;
using zebUI::cOverlayControlDock;
using zebUI::cOverlayControlDockButton;
using zebUI::cOverlayControlDockScrollingContainer;

namespace {

class OverlayDockTest : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        installDistinctOverlayColors();
        dock = new cOverlayControlDock();
    }
    static zebUI::cImageButtonImageSet* pictures(int w, int h)
    {
        return new zebUI::cImageButtonImageSet(picture(w, h), picture(w, h), picture(w, h), picture(w, h));
    }
    static zebUI::cImageToggleButtonImageSet* toggles(int w, int h)
    {
        return new zebUI::cImageToggleButtonImageSet(picture(w, h), picture(w, h), picture(w, h));
    }
    static std::string place(const zebUI::cOverlayControl* c)
    {
        const zebMath::cRectangle<int>* r = c->getRectangle();
        return std::to_string(r->getLocation()->x) + "," + std::to_string(r->getLocation()->y) + " " +
               std::to_string(r->getSize()->x) + "x" + std::to_string(r->getSize()->y);
    }
    // A child dock of the dock, opened by a toggle dock button, with its own animator.
    cOverlayControlDock* childDock(cOverlayControlDock* parent, cOverlayControlDockButton** button = nullptr)
    {
        auto* child = new cOverlayControlDock();
        child->setAnimator(animator.get());
        cOverlayControlDockButton* opener =
            parent->addSubDockButton(child, zebCore::cString(""), pictures(32, 32), cOverlayControlButton::PUSH, 1.0f);
        if (button != nullptr)
            *button = opener;
        return child;
    }
    void settleFades()
    {
        for (int i = 0; i < 6; ++i)
            advance(16ms);
    }

    tPointer<cRecordingRenderer> renderer{new cRecordingRenderer()};
    tPointer<zebUI::cOverlayControlAnimator> animator{new zebUI::cOverlayControlAnimator()};
    tPointer<cOverlayControlDock> dock;
};

} // namespace

// Buttons in slots of the widest button, 12 apart and 10 from the ends, on a bar 16 thicker.
TEST_F(OverlayDockTest, TheLayoutPlacesButtonsAndSeparatorsInARow)
{
    EXPECT_EQ(dock->addButton(zebCore::cString(""), nullptr, 0, 1.0f), nullptr);
    dock->validate(renderer.get());
    EXPECT_EQ(place(dock.get()), "0,0 0x16");

    std::vector<cOverlayControlDockButton*> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(dock->addButton(zebCore::cString(""), toggles(32, 32), cOverlayControlButton::TOGGLE, 1.0f));
    dock->validate(renderer.get());
    EXPECT_EQ(place(dock.get()), "0,0 140x48");
    EXPECT_EQ(place(buttons[0]), "10,8 32x32");
    EXPECT_EQ(place(buttons[1]), "54,8 32x32");
    EXPECT_EQ(place(buttons[2]), "98,8 32x32");
    EXPECT_FALSE(dock->isInvalid());

    auto* separator = new zebUI::cOverlayControlDockSeparator();
    dock->getControls()->insert(2, separator);
    EXPECT_TRUE(dock->isInvalid());
    dock->validate(renderer.get());
    EXPECT_EQ(place(dock.get()), "0,0 146x48");
    EXPECT_EQ(place(separator), "94,10 2x28");
    EXPECT_EQ(place(buttons[2]), "104,8 32x32");

    // A narrower button is centred in its slot; a hidden one takes no room.
    buttons[1]->setImageScale(new zebCore::cNumber<float>(0.5f));
    buttons[0]->getVisible()->set(false);
    dock->validate(renderer.get());
    EXPECT_EQ(place(dock.get()), "0,0 102x48");
    EXPECT_EQ(place(buttons[1]), "18,16 16x16");
    EXPECT_EQ(zebUI::cOverlayControlDockLayout::maxButtonWidth(dock.get()), 32);
}

// A picture scaled by the add operation sizes the button, also when it lays out again.
TEST_F(OverlayDockTest, AddedButtonsTakeTheScaledPictureSize)
{
    cOverlayControlDockButton* button =
        dock->addButton(zebCore::cString(""), pictures(45, 31), cOverlayControlButton::PUSH, 0.5f);
    EXPECT_EQ(place(button), "0,0 22x15");
    dock->validate(renderer.get());
    EXPECT_EQ(button->getRectangle()->getSize()->x, 22);
    EXPECT_EQ(button->getOwnDock(), dock.get());
    EXPECT_TRUE(button->getFlashOnTap());
    zebUI::cOverlayControlDockVerticalContainer* column = dock->addVerticalContainer();
    cOverlayControlDockButton* stacked =
        column->addButton(-1, zebCore::cString(""), pictures(45, 31), cOverlayControlButton::PUSH, 0.5f);
    column->addButton(0, zebCore::cString(""), pictures(20, 20), cOverlayControlButton::PUSH, 1.0f);
    EXPECT_EQ(column->getControls()->get(1), stacked);
    EXPECT_EQ(stacked->getOwnDock(), dock.get());
    dock->validate(renderer.get());
    // The column: as wide as its widest button, its buttons stacked 12 apart.
    EXPECT_EQ(place(column), "44,8 22x47");
    EXPECT_EQ(place(stacked), "0,32 22x15");
}

// A separator fills itself with one line in its colour.
TEST_F(OverlayDockTest, ASeparatorDrawsOneLineAsThickAsItself)
{
    tPointer<zebUI::cOverlayControlDockSeparator> separator(new zebUI::cOverlayControlDockSeparator());
    EXPECT_TRUE(separator->getColor()->equalsTuple(&zebUI::OVERLAY_COLORS[2]));
    separator->getRectangle()->setBounds(3, 4, 2, 30);
    separator->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"line 2 4 4 4 34"}));
    EXPECT_FALSE(separator->setColor(nullptr));
    separator->getColor()->setValue(0, 0.9f);
    EXPECT_TRUE(separator->getRepaintRequest()->get());
}

// The strip's offset keeps its margins; a strip shorter than its maximum rests at its start.
TEST_F(OverlayDockTest, TheScrollingStripStaysWithinItsMargins)
{
    cOverlayControlDockScrollingContainer* strip = dock->addScrollingContainer();
    auto* content = new cProbeContainer(0, 0, 300, 30);
    strip->getControls()->add(content);
    strip->validate(renderer.get());
    EXPECT_EQ(strip->getContentWidth(), 300);
    strip->setPositionMode(cOverlayControlDockScrollingContainer::POSITION_MIDDLE);
    EXPECT_EQ(strip->getScrollOffset(), -10);
    strip->setScrollOffset(50);
    EXPECT_EQ(strip->getScrollOffset(), -10);
    EXPECT_EQ(strip->getContentOffset()->x, 10);

    content->getRectangle()->getSize()->setValue(0, 700);
    strip->validate(renderer.get());
    strip->setPositionMode(cOverlayControlDockScrollingContainer::POSITION_END);
    EXPECT_EQ(strip->getScrollOffset(), -10); // a later mode change does not scroll
    strip->setScrollOffset(-100);
    EXPECT_EQ(strip->getScrollOffset(), -10);
    strip->setScrollOffset(1000);
    EXPECT_EQ(strip->getScrollOffset(), 320);

    // A drag of 50 pixels to the left from 300 ends at the limit; the drag is not the
    // children's, the press is.
    strip->setScrollOffset(300);
    strip->getRectangle()->setBounds(0, 0, 400, 48);
    content->getRectangle()->getLocation()->setValue(1, 0);
    tPointer<zebUI::cMouseEvent> press(mouse(zebUI::cMouseEventType::PRESSED.get(), 200, 10));
    strip->mouseEvent(press.get());
    tPointer<zebUI::cMouseEvent> drag(mouse(zebUI::cMouseEventType::DRAGGED.get(), 150, 10));
    strip->mouseMotionEvent(drag.get());
    EXPECT_EQ(strip->getScrollOffset(), 320);

    tPointer<zebUI::cGestureEvent> inertia(zebUI::cGestureEvent::createInertia(nullptr, 0, 0, 12.7f, 0));
    EXPECT_TRUE(strip->acceptsScrollEvent(inertia.get()));
    strip->scrollEvent(inertia.get());
    EXPECT_EQ(strip->getScrollOffset(), 308);
    tPointer<zebUI::cGestureEvent> scroll(
        zebUI::cGestureEvent::createScroll(nullptr, 2, false, nullptr, 50.0f, 0.0f));
    strip->scrollEvent(scroll.get());
    EXPECT_EQ(strip->getScrollOffset(), 308);

    // The dock gives a strip longer than its maximum exactly the maximum.
    dock->validate(renderer.get());
    EXPECT_EQ(strip->getRectangle()->getSize()->x, 400);
    EXPECT_EQ(strip->getPositionMode(), cOverlayControlDockScrollingContainer::POSITION_START);
}

// The strip paints its children inside a clip rounded at its end of the dock.
TEST_F(OverlayDockTest, TheScrollingStripClipsItsChildren)
{
    tPointer<cOverlayControlDockScrollingContainer> strip(new cOverlayControlDockScrollingContainer(dock.get()));
    auto* child = new cProbeControl(0, 5, 30, 20, "child");
    strip->getControls()->add(child);
    strip->getRectangle()->setBounds(10, 0, 100, 48);
    strip->validate(renderer.get());
    strip->setPositionMode(cOverlayControlDockScrollingContainer::POSITION_START);
    strip->paint(renderer.get(), true, 1.0f, 5, 100);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"save", "clip 17 102 100 43 16 0 0 16", "restore"}));
    EXPECT_EQ(child->drawn, (std::vector<std::string>{"child 35 105"}));
}

// The dock draws its rounded background, then its children inside its rounded clip.
TEST_F(OverlayDockTest, TheDockDrawsARoundedBackground)
{
    dock->getRectangle()->setBounds(10, 20, 100, 48);
    dock->getAlpha()->set(0.5f);
    dock->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"fill 10 20 100 48 16", "stroke 10 20 100 48 2 16", "save",
                                                         "clip 12 22 95 43 16 16 16 16", "restore"}));
    ASSERT_EQ(renderer->fillColors.size(), 1u);
    EXPECT_FLOAT_EQ(renderer->fillColors[0].x, 0.11f);
    EXPECT_FLOAT_EQ(renderer->fillColors[0].w, 0.25f);
    renderer->calls.clear();
    dock->getVisible()->set(false);
    dock->paint(renderer.get(), true, 1.0f, 0, 0);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"save", "clip 12 22 95 43 16 16 16 16", "restore"}));
}

// The target opens right above the own dock, centred on the button and kept in the anchor.
TEST_F(OverlayDockTest, ADockButtonPlacesItsTargetAboveItsDock)
{
    dock->getRectangle()->setBounds(10, 500, 300, 48);
    cOverlayControlDockButton* button = nullptr;
    cOverlayControlDock* child = childDock(dock.get(), &button);
    EXPECT_EQ(child->getParentDock(), dock.get());
    EXPECT_EQ(button->getType(), cOverlayControlButton::TOGGLE);
    EXPECT_FALSE(child->getVisible()->get());
    EXPECT_FLOAT_EQ(child->getAlpha()->get(), 0.0f);
    EXPECT_EQ(child->getDockOpacity(), dock->getDockOpacity());
    child->getRectangle()->getSize()->setValue(0, 200);
    child->getRectangle()->getSize()->setValue(1, 80);
    button->getRectangle()->setBounds(100, 8, 40, 32);
    struct sCase
    {
        int anchorWidth;
        int x;
    };
    for (const sCase& c : {sCase{1000, 30}, sCase{220, 20}, sCase{150, 0}}) {
        dock->setBounds(new zebMath::cRectangle<int>(0, 0, c.anchorWidth, 700));
        EXPECT_EQ(child->getBounds(), dock->getBounds());
        EXPECT_EQ(place(child), std::to_string(c.x) + ",420 200x80") << c.anchorWidth;
    }
    // Moving the own dock moves the target with it.
    dock->getRectangle()->getLocation()->setValue(1, 400);
    EXPECT_EQ(child->getRectangle()->getLocation()->y, 320);
}

// Clicking the button reveals its target; clicking again hides it; the toggle mirrors it.
TEST_F(OverlayDockTest, ADockButtonOpensAndClosesItsTarget)
{
    cOverlayControlDockButton* button = nullptr;
    cOverlayControlDock* child = childDock(dock.get(), &button);
    cActionCounter actions;
    button->addActionEventListener(&actions);
    button->performClick();
    EXPECT_TRUE(child->getVisible()->get());
    EXPECT_TRUE(button->getToggleState()->get());
    EXPECT_FALSE(button->hidesDockOnTap(button));
    settleFades();
    EXPECT_FLOAT_EQ(child->getAlpha()->get(), 1.0f);
    EXPECT_EQ(dock->getShownChildDock(), child);
    button->performClick();
    EXPECT_TRUE(child->isHiding());
    settleFades();
    EXPECT_FALSE(child->getVisible()->get());
    EXPECT_FALSE(button->getToggleState()->get());
    EXPECT_EQ(dock->getShownChildDock(), nullptr);
    EXPECT_EQ(actions.count, 0);
}

// A plain button of a child dock closes that dock when clicked (unless told not to) and
// still fires; a tap handled inside closes it too.
TEST_F(OverlayDockTest, APlainButtonInAChildDockClosesIt)
{
    cOverlayControlDock* child = childDock(dock.get());
    child->reveal();
    settleFades();
    cOverlayControlDockButton* plain =
        child->addButton(zebCore::cString(""), pictures(20, 20), cOverlayControlButton::PUSH, 1.0f);
    cActionCounter actions;
    plain->addActionEventListener(&actions);
    plain->getClosesDock()->set(false);
    plain->performClick();
    EXPECT_FALSE(child->isHiding());
    EXPECT_FALSE(plain->hidesDockOnTap(plain));
    plain->getClosesDock()->set(true);
    plain->performClick();
    EXPECT_TRUE(child->isHiding());
    EXPECT_EQ(actions.count, 2);
    settleFades();
    EXPECT_FALSE(child->getVisible()->get());

    // Tapping it in the opened dock: the dock hides itself after the button acted.
    child->reveal();
    settleFades();
    child->validate(renderer.get());
    const zebMath::cRectangle<int>* at = plain->getRectangle();
    tPointer<zebUI::cGestureEvent> begin(zebUI::cGestureEvent::createBegin(
        nullptr, 1, static_cast<float>(at->getLocation()->x + 5), static_cast<float>(at->getLocation()->y + 5)));
    child->gestureEvent(begin.get());
    plain->getClosesDock()->set(false);
    tPointer<zebUI::cGestureEvent> tap(zebUI::cGestureEvent::createTap(
        nullptr, static_cast<float>(at->getLocation()->x + 5), static_cast<float>(at->getLocation()->y + 5)));
    EXPECT_EQ(child->gestureEvent(tap.get()), plain);
    EXPECT_EQ(actions.count, 3);
    EXPECT_FALSE(child->isHiding()); // the button keeps its dock open
}

// Hides that the dock refuses; the reasons that leave a dragged-away dock open.
TEST_F(OverlayDockTest, HideIsRefusedWhereTheDockMustStay)
{
    dock->getVisible()->set(true);
    dock->hide(zebUI::HIDE_FOR_TOGGLE); // a root dock
    EXPECT_TRUE(dock->getVisible()->get());
    cOverlayControlDock* child = childDock(dock.get());
    child->hide(zebUI::HIDE_FOR_TOGGLE); // a hidden dock
    EXPECT_FALSE(child->isHiding());
    child->reveal();
    settleFades();
    child->setModal(true);
    EXPECT_EQ(cOverlayControlDock::getModalDock(), child);
    child->hide(zebUI::HIDE_FOR_TOGGLE);
    EXPECT_FALSE(child->isHiding());
    EXPECT_FALSE(dock->requestShown(false));
    EXPECT_TRUE(child->getVisible()->get());
    child->setModal(false);
    EXPECT_EQ(cOverlayControlDock::getModalDock(), nullptr);

    // Dragged away: collapse and activation leave it, the other reasons close it.
    child->setDragHandleEnabled(true);
    child->setDragHandle(new zebUI::cDragHandle(pictures(10, 10), zebMath::cPoint2<float>(0, 0)));
    child->setBounds(new zebMath::cRectangle<int>(0, 0, 800, 600));
    tPointer<zebUI::cMouseEvent> press(mouse(zebUI::cMouseEventType::PRESSED.get(), 2, 2));
    EXPECT_EQ(child->mouseEvent(press.get()), child);
    tPointer<zebUI::cMouseEvent> drag(mouse(zebUI::cMouseEventType::DRAGGED.get(), 100, 100));
    child->mouseMotionEvent(drag.get());
    EXPECT_TRUE(child->isDraggedAway());
    for (zebUI::HideReason reason : {zebUI::HIDE_FOR_COLLAPSE, zebUI::HIDE_FOR_ACTIVATION}) {
        child->hide(reason);
        EXPECT_FALSE(child->isHiding());
    }
    EXPECT_TRUE(dock->requestShown(false));
    EXPECT_TRUE(child->getVisible()->get());
    child->hide(zebUI::HIDE_FOR_OTHER_DOCK);
    EXPECT_TRUE(child->isHiding());
}

// A reveal while the dock fades out does nothing; a hide while it fades in ends hidden.
TEST_F(OverlayDockTest, FadesThatCrossEndInTheLastRequestedState)
{
    cOverlayControlDock* child = childDock(dock.get());
    child->reveal();
    advance(16ms);
    child->hide(zebUI::HIDE_FOR_TOGGLE);
    settleFades();
    EXPECT_FALSE(child->getVisible()->get());
    EXPECT_EQ(dock->getShownChildDock(), nullptr);

    child->reveal();
    settleFades();
    child->hide(zebUI::HIDE_FOR_TOGGLE);
    advance(16ms);
    child->reveal();
    settleFades();
    EXPECT_FALSE(child->getVisible()->get());
}

// A dock without an animator (not among a controller's controls) shows and hides at once.
TEST_F(OverlayDockTest, WithoutAnAnimatorTheDockShowsAndHidesAtOnce)
{
    auto* child = new cOverlayControlDock();
    dock->addSubDockButton(child, zebCore::cString(""), pictures(8, 8), cOverlayControlButton::PUSH, 1.0f);
    child->reveal();
    EXPECT_FLOAT_EQ(child->getAlpha()->get(), 1.0f);
    EXPECT_EQ(dock->getShownChildDock(), child);
    child->hide(zebUI::HIDE_FOR_TOGGLE);
    EXPECT_FALSE(child->getVisible()->get());
    EXPECT_EQ(dock->getShownChildDock(), nullptr);
}

// Dragging keeps the handle 20 pixels inside the bounds; the dock itself may leave them.
TEST_F(OverlayDockTest, ADraggedDockKeepsItsHandleInsideTheBounds)
{
    dock->getRectangle()->setBounds(300, 500, 200, 48);
    dock->setBounds(new zebMath::cRectangle<int>(0, 0, 800, 600));
    dock->setDragHandle(new zebUI::cDragHandle(pictures(10, 10), zebMath::cPoint2<float>(150, 4)));
    auto* below = new cProbeControl(150, 4, 20, 20, "below");
    dock->getControls()->add(below);
    // Disabled: a press on the handle goes to the children.
    tPointer<zebUI::cMouseEvent> press(mouse(zebUI::cMouseEventType::PRESSED.get(), 155, 8));
    EXPECT_EQ(dock->mouseEvent(press.get()), below);
    dock->setDragHandleEnabled(true);
    EXPECT_EQ(dock->mouseEvent(press.get()), dock.get());
    auto dragTo = [&](int x, int y) {
        tPointer<zebUI::cMouseEvent> drag(mouse(zebUI::cMouseEventType::DRAGGED.get(), x, y));
        dock->mouseMotionEvent(drag.get());
        return place(dock.get());
    };
    EXPECT_EQ(dragTo(55, 8), "200,500 200x48");
    EXPECT_EQ(dragTo(-400, 8), "-130,500 200x48"); // handle at x 20
    EXPECT_EQ(dragTo(155, -600), "300,16 200x48"); // handle at y 20
    EXPECT_EQ(dragTo(2000, 2000), "600,552 200x48");
    EXPECT_TRUE(dock->isDraggedAway());
    dock->returnToDock();
    EXPECT_FALSE(dock->isDraggedAway());
}

// A click while another dock is the modal dock does nothing and keeps the normal look.
TEST_F(OverlayDockTest, AModalDockBlocksTheOtherDockButtons)
{
    cOverlayControlDockButton* first = nullptr;
    cOverlayControlDockButton* second = nullptr;
    cOverlayControlDock* modal = childDock(dock.get(), &first);
    cOverlayControlDock* other = childDock(dock.get(), &second);
    modal->setModal(true);
    EXPECT_TRUE(modal->getVisible()->get());
    second->setState(cOverlayControlButton::STATE_PRESSED, false, nullptr);
    EXPECT_EQ(second->getState(), cOverlayControlButton::STATE_NORMAL);
    second->performClick();
    EXPECT_FALSE(other->getVisible()->get());
    first->setState(cOverlayControlButton::STATE_PRESSED, false, nullptr);
    EXPECT_EQ(first->getState(), cOverlayControlButton::STATE_PRESSED);
    modal->setModal(false);
}

// A movable target makes a three-state button that shows 2 while its dragged-away dock is
// closed, and a double click brings the dock home.
TEST_F(OverlayDockTest, AMovableTargetMakesAThreeStateButton)
{
    tPointer<cOverlayControlDockButton> button(new cOverlayControlDockButton(cOverlayControlButton::PUSH, dock.get()));
    tPointer<cOverlayControlDock> target(new cOverlayControlDock());
    target->setParentDock(dock.get());
    target->setDragHandleEnabled(true);
    target->setDragHandle(new zebUI::cDragHandle(pictures(10, 10), zebMath::cPoint2<float>(0, 0)));
    button->setTargetDock(target.get());
    EXPECT_EQ(button->getType(), cOverlayControlButton::THREE_STATE);
    EXPECT_FALSE(button->getToggleState()->get());

    tPointer<zebUI::cMouseEvent> press(mouse(zebUI::cMouseEventType::PRESSED.get(), 2, 2));
    target->mouseEvent(press.get());
    tPointer<zebUI::cMouseEvent> drag(mouse(zebUI::cMouseEventType::DRAGGED.get(), 50, 50));
    target->mouseMotionEvent(drag.get());
    button->performClick(); // visible: hides it
    EXPECT_FALSE(target->getVisible()->get());
    EXPECT_EQ(button->getIndeterminateToggleState()->get(), 2);
    button->performDoubleClick();
    EXPECT_FALSE(target->isDraggedAway());
    EXPECT_EQ(button->getIndeterminateToggleState()->get(), 0);
}
