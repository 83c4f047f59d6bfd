#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

class cExitStatus;

// Work that another thread can wait for.
class cWaitable : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cWaitable)

    // Blocks until the work has finished; answers its exit status.
    virtual const cExitStatus* waitFor() = 0;
};

} // namespace zebCore
