/*
 * Finds the bounded plane under the pointer and rotates, translates or trackball-turns planes as
 * the mouse is dragged. Moving the pointer runs findPlaneHit and stores the nearest hit; a press
 * keeps that hit and records the grab point, the child transform and the axis in the plane's local
 * frame. Rotate and translate drags compute the child transform from these press values, so they
 * do not accumulate from event to event. The trackball needs no hit: it turns the first plane's
 * parent transform step by step. A release or click clears the hit and the manipulating flag.
 */
#include "Graphics/Controllers/cMouseBoundedPlaneTransformManipulator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Geometry/SegmentDistance.h"
#include "Geometry/Vector3Ops.h"
#include "Geometry/cBoundingBox.h"
#include "Geometry/cRay.h"
#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Controllers/cTrackballOps.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Math/Matrices/cTransform.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Layout/cResizePolicyType.h"

namespace zebGraphics {

namespace {

using tVector = zebMath::Vector3<float>;
using tMatrix = zebMath::Matrix4<float>;
using tQuaternion = zebMath::Quaternion<float>;

constexpr float HIT_LIMIT = 0.0002f;

using zebGeometry::vector3Ops::operator+;
using zebGeometry::vector3Ops::operator-;
using zebGeometry::vector3Ops::operator*;
using zebGeometry::vector3Ops::cross;
using zebGeometry::vector3Ops::dot;

// A homogeneous point through a matrix, divided by w unless w is 1 or vanishingly small.
tVector map(const tMatrix& m, const tVector& p)
{
    const float x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
    const float y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
    const float z = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
    const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    // Without the guard, a point whose w is close to 0 would be divided into huge or infinite
    // coordinates.
    if (w == 1.0f || std::fabs(w) <= 1e-15f)
        return {x, y, z};
    return {x / w, y / w, z / w};
}

tMatrix inverseOf(const tMatrix& m)
{
    tMatrix inverse(m);
    inverse.invert();
    return inverse;
}

const tVector& unitAxis(int index)
{
    static const tVector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Wraps the index, so callers can pass index + 1 and index + 2 unchecked: 3 gives x, 4 gives
    // y, and -1 gives (-1 + 3) % 3 = 2, the z axis.
    return axes[((index % 3) + 3) % 3];
}

// What the trackball turns: the first plane's parent transform.
zebMath::cComponentTransform<float>* trackballTransform(zebCore::cList<zebGeometry::cBoundedPlane*>* planes)
{
    zebGeometry::cBoundedPlane* first = planes != nullptr && planes->size() > 0 ? planes->get(0) : nullptr;
    return first != nullptr ? first->getParentTransform() : nullptr;
}

} // namespace

cMouseBoundedPlaneTransformManipulator::cMouseBoundedPlaneTransformManipulator()
    : mTransformMode(cTransformMode::NO_TRANSFORM.get())
    , mAxis(cAxis::X_AXIS.get())
    , mHasPlaneHit(new zebCore::cBoolean(false))
    , mManipulating(new zebCore::cBoolean(false))
{
}

cMouseBoundedPlaneTransformManipulator::~cMouseBoundedPlaneTransformManipulator()
{
    // The boolean may be held elsewhere and outlive this object, so it must not keep a listener
    // that is gone.
    if (mObservedEnabled)
        mObservedEnabled->removePropertyChangeListener(this);
}

bool cMouseBoundedPlaneTransformManipulator::setPlaneHit(zebGeometry::cBoundedPlaneHit* hit)
{
    // The same hit again fires no event. The flag below is written in either case, so it is right
    // even after setHasPlaneHit has put another boolean in place.
    if (hit != mPlaneHit.get()) {
        zebTypes::tPointer<zebGeometry::cBoundedPlaneHit> old(mPlaneHit.get());
        mPlaneHit = hit;
        firePropertyChange(PLANE_HIT_PROPERTY, old.get(), hit);
    }
    mHasPlaneHit->set(mPlaneHit.get() != nullptr);
    return true;
}

bool cMouseBoundedPlaneTransformManipulator::setTransformMode(const cTransformMode* mode)
{
    if (mode == nullptr)
        return false;
    mTransformMode = mode;
    return true;
}

bool cMouseBoundedPlaneTransformManipulator::setAxis(const cAxis* axis)
{
    if (axis == nullptr)
        return false;
    // Takes effect at the next press, which derives the axis vectors that a drag uses.
    mAxis = axis;
    return true;
}

void cMouseBoundedPlaneTransformManipulator::setCamera(cCamera* camera) { mCamera = camera; }

bool cMouseBoundedPlaneTransformManipulator::setHasPlaneHit(zebCore::cBoolean* value)
{
    if (value == nullptr)
        return false;
    mHasPlaneHit = value;
    return true;
}

bool cMouseBoundedPlaneTransformManipulator::setManipulating(zebCore::cBoolean* value)
{
    if (value == nullptr)
        return false;
    mManipulating = value;
    return true;
}

bool cMouseBoundedPlaneTransformManipulator::setEnabled(zebCore::cBoolean* enabled)
{
    if (!zebUI::cMouseController::setEnabled(enabled))
        return false;
    // Listening moves from the former boolean to the new one; removing before adding avoids a
    // double registration when both are the same object.
    if (mObservedEnabled)
        mObservedEnabled->removePropertyChangeListener(this);
    mObservedEnabled = enabled;
    enabled->addPropertyChangeListener(this);
    // A boolean that is already false sends no change event, so the hit is dropped here.
    if (!enabled->get())
        setPlaneHit(nullptr);
    return true;
}

void cMouseBoundedPlaneTransformManipulator::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Dropping the hit on disabling also stops a rotate or translate drag, since
    // handleMouseMotionEvent needs mPlaneHit for those.
    if (event != nullptr && mObservedEnabled && event->getSource() == mObservedEnabled.get() &&
        !mObservedEnabled->get())
        setPlaneHit(nullptr);
}

