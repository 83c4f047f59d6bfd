#pragma once

#include "Core/Events/cEvent.h"

namespace zebUI {

// The table hooks of the adaptors whose range-model part follows their control's range model
// (slider, thumb wheel, progress bar): the part follows the range of each control followed, and
// a replaced range from the moment it is announced, before the adaptor's own range callback
// (when it has one and it is switched on). M has getRange and RANGE_PROPERTY; Observed is the
// adaptor's getter of the control.
template <class A, class M, M* (A::*Observed)() const>
struct cRangeFollowing
{
    static void follow(A* adaptor, M* control)
    {
        adaptor->setBoundedRangeModel(control != nullptr ? control->getRange() : nullptr);
    }

    template <bool (A::*Enabled)() const = nullptr, void (A::*Callback)(zebCore::cPropertyChangeEvent*) = nullptr>
    static void replaced(A* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        M* control = (adaptor->*Observed)();
        if (event->getProperty() != M::RANGE_PROPERTY || control == nullptr)
            return;
        adaptor->setBoundedRangeModel(control->getRange());
        if constexpr (Callback != nullptr) {
            if ((adaptor->*Enabled)())
                (adaptor->*Callback)(event);
        }
    }
};

} // namespace zebUI
