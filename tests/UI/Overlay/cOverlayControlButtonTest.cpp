/*
 * Sends mouse and gesture events to overlay buttons and checks their state, the actions they fire
 * and what they draw. The fixture builds the buttons and registers one shared action counter, so
 * expected counts add up over all the buttons and clicks of a test. Events go straight to the
 * button with no container between, and painting goes to a recording renderer whose calls and
 * colours are compared. Hover off is a static switch shared by all buttons, so a test that turns
 * it on has to turn it off again.
 */
#include <gtest/gtest.h>

#include "Math/support/EventRecorder.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlButton.h"
#include "UI/support/OverlayTestSupport.h"

using namespace overlayTest;
using zebUI::cMouseEventType;
using zebUI::cOverlayControlButton;

namespace {

class OverlayButtonTest : public OverlayFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; the colours installed after it let indexOf tell the table
        // entries apart.
        OverlayFixture::SetUp();
        installDistinctOverlayColors();
    }
    tPointer<cOverlayControlButton> button(int type, bool flash = false)
    {
        // The button covers 40 by 20 from the origin, so the point 5, 5 used by click lies inside
        // it. The counter is registered by address; as a fixture member it outlives the buttons
        // that the tests keep in locals.
        tPointer<cOverlayControlButton> made(
            new cOverlayControlButton(new zebMath::cRectangle<int>(0, 0, 40, 20), type, flash));
        made->addActionEventListener(&actions);
        return made;
    }
    void click(cOverlayControlButton* target, const zebUI::cMouseEventType* type = cMouseEventType::CLICKED.get())
    {
        tPointer<zebUI::cMouseEvent> event(mouse(type, 5, 5));
        target->mouseEvent(event.get());
    }
    // The overlay colour at an index, as a button sets it.
    static const zebMath::cColor4<float>& color(int index) { return zebUI::OVERLAY_COLORS[index]; }
    static int indexOf(const zebMath::cColor4<float>& c)
    {
        // The first match wins, so an index names one colour only while the entries differ. A
        // colour outside the table gives -1, which equals no expected index.
        for (int i = 0; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
            if (c.equalsTuple(&zebUI::OVERLAY_COLORS[i]))
                return i;
        return -1;
    }

    tPointer<cRecordingRenderer> renderer{new cRecordingRenderer()};
    cActionCounter actions;
    // A null of the picture type, passed for looks that have no picture of their own.
    zebUI::cImageSet::tImage* const noPicture = nullptr;
};

} // namespace

// A push button without pictures draws its body and a caption centred both ways; a toggle
// without pictures draws nothing.
TEST_F(OverlayButtonTest, AButtonWithoutPicturesDrawsItsBody)
{
    tPointer<cOverlayControlButton> push = button(cOverlayControlButton::PUSH);
    push->setText(new zebCore::cString("Go"));
    push->paint(renderer.get(), true, 1.0f, 10, 10);
    // The outline is one pixel smaller than the 40 by 20 body each way, 39 by 19, while the
    // caption gets the whole body to be centred in.
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"fill 10 10 40 20 0", "stroke 10 10 39 19 1 0",
                                                         "text \"Go\" 10 10 40 20 center center"}));
    ASSERT_EQ(renderer->textColors.size(), 1u);
    EXPECT_EQ(indexOf(renderer->textColors[0]), 0);

    renderer->calls.clear();
    tPointer<cOverlayControlButton> toggle = button(cOverlayControlButton::TOGGLE);
    // The caption is set here too, so the empty call list shows that not even the text is drawn.
    toggle->setText(new zebCore::cString("Go"));
    toggle->paint(renderer.get(), true, 1.0f, 10, 10);
    EXPECT_TRUE(renderer->calls.empty());
}

