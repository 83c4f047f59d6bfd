#pragma once

// Forward declarations of the classes in Platform/GL.

namespace zebPlatform {
class GLContext;
} // namespace zebPlatform
