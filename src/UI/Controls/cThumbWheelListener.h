#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

namespace zebUI {

class cThumbWheel;

// Follows one thumb wheel's orientation (bit 0) and, through its range-model part, the wheel's
// current range model (a replaced range is followed without a callback of its own). The
// rotation amount is not followed.
class cThumbWheelListener : public virtual zebCore::cEventListener,
                            public cListenerAdaptor<cThumbWheelListener, cThumbWheel>,
                            public zebUtilities::cBoundedRangeModelListener<int>
{
public:
    ZEB_DECLARE_CLASS(cThumbWheelListener)
    class cThumbWheelListenerChangeListener;
    using Adaptor = cListenerAdaptor<cThumbWheelListener, cThumbWheel>;
    enum : std::uint32_t
    {
        ORIENTATION = 1u << 0,
    };

    cThumbWheelListener();
    ~cThumbWheelListener() override;

    cThumbWheel* getThumbWheel() const { return Adaptor::getObserved(); }
    void setThumbWheel(cThumbWheel* wheel);

    ZEB_LISTENER_FLAG(Orientation, ORIENTATION)

    virtual void orientationChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
