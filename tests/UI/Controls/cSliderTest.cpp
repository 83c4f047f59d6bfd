#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Kit/KitSlider.h"
#include "UI/Controls/cMacSliderActionTarget.h"
#include "UI/Controls/cMacSliderView.h"
#include "UI/Controls/cNativeSlider.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

using namespace controlsTest;
using zebUI::cSlider;

namespace {

// Writes down the value and adjusting changes of a range, as "value 3", "adjusting true".
class cRangeLog : public zebUtilities::cBoundedRangeModelListener<int>
{
public:
    cRangeLog()
    {
        setListeningToValue(true);
        setListeningToValueIsAdjusting(true);
    }
    void valueChanged(zebCore::cPropertyChangeEvent*) override
    {
        seen.push_back("value " + std::to_string(getBoundedRangeModel()->getValue()->get()));
    }
    void valueIsAdjustingChanged(zebCore::cPropertyChangeEvent*) override
    {
        seen.push_back(std::string("adjusting ") + (getBoundedRangeModel()->getValueIsAdjusting()->get() ? "true" : "false"));
    }
    std::vector<std::string> seen;
};

class SliderTest : public ControlsFixture
{
protected:
    // A horizontal slider over 0 to 10 across the window, on screen.
    cSlider* showSlider(int maximum = 10)
    {
        useWindow(240, 60);
        cSlider* slider = place(new cSlider(), 10, 10, 216, 25);
        slider->getRange()->getMaximum()->set(maximum);
        show();
        log = new cRangeLog();
        log->setBoundedRangeModel(slider->getRange());
        return slider;
    }
    // The window point of a value on the slider's track.
    KitPoint pointOf(cSlider* slider, double value)
    {
        auto* view = viewOf<zebPlatform::KitSlider>(slider);
        const KitRect f = view->frameInWindow();
        const double x = view->sliderCell()->positionOfValue(value, view->bounds());
        return {f.minX() + x, f.minY() + view->sliderCell()->trackCenter(view->bounds())};
    }
    tPointer<cRangeLog> log;
};

TEST_F(SliderTest, ADefaultSliderAndItsSizes)
{
    cSlider* slider = place(new cSlider(), 0, 0, 100, 25);
    EXPECT_EQ(slider->getArrowStyle(), zebUI::cArrowStyleType::UP_LEFT.get());
    EXPECT_EQ(slider->getOrientation(), zebUI::cOrientationType::HORIZONTAL.get());
    EXPECT_TRUE(slider->getTicksVisible()->get());
    EXPECT_EQ(slider->getTickSpacing()->get(), 1);
    EXPECT_FALSE(slider->setRange(nullptr));
    cSlider* vertical = place(new cSlider(), 120, 0, 21, 90);
    vertical->setOrientation(zebUI::cOrientationType::VERTICAL.get());
    vertical->getTicksVisible()->set(false);
    show();
    EXPECT_EQ(sizeOf(slider->getBounds()->getPreferredSize()), std::make_pair(100, 25));
    EXPECT_EQ(slider->getNativeComponent()->getNativeMinimumSize()->y, 25);
    EXPECT_EQ(slider->getNativeComponent()->getNativeMaximumSize()->y, 25);
    EXPECT_EQ(sizeOf(vertical->getBounds()->getPreferredSize()), std::make_pair(21, 100));
    EXPECT_EQ(vertical->getNativeComponent()->getNativeMaximumSize()->x, 21);
    auto* view = viewOf<zebPlatform::KitSlider>(slider);
    EXPECT_EQ(view->tickMarkPosition(), zebPlatform::KitTickMarkPosition::ABOVE);
    slider->setArrowStyle(zebUI::cArrowStyleType::NONE.get());
    EXPECT_EQ(view->tickMarkPosition(), zebPlatform::KitTickMarkPosition::BELOW);
    EXPECT_TRUE(viewOf<zebPlatform::KitSlider>(vertical)->isVertical());
}

TEST_F(SliderTest, TickMarksCountOnePerSpacingAndNoneForASpacingBelowOne)
{
    cSlider* slider = showSlider(10);
    auto* view = viewOf<zebPlatform::KitSlider>(slider);
    // Made after the maximum changed: one more than the spacing's steps.
    EXPECT_EQ(view->numberOfTickMarks(), 11);
    slider->getRange()->getMaximum()->set(12);
    EXPECT_EQ(view->numberOfTickMarks(), 13);
    slider->getTickSpacing()->set(2);
    EXPECT_EQ(view->numberOfTickMarks(), 6);
    slider->getTickSpacing()->set(1);
    EXPECT_EQ(view->numberOfTickMarks(), 12);
    slider->getTicksVisible()->set(false);
    EXPECT_EQ(view->numberOfTickMarks(), 0);
    slider->getTicksVisible()->set(true);
    // A spacing of 0 or less shows no marks (it divided by zero).
    slider->getTickSpacing()->set(0);
    EXPECT_EQ(view->numberOfTickMarks(), 0);
    slider->getTickSpacing()->set(-3);
    EXPECT_EQ(view->numberOfTickMarks(), 0);
    slider->getRange()->getMaximum()->set(20);
    EXPECT_EQ(view->numberOfTickMarks(), 0);
    // The widest range does not overflow the count.
    slider->getTickSpacing()->set(1);
    slider->getRange()->getMinimum()->set(-2147483647 - 1);
    slider->getRange()->getMaximum()->set(2147483647);
    EXPECT_EQ(view->numberOfTickMarks(), 2147483647);
    window->display();
}

TEST_F(SliderTest, TheSliderSnapsToTicksWhileTheIntervalEqualsTheSpacing)
{
    cSlider* slider = showSlider(10);
    auto* view = viewOf<zebPlatform::KitSlider>(slider);
    EXPECT_TRUE(view->allowsTickMarkValuesOnly());
    // Snapping: a press between ticks lands on the nearest one.
    KitInput::click(*window, pointOf(slider, 4.3));
    settle();
    EXPECT_EQ(slider->getRange()->getValue()->get(), 4);
    slider->getRange()->getInterval()->set(2);
    EXPECT_FALSE(view->allowsTickMarkValuesOnly());
    KitInput::click(*window, pointOf(slider, 6.4));
    settle();
    EXPECT_EQ(slider->getRange()->getValue()->get(), 6);
    slider->getTickSpacing()->set(2);
    EXPECT_TRUE(view->allowsTickMarkValuesOnly());
    slider->getTickSpacing()->set(3);
    EXPECT_FALSE(view->allowsTickMarkValuesOnly());
}

TEST_F(SliderTest, ADragIsOneAdjustmentClosedAfterTheRelease)
{
    cSlider* slider = showSlider(10);
    KitInput::mouseDown(*window, pointOf(slider, 0));
    KitInput::mouseDragged(*window, pointOf(slider, 3));
    KitInput::mouseDragged(*window, pointOf(slider, 6));
    KitInput::mouseUp(*window, pointOf(slider, 6));
    // The release sends the action once more, inside the adjustment; it closes afterwards.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"adjusting true", "value 3", "value 6"}));
    settle();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"adjusting true", "value 3", "value 6", "adjusting false"}));
    EXPECT_TRUE(viewOf<zebUI::cMacSliderView>(slider)->getIsActionTerminated());
    // A single click is the same bracket around one change.
    log->seen.clear();
    KitInput::click(*window, pointOf(slider, 9));
    settle();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"adjusting true", "value 9", "adjusting false"}));
}

