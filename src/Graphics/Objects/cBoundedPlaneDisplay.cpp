/*
 * Holds the state of a drawable bounded plane and creates the drawer object that goes with it.
 * Plane, texture and box come from the caller, while the constructor wraps the plain flags and the
 * stroke width in value objects of its own, which the getters hand out and the setters can swap.
 * Reads by property go through getPropertyValue, which falls back to the base class. The setters
 * differ in whether they accept null and in whether they pass on a property with the swap.
 */
#include "Graphics/Objects/cBoundedPlaneDisplay.h"

#include "Graphics/Drawers/cGLBoundedPlaneDisplay.h"
#include "Graphics/Textures/cTexture.h"

namespace zebGraphics {

// Plane, texture and box may be null, as they are by default. The values of the bools are copied
// into new objects here, so a later change of the caller's variable has no effect on the display.
cBoundedPlaneDisplay::cBoundedPlaneDisplay(zebGeometry::cBoundedPlane* plane, const bool& textureEnabled,
                                           cTexture* texture, const bool& boundingBoxIntersectionEnabled,
                                           zebGeometry::cBoundingBox* boundingBox)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mBoundedPlane(plane)
    , mFill(new zebCore::cBoolean(true))
    , mOutline(new zebCore::cBoolean(true))
    , mStrokeWidth(new zebCore::cNumber<int>(1))
    , mTextureEnabled(new zebCore::cBoolean(textureEnabled))
    , mTexture(texture)
    , mBoundingBoxIntersectionEnabled(new zebCore::cBoolean(boundingBoxIntersectionEnabled))
    , mBoundingBox(boundingBox)
{
}

// Delegates to the constructor above, so the base class part is also built from that constructor's
// fixed arguments and not from the other's state.
cBoundedPlaneDisplay::cBoundedPlaneDisplay(const cBoundedPlaneDisplay& other)
    : cBoundedPlaneDisplay(other.mBoundedPlane.get(), other.mTextureEnabled->get(), other.mTexture.get(),
                           other.mBoundingBoxIntersectionEnabled->get(), other.mBoundingBox.get())
{
}

// Defaulted here because the header only forward declares cTexture; in this file the type is
// complete when the texture pointer is destroyed.
cBoundedPlaneDisplay::~cBoundedPlaneDisplay() = default;

cGLGraphicsObject* cBoundedPlaneDisplay::createGLObject() const { return new cGLBoundedPlaneDisplay(); }

zebCore::cObject* cBoundedPlaneDisplay::getPropertyValue(const zebCore::cProperty* property)
{
    // Properties are matched by address, not by name. A null or foreign property goes to the base
    // class, and a null result for the plane, texture or box can simply mean that none is set.
    if (property != nullptr) {
        if (property == BOUNDED_PLANE_PROPERTY)
            return mBoundedPlane.get();
        if (property == FILL_PROPERTY)
            return mFill.get();
        if (property == OUTLINE_PROPERTY)
            return mOutline.get();
        if (property == STROKE_WIDTH_PROPERTY)
            return mStrokeWidth.get();
        if (property == TEXTURE_ENABLED_PROPERTY)
            return mTextureEnabled.get();
        if (property == TEXTURE_PROPERTY)
            return mTexture.get();
        if (property == BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY)
            return mBoundingBoxIntersectionEnabled.get();
        if (property == BOUNDING_BOX_PROPERTY)
            return mBoundingBox.get();
    }
    return cGraphicsObject::getPropertyValue(property);
}

cTexture* cBoundedPlaneDisplay::getTexture() const { return mTexture.get(); }

bool cBoundedPlaneDisplay::setBoundedPlane(zebGeometry::cBoundedPlane* plane)
{
    return setObjectProperty(this, BOUNDED_PLANE_PROPERTY, mBoundedPlane, plane);
}

bool cBoundedPlaneDisplay::setFill(zebCore::cBoolean* fill) { return setNonNullObjectProperty(this, nullptr, mFill, fill); }

bool cBoundedPlaneDisplay::setOutline(zebCore::cBoolean* outline)
{
    return setNonNullObjectProperty(this, nullptr, mOutline, outline);
}

bool cBoundedPlaneDisplay::setStrokeWidth(zebCore::cNumber<int>* width)
{
    return setNonNullObjectProperty(this, nullptr, mStrokeWidth, width);
}

bool cBoundedPlaneDisplay::setTextureEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, nullptr, mTextureEnabled, enabled);
}

bool cBoundedPlaneDisplay::setTexture(cTexture* texture) { return setObjectProperty(this, nullptr, mTexture, texture); }

bool cBoundedPlaneDisplay::setBoundingBoxIntersectionEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY, mBoundingBoxIntersectionEnabled,
                                    enabled);
}

bool cBoundedPlaneDisplay::setBoundingBox(zebGeometry::cBoundingBox* box)
{
    // The constructor can leave the box null but this setter refuses null, so a box once set can
    // be replaced here, not removed.
    return setNonNullObjectProperty(this, nullptr, mBoundingBox, box);
}

} // namespace zebGraphics

// The type named in each property definition below has to agree with the member getPropertyValue
// returns for it, for example cNumber<int> for the stroke width. A further property needs a static
// pointer in the header, a definition here and a branch in the getter.
ZEB_DEFINE_CLASS(zebGraphics::cBoundedPlaneDisplay, ZEB_FACTORY(zebGraphics::cBoundedPlaneDisplay),
                 zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, BOUNDED_PLANE_PROPERTY, "bounded plane",
                    zebGeometry::cBoundedPlane, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, FILL_PROPERTY, "fill", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, OUTLINE_PROPERTY, "outline", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, STROKE_WIDTH_PROPERTY, "stroke width", zebCore::cNumber<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, TEXTURE_ENABLED_PROPERTY, "texture enabled", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, TEXTURE_PROPERTY, "texture", zebGraphics::cTexture, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY,
                    "bounding box intersection enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneDisplay, BOUNDING_BOX_PROPERTY, "bounding box",
                    zebGeometry::cBoundingBox, nullptr, nullptr)