bool cMouseBoundedPlaneTransformManipulator::canManipulate(zebGeometry::cBoundedPlaneHit* hit)
{
    return hit != nullptr;
}

void cMouseBoundedPlaneTransformManipulator::getScaleLimits(float& maximum, float& minimum)
{
    maximum = 10.0f;
    minimum = 0.0005f;
}

void cMouseBoundedPlaneTransformManipulator::requestRepaint()
{
    if (mComponent)
        mComponent->repaint();
}

bool cMouseBoundedPlaneTransformManipulator::viewSize(float& width, float& height) const
{
    // Without a component the arguments stay as they were; screenPosition then works with its
    // initial height of 0.
    if (!mComponent)
        return false;
    width = static_cast<float>(mComponent->getBounds()->getSize()->x);
    height = static_cast<float>(mComponent->getBounds()->getSize()->y);
    return true;
}

void cMouseBoundedPlaneTransformManipulator::screenPosition(const zebUI::cMouseEvent* event, float& x,
                                                            float& y) const
{
    float width = 0.0f;
    float height = 0.0f;
    viewSize(width, height);
    x = static_cast<float>(event->getLocation()->x);
    // Mouse y runs down and window y runs up: in a view 600 high, 150 becomes 450.
    y = height - static_cast<float>(event->getLocation()->y);
}

