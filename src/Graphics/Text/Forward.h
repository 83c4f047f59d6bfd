#pragma once

// Forward declarations of the classes in Graphics/Text.

namespace zebGraphics {
class cGLTextTexture;
} // namespace zebGraphics
