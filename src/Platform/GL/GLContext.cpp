/*
 * Gives a program OpenGL contexts that draw into offscreen EGL pbuffers, all on one display that
 * is found once per process. Creation runs in a fixed order: find the display, bind desktop
 * OpenGL, choose a configuration, make the context, then its surface; a failure at one step
 * becomes a null result with a text. A new context is not current, so it has to be made current
 * before GL calls or reading pixels, and the first time that succeeds loads the GL functions. The
 * EGL handles stay together in one private struct, which resizing updates and the destructor
 * releases.
 */
#include "Platform/GL/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glew.h>

#include <mutex>
#include <vector>

namespace zebPlatform {

namespace {

// The process's EGL display, found once: Mesa's surfaceless platform, else the first EGL
// device, else the default display. It stays initialised for the life of the process
// (contexts come and go; terminating the display would unload the driver under them).
class GLDisplay
{
public:
    static GLDisplay& get()
    {
        static GLDisplay display;
        return display;
    }

    EGLDisplay handle() const { return mDisplay; }
    const std::string& error() const { return mError; }

    // Loads the GL entry points the first time a context is current.
    void loadEntryPoints()
    {
        // GLEW needs a current context, so makeCurrent calls this only once eglMakeCurrent has
        // succeeded. A second thread arriving during the load waits here until the functions are
        // there.
        std::call_once(mEntryPointsOnce, [] {
            // Debian's GLEW is built for GLX: without a GLX display it answers
            // GLEW_ERROR_NO_GLX_DISPLAY after loading every GL entry point.
            glewExperimental = GL_TRUE;
            const GLenum result = glewInit();
            (void)result;
        });
    }

private:
    GLDisplay()
    {
        mDisplay = findDisplay();
        // A failure is kept as text for create() to hand on. The instance is a static, so the
        // outcome of this one attempt holds for the rest of the process.
        if (mDisplay == EGL_NO_DISPLAY) {
            mError = "no EGL display";
            return;
        }
        EGLint major = 0;
        EGLint minor = 0;
        if (eglInitialize(mDisplay, &major, &minor) != EGL_TRUE) {
            mError = "the EGL display cannot be initialised";
            // Clearing the handle lets create() recognise both failures, none found and not
            // initialised, by the same test.
            mDisplay = EGL_NO_DISPLAY;
        }
    }

    static bool hasExtension(const char* extensions, const std::string& name)
    {
        if (extensions == nullptr)
            return false;
        // The added spaces make the search match whole names, at either end of the list too: in
        // "A_bc A_b" the name "A_b" matches only the second entry.
        const std::string all = std::string(" ") + extensions + " ";
        return all.find(" " + name + " ") != std::string::npos;
    }

    static EGLDisplay findDisplay()
    {
        // Asked without a display, EGL answers its client extensions, or null where it does not
        // support that query; hasExtension takes null as no extension.
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr) {
            if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
                EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
                if (display != EGL_NO_DISPLAY)
                    return display;
            }
            auto queryDevices =
                reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
            // eglGetProcAddress may return a pointer even for a function that is not supported, so
            // the extension list has to agree as well.
            if (queryDevices != nullptr && hasExtension(clientExtensions, "EGL_EXT_platform_device")) {
                EGLDeviceEXT device = nullptr;
                EGLint count = 0;
                // Room for one device is offered, so count comes back as 0 or 1 and device is the
                // first in EGL's list.
                if (queryDevices(1, &device, &count) == EGL_TRUE && count > 0) {
                    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
                    if (display != EGL_NO_DISPLAY)
                        return display;
                }
            }
        }
        return eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }

    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    std::string mError;
    std::once_flag mEntryPointsOnce;
};

std::mutex& displayMutex()
{
    static std::mutex mutex;
    return mutex;
}

EGLint attribute(EGLDisplay display, EGLConfig config, EGLint name)
{
    // A failed query leaves the 0, which chooseConfig's test for 8-bit colours then turns away.
    EGLint value = 0;
    eglGetConfigAttrib(display, config, name, &value);
    return value;
}

