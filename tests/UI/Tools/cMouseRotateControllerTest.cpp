#include <gtest/gtest.h>

#include "UI/Tools/cMouseRotateController.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebPlatform::KitInput::mouseDown;
using zebPlatform::KitInput::mouseDragged;
using zebPlatform::KitInput::mouseUp;
using zebTypes::tPointer;

namespace {

// A rotate controller on a 200 x 100 view of a kit window, its range 0 to 35 by 1 at 34.
class MouseRotateControllerTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        view = showInputPanel(0, 0, 200, 100);
        controller = new cMouseRotateController();
        controller->setMouseEventProducer(view.get());
        controller->setMouseMotionEventProducer(view.get(), false);
        setRange(0, 35, 1, 34);
    }
    void setRange(int minimum, int maximum, int interval, int value)
    {
        zebUtilities::cBoundedRangeModel<int>* range = controller->getRotationRange();
        range->getMinimum()->set(minimum);
        range->getMaximum()->set(maximum);
        range->getInterval()->set(interval);
        range->getValue()->set(value);
    }
    int value() const { return controller->getRotationRange()->getValue()->get(); }
    bool adjusting() const { return controller->getRotationRange()->getValueIsAdjusting()->get(); }
    // Pressed at x = 100, dragged to each of the offsets in turn, released.
    void drag(std::initializer_list<int> offsets)
    {
        mouseDown(*window, at(view.get(), 100, 50));
        for (int dx : offsets)
            mouseDragged(*window, at(view.get(), 100 + dx, 50));
        mouseUp(*window, at(view.get(), 100 + *(offsets.end() - 1), 50));
    }

    tPointer<cInputPanel> view;
    tPointer<cMouseRotateController> controller;
};

} // namespace

TEST_F(MouseRotateControllerTest, EveryTenPixelsToTheRightIsOneStepWrappingAtTheEnds)
{
    struct sCase
    {
        int dx;
        int value;
    };
    const sCase cases[] = {{25, 0}, {-15, 33}, {9, 34}, {-9, 34}, {10, 35}, {-10, 33}, {95, 7}, {-95, 25}};
    for (const sCase& c : cases) {
        setRange(0, 35, 1, 34);
        // The vertical movement does not count.
        mouseDown(*window, at(view.get(), 100, 50));
        mouseDragged(*window, at(view.get(), 100 + c.dx / 2, 20));
        mouseDragged(*window, at(view.get(), 100 + c.dx, 80));
        EXPECT_EQ(value(), c.value) << c.dx;
        mouseUp(*window, at(view.get(), 100 + c.dx, 80));
    }
}

TEST_F(MouseRotateControllerTest, TheStepsFollowTheInterval)
{
    // 0 to 10 by 2: five steps, 0 to 8.
    setRange(0, 10, 2, 8);
    drag({10});
    EXPECT_EQ(value(), 0);
    drag({-10});
    EXPECT_EQ(value(), 8);
    drag({-20});
    EXPECT_EQ(value(), 4);
    // (14 + 1 - 5) / 3 = 3 steps: 5, 8 and 11; the value 14 stands at index 3.
    setRange(5, 14, 3, 14);
    drag({10});
    EXPECT_EQ(value(), 8);
    // Three steps, wrapped more than once.
    setRange(0, 2, 1, 1);
    drag({75});
    EXPECT_EQ(value(), 2);
    drag({-75});
    EXPECT_EQ(value(), 1);
}

TEST_F(MouseRotateControllerTest, TheRangeAdjustsFromTheFirstDragOrALongPressUntilRelease)
{
    mouseDown(*window, at(view.get(), 100, 50));
    EXPECT_FALSE(adjusting());
    mouseDragged(*window, at(view.get(), 104, 50));
    EXPECT_TRUE(adjusting());
    EXPECT_EQ(value(), 34);
    mouseUp(*window, at(view.get(), 104, 50));
    EXPECT_FALSE(adjusting());

    // Held for the press-and-hold time without moving.
    mouseDown(*window, at(view.get(), 100, 50));
    advance(std::chrono::milliseconds(299));
    EXPECT_FALSE(adjusting());
    advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(adjusting());
    mouseUp(*window, at(view.get(), 100, 50));
    EXPECT_FALSE(adjusting());
    EXPECT_EQ(value(), 34);
}

TEST_F(MouseRotateControllerTest, AResetDuringADragContinuesFromThePointerWithoutAJump)
{
    tPointer<zebCore::cBoolean> trigger(new zebCore::cBoolean(false));
    controller->setResetTrigger(trigger.get());
    mouseDown(*window, at(view.get(), 100, 50));
    mouseDragged(*window, at(view.get(), 125, 50));
    EXPECT_EQ(value(), 0);
    setRange(0, 35, 1, 10); // moved by someone else meanwhile
    trigger->set(true);
    mouseDragged(*window, at(view.get(), 140, 50));
    EXPECT_EQ(value(), 10);
    mouseDragged(*window, at(view.get(), 160, 50));
    EXPECT_EQ(value(), 12);
    mouseUp(*window, at(view.get(), 160, 50));
}

TEST_F(MouseRotateControllerTest, ARangeWithoutStepsOrNoRangeIgnoresTheDrag)
{
    // (0 + 1 - 0) / 2 = 0 steps; a maximum below the minimum gives fewer still.
    struct sCase
    {
        int minimum, maximum, interval, value;
    };
    for (const sCase& c : {sCase{0, 0, 2, 0}, sCase{5, 2, 1, 5}, sCase{0, 3, 5, 3}}) {
        setRange(c.minimum, c.maximum, c.interval, c.value);
        drag({25, -40});
        EXPECT_EQ(value(), c.value);
        EXPECT_FALSE(adjusting());
    }
    EXPECT_TRUE(controller->setRotationRange(nullptr));
    drag({25});
    EXPECT_EQ(controller->getRotationRange(), nullptr);
}

TEST_F(MouseRotateControllerTest, TheRangeIsAReflectivePropertyAndTheClassIsMadeByName)
{
    tPointer<zebUtilities::cBoundedRangeModel<int>> range(new zebUtilities::cBoundedRangeModel<int>());
    EXPECT_TRUE(controller->setPropertyValue(cMouseRotateController::ROTATION_RANGE_PROPERTY, range.get()));
    EXPECT_EQ(controller->getPropertyValue(cMouseRotateController::ROTATION_RANGE_PROPERTY), range.get());
    controller->setPropertyValue(cMouseRotateController::ROTATION_RANGE_PROPERTY, new zebCore::cBoolean(true));
    EXPECT_EQ(controller->getRotationRange(), nullptr);
    // The enabled flag stays reflective as every controller's.
    EXPECT_EQ(controller->getPropertyValue(zebUtilities::cController::ENABLED_PROPERTY), controller->getEnabled());

    tPointer<zebCore::cObject> made(cMouseRotateController::ZEB_CLASS->createInstance());
    auto* fresh = dynamic_cast<cMouseRotateController*>(made.get());
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->getRotationRange(), nullptr);
    EXPECT_EQ(fresh->getRotationRange()->getStepCount(), 2);
    // The one-argument producer switches press and hold on.
    EXPECT_TRUE(view->isPressAndHoldEnabled());
}