// The body and caption colours of each look.
TEST_F(OverlayButtonTest, EachLookHasItsColours)
{
    tPointer<cOverlayControlButton> push = button(cOverlayControlButton::PUSH);
    push->setText(new zebCore::cString("Go"));
    // The fill and caption are indexes into the overlay colours. A disabled button keeps the
    // normal fill, 5, and differs only in its caption, 3 instead of 0.
    struct sLook
    {
        int state;
        bool enabled;
        int fill;
        int caption;
    };
    for (const sLook& look : {sLook{0, true, 5, 0}, sLook{1, true, 6, 2}, sLook{2, true, 1, 2}, sLook{0, false, 5, 3}}) {
        push->getEnabled()->set(look.enabled);
        push->setState(look.state, false, nullptr);
        // The checks read the first recorded entry, so without clearing they would see the colours
        // of the look painted before.
        renderer->calls.clear();
        renderer->textColors.clear();
        renderer->fillColors.clear();
        push->paint(renderer.get(), true, 1.0f, 0, 0);
        EXPECT_EQ(indexOf(renderer->fillColors.at(0)), look.fill) << "state " << look.state;
        EXPECT_EQ(indexOf(renderer->textColors.at(0)), look.caption) << "state " << look.state;
    }
    // With pictures: caption colours 0 pressed, 1 under the pointer, 2 normal, 3 disabled.
    push->getEnabled()->set(true);
    // Pictures change the caption colours: normal goes from 0 to 2 and pressed from 2 to 0, so the
    // table above no longer applies.
    push->setImageSet(new zebUI::cImageButtonImageSet(picture(8, 8), picture(8, 8), picture(8, 8), picture(8, 8)));
    EXPECT_EQ(indexOf(push->getTextColor(2, true)), 0);
    EXPECT_EQ(indexOf(push->getTextColor(1, true)), 1);
    EXPECT_EQ(indexOf(push->getTextColor(0, true)), 2);
    EXPECT_EQ(indexOf(push->getTextColor(0, false)), 3);
    // With hover off, the look under the pointer takes the normal caption colour, 2 instead of 1.
    cOverlayControlButton::setHoverDisabled(true);
    EXPECT_EQ(indexOf(push->getTextColor(1, true)), 2);
    cOverlayControlButton::setHoverDisabled(false);
}

