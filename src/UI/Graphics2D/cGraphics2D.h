#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Imaging/Images/cImageFactory.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Tuples/cColor.h"

namespace zebUI {

class cTextRegion;

// What the image form of drawing receives: the place of the image's lower-left corner, its
// scale (view points per image pixel) and opacity, and four flags no drawing reads.
struct cImageDrawOptions
{
    int x = 0;
    int y = 0;
    float scale = 1.0f;
    float opacity = 1.0f;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = true;
};

// The one drawing interface of the 2D views: a current colour, a fixed set of primitives in
// integer view points (origin at the view's lower-left corner, y up) and the images that it
// draws fastest. A view's paint receives it for one draw; outside a draw the implementation
// has nowhere to draw, and every primitive does nothing. The convenience forms of drawImage
// and drawLine each call the next form through the virtual table, so an implementation that
// overrides one changes every form leading to it.
class cGraphics2D : public zebImaging::cImageFactory<unsigned char>
{
public:
    ZEB_DECLARE_CLASS(cGraphics2D)

    ~cGraphics2D() override;

    // The view's own bounds (not a copy): its size is the area clear fills and its height the
    // reference for turning bottom-up images.
    zebMath::cBoundedRectangle<int>* getBounds() const { return mBounds.get(); }
    // The current colour (red, green, blue, alpha in 0..1); callers set its values.
    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    // True: images are drawn without interpolation.
    zebCore::cBoolean* getNearestNeighbor() const { return mNearestNeighbor.get(); }

    // Fills the whole drawing area with the current colour.
    virtual void clear() = 0;
    // At scale 1.
    virtual void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y);
    // At full opacity, flag false.
    virtual void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const float& scale);
    // At scale 1.
    virtual void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                           const float& opacity, const bool& flag);
    // The options form with (x, y, scale, opacity, flag, false, false, true).
    virtual void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const float& scale,
                           const float& opacity, const bool& flag);
    // The one real image primitive.
    virtual void drawImage(zebImaging::cImage<unsigned char>* image, const cImageDrawOptions& options) = 0;
    virtual void drawLine(const int& x1, const int& y1, const int& x2, const int& y2) = 0;
    // The plain form: the width is dropped unless an implementation overrides this one.
    virtual void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2);
    // The outline of the rectangle.
    virtual void drawRectangle(const int& x, const int& y, const int& width, const int& height,
                               const int& lineWidth) = 0;
    virtual void fillRectangle(const int& x, const int& y, const int& width, const int& height) = 0;
    virtual void fillCircle(const int& x, const int& y, const int& width, const int& height) = 0;
    virtual void drawTextRegion(cTextRegion* region) = 0;

protected:
    // Opaque white, interpolated images.
    explicit cGraphics2D(zebMath::cBoundedRectangle<int>* bounds);

private:
    cGraphics2D(const cGraphics2D&) = delete;
    cGraphics2D& operator=(const cGraphics2D&) = delete;

    zebTypes::tPointer<zebMath::cBoundedRectangle<int>> mBounds;
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
    zebTypes::tPointer<zebCore::cBoolean> mNearestNeighbor;
};

} // namespace zebUI
