/*
 * Draws overlay controls with fixed-function OpenGL in pixel coordinates whose y runs down from
 * the top of the view. beginRendering sets up the projection, blending and an empty clip stack,
 * the drawing calls rely on that state, and endRendering resets the clip and checks for errors.
 * Shapes send the current colour and add the origin to each vertex, images go through billboards
 * cached by image, and text goes through a text drawer made on first use. A GL context must be
 * current throughout.
 */
#include "Graphics/Rendering/cGLOverlayControlRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Text/cGLText2D.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/View3D/cGraphicsView3D.h"

namespace zebGraphics {

namespace {

// One degree in radians, for the C++ trigonometric functions; glRotatef takes degrees directly.
constexpr float DEGREE = 0.017453292f;
// Segments of a quarter circle at a rounded corner.
constexpr int CORNER_STEPS = 8;

} // namespace

cGLOverlayControlRenderer::cGLOverlayControlRenderer(cGraphicsView3D* view)
    : cOverlayControlRenderer(view)
{
}

cGLOverlayControlRenderer::~cGLOverlayControlRenderer()
{
    mText = nullptr;
    mBillboards = nullptr;
}

// The alpha factor scales the colour's own alpha: a colour alpha of 0.5 with a factor of 0.5 is
// sent as 0.25.
void cGLOverlayControlRenderer::sendColor() const
{
    const zebMath::cColor4<float>* c = getColor();
    glColor4f(c->x, c->y, c->z, c->w * getAlpha()->get());
}

void cGLOverlayControlRenderer::vertex(int x, int y) const { vertex(static_cast<float>(x), static_cast<float>(y)); }

// The added half moves the point from a pixel's corner to its centre, so lines and points hit the
// intended pixel. With the origin at 10, x = 3 becomes 13.5.
void cGLOverlayControlRenderer::vertex(float x, float y) const
{
    const zebMath::cPoint2<int>* o = getOrigin()->getLocation();
    glVertex3f(static_cast<float>(o->x) + x + 0.5f, static_cast<float>(o->y) + y + 0.5f, 0.0f);
}

void cGLOverlayControlRenderer::beginRendering()
{
    const zebUI::cGraphicsView* view = getView();
    // Without a view the size falls back to zero instead of failing.
    const int w = view != nullptr ? view->getBounds()->getSize()->x : 0;
    const int h = view != nullptr ? view->getBounds()->getSize()->y : 0;
    glViewport(0, 0, w, h);
    glScissor(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is h and top is 0, which turns y to run downwards with one unit per pixel. The depth
    // range of -1 to 1 takes in the z of 0 that the vertices use.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    // All vertices lie at the same depth, so the order of drawing decides what is on top.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, 1.0f);
    // Drops clips left over from an earlier pass; a default clip is off, so applyClip disables the
    // scissor test.
    mSavedClips.clear();
    mClip = sClip();
    applyClip();
}

void cGLOverlayControlRenderer::endRendering()
{
    glDisable(GL_BLEND);
    // A beginClip without its endClip therefore does not reach past this pass.
    mSavedClips.clear();
    mClip = sClip();
    applyClip();
    checkGLError(zebCore::cString());
}

// Brings GL's scissor state in line with mClip. Each change of mClip has to be followed by this
// call, or drawing goes on under the old clip.
void cGLOverlayControlRenderer::applyClip() const
{
    if (!mClip.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glScissor(mClip.box[0], mClip.box[1], mClip.box[2], mClip.box[3]);
    glEnable(GL_SCISSOR_TEST);
}

// Saves the current clip without changing it; clipRoundedRectangle then narrows it. The result is
// the nesting depth, 1 for the outermost call, and the matching endClip returns 0.
int cGLOverlayControlRenderer::beginClip()
{
    mSavedClips.push_back(mClip);
    return static_cast<int>(mSavedClips.size());
}

// Clips to the plain rectangle and leaves the radii unused, as GL's scissor knows only
// axis-parallel boxes.
void cGLOverlayControlRenderer::clipRoundedRectangle(const int& x, const int& y, const int& width, const int& height,
                                                     const float&, const float&, const float&, const float&,
                                                     const int&)
{
    const zebUI::cGraphicsView* view = getView();
    const int viewHeight = view != nullptr ? view->getBounds()->getSize()->y : 0;
    const zebMath::cPoint2<int>* o = getOrigin()->getLocation();
    // GL's window y runs up from the bottom.
    int left = x + o->x;
    // In a view 600 high, y = 10 with origin 20 and height 100 gives bottom 470 and top 570.
    int bottom = viewHeight - (y + o->y + height);
    int right = left + std::max(0, width);
    int top = bottom + std::max(0, height);
    // Intersecting with the clip in force means that an inner clip can shrink the visible area but
    // not widen it.
    if (mClip.on) {
        left = std::max(left, mClip.box[0]);
        bottom = std::max(bottom, mClip.box[1]);
        right = std::min(right, mClip.box[0] + mClip.box[2]);
        top = std::min(top, mClip.box[1] + mClip.box[3]);
    }
    mClip.on = true;
    mClip.box[0] = left;
    mClip.box[1] = bottom;
    // Rectangles that do not meet give a negative extent, which glScissor rejects; zero hides
    // everything instead.
    mClip.box[2] = std::max(0, right - left);
    mClip.box[3] = std::max(0, top - bottom);
    applyClip();
}

// Returns to the clip saved by the matching beginClip and reports the depth that remains. A call
// too many changes nothing and returns 0.
int cGLOverlayControlRenderer::endClip()
{
    if (!mSavedClips.empty()) {
        mClip = mSavedClips.back();
        mSavedClips.pop_back();
        applyClip();
    }
    return static_cast<int>(mSavedClips.size());
}

void cGLOverlayControlRenderer::drawLine(const int& x1, const int& y1, const int& x2, const int& y2)
{
    sendColor();
    glBegin(GL_LINES);
    vertex(x1, y1);
    vertex(x2, y2);
    glEnd();
}

void cGLOverlayControlRenderer::drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2)
{
    glLineWidth(static_cast<float>(width));
    drawLine(x1, y1, x2, y2);
    // Line width is GL state that outlasts the call, and the thin drawLine sets none of its own,
    // so it goes back to 1.
    glLineWidth(1.0f);
}

void cGLOverlayControlRenderer::drawPoint(const int& size, const int& x, const int& y)
{
    sendColor();
    glPointSize(static_cast<float>(size));
    glBegin(GL_POINTS);
    vertex(x, y);
    glEnd();
}

void cGLOverlayControlRenderer::drawRectangle(const int& x, const int& y, const int& width, const int& height,
                                              const int& lineWidth, const int& radius, const bool&)
{
    if (radius > 0) {
        const float r = static_cast<float>(radius);
        drawRoundedRectangle(x, y, width, height, lineWidth, r, r, r, r, 0);
        return;
    }
    sendColor();
    // GL leaves out the last pixel of a line, so the horizontal edges run to x + width and the
    // vertical ones stop on the bottom row. A 10 by 5 rectangle at (0, 0) fills columns 0 to 9 of
    // rows 0 and 4, and rows 1 to 3 of columns 0 and 9, so no pixel is blended twice.
    glBegin(GL_LINES);
    vertex(x, y);
    vertex(x + width, y);
    vertex(x, y + height - 1);
    vertex(x + width, y + height - 1);
    vertex(x, y + 1);
    vertex(x, y + height - 1);
    vertex(x + width - 1, y + 1);
    vertex(x + width - 1, y + height - 1);
    glEnd();
}

// Emits the outline as four arcs of nine points each; the straight sides come from joining the end
// of one arc to the start of the next. It must be called between glBegin and glEnd.
void cGLOverlayControlRenderer::roundedVertices(float x, float y, float width, float height, float radius,
                                                bool closed) const
{
    // Limits the radius to half the shorter side, so that arcs do not overlap: 40 by 20 with
    // radius 15 uses 10. A negative radius becomes 0 and gives square corners.
    const float r = std::max(0.0f, std::min(radius, std::min(width, height) * 0.5f));
    // Corner centres clockwise from the top left (y runs down), each arc a quarter turn on.
    const float centres[4][2] = {{x + r, y + r}, {x + width - r, y + r}, {x + width - r, y + height - r},
                                 {x + r, y + height - r}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            // Corner 0 sweeps from 180 to 270 degrees, from (x, y + r) on the left side to (x + r,
            // y) on the top, since a negative sine points up here.
            const float angle = (180.0f + 90.0f * (static_cast<float>(corner) +
                                                   static_cast<float>(step) / static_cast<float>(CORNER_STEPS))) *
                                DEGREE;
            vertex(centres[corner][0] + std::cos(angle) * r, centres[corner][1] + std::sin(angle) * r);
        }
    // A triangle fan needs its first rim point again to close; a line loop closes by itself.
    if (closed)
        vertex(x, y + r);
}

void cGLOverlayControlRenderer::drawRoundedRectangle(const int& x, const int& y, const int& width, const int& height,
                                                     const int& lineWidth, const float& radius1, const float& radius2,
                                                     const float& radius3, const float& radius4, const int&)
{
    // One radius serves all four corners, the largest of those given.
    const float radius = std::max(std::max(radius1, radius2), std::max(radius3, radius4));
    sendColor();
    // GL refuses a line width of zero, hence the minimum of 1.
    glLineWidth(static_cast<float>(std::max(1, lineWidth)));
    glBegin(GL_LINE_LOOP);
    // One less in each direction puts the far edges on the last pixel inside: a width of 10 at x =
    // 0 ends at column 9.
    roundedVertices(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width - 1),
                    static_cast<float>(height - 1), radius, false);
    glEnd();
    glLineWidth(1.0f);
}

void cGLOverlayControlRenderer::fillRectangle(const int& x, const int& y, const int& width, const int& height,
                                              const int& radius, const bool&)
{
    sendColor();
    if (radius > 0) {
        // The fan starts at the centre and runs round the rim, which works because the rounded
        // shape is convex.
        glBegin(GL_TRIANGLE_FAN);
        vertex(static_cast<float>(x) + static_cast<float>(width) * 0.5f,
               static_cast<float>(y) + static_cast<float>(height - 1) * 0.5f);
        roundedVertices(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height - 1), static_cast<float>(radius), true);
        glEnd();
        return;
    }
    glBegin(GL_QUADS);
    vertex(x, y);
    vertex(x + width, y);
    vertex(x + width, y + height - 1);
    vertex(x, y + height - 1);
    glEnd();
}