zebGeometry::cBoundedPlaneHit* cMouseBoundedPlaneTransformManipulator::findPlaneHit(zebUI::cMouseEvent* event)
{
    float w = 0.0f;
    float h = 0.0f;
    if (event == nullptr || !mCamera || !viewSize(w, h) || !mBoundedPlanes)
        return nullptr;
    zebTypes::tPointer<zebMath::cTransform<float>> view(mCamera->getCameraTransform());
    zebTypes::tPointer<zebMath::cTransform<float>> projection(mCamera->getProjectionTransform());
    // Has to precede the matrix product below, so that the pointer is tested against the
    // projection as adapted to the view's size.
    if (const zebUI::cResizePolicyType* policy = mCamera->getResizePolicy())
        zebUI::cResizePolicyType::applyToProjection(policy, projection.get(), static_cast<int>(w), static_cast<int>(h));
    tMatrix viewport;
    // Takes device coordinates -1 to 1 onto 0 to w, 0 to h and depth 0 to 1: with w = 800, x = -1
    // gives 0 and x = 1 gives 800.
    viewport(0, 0) = w / 2.0f;
    viewport(0, 3) = w / 2.0f;
    viewport(1, 1) = h / 2.0f;
    viewport(1, 3) = h / 2.0f;
    viewport(2, 2) = 0.5f;
    viewport(2, 3) = 0.5f;
    const tMatrix viewportInverse = inverseOf(viewport);
    float x = 0.0f;
    float y = 0.0f;
    screenPosition(event, x, y);
    // The pointer at depths 0 and 1 gives the ray's two ends in device coordinates. In a view of
    // 800 by 600, window position (400, 450) gives (0, 0.5, -1) and (0, 0.5, 1).
    const tVector nearPoint = map(viewportInverse, {x, y, 0.0f});
    const tVector farPoint = map(viewportInverse, {x, y, 1.0f});
    const tMatrix projected = projection->getMatrix() * view->getMatrix();

    zebTypes::tPointer<zebGeometry::cBoundedPlaneHit> best;
    const int n = mBoundedPlanes->size();
    for (int i = 0; i < n; ++i) {
        zebGeometry::cBoundedPlane* plane = mBoundedPlanes->get(i);
        if (plane == nullptr)
            continue;
        // Matrices apply from the right: the plane's own transform, then mPlacement, then view and
        // projection, then the viewport. The hit keeps the products with their inverses, so press
        // and the drags can go from window to plane without asking the camera again.
        const tMatrix object = mPlacement * plane->getTransform()->getMatrix();
        const tMatrix device = projected * object;
        const tMatrix window = viewport * device;
        zebTypes::tPointer<zebGeometry::cBoundedPlaneHit> hit(new zebGeometry::cBoundedPlaneHit(plane));
        hit->setBoundingBox(new zebGeometry::cBoundingBox(0.0f, 0.0f, 0.0f, plane->getSize()->x,
                                                          plane->getSize()->y, 0.0f));
        hit->setObjectTransform(new zebMath::cTransform<float>(object));
        hit->setInverseObjectTransform(new zebMath::cTransform<float>(inverseOf(object)));
        hit->setDeviceTransform(new zebMath::cTransform<float>(device));
        hit->setInverseDeviceTransform(new zebMath::cTransform<float>(inverseOf(device)));
        hit->setWindowTransform(new zebMath::cTransform<float>(window));
        hit->setInverseWindowTransform(new zebMath::cTransform<float>(inverseOf(window)));
        hit->setRay(new zebGeometry::cRay(new zebMath::cPoint3<float>(nearPoint.x, nearPoint.y, nearPoint.z),
                                          new zebMath::cPoint3<float>(farPoint.x, farPoint.y, farPoint.z)));
        if (!hit->findNearestEdge(HIT_LIMIT) || !canManipulate(hit.get()))
            continue;
        // Keeps the smallest distance; of two equal ones the plane earlier in the list wins.
        if (!best || best->getDistance() > hit->getDistance())
            best = hit;
    }
    return best.get();
}

void cMouseBoundedPlaneTransformManipulator::handleMouseEvent(zebUI::cMouseEvent* event)
{
    const zebUI::cMouseEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type == zebUI::cMouseEventType::PRESSED.get()) {
        press(event);
    } else if (type == zebUI::cMouseEventType::RELEASED.get() || type == zebUI::cMouseEventType::CLICKED.get()) {
        mManipulating->set(false);
        setPlaneHit(nullptr);
    }
}

