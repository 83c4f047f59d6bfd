#pragma once

#include "Core/Values/cNumber.h"
#include "Geometry/cBoundingBox.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "UI/Layout/cResizePolicyType.h"

namespace zebGraphics {

// The camera of a scene: where it stands and how it is turned (its component transform's
// position and orientation; it looks along its own -z axis with +y up), how far away the
// point it looks at lies, its clipping distances and aspect ratio, and the view and
// projection transforms made from them. Matrices are row-major for column vectors; GL
// drawers hand GL their transpose.
class cCamera : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cCamera)
    static const zebCore::cProperty* COMPONENT_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* VIEWING_DISTANCE_PROPERTY;
    static const zebCore::cProperty* NEAR_DISTANCE_PROPERTY;
    static const zebCore::cProperty* FAR_DISTANCE_PROPERTY;
    static const zebCore::cProperty* ASPECT_RATIO_PROPERTY;
    static const zebCore::cProperty* RESIZE_POLICY_PROPERTY;
    static const zebCore::cProperty* POST_PROJECTION_TRANSFORM;

    // Keeps the near distance at 0.1 or more.
    class cCameraListener : public zebCore::cModifiableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cCameraListener)
        explicit cCameraListener(cCamera* camera);
        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;
        void detach() { mCamera = nullptr; }

    private:
        cCamera* mCamera;
    };

    ~cCamera() override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    // Takes the other's placement, numbers (through their setters), resize policy and
    // post-projection matrix; true.
    virtual bool assign(const cCamera* other);
    // A new transform: the projection. The base projects orthographically onto x from -1 to
    // 1 and y from -1/aspect to 1/aspect.
    virtual zebMath::cTransform<float>* getProjectionTransform() const;
    // Turns the camera to the orientation and places it so that the box is in view.
    virtual void viewAll(const zebGeometry::cBoundingBox* box, const zebMath::cTuple<float>* orientation) = 0;
    // Places the camera so that it looks at the box with the up vector.
    virtual void viewAllWithUp(const zebGeometry::cBoundingBox* box, const zebMath::cTuple<float>* up) = 0;

    zebMath::cComponentTransform<float>* getComponentTransform() const { return mComponentTransform.get(); }
    zebCore::cNumber<float>* getViewingDistance() const { return mViewingDistance.get(); }
    zebCore::cNumber<float>* getNearDistance() const { return mNearDistance.get(); }
    zebCore::cNumber<float>* getFarDistance() const { return mFarDistance.get(); }
    zebCore::cNumber<float>* getAspectRatio() const { return mAspectRatio.get(); }
    const zebUI::cResizePolicyType* getResizePolicy() const { return mResizePolicy.get(); }
    zebMath::cTransform<float>* getPostProjectionTransform() const { return mPostProjectionTransform.get(); }

    // Refuse null; another object replaces the held one with a property change.
    bool setComponentTransform(zebMath::cComponentTransform<float>* transform);
    bool setViewingDistance(zebCore::cNumber<float>* distance);
    bool setNearDistance(zebCore::cNumber<float>* distance);
    bool setFarDistance(zebCore::cNumber<float>* distance);
    bool setAspectRatio(zebCore::cNumber<float>* ratio);
    bool setResizePolicy(const zebUI::cResizePolicyType* policy);
    // Null accepted.
    bool setPostProjectionTransform(zebMath::cTransform<float>* transform);

    // A new transform: the view transform, the inverse of the camera's placement (rotation by
    // the conjugate orientation after the translation by minus the position).
    zebMath::cTransform<float>* getCameraTransform() const;
    // Turns the camera at its position towards the target, the up vector upwards; the
    // viewing distance becomes the distance to the target.
    void lookAt(const zebMath::cTuple<float>* target, const zebMath::cTuple<float>* up);
    void lookAt(const zebMath::cTuple<float>* target);
    void setLookAt(const zebMath::cTuple<float>* position, const zebMath::cTuple<float>* target,
                   const zebMath::cTuple<float>* up);
    // New vectors: the camera's y, x and -z axes in world coordinates.
    zebMath::cVector3<float>* getUpVector() const;
    zebMath::cVector3<float>* getRightVector() const;
    zebMath::cVector3<float>* getViewDirection() const;
    // A new point: where the camera looks (position plus the viewing distance along the view).
    zebMath::cPoint3<float>* getLookAtPoint() const;

    // Navigation; quaternions act in world axes (rotate, orbit) or camera axes (orbitLocal).
    void rotate(const zebMath::Quaternion<float>& rotation);
    void pitch(const float& angle);
    void yaw(const float& angle);
    void roll(const float& angle);
    // Turns about the point looked at, which stays where it is.
    void orbit(const zebMath::Quaternion<float>& rotation);
    void orbitLocal(const zebMath::Quaternion<float>& rotation);
    // Along the right, up and view vectors.
    void move(const zebMath::cTuple<float>* amounts);
    void moveRight(const float& distance);
    void moveUp(const float& distance);
    void moveForward(const float& distance);
    // Forward, shortening the viewing distance (to 0.01 at least).
    void dolly(const float& distance);
    void viewAll(const zebGeometry::cBoundingBox* box);
    // Near and far around the box's centre at its largest side's distance.
    void fitNearAndFarDistances(const zebGeometry::cBoundingBox* box);

    // The rotation of an angle (radians) about an axis (normalised when not zero).
    static zebMath::Quaternion<float> axisAngle(const zebMath::Vector3<float>& axis, float angle);

protected:
    // Enabled, no box; a null transform stands at (0, 0, 1) unturned.
    cCamera(zebMath::cComponentTransform<float>* transform, const float& viewingDistance, const float& nearDistance,
            const float& farDistance, const float& aspectRatio);
    // Copies of the placement and the numbers; no resize policy or post-projection transform.
    cCamera(const cCamera& other);

    zebMath::Vector3<float> getPositionVector() const;
    zebMath::Quaternion<float> getOrientationQuaternion() const;
    void setPositionVector(const zebMath::Vector3<float>& position);
    void setOrientationQuaternion(const zebMath::Quaternion<float>& orientation);
    // The axes of the orientation (columns of its rotation).
    zebMath::Vector3<float> getAxis(int column) const;
    // A new transform: the projection followed by the post-projection transform when one is
    // set (then a copy of that transform holding the product).
    zebMath::cTransform<float>* createPostProjected(const zebMath::Matrix4<float>& projection) const;

private:
    void followNearDistance(zebCore::cNumber<float>* from, zebCore::cNumber<float>* to);

    zebTypes::tPointer<zebMath::cComponentTransform<float>> mComponentTransform;
    zebTypes::tPointer<zebCore::cNumber<float>> mViewingDistance;
    zebTypes::tPointer<zebCore::cNumber<float>> mNearDistance;
    zebTypes::tPointer<zebCore::cNumber<float>> mFarDistance;
    zebTypes::tPointer<zebCore::cNumber<float>> mAspectRatio;
    zebTypes::tPointer<const zebUI::cResizePolicyType> mResizePolicy;
    zebTypes::tPointer<zebMath::cTransform<float>> mPostProjectionTransform;
    zebTypes::tPointer<cCameraListener> mListener;
};

} // namespace zebGraphics
