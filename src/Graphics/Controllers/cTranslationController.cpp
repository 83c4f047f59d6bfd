/*
 * Holds the target, the constraint and the point pair of a pointer-driven move, and turns
 * coordinate changes of the current point into calls to translate, which a subclass supplies. The
 * listener on the current point first stores the old coordinates in the previous point, so
 * translate finds both ends of the step ready. The constructor attaches that listener,
 * setCurrentPoint moves it and the destructor takes it off.
 */
#include "Graphics/Controllers/cTranslationController.h"

#include "Graphics/Objects/cTransformGraphicsObject.h"

namespace zebGraphics {

cTranslationController::cTranslationController()
    : mConstraint(cManipulationConstraint::X_AXIS.get())
    , mCurrentPoint(new zebMath::cPoint3<float>())
    , mPreviousPoint(new zebMath::cPoint3<float>())
    , mIsAbsolutePosition(new zebCore::cBoolean(false))
    , mChangeListener(new cTranslationControllerChangeListener(this))
{
    // The initial point needs its listener from the start, since setCurrentPoint attaches one only
    // to a replacement.
    mCurrentPoint->addPropertyChangeListener(mChangeListener.get());
}

cTranslationController::~cTranslationController()
{
    mCurrentPoint->removePropertyChangeListener(mChangeListener.get());
    // Whoever still holds the listener after this can call it without reaching the destroyed
    // controller, as a null owner ends propertyChange at once.
    mChangeListener->detachOwner();
}

bool cTranslationController::setGraphicsObject(cGraphicsObject* object)
{
    return setObjectProperty(this, GRAPHICS_OBJECT_PROPERTY, mGraphicsObject, object);
}

bool cTranslationController::setComponentTransform(zebMath::cComponentTransform<float>* transform)
{
    return setObjectProperty(this, COMPONENT_TRANSFORM_PROPERTY, mComponentTransform, transform);
}

bool cTranslationController::setBoundingBox(zebGeometry::cBoundingBox* box)
{
    return setObjectProperty(this, BOUNDING_BOX_PROPERTY, mBoundingBox, box);
}

bool cTranslationController::setManipulationConstraint(const cManipulationConstraint* constraint)
{
    return setNonNullObjectProperty(this, MANIPULATION_CONSTRAINT_PROPERTY, mConstraint, constraint);
}

bool cTranslationController::setCurrentPoint(zebMath::cPoint3<float>* point)
{
    return setNonNullObservedObjectProperty(this, CURRENT_POINT_PROPERTY, mCurrentPoint, point,
                                            mChangeListener.get(), nullptr, nullptr);
}

bool cTranslationController::setIsAbsolutePosition(zebCore::cBoolean* absolute)
{
    return setNonNullObjectProperty(this, IS_ABSOLUTE_POSITION_PROPERTY, mIsAbsolutePosition, absolute);
}

zebMath::cComponentTransform<float>* cTranslationController::getTargetTransform() const
{
    // The controller's own transform counts only while no graphics object is set. An object that
    // is no transform node gives null, with no fallback to mComponentTransform.
    if (mGraphicsObject) {
        const auto* node = dynamic_cast<const cTransformGraphicsObject*>(mGraphicsObject.get());
        return node != nullptr ? node->getComponentTransform() : nullptr;
    }
    return mComponentTransform.get();
}

void cTranslationController::cTranslationControllerChangeListener::propertyChange(
    zebCore::cPropertyChangeEvent* event)
{
    // While disabled, the previous point is not updated either. The next change after enabling
    // brings its own old value, so the movement made in between is not applied as one jump.
    if (mOwner == nullptr || event == nullptr || !mOwner->getEnabled()->get())
        return;
    // The old value must be a point of floats; a null or another type fails the cast and the event
    // is dropped before the previous point is touched.
    const auto* old = dynamic_cast<const zebMath::cPoint3<float>*>(event->getOldValue());
    if (old == nullptr)
        return;
    const float values[3] = {old->x, old->y, old->z};
    // Written into the existing point before translate runs, which would otherwise measure from an
    // outdated start. When the current point goes from (1, 0, 0) to (3, 0, 0), the previous point
    // becomes (1, 0, 0) and translate sees a step of 2 along x.
    mOwner->getPreviousPoint()->setValues(values, 3);
    mOwner->translate();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTranslationController, ZEB_NO_FACTORY, zebUtilities::cController)
ZEB_DEFINE_PROPERTY(zebGraphics::cTranslationController, GRAPHICS_OBJECT_PROPERTY, "graphics object",
                    zebGraphics::cGraphicsObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTranslationController, COMPONENT_TRANSFORM_PROPERTY, "component transform",
                    zebMath::cComponentTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTranslationController, BOUNDING_BOX_PROPERTY, "bounding box",
                    zebGeometry::cBoundingBox, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTranslationController, MANIPULATION_CONSTRAINT_PROPERTY, "manipulation constraint",
                    zebGraphics::cManipulationConstraint, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTranslationController, CURRENT_POINT_PROPERTY, "current point",
                    zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTranslationController, IS_ABSOLUTE_POSITION_PROPERTY, "is absolute point",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebGraphics::cTranslationController::cTranslationControllerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
