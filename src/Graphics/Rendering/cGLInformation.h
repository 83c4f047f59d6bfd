#pragma once

#include "Core/Text/cString.h"

namespace zebGraphics {

// What the process's GL says of itself, for the views that choose how to draw. The extension
// answers are those GLEW found when GL was first set up in the process (false before); the
// vendor needs a current context.
class cGLInformation
{
public:
    // One of the extension names GLEW knows, such as "GL_ARB_fragment_shader".
    static bool isExtensionSupported(const char* name);
    // GL_VENDOR of the current context; "" without one.
    static zebCore::cString getVendor();

private:
    cGLInformation() = delete;
};

} // namespace zebGraphics
