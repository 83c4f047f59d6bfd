#pragma once

// Forward declarations of the classes in Graphics/Cameras.

namespace zebGraphics {
class cCamera;
class cGLCamera;
class cGLOrthographicCamera;
class cGLPerspectiveCamera;
class cOrthographicCamera;
class cPerspectiveCamera;
} // namespace zebGraphics