TEST_F(SliderTest, AValueTheRangeTurnsBackIsShownAndTheRestOfTheDragIgnored)
{
    cSlider* slider = showSlider(10);
    auto* view = viewOf<zebPlatform::KitSlider>(slider);
    // The view reaches further than the range, as after a change the range has not told.
    view->setMaxValue(20);
    KitInput::mouseDown(*window, pointOf(slider, 15));
    EXPECT_EQ(slider->getRange()->getValue()->get(), 10);
    EXPECT_EQ(view->intValue(), 10) << "the kept value is written back";
    auto* target = dynamic_cast<zebUI::cMacSliderActionTarget*>(view->target().get());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isIgnoringEvents());
    KitInput::mouseDragged(*window, pointOf(slider, 5));
    EXPECT_EQ(slider->getRange()->getValue()->get(), 10);
    KitInput::mouseUp(*window, pointOf(slider, 5));
    settle();
    EXPECT_FALSE(slider->getRange()->getValueIsAdjusting()->get());
    EXPECT_FALSE(target->isIgnoringEvents());
    // The next drag is processed normally.
    KitInput::click(*window, pointOf(slider, 4));
    settle();
    EXPECT_EQ(slider->getRange()->getValue()->get(), 4);
}

TEST_F(SliderTest, AValueSetFromCodeMovesTheKnobWithoutAnAdjustment)
{
    cSlider* slider = showSlider(10);
    slider->getRange()->getValue()->set(7);
    EXPECT_EQ(viewOf<zebPlatform::KitSlider>(slider)->doubleValue(), 7);
    settle();
    EXPECT_EQ(log->seen, std::vector<std::string>{"value 7"});
}

TEST_F(SliderTest, ArrowKeysStepTheFocusedSlider)
{
    cSlider* slider = showSlider(10);
    window->makeKeyWindow();
    ASSERT_TRUE(window->makeFirstResponder(viewOf(slider)));
    KitInput::keyDown(*window, std::u16string(1, char16_t(0xF703)));
    KitInput::keyDown(*window, std::u16string(1, char16_t(0xF703)));
    settle();
    EXPECT_EQ(slider->getRange()->getValue()->get(), 2);
    KitInput::keyDown(*window, std::u16string(1, char16_t(0xF702)));
    settle();
    EXPECT_EQ(slider->getRange()->getValue()->get(), 1);
    EXPECT_FALSE(slider->getRange()->getValueIsAdjusting()->get());
}

TEST_F(SliderTest, AReplacedRangeIsFollowedFromThenOn)
{
    cSlider* slider = showSlider(10);
    auto* view = viewOf<zebPlatform::KitSlider>(slider);
    tPointer<cSlider::tRange> old(slider->getRange());
    auto* range = new cSlider::tRange(false);
    range->getMaximum()->set(50);
    slider->setRange(range);
    // Bounds and value show only once the new model's values change.
    EXPECT_EQ(view->maxValue(), 10);
    range->getMaximum()->set(40);
    range->getValue()->set(30);
    EXPECT_EQ(view->maxValue(), 40);
    EXPECT_EQ(view->doubleValue(), 30);
    old->getValue()->set(2);
    EXPECT_EQ(view->doubleValue(), 30);
    // Drags change the new range.
    KitInput::click(*window, pointOf(slider, 10));
    settle();
    EXPECT_EQ(range->getValue()->get(), 10);
}

TEST_F(SliderTest, ThePointerInsideIsToldToTheModel)
{
    cSlider* slider = showSlider(10);
    KitInput::mouseMoved(*window, pointOf(slider, 5));
    EXPECT_TRUE(slider->getMouseInside()->get());
    KitInput::mouseMoved(*window, {5, 55});
    EXPECT_FALSE(slider->getMouseInside()->get());
}

} // namespace
