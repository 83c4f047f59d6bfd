/*
 * Compiles a fragment shader from source text through the ARB shader object extensions and manages
 * the resulting GL object. Setting a source only marks the shader dirty; compile does the GL work
 * and clears the mark on success. releaseResources deletes the object at once, while the
 * destructor passes it on for deletion.
 */
#include "Graphics/Shaders/cGLSLFragmentShader.h"

#include <GL/glew.h>

#include "Graphics/Shaders/cGLShaderObjectReleaser.h"
#include "Graphics/View3D/cOnscreenContext3D.h"

namespace zebGraphics {

cGLSLFragmentShader::cGLSLFragmentShader() = default;

cGLSLFragmentShader::cGLSLFragmentShader(const zebCore::cString& source)
{
    cShader::setShaderSource(new zebCore::cString(source));
}

cGLSLFragmentShader::cGLSLFragmentShader(const cGLSLFragmentShader& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer()
    , cShader()
    , cGLErrorProducer()
    , zebCore::cReleasable()
{
    if (const zebCore::cString* source = other.getShaderSource())
        cShader::setShaderSource(new zebCore::cString(*source));
}

cGLSLFragmentShader::~cGLSLFragmentShader()
{
    // GL calls need a current context, which a destructor cannot count on, so the object goes to
    // the releaser with the context noted in compile.
    cGLShaderObjectReleaser::scheduleDeletion(mShaderObject, mReleaser.get());
}

bool cGLSLFragmentShader::setShaderSource(zebCore::cString* source)
{
    cShader::setShaderSource(source);
    mDirty = true;
    return true;
}

bool cGLSLFragmentShader::compile()
{
    if (!mDirty)
        return true;
    const zebCore::cString* source = getShaderSource();
    if (source == nullptr || source->isEmpty() || !GLEW_ARB_shader_objects || !GLEW_ARB_fragment_shader)
        return false;
    // A failed attempt leaves its object behind, and a new source replaces a compiled one, so the
    // old object goes first.
    if (mShaderObject != 0) {
        glDeleteObjectARB(mShaderObject);
        mShaderObject = 0;
    }
    mShaderObject = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
    if (mShaderObject == 0)
        return false;
    if (mReleaser.get() == nullptr)
        mReleaser = cOnscreenContext3D::getCurrentOnscreenContext();
    const std::string text = source->toStdString();
    const GLcharARB* texts[] = {text.c_str()};
    glShaderSourceARB(mShaderObject, 1, texts, nullptr);
    checkGLError(zebCore::cString());
    glCompileShaderARB(mShaderObject);
    checkGLError(zebCore::cString());
    GLint compiled = 0;
    glGetObjectParameterivARB(mShaderObject, GL_OBJECT_COMPILE_STATUS_ARB, &compiled);
    checkGLError(zebCore::cString());
    if (compiled != 0) {
        mDirty = false;
        return true;
    }
    // The dirty mark stays set, so the next call compiles again instead of reporting success.
    cGLShaderObjectReleaser::reportInfoLog(mShaderObject, this);
    return false;
}

void cGLSLFragmentShader::releaseResources()
{
    if (mShaderObject != 0) {
        glDeleteObjectARB(mShaderObject);
        mShaderObject = 0;
    }
    mReleaser = nullptr;
    // Makes the next compile build a new object from the kept source.
    mDirty = true;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLSLFragmentShader, ZEB_FACTORY(zebGraphics::cGLSLFragmentShader),
                 zebGraphics::cShader, zebGraphics::cGLErrorProducer, zebCore::cReleasable)