// An 8-bit RGBA pbuffer configuration for desktop GL with at least the stencil asked for
// and the depth asked for, else the deepest depth below it (depth 32 comes without a
// stencil on Mesa: 32 with stencil 8 gives 24/8).
bool chooseConfig(EGLDisplay display, int depthBits, int stencilBits, EGLConfig& chosen)
{
    // EGL takes these sizes as minimums, so deeper colours can match too and the loop below checks
    // for exactly 8. Depth is left out because here it is an upper limit, which this list cannot
    // express.
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                             EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                             EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                             EGL_STENCIL_SIZE, stencilBits,     EGL_NONE};
    EGLint count = 0;
    // With no array given, this call only counts the matches; the next one fills the array.
    if (eglChooseConfig(display, wanted, nullptr, 0, &count) != EGL_TRUE || count <= 0)
        return false;
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display, wanted, configs.data(), count, &count);
    int bestDepth = -1;
    int bestStencil = 0;
    for (int i = 0; i < count; ++i) {
        EGLConfig config = configs[static_cast<std::size_t>(i)];
        if (attribute(display, config, EGL_RED_SIZE) != 8 || attribute(display, config, EGL_GREEN_SIZE) != 8 ||
            attribute(display, config, EGL_BLUE_SIZE) != 8 || attribute(display, config, EGL_ALPHA_SIZE) != 8)
            continue;
        const int depth = attribute(display, config, EGL_DEPTH_SIZE);
        const int stencil = attribute(display, config, EGL_STENCIL_SIZE);
        // Asked for 32/8 among 32/0, 24/8 and 16/8, this drops 32/0 for its stencil, and 24/8 then
        // beats 16/8. Asked for 24/0 among 24/8 and 24/0, both pass and the smaller stencil wins.
        if (depth > depthBits || stencil < stencilBits)
            continue;
        // Deeper first, then the smaller stencil.
        if (depth > bestDepth || (depth == bestDepth && stencil < bestStencil)) {
            chosen = config;
            bestDepth = depth;
            bestStencil = stencil;
        }
    }
    // Also false when nothing fitted, as bestDepth is then still -1. The chosen configuration
    // counts only when this is true, since a shallower one may have been written to it.
    return bestDepth >= 16;
}

EGLSurface createSurface(EGLDisplay display, EGLConfig config, int width, int height)
{
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    return eglCreatePbufferSurface(display, config, size);
}

} // namespace

