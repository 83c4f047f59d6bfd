/*
 * Gives a 2D view its native peer, its default painting and its images. The constructor installs
 * the peer; createImage and createOverlayControlRenderer look it up on each call and handle a null
 * result, which means that there is no peer or that it is of another class.
 */
#include "UI/Graphics2D/cGraphicsView2D.h"

#include "UI/Graphics2D/cGraphics2D.h"
#include "UI/Graphics2D/cNativeGraphicsView2D.h"

namespace zebUI {

cGraphicsView2D::cGraphicsView2D()
    : mTransparent(new zebCore::cBoolean(false))
{
    // The peer receives this view while it is still being built: a virtual call made on it now
    // would not reach a subclass's override.
    setNativeComponent(new cNativeGraphicsView2D(this));
}

cGraphicsView2D::~cGraphicsView2D() = default;

bool cGraphicsView2D::setTransparent(zebCore::cBoolean* transparent)
{
    return setNonNullObjectProperty(this, TRANSPARENT_PROPERTY, mTransparent, transparent);
}

cNativeGraphicsView2D* cGraphicsView2D::getNativeGraphicsView2D() const
{
    return dynamic_cast<cNativeGraphicsView2D*>(getNativeComponent());
}

zebImaging::cImage<unsigned char>* cGraphicsView2D::createImage(const zebImaging::cColorSpace* colorSpace,
                                                                const zebMath::cDimension2<int>* dimensions)
{
    if (dimensions == nullptr)
        return nullptr;
    return createImage(colorSpace, dimensions->x, dimensions->y);
}

zebImaging::cImage<unsigned char>* cGraphicsView2D::createImage(const zebImaging::cColorSpace* colorSpace,
                                                                const int& width, const int& height)
{
    if (cNativeGraphicsView2D* peer = getNativeGraphicsView2D())
        if (zebImaging::cImage<unsigned char>* image = peer->getGraphics()->createImage(colorSpace, width, height))
            return image;
    // Reached without a peer and also when the peer's graphics returns null; the factory is held
    // just for this call.
    zebTypes::tPointer<zebImaging::cDefaultImageFactory<unsigned char>> plain(
        new zebImaging::cDefaultImageFactory<unsigned char>());
    return plain->createImage(colorSpace, width, height);
}

void cGraphicsView2D::paint(cGraphics2D* graphics)
{
    if (graphics == nullptr)
        return;
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // This changes the current colour of the graphics, so a subclass that calls this and then
    // draws on top must set its own colour first.
    graphics->getColor()->setValues(black, 4);
    graphics->clear();
}

cOverlayControlRenderer* cGraphicsView2D::createOverlayControlRenderer()
{
    cNativeGraphicsView2D* peer = getNativeGraphicsView2D();
    return peer != nullptr ? peer->createOverlayControlRenderer() : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGraphicsView2D, ZEB_NO_FACTORY, zebUI::cGraphicsView)
ZEB_DEFINE_PROPERTY(zebUI::cGraphicsView2D, TRANSPARENT_PROPERTY, "transparent", zebCore::cBoolean, nullptr, nullptr)
