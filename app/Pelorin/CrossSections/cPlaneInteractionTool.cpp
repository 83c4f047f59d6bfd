/*
 * Turns touch gestures and mouse clicks into changes of one bounded plane: turns act on its child
 * transform, slides on its parent transform's position. The plane comes from the plane manager
 * held in the observable property store or from that manager's events, and the dataset comes from
 * the same store. handleGestureEvent sorts events by touch count and keeps two pieces of state
 * between them, the drag flag for one finger and the anchor point for two. BEGIN and END reset
 * both, so no movement carries over into the next gesture.
 */
#include "Pelorin/CrossSections/cPlaneInteractionTool.h"

#include <cmath>

#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"
#include "Geometry/cBoundingBox.h"
#include "Geometry/cRay.h"
#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Controllers/cManipulationConstraint.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Application/cApplication.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "Utilities/Application/cUtilityApplication.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace Pelorin {

namespace planeInteractionParts {

// The rotation of the angle (radians) about the axis, the axis normalised; a zero axis gives
// (0, 0, 0, cos(angle / 2)).
zebMath::Quaternion<float> rotationAbout(const float& angle, const float* axis)
{
    // Dividing the sine by the axis length normalises the three components in one step, and the
    // length test avoids a division by zero. For an angle of pi about (0, 0, 2), s is 1 / 2 and
    // the result is (0, 0, 1, 0).
    const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const float s = length > 0 ? std::sin(angle / 2) / length : 0.0f;
    return zebMath::Quaternion<float>(axis[0] * s, axis[1] * s, axis[2] * s, std::cos(angle / 2));
}

// False also when the application is of another type or the argument was not given, so a caller
// that negates the result keeps its feature on unless exactly this value is passed.
bool argumentIs(const char* key, const char* value)
{
    auto* application = dynamic_cast<zebUtilities::cUtilityApplication*>(zebUI::cApplication::getInstance());
    const zebCore::cString* given = application != nullptr ? application->getArgument(zebCore::cString(key)) : nullptr;
    return given != nullptr && given->equals(zebCore::cString(value));
}

zebGraphics::cCamera* cameraOf(const zebGraphics::cSceneGraphView* view)
{
    return view != nullptr ? view->getCamera(0) : nullptr;
}

} // namespace planeInteractionParts

cPlaneInteractionTool::cPlaneInteractionTool()
    : zebUI::cInputTool(*zebTypes::tPointer<zebCore::cString>(zebCore::cNativeLocalization::getLocalizedString(629)),
                        nullptr)
    , mRotationController(new zebGraphics::cCameraSpaceRotationController())
{
    mRotationController->getIsAbsolutePosition()->set(true);
    mRotationController->setManipulationConstraint(zebGraphics::cManipulationConstraint::XYZ_AXIS.get());
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->addObservablePropertyListener(cObservedObjectType::PLANE_MANAGER, this, false);
    store->addObservablePropertyListener(cObservedObjectType::CURRENT_DATASET, this, false);
    // The direct calls pick up a manager and a dataset that are in the store already. They may
    // pass no event because the handler reads the store and never touches the event.
    observablePropertyChanged(cObservedObjectType::PLANE_MANAGER, nullptr);
    observablePropertyChanged(cObservedObjectType::CURRENT_DATASET, nullptr);
}

// The store, the manager and the plane hold this object as a bare listener pointer, so it must be
// taken out of each before it goes; setPlane(nullptr) does so for the plane.
cPlaneInteractionTool::~cPlaneInteractionTool()
{
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->removeObservablePropertyListener(cObservedObjectType::PLANE_MANAGER, this);
    store->removeObservablePropertyListener(cObservedObjectType::CURRENT_DATASET, this);
    if (auto* manager = dynamic_cast<cPlaneManager*>(mPlaneManager.get()))
        manager->removePropertyChangeListener(this);
    setPlane(nullptr);
}

void cPlaneInteractionTool::setPlane(zebGeometry::cBoundedPlane* plane)
{
    // Stopping here for the same plane keeps it from being listened to twice.
    if (plane == mPlane.get())
        return;
    if (mPlane)
        mPlane->removePropertyChangeListener(this);
    mPlane = plane;
    if (!mPlane)
        return;
    mPlane->addPropertyChangeListener(this);
    mRotationController->setTransform(mPlane->getChildTransform());
}

void cPlaneInteractionTool::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    if (key == cObservedObjectType::PLANE_MANAGER.get()) {
        auto* manager = store->getValueAs<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
        // An empty store entry leaves the present manager in place, and the same manager is not
        // joined a second time.
        if (manager == nullptr || manager == mPlaneManager.get())
            return;
        if (auto* old = dynamic_cast<cPlaneManager*>(mPlaneManager.get()))
            old->removePropertyChangeListener(this);
        mPlaneManager = manager;
        manager->addPropertyChangeListener(this);
        if (cPlane* plane = manager->getInteractiveClippingPlane())
            setPlane(plane->getBoundedPlane());
    } else if (key == cObservedObjectType::CURRENT_DATASET.get()) {
        mDataset = store->getValueAs<cPelorinDataset>(cObservedObjectType::CURRENT_DATASET);
    }
}

