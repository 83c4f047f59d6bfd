#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/States/cPlaneState.h"

namespace Pelorin {

class cPlaneManager;

// The section and clipping planes of a saved state or dataset: one plane state per plane that
// was shown. Applied back by type: each section plane takes the first state of its type or is
// hidden; the clipping planes take the oblique state, the interactive one then hidden. Works on
// the plane manager published under PLANE_MANAGER. A plain value. Main thread.
class cPlanesState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPlanesState)
    static const zebCore::cProperty* PLANE_STATES_PROPERTY;

    using tPlaneStates = zebCore::cList<cPlaneState*>;

    // No list.
    cPlanesState();
    ~cPlanesState() override;

    tPlaneStates* getPlaneStates() const { return mPlaneStates.get(); }
    bool setPlaneStates(tPlaneStates* states);

    // Appends a state of every shown section plane, and with the flag of the clipping plane
    // while it clips; the list is made with the first state.
    void capture(const bool& includeClippingPlane);
    void captureFrom(cPlaneManager* manager, const bool& includeClippingPlane);
    void apply() const;
    void applyTo(cPlaneManager* manager) const;

    // The first held state of the type, or null.
    cPlaneState* findPlaneState(const zebImaging::cVolumeBrowserType* type) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cPlanesState(const cPlanesState&) = delete;
    cPlanesState& operator=(const cPlanesState&) = delete;

    void append(cPlaneState* state);

    zebTypes::tPointer<tPlaneStates> mPlaneStates;
};

} // namespace Pelorin
