#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

namespace zebUI {

class cSlider;

// Follows one slider and, through its range-model part, the slider's current range model: the
// replacement of its arrow style, range and orientation, its ticks-visible boolean (changed and
// vetoable) and tick-spacing number (changed and modifiable). A replaced range model is
// followed from then on, whether or not its bit asks for the callback.
class cSliderListener : public virtual zebCore::cEventListener,
                        public cListenerAdaptor<cSliderListener, cSlider>,
                        public zebUtilities::cBoundedRangeModelListener<int>
{
public:
    ZEB_DECLARE_CLASS(cSliderListener)
    class cSliderListenerChangeListener;
    using Adaptor = cListenerAdaptor<cSliderListener, cSlider>;
    enum : std::uint32_t
    {
        ARROW_STYLE = 1u << 0,
        RANGE = 1u << 1,
        ORIENTATION = 1u << 2,
        TICKS_VISIBLE = 1u << 3,
        TICKS_VISIBLE_VETO = 1u << 4,
        TICK_SPACING = 1u << 5,
        TICK_SPACING_MODIFIABLE = 1u << 6,
    };

    cSliderListener();
    ~cSliderListener() override;

    cSlider* getSlider() const { return Adaptor::getObserved(); }
    void setSlider(cSlider* slider);

    ZEB_LISTENER_FLAG(ArrowStyle, ARROW_STYLE)
    ZEB_LISTENER_FLAG(Range, RANGE)
    ZEB_LISTENER_FLAG(Orientation, ORIENTATION)
    ZEB_LISTENER_FLAG(TicksVisible, TICKS_VISIBLE)
    ZEB_LISTENER_FLAG(TicksVisibleVeto, TICKS_VISIBLE_VETO)
    ZEB_LISTENER_FLAG(TickSpacing, TICK_SPACING)
    ZEB_LISTENER_FLAG(TickSpacingModifiable, TICK_SPACING_MODIFIABLE)

    virtual void arrowStyleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void rangeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void orientationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void ticksVisibleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableTicksVisibleChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void ticksVisibleChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void tickSpacingChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableTickSpacingChange(zebCore::cModifiableChangeEvent* event) { return false; }

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
