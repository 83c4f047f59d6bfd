#pragma once

#include "Datasets/Scenes/cRenderedScene.h"

namespace zebImaging {

// Derives from a rendered scene the scene a dataset view shows.
class cRenderedSceneFilter : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneFilter)

    // A new scene for the caller, or null for a null scene.
    virtual cRenderedScene* filter(cRenderedScene* scene) = 0;
};

} // namespace zebImaging
