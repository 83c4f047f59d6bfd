/*
 * Holds what the drawers share, a graphics object and a GL name, and outlines the object's
 * bounding box. drawBoundingBox decides whether an outline is wanted and passes the box to
 * drawBoxOutline, which saves and restores the GL state it changes.
 */
#include "Graphics/Drawers/cGLGraphicsObject.h"

#include <GL/glew.h>

namespace zebGraphics {

cGLGraphicsObject::cGLGraphicsObject(cGLID* id)
    : mGLID(id != nullptr ? id : new cGLID())
{
}

cGLGraphicsObject::~cGLGraphicsObject()
{
    mGLID = nullptr;
    mGraphicsObject = nullptr;
}

void cGLGraphicsObject::drawBoundingBox(const bool& force)
{
    const cGraphicsObject* object = mGraphicsObject.get();
    if (object == nullptr || object->getBoundingBox() == nullptr)
        return;
    if (!force && !object->getDrawBoundingBox()->get())
        return;
    drawBoxOutline(object->getBoundingBox());
}

cGLRenderInformation cGLGraphicsObject::endRender(const cGLRenderInformation& information) { return information; }

void cGLGraphicsObject::setGraphicsObject(cGraphicsObject* object)
{
    if (object == nullptr || object == mGraphicsObject.get())
        return;
    mGraphicsObject = object;
}

void cGLGraphicsObject::drawBoxOutline(const zebGeometry::cBoundingBox* box)
{
    if (box == nullptr)
        return;
    float corners[24];
    box->getCorners(corners);
    GLboolean lighting = GL_FALSE;
    float color[4];
    // Both values are read before the changes below, because they are what the end of the method
    // puts back.
    glGetBooleanv(GL_LIGHTING, &lighting);
    glGetFloatv(GL_CURRENT_COLOR, color);
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 1.0f, 1.0f);
    // Corner numbers joined by an edge differ in one binary digit, such as 7-3 or 3-1. The strip
    // covers nine edges and PAIRS the remaining three, 3-2, 5-4 and 1-0; corner 7 starts at float
    // 21.
    static constexpr int STRIP[] = {7, 3, 1, 5, 7, 6, 2, 0, 4, 6};
    static constexpr int PAIRS[] = {3, 2, 5, 4, 1, 0};
    glBegin(GL_LINE_STRIP);
    for (int corner : STRIP)
        glVertex3fv(corners + 3 * corner);
    glEnd();
    glBegin(GL_LINES);
    for (int corner : PAIRS)
        glVertex3fv(corners + 3 * corner);
    glEnd();
    if (lighting == GL_TRUE)
        glEnable(GL_LIGHTING);
    glColor4fv(color);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLGraphicsObject, ZEB_NO_FACTORY, zebGraphics::cGLErrorProducer)
