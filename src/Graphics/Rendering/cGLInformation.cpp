/*
 * Answers questions about the extensions and the vendor of the GL in use. Extension names are
 * looked up in a small table of GLEW flags first and then by GLEW itself.
 */
#include "Graphics/Rendering/cGLInformation.h"

#include <GL/glew.h>

#include <cstring>

#include "Platform/GL/GLContext.h"

namespace zebGraphics {

bool cGLInformation::isExtensionSupported(const char* name)
{
    // A null name counts as unsupported, and strcmp below could not take it.
    if (name == nullptr)
        return false;
    // The flags GLEW set; glewIsSupported for the rest (it reads the same flags).
    struct sFlag
    {
        const char* name;
        GLboolean value;
    };
    // Built on each call, so it shows the flags as they are now.
    const sFlag flags[] = {{"GL_ARB_fragment_shader", GLEW_ARB_fragment_shader},
                           {"GL_ARB_shader_objects", GLEW_ARB_shader_objects},
                           {"GL_EXT_framebuffer_object", GLEW_EXT_framebuffer_object},
                           {"GL_ARB_texture_rectangle", GLEW_ARB_texture_rectangle},
                           {"GL_ARB_depth_texture", GLEW_ARB_depth_texture},
                           {"GL_ARB_shadow", GLEW_ARB_shadow}};
    for (const sFlag& flag : flags)
        if (std::strcmp(flag.name, name) == 0)
            return flag.value != 0;
    return glewIsSupported(name) != 0;
}

zebCore::cString cGLInformation::getVendor()
{
    // glGetString needs a current context, so it is not called without one.
    if (!zebPlatform::GLContext::hasCurrent())
        return zebCore::cString();
    const GLubyte* vendor = glGetString(GL_VENDOR);
    return vendor != nullptr ? zebCore::cString(reinterpret_cast<const char*>(vendor)) : zebCore::cString();
}

} // namespace zebGraphics
