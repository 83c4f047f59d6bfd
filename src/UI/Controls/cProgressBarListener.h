#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

namespace zebUI {

class cProgressBar;

// Follows one progress bar: the replacement of its range (whose model the range-model part
// follows from then on) and orientation, and its indeterminate boolean (bit 2, also when
// replaced).
class cProgressBarListener : public virtual zebCore::cEventListener,
                             public cListenerAdaptor<cProgressBarListener, cProgressBar>,
                             public zebUtilities::cBoundedRangeModelListener<int>
{
public:
    ZEB_DECLARE_CLASS(cProgressBarListener)
    class cProgressBarListenerChangeListener;
    using Adaptor = cListenerAdaptor<cProgressBarListener, cProgressBar>;
    enum : std::uint32_t
    {
        RANGE = 1u << 0,
        ORIENTATION = 1u << 1,
        INDETERMINATE = 1u << 2,
    };

    cProgressBarListener();
    ~cProgressBarListener() override;

    cProgressBar* getProgressBar() const { return Adaptor::getObserved(); }
    void setProgressBar(cProgressBar* bar);

    ZEB_LISTENER_FLAG(Range, RANGE)
    ZEB_LISTENER_FLAG(Orientation, ORIENTATION)
    ZEB_LISTENER_FLAG(Indeterminate, INDETERMINATE)

    virtual void rangeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void orientationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void indeterminateChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
