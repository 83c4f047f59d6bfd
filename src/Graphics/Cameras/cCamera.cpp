/*
 * Implements the state and geometry that concrete cameras build on: placement, clipping numbers,
 * view matrix and navigation. Position and orientation live in the component transform; movements
 * derive the axes from the orientation, compute in plain vectors and write the result back. The
 * viewing distance ties the position to the point looked at: lookAt sets it, orbiting holds it and
 * dolly changes it. A listener on the near-distance number corrects values that are too small and
 * has to move along when that number object is replaced.
 */
#include "Graphics/Cameras/cCamera.h"

#include <algorithm>
#include <cmath>

#include "Geometry/Vector3Ops.h"

namespace zebGraphics {

namespace {

using zebMath::Matrix4;
using zebMath::Quaternion;
using zebMath::Vector3;

using zebGeometry::vector3Ops::operator+;
using zebGeometry::vector3Ops::operator-;
using zebGeometry::vector3Ops::operator*;
using zebGeometry::vector3Ops::cross;
using zebGeometry::vector3Ops::dot;
using zebGeometry::vector3Ops::length;

// Writes up to three leading values through the address of x, so x, y and z have to lie next to
// each other in that order. A null tuple or a missing component leaves the vector's default.
Vector3<float> vectorOf(const zebMath::cTuple<float>* tuple)
{
    Vector3<float> v;
    if (tuple == nullptr)
        return v;
    const float* values = tuple->getValues();
    const int n = std::min(tuple->getSize(), 3);
    float* out = &v.x;
    for (int i = 0; i < n; ++i)
        out[i] = values[i];
    return v;
}

} // namespace

cCamera::cCameraListener::cCameraListener(cCamera* camera)
    : mCamera(camera)
{
}

// Answers true only when it has rewritten the proposed value. Events from a source other than the
// camera's present near number are ignored, as are events after detach. A proposed 0.05 becomes
// 0.1, while 2 passes untouched.
bool cCamera::cCameraListener::modifiableChange(zebCore::cModifiableChangeEvent* event)
{
    if (mCamera == nullptr || event == nullptr || event->getSource() != mCamera->getNearDistance())
        return false;
    auto* proposed = dynamic_cast<zebCore::cNumber<float>*>(event->getModifiedValue());
    if (proposed == nullptr || !(proposed->get() < 0.1f))
        return false;
    proposed->set(0.1f);
    return true;
}

cCamera::cCamera(zebMath::cComponentTransform<float>* transform, const float& viewingDistance,
                 const float& nearDistance, const float& farDistance, const float& aspectRatio)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mComponentTransform(transform)
    , mViewingDistance(new zebCore::cNumber<float>(viewingDistance))
    , mNearDistance(new zebCore::cNumber<float>(nearDistance))
    , mFarDistance(new zebCore::cNumber<float>(farDistance))
    , mAspectRatio(new zebCore::cNumber<float>(aspectRatio))
    , mListener(new cCameraListener(this))
{
    setBoundingBox(nullptr);
    if (!mComponentTransform) {
        mComponentTransform = new zebMath::cComponentTransform<float>();
        const float position[3] = {0.0f, 0.0f, 1.0f};
        mComponentTransform->getPosition()->setValues(position, 3);
    }
    followNearDistance(nullptr, mNearDistance.get());
}

// The numbers are new objects, so changing one camera's distances leaves the other's alone, and
// the listener is new because it points back at the one camera it serves.
cCamera::cCamera(const cCamera& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mComponentTransform(
          dynamic_cast<zebMath::cComponentTransform<float>*>(other.mComponentTransform->clone()))
    , mViewingDistance(new zebCore::cNumber<float>(other.mViewingDistance->get()))
    , mNearDistance(new zebCore::cNumber<float>(other.mNearDistance->get()))
    , mFarDistance(new zebCore::cNumber<float>(other.mFarDistance->get()))
    , mAspectRatio(new zebCore::cNumber<float>(other.mAspectRatio->get()))
    , mListener(new cCameraListener(this))
{
    followNearDistance(nullptr, mNearDistance.get());
}

cCamera::~cCamera()
{
    // The listener has to leave the near number while both are still held. Detaching it then
    // clears its pointer to this camera, so that a reference to the listener kept elsewhere can't
    // lead to a destroyed object.
    followNearDistance(mNearDistance.get(), nullptr);
    mListener->detach();
    mListener = nullptr;
    mPostProjectionTransform = nullptr;
    mResizePolicy = nullptr;
    mAspectRatio = nullptr;
    mFarDistance = nullptr;
    mNearDistance = nullptr;
    mViewingDistance = nullptr;
    mComponentTransform = nullptr;
}

void cCamera::followNearDistance(zebCore::cNumber<float>* from, zebCore::cNumber<float>* to)
{
    if (from != nullptr)
        from->removeModifiableChangeListener(mListener.get());
    if (to != nullptr)
        to->addModifiableChangeListener(mListener.get());
}

// Properties are matched by pointer identity. The resize policy is absent from this chain because
// it is held as a pointer to const, which this return type can't carry; getConstPropertyValue
// answers for it.
zebCore::cObject* cCamera::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr) {
        if (property == COMPONENT_TRANSFORM_PROPERTY)
            return mComponentTransform.get();
        if (property == VIEWING_DISTANCE_PROPERTY)
            return mViewingDistance.get();
        if (property == NEAR_DISTANCE_PROPERTY)
            return mNearDistance.get();
        if (property == FAR_DISTANCE_PROPERTY)
            return mFarDistance.get();
        if (property == ASPECT_RATIO_PROPERTY)
            return mAspectRatio.get();
        if (property == POST_PROJECTION_TRANSFORM)
            return mPostProjectionTransform.get();
    }
    return cGraphicsObject::getPropertyValue(property);
}

