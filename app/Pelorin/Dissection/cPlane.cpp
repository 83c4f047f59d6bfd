/*
 * Models one section or clipping plane with its display flags and draws its outline over a
 * rendered 2D view. The flags are boolean objects that others may hold and set directly, so the
 * plane listens to them and enforces the tie between clip and anatomy in its callbacks, not in
 * setters. For the outline, drawOutline maps the four corners to view points and asks isEdgeDrawn
 * about each edge. That test relies on isCornerHidden, which follows the sight line from the eye
 * to a corner and uses segmentEntry to see whether the scene's box comes first.
 */
#include "Pelorin/Dissection/cPlane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "UI/Graphics2D/cGraphics2D.h"
#include "UI/Graphics2D/cImageLocationConversion.h"

namespace Pelorin {

namespace {

// The type is recognised by object identity against the three shared instances; a null or other
// type keeps the message at -1 and gets an empty string, never null.
zebCore::cString* displayNameOf(const zebImaging::cVolumeBrowserType* type)
{
    int message = -1;
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        message = 462;
    else if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        message = 394;
    else if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        message = 395;
    return message < 0 ? new zebCore::cString() : zebCore::cNativeLocalization::getLocalizedString(message);
}

// Where the segment from a to b first meets the box, as a fraction of its length (slab
// method); false when it misses. A start inside the box meets it at 0.
bool segmentEntry(const zebMath::Vector3<float>& a, const zebMath::Vector3<float>& b, const float* low,
                  const float* high, float& entry)
{
    const float start[3] = {a.x, a.y, a.z};
    const float delta[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    // From t0 to t1 is the part of the segment that lies inside all slabs handled so far. It
    // starts as the whole segment, so an entry behind the start or beyond the end cannot be
    // reported.
    float t0 = 0.0f;
    float t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this pair of faces has no crossing to compute, and dividing by
        // zero would give infinities or, for a start exactly on a face, a NaN. It either lies
        // between the faces all along or misses the box.
        if (delta[i] == 0.0f) {
            if (start[i] < low[i] || start[i] > high[i])
                return false;
            continue;
        }
        float near = (low[i] - start[i]) / delta[i];
        float far = (high[i] - start[i]) / delta[i];
        // A segment running towards lower values meets the high face first, so the two crossings
        // are swapped to keep near the earlier one.
        if (near > far)
            std::swap(near, far);
        // Entry is the latest of the near crossings and exit the earliest of the far ones. With
        // start -1, delta 4 and a slab from 0 to 1, near is 0.25 and far 0.5; if another axis is
        // left only at 0.2, t0 exceeds t1 and the box is missed.
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1)
            return false;
    }
    entry = t0;
    return true;
}

} // namespace

cPlane::cPlane(const zebImaging::cVolumeBrowserType* type, zebGeometry::cBoundedPlane* boundedPlane,
               zebCore::cBoolean* valueIsAdjusting, zebMath::cColor4<float>* color, const bool& dragable,
               const bool& userConfigurable)
    : mType(type)
    , mDisplayName(displayNameOf(type))
    , mBoundedPlane(boundedPlane)
    , mValueIsAdjusting(valueIsAdjusting)
    , mColor(color)
    , mDragable(new zebCore::cBoolean(dragable))
    , mUserConfigurable(new zebCore::cBoolean(userConfigurable))
    , mOutline(new zebCore::cBoolean(true))
    , mFilled(new zebCore::cBoolean(true))
    , mAnatomy(new zebCore::cBoolean(false))
    , mClip(new zebCore::cBoolean(false))
    , mClipInvert(new zebCore::cBoolean(false))
    , mBoundingBoxIntersection(new zebCore::cBoolean(false))
{
    mHighlighter = new zebGraphics::cBoundedPlaneHighlighter(boundedPlane, 0, 0);
    // Registering on its own flags makes the rules hold even when a holder of a flag sets it
    // without going through the plane.
    mAnatomy->addPropertyChangeListener(this);
    mClip->addVetoableChangeListener(this);
    mClipInvert->addVetoableChangeListener(this);
}

// The flags are separate objects that others may hold longer than the plane, so they must not keep
// a pointer to it as listener.
cPlane::~cPlane()
{
    mAnatomy->removePropertyChangeListener(this);
    mClip->removeVetoableChangeListener(this);
    mClipInvert->removeVetoableChangeListener(this);
}

// This and the two setters below replace the boolean object, not its value; whoever still holds
// the former object no longer follows the plane.
bool cPlane::setDragable(zebCore::cBoolean* dragable)
{
    return setNonNullObjectProperty(this, DRAGABLE_PROPERTY, mDragable, dragable);
}

