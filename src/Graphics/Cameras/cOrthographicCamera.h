#pragma once

#include "Graphics/Cameras/cCamera.h"
#include "Math/Tuples/cDimension.h"

namespace zebGraphics {

// A camera with an orthographic projection of a box of the dimensions' height (the width
// following through the aspect ratio, which the camera keeps at width / height).
class cOrthographicCamera : public cCamera, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cOrthographicCamera)
    static const zebCore::cProperty* DIMENSIONS_PROPERTY;

    // As the perspective camera's defaults, dimensions 2 by 2.
    cOrthographicCamera();
    cOrthographicCamera(const cOrthographicCamera& other);
    ~cOrthographicCamera() override;

    cGraphicsObject* clone() const override { return new cOrthographicCamera(*this); }
    // A new zebGraphics::cGLOrthographicCamera.
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // Only from an orthographic camera: the base's values and the dimensions' values.
    bool assign(const cCamera* other) override;
    zebMath::cTransform<float>* getProjectionTransform() const override;
    // An orthographic camera is not fitted to boxes.
    void viewAll(const zebGeometry::cBoundingBox*, const zebMath::cTuple<float>*) override {}
    void viewAllWithUp(const zebGeometry::cBoundingBox*, const zebMath::cTuple<float>*) override {}

    zebMath::cDimension2<int>* getDimensions() const { return mDimensions.get(); }
    // Refuses null; follows the new dimensions and updates the aspect ratio (also for the
    // dimensions already held).
    bool setDimensions(zebMath::cDimension2<int>* dimensions);
    // Aspect ratio := width / height, unless either is 0.
    void updateAspectRatio();

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebMath::cDimension2<int>> mDimensions;
};

} // namespace zebGraphics