void cMouseBoundedPlaneTransformManipulator::press(zebUI::cMouseEvent* event)
{
    // The trackball works without a plane under the pointer; it needs just a parent transform to
    // turn.
    if (mTransformMode.get() == cTransformMode::TRACKBALL.get()) {
        const zebMath::cComponentTransform<float>* parent = trackballTransform(mBoundedPlanes.get());
        if (parent == nullptr)
            return;
        mManipulating->set(true);
        mPressX = static_cast<float>(event->getLocation()->x);
        mPressY = static_cast<float>(event->getLocation()->y);
        mTrackballOrientation = tQuaternion::fromRotationMatrix(parent->getMatrix());
        return;
    }
    // Uses the hit from the last pointer move, or searches now when none is held.
    zebTypes::tPointer<zebGeometry::cBoundedPlaneHit> hit(mPlaneHit ? mPlaneHit.get() : findPlaneHit(event));
    zebGeometry::cBoundedPlane* plane = hit ? hit->getBoundedPlane() : nullptr;
    const zebMath::cTransform<float>* window = hit ? hit->getWindowTransform() : nullptr;
    const zebMath::cTransform<float>* windowInverse = hit ? hit->getInverseWindowTransform() : nullptr;
    float w = 0.0f;
    float h = 0.0f;
    if (plane == nullptr || window == nullptr || windowInverse == nullptr || !viewSize(w, h))
        return;
    setPlaneHit(hit.get());
    mManipulating->set(true);

    float x = 0.0f;
    float y = 0.0f;
    screenPosition(event, x, y);
    mPressX = static_cast<float>(event->getLocation()->x);
    mPressY = static_cast<float>(event->getLocation()->y);
    const tMatrix& inverse = windowInverse->getMatrix();
    // The hit's distance serves as the window depth, which puts the grabbed point in the plane's
    // local frame.
    mGrab = map(inverse, {x, y, hit->getDistance()});
    const zebMath::cComponentTransform<float>* child = plane->getChildTransform();
    mStartChild = child != nullptr ? child->getMatrix() : tMatrix();
    mStartChildOrientation = tQuaternion::fromRotationMatrix(mStartChild);

    const int index = mAxis->getIndex();
    // U and V follow the axis cyclically, so the three stay right-handed and a growing angle runs
    // from U towards V: the z axis gets U = x and V = y.
    mAxisVector = unitAxis(index);
    mAxisU = unitAxis(index + 1);
    mAxisV = unitAxis(index + 2);
    // The grab point's foot on the axis is the centre of the circle it turns on. The z axis and a
    // grab at (3, 4, 5) give the centre (0, 0, 5) and a start angle of atan2(4, 3), about 0.927.
    mCircleCenter = mAxisVector * dot(mGrab, mAxisVector);
    mStartAngle = std::atan2(dot(mGrab, mAxisV), dot(mGrab, mAxisU));

    // The axis through the grab point, clipped to the view's frustum (in the local frame).
    const tVector corners[8] = {map(inverse, {0, 0, 0}), map(inverse, {w, 0, 0}), map(inverse, {0, h, 0}),
                                map(inverse, {w, h, 0}), map(inverse, {0, 0, 1}), map(inverse, {w, 0, 1}),
                                map(inverse, {0, h, 1}), map(inverse, {w, h, 1})};
    // Three corners fix each face, in the order near, far, left, right, bottom, top. In a corner's
    // index, 1 stands for the right side, 2 for the top and 4 for the far depth.
    const int faces[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 2, 4}, {1, 3, 5}, {0, 1, 4}, {2, 3, 6}};
    float tMinimum = -FLT_MAX;
    float tMaximum = FLT_MAX;
    for (const auto& face : faces) {
        tVector normal = cross(corners[face[1]] - corners[face[0]], corners[face[2]] - corners[face[0]]);
        const float length = std::sqrt(dot(normal, normal));
        if (!(length > 0.0f))
            continue;
        normal = normal * (1.0f / length);
        const float offset = -dot(normal, corners[face[0]]);
        const float along = dot(normal, mAxisVector);
        if (!(std::fabs(along) > 1e-6f))
            continue;
        // Signed distance along the axis from the grab point to the face. With the grab at 1,
        // faces at 6 and -4 give t = 5 and t = -5; the nearest crossing on either side bounds the
        // segment.
        const float t = -(dot(normal, mGrab) + offset) / along;
        if (t >= 0.0f)
            tMaximum = std::min(tMaximum, t);
        else
            tMinimum = std::max(tMinimum, t);
    }
    mAxisStart = mGrab + mAxisVector * tMinimum;
    mAxisEnd = mGrab + mAxisVector * tMaximum;
    mScreenStart = map(window->getMatrix(), mAxisStart);
    mScreenEnd = map(window->getMatrix(), mAxisEnd);
    // Depth is dropped so that dragTranslate measures in the view's plane alone.
    mScreenStart.z = 0.0f;
    mScreenEnd.z = 0.0f;
}

