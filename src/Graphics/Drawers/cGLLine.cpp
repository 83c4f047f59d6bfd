/*
 * Sends a line's two end points to GL from beginRender, so the segment comes before any children
 * and takes the colour and transform current at that moment.
 */
#include "Graphics/Drawers/cGLLine.h"

#include <GL/glew.h>

#include "Graphics/Objects/cLine.h"

namespace zebGeometry {

cGLLine::cGLLine() = default;

cGLLine::~cGLLine() = default;

zebGraphics::cGLRenderInformation cGLLine::beginRender(const zebGraphics::cGLRenderInformation& information)
{
    // Any other kind of object, or none, fails the cast and draws nothing.
    if (const auto* line = dynamic_cast<const cLine*>(getGraphicsObject())) {
        const zebMath::cPoint3<float>* start = line->getStartPoint();
        const zebMath::cPoint3<float>* end = line->getEndPoint();
        glBegin(GL_LINES);
        glVertex3f(start->x, start->y, start->z);
        glVertex3f(end->x, end->y, end->z);
        glEnd();
    }
    return information;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLLine, ZEB_FACTORY(zebGeometry::cGLLine), zebGraphics::cGLGraphicsObject)
