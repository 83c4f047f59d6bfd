#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Geometry/cBoundedPlane.h"
#include "Utilities/Operators/cBooleanOperators.h"
#include "Pelorin/Dissection/cPlane.h"

namespace Pelorin {

class cPlaneView;

// The application's registry of planes: the section planes the cross-section areas hand to it,
// in the order of addition, beside the list of their bounded planes; the plane views, whose
// plane lists it keeps in step with its own; one opacity for all planes (the alpha of each
// plane's colour); the clipping and interactive clipping planes. It publishes, as the option
// SURFACE_OPACITY_OVERRIDE_ENABLED, whether any listed plane clips. No operation looks for
// repeats. Made on the start-up thread, used on the main thread afterwards.
class cPlaneManager : public virtual zebCore::cEventProducer, protected zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cPlaneManager)
    static const zebCore::cProperty* CLIPPING_PLANE_PROPERTY;
    static const zebCore::cProperty* INTERACTIVE_CLIPPING_PLANE_PROPERTY;

    cPlaneManager();
    ~cPlaneManager() override;

    // The live lists.
    zebCore::cArrayList<cPlane*>* getPlanes() const { return mPlanes.get(); }
    zebCore::cArrayList<zebGeometry::cBoundedPlane*>* getBoundedPlanes() const { return mBoundedPlanes.get(); }
    // The first listed plane with that bounded plane, or null.
    cPlane* getPlane(const zebGeometry::cBoundedPlane* boundedPlane) const;

    // Appends the plane to the lists and to every plane view's list, gives it the default
    // opacity and counts its clip flag; false for null.
    bool addPlane(cPlane* plane);
    // Takes the plane out of every view and of the lists (first occurrence), ends any
    // adjustment of its slice and clears its highlight; false for null.
    bool removePlane(cPlane* plane);
    // removePlane of the plane with that bounded plane; false when none has it.
    bool removePlane(const zebGeometry::cBoundedPlane* boundedPlane);

    // The view takes every listed plane; later additions and removals reach it. Null ignored.
    void addPlaneView(cPlaneView* view);
    void removePlaneView(cPlaneView* view);

    // The opacity of every listed plane; a change of its value reaches every plane and view.
    zebCore::cNumber<float>* getDefaultOpacity() const { return mDefaultOpacity.get(); }
    // Null ignored; applies the value also for the current number.
    void setDefaultOpacity(zebCore::cNumber<float>* opacity);
    // True while a listed plane clips (the option's value).
    zebUtilities::cBooleanOperators* getSurfaceOpacityOverride() const { return mSurfaceOpacityOverride.get(); }

    cPlane* getClippingPlane() const { return mClippingPlane.get(); }
    cPlane* getInteractiveClippingPlane() const { return mInteractiveClippingPlane.get(); }
    // Fire the property when it differs, then take the old plane out and add the new one.
    bool setClippingPlane(cPlane* plane);
    bool setInteractiveClippingPlane(cPlane* plane);

protected:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    cPlaneManager(const cPlaneManager&) = delete;
    cPlaneManager& operator=(const cPlaneManager&) = delete;

    void applyDefaultOpacity();
    bool setClipping(const zebCore::cProperty* property, zebTypes::tPointer<cPlane>& member, cPlane* plane);

    zebTypes::tPointer<zebCore::cNumber<float>> mDefaultOpacity;
    zebTypes::tPointer<zebCore::cArrayList<cPlane*>> mPlanes;
    zebTypes::tPointer<zebCore::cArrayList<cPlaneView*>> mPlaneViews;
    zebTypes::tPointer<zebCore::cArrayList<zebGeometry::cBoundedPlane*>> mBoundedPlanes;
    zebTypes::tPointer<cPlane> mClippingPlane;
    zebTypes::tPointer<cPlane> mInteractiveClippingPlane;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mSurfaceOpacityOverride;
};

} // namespace Pelorin
