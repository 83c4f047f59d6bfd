/*
 * Builds a perspective projection from an opening angle and moves or opens the camera so that a
 * box fits the view. viewAll and viewAllWithUp both take the distances from fit, turn the camera,
 * place it back from the box's centre along its own z axis and hand the distances to applyFit.
 * fitFieldOfView works the other way round: the camera stays where it is and the opening angle
 * changes.
 */
#include "Graphics/Cameras/cPerspectiveCamera.h"

#include <algorithm>
#include <cmath>

#include "Geometry/Vector3Ops.h"
#include "Graphics/Cameras/cGLPerspectiveCamera.h"

namespace zebGraphics {

namespace {

using zebGeometry::vector3Ops::operator+;
using zebGeometry::vector3Ops::operator-;
using zebGeometry::vector3Ops::operator*;
using zebGeometry::vector3Ops::dot;
using zebGeometry::vector3Ops::length;

constexpr float QUARTER_PI = 0.78539819f;
constexpr float ONE_DEGREE = 0.017453292f;
constexpr float RIGHT_ANGLE = 1.5707964f;

zebMath::Vector3<float> pointOf(const zebMath::cPoint3<float>* p)
{
    return p != nullptr ? zebMath::Vector3<float>(p->x, p->y, p->z) : zebMath::Vector3<float>();
}

} // namespace

cPerspectiveCamera::cPerspectiveCamera()
    : cCamera(nullptr, 5.0f, 0.5f, 10.0f, 1.0f)
    , mFieldOfView(new zebCore::cNumber<float>(QUARTER_PI))
{
}

cPerspectiveCamera::cPerspectiveCamera(const cPerspectiveCamera& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cCamera(other)
    , mFieldOfView(new zebCore::cNumber<float>(other.mFieldOfView->get()))
{
}

cPerspectiveCamera::~cPerspectiveCamera() { mFieldOfView = nullptr; }

cGLGraphicsObject* cPerspectiveCamera::createGLObject() const { return new cGLPerspectiveCamera(); }

bool cPerspectiveCamera::assign(const cCamera* other)
{
    const auto* perspective = dynamic_cast<const cPerspectiveCamera*>(other);
    if (perspective == nullptr || !cCamera::assign(other))
        return false;
    // Copies the number's value, not the pointer, so the two cameras do not share an opening
    // angle.
    mFieldOfView->set(perspective->mFieldOfView->get());
    return true;
}

bool cPerspectiveCamera::setFieldOfView(zebCore::cNumber<float>* fieldOfView)
{
    return setNonNullObjectProperty(this, FIELD_OF_VIEW_PROPERTY, mFieldOfView, fieldOfView);
}

zebMath::cTransform<float>* cPerspectiveCamera::getProjectionTransform() const
{
    const float t = 1.0f / std::tan(mFieldOfView->get() * 0.5f);
    const float a = getAspectRatio()->get();
    const float n = getNearDistance()->get();
    const float f = getFarDistance()->get();
    const float inverse = 1.0f / (n - f);
    zebMath::Matrix4<float> p;
    p(0, 0) = t / a;
    p(1, 1) = t;
    p(2, 2) = (n + f) * inverse;
    p(2, 3) = 2.0f * n * f * inverse;
    // Makes w equal to -z, the depth in front of the camera, by which x and y are later divided.
    // With near 0.5 and far 10, z = -0.5 gives -0.5 / 0.5 = -1 and z = -10 gives 10 / 10 = 1.
    p(3, 2) = -1.0f;
    p(3, 3) = 0.0f;
    return createPostProjected(p);
}

cPerspectiveCamera::sFit cPerspectiveCamera::fit(const zebGeometry::cBoundingBox* box) const
{
    const zebMath::Vector3<float> minimum = pointOf(box->getMinimumPoint());
    const zebMath::Vector3<float> maximum = pointOf(box->getMaximumPoint());
    sFit result;
    result.centre = 0.5f * (minimum + maximum);
    result.radius = 0.5f * length(maximum - minimum);
    // Below 1 the width is the narrower side, so the distance grows: 0.5 doubles it. A wider view
    // is governed by its height and counts as 1.
    const float aspect = std::min(getAspectRatio()->get(), 1.0f);
    // A box of 2 by 2 by 2 with opening pi/4 and aspect 1 has radius 1.732, so the distance is
    // 1.732 / 0.3827 = 4.526, far 6.258 and near 0.000626.
    result.distance = result.radius / std::sin(0.5f * mFieldOfView->get()) / aspect;
    result.farDistance = std::max(result.distance + result.radius, 0.001f);
    result.nearDistance = std::min(result.distance - result.radius, result.farDistance * 0.0001f);
    return result;
}

void cPerspectiveCamera::applyFit(const sFit& fit)
{
    getViewingDistance()->set(fit.distance);
    // A far distance that is already larger is kept, while the near distance is overwritten in
    // either case.
    getFarDistance()->set(std::max(fit.farDistance, getFarDistance()->get()));
    getNearDistance()->set(fit.nearDistance);
}

void cPerspectiveCamera::viewAll(const zebGeometry::cBoundingBox* box, const zebMath::cTuple<float>* orientation)
{
    if (box == nullptr)
        return;
    const sFit f = fit(box);
    if (orientation != nullptr)
        getComponentTransform()->getOrientation()->setValues(orientation->getValues(),
                                                             std::min(orientation->getSize(), 4));
    // The axis has to be read after the orientation is set, since it follows the camera's turning.
    // Without an orientation the camera backs off along its present view.
    setPositionVector(f.centre + f.distance * getAxis(2));
    applyFit(f);
}

void cPerspectiveCamera::viewAllWithUp(const zebGeometry::cBoundingBox* box, const zebMath::cTuple<float>* up)
{
    if (box == nullptr)
        return;
    const sFit f = fit(box);
    zebTypes::tPointer<zebMath::cPoint3<float>> centre(new zebMath::cPoint3<float>(f.centre.x, f.centre.y, f.centre.z));
    // Turns the camera towards the centre first; the z axis read below depends on it.
    lookAt(centre.get(), up);
    setPositionVector(f.centre + f.distance * getAxis(2));
    applyFit(f);
}

void cPerspectiveCamera::fitFieldOfView(const zebGeometry::cBoundingBox* box)
{
    if (box == nullptr)
        return;
    const zebMath::Vector3<float> eye = getPositionVector();
    zebTypes::tPointer<zebMath::cPoint3<float>> target(getLookAtPoint());
    const zebMath::Vector3<float> minimum = pointOf(box->getMinimumPoint());
    const zebMath::Vector3<float> maximum = pointOf(box->getMaximumPoint());
    const zebMath::Vector3<float> c = 0.5f * (minimum + maximum);
    const float r = length(maximum - c);
    zebMath::Vector3<float> u = pointOf(target.get()) - eye;
    zebMath::Vector3<float> w = c - eye;
    const float L = length(w);
    const float uLength = length(u);
    // Zero vectors are left undivided. A zero line of sight then gives a dot product of 0, so
    // theta is a right angle and the view opens to its widest.
    if (uLength != 0.0f)
        u = {u.x / uLength, u.y / uLength, u.z / uLength};
    if (L != 0.0f)
        w = {w.x / L, w.y / L, w.z / L};
    // An eye inside the box's sphere (or at its centre) has no angle that takes it in: the
    // narrowest view.
    float angle = ONE_DEGREE;
    if (L > 0.0f && r <= L) {
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos has no
        // result.
        const float theta = std::acos(std::clamp(dot(u, w), -1.0f, 1.0f));
        // Half the opening must cover the sphere's angular radius plus its offset from the line of
        // sight: r = 1, L = 2 and theta 10 degrees give 2 * (30 + 10) = 80 degrees, while theta 20
        // would give 100 and is cut to 90.
        angle = std::clamp(2.0f * (std::asin(r / L) + theta), ONE_DEGREE, RIGHT_ANGLE);
    }
    mFieldOfView->set(angle);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cPerspectiveCamera, ZEB_FACTORY(zebGraphics::cPerspectiveCamera), zebGraphics::cCamera)
ZEB_DEFINE_PROPERTY(zebGraphics::cPerspectiveCamera, FIELD_OF_VIEW_PROPERTY, "fieldof view", zebCore::cNumber<float>,
                    nullptr, nullptr)
