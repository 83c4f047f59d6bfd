#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"

namespace zebGraphics {

// The error producer of the GL classes: drawers, the renderer and the GL helpers report
// their errors through it.
class cGLErrorProducer : public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cGLErrorProducer)

    cGLErrorProducer();
    ~cGLErrorProducer() override;

    // Drops the errors GL has recorded so far (the current context's).
    static void clearGLErrors();
};

} // namespace zebGraphics