const zebCore::cObject* cCamera::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property != nullptr && property == RESIZE_POLICY_PROPERTY)
        return mResizePolicy.get();
    return zebCore::cObject::getConstPropertyValue(property);
}

bool cCamera::setComponentTransform(zebMath::cComponentTransform<float>* transform)
{
    return setNonNullObjectProperty(this, COMPONENT_TRANSFORM_PROPERTY, mComponentTransform, transform);
}

bool cCamera::setViewingDistance(zebCore::cNumber<float>* distance)
{
    return setNonNullObjectProperty(this, VIEWING_DISTANCE_PROPERTY, mViewingDistance, distance);
}

bool cCamera::setNearDistance(zebCore::cNumber<float>* distance)
{
    // Both early returns have to come before the listener moves: a null would otherwise take the
    // clamp off the held number with nothing to replace it, and the number already held needs no
    // change.
    if (distance == nullptr)
        return false;
    if (distance == mNearDistance.get())
        return true;
    // The clamp follows the number the camera holds.
    followNearDistance(mNearDistance.get(), distance);
    return setObjectProperty(this, NEAR_DISTANCE_PROPERTY, mNearDistance, distance);
}

bool cCamera::setFarDistance(zebCore::cNumber<float>* distance)
{
    return setNonNullObjectProperty(this, FAR_DISTANCE_PROPERTY, mFarDistance, distance);
}

bool cCamera::setAspectRatio(zebCore::cNumber<float>* ratio)
{
    return setNonNullObjectProperty(this, ASPECT_RATIO_PROPERTY, mAspectRatio, ratio);
}

bool cCamera::setResizePolicy(const zebUI::cResizePolicyType* policy)
{
    return setNonNullObjectProperty(this, RESIZE_POLICY_PROPERTY, mResizePolicy, policy);
}

bool cCamera::setPostProjectionTransform(zebMath::cTransform<float>* transform)
{
    return setObjectProperty(this, POST_PROJECTION_TRANSFORM, mPostProjectionTransform, transform);
}