void cMouseBoundedPlaneTransformManipulator::handleMouseMotionEvent(zebUI::cMouseEvent* event)
{
    const zebUI::cMouseEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type == zebUI::cMouseEventType::MOVED.get()) {
        setPlaneHit(findPlaneHit(event));
    } else if (type == zebUI::cMouseEventType::EXITED.get()) {
        setPlaneHit(nullptr);
    } else if (type == zebUI::cMouseEventType::DRAGGED.get()) {
        if (mTransformMode.get() == cTransformMode::TRACKBALL.get()) {
            if (mManipulating->get())
                dragTrackball(event);
            return;
        }
        // A drag does not search for a hit anew, so the window transforms stay those of the press
        // even while the plane moves.
        if (!mPlaneHit || !mManipulating->get())
            return;
        if (mTransformMode.get() == cTransformMode::ROTATE.get())
            dragRotate(event);
        else if (mTransformMode.get() == cTransformMode::TRANSLATE.get())
            dragTranslate(event);
    }
}

void cMouseBoundedPlaneTransformManipulator::dragTrackball(zebUI::cMouseEvent* event)
{
    zebMath::cComponentTransform<float>* parent = trackballTransform(mBoundedPlanes.get());
    float w = 0.0f;
    float h = 0.0f;
    if (parent == nullptr || !mCamera || !viewSize(w, h))
        return;
    const float x = static_cast<float>(event->getLocation()->x);
    const float y = static_cast<float>(event->getLocation()->y);
    // As the camera-space trackball turns objects: y counted upwards, the turn carries the
    // previous point onto the current one, and it is made in the camera's axes. (Screen y down
    // and the turn from the current point back to the previous one would turn the planes against
    // a sideways drag.)
    const float radius = 0.5f * std::min(w, h);
    const tQuaternion rotation = cTrackballOps<float>::computeRotation(
        radius, cTrackballOps<float>::ZEB_NO_CONSTRAINT, 2.0f * x - w, 2.0f * (h - y) - h, 2.0f * mPressX - w,
        2.0f * (h - mPressY) - h);
    const tQuaternion camera = mCamera->getComponentTransform()->getOrientation()->getQuaternion();
    // Adds the movement since the last event to the orientation carried in mTrackballOrientation;
    // mPressX and mPressY move on below, or the same movement would count again.
    mTrackballOrientation = camera * rotation.getConjugate() * camera.getConjugate() * mTrackballOrientation;
    const zebMath::cPoint3<float>* center = mTrackballCenter.get();
    // Rebuilds the parent from the orientation and the centre with fixed values for the rest, so
    // whatever else it held before is replaced.
    parent->setMatrixAndComponents(zebMath::cComponentTransform<float>::compose(
        tVector(0, 0, 0), mTrackballOrientation, center != nullptr ? tVector(center->x, center->y, center->z) : tVector(),
        tVector(1, 1, 1), tQuaternion()));
    mPressX = x;
    mPressY = y;
    requestRepaint();
}

