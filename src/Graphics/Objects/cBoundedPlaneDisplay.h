#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cBoundingBox.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

class cTexture;

// Shows a bounded plane's rectangle, (0, 0) to (width, height) in the plane's own frame:
// filled (in the enclosing material), outlined, textured, and optionally the outline of the
// plane's cut through a bounding box. The flags and the stroke width are shared value
// objects: a change of their values shows at the next draw.
class cBoundedPlaneDisplay : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cBoundedPlaneDisplay)
    static const zebCore::cProperty* BOUNDED_PLANE_PROPERTY;
    static const zebCore::cProperty* FILL_PROPERTY;
    static const zebCore::cProperty* OUTLINE_PROPERTY;
    static const zebCore::cProperty* STROKE_WIDTH_PROPERTY;
    static const zebCore::cProperty* TEXTURE_ENABLED_PROPERTY;
    static const zebCore::cProperty* TEXTURE_PROPERTY;
    static const zebCore::cProperty* BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY;
    static const zebCore::cProperty* BOUNDING_BOX_PROPERTY;

    // Filled and outlined, one pixel wide.
    explicit cBoundedPlaneDisplay(zebGeometry::cBoundedPlane* plane = nullptr, const bool& textureEnabled = false,
                                  cTexture* texture = nullptr, const bool& boundingBoxIntersectionEnabled = false,
                                  zebGeometry::cBoundingBox* boundingBox = nullptr);
    // The same plane, texture and box; new booleans with the other's texture and box flags;
    // fill, outline and stroke width at their defaults.
    cBoundedPlaneDisplay(const cBoundedPlaneDisplay& other);
    ~cBoundedPlaneDisplay() override;

    cGraphicsObject* clone() const override { return new cBoundedPlaneDisplay(*this); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebGeometry::cBoundedPlane* getBoundedPlane() const { return mBoundedPlane.get(); }
    zebCore::cBoolean* getFill() const { return mFill.get(); }
    zebCore::cBoolean* getOutline() const { return mOutline.get(); }
    zebCore::cNumber<int>* getStrokeWidth() const { return mStrokeWidth.get(); }
    zebCore::cBoolean* getTextureEnabled() const { return mTextureEnabled.get(); }
    cTexture* getTexture() const;
    zebCore::cBoolean* getBoundingBoxIntersectionEnabled() const { return mBoundingBoxIntersectionEnabled.get(); }
    zebGeometry::cBoundingBox* getBoundingBox() const { return mBoundingBox.get(); }

    // Null accepted; a property change.
    bool setBoundedPlane(zebGeometry::cBoundedPlane* plane);
    // Null refused; no event.
    bool setFill(zebCore::cBoolean* fill);
    bool setOutline(zebCore::cBoolean* outline);
    bool setStrokeWidth(zebCore::cNumber<int>* width);
    bool setTextureEnabled(zebCore::cBoolean* enabled);
    // Null accepted; no event.
    bool setTexture(cTexture* texture);
    // Null refused; a property change.
    bool setBoundingBoxIntersectionEnabled(zebCore::cBoolean* enabled);
    // Null refused; no event.
    bool setBoundingBox(zebGeometry::cBoundingBox* box);

private:
    zebTypes::tPointer<zebGeometry::cBoundedPlane> mBoundedPlane;
    zebTypes::tPointer<zebCore::cBoolean> mFill;
    zebTypes::tPointer<zebCore::cBoolean> mOutline;
    zebTypes::tPointer<zebCore::cNumber<int>> mStrokeWidth;
    zebTypes::tPointer<zebCore::cBoolean> mTextureEnabled;
    zebTypes::tPointer<cTexture> mTexture;
    zebTypes::tPointer<zebCore::cBoolean> mBoundingBoxIntersectionEnabled;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mBoundingBox;
};

} // namespace zebGraphics