// Three clicks from 0 give 1, 2, 1, each with its action; a double click from 2 gives 0.
TEST_F(OverlayButtonTest, ThreeStateClicksCycleAndKeepTheToggleInStep)
{
    tPointer<cOverlayControlButton> three = button(cOverlayControlButton::THREE_STATE);
    std::vector<int> values;
    std::vector<bool> toggles;
    // The toggle state is true for both 1 and 2, so it stays on through all three clicks; only the
    // value 0 turns it off.
    for (int i = 0; i < 3; ++i) {
        click(three.get());
        values.push_back(three->getIndeterminateToggleState()->get());
        toggles.push_back(three->getToggleState()->get());
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(toggles, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(actions.count, 3);
    // A fourth click moves 1 to 2, so the double click starts from 2. Each of the two fires once,
    // which brings the count from 3 to 5.
    click(three.get());
    ASSERT_EQ(three->getIndeterminateToggleState()->get(), 2);
    click(three.get(), cMouseEventType::DOUBLE_CLICKED.get());
    EXPECT_EQ(three->getIndeterminateToggleState()->get(), 0);
    EXPECT_FALSE(three->getToggleState()->get());
    EXPECT_EQ(actions.count, 5);
    // The toggle state drives the three-valued state back.
    three->getToggleState()->set(true);
    EXPECT_EQ(three->getIndeterminateToggleState()->get(), 1);
    // A filter can stop double clicks.
    three->setDoubleClickFilter([](cOverlayControlButton*) { return false; });
    // The refused double click leaves the value at 1, but the button still ends in the mouse-over
    // look.
    click(three.get(), cMouseEventType::DOUBLE_CLICKED.get());
    EXPECT_EQ(three->getIndeterminateToggleState()->get(), 1);
    EXPECT_EQ(three->getState(), cOverlayControlButton::STATE_MOUSE_OVER);
}

// A vetoed toggle fires nothing; without auto toggle every click fires and nothing toggles.
TEST_F(OverlayButtonTest, AVetoedToggleFiresNoAction)
{
    tPointer<cOverlayControlButton> toggle = button(cOverlayControlButton::TOGGLE);
    zebMathTest::cRecorder veto;
    veto.veto = true;
    toggle->getToggleState()->addVetoableChangeListener(&veto);
    click(toggle.get());
    EXPECT_FALSE(toggle->getToggleState()->get());
    EXPECT_EQ(actions.count, 0);
    // The next click can only succeed once the veto is gone. The recorder is also declared after
    // the button and so destroyed before it; removing it leaves no pointer to it behind.
    toggle->getToggleState()->removeVetoableChangeListener(&veto);
    click(toggle.get());
    EXPECT_TRUE(toggle->getToggleState()->get());
    EXPECT_EQ(actions.count, 1);
    // The state stays at true from the click before, while the action count still rises to 2.
    toggle->getAutoToggle()->set(false);
    click(toggle.get());
    EXPECT_TRUE(toggle->getToggleState()->get());
    EXPECT_EQ(actions.count, 2);
    // A disabled button takes no clicks.
    toggle->getEnabled()->set(false);
    click(toggle.get());
    EXPECT_EQ(actions.count, 2);
}

// The pointer changes the look only over the picture, and not at all while hover is off.
TEST_F(OverlayButtonTest, ThePointerChangesTheLookUnlessHoverIsOff)
{
    tPointer<cOverlayControlButton> push = button(cOverlayControlButton::PUSH);
    // The button is not validated, so it stays 40 by 20 and the 20 by 10 picture is centred in it,
    // covering x 10 to 30 and y 5 to 15. The point 20, 10 is on it, and 2, 10 is left of it.
    push->setImageSet(new zebUI::cImageButtonImageSet(picture(20, 10), picture(20, 10), picture(20, 10),
                                                      picture(20, 10)));
    auto move = [&](int x, int y) {
        tPointer<zebUI::cMouseEvent> event(mouse(cMouseEventType::MOVED.get(), x, y));
        push->mouseMotionEvent(event.get());
        return push->getState();
    };
    EXPECT_EQ(move(20, 10), cOverlayControlButton::STATE_MOUSE_OVER);
    EXPECT_EQ(move(2, 10), cOverlayControlButton::STATE_NORMAL); // on the button, off the picture
    cOverlayControlButton::setHoverDisabled(true);
    EXPECT_EQ(move(20, 10), cOverlayControlButton::STATE_NORMAL);
    // Hover off stops pointer moves from changing the state, but a release still sets mouse over.
    // The paint below shows that the up picture is drawn for that state all the same.
    click(push.get(), cMouseEventType::RELEASED.get());
    EXPECT_EQ(push->getState(), cOverlayControlButton::STATE_MOUSE_OVER);
    renderer->images.clear();
    push->paint(renderer.get(), true, 1.0f, 0, 0);
    // The switch is put back before the ASSERT, which leaves the test at once when it fails and
    // would skip a later reset.
    cOverlayControlButton::setHoverDisabled(false);
    ASSERT_EQ(renderer->images.size(), 1u);
    EXPECT_EQ(renderer->images[0],
              push->getImageSet()->getImage(zebUI::cImageButtonImageSetType::UP_IMAGE.get()));
    EXPECT_EQ(renderer->only("image"), (std::vector<std::string>{"image 10 5 20 10"}));
}

// A flashing tap shows the pressed look for 300 ms; without flash the look is normal at once.
TEST_F(OverlayButtonTest, AFlashingTapShowsThePressedLookForAMoment)
{
    tPointer<cOverlayControlButton> flashing = button(cOverlayControlButton::PUSH, true);
    tPointer<zebUI::cGestureEvent> tap(zebUI::cGestureEvent::createTap(nullptr, 5, 5));
    EXPECT_EQ(flashing->gestureEvent(tap.get()), flashing.get());
    EXPECT_EQ(flashing->getState(), cOverlayControlButton::STATE_PRESSED);
    // The action fires with the tap itself; only the return to the normal look waits for the reset
    // timer, which then stops.
    EXPECT_EQ(actions.count, 1);
    advance(299ms);
    EXPECT_EQ(flashing->getState(), cOverlayControlButton::STATE_PRESSED);
    advance(1ms);
    EXPECT_EQ(flashing->getState(), cOverlayControlButton::STATE_NORMAL);
    EXPECT_FALSE(flashing->getResetTimer()->isRunning());

    // This button shares the counter with the flashing one, so its single action makes the total
    // 2.
    tPointer<cOverlayControlButton> plain = button(cOverlayControlButton::PUSH, false);
    plain->gestureEvent(tap.get());
    EXPECT_EQ(plain->getState(), cOverlayControlButton::STATE_NORMAL);
    EXPECT_EQ(actions.count, 2);
    // Two fingers are not the button's.
    tPointer<zebUI::cGestureEvent> two(zebUI::cGestureEvent::createBegin(nullptr, 2, 5, 5));
    EXPECT_EQ(plain->gestureEvent(two.get()), nullptr);
}

// A picture button sizes itself to its picture and caption; a longer caption widens it again.
TEST_F(OverlayButtonTest, AButtonSizesItselfToPictureAndCaption)
{
    tPointer<cOverlayControlButton> push = button(cOverlayControlButton::PUSH);
    // Only the first picture is given, and with no caption set its 40 by 30 is the whole size. The
    // new size appears in validate, not in the setter.
    push->setImageSet(new zebUI::cImageButtonImageSet(picture(40, 30), noPicture, noPicture, noPicture));
    push->validate(renderer.get());
    EXPECT_EQ(push->getRectangle()->getSize()->x, 40);
    EXPECT_EQ(push->getRectangle()->getSize()->y, 30);
    push->setText(new zebCore::cString("0123456789")); // 60 x 14
    EXPECT_TRUE(push->isInvalid());
    push->validate(renderer.get());
    EXPECT_EQ(push->getRectangle()->getSize()->x, 60);
    // The caption goes below or above the picture with a gap of 3: 30 + 14 + 3 = 47. The width is
    // the larger of 40 and 60.
    EXPECT_EQ(push->getRectangle()->getSize()->y, 47);
    push->paint(renderer.get(), true, 1.0f, 0, 0);
    push->setText(new zebCore::cString("0123456789AB"));
    push->validate(renderer.get());
    EXPECT_EQ(push->getRectangle()->getSize()->x, 72);

    // In this text position the caption no longer counts for the width: 40 * 0.5 = 20, though the
    // text is 72 wide. Its height still counts, with the picture's 15.
    push->setTextPosition(1);
    push->getImageScale()->set(0.5f);
    push->validate(renderer.get());
    EXPECT_EQ(push->getRectangle()->getSize()->x, 20);
    EXPECT_EQ(push->getRectangle()->getSize()->y, 15 + 14 + 3);
    // With auto size off, going back to full scale would need a width of 40, but validate leaves
    // it at 20.
    push->getAutoSize()->set(false);
    push->getImageScale()->set(1.0f);
    push->validate(renderer.get());
    EXPECT_EQ(push->getRectangle()->getSize()->x, 20);
}

// Toggle pictures follow the toggle state and the look.
TEST_F(OverlayButtonTest, TogglePicturesFollowTheState)
{
    tPointer<zebUI::cImageToggleButtonImageSet> set(new zebUI::cImageToggleButtonImageSet());
    using T = zebUI::cImageToggleButtonImageSetType;
    // All pictures are 4 by 4, so the checks below compare pointers, not sizes.
    for (const T* kind : {T::CHECKED_IMAGE.get(), T::UNCHECKED_IMAGE.get(), T::DOWN_CHECKED_IMAGE.get(),
                          T::DOWN_UNCHECKED_IMAGE.get(), T::MOUSE_OVER_UNCHECKED_IMAGE.get(),
                          T::DISABLED_CHECKED_IMAGE.get(), T::DISABLED_UNCHECKED_IMAGE.get(),
                          T::INDETERMINATE_IMAGE.get()})
        set->addImage(kind, picture(4, 4));
    tPointer<cOverlayControlButton> toggle = button(cOverlayControlButton::TOGGLE);
    toggle->setImageSet(set.get());
    auto image = [&](int state, bool enabled) { return toggle->getImage(state, enabled, nullptr); };
    EXPECT_EQ(image(0, true), set->getImage(T::UNCHECKED_IMAGE.get()));
    EXPECT_EQ(image(1, true), set->getImage(T::MOUSE_OVER_UNCHECKED_IMAGE.get()));
    EXPECT_EQ(image(2, true), set->getImage(T::DOWN_UNCHECKED_IMAGE.get()));
    toggle->getToggleState()->set(true);
    // A checked toggle at rest shows the down-checked picture, even though the set also holds a
    // checked one.
    EXPECT_EQ(image(0, true), set->getImage(T::DOWN_CHECKED_IMAGE.get()));
    EXPECT_EQ(image(0, false), set->getImage(T::DISABLED_CHECKED_IMAGE.get()));
    toggle->setType(cOverlayControlButton::THREE_STATE);
    // The value 2 selects the indeterminate picture, which a button of two states would not reach
    // by clicking.
    toggle->getIndeterminateToggleState()->set(2);
    EXPECT_EQ(image(0, true), set->getImage(T::INDETERMINATE_IMAGE.get()));
    EXPECT_EQ(image(2, true), nullptr); // no pressed indeterminate picture: the normal one is drawn
}

// The setters report a refused null by returning false, and the button keeps a text object
// afterwards. The text shadow is the exception: null is accepted there.
TEST_F(OverlayButtonTest, NullValuesAreRefused)
{
    tPointer<cOverlayControlButton> push = button(cOverlayControlButton::PUSH);
    EXPECT_FALSE(push->setText(nullptr));
    EXPECT_FALSE(push->setToggleState(nullptr));
    EXPECT_FALSE(push->setIndeterminateToggleState(nullptr));
    EXPECT_FALSE(push->setAutoToggle(nullptr));
    EXPECT_FALSE(push->setImageScale(nullptr));
    EXPECT_TRUE(push->setTextShadow(nullptr));
    EXPECT_NE(push->getText(), nullptr);
}
