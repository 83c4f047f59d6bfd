/*
 * Draws a bounded plane in its own coordinates, where the rectangle spans 0..w by 0..h at z = 0.
 * beginRender applies the plane's transform first, since fill, lines and texture all rely on it,
 * and restores culling and lighting settings before returning. Only the matrix push outlives it,
 * and endRender undoes that. The cached texture drawer is the one piece of state kept between
 * draws.
 */
#include "Graphics/Drawers/cGLBoundedPlaneDisplay.h"

#include <GL/glew.h>

#include "Graphics/Drawers/cGLBoundedPlaneHighlighter.h"
#include "Graphics/Objects/cBoundedPlaneDisplay.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"

namespace zebGraphics {

cGLBoundedPlaneDisplay::cGLBoundedPlaneDisplay() = default;

cGLBoundedPlaneDisplay::~cGLBoundedPlaneDisplay() = default;

// Decides for both beginRender and endRender, so its answer must be the same in the two calls of a
// pair; otherwise the matrix stack loses its balance.
const cBoundedPlaneDisplay* cGLBoundedPlaneDisplay::drawnDisplay(const cGLRenderInformation& information) const
{
    const auto* display = dynamic_cast<const cBoundedPlaneDisplay*>(getGraphicsObject());
    if (display == nullptr || display->getBoundedPlane() == nullptr || !information.isRenderEnabled())
        return nullptr;
    return display;
}

cGLRenderInformation cGLBoundedPlaneDisplay::beginRender(const cGLRenderInformation& information)
{
    const cBoundedPlaneDisplay* display = drawnDisplay(information);
    if (display == nullptr)
        return information;

    glPushMatrix();
    GLboolean culling = GL_FALSE;
    glGetBooleanv(GL_CULL_FACE, &culling);
    // With culling off and two-sided lighting on, the plane shows from behind as well, with its
    // back lit by the reversed normal.
    glDisable(GL_CULL_FACE);
    GLfloat twoSided = 0.0f;
    glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);

    float w = 0.0f;
    float h = 0.0f;
    cGLBoundedPlaneHighlighter::multiplyPlaneTransform(display->getBoundedPlane(), w, h);
    // Sets neither colour nor normal, so the fill uses whatever is current in GL.
    if (display->getFill()->get()) {
        glBegin(GL_QUADS);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glVertex3f(w, 0.0f, 0.0f);
        glVertex3f(w, h, 0.0f);
        glVertex3f(0.0f, h, 0.0f);
        glEnd();
    }
    drawLines(display, w, h);
    drawTexture(display, information, w, h);

    // The children drawn before endRender thus inherit the plane's transform but not its culling
    // or lighting settings.
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, twoSided);
    if (culling == GL_TRUE)
        glEnable(GL_CULL_FACE);
    return information;
}

void cGLBoundedPlaneDisplay::drawLines(const cBoundedPlaneDisplay* display, float w, float h)
{
    const bool outline = display->getOutline()->get();
    const bool cut = display->getBoundingBoxIntersectionEnabled()->get();
    const int width = display->getStrokeWidth()->get();
    // A width of zero or less suppresses both kinds of line, and also keeps glLineWidth from
    // receiving a value it rejects as invalid.
    if ((!outline && !cut) || width <= 0)
        return;
    GLboolean lighting = GL_FALSE;
    glGetBooleanv(GL_LIGHTING, &lighting);
    glDisable(GL_LIGHTING);
    GLfloat lineWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    glLineWidth(static_cast<GLfloat>(width));
    if (outline) {
        glBegin(GL_LINE_STRIP);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glVertex3f(w, 0.0f, 0.0f);
        glVertex3f(w, h, 0.0f);
        glVertex3f(0.0f, h, 0.0f);
        // A line strip does not close itself, so the first corner is repeated.
        glVertex3f(0.0f, 0.0f, 0.0f);
        glEnd();
    }
    if (cut && display->getBoundingBox() != nullptr) {
        // Six entries suffice, as a plane cuts a box in a polygon of at most six corners. The
        // points are two-dimensional plane coordinates, hence z = 0 when they are drawn.
        zebMath::Vector2<float> points[6];
        int count = 0;
        if (display->getBoundedPlane()->getBoxIntersectionPolygon(display->getBoundingBox(), points, count)) {
            glBegin(GL_LINE_LOOP);
            for (int i = 0; i < count; ++i)
                glVertex3f(points[i].x, points[i].y, 0.0f);
            glEnd();
        }
    }
    glLineWidth(lineWidth);
    if (lighting == GL_TRUE)
        glEnable(GL_LIGHTING);
}

void cGLBoundedPlaneDisplay::drawTexture(const cBoundedPlaneDisplay* display, const cGLRenderInformation& information,
                                         float w, float h)
{
    cTexture* texture = display->getTexture();
    if (texture == nullptr || !display->getTextureEnabled()->get())
        return;
    // The drawer is compared by the texture object it holds. For a texture class without a drawer
    // the pointer stays null, so creation is tried again at each draw.
    if (!mGLTexture || mGLTexture->getGraphicsObject() != texture)
        mGLTexture = cGLTexture::createDrawerFor(texture);
    if (!mGLTexture)
        return;

    // A texture that names no unit is bound by its drawer to a unit it acquires: its
    // coordinates then go through the plain call, as for the billboards.
    const cMultitextureParams* params = texture->getMultitextureParams();
    const cTextureUnit* unit = params != nullptr ? params->getTextureUnit() : nullptr;
    const bool onUnit = GLEW_ARB_multitexture && unit != nullptr;
    auto corner = [&](float s, float t, float x, float y) {
        if (onUnit)
            glMultiTexCoord2fARB(static_cast<GLenum>(unit->getGLTextureUnit()), s, t);
        else
            glTexCoord2f(s, t);
        glVertex3f(x, y, 0.0f);
    };
    // Must stay outside the glBegin and glEnd pair, within which GL refuses state changes such as
    // binding a texture.
    mGLTexture->beginRender(information);
    float s1 = 0.0f;
    float t1 = 0.0f;
    cGLTexture::getTextureExtent(texture, s1, t1);
    glBegin(GL_QUADS);
    // The extent is stretched over the full rectangle: with s1 = 0.5 and t1 = 0.75, corner (w, h)
    // gets (0.5, 0.75), whatever the plane's size.
    corner(0.0f, 0.0f, 0.0f, 0.0f);
    corner(s1, 0.0f, w, 0.0f);
    corner(s1, t1, w, h);
    corner(0.0f, t1, 0.0f, h);
    glEnd();
    mGLTexture->endRender(information);
}

cGLRenderInformation cGLBoundedPlaneDisplay::endRender(const cGLRenderInformation& information)
{
    if (drawnDisplay(information) != nullptr)
        glPopMatrix();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLBoundedPlaneDisplay, ZEB_FACTORY(zebGraphics::cGLBoundedPlaneDisplay),
                 zebGraphics::cGLGraphicsObject)
