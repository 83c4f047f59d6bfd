/*
 * Stores a slider's range and the settings for showing it, each as a replaceable property object.
 * Four setters share one pattern: remember the old pointer, let the property helper replace it,
 * then fire a typed event if the pointer differs. setRange fires none and leaves the news to the
 * property helper.
 */
#include "UI/Controls/cSlider.h"

#include "UI/Controls/cNativeSlider.h"

namespace zebUI {

cSlider::cSlider()
    : cComponent(false)
    , mArrowStyle(cArrowStyleType::UP_LEFT.get())
    , mRange(new tRange(false))
    , mOrientation(cOrientationType::HORIZONTAL.get())
    , mTicksVisible(new zebCore::cBoolean(true))
    , mTickSpacing(new zebCore::cNumber<int>(1))
{
    // The peer receives this slider, so it is made after the five property objects exist.
    setNativeComponent(new cNativeSlider(this));
}

cSlider::~cSlider() = default;

bool cSlider::setArrowStyle(const cArrowStyleType* style)
{
    const cArrowStyleType* before = mArrowStyle.get();
    if (!setNonNullObjectProperty(this, ARROW_STYLE_PROPERTY, mArrowStyle, style))
        return false;
    // Handlers run after the replacement, so one that calls getArrowStyle sees the style it was
    // sent. Setting the style already held fires nothing.
    if (mArrowStyle.get() != before)
        arrowStyleChanged.fire(mArrowStyle.get());
    return true;
}

bool cSlider::setRange(tRange* range)
{
    return setNonNullObjectProperty(this, RANGE_PROPERTY, mRange, range);
}

bool cSlider::setOrientation(const cOrientationType* orientation)
{
    const cOrientationType* before = mOrientation.get();
    if (!setNonNullObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation))
        return false;
    if (mOrientation.get() != before)
        orientationChanged.fire(mOrientation.get());
    return true;
}

bool cSlider::setTicksVisible(zebCore::cBoolean* visible)
{
    // Kept for comparison only and never read through, since the replacement may have released the
    // old object.
    const zebCore::cBoolean* before = mTicksVisible.get();
    if (!setNonNullObjectProperty(this, TICKS_VISIBLE_PROPERTY, mTicksVisible, visible))
        return false;
    // Objects are compared, not their values: swapping one true boolean for another true one fires
    // true, while setting the held boolean to false fires nothing here.
    if (mTicksVisible.get() != before)
        ticksVisibleChanged.fire(mTicksVisible->get());
    return true;
}

bool cSlider::setTickSpacing(zebCore::cNumber<int>* spacing)
{
    const zebCore::cNumber<int>* before = mTickSpacing.get();
    if (!setNonNullObjectProperty(this, TICK_SPACING_PROPERTY, mTickSpacing, spacing))
        return false;
    if (mTickSpacing.get() != before)
        tickSpacingChanged.fire(mTickSpacing->get());
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSlider, ZEB_FACTORY(zebUI::cSlider), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, ARROW_STYLE_PROPERTY, "arrow style", zebUI::cArrowStyleType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, RANGE_PROPERTY, "range", zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, ORIENTATION_PROPERTY, "orientation", zebUI::cOrientationType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, TICKS_VISIBLE_PROPERTY, "ticks visible", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, TICK_SPACING_PROPERTY, "tick spacing", zebCore::cNumber<int>, nullptr, nullptr)