// Blends from the current colour on the left to the second on the right, as GL interpolates the
// colours of the vertices. Without a second colour the fill is uniform.
void cGLOverlayControlRenderer::fillGradientRectangle(const int& x, const int& y, const int& width, const int& height,
                                                      const zebMath::cColor4<float>* second)
{
    glBegin(GL_QUADS);
    sendColor();
    vertex(x, y);
    if (second != nullptr)
        glColor4f(second->x, second->y, second->z, second->w * getAlpha()->get());
    vertex(x + width, y);
    vertex(x + width, y + height - 1);
    // The last vertex is on the left side again and needs the first colour back.
    sendColor();
    vertex(x, y + height - 1);
    glEnd();
}

// Emits 360 points a degree apart, starting at the rightmost one. With x = 5 and width 20 the
// centre is at 15 and the first point at 25, before the origin is added.
void cGLOverlayControlRenderer::ovalVertices(int x, int y, int width, int height) const
{
    const float rx = static_cast<float>(width) * 0.5f;
    const float ry = static_cast<float>(height) * 0.5f;
    for (int i = 0; i < 360; ++i) {
        const float angle = static_cast<float>(i) * DEGREE;
        vertex(static_cast<float>(x) + rx + std::cos(angle) * rx, static_cast<float>(y) + ry + std::sin(angle) * ry);
    }
}

