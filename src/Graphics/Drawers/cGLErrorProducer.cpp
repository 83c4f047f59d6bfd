#include "Graphics/Drawers/cGLErrorProducer.h"

#include <GL/glew.h>

#include <atomic>

namespace zebGraphics {

namespace {

std::atomic<bool> debugErrors{false};

} // namespace

cGLErrorProducer::cGLErrorProducer() = default;

cGLErrorProducer::~cGLErrorProducer() = default;

void cGLErrorProducer::clearGLErrors()
{
    for (int i = 0; i < 11 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

bool cGLErrorProducer::checkGLError(const zebCore::cString& step) { return checkGLError(step, this); }

bool cGLErrorProducer::checkGLError(const zebCore::cString&, cGLErrorProducer*) { return false; }

void cGLErrorProducer::setDebugErrorsEnabled(bool enabled) { debugErrors.store(enabled); }

bool cGLErrorProducer::isDebugErrorsEnabled() { return debugErrors.load(); }

void cGLErrorProducer::fireDebugError(const zebCore::cString& message)
{
    if (debugErrors.load())
        fireError(message);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLErrorProducer, ZEB_NO_FACTORY, zebCore::cErrorProducer)
