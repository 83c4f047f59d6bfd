#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {
class cRunnable;
}

namespace zebUtilities {

// Told that a task has ended its run with ZEB_EXIT_SUCCESS; the listener asks the task (or
// its owner) for anything more.
class cTaskStateEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cTaskStateEventListener)

    virtual void taskStateChanged(zebCore::cRunnable* task) = 0;
};

} // namespace zebUtilities
