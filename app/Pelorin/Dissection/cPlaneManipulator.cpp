/*
 * Lets the mouse pick and drag planes by their edges and corners in the rendered view, on top of a
 * general bounded plane manipulator. Hits come from the base class and are dropped here when the
 * depth image shows the body in front. The object listens to its own plane hit and manipulating
 * flag: a changed hit moves the highlight, adjusting flag and cursor from the old plane to the
 * new, and the start or end of a drag sets or clears the adjusting flag. Bounded planes are
 * translated to cPlane objects through the plane manager in the property store.
 */
#include "Pelorin/Dissection/cPlaneManipulator.h"

#include <cmath>
#include <cstring>

#include "Core/Events/cEvent.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Geometry/cBoundedPlaneHit.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/Shell/cObservedObjectType.h"

namespace Pelorin {

namespace planeManipulatorParts {

// The result can be null, and each use in this code tests for that before going on.
template <class T>
T* storeValue(const cObservedObjectType* key)
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

// Gives null for a value that is null or no hit, for a missing manager and for a bounded plane the
// manager does not list.
cPlane* planeOf(const zebCore::cObject* value)
{
    const auto* hit = dynamic_cast<const zebGeometry::cBoundedPlaneHit*>(value);
    const cPlaneManager* manager = storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
    return hit != nullptr && manager != nullptr ? manager->getPlane(hit->getBoundedPlane()) : nullptr;
}

} // namespace planeManipulatorParts


cPlaneManipulator::cPlaneManipulator()
{
    // Its own plane hit changes arrive through propertyChange like any other event, which is why
    // it registers with itself.
    addPropertyChangeListener(this);
    getManipulating()->addPropertyChangeListener(this);
}

cPlaneManipulator::~cPlaneManipulator()
{
    removePropertyChangeListener(this);
    getManipulating()->removePropertyChangeListener(this);
}

// This and the next three setters only store the object and fire nothing; the values are read at
// the next hit test or drag.
bool cPlaneManipulator::setDepthImage(zebImaging::cImage<float>* image)
{
    if (image != mDepthImage.get())
        mDepthImage = image;
    return true;
}

bool cPlaneManipulator::setView(cRenderedSceneView* view)
{
    if (view != mView.get())
        mView = view;
    return true;
}

bool cPlaneManipulator::setImageScale(zebCore::cNumber<float>* scale)
{
    if (scale != mImageScale.get())
        mImageScale = scale;
    return true;
}

bool cPlaneManipulator::setRenderParameters(zebImaging::cRenderParameters* parameters)
{
    if (parameters != mRenderParameters.get())
        mRenderParameters = parameters;
    return true;
}

// The result is compared with a hit's distance. Whenever there is no usable sample it is 1, the
// far end of the depth range, so that the missing sample does not hide a plane.
float cPlaneManipulator::depthLimitAt(const zebMath::cPoint2<float>& viewPoint) const
{
    if (!mDepthImage || !mView || mDepthImage->getDimensions() == nullptr || mDepthImage->getDataBuffer() == nullptr)
        return 1.0f;
    zebTypes::tPointer<zebMath::cPoint2<float>> image(mView->viewToImage(&viewPoint));
    const int x = static_cast<int>(std::trunc(image->x));
    const int y = static_cast<int>(std::trunc(image->y));
    const zebMath::cDimension2<int>* size = mDepthImage->getDimensions();
    if (x < 0 || x >= size->x || y < 0 || y >= size->y)
        return 1.0f;
    // The row stride is in bytes and may include padding. A stride of 512 bytes is 128 floats, so
    // the pixel x = 3, y = 2 is at index 2 * 128 + 3 = 259.
    const int stride = mDepthImage->getRowStride() / static_cast<int>(sizeof(float));
    const long long index = static_cast<long long>(y) * stride + x;
    // The buffer's own count is checked as well, since it may be shorter than the dimensions
    // suggest.
    if (index < 0 || index >= mDepthImage->getDataBuffer()->getCount())
        return 1.0f;
    const float sample = mDepthImage->getDataBuffer()->getData()[index];
    cUIManager* manager = planeManipulatorParts::storeValue<cUIManager>(cObservedObjectType::UI_MANAGER);
    cDissectionArea* area = manager != nullptr ? manager->getDissectionArea() : nullptr;
    // The dissection area's view decides how the samples are read; the manipulator's own view is
    // used only when there is no area.
    const cRenderedSceneView* shown = area != nullptr ? area->getRenderedSceneView() : mView.get();
    // A packed sample holds an unsigned 32-bit integer in the float's bits, so it is copied
    // bitwise, not converted. Dividing by 2 to the 32nd brings it to the range 0 to 1: the bits
    // 0x80000000 give 0.5. The division is done in double because a float cannot hold all 32 bits.
    if (shown != nullptr && shown->isDepthPacked()) {
        unsigned int bits = 0;
        std::memcpy(&bits, &sample, sizeof(bits));
        return static_cast<float>(static_cast<double>(bits) * (1.0 / 4294967296.0));
    }
    return sample;
}

zebGeometry::cBoundedPlaneHit* cPlaneManipulator::findPlaneHit(zebUI::cMouseEvent* event)
{
    // The placement is refreshed before the base search, so that the search works with the current
    // view and render parameters.
    setPlacement(mView ? mView->getPlaneToWorldMatrix(mRenderParameters.get()) : zebMath::Matrix4<float>());
    zebGeometry::cBoundedPlaneHit* hit = zebGraphics::cMouseBoundedPlaneTransformManipulator::findPlaneHit(event);
    if (hit == nullptr || !mDepthImage || !mView)
        return hit;
    // The depth is looked up under the mouse position. With a limit of 0.5 a hit at distance 0.6
    // is dropped, while one at exactly 0.5 is kept.
    const zebMath::cPoint2<float> point(static_cast<float>(event->getLocation()->x),
                                        static_cast<float>(event->getLocation()->y));
    // The plane lies behind the body at that pixel.
    if (hit->getDistance() > depthLimitAt(point))
        return nullptr;
    return hit;
}

// Only edges and corners are handles; a hit on the inside of a plane is refused, as is a plane the
// manager does not list.
bool cPlaneManipulator::canManipulate(zebGeometry::cBoundedPlaneHit* hit)
{
    if (hit == nullptr || (!hit->hasEdgeIndex() && !hit->hasPointIndex()))
        return false;
    const cPlaneManager* manager = planeManipulatorParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
    const cPlane* plane = manager != nullptr ? manager->getPlane(hit->getBoundedPlane()) : nullptr;
    if (plane == nullptr)
        return false;
    return plane->getDragable()->get() && plane->isVisible();
}

void cPlaneManipulator::getDragLimits(float& a, float& b)
{
    zebGraphics::cMouseBoundedPlaneTransformManipulator::getScaleLimits(a, b);
    // Only a scale above 1 narrows the base limits. With b = 64 and a scale of 2, b becomes 64 /
    // 32 = 2 and a becomes 1.
    if (mImageScale && mImageScale->get() > 1.0f) {
        a = 1.0f;
        b = b / (16.0f * mImageScale->get());
    }
}

const zebUI::cMouseCursorType* cPlaneManipulator::dragCursor(const zebGeometry::cBoundedPlaneHit* hit)
{
    if (hit == nullptr || hit->getBoundedPlane() == nullptr || hit->getWindowTransform() == nullptr)
        return zebUI::cMouseCursorType::ARROW.get();
    const zebMath::cTransform<float>* window = hit->getWindowTransform();
    // Projects one unit along the plane's normal into the window and picks the cursor by the
    // larger component. From (10, 10) to (13, 11) the step is 3 across and 1 down, giving
    // east-west; a tie gives north-south.
    const zebMath::Vector3<float> a = window->transformPoint(zebMath::Vector3<float>(0, 0, 0));
    const zebMath::Vector3<float> b = window->transformPoint(zebMath::Vector3<float>(0, 0, 1));
    return std::fabs(b.x - a.x) > std::fabs(b.y - a.y) ? zebUI::cMouseCursorType::ARROW_EAST_WEST.get()
                                                       : zebUI::cMouseCursorType::ARROW_NORTH_SOUTH.get();
}

zebMath::cPoint3<float>* cPlaneManipulator::computeTrackballCenter() const
{
    float centre[3] = {0, 0, 0};
    zebCore::cList<zebGeometry::cBoundedPlane*>* planes = getBoundedPlanes();
    const int n = planes != nullptr ? planes->size() : 0;
    for (int i = 0; i < n; ++i) {
        zebGeometry::cBoundedPlane* plane = planes->get(i);
        if (plane == nullptr || plane->getSize() == nullptr)
            continue;
        const zebMath::Vector3<float> o = plane->getTransform()->transformPoint(zebMath::Vector3<float>(0, 0, 0));
        const zebMath::Vector3<float> c = plane->getTransform()->transformPoint(
            zebMath::Vector3<float>(plane->getSize()->x * 0.5f, plane->getSize()->y * 0.5f, 0));
        // A plane whose origin and middle agree on an axis to within 1 is taken as perpendicular
        // to it and supplies that coordinate. Origin (40, 0, 0) and middle (40, 50, 60) set x to
        // 40. The first matching axis wins, a later plane on the same axis overrides an earlier
        // one, and an axis without a plane stays 0.
        if (std::fabs(o.x - c.x) < 1)
            centre[0] = c.x;
        else if (std::fabs(o.y - c.y) < 1)
            centre[1] = c.y;
        else if (std::fabs(o.z - c.z) < 1)
            centre[2] = c.z;
    }
    return new zebMath::cPoint3<float>(centre[0], centre[1], centre[2]);
}

void cPlaneManipulator::planeHitChanged(zebCore::cPropertyChangeEvent* event)
{
    if (planeManipulatorParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER) == nullptr)
        return;
    // The old plane is released before the new one is marked. When both hits are on the same
    // plane, its flag must end up true.
    if (cPlane* old = planeManipulatorParts::planeOf(event->getOldValue())) {
        old->getValueIsAdjusting()->set(false);
        old->getHighlighter()->clearHighlight();
    }
    zebUI::cComponent* component = getComponent();
    const auto* hit = dynamic_cast<const zebGeometry::cBoundedPlaneHit*>(event->getNewValue());
    if (cPlane* plane = planeManipulatorParts::planeOf(hit)) {
        plane->getValueIsAdjusting()->set(true);
        // Corners are numbered after the edges, from 8 upwards: corner 2 becomes part 10, edge 3
        // stays 3. A corner takes precedence over an edge.
        plane->getHighlighter()->setHighlightedPart(hit->hasPointIndex() ? 8 + hit->getPointIndex() : hit->getEdgeIndex());
        if (component != nullptr) {
            // The cursor is saved only once until it is restored; otherwise moving straight from
            // one plane to another would save the drag cursor as the original.
            if (!mCursorSaved) {
                mSavedCursor = component->getMouseCursor();
                mCursorSaved = true;
            }
            component->setMouseCursor(dragCursor(hit));
        }
    }
    if (hit == nullptr && mCursorSaved) {
        if (component != nullptr && mSavedCursor != nullptr)
            component->setMouseCursor(mSavedCursor);
        mSavedCursor = nullptr;
        mCursorSaved = false;
    }
    if (component != nullptr)
        component->repaint();
}

