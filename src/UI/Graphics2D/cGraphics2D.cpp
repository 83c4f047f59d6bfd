/*
 * Supplies the convenience forms of drawing, which fill in defaults and pass the call on to the
 * forms an implementation must provide. drawImage(image, 5, 7) gains scale 1, then opacity 1 and
 * flag false, and ends as the options {5, 7, 1, 1, false, false, false, true}.
 */
#include "UI/Graphics2D/cGraphics2D.h"

namespace zebUI {

cGraphics2D::cGraphics2D(zebMath::cBoundedRectangle<int>* bounds)
    : mBounds(bounds)
    , mColor(new zebMath::cColor4<float>(1.0f, 1.0f, 1.0f, 1.0f))
    , mNearestNeighbor(new zebCore::cBoolean(false))
{
}

cGraphics2D::~cGraphics2D() = default;

void cGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y)
{
    drawImage(image, x, y, 1.0f);
}

void cGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const float& scale)
{
    drawImage(image, x, y, scale, 1.0f, false);
}

void cGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                            const float& opacity, const bool& flag)
{
    drawImage(image, x, y, 1.0f, opacity, flag);
}

void cGraphics2D::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const float& scale,
                            const float& opacity, const bool& flag)
{
    // The values fill the fields by position, so swapping the two float fields of
    // cImageDrawOptions would still compile and mix up scale and opacity.
    drawImage(image, cImageDrawOptions{x, y, scale, opacity, flag, false, false, true});
}

void cGraphics2D::drawLine(const int&, const int& x1, const int& y1, const int& x2, const int& y2)
{
    drawLine(x1, y1, x2, y2);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGraphics2D, ZEB_NO_FACTORY, zebImaging::cImageFactory<unsigned char>)
