#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace Pelorin {

// The saved view of the dissection area. Capturing and applying the area come with the saved
// states' own work; until then both leave everything as it is.
class cDissectionAreaState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDissectionAreaState)

    cDissectionAreaState();
    ~cDissectionAreaState() override;

    void capture() {}
    void apply() const {}

private:
    cDissectionAreaState(const cDissectionAreaState&) = delete;
    cDissectionAreaState& operator=(const cDissectionAreaState&) = delete;
};

} // namespace Pelorin