void cGLOverlayControlRenderer::drawOval(const int& x, const int& y, const int& width, const int& height)
{
    sendColor();
    // The loop joins the last point to the first, so the outline closes without a repeated vertex.
    glBegin(GL_LINE_LOOP);
    ovalVertices(x, y, width, height);
    glEnd();
}

void cGLOverlayControlRenderer::fillOval(const int& x, const int& y, const int& width, const int& height)
{
    sendColor();
    glBegin(GL_TRIANGLE_FAN);
    vertex(static_cast<float>(x) + static_cast<float>(width) * 0.5f,
           static_cast<float>(y) + static_cast<float>(height) * 0.5f);
    ovalVertices(x, y, width, height);
    glEnd();
}

namespace {

// Texture 0 of a cached billboard.
cTypedTexture<unsigned char>* textureOf(const cGLBillboard* drawer)
{
    // Any missing link, be it drawer, billboard, texture list or a texture of another pixel type,
    // ends in null, which callers check or avoid.
    const auto* billboard = drawer != nullptr ? dynamic_cast<const cBillboard*>(drawer->getGraphicsObject()) : nullptr;
    const zebCore::cList<cTexture*>* textures = billboard != nullptr ? billboard->getTextures() : nullptr;
    return textures != nullptr && textures->size() > 0 ? dynamic_cast<cTypedTexture<unsigned char>*>(textures->get(0))
                                                       : nullptr;
}

} // namespace

