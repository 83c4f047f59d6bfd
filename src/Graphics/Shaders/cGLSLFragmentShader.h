#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Shaders/cShader.h"
#include "Utilities/Resources/cReleaser.h"

namespace zebGraphics {

// A GLSL fragment shader (ARB shader objects): compiled when its source changed or its GL
// object was released. The GL object belongs to the onscreen context current when it was
// made; it is deleted there.
class cGLSLFragmentShader : public cShader, public cGLErrorProducer, public zebCore::cReleasable
{
public:
    ZEB_DECLARE_CLASS(cGLSLFragmentShader)

    cGLSLFragmentShader();
    // A copy of the text.
    explicit cGLSLFragmentShader(const zebCore::cString& source);
    // A copy of the other's source; no GL object yet.
    cGLSLFragmentShader(const cGLSLFragmentShader& other);
    // An object still held is deleted later on its own context.
    ~cGLSLFragmentShader() override;

    // Marks the shader for compiling.
    bool setShaderSource(zebCore::cString* source) override;
    // Compiles when needed; a failure reports the GL log and leaves the shader to compile.
    bool compile() override;
    // Deletes the GL object (the current context must be its own) and marks the shader for
    // compiling.
    void releaseResources() override;

    unsigned int getShaderObject() const { return mShaderObject; }
    bool isDirty() const { return mDirty; }

private:
    unsigned int mShaderObject = 0;
    bool mDirty = true;
    zebTypes::tSoftPointer<zebUtilities::cReleaser> mReleaser;
};

} // namespace zebGraphics
