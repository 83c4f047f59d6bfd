#pragma once

#include "Graphics/Drawers/cGLID.h"

namespace zebGraphics {

class cGLErrorProducer;

// Deletes a shader or program object of a context that outlived its owner: the owner hands
// one over when it goes, and the context's releaser deletes the object at its next draw.
class cGLShaderObjectReleaser : public cGLReleasableID
{
public:
    ZEB_DECLARE_CLASS(cGLShaderObjectReleaser)

    cGLShaderObjectReleaser();
    ~cGLShaderObjectReleaser() override;

    // Puts a releaser of the object on the pending list of the context releaser; nothing
    // for object 0 or without a releaser.
    static void scheduleDeletion(unsigned int object, zebUtilities::cReleaser* releaser);
    // Fires the info log of a shader or program object (after a failed compile or link)
    // through the producer; nothing when GL keeps no log for it.
    static void reportInfoLog(unsigned int object, cGLErrorProducer* errors);

    void releaseResources() override;
};

} // namespace zebGraphics
