#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/Vector.h"
#include "UI/Overlay/cTextRegion.h"

namespace zebUI {

class cGraphicsView;

// What overlay controls draw through: 2D primitives in integer view coordinates (origin at
// the top left, y down), with a current colour, an alpha factor applied to every colour and
// an origin added to every coordinate. Implementations supply the primitives; the other
// forms are built on them here.
//
// The integer and flag that follow the rectangle forms are a corner radius (0 square) and a
// flag passed through unchanged. Clipping and outlining do nothing here; an implementation
// that clips keeps beginClip and endClip balanced as its callers issue them.
class cOverlayControlRenderer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlRenderer)

    using tImage = zebImaging::cImage<unsigned char>;

    ~cOverlayControlRenderer() override;

    cGraphicsView* getView() const { return mView.get(); }
    // The view's bounds (its size is the viewport's); null without a view.
    zebMath::cRectangle<int>* getViewBounds() const;
    zebCore::cNumber<float>* getAlpha() const { return mAlpha.get(); }
    zebMath::cRectangle<int>* getOrigin() const { return mOrigin.get(); }
    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    // Sets the current colour's four components.
    void setColor(float red, float green, float blue, float alpha);
    void setColor(const zebMath::cColor4<float>& color);

    virtual void beginRendering() = 0;
    virtual void endRendering() = 0;
    // Called before a debug outline.
    virtual void beginOutline() {}
    // Narrows drawing to the rectangle, corners rounded by the radii (top left, top right,
    // bottom right, bottom left), until the matching endClip.
    virtual void clipRoundedRectangle(const int& x, const int& y, const int& width, const int& height,
                                      const float& radius1, const float& radius2, const float& radius3,
                                      const float& radius4, const int& flags)
    {
    }
    // Save and restore the clip around a clipped drawing; the depth of the clip stack.
    virtual int beginClip() { return 0; }
    virtual int endClip() { return 0; }

    // A one-wide line (the width form with width 1).
    virtual void drawLine(const int& x1, const int& y1, const int& x2, const int& y2);
    virtual void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) = 0;
    // Truncated toward zero.
    virtual void drawLine(const float& x1, const float& y1, const float& x2, const float& y2);
    virtual void drawLine(const float& width, const float& x1, const float& y1, const float& x2, const float& y2);
    virtual void drawPoint(const int& size, const int& x, const int& y) = 0;
    // Four lines of the width round the rectangle; the last two arguments are passed along.
    virtual void drawRectangle(const int& x, const int& y, const int& width, const int& height, const int& lineWidth,
                               const int& radius, const bool& flag);
    // An outline with rounded corners (see clipRoundedRectangle); nothing here.
    virtual void drawRoundedRectangle(const int& x, const int& y, const int& width, const int& height,
                                      const int& lineWidth, const float& radius1, const float& radius2,
                                      const float& radius3, const float& radius4, const int& flags)
    {
    }
    virtual void drawRectangle(const zebMath::cRectangle<int>* rectangle, const int& lineWidth, const int& radius,
                               const bool& flag);
    virtual void drawRectangle(const float& x, const float& y, const float& width, const float& height,
                               const float& lineWidth, const int& radius, const bool& flag);
    virtual void drawRectangle(const zebMath::cRectangle<float>* rectangle, const float& lineWidth, const int& radius,
                               const bool& flag);
    virtual void fillRectangle(const int& x, const int& y, const int& width, const int& height, const int& radius,
                               const bool& flag) = 0;
    virtual void fillRectangle(const zebMath::cRectangle<int>* rectangle, const int& radius, const bool& flag);
    virtual void fillRectangle(const float& x, const float& y, const float& width, const float& height,
                               const int& radius, const bool& flag);
    virtual void fillRectangle(const zebMath::cRectangle<float>* rectangle, const int& radius, const bool& flag);
    // From the current colour at the left edge to the second colour at the right edge.
    virtual void fillGradientRectangle(const int& x, const int& y, const int& width, const int& height,
                                       const zebMath::cColor4<float>* second) = 0;
    virtual void fillGradientRectangle(const zebMath::cRectangle<int>* rectangle,
                                       const zebMath::cColor4<float>* second);
    virtual void drawOval(const int& x, const int& y, const int& width, const int& height) = 0;
    virtual void drawOval(const zebMath::cRectangle<int>* rectangle);
    virtual void fillOval(const int& x, const int& y, const int& width, const int& height) = 0;
    virtual void fillOval(const zebMath::cRectangle<int>* rectangle);
    // The whole image at its own size; nothing for a null image.
    virtual void drawImage(tImage* image, const int& x, const int& y);
    // The whole image scaled to the rectangle.
    virtual void drawImage(tImage* image, const int& x, const int& y, const int& width, const int& height);
    virtual void drawImage(tImage* image, const zebMath::cRectangle<int>* rectangle);
    // The whole image scaled to the rectangle, turned by the angle (degrees) about the centre.
    virtual void drawRotatedImage(tImage* image, const int& x, const int& y, const int& width, const int& height,
                                  const float& angle, const int& centreX, const int& centreY) = 0;
    virtual void drawRotatedImage(tImage* image, const zebMath::cRectangle<int>* rectangle, const float& angle,
                                  const int& centreX, const int& centreY);
    // A region of the image scaled to the rectangle.
    virtual void drawImage(tImage* image, const int& x, const int& y, const int& width, const int& height,
                           const int& sourceX, const int& sourceY, const int& sourceWidth,
                           const int& sourceHeight) = 0;
    virtual void drawImage(tImage* image, const zebMath::cRectangle<int>* destination,
                           const zebMath::cRectangle<int>* source);
    // The size of the frame the region would draw; (0, 0) for a null region.
    virtual zebMath::Vector2<int> getTextRegionSize(const cTextRegion* region) = 0;
    virtual zebMath::Vector2<float> getTextRegionFloatSize(const cTextRegion* region);
    // Draws the region, its rectangle taken relative to the origin.
    virtual void drawTextRegion(const cTextRegion* region) = 0;
    // The factory controls hand to image sets that can build their pictures; none here.
    virtual zebImaging::cImageFactory<unsigned char>* getImageFactory() { return nullptr; }

protected:
    // Alpha 1, origin (0, 0, 0, 0), white.
    explicit cOverlayControlRenderer(cGraphicsView* view);

    // New rectangles: the given one moved by the origin.
    zebMath::cRectangle<int>* createTranslatedRectangle(const zebMath::cRectangle<int>* rectangle) const;
    zebMath::cRectangle<float>* createTranslatedRectangle(const zebMath::cRectangle<float>* rectangle) const;
    // Moves the point by the origin.
    void translate(zebMath::cPoint2<int>* point) const;

private:
    cOverlayControlRenderer(const cOverlayControlRenderer&) = delete;
    cOverlayControlRenderer& operator=(const cOverlayControlRenderer&) = delete;

    zebTypes::tPointer<cGraphicsView> mView;
    zebTypes::tPointer<zebCore::cNumber<float>> mAlpha;
    zebTypes::tPointer<zebMath::cRectangle<int>> mOrigin;
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
};

} // namespace zebUI
