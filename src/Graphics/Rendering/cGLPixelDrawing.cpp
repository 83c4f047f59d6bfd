/*
 * Sets up fixed-function GL state in which one unit is one pixel, then draws lines and discs in
 * immediate mode. The class keeps no state of its own: what the begin calls set lives in the
 * current GL context, so they come before the draws that count on it. Line drawing is bracketed by
 * a begin and an end, while the label set-up overwrites the matrices in place.
 */
#include "Graphics/Rendering/cGLPixelDrawing.h"

#include <GL/glew.h>
#include <GL/glu.h>

namespace zebGraphics {

namespace {

void pixelViewport(const int& width, const int& height)
{
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
}

} // namespace

void cGLPixelDrawing::clear(const zebMath::cColor4<float>& color)
{
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void cGLPixelDrawing::beginLines(const int& width, const int& height)
{
    pixelViewport(width, height);
    glMatrixMode(GL_PROJECTION);
    // Projection and model-view have separate stacks, so both are pushed here and both popped in
    // endLines.
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, 1.0f);
    glDisable(GL_DEPTH_TEST);
}

void cGLPixelDrawing::endLines()
{
    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // Popped last, which leaves model-view as the current matrix mode.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void cGLPixelDrawing::drawLine(const zebMath::cColor4<float>& color, const float& x1, const float& y1,
                               const float& x2, const float& y2)
{
    glColor4f(color.x, color.y, color.z, color.w);
    glBegin(GL_LINES);
    glVertex2f(x1, y1);
    glVertex2f(x2, y2);
    glEnd();
}

void cGLPixelDrawing::beginLabels(const int& width, const int& height)
{
    pixelViewport(width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);
    glPixelZoom(1, 1);
    glDisable(GL_DEPTH_TEST);
}

void cGLPixelDrawing::fillDisc(const zebMath::cColor4<float>& color, const float& x, const float& y,
                               const float& radius)
{
    GLUquadric* quadric = gluNewQuadric();
    if (quadric == nullptr)
        return;
    // The push confines the translation to this disc, so offsets don't add up over several.
    glPushMatrix();
    glTranslatef(x, y, 0);
    glColor4f(color.x, color.y, color.z, color.w);
    gluDisk(quadric, 0, radius, 30, 5);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

} // namespace zebGraphics
