/*
 * Holds the shared state of a pointer-driven rotation and turns coordinate changes of the current
 * point into calls to rotate, which a subclass supplies. One listener object sits on whichever
 * point is current; the constructor attaches it, setCurrentPoint moves it and the destructor takes
 * it off. The listener leaves the previous point alone, so rotate or its caller has to advance it.
 */
#include "Graphics/Controllers/cRotationController.h"

#include "Graphics/Objects/cTransformGraphicsObject.h"

namespace zebGraphics {

cRotationController::cRotationController()
    : mCurrentPoint(new zebMath::cPoint3<float>())
    , mPreviousPoint(new zebMath::cPoint3<float>())
    , mIsAbsolutePosition(new zebCore::cBoolean(false))
    , mChangeListener(new cRotationControllerChangeListener(this))
{
    // Attached here because setCurrentPoint moves the listening only when a point is replaced;
    // without this the initial point would never trigger rotate.
    mCurrentPoint->addPropertyChangeListener(mChangeListener.get());
}

cRotationController::~cRotationController()
{
    mCurrentPoint->removePropertyChangeListener(mChangeListener.get());
    // The listener is held by a shared pointer and may outlive the controller, so its raw owner
    // pointer is cleared; propertyChange then does nothing.
    mChangeListener->detachOwner();
}

bool cRotationController::setGraphicsObject(cGraphicsObject* object)
{
    return setObjectProperty(this, GRAPHICS_OBJECT_PROPERTY, mGraphicsObject, object);
}

bool cRotationController::setTransform(zebMath::cComponentTransform<float>* transform)
{
    return setObjectProperty(this, COMPONENT_TRANSFORM_PROPERTY, mTransform, transform);
}

zebMath::cComponentTransform<float>* cRotationController::getEffectiveTransform() const
{
    // A set graphics object takes precedence even when it is no transform node: the result is then
    // null, not mTransform, so callers must check for null.
    if (mGraphicsObject) {
        const auto* node = dynamic_cast<const cTransformGraphicsObject*>(mGraphicsObject.get());
        return node != nullptr ? node->getComponentTransform() : nullptr;
    }
    return mTransform.get();
}

bool cRotationController::setCurrentPoint(zebMath::cPoint3<float>* point)
{
    return setNonNullObservedObjectProperty(this, CURRENT_POINT_PROPERTY, mCurrentPoint, point,
                                            mChangeListener.get(), nullptr, nullptr);
}

void cRotationController::setPreviousPoint(zebMath::cPoint3<float>* point)
{
    // The given object itself becomes the previous point, so later changes made to it by the
    // caller show up here.
    if (point != nullptr)
        mPreviousPoint = point;
}

bool cRotationController::setIsAbsolutePosition(zebCore::cBoolean* absolute)
{
    return setNonNullObjectProperty(this, IS_ABSOLUTE_POSITION_PROPERTY, mIsAbsolutePosition, absolute);
}

void cRotationController::cRotationControllerChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // The owner test comes first because the later ones go through it. An event with no old value
    // is ignored.
    if (mOwner != nullptr && event != nullptr && event->getOldValue() != nullptr && mOwner->getEnabled()->get())
        mOwner->rotate();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cRotationController, ZEB_NO_FACTORY, zebUtilities::cController,
                 zebGraphics::cManipulationConstrainable)
ZEB_DEFINE_PROPERTY(zebGraphics::cRotationController, GRAPHICS_OBJECT_PROPERTY, "graphics object",
                    zebGraphics::cGraphicsObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRotationController, COMPONENT_TRANSFORM_PROPERTY, "transform",
                    zebMath::cComponentTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRotationController, CURRENT_POINT_PROPERTY, "current point",
                    zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRotationController, IS_ABSOLUTE_POSITION_PROPERTY, "is absolute point",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebGraphics::cRotationController::cRotationControllerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
