#pragma once

#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cComponent.h"
#include "UI/Controls/cArrowStyleType.h"
#include "UI/Layout/cOrientationType.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebUI {

// A slider over an integer range model: the slider adds how the range is shown (orientation,
// tick marks and their spacing, the side the knob points to). A drag changes the model's value
// within a value-is-adjusting bracket. Its properties are reached through its accessors only.
class cSlider : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cSlider)
    using tRange = zebUtilities::cBoundedRangeModel<int>;
    static const zebCore::cProperty* ARROW_STYLE_PROPERTY;
    static const zebCore::cProperty* RANGE_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;
    static const zebCore::cProperty* TICKS_VISIBLE_PROPERTY;
    static const zebCore::cProperty* TICK_SPACING_PROPERTY;

    // Arrow style "up left", a new range that does not snap, horizontal, ticks visible, spacing 1.
    cSlider();
    ~cSlider() override;

    const cArrowStyleType* getArrowStyle() const { return mArrowStyle.get(); }
    tRange* getRange() const { return mRange.get(); }
    const cOrientationType* getOrientation() const { return mOrientation.get(); }
    zebCore::cBoolean* getTicksVisible() const { return mTicksVisible.get(); }
    zebCore::cNumber<int>* getTickSpacing() const { return mTickSpacing.get(); }

    // Typed events with the new value, fired when a setter takes another value object (not for
    // the value objects' own changes): arrow style, orientation, ticks shown, tick spacing.
    zebCore::EventBase<const cArrowStyleType*> arrowStyleChanged;
    zebCore::EventBase<const cOrientationType*> orientationChanged;
    zebCore::EventBase<bool> ticksVisibleChanged;
    zebCore::EventBase<int> tickSpacingChanged;

    // Each refuses null.
    bool setArrowStyle(const cArrowStyleType* style);
    bool setRange(tRange* range);
    bool setOrientation(const cOrientationType* orientation);
    bool setTicksVisible(zebCore::cBoolean* visible);
    bool setTickSpacing(zebCore::cNumber<int>* spacing);

private:
    zebTypes::tPointer<const cArrowStyleType> mArrowStyle;
    zebTypes::tPointer<tRange> mRange;
    zebTypes::tPointer<const cOrientationType> mOrientation;
    zebTypes::tPointer<zebCore::cBoolean> mTicksVisible;
    zebTypes::tPointer<zebCore::cNumber<int>> mTickSpacing;
};

} // namespace zebUI
