#pragma once

// Forward declarations of the classes in Graphics/Cameras.

namespace zebGraphics {
class cCamera;
class cPerspectiveCamera;
} // namespace zebGraphics
