/*
 * Collects the texts and numbers by which OpenGL describes itself and stores them in members. The
 * probing constructor hands its context to probe, which makes the GL queries and leaves the
 * formatting to two static helpers that need no GL of their own. The context must be current
 * during the probe, as the queries go to whichever context is current.
 */
#include "Graphics/Rendering/cGLCapabilities.h"

#include <GL/glew.h>

#include <string>

#include "Graphics/View3D/cOnscreenContext3D.h"

namespace zebGraphics {

namespace {

// glGetString returns null on failure, which becomes an empty text here.
zebCore::cString glText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? zebCore::cString(reinterpret_cast<const char*>(text)) : zebCore::cString();
}

} // namespace

cGLCapabilities::cGLCapabilities() = default;

cGLCapabilities::cGLCapabilities(cOnscreenContext3D* context) { probe(context); }

cGLCapabilities::~cGLCapabilities() { mMultitexture = nullptr; }

zebCore::cString cGLCapabilities::getDetailedReport() { return zebCore::cString(); }

zebCore::cString cGLCapabilities::composeVersion(bool core, int major, int minor, const zebCore::cString& text)
{
    if (!core)
        return text;
    // With 4, 6 and the text "4.6.0 Driver" this gives "4.6 (4.6.0 Driver)".
    return zebCore::cString((std::to_string(major) + "." + std::to_string(minor) + " (").c_str()) + text + ")";
}

zebCore::cString cGLCapabilities::composeVideoMemory(bool ati, bool nvx, const tIntegerQuery& query)
{
    if (ati) {
        // The ATI query writes four integers, so the array must hold four even though the first
        // alone is reported.
        int values[4] = {0, 0, 0, 0};
        query(GL_TEXTURE_FREE_MEMORY_ATI, values);
        return zebCore::cString(std::to_string(values[0]).c_str());
    }
    if (nvx) {
        int value = 0;
        query(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, &value);
        return zebCore::cString((std::to_string(value) + " kb").c_str());
    }
    return zebCore::cString();
}

void cGLCapabilities::probe(cOnscreenContext3D* context)
{
    if (context == nullptr)
        return;
    mStereoSupported = context->getStereoSupported() != nullptr && context->getStereoSupported()->get();
    // Its constructor reads the texture unit count, so it too relies on the current context.
    mMultitexture = new cGLMultitexture();
    int major = 0;
    int minor = 0;
    // The numeric version queries came with OpenGL 3.0 and a legacy context may lack them; it is
    // described by its text alone.
    const bool core = context->getType() == cOnscreenContext3DType::OPEN_GL_CORE.get();
    if (core) {
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
    }
    mVersion = composeVersion(core, major, minor, glText(GL_VERSION));
    mShadingLanguageVersion = glText(GL_SHADING_LANGUAGE_VERSION);
    mRenderer = glText(GL_RENDERER);
    mVideoMemory = composeVideoMemory(GLEW_ATI_meminfo != 0, GLEW_NVX_gpu_memory_info != 0,
                                      [](unsigned int name, int* values) { glGetIntegerv(name, values); });
    // Errors of the queries are not reported.
    glGetError();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLCapabilities, ZEB_FACTORY(zebGraphics::cGLCapabilities), zebCore::cObject)
