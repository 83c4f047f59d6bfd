/*
 * Compiles, links and binds a single-fragment-shader GL program lazily, and sends uniform values
 * to it by name. Changing the shader only sets a flag; use() does the GL work: it registers with
 * the current context, detaches the replaced shader, links if flagged, then binds. The flag, the
 * program handle and the releaser pointer together tell how far that has got, and
 * releaseResources() puts all three back to their starting values so that the cycle can run again
 * on another context. GL errors are passed to the error producer after the calls of linking and
 * binding.
 */
#include "Graphics/Shaders/cGLSLShaderProgram.h"

#include <GL/glew.h>

#include "Graphics/Shaders/cGLShaderObjectReleaser.h"
#include "Graphics/View3D/cOnscreenContext3D.h"

namespace zebGraphics {

namespace {

// The GL call on the uniform's location; false for a missing uniform (already reported).
template <class Set>
bool atLocation(GLint location, Set set)
{
    // GL itself ignores a location of -1 without an error, so this test exists to give the caller
    // the answer false.
    if (location == -1)
        return false;
    set(location);
    // True tells only that the name was found; GL errors of the call itself are not looked at
    // here.
    return true;
}

} // namespace

cGLSLShaderProgram::cGLSLShaderProgram()
    : mErrors(new cGLErrorProducer())
{
}

// The virtual bases are named because the most derived class constructs them. The handle, the link
// flag and the releaser keep their defaults (0, true, null), so the copy never shares a GL object
// with its source.
cGLSLShaderProgram::cGLSLShaderProgram(const cGLSLShaderProgram& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cShaderProgram(other)
    , zebCore::cReleasable()
    , mErrors(new cGLErrorProducer())
{
    // The shader is copied too, so changing the source in one program leaves the other alone.
    if (const cGLSLFragmentShader* shader = other.mFragmentShader.get())
        mFragmentShader = new cGLSLFragmentShader(*shader);
}

cGLSLShaderProgram::~cGLSLShaderProgram()
{
    // Never on whatever context happens to be current: the program's own context deletes it.
    cGLShaderObjectReleaser::scheduleDeletion(mProgram, mReleaser.get());
    mShaderToDetach = nullptr;
    mFragmentShader = nullptr;
}

zebCore::cObject* cGLSLShaderProgram::getPropertyValue(const zebCore::cProperty* property)
{
    // Without the null test, a null argument would match the static property pointer if that were
    // still null.
    if (property != nullptr && property == FRAGMENT_SHADER_PROPERTY)
        return mFragmentShader.get();
    return cShaderProgram::getPropertyValue(property);
}

bool cGLSLShaderProgram::setFragmentShader(cGLSLFragmentShader* shader)
{
    // Must come before the property is set, which replaces the pointer. The old shader is kept
    // alive here because its GL object can only be detached in use(), where the context is
    // current.
    mShaderToDetach = mFragmentShader.get();
    setObjectProperty(this, FRAGMENT_SHADER_PROPERTY, mFragmentShader, shader);
    // Set whatever the property call answers, so passing the same shader again is a way to force a
    // new link.
    mNeedsLink = true;
    return true;
}

// GLEW fills this flag in glewInit(); before that it is 0 and link() reports missing support.
bool cGLSLShaderProgram::isSupported() { return GLEW_ARB_shader_objects != 0; }

void cGLSLShaderProgram::registerWithCurrentContext()
{
    // One registration is enough: the pointer stays set until releaseResources() clears it, which
    // keeps repeated use() calls from adding the program to the list again.
    if (mReleaser.get() != nullptr)
        return;
    // Without a current onscreen context there is no releaser yet: the next use tries again.
    if (cOnscreenContext3D* context = cOnscreenContext3D::getCurrentOnscreenContext()) {
        mReleaser = context;
        context->getRegisteredList()->add(this);
    }
}

// Checks come in order: a shader, GL support, then the flag. A program without a shader therefore
// answers false even when nothing needs linking.
bool cGLSLShaderProgram::link()
{
    if (!mFragmentShader) {
        mErrors->fireError(zebCore::cString("No Fragment Shader attached"));
        return false;
    }
    if (!isSupported()) {
        mErrors->fireError(zebCore::cString("GL Shader Objects not supported"));
        return false;
    }
    if (!mNeedsLink)
        return true;
    // Each attempt starts from a new program object, so nothing attached in an earlier or failed
    // attempt carries over.
    if (mProgram != 0) {
        glDeleteObjectARB(mProgram);
        mProgram = 0;
    }
    mProgram = glCreateProgramObjectARB();
    if (mProgram == 0)
        return false;
    // Needed here as well as in use(), since link() is public and may be the first call that
    // creates a GL object.
    registerWithCurrentContext();
    if (mFragmentShader->compile()) {
        glAttachObjectARB(mProgram, mFragmentShader->getShaderObject());
        mErrors->checkGLError(zebCore::cString());
    }
    glLinkProgramARB(mProgram);
    mErrors->checkGLError(zebCore::cString());
    GLint linked = 0;
    glGetObjectParameterivARB(mProgram, GL_OBJECT_LINK_STATUS_ARB, &linked);
    mErrors->checkGLError(zebCore::cString());
    if (linked != 0) {
        // Cleared only on success. After a failure the flag stays set, and the next use() or
        // link() deletes this program and tries again.
        mNeedsLink = false;
        return true;
    }
    cGLShaderObjectReleaser::reportInfoLog(mProgram, mErrors.get());
    return false;
}

bool cGLSLShaderProgram::use()
{
    registerWithCurrentContext();
    // Runs before linking, while mProgram is still the object the old shader was attached to;
    // link() would replace it.
    if (mShaderToDetach && mProgram != 0) {
        glDetachObjectARB(mProgram, mShaderToDetach->getShaderObject());
        mErrors->checkGLError(zebCore::cString());
        mShaderToDetach = nullptr;
    }
    if (mNeedsLink)
        link();
    if (mProgram == 0)
        return false;
    glUseProgramObjectARB(mProgram);
    mErrors->checkGLError(zebCore::cString());
    // Changes the held boolean in place, so those who hold it see the new value.
    getLoaded()->set(true);
    return true;
}

// Program 0 returns GL to its fixed pipeline. This unbinds whichever program is bound, not just
// this one, which is why nested drawers bind the outer one again.
void cGLSLShaderProgram::unuse()
{
    glUseProgramObjectARB(0);
    mErrors->checkGLError(zebCore::cString());
    getLoaded()->set(false);
}

int cGLSLShaderProgram::locate(const zebCore::cString& name)
{
    // Before the first link the handle is 0, so every name is reported as not found.
    const GLint location =
        mProgram != 0 ? glGetUniformLocationARB(mProgram, name.toStdString().c_str()) : GLint(-1);
    if (location == -1)
        mErrors->fireError(zebCore::cString("Uniform \"") + name + "\" not found");
    return location;
}

// The location is taken from mProgram, but GL writes the value to the program in use. Call the
// setters between use() and unuse(), and set values again after a new link, which starts with
// fresh uniforms.
bool cGLSLShaderProgram::setUniform1f(const zebCore::cString& name, const float& v0)
{
    return atLocation(locate(name), [&](GLint l) { glUniform1fARB(l, v0); });
}

bool cGLSLShaderProgram::setUniform1i(const zebCore::cString& name, const int& v0)
{
    return atLocation(locate(name), [&](GLint l) { glUniform1iARB(l, v0); });
}

bool cGLSLShaderProgram::setUniform2f(const zebCore::cString& name, const float& v0, const float& v1)
{
    return atLocation(locate(name), [&](GLint l) { glUniform2fARB(l, v0, v1); });
}

bool cGLSLShaderProgram::setUniform2i(const zebCore::cString& name, const int& v0, const int& v1)
{
    return atLocation(locate(name), [&](GLint l) { glUniform2iARB(l, v0, v1); });
}

bool cGLSLShaderProgram::setUniform3f(const zebCore::cString& name, const float& v0, const float& v1, const float& v2)
{
    return atLocation(locate(name), [&](GLint l) { glUniform3fARB(l, v0, v1, v2); });
}

bool cGLSLShaderProgram::setUniform3i(const zebCore::cString& name, const int& v0, const int& v1, const int& v2)
{
    return atLocation(locate(name), [&](GLint l) { glUniform3iARB(l, v0, v1, v2); });
}

bool cGLSLShaderProgram::setUniform4f(const zebCore::cString& name, const float& v0, const float& v1, const float& v2,
                                      const float& v3)
{
    return atLocation(locate(name), [&](GLint l) { glUniform4fARB(l, v0, v1, v2, v3); });
}

bool cGLSLShaderProgram::setUniform4i(const zebCore::cString& name, const int& v0, const int& v1, const int& v2,
                                      const int& v3)
{
    return atLocation(locate(name), [&](GLint l) { glUniform4iARB(l, v0, v1, v2, v3); });
}

bool cGLSLShaderProgram::setUniformfv(const zebCore::cString& name, const int& components, const int& count,
                                      const float* values)
{
    return atLocation(locate(name), [&](GLint l) {
        // Built at each call because GLEW's entry points are pointers filled at run time. The
        // index is components - 1: 3 components pick glUniform3fvARB, and a count of 2 then reads
        // 6 floats.
        const PFNGLUNIFORM1FVARBPROC setters[] = {glUniform1fvARB, glUniform2fvARB, glUniform3fvARB, glUniform4fvARB};
        if (components >= 1 && components <= 4)
            setters[components - 1](l, count, values);
    });
}

bool cGLSLShaderProgram::setUniformiv(const zebCore::cString& name, const int& components, const int& count,
                                      const int* values)
{
    return atLocation(locate(name), [&](GLint l) {
        const PFNGLUNIFORM1IVARBPROC setters[] = {glUniform1ivARB, glUniform2ivARB, glUniform3ivARB, glUniform4ivARB};
        if (components >= 1 && components <= 4)
            setters[components - 1](l, count, values);
    });
}

bool cGLSLShaderProgram::setUniformMatrix4fv(const zebCore::cString& name, const int& count, const bool& transpose,
                                             const float* values)
{
    // Each matrix takes 16 floats, so a count of 2 reads 32. Transpose true means that the values
    // are given row by row.
    return atLocation(locate(name),
                      [&](GLint l) { glUniformMatrix4fvARB(l, count, transpose ? GL_TRUE : GL_FALSE, values); });
}

void cGLSLShaderProgram::releaseResources()
{
    // Unbound first, because GL puts off deleting a program for as long as it is in use.
    unuse();
    // A shader object still attached is only marked by GL and goes when the program's deletion
    // detaches it.
    if (mFragmentShader)
        mFragmentShader->releaseResources();
    if (mProgram != 0) {
        glDeleteObjectARB(mProgram);
        mProgram = 0;
    }
    mReleaser = nullptr;
    // Without this the next use() would skip link(), find handle 0 and answer false.
    mNeedsLink = true;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLSLShaderProgram, ZEB_FACTORY(zebGraphics::cGLSLShaderProgram),
                 zebGraphics::cShaderProgram, zebCore::cReleasable)
ZEB_DEFINE_PROPERTY(zebGraphics::cGLSLShaderProgram, FRAGMENT_SHADER_PROPERTY, "fragment shader",
                    zebGraphics::cGLSLFragmentShader, nullptr, nullptr)
