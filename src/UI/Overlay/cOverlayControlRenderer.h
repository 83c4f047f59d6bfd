#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Imaging/Images/cImage.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cDimension.h"
#include "UI/Overlay/cTextRegion.h"

namespace zebUI {

class cGraphicsView;

// What overlay controls draw through: 2D primitives in integer view coordinates (origin at
// the top left, y down), with a current colour, an alpha factor applied to every colour and
// an origin added to every coordinate. Implementations supply the primitives; the other
// forms are built on them here.
class cOverlayControlRenderer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlRenderer)

    ~cOverlayControlRenderer() override;

    cGraphicsView* getView() const { return mView.get(); }
    zebCore::cNumber<float>* getAlpha() const { return mAlpha.get(); }
    zebMath::cRectangle<int>* getOrigin() const { return mOrigin.get(); }
    zebMath::cColor4<float>* getColor() const { return mColor.get(); }

    virtual void beginRendering() = 0;
    virtual void endRendering() = 0;
    // A one-wide line (the width form with width 1).
    virtual void drawLine(const int& x1, const int& y1, const int& x2, const int& y2);
    virtual void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) = 0;
    // Truncated to integers.
    void drawLine(const float& width, const float& x1, const float& y1, const float& x2, const float& y2);
    virtual void drawPoint(const int& size, const int& x, const int& y) = 0;
    // Four lines of the width round the rectangle; the last two arguments are passed along.
    virtual void drawRectangle(const int& x, const int& y, const int& width, const int& height, const int& lineWidth,
                               const int& style, const bool& flag);
    void drawRectangle(const zebMath::cRectangle<int>* rectangle, const int& lineWidth, const int& style,
                       const bool& flag);
    virtual void fillRectangle(const int& x, const int& y, const int& width, const int& height, const int& style,
                               const bool& flag) = 0;
    void fillRectangle(const zebMath::cRectangle<int>* rectangle, const int& style, const bool& flag);
    // From the current colour at the left edge to the second colour at the right edge.
    virtual void fillGradientRectangle(const int& x, const int& y, const int& width, const int& height,
                                       const zebMath::cColor4<float>* second) = 0;
    virtual void drawOval(const int& x, const int& y, const int& width, const int& height) = 0;
    virtual void fillOval(const int& x, const int& y, const int& width, const int& height) = 0;
    // The whole image at its own size; nothing for a null image.
    void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y);
    // The whole image scaled to the rectangle.
    void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const int& width,
                   const int& height);
    // The whole image scaled to the rectangle, turned by the angle (degrees) about the centre.
    virtual void drawRotatedImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                  const int& width, const int& height, const float& angle, const int& centreX,
                                  const int& centreY) = 0;
    // A region of the image scaled to the rectangle.
    virtual void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const int& width,
                           const int& height, const int& sourceX, const int& sourceY, const int& sourceWidth,
                           const int& sourceHeight) = 0;
    // The size of the frame the region would draw; (0, 0) for a null region.
    virtual zebMath::Vector2<int> getTextRegionSize(const cTextRegion* region) = 0;
    // Draws the region, its rectangle taken relative to the origin.
    virtual void drawTextRegion(const cTextRegion* region) = 0;

protected:
    // Alpha 1, origin (0, 0, 0, 0), white.
    explicit cOverlayControlRenderer(cGraphicsView* view);

    // A new rectangle: the given one moved by the origin.
    zebMath::cRectangle<float>* createTranslatedRectangle(const zebMath::cRectangle<float>* rectangle) const;

private:
    cOverlayControlRenderer(const cOverlayControlRenderer&) = delete;
    cOverlayControlRenderer& operator=(const cOverlayControlRenderer&) = delete;

    zebTypes::tPointer<cGraphicsView> mView;
    zebTypes::tPointer<zebCore::cNumber<float>> mAlpha;
    zebTypes::tPointer<zebMath::cRectangle<int>> mOrigin;
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
};

} // namespace zebUI