// The placement and the numbers are written into the objects this camera already holds, so
// pointers from the getters and listeners on the numbers stay valid. The near distance passes
// through this camera's own clamp. The resize policy object, by contrast, is shared by both
// cameras.
bool cCamera::assign(const cCamera* other)
{
    if (other == nullptr)
        return false;
    mComponentTransform->setMatrix(other->mComponentTransform->getMatrix());
    mViewingDistance->set(other->mViewingDistance->get());
    mNearDistance->set(other->mNearDistance->get());
    mFarDistance->set(other->mFarDistance->get());
    mAspectRatio->set(other->mAspectRatio->get());
    mResizePolicy = other->mResizePolicy.get();
    if (const zebMath::cTransform<float>* post = other->mPostProjectionTransform.get()) {
        // A camera without a post transform of its own takes a copy.
        if (mPostProjectionTransform)
            mPostProjectionTransform->setMatrix(post->getMatrix());
        else
            mPostProjectionTransform = new zebMath::cTransform<float>(post->getMatrix());
    } else {
        mPostProjectionTransform = nullptr;
    }
    return true;
}

// Depth runs from -1 at the near distance to 1 at the far one. With n = 1 and f = 3 the depth row
// holds -1 and -2, so z = -1 gives 1 - 2 = -1 and z = -3 gives 3 - 2 = 1. An aspect ratio of 2
// doubles y, which puts the edge at y = 0.5.
zebMath::cTransform<float>* cCamera::getProjectionTransform() const
{
    const float a = mAspectRatio->get();
    const float n = mNearDistance->get();
    const float f = mFarDistance->get();
    Matrix4<float> p;
    p(1, 1) = a;
    p(2, 2) = -2.0f / (f - n);
    p(2, 3) = -(f + n) / (f - n);
    return new zebMath::cTransform<float>(p);
}

Vector3<float> cCamera::getPositionVector() const
{
    const zebMath::cPoint3<float>* p = mComponentTransform->getPosition();
    return {p->x, p->y, p->z};
}

Quaternion<float> cCamera::getOrientationQuaternion() const
{
    return mComponentTransform->getOrientation()->getQuaternion();
}

void cCamera::setPositionVector(const Vector3<float>& position)
{
    mComponentTransform->getPosition()->setValues(&position.x, 3);
}

void cCamera::setOrientationQuaternion(const Quaternion<float>& orientation)
{
    mComponentTransform->getOrientation()->setQuaternion(orientation);
}

// Column 0 points right, 1 up and 2 backwards, which is why the view direction is taken with a
// minus. The matrix is rebuilt on each call, so an axis asked for after a turn is the turned one.
Vector3<float> cCamera::getAxis(int column) const
{
    const zebMath::Matrix3<float> r = Quaternion<float>::getRotationMatrix(getOrientationQuaternion());
    return {r(0, column), r(1, column), r(2, column)};
}

zebMath::cTransform<float>* cCamera::createPostProjected(const Matrix4<float>& projection) const
{
    const zebMath::cTransform<float>* post = mPostProjectionTransform.get();
    if (post == nullptr)
        return new zebMath::cTransform<float>(projection);
    zebMath::cTransform<float>* result = post->clone();
    // With column vectors the right-hand factor acts first, so the projection is applied before
    // the post transform.
    result->setMatrix(post->getMatrix() * projection);
    return result;
}

// The conjugate equals the inverse rotation only for a unit quaternion. For an unturned camera at
// (0, 0, 5) the world origin lands at (0, 0, -5), five units ahead.
zebMath::cTransform<float>* cCamera::getCameraTransform() const
{
    const Vector3<float> p = getPositionVector();
    Matrix4<float> r = Quaternion<float>::getRotationMatrix4(getOrientationQuaternion().getConjugate());
    Matrix4<float> t;
    t(0, 3) = -p.x;
    t(1, 3) = -p.y;
    t(2, 3) = -p.z;
    return new zebMath::cTransform<float>(r * t);
}