void cPlaneInteractionTool::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event->getProperty() == cPlaneManager::INTERACTIVE_CLIPPING_PLANE_PROPERTY) {
        const auto* plane = dynamic_cast<const cPlane*>(event->getNewValue());
        setPlane(plane != nullptr ? plane->getBoundedPlane() : nullptr);
        return;
    }
    // The plane can be given another child transform object. The controller was handed the old
    // object itself, so it must be given the new one or one-finger drags would turn a transform
    // the plane no longer uses.
    if (mPlane && event->getSource() == static_cast<zebCore::cEventProducer*>(mPlane.get()) &&
        event->getProperty() == zebGeometry::cOrientedPlane::CHILD_TRANSFORM_PROPERTY) {
        mRotationController->setTransform(mPlane->getChildTransform());
        return;
    }
    zebUI::cInputTool::propertyChange(event);
}

bool cPlaneInteractionTool::setComponent(zebUI::cComponent* component)
{
    const bool accepted = zebUI::cInputTool::setComponent(component);
    // A component the base refuses detaches the controller as well, so it does not stay on the
    // earlier one.
    mRotationController->setComponent(accepted ? component : nullptr);
    return accepted;
}

void cPlaneInteractionTool::componentObjectChanged(zebCore::cObject* object)
{
    // An object of another kind casts to null; the controller then has no camera and two-finger
    // gestures change nothing.
    mSceneGraphView = dynamic_cast<zebGraphics::cSceneGraphView*>(object);
    mRotationController->setCamera(planeInteractionParts::cameraOf(mSceneGraphView.get()));
}

void cPlaneInteractionTool::updateMouseCursor()
{
    if (zebUI::cComponent* component = getComponent())
        component->setMouseCursor(zebUI::cMouseCursorType::ARROW.get());
}

void cPlaneInteractionTool::turnPlane(const float& angle, const float* axis)
{
    if (!mPlane)
        return;
    // The new rotation stands on the left, so it is applied after the present orientation and its
    // axis is read in the space around the plane. With the factors swapped, the axis would turn
    // along with the plane.
    zebMath::cQuaternion<float>* orientation = mPlane->getChildTransform()->getOrientation();
    orientation->setQuaternion(planeInteractionParts::rotationAbout(angle, axis) * orientation->getQuaternion());
}

void cPlaneInteractionTool::handleMouseEvent(zebUI::cMouseEvent* event)
{
    const zebUI::cMouseEventType* type = event->getType();
    if (event->getButton() != zebUI::cMouseButtonType::LEFT.get() ||
        (type != zebUI::cMouseEventType::CLICKED.get() && type != zebUI::cMouseEventType::DOUBLE_CLICKED.get()))
        return;
    // Control flips the axis and so reverses the turn. A plain click passes 0.5 and (-1, 0, 0),
    // for which rotationAbout gives about (-0.247, 0, 0, 0.969).
    const float axis[3] = {event->isControlDown() ? 1.0f : -1.0f, 0, 0};
    turnPlane(event->isAltDown() ? 0.1f : 0.5f, axis);
    if (zebUI::cComponent* component = getComponent())
        component->repaint();
}

