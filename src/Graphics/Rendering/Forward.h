#pragma once

// Forward declarations of the classes in Graphics/Rendering.

namespace zebGraphics {
class cGLRenderer;
class cOnscreenContext3D;
class cRenderer;
} // namespace zebGraphics
