#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Geometry/cBoundingBox.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"

namespace zebImaging {

// The camera and image geometry a scene was pre-rendered with: image size, a scale, the
// transform from volume to world coordinates, the body's box, and a perspective camera (eye,
// target, up, vertical field of view in degrees, near and far planes). Derives the matrices
// from world or volume coordinates to image pixels (x right, y towards up, depth 0 at the
// near plane and 1 at the far one) and their inverses. Row-major matrices applied to column
// vectors, single precision. No event producer; getters hand out the held value objects.
class cRenderParameters : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderParameters)
    static const zebCore::cProperty* DIMENSION_PROPERTY;
    static const zebCore::cProperty* SCALE_PROPERTY;
    static const zebCore::cProperty* VOLUME_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* BOUNDING_BOX_PROPERTY;
    static const zebCore::cProperty* NEAR_PLANE_PROPERTY;
    static const zebCore::cProperty* FAR_PLANE_PROPERTY;
    static const zebCore::cProperty* FIELD_OF_VIEW_PROPERTY;
    static const zebCore::cProperty* EYE_PROPERTY;
    static const zebCore::cProperty* TARGET_PROPERTY;
    static const zebCore::cProperty* UP_PROPERTY;

    // Degrees to radians, the single-precision number nearest to pi / 180.
    static constexpr float DEGREES_TO_RADIANS = 0.017453292f;

    // Scale 1, everything else missing.
    cRenderParameters();
    // Copies of the other's values.
    cRenderParameters(const cRenderParameters& other);
    cRenderParameters& operator=(const cRenderParameters&) = delete;
    ~cRenderParameters() override;

    zebMath::cDimension2<int>* getDimension() const { return mDimension.get(); }
    bool setDimension(zebMath::cDimension2<int>* dimension);
    // Never null.
    zebCore::cNumber<float>* getScale() const { return mScale.get(); }
    // Refuses null.
    bool setScale(zebCore::cNumber<float>* scale);
    zebMath::cTransform<float>* getVolumeTransform() const { return mVolumeTransform.get(); }
    bool setVolumeTransform(zebMath::cTransform<float>* transform);
    zebGeometry::cBoundingBox* getBoundingBox() const { return mBoundingBox.get(); }
    bool setBoundingBox(zebGeometry::cBoundingBox* box);
    zebCore::cNumber<float>* getNearPlane() const { return mNearPlane.get(); }
    bool setNearPlane(zebCore::cNumber<float>* nearPlane);
    zebCore::cNumber<float>* getFarPlane() const { return mFarPlane.get(); }
    bool setFarPlane(zebCore::cNumber<float>* farPlane);
    zebCore::cNumber<float>* getFieldOfView() const { return mFieldOfView.get(); }
    bool setFieldOfView(zebCore::cNumber<float>* fieldOfView);
    zebMath::cPoint3<float>* getEye() const { return mEye.get(); }
    bool setEye(zebMath::cPoint3<float>* eye);
    zebMath::cPoint3<float>* getTarget() const { return mTarget.get(); }
    bool setTarget(zebMath::cPoint3<float>* target);
    zebMath::cVector3<float>* getUp() const { return mUp.get(); }
    bool setUp(zebMath::cVector3<float>* up);

    // New copies of the other's values (null where the other has none); not the camera.
    void copyFrom(const cRenderParameters& other);
    // Per value a copy of the primary's, else of the secondary's; the scale is the primary's
    // unless it is 1.
    void combine(const cRenderParameters& primary, const cRenderParameters& secondary);

    // The camera of these parameters, made at the first call and kept as it was made then:
    // eye, target and up, the planes, the aspect ratio and the field of view in radians.
    // Missing values (and a dimension with a zero side) leave the camera's own.
    zebGraphics::cPerspectiveCamera* getCamera();

    // New transforms for the caller; null when an input is missing (see the class comment).
    zebMath::cTransform<float>* createVolumeTransform() const;
    zebMath::cTransform<float>* createInverseVolumeTransform() const;
    zebMath::cTransform<float>* createWorldToImageTransform() const;
    zebMath::cTransform<float>* createImageToWorldTransform() const;
    zebMath::cTransform<float>* createVolumeToImageTransform() const;
    zebMath::cTransform<float>* createImageToVolumeTransform() const;

    // M × (x, y, z, 1), x, y, z divided by w unless w is 1 or |w| is at most 1e-15.
    static zebMath::Vector3<float> mapPoint(const zebMath::Matrix4<float>& matrix, const zebMath::Vector3<float>& point);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    // W × P × L × X into the result; false when a camera value is missing.
    bool imageMatrix(const zebMath::Matrix4<float>& volume, zebMath::Matrix4<float>& result) const;

    zebTypes::tPointer<zebMath::cDimension2<int>> mDimension;
    zebTypes::tPointer<zebCore::cNumber<float>> mScale;
    zebTypes::tPointer<zebMath::cTransform<float>> mVolumeTransform;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mBoundingBox;
    zebTypes::tPointer<zebCore::cNumber<float>> mNearPlane;
    zebTypes::tPointer<zebCore::cNumber<float>> mFarPlane;
    zebTypes::tPointer<zebCore::cNumber<float>> mFieldOfView;
    zebTypes::tPointer<zebMath::cPoint3<float>> mEye;
    zebTypes::tPointer<zebMath::cPoint3<float>> mTarget;
    zebTypes::tPointer<zebMath::cVector3<float>> mUp;
    zebTypes::tPointer<zebGraphics::cPerspectiveCamera> mCamera;
};

} // namespace zebImaging
