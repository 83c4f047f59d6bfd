#pragma once

// Forward declarations of the classes in Graphics/Shaders.

namespace zebGraphics {
class cGLSLFragmentShader;
class cGLSLShaderProgram;
class cGLShaderObjectReleaser;
class cGLShaderProgram;
class cShader;
class cShaderProgram;
} // namespace zebGraphics
