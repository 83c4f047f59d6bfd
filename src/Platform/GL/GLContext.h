#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zebPlatform {

// A compatibility-profile (or, when asked, core-profile) OpenGL context of its own with an offscreen drawing surface (an EGL
// pbuffer on Mesa). Views draw into it and read the frame back; no window is needed.
//
// A context is current on at most one thread at a time; GL calls go to the context current
// on the calling thread. The GL entry points of the process are loaded the first time any
// context is made current.
class GLContext
{
public:
    struct Options
    {
        int depthBits = 24;  // 24 or 32
        int stencilBits = 0; // 0 or 8
        // A 3.2 core-profile context instead of the compatibility profile.
        bool coreProfile = false;
    };

    // A new context with a surface of width x height pixels (each at least 1), not current.
    // Null when the system offers no such context; error then tells why.
    static std::unique_ptr<GLContext> create(int width, int height, const Options& options,
                                             std::string* error = nullptr);

    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;
    // Leaves no context current on the calling thread when this one was.
    ~GLContext();

    // Replaces the surface by one of the new size; the context, and every GL object made in
    // it, stays. A context current on the calling thread stays current. The pixels of the
    // old surface are gone. False (nothing changed) for a size below 1 or when the system
    // refuses the surface.
    bool resize(int width, int height);

    // Makes this context current on the calling thread.
    bool makeCurrent();
    bool isCurrent() const;
    // Leaves no context current on the calling thread.
    static void clearCurrent();
    // Whether any GL context (this class's or another's) is current on the calling thread.
    static bool hasCurrent();

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    // What the surface has: the depth can be 24 where 32 was asked together with a stencil.
    int getDepthBits() const { return mDepthBits; }
    int getStencilBits() const { return mStencilBits; }

    // The whole surface as 8-bit RGBA, width * 4 bytes per row, the bottom row first (GL's
    // order). The context must be current; false otherwise.
    bool readPixels(std::uint8_t* destination) const;

    // "GL version | renderer" of the current context ("" when none is current).
    static std::string describeCurrent();

private:
    struct Native;
    explicit GLContext(std::unique_ptr<Native> native);

    std::unique_ptr<Native> mNative;
    int mWidth = 0;
    int mHeight = 0;
    int mDepthBits = 0;
    int mStencilBits = 0;
};

} // namespace zebPlatform