void cMouseBoundedPlaneTransformManipulator::dragRotate(zebUI::cMouseEvent* event)
{
    zebGeometry::cBoundedPlane* plane = mPlaneHit->getBoundedPlane();
    const zebMath::cTransform<float>* windowInverse = mPlaneHit->getInverseWindowTransform();
    if (plane == nullptr || windowInverse == nullptr)
        return;
    float x = 0.0f;
    float y = 0.0f;
    screenPosition(event, x, y);
    const tVector a = map(windowInverse->getMatrix(), {x, y, 0.0f});
    const tVector b = map(windowInverse->getMatrix(), {x, y, 1.0f});
    const float denominator = dot(b - a, mAxisVector);
    // The line through the pointer runs parallel to the circle's plane and has no single crossing,
    // so the last turn stays.
    if (denominator == 0.0f)
        return;
    const float t = dot(mCircleCenter - a, mAxisVector) / denominator;
    if (t < 0.0f)
        return;
    const tVector crossing = a + (b - a) * t;
    // The whole angle since the press: from a start angle of 0.927, a crossing at (0, 5, 5) about
    // z gives 1.571 - 0.927 = 0.644. Where atan2 jumps from pi to -pi the angle shifts by a full
    // turn, which leaves the rotation the same.
    const float delta = std::atan2(dot(crossing, mAxisV), dot(crossing, mAxisU)) - mStartAngle;
    const tQuaternion turn = cCamera::axisAngle(mAxisVector, delta);
    // The turn goes into the child transform, so that the plane's concatenated transform keeps
    // it when it is next recomputed: the plane turns about its own axis through its origin.
    zebMath::cComponentTransform<float>* child = plane->getChildTransform();
    if (child == nullptr)
        return;
    tMatrix matrix(child->getMatrix());
    // The turn stands on the right, so it acts in the plane's own axes before the child's
    // orientation at the press. Just the 3 by 3 block is replaced; the translation stays.
    const zebMath::Matrix3<float> block = tQuaternion::getRotationMatrix(mStartChildOrientation * turn);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix(r, c) = block(r, c);
    child->setMatrix(matrix);
    requestRepaint();
}

void cMouseBoundedPlaneTransformManipulator::dragTranslate(zebUI::cMouseEvent* event)
{
    zebGeometry::cBoundedPlane* plane = mPlaneHit->getBoundedPlane();
    const zebMath::cTransform<float>* windowInverse = mPlaneHit->getInverseWindowTransform();
    zebMath::cComponentTransform<float>* child = plane != nullptr ? plane->getChildTransform() : nullptr;
    if (child == nullptr || windowInverse == nullptr)
        return;
    float x = 0.0f;
    float y = 0.0f;
    screenPosition(event, x, y);
    const tVector along = mScreenEnd - mScreenStart;
    const float length2 = dot(along, along);
    // Finds the point of the drawn axis nearest to the pointer. From (100, 300) to (700, 300), the
    // pointer at (250, 420) gives 150 * 600 / 360000 = 0.25 and q = (250, 300). An axis seen end
    // on has length 0 and takes its start.
    float t = length2 > 0.0f ? dot(tVector(x, y, 0.0f) - mScreenStart, along) / length2 : 0.0f;
    // Stops the plane at the ends of the clipped axis when the pointer goes further.
    t = std::clamp(t, 0.0f, 1.0f);
    const tVector q = mScreenStart + along * t;
    const tVector rayStart = map(windowInverse->getMatrix(), {q.x, q.y, 0.0f});
    const tVector rayEnd = map(windowInverse->getMatrix(), {q.x, q.y, 1.0f});
    float s = 0.0f;
    float u = 0.0f;
    // Under perspective a quarter of the way on screen is not a quarter in space, so u is taken
    // from where the axis comes nearest to the line through q.
    zebGeometry::getSegmentSquaredDistance(rayStart, rayEnd, mAxisStart, mAxisEnd, s, u);
    const tVector target = mAxisStart + (mAxisEnd - mAxisStart) * u;
    // The plane's origin moves by the displacement along its axis: expressed in the child's
    // own parent frame (the child at the press applied to it), so that a turned parent moves
    // the plane where the pointer is.
    const tVector position = map(mStartChild, target - mGrab);
    // Only the translation column is replaced. With the child unturned at (2, 0, 0) at the press,
    // a displacement of (0, 3, 0) gives (2, 3, 0), however many events came between.
    tMatrix matrix(child->getMatrix());
    matrix(0, 3) = position.x;
    matrix(1, 3) = position.y;
    matrix(2, 3) = position.z;
    child->setMatrix(matrix);
    requestRepaint();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cMouseBoundedPlaneTransformManipulator, ZEB_FACTORY(zebGraphics::cMouseBoundedPlaneTransformManipulator),
                 zebUI::cMouseController, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebGraphics::cMouseBoundedPlaneTransformManipulator, PLANE_HIT_PROPERTY, "plane hit",
                    zebGeometry::cBoundedPlaneHit, nullptr, nullptr)
