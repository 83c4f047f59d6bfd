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
    setNativeComponent(new cNativeSlider(this));
}

cSlider::~cSlider() = default;

bool cSlider::setArrowStyle(const cArrowStyleType* style)
{
    return setNonNullObjectProperty(this, ARROW_STYLE_PROPERTY, mArrowStyle, style);
}

bool cSlider::setRange(tRange* range)
{
    return setNonNullObjectProperty(this, RANGE_PROPERTY, mRange, range);
}

bool cSlider::setOrientation(const cOrientationType* orientation)
{
    return setNonNullObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation);
}

bool cSlider::setTicksVisible(zebCore::cBoolean* visible)
{
    return setNonNullObjectProperty(this, TICKS_VISIBLE_PROPERTY, mTicksVisible, visible);
}

bool cSlider::setTickSpacing(zebCore::cNumber<int>* spacing)
{
    return setNonNullObjectProperty(this, TICK_SPACING_PROPERTY, mTickSpacing, spacing);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSlider, ZEB_FACTORY(zebUI::cSlider), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, ARROW_STYLE_PROPERTY, "arrow style", zebUI::cArrowStyleType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, RANGE_PROPERTY, "range", zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, ORIENTATION_PROPERTY, "orientation", zebUI::cOrientationType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, TICKS_VISIBLE_PROPERTY, "ticks visible", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSlider, TICK_SPACING_PROPERTY, "tick spacing", zebCore::cNumber<int>, nullptr, nullptr)
