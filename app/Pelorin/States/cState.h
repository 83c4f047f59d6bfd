#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace Pelorin {

class cPelorinDataset;

// A saved view of the body. What it holds, captures and applies comes with the saved states'
// own work; until then a state holds nothing and applying it changes nothing.
class cState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cState)

    cState();
    ~cState() override;

    // The mask of the parts applied (none yet).
    virtual int apply() { return 0; }
    virtual void capture() {}

    // A new state of the dataset's default view; null for no dataset.
    static cState* createDefaultState(cPelorinDataset* dataset);

private:
    cState(const cState&) = delete;
    cState& operator=(const cState&) = delete;
};

} // namespace Pelorin
