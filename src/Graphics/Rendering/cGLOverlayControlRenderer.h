#pragma once

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLBillboard.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Textures/cTexture.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

namespace zebGraphics {

class cGLText2D;
class cGraphicsView3D;

// Draws overlay controls with GL over what a 3D view has drawn: an orthographic overlay of
// the view's size (y down from the top), immediate-mode primitives in the current colour with
// the alpha factor, images through billboards cached per image object, and text through the
// GL text drawer. Main thread, inside the view's draw.
class cGLOverlayControlRenderer : public zebUI::cOverlayControlRenderer, public cGLErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cGLOverlayControlRenderer)

    explicit cGLOverlayControlRenderer(cGraphicsView3D* view);
    ~cGLOverlayControlRenderer() override;

    // Viewport, scissor box and projection of the view's size; no lighting, no depth test,
    // blending of source alpha. Nothing is pushed: the overlay replaces the scene's matrices.
    void beginRendering() override;
    // Blending and the clip off.
    void endRendering() override;
    // Clips are scissor boxes: a rectangle clip narrows the clip in force, the corners are not
    // rounded. beginClip saves the clip, endClip restores it.
    int beginClip() override;
    void clipRoundedRectangle(const int& x, const int& y, const int& width, const int& height, const float& radius1,
                              const float& radius2, const float& radius3, const float& radius4,
                              const int& flags) override;
    int endClip() override;
    void drawLine(const int& x1, const int& y1, const int& x2, const int& y2) override;
    void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) override;
    void drawPoint(const int& size, const int& x, const int& y) override;
    // A one-pixel outline inside the rectangle, the line width not used; with a corner radius,
    // the rounded outline of that width.
    void drawRectangle(const int& x, const int& y, const int& width, const int& height, const int& lineWidth,
                       const int& radius, const bool& flag) override;
    // An outline of the width along the pixel centres inside the rectangle, corners rounded by
    // the largest of the radii.
    void drawRoundedRectangle(const int& x, const int& y, const int& width, const int& height, const int& lineWidth,
                              const float& radius1, const float& radius2, const float& radius3,
                              const float& radius4, const int& flags) override;
    // With a corner radius the corners are rounded.
    void fillRectangle(const int& x, const int& y, const int& width, const int& height, const int& radius,
                       const bool& flag) override;
    void fillGradientRectangle(const int& x, const int& y, const int& width, const int& height,
                               const zebMath::cColor4<float>* second) override;
    void drawOval(const int& x, const int& y, const int& width, const int& height) override;
    void fillOval(const int& x, const int& y, const int& width, const int& height) override;
    void drawRotatedImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const int& width,
                          const int& height, const float& angle, const int& centreX, const int& centreY) override;
    void drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y, const int& width,
                   const int& height, const int& sourceX, const int& sourceY, const int& sourceWidth,
                   const int& sourceHeight) override;
    using zebUI::cOverlayControlRenderer::drawImage;
    using zebUI::cOverlayControlRenderer::drawLine;
    using zebUI::cOverlayControlRenderer::drawRectangle;
    using zebUI::cOverlayControlRenderer::fillRectangle;
    using zebUI::cOverlayControlRenderer::drawRotatedImage;
    using zebUI::cOverlayControlRenderer::drawOval;
    using zebUI::cOverlayControlRenderer::fillOval;
    using zebUI::cOverlayControlRenderer::fillGradientRectangle;
    zebMath::Vector2<int> getTextRegionSize(const zebUI::cTextRegion* region) override;
    void drawTextRegion(const zebUI::cTextRegion* region) override;

    // One GL billboard per image drawn (null before the first image).
    zebCore::cArrayList<cGLBillboard*>* getBillboardCache() const { return mBillboards.get(); }
    int getImageCacheSize() const { return mBillboards ? mBillboards->size() : 0; }
    cGLText2D* getTextDrawer() const { return mText.get(); }

private:
    // The current colour, alpha times the factor, to GL.
    void sendColor() const;
    void vertex(int x, int y) const;
    void vertex(float x, float y) const;
    void ovalVertices(int x, int y, int width, int height) const;
    // The outline of a rectangle with rounded corners, clockwise from the top left; closed
    // repeats the first point.
    void roundedVertices(float x, float y, float width, float height, float radius, bool closed) const;
    // The scissor box in force (GL window coordinates) and whether it is on.
    struct sClip
    {
        bool on = false;
        int box[4] = {0, 0, 0, 0};
    };
    void applyClip() const;
    // The cached billboard of the image (made on first use); entries whose image nothing but
    // the cache holds any more are dropped on the way.
    cGLBillboard* cachedBillboard(zebImaging::cImage<unsigned char>* image);
    void drawImageRegion(zebImaging::cImage<unsigned char>* image, int x, int y, int width, int height, int sourceX,
                         int sourceY, int sourceWidth, int sourceHeight, float angle, int centreX, int centreY);

    zebTypes::tPointer<zebCore::cArrayList<cGLBillboard*>> mBillboards;
    zebTypes::tPointer<cGLText2D> mText;
    sClip mClip;
    std::vector<sClip> mSavedClips;
};

} // namespace zebGraphics
