/*
 * Keeps a box centred on the origin, with each edge length in a number object, and derives the
 * bounding box from these lengths. The cube listens to its three lengths, so both a new value
 * inside a number and a swap of the number through a setter end in updateBoundingBox. The
 * resolution stays outside this path. Listening has to be paired: it starts in the constructors,
 * moves with a swapped number and stops in the destructor.
 */
#include "Graphics/Objects/cCube.h"

#include "Graphics/Drawers/cGLCube.h"

namespace zebGraphics {

cCube::cCube()
    : cCube(1.0f, 1.0f, 1.0f)
{
}

cCube::cCube(const float& xLength, const float& yLength, const float& zLength)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mXLength(new zebCore::cNumber<float>(xLength))
    , mYLength(new zebCore::cNumber<float>(yLength))
    , mZLength(new zebCore::cNumber<float>(zLength))
    , mResolution(new zebCore::cNumber<int>(1))
{
    mXLength->addPropertyChangeListener(this);
    mYLength->addPropertyChangeListener(this);
    mZLength->addPropertyChangeListener(this);
    // The call is virtual, but during construction it runs this class's version even when a
    // derived class overrides it.
    updateBoundingBox();
}

cCube::cCube(const cCube& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , zebCore::cPropertyChangeListener()
    , mXLength(new zebCore::cNumber<float>(other.mXLength->get()))
    , mYLength(new zebCore::cNumber<float>(other.mYLength->get()))
    , mZLength(new zebCore::cNumber<float>(other.mZLength->get()))
    , mResolution(new zebCore::cNumber<int>(other.mResolution->get()))
{
    // The copy has new numbers, so it must register with them itself; without this its box would
    // not follow a changed length.
    mXLength->addPropertyChangeListener(this);
    mYLength->addPropertyChangeListener(this);
    mZLength->addPropertyChangeListener(this);
    updateBoundingBox();
}

cCube::~cCube()
{
    // The numbers are handed out by the getters and may outlive the cube; left registered, they
    // would call a destroyed listener.
    mXLength->removePropertyChangeListener(this);
    mYLength->removePropertyChangeListener(this);
    mZLength->removePropertyChangeListener(this);
}

cGLGraphicsObject* cCube::createGLObject() const { return new cGLCube(); }

zebCore::cObject* cCube::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr) {
        if (property == X_LENGTH_PROPERTY)
            return mXLength.get();
        if (property == Y_LENGTH_PROPERTY)
            return mYLength.get();
        if (property == Z_LENGTH_PROPERTY)
            return mZLength.get();
        if (property == RESOLUTION_PROPERTY)
            return mResolution.get();
    }
    return cGraphicsObject::getPropertyValue(property);
}

void cCube::setLength(const zebCore::cProperty* property, zebTypes::tPointer<zebCore::cNumber<float>>& member,
                      zebCore::cNumber<float>* length)
{
    if (length == nullptr)
        return;
    setObservedObjectProperty(this, property, member, length, this, nullptr, nullptr);
    // A swap changes the length without any value change inside the new number, so the box is
    // recomputed here and not left to propertyChange.
    updateBoundingBox();
}

void cCube::setXLength(zebCore::cNumber<float>* length) { setLength(X_LENGTH_PROPERTY, mXLength, length); }

void cCube::setYLength(zebCore::cNumber<float>* length) { setLength(Y_LENGTH_PROPERTY, mYLength, length); }

void cCube::setZLength(zebCore::cNumber<float>* length) { setLength(Z_LENGTH_PROPERTY, mZLength, length); }

bool cCube::setResolution(zebCore::cNumber<int>* resolution)
{
    return setNonNullObjectProperty(this, RESOLUTION_PROPERTY, mResolution, resolution);
}

// The event is not looked at: whichever length changed, all six limits are computed again.
void cCube::propertyChange(zebCore::cPropertyChangeEvent* event) { updateBoundingBox(); }

void cCube::updateBoundingBox()
{
    zebGeometry::cBoundingBox* box = getBoundingBox();
    if (box == nullptr) {
        box = new zebGeometry::cBoundingBox();
        setBoundingBox(box);
    }
    const float x = mXLength->get();
    const float y = mYLength->get();
    const float z = mZLength->get();
    // Lengths 1, 2 and 4 give a minimum of (-0.5, -1, -2) and a maximum of (0.5, 1, 2).
    const float lo[3] = {-0.5f * x, -0.5f * y, -0.5f * z};
    const float hi[3] = {0.5f * x, 0.5f * y, 0.5f * z};
    // Writes into the points of the existing box, so a holder of that box sees the new limits.
    box->getMinimumPoint()->setValues(lo, 3);
    box->getMaximumPoint()->setValues(hi, 3);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cCube, ZEB_FACTORY(zebGraphics::cCube), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cCube, X_LENGTH_PROPERTY, "x length", zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCube, Y_LENGTH_PROPERTY, "y length", zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCube, Z_LENGTH_PROPERTY, "z length", zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCube, RESOLUTION_PROPERTY, "resolution", zebCore::cNumber<int>, nullptr, nullptr)
