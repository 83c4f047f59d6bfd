#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebUtilities {

// Told of every tick of a timer it listens to. The tick carries nothing: a listener that
// serves several timers keeps its own reference to each.
class cTimerEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cTimerEventListener)

    virtual void timerEventOccurred() = 0;
};

} // namespace zebUtilities
