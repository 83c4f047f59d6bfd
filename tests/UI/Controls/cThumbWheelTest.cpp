#include <gtest/gtest.h>

#include <climits>

#include "Platform/Kit/KitCursor.h"
#include "UI/Controls/cMacThumbWheelControl.h"
#include "UI/Controls/cNativeThumbWheel.h"
#include "UI/Controls/cThumbWheel.h"
#include "UI/Controls/cThumbWheelListener.h"
#include "UI/Controls/support/ControlsTestSupport.h"

using namespace controlsTest;
using zebUI::cMacThumbWheelCell;
using zebUI::cMacThumbWheelControl;
using zebUI::cThumbWheel;

namespace {

class ThumbWheelTest : public ControlsFixture
{
protected:
    // A wheel of the given size at (10, 10) over the values min..max, on screen.
    cThumbWheel* showWheel(int width, int height, int maximum, bool horizontal = true)
    {
        cThumbWheel* wheel = place(new cThumbWheel(), 10, 10, width, height);
        if (!horizontal)
            wheel->setOrientation(zebUI::cOrientationType::VERTICAL.get());
        wheel->getRange()->getMaximum()->set(maximum);
        // The layout would keep the preferred size: the test holds the wheel at its own.
        wheel->setUserMinimumSize(new zebMath::cDimension2<int>(width, height));
        setBounds(wheel, 10, 10, width, height);
        show();
        return wheel;
    }
    static cMacThumbWheelCell* cellOf(cThumbWheel* wheel)
    {
        return viewOf<cMacThumbWheelControl>(wheel)->getThumbWheelCell();
    }
    // A press at the wheel's left (or bottom) middle, drags by the offsets, and the release.
    void drag(cThumbWheel* wheel, const std::vector<double>& offsets, bool release = true)
    {
        const KitRect f = viewOf(wheel)->frameInWindow();
        const KitPoint start{f.minX() + 2, f.minY() + 2};
        KitInput::mouseDown(*window, start);
        const bool horizontal = wheel->getOrientation() == zebUI::cOrientationType::HORIZONTAL.get();
        double at = 0;
        for (double d : offsets) {
            at += d;
            KitInput::mouseDragged(*window, horizontal ? KitPoint{start.x + at, start.y} : KitPoint{start.x, start.y + at});
        }
        if (release)
            KitInput::mouseUp(*window, horizontal ? KitPoint{start.x + at, start.y} : KitPoint{start.x, start.y + at});
    }
};

TEST_F(ThumbWheelTest, AWheelIsSizedByItsOrientationAtOnce)
{
    tPointer<cThumbWheel> wheel(new cThumbWheel());
    EXPECT_EQ(wheel->getOrientation(), zebUI::cOrientationType::HORIZONTAL.get());
    EXPECT_EQ(wheel->getRotationAmount()->get(), 0);
    EXPECT_EQ(sizeOf(wheel->getBounds()->getPreferredSize()), std::make_pair(20, 10));
    EXPECT_EQ(sizeOf(wheel->getNativeComponent()->getNativeMinimumSize()), std::make_pair(20, 10));
    EXPECT_EQ(sizeOf(wheel->getNativeComponent()->getNativeMaximumSize()), std::make_pair(INT_MAX, INT_MAX));
    // Reflection: the orientation is a const property, the range an object property.
    EXPECT_FALSE(wheel->setPropertyValue(cThumbWheel::ORIENTATION_PROPERTY,
                                         const_cast<zebUI::cOrientationType*>(zebUI::cOrientationType::VERTICAL.get())));
    EXPECT_TRUE(wheel->setConstPropertyValue(cThumbWheel::ORIENTATION_PROPERTY, zebUI::cOrientationType::VERTICAL.get()));
    EXPECT_EQ(sizeOf(wheel->getBounds()->getPreferredSize()), std::make_pair(10, 20));
    EXPECT_FALSE(wheel->setOrientation(nullptr));
    EXPECT_FALSE(wheel->setPropertyValue(cThumbWheel::RANGE_PROPERTY, new zebCore::cString("x")));
    EXPECT_EQ(wheel->getPropertyValue(cThumbWheel::RANGE_PROPERTY), wheel->getRange());
}

struct sDragCase
{
    const char* name;
    bool horizontal;
    int startValue;
    std::vector<double> offsets;
    int value;
    float leftOver;
};

class ThumbWheelDragTest : public ThumbWheelTest, public ::testing::WithParamInterface<sDragCase>
{
};

// A wheel 100 long over the values 0 to 9 (10 steps): one step per 20 points of drag.
TEST_P(ThumbWheelDragTest, DragsStepTheRangeAndWrapAtItsEnds)
{
    const sDragCase& c = GetParam();
    useWindow(200, 140);
    cThumbWheel* wheel = c.horizontal ? showWheel(100, 12, 9) : showWheel(12, 100, 9, false);
    wheel->getRange()->getValue()->set(c.startValue);
    drag(wheel, {}, false);
    for (double d : c.offsets) {
        const KitRect f = viewOf(wheel)->frameInWindow();
        const KitPoint from = cellOf(wheel)->getMouseDownPoint();
        const KitPoint to = c.horizontal ? KitPoint{from.x + d, from.y} : KitPoint{from.x, from.y + d};
        KitInput::mouseDragged(*window, {f.minX() + to.x, f.minY() + to.y});
    }
    EXPECT_EQ(wheel->getRange()->getValue()->get(), c.value);
    EXPECT_FLOAT_EQ(cellOf(wheel)->getLeftOverOffset(), c.leftOver);
}

INSTANTIATE_TEST_SUITE_P(Controls, ThumbWheelDragTest,
                         ::testing::Values(sDragCase{"FortyFivePointsRight", true, 3, {45}, 5, 5},
                                           sDragCase{"InSteps", true, 3, {15, 15, 15}, 5, 5},
                                           sDragCase{"Left", true, 3, {-45}, 1, -5},
                                           sDragCase{"PastTheEndStaysAtTheCount", true, 9, {21}, 9, 1},
                                           sDragCase{"OnePastTheCountWrapsToOne", true, 9, {41}, 1, 1},
                                           sDragCase{"BelowZeroWraps", true, 0, {-21}, 9, -1},
                                           sDragCase{"UpLowersAStandingWheel", false, 5, {45}, 3, 5},
                                           sDragCase{"DownRaisesIt", false, 5, {-45}, 7, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbWheelTest, ADragIsOneAdjustmentAndTheReleaseClearsWhatIsLeft)
{
    useWindow(200, 60);
    cThumbWheel* wheel = showWheel(100, 12, 9);
    drag(wheel, {30}, false);
    EXPECT_TRUE(wheel->getRange()->getValueIsAdjusting()->get());
    EXPECT_TRUE(cellOf(wheel)->isMouseDown());
    const int count = cellOf(wheel)->getCount();
    EXPECT_NE(count, 0) << "the tic marks turned";
    KitInput::mouseUp(*window, {50, 20});
    EXPECT_FALSE(wheel->getRange()->getValueIsAdjusting()->get());
    EXPECT_EQ(cellOf(wheel)->getLeftOverOffset(), 0);
    EXPECT_EQ(cellOf(wheel)->getLeftUntilMove(), 0);
    EXPECT_EQ(cellOf(wheel)->getCount(), count);
}

TEST_F(ThumbWheelTest, DragsOfLessThanAPointPerEventStepTheRangeButNeverTurnTheTics)
{
    useWindow(200, 60);
    cThumbWheel* wheel = showWheel(100, 12, 9);
    // 42 half points: past one step of 20, never a whole point per event.
    drag(wheel, std::vector<double>(42, 0.5));
    EXPECT_EQ(wheel->getRange()->getValue()->get(), 1);
    EXPECT_EQ(cellOf(wheel)->getCount(), 0);
}

struct sStepLessCase
{
    const char* name;
    int width;
    int minimum;
    int maximum;
    int interval;
    int value;
};

class ThumbWheelWithoutStepsTest : public ThumbWheelTest, public ::testing::WithParamInterface<sStepLessCase>
{
};

// A wheel of no length had a step length of 0, which never ended its stepping loop; a range
// without steps one that was not finite. Neither steps; an interval of 0 counts as 1.
TEST_P(ThumbWheelWithoutStepsTest, WheelsWithoutAStepLengthDoNotStep)
{
    const sStepLessCase& c = GetParam();
    tPointer<cThumbWheel> wheel(new cThumbWheel());
    wheel->getNativeComponent()->getNativeMinimumSize()->setValue(0, 0);
    wheel->getBounds()->setBounds(0, 0, c.width, 10);
    ASSERT_EQ(wheel->getBounds()->getSize()->x, c.width);
    wheel->getRange()->getMaximum()->set(c.maximum);
    wheel->getRange()->getMinimum()->set(c.minimum);
    wheel->getRange()->getInterval()->set(c.interval);
    wheel->getRange()->getValue()->set(c.minimum);
    cMacThumbWheelCell cell(wheel.get());
    cell.setMouseDownPoint({0, 5});
    cell.cellMouseDragged({60, 5});
    EXPECT_EQ(wheel->getRange()->getValue()->get(), c.value);
    EXPECT_EQ(cell.getCount(), 1) << "the tic marks still turn";
}

INSTANTIATE_TEST_SUITE_P(Controls, ThumbWheelWithoutStepsTest,
                         ::testing::Values(sStepLessCase{"NoLength", 0, 0, 9, 1, 0},
                                           sStepLessCase{"NoSteps", 100, 5, 3, 1, 5},
                                           sStepLessCase{"ZeroIntervalCountsAsOne", 100, 0, 9, 0, 2},
                                           sStepLessCase{"NegativeInterval", 100, 0, 9, -4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbWheelTest, TheEdgeBandsShowThePressAndTheKeyWindow)
{
    useWindow(200, 60);
    cThumbWheel* wheel = showWheel(100, 12, 9);
    const KitRect f = viewOf(wheel)->frameInWindow();
    auto band = [&] {
        window->display();
        const zebPlatform::KitPixel p = pixelAt(f.minX() + 50, f.minY() + 1);
        return std::vector<int>{p.red, p.green, p.blue};
    };
    EXPECT_EQ(band(), (std::vector<int>{174, 174, 174}));
    window->makeKeyWindow();
    EXPECT_EQ(band(), (std::vector<int>{101, 183, 249}));
    drag(wheel, {}, false);
    EXPECT_EQ(band(), (std::vector<int>{72, 162, 233}));
    KitInput::mouseUp(*window, {f.minX() + 2, f.minY() + 2});
    // The outermost tic pair of a wheel at rest lies at x = 3 and 4.
    const zebPlatform::KitPixel bright = pixelAt(f.minX() + 3, f.minY() + 6);
    const zebPlatform::KitPixel shade = pixelAt(f.minX() + 4, f.minY() + 6);
    EXPECT_EQ((std::vector<int>{bright.red, bright.green, bright.blue}), (std::vector<int>{220, 221, 216}));
    EXPECT_EQ((std::vector<int>{shade.red, shade.green, shade.blue}), (std::vector<int>{196, 195, 193}));
    // The background between the two middle tics (at 49, 50 and 54, 55).
    const zebPlatform::KitPixel back = pixelAt(f.minX() + 52, f.minY() + 6);
    EXPECT_EQ(back.red, 236);
}

TEST_F(ThumbWheelTest, TheControlShowsTheResizeCursorOfItsOrientationAndTellsThePointerInside)
{
    useWindow(200, 60);
    cThumbWheel* wheel = showWheel(100, 12, 9);
    KitInput::mouseMoved(*window, centreOf(wheel));
    EXPECT_TRUE(wheel->getMouseInside()->get());
    EXPECT_EQ(window->currentCursor(), zebPlatform::KitCursor::resizeLeftRightCursor());
    KitInput::mouseMoved(*window, {190, 55});
    EXPECT_FALSE(wheel->getMouseInside()->get());
}

TEST_F(ThumbWheelTest, WheelsSharingARangeStepOneValueAndAReplacedRangeIsFollowedQuietly)
{
    class cWheelLog : public zebUI::cThumbWheelListener
    {
    public:
        void orientationChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("orientation"); }
        void valueChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("value"); }
        std::vector<std::string> seen;
    };
    tPointer<cThumbWheel> first(new cThumbWheel());
    tPointer<cThumbWheel> second(new cThumbWheel());
    tPointer<cWheelLog> log(new cWheelLog());
    log->setOrientationListenerEnabled(true);
    log->setListeningToValue(true);
    log->setThumbWheel(first.get());
    auto* shared = new cThumbWheel::tRange(false);
    shared->getMaximum()->set(9);
    first->setRange(shared);
    second->setRange(shared);
    EXPECT_TRUE(log->seen.empty()) << "the replacement has no callback of its own";
    second->getRange()->getValue()->set(4);
    EXPECT_EQ(first->getRange()->getValue()->get(), 4);
    first->setOrientation(zebUI::cOrientationType::VERTICAL.get());
    first->getRotationAmount()->set(3);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"value", "orientation"}));
}

} // namespace