// Builds a frame whose z points from the target back to the camera. y is derived from z and x, so
// up need not be perpendicular to the view. From (0, 0, 5) towards the origin with up (0, 1, 0), z
// is (0, 0, 1), x is (1, 0, 0), y is (0, 1, 0) and the viewing distance becomes 5.
void cCamera::lookAt(const zebMath::cTuple<float>* target, const zebMath::cTuple<float>* up)
{
    const Vector3<float> p = getPositionVector();
    Vector3<float> z = p - vectorOf(target);
    const float d = length(z);
    if (d != 0.0f)
        z = (1.0f / d) * z;
    Vector3<float> x = cross(vectorOf(up), z);
    const float xLength = length(x);
    if (xLength != 0.0f)
        x = (1.0f / xLength) * x;
    const Vector3<float> y = cross(z, x);
    zebMath::Matrix3<float> rows;
    const Vector3<float> axes[3] = {x, y, z};
    for (int r = 0; r < 3; ++r) {
        rows(r, 0) = axes[r].x;
        rows(r, 1) = axes[r].y;
        rows(r, 2) = axes[r].z;
    }
    // The rows' quaternion is the inverse turn: its conjugate turns camera axes into x, y, z.
    const Quaternion<float> q = Quaternion<float>::fromRotationMatrix(rows);
    setOrientationQuaternion(Quaternion<float>(-q.x, -q.y, -q.z, q.w));
    mViewingDistance->set(d);
}

void cCamera::lookAt(const zebMath::cTuple<float>* target)
{
    zebTypes::tPointer<zebMath::cVector3<float>> up(getUpVector());
    lookAt(target, up.get());
}

void cCamera::setLookAt(const zebMath::cTuple<float>* position, const zebMath::cTuple<float>* target,
                        const zebMath::cTuple<float>* up)
{
    // The position goes first because lookAt measures direction and distance from it.
    setPositionVector(vectorOf(position));
    lookAt(target, up);
}

zebMath::cVector3<float>* cCamera::getUpVector() const
{
    const Vector3<float> v = getAxis(1);
    return new zebMath::cVector3<float>(v.x, v.y, v.z);
}

zebMath::cVector3<float>* cCamera::getRightVector() const
{
    const Vector3<float> v = getAxis(0);
    return new zebMath::cVector3<float>(v.x, v.y, v.z);
}

zebMath::cVector3<float>* cCamera::getViewDirection() const
{
    const Vector3<float> v = getAxis(2);
    return new zebMath::cVector3<float>(-v.x, -v.y, -v.z);
}

zebMath::cPoint3<float>* cCamera::getLookAtPoint() const
{
    const Vector3<float> l = getPositionVector() - mViewingDistance->get() * getAxis(2);
    return new zebMath::cPoint3<float>(l.x, l.y, l.z);
}

Quaternion<float> cCamera::axisAngle(const Vector3<float>& axis, float angle)
{
    Vector3<float> a = axis;
    const float l = length(a);
    if (l != 0.0f)
        a = (1.0f / l) * a;
    const float s = std::sin(angle / 2.0f);
    return Quaternion<float>(a.x * s, a.y * s, a.z * s, std::cos(angle / 2.0f));
}

// Multiplying on the left applies the new turn after the present one. pitch, yaw and roll pass the
// camera's current axes as world vectors and so turn it about itself.
void cCamera::rotate(const Quaternion<float>& rotation) { setOrientationQuaternion(rotation * getOrientationQuaternion()); }

void cCamera::pitch(const float& angle) { rotate(axisAngle(getAxis(0), angle)); }

void cCamera::yaw(const float& angle) { rotate(axisAngle(getAxis(1), angle)); }

void cCamera::roll(const float& angle) { rotate(axisAngle(-1.0f * getAxis(2), angle)); }