void cPlaneManipulator::manipulatingChanged()
{
    const bool manipulating = getManipulating()->get();
    // A trackball drag involves all the bounded planes, so each one's flag follows the
    // manipulating state. The centre is computed once at the start and dropped at the end, so the
    // planes' own movement does not shift it.
    if (getTransformMode() == zebGraphics::cTransformMode::TRACKBALL.get()) {
        if (manipulating)
            setTrackballCenter(computeTrackballCenter());
        else
            setTrackballCenter(nullptr);
        const cPlaneManager* manager = planeManipulatorParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
        zebCore::cList<zebGeometry::cBoundedPlane*>* planes = getBoundedPlanes();
        for (int i = 0; manager != nullptr && planes != nullptr && i < planes->size(); ++i)
            if (cPlane* plane = manager->getPlane(planes->get(i)))
                plane->getValueIsAdjusting()->set(manipulating);
        return;
    }
    if (manipulating) {
        // The plane is remembered for the length of the drag, so the release clears the flag of
        // the plane that was grabbed even if the hit has changed since.
        mDraggedPlane = planeManipulatorParts::planeOf(getPlaneHit());
        if (mDraggedPlane)
            mDraggedPlane->getValueIsAdjusting()->set(true);
    } else {
        if (mDraggedPlane)
            mDraggedPlane->getValueIsAdjusting()->set(false);
        mDraggedPlane = nullptr;
    }
}

void cPlaneManipulator::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // The two events handled here do not reach the base class; everything else is passed on to it.
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(this) && event->getProperty() == PLANE_HIT_PROPERTY) {
        planeHitChanged(event);
        return;
    }
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(getManipulating())) {
        manipulatingChanged();
        return;
    }
    zebGraphics::cMouseBoundedPlaneTransformManipulator::propertyChange(event);
}

// A drag changes planes that other views show too, so each repaint request also goes to the UI
// manager.
void cPlaneManipulator::requestRepaint()
{
    zebGraphics::cMouseBoundedPlaneTransformManipulator::requestRepaint();
    planeMoved();
}

void cPlaneManipulator::planeMoved()
{
    if (cUIManager* manager = planeManipulatorParts::storeValue<cUIManager>(cObservedObjectType::UI_MANAGER))
        manager->repaintViews(nullptr);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneManipulator, ZEB_NO_FACTORY, zebGraphics::cMouseBoundedPlaneTransformManipulator)
