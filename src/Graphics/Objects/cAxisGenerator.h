#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebGraphics {
class cSceneNode;
}

namespace zebGeometry {

// Builds the scene subtree of the axes model: three unlit lines along x (red), y (green)
// and z (blue).
class cAxisGenerator : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAxisGenerator)

    // A new subtree: a lighting-off control over one material per axis, each over its line
    // from -length (0 when positiveOnly) to length. The caller owns it.
    static zebGraphics::cSceneNode* generate(const float& length, const bool& positiveOnly);
};

} // namespace zebGeometry
