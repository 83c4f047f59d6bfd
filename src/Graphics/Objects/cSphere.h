#pragma once

#include "Core/Values/cNumber.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

// A sphere about the origin; its bounding box follows its radius.
class cSphere : public cGraphicsObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cSphere)
    static const zebCore::cProperty* RADIUS_PROPERTY;

    explicit cSphere(const float& radius = 1.0f);
    cSphere(const cSphere& other);
    ~cSphere() override;

    cGraphicsObject* clone() const override { return new cSphere(*this); }
    cGLGraphicsObject* createGLObject() const override;
    // The radius for RADIUS_PROPERTY, like the cube's numbers.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebCore::cNumber<float>* getRadius() const { return mRadius.get(); }
    // Ignores null; moves the listening and fires RADIUS_PROPERTY for another number.
    void setRadius(zebCore::cNumber<float>* radius);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    void updateBoundingBox();

    zebTypes::tPointer<zebCore::cNumber<float>> mRadius;
};

} // namespace zebGraphics
