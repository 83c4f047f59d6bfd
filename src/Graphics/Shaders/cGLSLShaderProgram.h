#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Shaders/cGLSLFragmentShader.h"
#include "Graphics/Shaders/cShaderProgram.h"

namespace zebGraphics {

// A GL program object (ARB shader objects) of one GLSL fragment shader: linked at its first
// use and after every change of the shader, bound and unbound, with uniforms set by name.
// The program object lives in the onscreen context current at its first use; it registers
// with that context's releaser, which deletes it there (at the context's end, or later when
// the program goes first). Failures reach the listeners of its error producer.
class cGLSLShaderProgram : public cShaderProgram, public zebCore::cReleasable
{
public:
    ZEB_DECLARE_CLASS(cGLSLShaderProgram)
    static const zebCore::cProperty* FRAGMENT_SHADER_PROPERTY;

    // Without a fragment shader.
    cGLSLShaderProgram();
    // A copy of the other's shader; no program object yet.
    cGLSLShaderProgram(const cGLSLShaderProgram& other);
    // A program object still held is deleted later, on its own context.
    ~cGLSLShaderProgram() override;

    cGraphicsObject* clone() const override { return new cGLSLShaderProgram(*this); }
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    cGLSLFragmentShader* getFragmentShader() const { return mFragmentShader.get(); }
    // Null accepted; the program links again at its next use (also for the same shader).
    bool setFragmentShader(cGLSLFragmentShader* shader);

    // Whether GL offers shader objects.
    virtual bool isSupported();
    // Links the program when needed; failures are reported (the link log, or why no link was
    // tried).
    bool link();
    // Registers with the current onscreen context, links when needed and binds the program;
    // whether it is bound.
    bool use();
    void unuse();

    // Each looks the uniform up by name in the program; a name the program lacks is reported
    // ("Uniform "<name>" not found") and answers false.
    bool setUniform1f(const zebCore::cString& name, const float& v0);
    bool setUniform1i(const zebCore::cString& name, const int& v0);
    bool setUniform2f(const zebCore::cString& name, const float& v0, const float& v1);
    bool setUniform2i(const zebCore::cString& name, const int& v0, const int& v1);
    bool setUniform3f(const zebCore::cString& name, const float& v0, const float& v1, const float& v2);
    bool setUniform3i(const zebCore::cString& name, const int& v0, const int& v1, const int& v2);
    bool setUniform4f(const zebCore::cString& name, const float& v0, const float& v1, const float& v2,
                      const float& v3);
    bool setUniform4i(const zebCore::cString& name, const int& v0, const int& v1, const int& v2, const int& v3);
    // Vectors of 1 to 4 components; another component count sets nothing and answers true.
    bool setUniformfv(const zebCore::cString& name, const int& components, const int& count, const float* values);
    bool setUniformiv(const zebCore::cString& name, const int& components, const int& count, const int* values);
    bool setUniformMatrix4fv(const zebCore::cString& name, const int& count, const bool& transpose,
                             const float* values);

    // Unbinds and deletes the program object (and the shader's object) on the current
    // context; the next use links and registers again.
    void releaseResources() override;

    cGLErrorProducer* getErrorProducer() const { return mErrors.get(); }
    unsigned int getProgramHandle() const { return mProgram; }
    bool needsLink() const { return mNeedsLink; }
    bool isRegistered() const { return mReleaser.get() != nullptr; }

private:
    // The location of the uniform, or -1 after reporting it missing.
    int locate(const zebCore::cString& name);
    void registerWithCurrentContext();

    zebTypes::tPointer<cGLErrorProducer> mErrors;
    zebTypes::tPointer<cGLSLFragmentShader> mFragmentShader;
    unsigned int mProgram = 0;
    bool mNeedsLink = true;
    zebTypes::tPointer<cGLSLFragmentShader> mShaderToDetach;
    zebTypes::tSoftPointer<zebUtilities::cReleaser> mReleaser;
};

} // namespace zebGraphics
