#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Geometry/cBoundedPlane.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

class cPlane;

// How one plane of the dissection area is shown: which plane (its browser type), one of six
// display states, and for the clipping plane ("Oblique") a private copy of its geometry. Taken
// from a live plane and put back on one later; scripts store the type and the state as texts.
// A plain value: setting it notifies nobody. Main thread.
class cPlaneState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPlaneState)
    static const zebCore::cProperty* PLANE_TYPE_PROPERTY;
    static const zebCore::cProperty* PLANE_STATE_PROPERTY;
    static const zebCore::cProperty* PLANE_PROPERTY;

    // The display states.
    static constexpr int HIDDEN = 0;
    static constexpr int OUTLINE = 1;
    static constexpr int FILLED = 2;
    static constexpr int ANATOMY = 3;
    static constexpr int CLIP = 4;
    static constexpr int CLIP_INVERT = 5;

    // No type, hidden, no plane.
    cPlaneState();
    // The plane's type and display state; an oblique plane's geometry copied.
    explicit cPlaneState(const cPlane* plane);
    ~cPlaneState() override;

    const zebImaging::cVolumeBrowserType* getPlaneType() const { return mPlaneType.get(); }
    // Refuses null (false).
    bool setPlaneType(const zebImaging::cVolumeBrowserType* type);
    int getPlaneState() const { return mPlaneState; }
    // Unchecked.
    void setPlaneState(const int& state) { mPlaneState = state; }
    zebGeometry::cBoundedPlane* getPlane() const { return mPlane.get(); }
    // Shared, not copied; null allowed.
    void setPlane(zebGeometry::cBoundedPlane* plane) { mPlane = plane; }

    // The display flags by the state; then, when the target is itself an oblique plane and a
    // geometry is held, the target's bounded plane takes its size and placement.
    void applyTo(cPlane* plane) const;

    // "hidden" for anything outside 1 to 5.
    static zebCore::cString* stateToText(const int& state);
    // Exact names; anything else (also "hidden") is 0.
    static int stateFromText(const zebCore::cStringBase& text);
    // "axial" for Axial and for null.
    static zebCore::cString* typeToText(const zebImaging::cVolumeBrowserType* type);
    // Exact names "coronal", "sagittal", "clipping"; anything else is Axial.
    static const zebImaging::cVolumeBrowserType* typeFromText(const zebCore::cStringBase& text);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

private:
    cPlaneState(const cPlaneState&) = delete;
    cPlaneState& operator=(const cPlaneState&) = delete;

    zebTypes::tPointer<const zebImaging::cVolumeBrowserType> mPlaneType;
    int mPlaneState = HIDDEN;
    zebTypes::tPointer<zebGeometry::cBoundedPlane> mPlane;
};

} // namespace Pelorin
