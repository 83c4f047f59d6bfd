/*
 * Keeps a sphere's radius as an observed number and derives the bounding box from it. Both
 * constructors and setRadius attach the sphere to its number as listener, so a change of the value
 * arrives in propertyChange and rebuilds the box just as a change of the number does.
 */
#include "Graphics/Objects/cSphere.h"

#include "Graphics/Drawers/cGLSphere.h"

namespace zebGraphics {

cSphere::cSphere(const float& radius)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mRadius(new zebCore::cNumber<float>(radius))
{
    // Listening starts before the first box is built; from here on a new value in the number
    // reaches propertyChange.
    mRadius->addPropertyChangeListener(this);
    updateBoundingBox();
}

cSphere::cSphere(const cSphere& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , zebCore::cPropertyChangeListener()
    , mRadius(new zebCore::cNumber<float>(other.mRadius->get()))
{
    // The copy has a number of its own, so it must listen to that one; later changes to the other
    // sphere's radius do not reach it.
    mRadius->addPropertyChangeListener(this);
    updateBoundingBox();
}

// The number may be held elsewhere and outlive the sphere, so it must not keep a listener that is
// gone.
cSphere::~cSphere() { mRadius->removePropertyChangeListener(this); }

cGLGraphicsObject* cSphere::createGLObject() const { return new cGLSphere(); }

zebCore::cObject* cSphere::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == RADIUS_PROPERTY)
        return mRadius.get();
    return cGraphicsObject::getPropertyValue(property);
}

void cSphere::setRadius(zebCore::cNumber<float>* radius)
{
    if (radius == nullptr)
        return;
    // Swapping the number is no change of the number's own value, so the box is rebuilt explicitly
    // afterwards.
    setObservedObjectProperty(this, RADIUS_PROPERTY, mRadius, radius, this, nullptr, nullptr);
    updateBoundingBox();
}

void cSphere::propertyChange(zebCore::cPropertyChangeEvent* event) { updateBoundingBox(); }

void cSphere::updateBoundingBox()
{
    zebGeometry::cBoundingBox* box = getBoundingBox();
    if (box == nullptr) {
        box = new zebGeometry::cBoundingBox();
        setBoundingBox(box);
    }
    // The box is centred on the origin: radius 2 gives the corners (-2, -2, -2) and (2, 2, 2).
    const float r = mRadius->get();
    const float lo[3] = {-r, -r, -r};
    const float hi[3] = {r, r, r};
    box->getMinimumPoint()->setValues(lo, 3);
    box->getMaximumPoint()->setValues(hi, 3);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cSphere, ZEB_FACTORY(zebGraphics::cSphere), zebGraphics::cGraphicsObject,
                 zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebGraphics::cSphere, RADIUS_PROPERTY, "radius", zebCore::cNumber<float>, nullptr, nullptr)
