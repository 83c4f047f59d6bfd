/*
 * Keeps one change listener registered on a plane and on the transforms chosen by a set of flags,
 * and passes their events to the owner's hooks. The flags outlive the plane: they can be set while
 * no plane is present and take effect when one arrives. Both setFlag and setOrientedPlane register
 * through attach, which picks the source from the current plane. Events come back through the
 * nested change listener, which compares the event's source with the plane's present transforms to
 * choose a hook.
 */
#include "Geometry/cOrientedPlaneListener.h"

#include "Geometry/cOrientedPlane.h"

namespace zebGeometry {

cOrientedPlaneListener::cOrientedPlaneListener()
    : mChangeListener(new cOrientedPlaneListenerChangeListener(this))
{
}

cOrientedPlaneListener::~cOrientedPlaneListener()
{
    // Unregisters from the plane and its transforms while the owner is still whole; detachOwner
    // then clears the back pointer, so a change listener that something else still holds ignores
    // later calls.
    setOrientedPlane(nullptr);
    mChangeListener->detachOwner();
}

// Does not look at mFlags: callers must keep additions and removals paired.
void cOrientedPlaneListener::attach(int flag, bool add)
{
    if (mPlane == nullptr)
        return;
    cOrientedPlaneListenerChangeListener* listener = mChangeListener.get();
    zebCore::cEventProducer* source = nullptr;
    if (flag == TRANSFORM)
        source = mPlane->getTransform();
    else if (flag == PARENT_TRANSFORM || flag == PARENT_TRANSFORM_MODIFIABLE)
        source = mPlane->getParentTransform();
    else
        source = mPlane->getChildTransform();
    // A plane may have no component transform at its parent or child index; the flag then stays
    // set with nothing registered.
    if (source == nullptr)
        return;
    const bool modifiable = flag == PARENT_TRANSFORM_MODIFIABLE || flag == CHILD_TRANSFORM_MODIFIABLE;
    if (modifiable) {
        if (add)
            source->addModifiableChangeListener(listener);
        else
            source->removeModifiableChangeListener(listener);
    } else {
        if (add)
            source->addPropertyChangeListener(listener);
        else
            source->removePropertyChangeListener(listener);
    }
}

void cOrientedPlaneListener::setFlag(int flag, bool on)
{
    // Stops a repeated call from registering the listener twice or removing it twice.
    if (hasFlag(flag) == on)
        return;
    // With flags 1, turning on 8 gives 9; turning off 1 then leaves 8.
    mFlags = on ? (mFlags | flag) : (mFlags & ~flag);
    attach(flag, on);
}

void cOrientedPlaneListener::setOrientedPlane(cOrientedPlane* plane)
{
    if (plane == mPlane)
        return;
    static constexpr int FLAGS[] = {TRANSFORM, PARENT_TRANSFORM, PARENT_TRANSFORM_MODIFIABLE, CHILD_TRANSFORM,
                                    CHILD_TRANSFORM_MODIFIABLE};
    cOrientedPlaneListenerChangeListener* listener = mChangeListener.get();
    // The old plane must be detached before mPlane changes, because attach finds its sources
    // through mPlane.
    if (mPlane != nullptr) {
        mPlane->removeObjectListener(listener);
        mPlane->removePropertyChangeListener(listener);
        for (int flag : FLAGS)
            if (hasFlag(flag))
                attach(flag, false);
    }
    mPlane = plane;
    mPlaneObject = plane;
    if (mPlane != nullptr) {
        mPlane->addObjectListener(listener);
        mPlane->addPropertyChangeListener(listener);
        for (int flag : FLAGS)
            if (hasFlag(flag))
                attach(flag, true);
    }
}

cOrientedPlaneListener::cOrientedPlaneListenerChangeListener::cOrientedPlaneListenerChangeListener(
    cOrientedPlaneListener* owner)
    : mOwner(owner)
{
}

void cOrientedPlaneListener::cOrientedPlaneListenerChangeListener::objectReleased(zebCore::cObject* object)
{
    if (mOwner == nullptr || object == nullptr || object != mOwner->mPlaneObject)
        return;
    if (object->isCounted()) {
        // Told before the plane's destructors run: it can still be detached from.
        mOwner->setOrientedPlane(nullptr);
    } else {
        // A plane that is not counted tells from its last destructor: only let go.
        mOwner->mPlane = nullptr;
        mOwner->mPlaneObject = nullptr;
    }
}

void cOrientedPlaneListener::cOrientedPlaneListenerChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mOwner == nullptr || event == nullptr || mOwner->mPlane == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    cOrientedPlane* plane = mOwner->mPlane;
    // The first match wins: if the parent and child indices select the same transform, only the
    // parent hook runs. An event from any other source, such as the plane itself, reaches no hook.
    if (source == plane->getTransform())
        mOwner->transformChanged(event);
    else if (source == plane->getParentTransform())
        mOwner->parentTransformChanged(event);
    else if (source == plane->getChildTransform())
        mOwner->childTransformChanged(event);
}

bool cOrientedPlaneListener::cOrientedPlaneListenerChangeListener::modifiableChange(
    zebCore::cModifiableChangeEvent* event)
{
    if (mOwner == nullptr || event == nullptr || mOwner->mPlane == nullptr)
        return false;
    const zebCore::cEventProducer* source = event->getSource();
    cOrientedPlane* plane = mOwner->mPlane;
    // The hook's answer goes back to the caller unchanged; a source that is neither parent nor
    // child gives false.
    if (source == plane->getParentTransform())
        return mOwner->parentTransformModifiableChange(event);
    if (source == plane->getChildTransform())
        return mOwner->childTransformModifiableChange(event);
    return false;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cOrientedPlaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebGeometry::cOrientedPlaneListener::cOrientedPlaneListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
