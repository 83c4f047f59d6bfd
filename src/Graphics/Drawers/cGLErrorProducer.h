#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"

namespace zebGraphics {

// The error producer of the GL classes: drawers, the renderer, shaders and the GL helpers
// report their errors through it.
class cGLErrorProducer : public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cGLErrorProducer)

    cGLErrorProducer();
    ~cGLErrorProducer() override;

    // Drops the errors GL has recorded so far on the current context: glGetError until it
    // answers none, at most 11 times.
    static void clearGLErrors();
    // The check GL code makes after a step: reads no GL error and reports nothing, so it
    // answers false (no error found).
    bool checkGLError(const zebCore::cString& step);
    static bool checkGLError(const zebCore::cString& step, cGLErrorProducer* producer);

    // Errors that only help while developing shaders and GL code reach the listeners only
    // while this switch is on (off by default).
    static void setDebugErrorsEnabled(bool enabled);
    static bool isDebugErrorsEnabled();
    void fireDebugError(const zebCore::cString& message);
};

} // namespace zebGraphics
