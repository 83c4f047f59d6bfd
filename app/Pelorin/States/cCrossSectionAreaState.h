#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace Pelorin {

// The saved view of the cross-section areas. Capturing and applying the areas come with the
// saved states' own work; until then both leave everything as it is.
class cCrossSectionAreaState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionAreaState)

    cCrossSectionAreaState();
    ~cCrossSectionAreaState() override;

    void capture() {}
    void apply() const {}

private:
    cCrossSectionAreaState(const cCrossSectionAreaState&) = delete;
    cCrossSectionAreaState& operator=(const cCrossSectionAreaState&) = delete;
};

} // namespace Pelorin
