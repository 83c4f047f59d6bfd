#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cBoundingBox.h"
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"
#include "Imaging/Images/cImage.h"
#include "Math/Tuples/cColor.h"
#include "Volume/cVolumeBrowserType.h"

namespace zebImaging {
class cRenderParameters;
}
namespace zebUI {
class cGraphics2D;
class cImageLocationConversion;
} // namespace zebUI

namespace Pelorin {

// One plane of the three-dimensional scene: the section plane of a cross-section area, or a
// clipping plane ("Oblique"). It joins the plane's geometry (shared with the area's slice
// browser), its colour, the slice range's adjusting flag, the image drawn on it and five
// display flags (outline, filled, anatomy, clip, clip invert), each a boolean object that
// every observer holds. Clip and clip invert can be switched on only while anatomy is on, and
// go off with it. A highlighter marks the edge or corner under the pointer; the 2D view asks the
// plane to draw its own outline. Main thread only.
class cPlane : public virtual zebCore::cEventProducer,
               public zebCore::cPropertyChangeListener,
               public zebCore::cVetoableChangeListener
{
public:
    ZEB_DECLARE_CLASS(cPlane)
    static const zebCore::cProperty* PLANE_IMAGE_PROPERTY;
    static const zebCore::cProperty* DRAGABLE_PROPERTY;
    static const zebCore::cProperty* USER_CONFIGURABLE_PROPERTY;
    static const zebCore::cProperty* PLANE_BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY;

    // The bounded plane, adjusting flag and colour are shared; outline and filled on.
    cPlane(const zebImaging::cVolumeBrowserType* type, zebGeometry::cBoundedPlane* boundedPlane,
           zebCore::cBoolean* valueIsAdjusting, zebMath::cColor4<float>* color, const bool& dragable,
           const bool& userConfigurable);
    ~cPlane() override;

    const zebImaging::cVolumeBrowserType* getType() const { return mType; }
    // The localised name of the type (462 axial, 394 coronal, 395 sagittal), empty otherwise.
    zebCore::cString* getDisplayName() const { return mDisplayName.get(); }
    zebGeometry::cBoundedPlane* getBoundedPlane() const { return mBoundedPlane.get(); }
    zebCore::cBoolean* getValueIsAdjusting() const { return mValueIsAdjusting.get(); }
    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    zebCore::cBoolean* getDragable() const { return mDragable.get(); }
    zebCore::cBoolean* getUserConfigurable() const { return mUserConfigurable.get(); }
    // Null refused; a property change when it differs.
    bool setDragable(zebCore::cBoolean* dragable);
    bool setUserConfigurable(zebCore::cBoolean* configurable);
    zebGraphics::cBoundedPlaneHighlighter* getHighlighter() const { return mHighlighter.get(); }
    // Whether the outline is drawn cut to the bounding box; null refused, a property change.
    zebCore::cBoolean* getPlaneBoundingBoxIntersectionEnabled() const { return mBoundingBoxIntersection.get(); }
    bool setPlaneBoundingBoxIntersectionEnabled(zebCore::cBoolean* enabled);
    zebGeometry::cBoundingBox* getBoundingBox() const { return mBoundingBox.get(); }
    // No event; true.
    bool setBoundingBox(zebGeometry::cBoundingBox* box);
    zebImaging::cImage<unsigned char>* getPlaneImage() const { return mPlaneImage.get(); }
    // Null allowed; a property change when it differs; true.
    bool setPlaneImage(zebImaging::cImage<unsigned char>* image);

    zebCore::cBoolean* getOutline() const { return mOutline.get(); }
    zebCore::cBoolean* getFilled() const { return mFilled.get(); }
    zebCore::cBoolean* getAnatomy() const { return mAnatomy.get(); }
    zebCore::cBoolean* getClip() const { return mClip.get(); }
    zebCore::cBoolean* getClipInvert() const { return mClipInvert.get(); }

    // The first true choice in the order anatomy, filled, outline, hidden sets outline, filled
    // and anatomy to (false, false, true), (true, true, false), (true, false, false) or all
    // false; no choice changes nothing. Clip and clip invert are left alone.
    void setDisplayState(const bool& hidden, const bool& outline, const bool& filled, const bool& anatomy);
    // Outline, filled or anatomy.
    bool isVisible() const;

    // The outline in a 2D view of the rendered scene: with invert false the edges with a corner
    // hidden behind the scene's bounding box, with invert true those whose corners are both in
    // sight; nothing while the outline flag is off. Yellow while an edge is highlighted. The
    // placement takes the planes' frame into the scene's world (the view's plane-to-world
    // matrix).
    void drawOutline(const bool& invert, zebUI::cGraphics2D* graphics, zebImaging::cRenderParameters* parameters,
                     zebUI::cImageLocationConversion* conversion,
                     const zebMath::Matrix4<float>& placement = zebMath::Matrix4<float>());
    // Whether the sight line from the parameters' eye to the corner (in the plane's own frame,
    // placed in the world) enters the scene's box before 0.99 of its length.
    bool isCornerHidden(const zebMath::Vector3<float>& corner, zebImaging::cRenderParameters* parameters,
                        const zebMath::Matrix4<float>& placement = zebMath::Matrix4<float>()) const;
    // (hidden(a) or hidden(b)) exclusive-or invert.
    bool isEdgeDrawn(const bool& invert, const zebMath::Vector3<float>& a, const zebMath::Vector3<float>& b,
                     zebImaging::cRenderParameters* parameters,
                     const zebMath::Matrix4<float>& placement = zebMath::Matrix4<float>()) const;

    // A new colour of the type: blue axial, green coronal, red sagittal, white otherwise.
    static zebMath::cColor4<float>* getTypeColor(const zebImaging::cVolumeBrowserType* type);

    // Anatomy switched off takes clip and clip invert with it.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Refuses clip or clip invert on while anatomy is off.
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) override {}

private:
    cPlane(const cPlane&) = delete;
    cPlane& operator=(const cPlane&) = delete;

    const zebImaging::cVolumeBrowserType* mType;
    zebTypes::tPointer<zebCore::cString> mDisplayName;
    zebTypes::tPointer<zebGeometry::cBoundedPlane> mBoundedPlane;
    zebTypes::tPointer<zebCore::cBoolean> mValueIsAdjusting;
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
    zebTypes::tPointer<zebCore::cBoolean> mDragable;
    zebTypes::tPointer<zebCore::cBoolean> mUserConfigurable;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mPlaneImage;
    zebTypes::tPointer<zebGraphics::cBoundedPlaneHighlighter> mHighlighter;
    zebTypes::tPointer<zebCore::cBoolean> mOutline;
    zebTypes::tPointer<zebCore::cBoolean> mFilled;
    zebTypes::tPointer<zebCore::cBoolean> mAnatomy;
    zebTypes::tPointer<zebCore::cBoolean> mClip;
    zebTypes::tPointer<zebCore::cBoolean> mClipInvert;
    zebTypes::tPointer<zebCore::cBoolean> mBoundingBoxIntersection;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mBoundingBox;
};

} // namespace Pelorin
