#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// The drawer of a shader program: binds the program for its subtree and binds the program
// that was in force before it again afterwards, so nested programs form a stack along the
// scene graph.
class cGLShaderProgram : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLShaderProgram)

    cGLShaderProgram();
    ~cGLShaderProgram() override;

    // Binds the program; when it is bound, the program in force before is marked not loaded
    // and the children get this drawer as the one in force. Unchanged otherwise.
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    // Unbinds the program and binds the one in force before again (when beginRender bound
    // this one; otherwise nothing changes).
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;

    cGLShaderProgram* getPreviousProgram() const { return mPreviousProgram.get(); }

private:
    zebTypes::tPointer<cGLShaderProgram> mPreviousProgram;
    bool mBound = false;
};

} // namespace zebGraphics
