#include "UI/Overlay/cOverlayControlRenderer.h"

#include "UI/Graphics2D/cGraphicsView.h"

namespace zebUI {

namespace {

template <class T>
T x(const zebMath::cRectangle<T>* r)
{
    return r->getLocation()->x;
}
template <class T>
T y(const zebMath::cRectangle<T>* r)
{
    return r->getLocation()->y;
}
template <class T>
T w(const zebMath::cRectangle<T>* r)
{
    return r->getSize()->x;
}
template <class T>
T h(const zebMath::cRectangle<T>* r)
{
    return r->getSize()->y;
}

} // namespace

cOverlayControlRenderer::cOverlayControlRenderer(cGraphicsView* view)
    : mView(view)
    , mAlpha(new zebCore::cNumber<float>(1.0f))
    , mOrigin(new zebMath::cRectangle<int>(0, 0, 0, 0))
    , mColor(new zebMath::cColor4<float>(1.0f, 1.0f, 1.0f, 1.0f))
{
}

cOverlayControlRenderer::~cOverlayControlRenderer() = default;

zebMath::cRectangle<int>* cOverlayControlRenderer::getViewBounds() const
{
    return mView ? mView->getBounds() : nullptr;
}

void cOverlayControlRenderer::setColor(float red, float green, float blue, float alpha)
{
    const float values[4] = {red, green, blue, alpha};
    mColor->setValues(values, 4);
}

void cOverlayControlRenderer::setColor(const zebMath::cColor4<float>& color)
{
    setColor(color.x, color.y, color.z, color.w);
}

void cOverlayControlRenderer::drawLine(const int& x1, const int& y1, const int& x2, const int& y2)
{
    drawLine(1, x1, y1, x2, y2);
}

void cOverlayControlRenderer::drawLine(const float& x1, const float& y1, const float& x2, const float& y2)
{
    drawLine(1.0f, x1, y1, x2, y2);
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

void cOverlayControlRenderer::drawRectangle(const zebMath::cRectangle<int>* r, const int& lineWidth,
                                            const int& radius, const bool& flag)
{
    if (r != nullptr)
        drawRectangle(x(r), y(r), w(r), h(r), lineWidth, radius, flag);
}

void cOverlayControlRenderer::drawRectangle(const float& x, const float& y, const float& width, const float& height,
                                            const float& lineWidth, const int& radius, const bool& flag)
{
    drawRectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height),
                  static_cast<int>(lineWidth), radius, flag);
}

void cOverlayControlRenderer::drawRectangle(const zebMath::cRectangle<float>* r, const float& lineWidth,
                                            const int& radius, const bool& flag)
{
    if (r != nullptr)
        drawRectangle(x(r), y(r), w(r), h(r), lineWidth, radius, flag);
}

void cOverlayControlRenderer::fillRectangle(const zebMath::cRectangle<int>* r, const int& radius, const bool& flag)
{
    if (r != nullptr)
        fillRectangle(x(r), y(r), w(r), h(r), radius, flag);
}

void cOverlayControlRenderer::fillRectangle(const float& x, const float& y, const float& width, const float& height,
                                            const int& radius, const bool& flag)
{
    fillRectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height),
                  radius, flag);
}

void cOverlayControlRenderer::fillRectangle(const zebMath::cRectangle<float>* r, const int& radius, const bool& flag)
{
    if (r != nullptr)
        fillRectangle(x(r), y(r), w(r), h(r), radius, flag);
}

void cOverlayControlRenderer::fillGradientRectangle(const zebMath::cRectangle<int>* r,
                                                    const zebMath::cColor4<float>* second)
{
    if (r != nullptr)
        fillGradientRectangle(x(r), y(r), w(r), h(r), second);
}

void cOverlayControlRenderer::drawOval(const zebMath::cRectangle<int>* r)
{
    if (r != nullptr)
        drawOval(x(r), y(r), w(r), h(r));
}

void cOverlayControlRenderer::fillOval(const zebMath::cRectangle<int>* r)
{
    if (r != nullptr)
        fillOval(x(r), y(r), w(r), h(r));
}

void cOverlayControlRenderer::drawImage(tImage* image, const int& x, const int& y)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size != nullptr)
        drawImage(image, x, y, size->x, size->y);
}

void cOverlayControlRenderer::drawImage(tImage* image, const int& x, const int& y, const int& width, const int& height)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size != nullptr)
        drawImage(image, x, y, width, height, 0, 0, size->x, size->y);
}

void cOverlayControlRenderer::drawImage(tImage* image, const zebMath::cRectangle<int>* r)
{
    if (r != nullptr)
        drawImage(image, x(r), y(r), w(r), h(r));
}

void cOverlayControlRenderer::drawRotatedImage(tImage* image, const zebMath::cRectangle<int>* r, const float& angle,
                                               const int& centreX, const int& centreY)
{
    if (r != nullptr)
        drawRotatedImage(image, x(r), y(r), w(r), h(r), angle, centreX, centreY);
}

void cOverlayControlRenderer::drawImage(tImage* image, const zebMath::cRectangle<int>* d,
                                        const zebMath::cRectangle<int>* s)
{
    if (d != nullptr && s != nullptr)
        drawImage(image, x(d), y(d), w(d), h(d), x(s), y(s), w(s), h(s));
}

zebMath::Vector2<float> cOverlayControlRenderer::getTextRegionFloatSize(const cTextRegion* region)
{
    const zebMath::Vector2<int> size = getTextRegionSize(region);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

zebMath::cRectangle<int>* cOverlayControlRenderer::createTranslatedRectangle(const zebMath::cRectangle<int>* r) const
{
    const int ox = x(mOrigin.get());
    const int oy = y(mOrigin.get());
    if (r == nullptr)
        return new zebMath::cRectangle<int>(ox, oy, 0, 0);
    return new zebMath::cRectangle<int>(x(r) + ox, y(r) + oy, w(r), h(r));
}

zebMath::cRectangle<float>* cOverlayControlRenderer::createTranslatedRectangle(
    const zebMath::cRectangle<float>* r) const
{
    const float ox = static_cast<float>(x(mOrigin.get()));
    const float oy = static_cast<float>(y(mOrigin.get()));
    if (r == nullptr)
        return new zebMath::cRectangle<float>(ox, oy, 0.0f, 0.0f);
    return new zebMath::cRectangle<float>(x(r) + ox, y(r) + oy, w(r), h(r));
}

void cOverlayControlRenderer::translate(zebMath::cPoint2<int>* point) const
{
    if (point == nullptr)
        return;
    const int values[2] = {point->x + x(mOrigin.get()), point->y + y(mOrigin.get())};
    point->setValues(values, 2);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlRenderer, ZEB_NO_FACTORY, zebCore::cObject)
