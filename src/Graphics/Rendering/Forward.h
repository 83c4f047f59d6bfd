#pragma once

// Forward declarations of the classes in Graphics/Rendering.

namespace zebGraphics {
class cExtension;
class cGLExtension;
class cGLMultitexture;
class cGLOverlayControlRenderer;
class cGLRenderer;
class cRenderer;
class cRendererListener;
} // namespace zebGraphics
