/*
 * Condenses a live plane's display flags into one state number and later turns that number back
 * into flags. The constructor does the reading and applyTo the writing; for an oblique plane both
 * also carry the geometry. Seen as a property, the state is a text converted on every read and
 * write, while the type is a shared constant object reached through the const pair of property
 * methods. Unknown texts do not fail: they fall back to hidden or axial.
 */
#include "Pelorin/States/cPlaneState.h"

#include "Pelorin/Dissection/cPlane.h"

namespace Pelorin {

namespace {

using zebImaging::cVolumeBrowserType;

// Indexed directly by the state constants, so the order must match HIDDEN = 0 up to CLIP_INVERT =
// 5; entry 4, for example, is "clip".
const char* const stateTexts[] = {"hidden", "outline", "filled", "anatomy", "clip", "clip-invert"};

} // namespace

cPlaneState::cPlaneState() = default;

cPlaneState::cPlaneState(const cPlane* plane)
{
    // A null plane leaves the defaults: no type, hidden, no geometry.
    if (plane == nullptr)
        return;
    mPlaneType = plane->getType();
    // The order of the tests decides. A clipping plane may have its anatomy flag set too, as
    // applyTo leaves it that way, so testing anatomy first would record 3 and lose the clipping.
    // With clip and invert both set the result is 5; with no flag set the state stays HIDDEN.
    if (plane->getClip()->get())
        mPlaneState = plane->getClipInvert()->get() ? CLIP_INVERT : CLIP;
    else if (plane->getAnatomy()->get())
        mPlaneState = ANATOMY;
    else if (plane->getFilled()->get())
        mPlaneState = FILLED;
    else if (plane->getOutline()->get())
        mPlaneState = OUTLINE;
    // Only the clipping plane's geometry is kept, as a copy that later moves leave alone.
    if (mPlaneType.get() == cVolumeBrowserType::OBLIQUE.get() && plane->getBoundedPlane() != nullptr)
        mPlane = new zebGeometry::cBoundedPlane(*plane->getBoundedPlane());
}

cPlaneState::~cPlaneState() = default;

bool cPlaneState::setPlaneType(const zebImaging::cVolumeBrowserType* type)
{
    if (type == nullptr)
        return false;
    mPlaneType = type;
    return true;
}

void cPlaneState::applyTo(cPlane* plane) const
{
    if (plane == nullptr)
        return;
    switch (mPlaneState) {
    case HIDDEN:
        plane->setDisplayState(true, false, false, false);
        break;
    case OUTLINE:
        plane->setDisplayState(false, true, false, false);
        break;
    case FILLED:
        plane->setDisplayState(false, false, true, false);
        break;
    case ANATOMY:
        plane->setDisplayState(false, false, false, true);
        break;
    case CLIP:
        // Clipping is the anatomy display plus the clip flag, so it takes both calls.
        plane->setDisplayState(false, false, false, true);
        plane->getClip()->set(true);
        break;
    case CLIP_INVERT:
        plane->setDisplayState(false, false, false, true);
        plane->getClip()->set(true);
        plane->getClipInvert()->set(true);
        break;
    // setPlaneState accepts any number, so one outside 0 to 5 can arrive here. The display flags
    // then stay as they are, but a held geometry is still applied below.
    default:
        break;
    }
    // The target's own type is tested, not the saved one, so a section plane never takes a
    // geometry, even if one was stored through setPlane.
    if (plane->getType() == cVolumeBrowserType::OBLIQUE.get() && mPlane && plane->getBoundedPlane() != nullptr)
        plane->getBoundedPlane()->set(mPlane.get());
}

zebCore::cString* cPlaneState::stateToText(const int& state)
{
    // The range test guards the array index: 7 or -1 reads entry 0 instead of running outside the
    // table.
    return new zebCore::cString(stateTexts[state >= OUTLINE && state <= CLIP_INVERT ? state : HIDDEN]);
}

int cPlaneState::stateFromText(const zebCore::cStringBase& text)
{
    // Starting at 1 is enough: "hidden" matches nothing in the loop and reaches the last return,
    // which gives 0 anyway.
    for (int state = OUTLINE; state <= CLIP_INVERT; ++state)
        if (text.equals(zebCore::cStringBase(stateTexts[state])))
            return state;
    return HIDDEN;
}

zebCore::cString* cPlaneState::typeToText(const zebImaging::cVolumeBrowserType* type)
{
    if (type == cVolumeBrowserType::CORONAL.get())
        return new zebCore::cString("coronal");
    if (type == cVolumeBrowserType::SAGITTAL.get())
        return new zebCore::cString("sagittal");
    if (type == cVolumeBrowserType::OBLIQUE.get())
        return new zebCore::cString("clipping");
    // A missing type does not survive a round trip: null is written as "axial" and read back as
    // the Axial type.
    return new zebCore::cString("axial");
}

const zebImaging::cVolumeBrowserType* cPlaneState::typeFromText(const zebCore::cStringBase& text)
{
    if (text.equals(zebCore::cStringBase("coronal")))
        return cVolumeBrowserType::CORONAL.get();
    if (text.equals(zebCore::cStringBase("sagittal")))
        return cVolumeBrowserType::SAGITTAL.get();
    if (text.equals(zebCore::cStringBase("clipping")))
        return cVolumeBrowserType::OBLIQUE.get();
    return cVolumeBrowserType::AXIAL.get();
}

zebCore::cObject* cPlaneState::getPropertyValue(const zebCore::cProperty* property)
{
    // The text is made anew on each call, so changing it does not alter the state; a write has to
    // go through setPropertyValue.
    if (property == PLANE_STATE_PROPERTY)
        return stateToText(mPlaneState);
    if (property == PLANE_PROPERTY)
        return mPlane.get();
    return zebCore::cObject::getPropertyValue(property);
}

const zebCore::cObject* cPlaneState::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == PLANE_TYPE_PROPERTY)
        return mPlaneType.get();
    return zebCore::cObject::getConstPropertyValue(property);
}

bool cPlaneState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == PLANE_STATE_PROPERTY) {
        // A value that is no text reads as the empty text: hidden.
        const auto* text = dynamic_cast<const zebCore::cString*>(value);
        mPlaneState = text != nullptr ? stateFromText(*text) : HIDDEN;
        return true;
    }
    if (property == PLANE_PROPERTY) {
        // A value of another type casts to null, which clears the held geometry and still returns
        // true.
        setPlane(dynamic_cast<zebGeometry::cBoundedPlane*>(value));
        return true;
    }
    return zebCore::cObject::setPropertyValue(property, value);
}

bool cPlaneState::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    // Here a value of another type also casts to null, but setPlaneType refuses it, so the old
    // type stays and the result is false.
    if (property == PLANE_TYPE_PROPERTY)
        return setPlaneType(dynamic_cast<const zebImaging::cVolumeBrowserType*>(value));
    return zebCore::cObject::setConstPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneState, ZEB_FACTORY(Pelorin::cPlaneState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cPlaneState, PLANE_TYPE_PROPERTY, "plane type", zebImaging::cVolumeBrowserType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlaneState, PLANE_STATE_PROPERTY, "plane state", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlaneState, PLANE_PROPERTY, "plane", zebGeometry::cBoundedPlane, nullptr, nullptr)
