#pragma once

#include <functional>

#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/Objects/cCubeListener.h"

namespace zebGraphics {

// Draws a cube as six faces of resolution x resolution quads, compiled into a display list
// that is rebuilt after the cube (or one of its values) changed. The list is deleted on the
// context it was made in, through that context's releaser.
class cGLCube : public cGLGraphicsObject, public cCubeListener
{
public:
    ZEB_DECLARE_CLASS(cGLCube)

    cGLCube();
    ~cGLCube() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    // Follows the object when it is a cube; the list is rebuilt at the next drawing.
    void setGraphicsObject(cGraphicsObject* object) override;

    void xLengthChanged(zebCore::cPropertyChangeEvent* event) override { mDirty = true; }
    void yLengthChanged(zebCore::cPropertyChangeEvent* event) override { mDirty = true; }
    void zLengthChanged(zebCore::cPropertyChangeEvent* event) override { mDirty = true; }
    void resolutionChanged(zebCore::cPropertyChangeEvent* event) override { mDirty = true; }

    // The quads' vertices in drawing order, each with its face normal: +y, -y, -x, +x, -z, +z,
    // resolution x resolution quads per face, row by row.
    using tVertexSink = std::function<void(const float* normal, const float* vertex)>;
    static void emitQuads(const float& xLength, const float& yLength, const float& zLength, const int& resolution,
                          const tVertexSink& sink);

    bool isDirty() const { return mDirty; }

private:
    bool mDirty = true;
};

} // namespace zebGraphics
