#include "UI/Overlay/cOverlayControlRenderer.h"

#include "UI/Graphics2D/cGraphicsView.h"

namespace zebUI {

cOverlayControlRenderer::cOverlayControlRenderer(cGraphicsView* view)
    : mView(view)
    , mAlpha(new zebCore::cNumber<float>(1.0f))
    , mOrigin(new zebMath::cRectangle<int>(0, 0, 0, 0))
    , mColor(new zebMath::cColor4<float>(1.0f, 1.0f, 1.0f, 1.0f))
{
}

cOverlayControlRenderer::~cOverlayControlRenderer() = default;

void cOverlayControlRenderer::drawLine(const int& x1, const int& y1, const int& x2, const int& y2)
{
    drawLine(1, x1, y1, x2, y2);
}

void cOverlayControlRenderer::drawLine(const float& width, const float& x1, const float& y1, const float& x2,
                                       const float& y2)
{
    drawLine(static_cast<int>(width), static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
             static_cast<int>(y2));
}

void cOverlayControlRenderer::drawRectangle(const int& x, const int& y, const int& width, const int& height,
                                            const int& lineWidth, const int&, const bool&)
{
    drawLine(lineWidth, x, y, x + width, y);
    drawLine(lineWidth, x + width, y, x + width, y + height);
    drawLine(lineWidth, x + width, y + height, x, y + height);
    drawLine(lineWidth, x, y + height, x, y);
}

void cOverlayControlRenderer::drawRectangle(const zebMath::cRectangle<int>* rectangle, const int& lineWidth,
                                            const int& style, const bool& flag)
{
    if (rectangle != nullptr)
        drawRectangle(rectangle->getLocation()->x, rectangle->getLocation()->y, rectangle->getSize()->x,
                      rectangle->getSize()->y, lineWidth, style, flag);
}

void cOverlayControlRenderer::fillRectangle(const zebMath::cRectangle<int>* rectangle, const int& style,
                                            const bool& flag)
{
    if (rectangle != nullptr)
        fillRectangle(rectangle->getLocation()->x, rectangle->getLocation()->y, rectangle->getSize()->x,
                      rectangle->getSize()->y, style, flag);
}

void cOverlayControlRenderer::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size != nullptr)
        drawImage(image, x, y, size->x, size->y);
}

void cOverlayControlRenderer::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                        const int& width, const int& height)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size != nullptr)
        drawImage(image, x, y, width, height, 0, 0, size->x, size->y);
}

zebMath::cRectangle<float>* cOverlayControlRenderer::createTranslatedRectangle(
    const zebMath::cRectangle<float>* rectangle) const
{
    const float ox = static_cast<float>(mOrigin->getLocation()->x);
    const float oy = static_cast<float>(mOrigin->getLocation()->y);
    if (rectangle == nullptr)
        return new zebMath::cRectangle<float>(ox, oy, 0.0f, 0.0f);
    return new zebMath::cRectangle<float>(rectangle->getLocation()->x + ox, rectangle->getLocation()->y + oy,
                                          rectangle->getSize()->x, rectangle->getSize()->y);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlRenderer, ZEB_NO_FACTORY, zebCore::cObject)
