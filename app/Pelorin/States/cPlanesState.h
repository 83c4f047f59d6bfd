#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace Pelorin {

// The saved planes. Capturing and applying the planes come with the saved states' own work;
// until then both leave everything as it is.
class cPlanesState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPlanesState)

    cPlanesState();
    ~cPlanesState() override;

    // With includeClippingPlane the clipping plane is recorded too.
    void capture(const bool& includeClippingPlane) { (void)includeClippingPlane; }
    void apply() const {}

private:
    cPlanesState(const cPlanesState&) = delete;
    cPlanesState& operator=(const cPlanesState&) = delete;
};

} // namespace Pelorin
