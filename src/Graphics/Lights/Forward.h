#pragma once

// Forward declarations of the classes in Graphics/Lights.

namespace zebGraphics {
class cGLLight;
class cGLPointLight;
class cLight;
class cPointLight;
class cLightColor;
} // namespace zebGraphics
