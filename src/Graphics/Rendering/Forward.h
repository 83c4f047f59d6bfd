#pragma once

// Forward declarations of the classes in Graphics/Rendering.

namespace zebGraphics {
class cGLCapabilities;
class cExtension;
class cGLExtension;
class cGLMultitexture;
class cGLGraphicsCapabilitiesView;
class cGLInformation;
class cGLOverlayControlRenderer;
class cGLPixelDrawing;
class cGLRenderer;
class cRenderer;
class cRendererListener;
} // namespace zebGraphics
