#pragma once

#include "Graphics/Cameras/cCamera.h"

namespace zebGraphics {

// A camera with a perspective projection of a vertical opening angle (radians).
class cPerspectiveCamera : public cCamera
{
public:
    ZEB_DECLARE_CLASS(cPerspectiveCamera)
    static const zebCore::cProperty* FIELD_OF_VIEW_PROPERTY;

    // At (0, 0, 1) unturned, viewing distance 5, near 0.5, far 10, aspect 1, opening pi/4.
    cPerspectiveCamera();
    cPerspectiveCamera(const cPerspectiveCamera& other);
    ~cPerspectiveCamera() override;

    cGraphicsObject* clone() const override { return new cPerspectiveCamera(*this); }
    // A new zebGraphics::cGLPerspectiveCamera.
    cGLGraphicsObject* createGLObject() const override;
    // Only from a perspective camera (or one derived from it): the base's values and the
    // opening angle.
    bool assign(const cCamera* other) override;
    // The perspective projection, after which the post-projection transform applies.
    zebMath::cTransform<float>* getProjectionTransform() const override;
    // Turns to the orientation and backs off along the view until the box's bounding sphere
    // fills the narrower opening; the far distance never shrinks.
    void viewAll(const zebGeometry::cBoundingBox* box, const zebMath::cTuple<float>* orientation) override;
    // Looks at the box's centre with the up vector from that distance.
    void viewAllWithUp(const zebGeometry::cBoundingBox* box, const zebMath::cTuple<float>* up) override;
    // Opens the view just enough to take in the box's bounding sphere around the line of
    // sight, between 1 and 90 degrees.
    void fitFieldOfView(const zebGeometry::cBoundingBox* box);

    zebCore::cNumber<float>* getFieldOfView() const { return mFieldOfView.get(); }
    // Refuses null.
    bool setFieldOfView(zebCore::cNumber<float>* fieldOfView);

    // The distance, far and near distances of the fit (centre and radius of the box).
    struct sFit
    {
        zebMath::Vector3<float> centre;
        float radius;
        float distance;
        float farDistance;
        float nearDistance;
    };
    sFit fit(const zebGeometry::cBoundingBox* box) const;

private:
    void applyFit(const sFit& fit);

    zebTypes::tPointer<zebCore::cNumber<float>> mFieldOfView;
};

} // namespace zebGraphics
