#include "Graphics/Drawers/cGLErrorProducer.h"

#include <GL/glew.h>

namespace zebGraphics {

cGLErrorProducer::cGLErrorProducer() = default;

cGLErrorProducer::~cGLErrorProducer() = default;

void cGLErrorProducer::clearGLErrors()
{
    // Bounded: without a current context glGetError may never answer GL_NO_ERROR.
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLErrorProducer, ZEB_NO_FACTORY, zebCore::cErrorProducer)
