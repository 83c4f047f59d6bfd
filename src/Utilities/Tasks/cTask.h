#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Threads/cRunnable.h"
#include "Utilities/Tasks/cTaskStateEventProducer.h"

namespace zebUtilities {

// Work that carries task-state listeners of its own: a thread pool that completes it tells
// the task's listeners first, then its own.
class cTask : public zebCore::cRunnable, public cTaskStateEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTask)

    cTask();
    ~cTask() override;
};

} // namespace zebUtilities