// Casts a ray through the touch point, takes the middle of its stretch inside the widened volume
// box and shifts the plane by how far that middle moved in x and z since the last call. The first
// call of a slide only records the point.
void cPlaneInteractionTool::positionPlane(const zebUI::cGestureEvent* event)
{
    zebGraphics::cCamera* camera = planeInteractionParts::cameraOf(mSceneGraphView.get());
    zebImaging::cDataset* imaging = mDataset ? mDataset->getDataset() : nullptr;
    zebImaging::cVolumeDataset* volumes = imaging != nullptr ? imaging->getVolumeDataset() : nullptr;
    zebImaging::cVolume* volume = volumes != nullptr ? volumes->getColorVolume() : nullptr;
    zebUI::cComponent* component = getComponent();
    if (volume == nullptr || camera == nullptr || component == nullptr || event->getLocation() == nullptr || !mPlane)
        return;
    zebTypes::tPointer<zebGeometry::cBoundingBox> box(volume->createBoundingBox());
    if (!box)
        return;
    // With x and z widened, it is normally the y faces that cut the ray, so a touch beside the
    // volume still gives a point. For y from -100 to 100 and cuts at (0, 100, 0) and (20, -100,
    // 40), the middle is (10, 0, 20).
    box->getMinimumPoint()->x -= 10000;
    box->getMinimumPoint()->z -= 10000;
    box->getMaximumPoint()->x += 10000;
    box->getMaximumPoint()->z += 10000;
    const float w = static_cast<float>(component->getBounds()->getSize()->x);
    const float h = static_cast<float>(component->getBounds()->getSize()->y);
    float x = event->getLocation()->x;
    float y = event->getLocation()->y;
    // The viewport matrix below has y growing from the opposite edge, so y is mirrored here: at a
    // height of 1000, 200 becomes 800.
    if (component->getRotation() == zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get())
        y = h - y;
    zebTypes::tPointer<zebMath::cTransform<float>> view(camera->getCameraTransform());
    zebTypes::tPointer<zebMath::cTransform<float>> projection(camera->getProjectionTransform());
    // Maps -1..1 to 0..w, 0..h and, for depth, 0..1: with w = 800, x = -1 gives -400 + 400 = 0 and
    // x = 1 gives 800. The inverse of the whole product leads from window points back into the
    // scene.
    zebMath::Matrix4<float> viewport;
    viewport(0, 0) = w / 2, viewport(0, 3) = w / 2;
    viewport(1, 1) = h / 2, viewport(1, 3) = h / 2;
    viewport(2, 2) = 0.5f, viewport(2, 3) = 0.5f;
    zebMath::Matrix4<float> window = viewport * projection->getMatrix() * view->getMatrix();
    window.invert();
    zebMath::cMatrix4<float> inverse(window);
    // One window position at depths 0 and 1 marks both ends of the line under the touch.
    zebTypes::tPointer<zebGeometry::cRay> ray(
        new zebGeometry::cRay(new zebMath::cPoint3<float>(x, y, 0), new zebMath::cPoint3<float>(x, y, 1)));
    ray->transform(&inverse);
    if (!box->clipRay(ray.get()))
        return;
    const zebMath::cPoint3<float>* a = ray->getStartPoint();
    const zebMath::cPoint3<float>* b = ray->getEndPoint();
    zebTypes::tPointer<zebMath::cPoint3<float>> middle(new zebMath::cPoint3<float>((a->x + b->x) / 2, 0, (a->z + b->z) / 2));
    // Only the difference to the anchor is added, so the plane does not jump to the fingers when a
    // slide starts. With the anchor's x at 10, the middle's at 14 and the position's at 50, x
    // becomes 54.
    if (mAnchor) {
        zebMath::cPoint3<float>* position = mPlane->getParentTransform()->getPosition();
        const float moved[3] = {position->x + middle->x - mAnchor->x, position->y, position->z + middle->z - mAnchor->z};
        position->setValues(moved, 3);
    }
    mAnchor = middle;
}

unsigned cPlaneInteractionTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    zebUI::cComponent* component = getComponent();
    if (component == nullptr)
        return zebUI::cGestureEventListener::RESULT_NONE;
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get() || type == zebUI::cGestureEventType::END.get()) {
        mDragging = false;
        mAnchor = nullptr;
        getBusy()->set(type == zebUI::cGestureEventType::BEGIN.get());
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    const int touches = event->getTouchCount();
    if (touches == 1) {
        const zebMath::cPoint2<float>* touch = event->getLocation();
        if (touch != nullptr) {
            auto* point = new zebMath::cPoint3<float>(touch->x, touch->y, 0);
            // The first touch of a drag serves as previous and current point alike and so spans no
            // distance. Later the current point is set while the previous one still holds the last
            // touch; moving the previous one up first would lose the movement.
            if (!mDragging) {
                mRotationController->setPreviousPoint(point);
                mDragging = true;
            }
            mRotationController->setCurrentPoint(point);
            mRotationController->setPreviousPoint(new zebMath::cPoint3<float>(touch->x, touch->y, 0));
        }
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    // Ends the one-finger drag, so that the next single touch starts from its own position.
    mDragging = false;
    if (touches == 2) {
        // Such an event counts as handled although it changes nothing.
        if (event->getValue2() < 100 || !mDataset || !mSceneGraphView || planeInteractionParts::cameraOf(mSceneGraphView.get()) == nullptr)
            return zebUI::cGestureEventListener::RESULT_HANDLED;
        if (!planeInteractionParts::argumentIs("clip_position", "disable"))
            positionPlane(event);
        if (!planeInteractionParts::argumentIs("clip_rotation", "enable") && event->getRotation() != 0 && mPlane) {
            zebGraphics::cCamera* camera = planeInteractionParts::cameraOf(mSceneGraphView.get());
            const zebMath::Matrix3<float> turn =
                zebMath::Quaternion<float>::getRotationMatrix(camera->getComponentTransform()->getOrientation()->getQuaternion());
            // The first column of the rotation matrix is the camera's x axis in the surrounding
            // space; an unturned camera gives (1, 0, 0).
            const float axis[3] = {turn(0, 0), turn(1, 0), turn(2, 0)};
            turnPlane(event->getRotation(), axis);
        }
        component->repaint();
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    if (touches == 3 || touches == 4) {
        // Without this, a later two-finger slide would start with the distance from an old point.
        mAnchor = nullptr;
        const zebMath::cVector2<float>* moved = event->getVector1();
        const float dy = moved != nullptr ? moved->y : 0.0f;
        // A dy of 2 moves the plane by -2 with three fingers and by -10 with four.
        if (mPlane)
            mPlane->translateAlongNormal(touches == 3 ? -dy : dy * -5.0f);
        component->repaint();
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    mAnchor = nullptr;
    return zebUI::cGestureEventListener::RESULT_NONE;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneInteractionTool, ZEB_NO_FACTORY, zebUI::cInputTool,
                 zebCore::cObservablePropertyListener)
