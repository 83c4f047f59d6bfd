/*
 * Carries a local bounding box through a component transform and stores the result in the
 * inherited bounding box. One listener object watches the transform and both corner points of the
 * local box, and each event it gets leads to updateBoundingBox. The constructors attach that
 * listener, setComponentTransform moves it to a new transform, and the destructor detaches it and
 * cuts its link back to this object.
 */
#include "Graphics/Objects/cTransformGraphicsObject.h"

#include "Graphics/Drawers/cGLTransformGraphicsObject.h"

namespace zebGraphics {

cTransformGraphicsObject::cTransformGraphicsObject()
    : cTransformGraphicsObject(nullptr)
{
}

// Null is replaced by a new transform, so mComponentTransform is set from the start;
// updateBoundingBox and the copy constructor dereference it without a check.
cTransformGraphicsObject::cTransformGraphicsObject(zebMath::cComponentTransform<float>* transform)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mComponentTransform(transform != nullptr ? transform : new zebMath::cComponentTransform<float>())
    , mLocalBoundingBox(new zebGeometry::cBoundingBox())
    , mDrawLocalBoundingBox(new zebCore::cBoolean(false))
    , mChangeListener(new cTransformGraphicsObjectChangeListener(this))
{
    listen(true);
}

// The transform, the local box and the flag are all duplicated, and the copy gets a listener that
// points to itself; sharing the other's listener would update the wrong object.
cTransformGraphicsObject::cTransformGraphicsObject(const cTransformGraphicsObject& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mComponentTransform(static_cast<zebMath::cComponentTransform<float>*>(other.mComponentTransform->clone()))
    , mLocalBoundingBox(new zebGeometry::cBoundingBox(*other.mLocalBoundingBox))
    , mDrawLocalBoundingBox(new zebCore::cBoolean(other.mDrawLocalBoundingBox->get()))
    , mChangeListener(new cTransformGraphicsObjectChangeListener(this))
{
    listen(true);
}

cTransformGraphicsObject::~cTransformGraphicsObject()
{
    listen(false);
    // The listener is held by pointer and may outlive this object if something else still refers
    // to it; with the owner cleared, a late event does nothing.
    mChangeListener->detachOwner();
}

// Attaches or detaches the listener at all its sources. Both directions use the same list, so a
// source added here is also released by the destructor.
void cTransformGraphicsObject::listen(bool on)
{
    cTransformGraphicsObjectChangeListener* listener = mChangeListener.get();
    // The two corners are watched one by one, so changing both of them recomputes the bounding box
    // twice, the first time with one old corner.
    zebCore::cEventProducer* sources[] = {mComponentTransform.get(), mLocalBoundingBox->getMinimumPoint(),
                                          mLocalBoundingBox->getMaximumPoint()};
    for (zebCore::cEventProducer* source : sources) {
        if (on)
            source->addPropertyChangeListener(listener);
        else
            source->removePropertyChangeListener(listener);
    }
}

cGLGraphicsObject* cTransformGraphicsObject::createGLObject() const { return new cGLTransformGraphicsObject(); }

zebCore::cObject* cTransformGraphicsObject::getPropertyValue(const zebCore::cProperty* property)
{
    // The transform and the flag are handed out as the live objects, so an edit of the returned
    // transform is noticed by the listener.
    if (property != nullptr && property == COMPONENT_TRANSFORM_PROPERTY)
        return mComponentTransform.get();
    if (property != nullptr && property == DRAW_LOCAL_BOUNDING_BOX_PROPERTY)
        return mDrawLocalBoundingBox.get();
    return cGraphicsObject::getPropertyValue(property);
}

bool cTransformGraphicsObject::setComponentTransform(zebMath::cComponentTransform<float>* transform)
{
    // The setter is given the listener so that it leaves the old transform and joins the new one.
    const bool result = setNonNullObservedObjectProperty(this, COMPONENT_TRANSFORM_PROPERTY, mComponentTransform,
                                                         transform, mChangeListener.get(), nullptr, nullptr);
    // The listener hears of changes within a transform, not of its replacement, so the box is
    // recomputed here.
    updateBoundingBox();
    return result;
}

bool cTransformGraphicsObject::setDrawLocalBoundingBox(zebCore::cBoolean* draw)
{
    return setNonNullObjectProperty(this, DRAW_LOCAL_BOUNDING_BOX_PROPERTY, mDrawLocalBoundingBox, draw);
}

void cTransformGraphicsObject::updateBoundingBox()
{
    zebGeometry::cBoundingBox* box = getBoundingBox();
    // Without an inherited box there is nowhere to write the result, and none is created here.
    if (box == nullptr)
        return;
    // The local box carried through the transform, written straight into the inherited
    // box's points (minimum first), as a transformed copy would be.
    mLocalBoundingBox->transformed(mComponentTransform->getMatrix(), box);
}

void cTransformGraphicsObject::cTransformGraphicsObjectChangeListener::propertyChange(
    zebCore::cPropertyChangeEvent* event)
{
    if (mOwner != nullptr)
        mOwner->updateBoundingBox();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTransformGraphicsObject, ZEB_FACTORY(zebGraphics::cTransformGraphicsObject),
                 zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cTransformGraphicsObject, COMPONENT_TRANSFORM_PROPERTY, "component transform",
                    zebMath::cComponentTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTransformGraphicsObject, DRAW_LOCAL_BOUNDING_BOX_PROPERTY, "draw local bounding box",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebGraphics::cTransformGraphicsObject::cTransformGraphicsObjectChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
