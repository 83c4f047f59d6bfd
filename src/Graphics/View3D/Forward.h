#pragma once

// Forward declarations of the classes in Graphics/View3D.

namespace zebGraphics {
class cContext3D;
class cGraphicsView3D;
class cNativeContext3D;
class cNativeOnscreenContext3D;
class cOnscreenContext3D;
class cOnscreenContext3DType;
class cOnscreenContextBufferType;
} // namespace zebGraphics