bool cPlane::setUserConfigurable(zebCore::cBoolean* configurable)
{
    return setNonNullObjectProperty(this, USER_CONFIGURABLE_PROPERTY, mUserConfigurable, configurable);
}

bool cPlane::setPlaneBoundingBoxIntersectionEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, PLANE_BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY, mBoundingBoxIntersection,
                                    enabled);
}

bool cPlane::setBoundingBox(zebGeometry::cBoundingBox* box)
{
    if (box != mBoundingBox.get())
        mBoundingBox = box;
    return true;
}

bool cPlane::setPlaneImage(zebImaging::cImage<unsigned char>* image)
{
    setObjectProperty(this, PLANE_IMAGE_PROPERTY, mPlaneImage, image);
    return true;
}

void cPlane::setDisplayState(const bool& hidden, const bool& outline, const bool& filled, const bool& anatomy)
{
    // The order is outline, filled, anatomy. Filled also switches the outline on, while anatomy
    // switches both off.
    bool values[3];
    if (anatomy)
        values[0] = false, values[1] = false, values[2] = true;
    else if (filled)
        values[0] = true, values[1] = true, values[2] = false;
    else if (outline)
        values[0] = true, values[1] = false, values[2] = false;
    else if (hidden)
        values[0] = false, values[1] = false, values[2] = false;
    else
        return;
    // The flags are set one after another, so listeners can see mixed states: going from anatomy
    // to filled passes through (true, true, true). Anatomy going off at the end also clears clip
    // and clip invert through propertyChange.
    mOutline->set(values[0]);
    mFilled->set(values[1]);
    mAnatomy->set(values[2]);
}

// Clip flags do not count here. cPlaneManipulator relies on this test to refuse dragging a plane
// that is not shown.
bool cPlane::isVisible() const
{
    return mOutline->get() || mFilled->get() || mAnatomy->get();
}

bool cPlane::isCornerHidden(const zebMath::Vector3<float>& corner, zebImaging::cRenderParameters* parameters,
                            const zebMath::Matrix4<float>& placement) const
{
    const zebGeometry::cBoundingBox* box = parameters != nullptr ? parameters->getBoundingBox() : nullptr;
    const zebMath::cPoint3<float>* eye = parameters != nullptr ? parameters->getEye() : nullptr;
    // Without a box or an eye nothing can cover the corner, so it counts as in sight.
    if (box == nullptr || eye == nullptr)
        return false;
    // The scene's box in x and y, unbounded in z, taken into the world by the volume
    // transform and boxed there again.
    const float lowZ = -2147483648.0f;
    // Large finite bounds stand in for an open range; real infinities multiplied by zero matrix
    // entries would turn into NaN.
    const float highZ = 2147483648.0f;
    const zebMath::cPoint3<float>* minimum = box->getMinimumPoint();
    const zebMath::cPoint3<float>* maximum = box->getMaximumPoint();
    // The bounds start inside out so that the first transformed corner replaces both of them.
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    const zebMath::cTransform<float>* volume = parameters->getVolumeTransform();
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the corner: i = 5 (binary 101) takes the maximum x, the
        // minimum y and the high z. All eight are needed because a rotation can make any of them
        // an extreme.
        zebMath::Vector3<float> p((i & 1) ? maximum->x : minimum->x, (i & 2) ? maximum->y : minimum->y,
                                  (i & 4) ? highZ : lowZ);
        if (volume != nullptr)
            p = volume->transformPoint(p);
        const float values[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], values[k]);
            high[k] = std::max(high[k], values[k]);
        }
    }
    // Both ends of the sight line must be in world coordinates, so the corner goes through the
    // plane's own transform first and then the placement.
    const zebMath::Vector3<float> end =
        zebImaging::cRenderParameters::mapPoint(placement * mBoundedPlane->getTransform()->getMatrix(), corner);
    float entry = 0.0f;
    if (!segmentEntry(zebMath::Vector3<float>(eye->x, eye->y, eye->z), end, low, high, entry))
        return false;
    // The margin keeps a corner lying on or just behind the box's near face in sight. With the eye
    // 100 away, a box met at 50 gives 0.5 and hides the corner, one met at 99.5 gives 0.995 and
    // does not. An eye inside the box gives 0 and hides it.
    return entry >= 0.0f && entry <= 0.99f;
}

bool cPlane::isEdgeDrawn(const bool& invert, const zebMath::Vector3<float>& a, const zebMath::Vector3<float>& b,
                         zebImaging::cRenderParameters* parameters, const zebMath::Matrix4<float>& placement) const
{
    // One hidden corner is enough to hide the edge. For the same parameters each edge therefore
    // belongs to exactly one of the two invert passes, and drawing both passes gives the full
    // outline without repeats.
    const bool hidden = isCornerHidden(a, parameters, placement) || isCornerHidden(b, parameters, placement);
    return hidden != invert;
}

