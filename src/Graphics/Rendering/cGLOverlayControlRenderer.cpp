#include "Graphics/Rendering/cGLOverlayControlRenderer.h"

#include <GL/glew.h>

#include <cmath>

#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Text/cGLText2D.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/View3D/cGraphicsView3D.h"

namespace zebGraphics {

namespace {

constexpr float DEGREE = 0.017453292f;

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

void cGLOverlayControlRenderer::setColor() const
{
    const zebMath::cColor4<float>* c = getColor();
    glColor4f(c->x, c->y, c->z, c->w * getAlpha()->get());
}

void cGLOverlayControlRenderer::vertex(int x, int y) const { vertex(static_cast<float>(x), static_cast<float>(y)); }

void cGLOverlayControlRenderer::vertex(float x, float y) const
{
    const zebMath::cPoint2<int>* o = getOrigin()->getLocation();
    glVertex3f(static_cast<float>(o->x) + x + 0.5f, static_cast<float>(o->y) + y + 0.5f, 0.0f);
}

void cGLOverlayControlRenderer::beginRendering()
{
    const zebUI::cGraphicsView* view = getView();
    const int w = view != nullptr ? view->getBounds()->getSize()->x : 0;
    const int h = view != nullptr ? view->getBounds()->getSize()->y : 0;
    glViewport(0, 0, w, h);
    glScissor(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, 1.0f);
}

void cGLOverlayControlRenderer::endRendering()
{
    glDisable(GL_BLEND);
    checkGLError(zebCore::cString());
}

void cGLOverlayControlRenderer::drawLine(const int& x1, const int& y1, const int& x2, const int& y2)
{
    setColor();
    glBegin(GL_LINES);
    vertex(x1, y1);
    vertex(x2, y2);
    glEnd();
}

void cGLOverlayControlRenderer::drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2)
{
    glLineWidth(static_cast<float>(width));
    drawLine(x1, y1, x2, y2);
    glLineWidth(1.0f);
}

void cGLOverlayControlRenderer::drawPoint(const int& size, const int& x, const int& y)
{
    setColor();
    glPointSize(static_cast<float>(size));
    glBegin(GL_POINTS);
    vertex(x, y);
    glEnd();
}

void cGLOverlayControlRenderer::drawRectangle(const int& x, const int& y, const int& width, const int& height,
                                              const int&, const int&, const bool&)
{
    setColor();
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

void cGLOverlayControlRenderer::fillRectangle(const int& x, const int& y, const int& width, const int& height,
                                              const int&, const bool&)
{
    setColor();
    glBegin(GL_QUADS);
    vertex(x, y);
    vertex(x + width, y);
    vertex(x + width, y + height - 1);
    vertex(x, y + height - 1);
    glEnd();
}

void cGLOverlayControlRenderer::fillGradientRectangle(const int& x, const int& y, const int& width, const int& height,
                                                      const zebMath::cColor4<float>* second)
{
    glBegin(GL_QUADS);
    setColor();
    vertex(x, y);
    if (second != nullptr)
        glColor4f(second->x, second->y, second->z, second->w * getAlpha()->get());
    vertex(x + width, y);
    vertex(x + width, y + height - 1);
    setColor();
    vertex(x, y + height - 1);
    glEnd();
}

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
    setColor();
    glBegin(GL_LINE_LOOP);
    ovalVertices(x, y, width, height);
    glEnd();
}

void cGLOverlayControlRenderer::fillOval(const int& x, const int& y, const int& width, const int& height)
{
    setColor();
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
    const auto* billboard = drawer != nullptr ? dynamic_cast<const cBillboard*>(drawer->getGraphicsObject()) : nullptr;
    const zebCore::cList<cTexture*>* textures = billboard != nullptr ? billboard->getTextures() : nullptr;
    return textures != nullptr && textures->size() > 0 ? dynamic_cast<cTypedTexture<unsigned char>*>(textures->get(0))
                                                       : nullptr;
}

} // namespace

cGLBillboard* cGLOverlayControlRenderer::cachedBillboard(zebImaging::cImage<unsigned char>* image)
{
    if (!mBillboards)
        mBillboards = new zebCore::cArrayList<cGLBillboard*>(0);
    // An image that only its cached texture still holds will never be drawn again.
    for (int i = mBillboards->size() - 1; i >= 0; --i) {
        const cTypedTexture<unsigned char>* texture = textureOf(mBillboards->get(i));
        const zebImaging::cImage<unsigned char>* held = texture != nullptr ? texture->getImage() : nullptr;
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
    setColor();
    // The overlay's y runs down: the picture's first row goes to the top.
    cGLRenderInformation information(nullptr);
    information.setImageFlipped(1.0f);
    const bool turned = angle != 0.0f;
    if (turned) {
        const float ox = static_cast<float>(o->x);
        const float oy = static_cast<float>(o->y);
        glPushMatrix();
        glTranslatef(ox, oy, 0.0f);
        glTranslatef(static_cast<float>(centreX), static_cast<float>(centreY), 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        glTranslatef(-ox, -oy, 0.0f);
        glTranslatef(static_cast<float>(-centreX), static_cast<float>(-centreY), 0.0f);
    }
    drawer->endRender(drawer->beginRender(information));
    if (turned)
        glPopMatrix();
}

void cGLOverlayControlRenderer::drawRotatedImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                                 const int& width, const int& height, const float& angle,
                                                 const int& centreX, const int& centreY)
{
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size != nullptr)
        drawImageRegion(image, x, y, width, height, 0, 0, size->x, size->y, angle, centreX, centreY);
}

void cGLOverlayControlRenderer::drawImage(zebImaging::cImage<unsigned char>* image, const int& x, const int& y,
                                          const int& width, const int& height, const int& sourceX, const int& sourceY,
                                          const int& sourceWidth, const int& sourceHeight)
{
    drawImageRegion(image, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, 0.0f, 0, 0);
}

zebMath::Vector2<int> cGLOverlayControlRenderer::getTextRegionSize(const zebUI::cTextRegion* region)
{
    if (region == nullptr)
        return {};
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
    zebTypes::tPointer<zebUI::cTextRegion> copy(new zebUI::cTextRegion(*region));
    copy->setRectangle(createTranslatedRectangle(region->getRectangle()));
    setColor();
    mText->draw(copy.get(), getView(), false);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLOverlayControlRenderer, ZEB_NO_FACTORY, zebUI::cOverlayControlRenderer)
