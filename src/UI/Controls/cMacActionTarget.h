#pragma once

#include "Platform/Kit/KitControl.h"

namespace zebUI {

// A kit target over a target class of the peers whose actionPerformed takes the sender as an
// untyped pointer (the action producer's target, say): the control's action reaches it with
// the control as sender.
template <class T>
class cMacActionTarget final : public T, public zebPlatform::KitTarget
{
public:
    using T::T;
    void actionPerformed(zebPlatform::KitControl& sender) override { T::actionPerformed(&sender); }
};

} // namespace zebUI
