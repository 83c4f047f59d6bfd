#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/tPointer.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cBoundedPlaneHit.h"
#include "Graphics/Controllers/cTransformMode.h"
#include "Graphics/Objects/cAxis.h"
#include "Math/Matrices/Quaternion.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Tuples/Vector.h"
#include "UI/Component/cComponent.h"
#include "UI/Tools/cMouseController.h"

namespace zebGraphics {

class cCamera;

// Lets the user grab a bounded plane by an edge in a 3D view: hovering publishes the edge under
// the pointer as the plane hit, a press starts a manipulation and a drag turns the plane about
// one of its own axes, slides it along that axis, or turns the parent of all planes as a
// trackball (by the transform mode). Mouse positions are component pixels with y down; the
// screen transforms count y up from the bottom, so every position is turned over first.
class cMouseBoundedPlaneTransformManipulator : public zebUI::cMouseController, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cMouseBoundedPlaneTransformManipulator)
    static const zebCore::cProperty* PLANE_HIT_PROPERTY;

    cMouseBoundedPlaneTransformManipulator();
    ~cMouseBoundedPlaneTransformManipulator() override;

    // Pressed, released and clicked events.
    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    // Moved, dragged and exited events.
    void handleMouseMotionEvent(zebUI::cMouseEvent* event) override;
    // Follows the new enabled boolean; a false one clears the plane hit.
    bool setEnabled(zebCore::cBoolean* enabled) override;
    // The nearest plane edge under the pointer (a new hit), or null.
    virtual zebGeometry::cBoundedPlaneHit* findPlaneHit(zebUI::cMouseEvent* event);
    // Whether a found hit may be manipulated: any hit here.
    virtual bool canManipulate(zebGeometry::cBoundedPlaneHit* hit);
    // 10 and 0.0005, for subclasses and their users.
    virtual void getScaleLimits(float& maximum, float& minimum);
    // The enabled boolean turned false: the plane hit goes.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    virtual void requestRepaint();

    zebCore::cList<zebGeometry::cBoundedPlane*>* getBoundedPlanes() const { return mBoundedPlanes.get(); }
    void setBoundedPlanes(zebCore::cList<zebGeometry::cBoundedPlane*>* planes) { mBoundedPlanes = planes; }
    zebGeometry::cBoundedPlaneHit* getPlaneHit() const { return mPlaneHit.get(); }
    // Fires PLANE_HIT_PROPERTY for another hit; has-plane-hit follows in every case.
    bool setPlaneHit(zebGeometry::cBoundedPlaneHit* hit);
    const cTransformMode* getTransformMode() const { return mTransformMode; }
    // Refuse null.
    bool setTransformMode(const cTransformMode* mode);
    const cAxis* getAxis() const { return mAxis; }
    bool setAxis(const cAxis* axis);
    cCamera* getCamera() const { return mCamera.get(); }
    void setCamera(cCamera* camera);
    zebUI::cComponent* getComponent() const { return mComponent.get(); }
    void setComponent(zebUI::cComponent* component) { mComponent = component; }
    zebCore::cBoolean* getHasPlaneHit() const { return mHasPlaneHit.get(); }
    bool setHasPlaneHit(zebCore::cBoolean* value);
    zebCore::cBoolean* getManipulating() const { return mManipulating.get(); }
    bool setManipulating(zebCore::cBoolean* value);
    // The matrix that takes the planes' frame into the camera's world (the identity: the
    // planes stand in the world). Hits are found on the planes so placed; drags still change
    // the planes' own transforms.
    const zebMath::Matrix4<float>& getPlacement() const { return mPlacement; }
    void setPlacement(const zebMath::Matrix4<float>& placement) { mPlacement = placement; }

protected:
    void setTrackballCenter(zebMath::cPoint3<float>* center) { mTrackballCenter = center; }
    zebMath::cPoint3<float>* getTrackballCenter() const { return mTrackballCenter.get(); }

private:
    using tVector = zebMath::Vector3<float>;

    bool viewSize(float& width, float& height) const;
    void press(zebUI::cMouseEvent* event);
    void dragTrackball(zebUI::cMouseEvent* event);
    void dragRotate(zebUI::cMouseEvent* event);
    void dragTranslate(zebUI::cMouseEvent* event);
    // The event's position on the screen transforms' grid: x, and y counted from the bottom.
    void screenPosition(const zebUI::cMouseEvent* event, float& x, float& y) const;

    zebTypes::tPointer<zebMath::cPoint3<float>> mTrackballCenter;
    zebTypes::tPointer<zebCore::cList<zebGeometry::cBoundedPlane*>> mBoundedPlanes;
    zebTypes::tPointer<zebGeometry::cBoundedPlaneHit> mPlaneHit;
    zebTypes::tPointer<const cTransformMode> mTransformMode;
    zebTypes::tPointer<const cAxis> mAxis;
    zebTypes::tPointer<cCamera> mCamera;
    zebTypes::tPointer<zebUI::cComponent> mComponent;
    zebTypes::tPointer<zebCore::cBoolean> mHasPlaneHit;
    zebTypes::tPointer<zebCore::cBoolean> mManipulating;
    zebTypes::tPointer<zebCore::cBoolean> mObservedEnabled;
    zebMath::Matrix4<float> mPlacement;

    // The drag state captured at the press, in the grabbed plane's local frame.
    float mPressX = 0.0f;
    float mPressY = 0.0f;
    tVector mGrab;
    zebMath::Quaternion<float> mStartChildOrientation;
    zebMath::Matrix4<float> mStartChild;
    tVector mAxisVector;
    tVector mAxisU;
    tVector mAxisV;
    tVector mCircleCenter;
    float mStartAngle = 0.0f;
    tVector mAxisStart;
    tVector mAxisEnd;
    tVector mScreenStart;
    tVector mScreenEnd;
    zebMath::Quaternion<float> mTrackballOrientation;
};

} // namespace zebGraphics
