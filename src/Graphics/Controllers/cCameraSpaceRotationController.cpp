/*
 * Turns a target transform about a camera's axes, either by degrees on one axis or by a trackball
 * drag. rotate chooses by the constraint: for a single axis the current point's coordinate is an
 * angle, while for XYZ_AXIS trackballTurn treats the previous and current points as pointer
 * positions. Both ways yield a turn in the camera's axes, which rotate carries over to the world's
 * before multiplying it onto the target's orientation.
 */
#include "Graphics/Controllers/cCameraSpaceRotationController.h"

#include <algorithm>

#include "Graphics/Controllers/cTrackballOps.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace zebGraphics {

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

} // namespace

cCameraSpaceRotationController::cCameraSpaceRotationController() = default;

cCameraSpaceRotationController::~cCameraSpaceRotationController() = default;

bool cCameraSpaceRotationController::setCamera(cCamera* camera)
{
    return setObjectProperty(this, CAMERA_PROPERTY, mCamera, camera);
}

bool cCameraSpaceRotationController::trackballTurn(zebMath::Quaternion<float>& turn) const
{
    zebUI::cComponent* component = getComponent();
    if (component == nullptr)
        return false;
    const float w = static_cast<float>(component->getBounds()->getSize()->x);
    const float h = static_cast<float>(component->getBounds()->getSize()->y);
    const float radius = 0.5f * std::min(w, h);
    // A view without extent has no trackball: the lift divides by the radius.
    if (!(radius > 0.0f))
        return false;
    // Offsets from the centre count double: in an unturned view of 200 by 100 the pointer at (150,
    // 25) becomes (100, 50), against a radius of 50.
    const zebMath::cPoint3<float>* p = getPreviousPoint();
    const zebMath::cPoint3<float>* c = getCurrentPoint();
    // About the view's centre, y upwards, then as the view shows its content turned.
    float px = 2.0f * p->x - w;
    float py = 2.0f * (h - p->y) - h;
    float cx = 2.0f * c->x - w;
    float cy = 2.0f * (h - c->y) - h;
    // Both points are turned in place by the same rotation; with just one of them turned, the
    // movement would mix two frames.
    zebUI::cNinetyDegreeRotation::turn(component->getRotation(), px, py);
    zebUI::cNinetyDegreeRotation::turn(component->getRotation(), cx, cy);
    // The rotation carries the current point onto the previous one; the movement is its
    // inverse.
    turn = cTrackballOps<float>::computeRotation(radius, cTrackballOps<float>::ZEB_NO_CONSTRAINT, cx, cy, px, py)
               .getConjugate();
    return true;
}

void cCameraSpaceRotationController::rotate()
{
    zebMath::cComponentTransform<float>* target = getEffectiveTransform();
    if (target == nullptr || !mCamera)
        return;
    // K turns the camera's axes into the world's; a turn R about the camera's own axes is
    // K R K^-1 in the world's.
    const zebMath::Quaternion<float> camera = mCamera->getComponentTransform()->getOrientation()->getQuaternion();
    zebMath::Quaternion<float> orientation = target->getOrientation()->getQuaternion();
    const cManipulationConstraint* constraint = getManipulationConstraint();
    const zebMath::cPoint3<float>* current = getCurrentPoint();
    int axis = -1;
    // The constants are compared by address. XY_PLANE and OBJECT_NORMAL leave axis at -1 and match
    // no branch below, so the orientation is written back unchanged.
    if (constraint == cManipulationConstraint::X_AXIS.get())
        axis = 0;
    else if (constraint == cManipulationConstraint::Y_AXIS.get())
        axis = 1;
    else if (constraint == cManipulationConstraint::Z_AXIS.get())
        axis = 2;
    if (axis >= 0) {
        // The coordinate is an angle here, not a position: (0, 90, 0) under Y_AXIS turns by 90 *
        // 0.017453292, about 1.5708 radians.
        const float degrees = axis == 0 ? current->x : axis == 1 ? current->y : current->z;
        if (degrees != 0.0f) {
            zebMath::Vector3<float> about(0.0f, 0.0f, 0.0f);
            (axis == 0 ? about.x : axis == 1 ? about.y : about.z) = 1.0f;
            const zebMath::Quaternion<float> turn = cCamera::axisAngle(about, degrees * DEGREES_TO_RADIANS);
            // Read from the right: the target's orientation, then from world to camera axes, the
            // turn, and back to the world. The conjugate serves as the inverse, which holds for
            // unit quaternions.
            orientation = camera * turn * camera.getConjugate() * orientation;
        }
    } else if (constraint == cManipulationConstraint::XYZ_AXIS.get()) {
        zebMath::Quaternion<float> turn;
        // On false, turn has not been written and orientation stays as it was read.
        if (trackballTurn(turn))
            orientation = camera * turn * camera.getConjugate() * orientation;
    }
    target->getOrientation()->setQuaternion(orientation);
    if (zebUI::cComponent* component = getComponent())
        component->repaint();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cCameraSpaceRotationController, ZEB_FACTORY(zebGraphics::cCameraSpaceRotationController),
                 zebGraphics::cRotationController)
ZEB_DEFINE_PROPERTY(zebGraphics::cCameraSpaceRotationController, CAMERA_PROPERTY, "camera", zebGraphics::cCamera,
                    nullptr, nullptr)