// Plain handles without a destructor: once a GLContext holds them, its destructor frees the
// surface and the context. The display is shared by all contexts and is not released with them.
struct GLContext::Native
{
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

GLContext::GLContext(std::unique_ptr<Native> native)
    : mNative(std::move(native))
{
}

std::unique_ptr<GLContext> GLContext::create(int width, int height, const Options& options, std::string* error)
{
    auto fail = [error](const std::string& text) -> std::unique_ptr<GLContext> {
        if (error != nullptr)
            *error = text;
        return nullptr;
    };
    if (width < 1 || height < 1)
        return fail("the surface needs a size of at least 1 by 1");
    if ((options.depthBits != 24 && options.depthBits != 32) || (options.stencilBits != 0 && options.stencilBits != 8))
        return fail("depth 24 or 32 and stencil 0 or 8");

    // Held until create() returns, so contexts are made one at a time, the first search for the
    // display included.
    std::lock_guard<std::mutex> lock(displayMutex());
    GLDisplay& gl = GLDisplay::get();
    EGLDisplay display = gl.handle();
    if (display == EGL_NO_DISPLAY)
        return fail(gl.error());
    // The bound API is a setting of the calling thread and decides which kind of context
    // eglCreateContext makes, so this comes first.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
        return fail("the EGL display offers no desktop OpenGL");

    auto native = std::make_unique<Native>();
    native->display = display;
    if (!chooseConfig(display, options.depthBits, options.stencilBits, native->config))
        return fail("no RGBA pbuffer configuration with that depth and stencil");
    const EGLint compatibility[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                    EGL_NONE};
    const EGLint core[] = {EGL_CONTEXT_MAJOR_VERSION,       3, EGL_CONTEXT_MINOR_VERSION, 2,
                           EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // No context to share with is given, so textures and buffers of one GLContext are not visible
    // in another.
    native->context =
        eglCreateContext(display, native->config, EGL_NO_CONTEXT, options.coreProfile ? core : compatibility);
    if (native->context == EGL_NO_CONTEXT)
        return fail(options.coreProfile ? "no core-profile OpenGL context" : "no compatibility-profile OpenGL context");
    native->surface = createSurface(display, native->config, width, height);
    if (native->surface == EGL_NO_SURFACE) {
        // No GLContext owns the handle yet, so it has to be destroyed by hand here.
        eglDestroyContext(display, native->context);
        return fail("no pbuffer surface of that size");
    }
    std::unique_ptr<GLContext> context(new GLContext(std::move(native)));
    context->mWidth = width;
    context->mHeight = height;
    // Read back from the configuration, since it can differ from the request: 32/8 may have become
    // 24/8.
    context->mDepthBits = attribute(display, context->mNative->config, EGL_DEPTH_SIZE);
    context->mStencilBits = attribute(display, context->mNative->config, EGL_STENCIL_SIZE);
    return context;
}

GLContext::~GLContext()
{
    // EGL puts off destroying what is still current, so the context is let go first. This sees the
    // calling thread only.
    if (isCurrent())
        clearCurrent();
    eglDestroySurface(mNative->display, mNative->surface);
    eglDestroyContext(mNative->display, mNative->context);
}

bool GLContext::resize(int width, int height)
{
    if (width < 1 || height < 1)
        return false;
    if (width == mWidth && height == mHeight)
        return true;
    // The new surface is made before the old one is given up, so that a refusal leaves the context
    // as it was. It uses the same configuration, which keeps it compatible with the context.
    EGLSurface surface = createSurface(mNative->display, mNative->config, width, height);
    if (surface == EGL_NO_SURFACE)
        return false;
    const bool current = isCurrent();
    // A current context moves to the new surface before the old one is destroyed. One that is not
    // current gets it at its next makeCurrent.
    if (current && eglMakeCurrent(mNative->display, surface, surface, mNative->context) != EGL_TRUE) {
        eglDestroySurface(mNative->display, surface);
        return false;
    }
    eglDestroySurface(mNative->display, mNative->surface);
    mNative->surface = surface;
    mWidth = width;
    mHeight = height;
    return true;
}

bool GLContext::makeCurrent()
{
    // Bound again because this may be another thread than the one that ran create().
    eglBindAPI(EGL_OPENGL_API);
    if (eglMakeCurrent(mNative->display, mNative->surface, mNative->surface, mNative->context) != EGL_TRUE)
        return false;
    GLDisplay::get().loadEntryPoints();
    return true;
}

bool GLContext::isCurrent() const
{
    return eglGetCurrentContext() == mNative->context;
}

void GLContext::clearCurrent()
{
    // Being static, this has no display of its own and takes the one in use on this thread; with
    // none there is nothing to release.
    EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY)
        return;
    eglBindAPI(EGL_OPENGL_API);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool GLContext::hasCurrent()
{
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

bool GLContext::readPixels(std::uint8_t* destination) const
{
    // GL would read from whichever context is current, so another one's pixels are refused. The
    // destination must hold width * height * 4 bytes: 640 by 480 takes 1,228,800.
    if (destination == nullptr || !isCurrent())
        return false;
    // Tightly packed into client memory, whatever pack state and buffer the drawing left.
    GLint packBuffer = 0;
    // With a pack buffer bound, glReadPixels would take the destination as an offset into that
    // buffer. It is unbound for the read and bound again at the end.
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
    if (packBuffer != 0)
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, destination);
    glPopClientAttrib();
    if (packBuffer != 0)
        glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
    return true;
}

std::string GLContext::describeCurrent()
{
    if (eglGetCurrentContext() == EGL_NO_CONTEXT)
        return std::string();
    // glGetString can return null, from which no std::string may be built, so an empty text stands
    // in.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version != nullptr ? version : "") + " | " + (renderer != nullptr ? renderer : "");
}

} // namespace zebPlatform
