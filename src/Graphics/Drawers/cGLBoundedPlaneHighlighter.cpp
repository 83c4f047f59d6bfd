/*
 * Marks the border and corners of a bounded plane, and supplies the plane transform that the plane
 * display uses too. The draw brackets its work with a matrix push and an attribute push, both
 * undone before it returns, so nothing is left for endRender.
 */
#include "Graphics/Drawers/cGLBoundedPlaneHighlighter.h"

#include <GL/glew.h>

#include "Graphics/Objects/cBoundedPlaneHighlighter.h"

namespace zebGraphics {

cGLBoundedPlaneHighlighter::cGLBoundedPlaneHighlighter() = default;

cGLBoundedPlaneHighlighter::~cGLBoundedPlaneHighlighter() = default;

// Multiplies onto the current matrix, so the caller has to push first and pop later. The plane
// must not be null; both callers check that beforehand.
void cGLBoundedPlaneHighlighter::multiplyPlaneTransform(const zebGeometry::cBoundedPlane* plane, float& width,
                                                        float& height)
{
    zebMath::Matrix4<float> columns;
    // glMultMatrixf reads its 16 values column by column, so the row-ordered matrix is transposed
    // first. A translation held at elements 3, 7 and 11 moves to 12, 13 and 14, where GL looks for
    // it.
    zebMath::Matrix4<float>::getTranspose(plane->getTransform()->getMatrix(), columns);
    glMatrixMode(GL_MODELVIEW);
    glMultMatrixf(columns.m);
    width = plane->getSize()->x;
    height = plane->getSize()->y;
}

cGLRenderInformation cGLBoundedPlaneHighlighter::beginRender(const cGLRenderInformation& information)
{
    const auto* highlighter = dynamic_cast<const cBoundedPlaneHighlighter*>(getGraphicsObject());
    if (highlighter == nullptr || highlighter->getBoundedPlane() == nullptr || !information.isRenderEnabled())
        return information;
    const int edges = highlighter->getDrawEdgesMask()->get();
    const int points = highlighter->getDrawPointsMask()->get();
    if (edges <= 0 && points <= 0)
        return information;

    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    float w = 0.0f;
    float h = 0.0f;
    multiplyPlaneTransform(highlighter->getBoundedPlane(), w, h);
    if (edges > 0) {
        GLboolean lighting = GL_FALSE;
        glGetBooleanv(GL_LIGHTING, &lighting);
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
        // GL_LINES takes vertices in pairs, so each corner appears twice, as the end of one edge
        // and the start of the next.
        glBegin(GL_LINES);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glVertex3f(w, 0.0f, 0.0f);
        glVertex3f(w, 0.0f, 0.0f);
        glVertex3f(w, h, 0.0f);
        glVertex3f(w, h, 0.0f);
        glVertex3f(0.0f, h, 0.0f);
        glVertex3f(0.0f, h, 0.0f);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glEnd();
        if (lighting == GL_TRUE)
            glEnable(GL_LIGHTING);
    }
    if (points > 0) {
        glDisable(GL_LIGHTING);
        glPointSize(8.0f);
        glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_POINTS);
        // Each bit selects one corner, going round from the origin: a mask of 5 is 1 + 4 and marks
        // the opposite corners (0, 0) and (w, h).
        if ((points & 1) != 0)
            glVertex3f(0.0f, 0.0f, 0.0f);
        if ((points & 2) != 0)
            glVertex3f(w, 0.0f, 0.0f);
        if ((points & 4) != 0)
            glVertex3f(w, h, 0.0f);
        if ((points & 8) != 0)
            glVertex3f(0.0f, h, 0.0f);
        glEnd();
    }
    // Comes before glPopMatrix because it also restores the matrix mode, so the pop acts on the
    // stack that was pushed.
    glPopAttrib();
    glPopMatrix();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLBoundedPlaneHighlighter, ZEB_FACTORY(zebGraphics::cGLBoundedPlaneHighlighter),
                 zebGraphics::cGLGraphicsObject)
