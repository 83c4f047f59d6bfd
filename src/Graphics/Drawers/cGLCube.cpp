#include "Graphics/Drawers/cGLCube.h"

#include <GL/glew.h>

#include "Graphics/Objects/cCube.h"
#include "Graphics/Rendering/cOnscreenContext3D.h"

namespace zebGraphics {

cGLCube::cGLCube()
    : cGLGraphicsObject(new cGLDisplayList())
{
    setXLengthListenerEnabled(true);
    setYLengthListenerEnabled(true);
    setZLengthListenerEnabled(true);
    setResolutionListenerEnabled(true);
}

cGLCube::~cGLCube()
{
    if (auto* list = dynamic_cast<cGLDisplayList*>(getGLID()))
        list->scheduleRelease();
    setCube(nullptr);
}

void cGLCube::setGraphicsObject(cGraphicsObject* object)
{
    cGLGraphicsObject::setGraphicsObject(object);
    setCube(dynamic_cast<cCube*>(object));
    mDirty = true;
}

void cGLCube::emitQuads(const float& xLength, const float& yLength, const float& zLength, const int& resolution,
                        const tVertexSink& sink)
{
    const int n = resolution;
    if (n * n == 0)
        return;
    const float X = xLength / 2.0f;
    const float Y = yLength / 2.0f;
    const float Z = zLength / 2.0f;
    const float steps = static_cast<float>(n);
    const float dx = xLength / steps;
    const float dy = yLength / steps;
    const float dz = zLength / steps;
    auto vertex = [&sink](const float* normal, float x, float y, float z) {
        const float v[3] = {x, y, z};
        sink(normal, v);
    };

    // The y faces: x runs from X down, z from Z down. The sums are taken in this order.
    for (int face = 0; face < 2; ++face) {
        const float y = face == 0 ? Y : -Y;
        const float normal[3] = {0.0f, face == 0 ? 1.0f : -1.0f, 0.0f};
        float x = X;
        float z = Z;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                const float z1 = z - dz;
                const float x1 = x - dx;
                const float z4 = z1 + dz;
                vertex(normal, x, y, z);
                vertex(normal, x, y, z1);
                vertex(normal, x1, y, z1);
                vertex(normal, x1, y, z4);
                if (column + 1 < n) {
                    x = x1;
                } else {
                    x = X;
                    z = z4 - dz;
                }
            }
        }
    }
    // The x faces: z runs from -Z up, y from -Y up.
    for (int face = 0; face < 2; ++face) {
        const float x = face == 0 ? -X : X;
        const float normal[3] = {face == 0 ? -1.0f : 1.0f, 0.0f, 0.0f};
        float z = -Z;
        float y = -Y;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                const float y1 = y + dy;
                const float z1 = z + dz;
                const float y4 = y1 - dy;
                vertex(normal, x, y, z);
                vertex(normal, x, y1, z);
                vertex(normal, x, y1, z1);
                vertex(normal, x, y4, z1);
                if (column + 1 < n) {
                    z = z1;
                } else {
                    z = -Z;
                    y = y4 + dy;
                }
            }
        }
    }
    // The z faces: x runs from X down, y from -Y up.
    for (int face = 0; face < 2; ++face) {
        const float z = face == 0 ? -Z : Z;
        const float normal[3] = {0.0f, 0.0f, face == 0 ? -1.0f : 1.0f};
        float x = X;
        float y = -Y;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                const float y1 = y + dy;
                const float x1 = x - dx;
                const float y4 = y1 - dy;
                vertex(normal, x, y, z);
                vertex(normal, x, y1, z);
                vertex(normal, x1, y1, z);
                vertex(normal, x1, y4, z);
                if (column + 1 < n) {
                    x = x1;
                } else {
                    x = X;
                    y = y4 + dy;
                }
            }
        }
    }
}

cGLRenderInformation cGLCube::beginRender(const cGLRenderInformation& information)
{
    auto* list = dynamic_cast<cGLDisplayList*>(getGLID());
    if (list == nullptr)
        return information;
    if (list->getReleaser() == nullptr) {
        list->setReleaser(cOnscreenContext3D::getCurrentOnscreenContext());
        list->registerWithReleaser();
    }
    const cCube* cube = getCube();
    if (cube == nullptr || !information.isRenderEnabled())
        return information;
    if (mDirty || list->getID() == 0) {
        GLuint name = static_cast<GLuint>(list->getID());
        if (name != 0 && glIsList(name) == GL_TRUE) {
            glDeleteLists(name, 1);
            list->setID(0);
        }
        name = glGenLists(1);
        list->setID(static_cast<int>(name));
        glNewList(name, GL_COMPILE_AND_EXECUTE);
        glBegin(GL_QUADS);
        emitQuads(cube->getXLength()->get(), cube->getYLength()->get(), cube->getZLength()->get(),
                  cube->getResolution()->get(), [](const float* normal, const float* vertex) {
                      glNormal3f(normal[0], normal[1], normal[2]);
                      glVertex3f(vertex[0], vertex[1], vertex[2]);
                  });
        glEnd();
        glEndList();
        mDirty = false;
    } else {
        glCallList(static_cast<GLuint>(list->getID()));
    }
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLCube, ZEB_FACTORY(zebGraphics::cGLCube), zebGraphics::cGLGraphicsObject)