void cPlane::drawOutline(const bool& invert, zebUI::cGraphics2D* graphics, zebImaging::cRenderParameters* parameters,
                         zebUI::cImageLocationConversion* conversion, const zebMath::Matrix4<float>& placement)
{
    if (!mOutline->get() || graphics == nullptr || parameters == nullptr || conversion == nullptr)
        return;
    // The parameters' viewport, projection and view; null while a camera value is missing.
    zebTypes::tPointer<zebMath::cTransform<float>> world(parameters->createWorldToImageTransform());
    if (!world)
        return;
    // Read from right to left: plane frame, bounded plane transform, placement, then world to
    // image. Changing the order would apply the placement in the wrong frame.
    const zebMath::Matrix4<float> m = world->getMatrix() * placement * mBoundedPlane->getTransform()->getMatrix();
    if (mHighlighter->getDrawEdgesMask()->get() > 0) {
        const float yellow[4] = {1, 1, 0, 1};
        graphics->getColor()->setValues(yellow, 4);
    } else {
        // Alpha is fixed at 1 because the colour's own alpha holds the plane opacity set by
        // cPlaneManager, which must not fade the outline.
        const float color[4] = {mColor->x, mColor->y, mColor->z, 1};
        graphics->getColor()->setValues(color, 4);
    }
    const zebMath::cDimension2<float>* size = mBoundedPlane->getSize();
    const float w = size != nullptr ? size->x : 0.0f;
    const float h = size != nullptr ? size->y : 0.0f;
    // The corners run around the rectangle, so neighbours in the array share an edge. A plane
    // without a size collapses to its origin.
    const zebMath::Vector3<float> corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    zebMath::cPoint2<float> points[4];
    for (int i = 0; i < 4; ++i) {
        const zebMath::Vector3<float> image = zebImaging::cRenderParameters::mapPoint(m, corners[i]);
        const zebMath::cPoint2<float> point(image.x, image.y);
        zebTypes::tPointer<zebMath::cPoint2<float>> view(conversion->imageToView(&point));
        points[i] = zebMath::cPoint2<float>(view->x, view->y);
    }
    for (int i = 0; i < 4; ++i) {
        // The last edge wraps round, joining corner 3 to corner 0.
        const int j = (i + 1) % 4;
        // Visibility is tested with the corners in the plane's frame, not with the view points,
        // since isCornerHidden applies the transforms itself.
        if (!isEdgeDrawn(invert, corners[i], corners[j], parameters, placement))
            continue;
        graphics->drawLine(2, static_cast<int>(std::trunc(points[i].x)), static_cast<int>(std::trunc(points[i].y)),
                           static_cast<int>(std::trunc(points[j].x)), static_cast<int>(std::trunc(points[j].y)));
    }
}

// Each call returns a new object, so the opacity later written into its alpha does not reach other
// planes of the same type.
zebMath::cColor4<float>* cPlane::getTypeColor(const zebImaging::cVolumeBrowserType* type)
{
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        return new zebMath::cColor4<float>(0, 0, 1, 1);
    if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        return new zebMath::cColor4<float>(0, 1, 0, 1);
    if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        return new zebMath::cColor4<float>(1, 0, 0, 1);
    return new zebMath::cColor4<float>(1, 1, 1, 1);
}

void cPlane::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Only the change to off matters. Clearing the two flags is not blocked by vetoableChange,
    // which refuses nothing but true.
    if (event->getSource() == mAnatomy.get() && !mAnatomy->get()) {
        mClip->set(false);
        mClipInvert->set(false);
    }
}

// Returning true refuses the change. With anatomy off, setting clip to true is refused and setting
// it to false passes, so a caller must switch anatomy on first.
bool cPlane::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    if (source != mClip.get() && source != mClipInvert.get())
        return false;
    const auto* value = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    return value != nullptr && value->get() && !mAnatomy->get();
}

} // namespace Pelorin

// The only usable constructor needs arguments, so the class is registered without a factory.
ZEB_DEFINE_CLASS(Pelorin::cPlane, ZEB_NO_FACTORY, zebCore::cEventProducer, zebCore::cPropertyChangeListener,
                 zebCore::cVetoableChangeListener)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, PLANE_IMAGE_PROPERTY, "plane image", zebImaging::cImage<unsigned char>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, DRAGABLE_PROPERTY, "dragable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, USER_CONFIGURABLE_PROPERTY, "user configurable", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlane, PLANE_BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY,
                    "plane bounding box intersection enabled", zebCore::cBoolean, nullptr, nullptr)
