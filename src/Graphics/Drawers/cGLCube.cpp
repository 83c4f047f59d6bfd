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

namespace {

// One face of n x n quads. Its two running coordinates a and b start at a0 and b0 and step
// by sa and sb; each quad is (a, b), (a, b + sb), (a + sa, b + sb), (a + sa, (b + sb) - sb),
// the sums taken in this order; at a row end a returns to a0 and b takes one step. place
// turns (a, b) into the vertex.
template <class Place>
void emitFace(int n, float a0, float b0, float sa, float sb, const float* normal, const cGLCube::tVertexSink& sink,
              Place place)
{
    float a = a0;
    float b = b0;
    float v[3];
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const float a1 = a + sa;
            const float b1 = b + sb;
            const float b4 = b1 - sb;
            place(a, b, v);
            sink(normal, v);
            place(a, b1, v);
            sink(normal, v);
            place(a1, b1, v);
            sink(normal, v);
            place(a1, b4, v);
            sink(normal, v);
            if (column + 1 < n) {
                a = a1;
            } else {
                a = a0;
                b = b4 + sb;
            }
        }
    }
}

} // namespace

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
    // +y, -y: x runs down from X, z down from Z.
    for (const float sign : {1.0f, -1.0f}) {
        const float normal[3] = {0.0f, sign, 0.0f};
        const float y = sign * Y;
        emitFace(n, X, Z, -dx, -dz, normal, sink, [y](float a, float b, float* v) {
            v[0] = a;
            v[1] = y;
            v[2] = b;
        });
    }
    // -x, +x: z runs up from -Z, y up from -Y.
    for (const float sign : {-1.0f, 1.0f}) {
        const float normal[3] = {sign, 0.0f, 0.0f};
        const float x = sign * X;
        emitFace(n, -Z, -Y, dz, dy, normal, sink, [x](float a, float b, float* v) {
            v[0] = x;
            v[1] = b;
            v[2] = a;
        });
    }
    // -z, +z: x runs down from X, y up from -Y.
    for (const float sign : {-1.0f, 1.0f}) {
        const float normal[3] = {0.0f, 0.0f, sign};
        const float z = sign * Z;
        emitFace(n, X, -Y, -dx, dy, normal, sink, [z](float a, float b, float* v) {
            v[0] = a;
            v[1] = b;
            v[2] = z;
        });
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
