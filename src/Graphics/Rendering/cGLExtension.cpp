/*
 * Tells whether multitexturing is available and caches the number of texture units for the whole
 * process. Creating a cGLMultitexture triggers the first read, and later calls are answered from
 * the cache without touching GL.
 */
#include "Graphics/Rendering/cGLExtension.h"

#include <GL/glew.h>

#include <atomic>

#include "Platform/GL/GLContext.h"

namespace zebGraphics {

namespace {

// Negative means not read yet. It is atomic because threads may ask at the same time; two of them
// may both query, and each stores what it read.
std::atomic<int> maxTextureUnits{-1};

} // namespace

cExtension::~cExtension() = default;

cGLExtension::~cGLExtension() = default;

cGLMultitexture::cGLMultitexture() { getMaxTextureUnits(); }

cGLMultitexture::~cGLMultitexture() = default;

bool cGLMultitexture::isSupported() { return GLEW_ARB_multitexture != 0; }

int cGLMultitexture::getMaxTextureUnits()
{
    const int cached = maxTextureUnits.load();
    if (cached >= 0)
        return cached;
    if (!zebPlatform::GLContext::hasCurrent())
        return cached;
    GLint value = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &value);
    // A failed query is not cached, so the next call tries again.
    if (cGLErrorProducer::checkGLError(zebCore::cString(), nullptr))
        return cached;
    maxTextureUnits.store(static_cast<int>(value));
    return static_cast<int>(value);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cExtension, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebGraphics::cGLExtension, ZEB_NO_FACTORY, zebGraphics::cExtension, zebGraphics::cGLErrorProducer)
ZEB_DEFINE_CLASS(zebGraphics::cGLMultitexture, ZEB_FACTORY(zebGraphics::cGLMultitexture),
                 zebGraphics::cGLExtension)
