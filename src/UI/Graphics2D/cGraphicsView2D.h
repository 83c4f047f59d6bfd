#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Graphics2D/cGraphicsView.h"

namespace zebUI {

class cGraphics2D;
class cNativeGraphicsView2D;

// The graphics view painted with the 2D drawing interface: subclasses override paint, which
// runs each time the view is displayed, with the origin at the view's lower-left corner and y
// up. Images made through the view are drawn from pixels kept between draws. TRANSPARENT says
// whether the view's background is see-through (drawing does not read it).
class cGraphicsView2D : public virtual cGraphicsView
{
public:
    ZEB_DECLARE_CLASS(cGraphicsView2D)
    static const zebCore::cProperty* TRANSPARENT_PROPERTY;

    ~cGraphicsView2D() override;

    zebCore::cBoolean* getTransparent() const { return mTransparent.get(); }
    // Null is refused; another boolean replaces it with a property change.
    bool setTransparent(zebCore::cBoolean* transparent);

    // The image form of the peer's graphics (drawn from kept pixels); without a peer a plain
    // image of scale (1, 1). Null for a null colour space or a size that cannot be had.
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* colorSpace,
                                                   const zebMath::cDimension2<int>* dimensions) override;
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* colorSpace, const int& width,
                                                   const int& height) override;

    // Paints the view; the default clears it to opaque black.
    virtual void paint(cGraphics2D* graphics);
    // None: a 2D view carries no overlay controls.
    cOverlayControlRenderer* createOverlayControlRenderer() override;

    cNativeGraphicsView2D* getNativeGraphicsView2D() const;

protected:
    // TRANSPARENT false; makes and installs its peer.
    cGraphicsView2D();

private:
    zebTypes::tPointer<zebCore::cBoolean> mTransparent;
};

} // namespace zebUI