// The looked-at point has to be found before the turn and the position set after it, since
// getAxis(2) follows the orientation. From (0, 0, 5) with distance 5 the point is the origin; a
// turn that brings axis 2 to (1, 0, 0) puts the camera at (5, 0, 0).
void cCamera::orbit(const Quaternion<float>& rotation)
{
    const float d = mViewingDistance->get();
    const Vector3<float> lookedAt = getPositionVector() - d * getAxis(2);
    setOrientationQuaternion(rotation * getOrientationQuaternion());
    setPositionVector(lookedAt + d * getAxis(2));
}

void cCamera::orbitLocal(const Quaternion<float>& rotation)
{
    const float d = mViewingDistance->get();
    const Vector3<float> lookedAt = getPositionVector() - d * getAxis(2);
    // On the right, the rotation acts in the camera's own axes; the rest matches orbit.
    setOrientationQuaternion(getOrientationQuaternion() * rotation);
    setPositionVector(lookedAt + d * getAxis(2));
}

void cCamera::move(const zebMath::cTuple<float>* amounts)
{
    const Vector3<float> a = vectorOf(amounts);
    // Positive z means forward, against axis 2: unturned at (0, 0, 1), amounts of (1, 2, 3) lead
    // to (1, 2, -2).
    setPositionVector(getPositionVector() + a.x * getAxis(0) + a.y * getAxis(1) - a.z * getAxis(2));
}

void cCamera::moveRight(const float& distance) { setPositionVector(getPositionVector() + distance * getAxis(0)); }

void cCamera::moveUp(const float& distance) { setPositionVector(getPositionVector() + distance * getAxis(1)); }

void cCamera::moveForward(const float& distance) { setPositionVector(getPositionVector() - distance * getAxis(2)); }

// The looked-at point stays in place until the lower limit applies: a viewing distance of 5 less a
// step of 2 leaves 3, but 5 less 6 would be -1 and becomes 0.01, so the point moves on ahead of
// the camera. A negative step lengthens the distance.
void cCamera::dolly(const float& distance)
{
    moveForward(distance);
    mViewingDistance->set(std::max(mViewingDistance->get() - distance, 0.01f));
}

void cCamera::viewAll(const zebGeometry::cBoundingBox* box)
{
    zebTypes::tPointer<zebMath::cQuaternion<float>> orientation(
        new zebMath::cQuaternion<float>(getOrientationQuaternion()));
    viewAll(box, orientation.get());
}

// Measures depth along the view direction, not the straight distance to the centre. The margin is
// the whole largest side: half the box's diagonal is at most 0.87 of it, so the box fits however
// it is turned. From (0, 0, 10), unturned, a box from -1 to 1 on each axis gives near 10 - 2 = 8
// and far 12. From (0, 0, 1) near would be -1, which the listener raises to 0.1.
void cCamera::fitNearAndFarDistances(const zebGeometry::cBoundingBox* box)
{
    if (box == nullptr)
        return;
    const Vector3<float> minimum = vectorOf(box->getMinimumPoint());
    const Vector3<float> extent = vectorOf(box->getMaximumPoint()) - minimum;
    const Vector3<float> centre = minimum + 0.5f * extent;
    const float largest = std::max({extent.x, extent.y, extent.z});
    const float distance = -dot(centre - getPositionVector(), getAxis(2));
    mNearDistance->set(distance - largest);
    mFarDistance->set(distance + largest);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cCamera, ZEB_NO_FACTORY, zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, COMPONENT_TRANSFORM_PROPERTY, "component transform",
                    zebMath::cComponentTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, VIEWING_DISTANCE_PROPERTY, "viewing distance", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, NEAR_DISTANCE_PROPERTY, "near distance", zebCore::cNumber<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, FAR_DISTANCE_PROPERTY, "far distance", zebCore::cNumber<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, ASPECT_RATIO_PROPERTY, "aspect ratio", zebCore::cNumber<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, RESIZE_POLICY_PROPERTY, "resize policy", zebUI::cResizePolicyType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cCamera, POST_PROJECTION_TRANSFORM, "post projection transform",
                    zebMath::cTransform<float>, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebGraphics::cCamera::cCameraListener, ZEB_NO_FACTORY, zebCore::cModifiableChangeListener)