// Finds or builds the drawer for an image, matched by pointer and not by content. The cache holds
// the drawer, and a later call may drop it, so callers should use it at once and not keep it.
cGLBillboard* cGLOverlayControlRenderer::cachedBillboard(zebImaging::cImage<unsigned char>* image)
{
    if (!mBillboards)
        mBillboards = new zebCore::cArrayList<cGLBillboard*>(0);
    // An image that only its cached texture still holds will never be drawn again.
    for (int i = mBillboards->size() - 1; i >= 0; --i) {
        const cTypedTexture<unsigned char>* texture = textureOf(mBillboards->get(i));
        const zebImaging::cImage<unsigned char>* held = texture != nullptr ? texture->getImage() : nullptr;
        // The requested image is spared even if the texture is its only holder, and an image that
        // is not counted is kept because its count says nothing about its use.
        if (held != nullptr && held != image && held->isCounted() && held->getRetainCount() <= 1)
            mBillboards->removeAt(i);
    }
    const int n = mBillboards->size();
    for (int i = 0; i < n; ++i) {
        cGLBillboard* drawer = mBillboards->get(i);
        const cTypedTexture<unsigned char>* texture = textureOf(drawer);
        if (texture != nullptr && texture->getImage() == image)
            return drawer;
    }
    // The local pointers keep the new objects alive until they are linked together and the cache
    // has taken the drawer.
    zebTypes::tPointer<cBillboard> billboard(new cBillboard());
    zebTypes::tPointer<cTypedTexture<unsigned char>> texture(new cTypedTexture<unsigned char>(image));
    billboard->getTextures()->add(texture.get());
    zebTypes::tPointer<cGLBillboard> drawer(new cGLBillboard());
    drawer->setGraphicsObject(billboard.get());
    // The drawn alpha is the colour's (with the alpha factor) times the image's.
    cMultitextureParams* params = texture->getMultitextureParams();
    params->setAlphaEquation(cTextureEquation::MODULATE.get());
    params->setAlphaSource0(cTextureSource::PRIMARY_COLOR.get());
    params->setAlphaOperand0(cTextureOperand::SOURCE_ALPHA.get());
    params->setAlphaSource1(cTextureSource::TEXTURE.get());
    params->setAlphaOperand1(cTextureOperand::SOURCE_ALPHA.get());
    mBillboards->add(drawer.get());
    return drawer.get();
}

