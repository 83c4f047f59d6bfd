/*
 * Mirrors a slider model in a kit slider. createNativeView writes the size outputs and copies the
 * model's whole state into a new view; after that each listener method copies only what its event
 * can affect, and does nothing while there is no view. Tick count, tick side and snapping are
 * worked out from the model on each call by three small helpers, so nothing derived is stored.
 * Drags travel the other way, through the action target that the view holds.
 */
#include "UI/Controls/cNativeSlider.h"

#include <algorithm>
#include <climits>

#include "UI/Controls/cMacSliderActionTarget.h"
#include "UI/Controls/cNativeSizes.h"

namespace zebUI {

cNativeSlider::cNativeSlider(cSlider* slider)
    : cNativeComponent(slider, false)
{
    setSlider(slider);
    setListeningToInterval(true);
    setListeningToMaximum(true);
    setListeningToMinimum(true);
    setListeningToValue(true);
    setArrowStyleListenerEnabled(true);
    setTicksVisibleListenerEnabled(true);
    setTickSpacingListenerEnabled(true);
}

cNativeSlider::~cNativeSlider()
{
    // The view is shared and can outlive this peer, so it and its target must drop their pointers
    // first. The target is reached through the view, which is why it is told before setTarget
    // clears it.
    if (cMacSliderView* view = getSliderView()) {
        if (auto* target = dynamic_cast<cMacSliderActionTarget*>(view->target().get()))
            target->forgetSlider();
        view->forgetComponent();
        view->setTarget(nullptr);
    }
}

cMacSliderView* cNativeSlider::getSliderView() const
{
    return dynamic_cast<cMacSliderView*>(getNativeView().get());
}

// Integer division rounds down: a range of 0 to 10 with spacing 1 and extra 1 gives 11, a mark for
// each value, while spacing 4 gives 11 / 4 = 2.
int cNativeSlider::tickMarkCount(const cSlider* slider, int extra)
{
    if (slider == nullptr || !slider->getTicksVisible()->get())
        return 0;
    const long long spacing = slider->getTickSpacing()->get();
    // Also keeps a spacing of zero away from the division below.
    if (spacing < 1)
        return 0;
    const cSlider::tRange* range = slider->getRange();
    // Worked out in long long because the span of two ints may not fit an int: -2000000000 to
    // 2000000000 spans 4000000000.
    const long long span = static_cast<long long>(range->getMaximum()->get()) - range->getMinimum()->get() + extra;
    // A maximum far enough below the minimum makes the quotient negative, which becomes 0; one too
    // large for an int becomes INT_MAX.
    return static_cast<int>(std::clamp(span / spacing, 0LL, static_cast<long long>(INT_MAX)));
}

int cNativeSlider::tickMarkPosition() const
{
    const cSlider* slider = getSlider();
    // Any style other than UP_LEFT, and a missing slider, puts the marks below.
    return slider != nullptr && slider->getArrowStyle() == cArrowStyleType::UP_LEFT.get()
               ? zebPlatform::KitTickMarkPosition::ABOVE
               : zebPlatform::KitTickMarkPosition::BELOW;
}

bool cNativeSlider::snapsToTicks() const
{
    const cSlider* slider = getSlider();
    // Tick visibility plays no part: interval 5 with spacing 5 answers true even while the marks
    // are hidden, and interval 1 with spacing 5 answers false.
    return slider != nullptr && slider->getRange()->getInterval()->get() == slider->getTickSpacing()->get();
}

std::shared_ptr<zebPlatform::KitView> cNativeSlider::createNativeView()
{
    cSlider* slider = getSlider();
    if (slider == nullptr)
        return nullptr;
    const bool ticks = slider->getTicksVisible()->get();
    // The limits first, so that the preferred size is not held to the old ones.
    if (slider->getOrientation() == cOrientationType::HORIZONTAL.get()) {
        // Minimum and maximum get the same height, which pins it, while their widths are not
        // touched; a vertical slider has its width pinned instead.
        const int h = ticks ? 25 : 21;
        cNativeSizes::setHeight(getNativeMinimumSize(), h);
        cNativeSizes::setHeight(getNativeMaximumSize(), h);
        cNativeSizes::set(slider->getBounds()->getPreferredSize(), 100, h);
    } else {
        const int w = ticks ? 30 : 21;
        cNativeSizes::setWidth(getNativeMinimumSize(), w);
        cNativeSizes::setWidth(getNativeMaximumSize(), w);
        cNativeSizes::set(slider->getBounds()->getPreferredSize(), w, 100);
    }
    auto view = std::make_shared<cMacSliderView>(slider, modelBoundsToFrame());
    const cSlider::tRange* range = slider->getRange();
    view->setEnabled(slider->getEnabled()->get());
    view->setMaxValue(range->getMaximum()->get());
    view->setMinValue(range->getMinimum()->get());
    view->setTickMarkPosition(tickMarkPosition());
    view->setAllowsTickMarkValuesOnly(snapsToTicks());
    view->setNumberOfTickMarks(tickMarkCount(slider, 1));
    view->setDoubleValue(range->getValue()->get());
    view->setToolTip(slider->getToolTipText()->toStdString());
    // No pointer to the target is kept here; the destructor gets it back from the view.
    view->setTarget(std::make_shared<cMacSliderActionTarget>(slider));
    view->setAction(&zebPlatform::KitTarget::actionPerformed);
    return view;
}

void cNativeSlider::intervalChanged(zebCore::cPropertyChangeEvent*)
{
    // The interval is one side of the comparison in snapsToTicks, so the answer may have flipped.
    if (cMacSliderView* view = getSliderView())
        view->setAllowsTickMarkValuesOnly(snapsToTicks());
}

void cNativeSlider::maximumChanged(zebCore::cPropertyChangeEvent*)
{
    if (cMacSliderView* view = getSliderView()) {
        view->setMaxValue(getSlider()->getRange()->getMaximum()->get());
        view->setNumberOfTickMarks(tickMarkCount(getSlider(), 1));
    }
}

void cNativeSlider::minimumChanged(zebCore::cPropertyChangeEvent*)
{
    if (cMacSliderView* view = getSliderView()) {
        view->setMinValue(getSlider()->getRange()->getMinimum()->get());
        // Moving either bound changes the span and so the count: at spacing 2, 0 to 10 gives 11 /
        // 2 = 5, and raising the minimum to 4 gives 7 / 2 = 3.
        view->setNumberOfTickMarks(tickMarkCount(getSlider(), 1));
    }
}

void cNativeSlider::valueChanged(zebCore::cPropertyChangeEvent*)
{
    if (cMacSliderView* view = getSliderView())
        view->setDoubleValue(getSlider()->getRange()->getValue()->get());
}

void cNativeSlider::arrowStyleChanged(zebCore::cPropertyChangeEvent*)
{
    if (cMacSliderView* view = getSliderView())
        view->setTickMarkPosition(tickMarkPosition());
}

void cNativeSlider::ticksVisibleChanged(zebCore::cPropertyChangeEvent*)
{
    if (cMacSliderView* view = getSliderView())
        view->setNumberOfTickMarks(tickMarkCount(getSlider(), 0));
}

void cNativeSlider::tickSpacingChanged(zebCore::cPropertyChangeEvent*)
{
    if (cMacSliderView* view = getSliderView()) {
        view->setNumberOfTickMarks(tickMarkCount(getSlider(), 0));
        // The spacing is the other side of the snapping comparison, so a new spacing can switch
        // snapping as well as change the count.
        view->setAllowsTickMarkValuesOnly(snapsToTicks());
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeSlider, ZEB_NO_FACTORY, zebUI::cNativeComponent)