// Common path of the image calls: points the cached billboard at the target rectangle, selects the
// source region and draws, turned about a centre if an angle is given. Null images and images
// without dimensions draw nothing.
void cGLOverlayControlRenderer::drawImageRegion(zebImaging::cImage<unsigned char>* image, int x, int y, int width,
                                                int height, int sourceX, int sourceY, int sourceWidth,
                                                int sourceHeight, float angle, int centreX, int centreY)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size == nullptr)
        return;
    cGLBillboard* drawer = cachedBillboard(image);
    auto* billboard = dynamic_cast<cBillboard*>(drawer->getGraphicsObject());
    cTypedTexture<unsigned char>* texture = textureOf(drawer);
    const zebMath::cPoint2<int>* o = getOrigin()->getLocation();
    // Without an O point the quad is the axis-parallel rectangle between V and U.
    const float topLeft[3] = {static_cast<float>(x + o->x), static_cast<float>(y + o->y), 0.0f};
    const float bottomRight[3] = {static_cast<float>(x + width + o->x), static_cast<float>(y + height + o->y), 0.0f};
    billboard->getV()->setValues(topLeft, 3);
    billboard->getU()->setValues(bottomRight, 3);
    if (sourceX != 0 || sourceY != 0 || sourceWidth != size->x || sourceHeight != size->y) {
        if (zebMath::cRectangle<int>* bounds = texture->getBounds())
            bounds->setBounds(sourceX, sourceY, sourceWidth, sourceHeight);
        else
            texture->setBounds(new zebMath::cRectangle<int>(sourceX, sourceY, sourceWidth, sourceHeight));
    }
    sendColor();
    // The overlay's y runs down: the picture's first row goes to the top.
    cGLRenderInformation information(nullptr);
    information.setImageFlipped(1.0f);
    const bool turned = angle != 0.0f;
    if (turned) {
        const float ox = static_cast<float>(o->x);
        const float oy = static_cast<float>(o->y);
        // GL applies the last transform first: the pivot moves to zero, the turn follows, and the
        // pivot moves back. With origin (10, 10) and centre (5, 5) the pivot is (15, 15). As y
        // runs down, a positive angle turns clockwise on the screen.
        glPushMatrix();
        glTranslatef(ox, oy, 0.0f);
        glTranslatef(static_cast<float>(centreX), static_cast<float>(centreY), 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        glTranslatef(-ox, -oy, 0.0f);
        glTranslatef(static_cast<float>(-centreX), static_cast<float>(-centreY), 0.0f);
    }
    // beginRender's result goes straight to endRender, so each begin has its end before the matrix
    // is restored.
    drawer->endRender(drawer->beginRender(information));
    if (turned)
        glPopMatrix();
}

void cGLOverlayControlRenderer::drawRotatedImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                                 const int& width, const int& height, const float& angle,
                                                 const int& centreX, const int& centreY)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    // The source region is the whole image, stretched to the target rectangle.
    if (size != nullptr)
        drawImageRegion(image, x, y, width, height, 0, 0, size->x, size->y, angle, centreX, centreY);
}

void cGLOverlayControlRenderer::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                          const int& width, const int& height, const int& sourceX, const int& sourceY,
                                          const int& sourceWidth, const int& sourceHeight)
{
    // An angle of zero skips the matrix work, so the centre passed here has no effect.
    drawImageRegion(image, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, 0.0f, 0, 0);
}

zebMath::Vector2<int> cGLOverlayControlRenderer::getTextRegionSize(const zebUI::cTextRegion* region)
{
    if (region == nullptr)
        return {};
    // The text drawer is shared with drawTextRegion, and whichever is called first creates it.
    if (!mText)
        mText = new cGLText2D();
    return mText->getSize(region);
}

void cGLOverlayControlRenderer::drawTextRegion(const zebUI::cTextRegion* region)
{
    if (region == nullptr)
        return;
    if (!mText)
        mText = new cGLText2D();
    // The caller's region is const and relative to the origin, so a copy takes the translated
    // rectangle and the caller's stays as it was.
    zebTypes::tPointer<zebUI::cTextRegion> copy(new zebUI::cTextRegion(*region));
    copy->setRectangle(createTranslatedRectangle(region->getRectangle()));
    sendColor();
    mText->draw(copy.get(), getView(), false);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLOverlayControlRenderer, ZEB_NO_FACTORY, zebUI::cOverlayControlRenderer)
