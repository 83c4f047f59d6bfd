#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Values/cBoolean.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "IO/Locations/cURI.h"

namespace zebGraphics {

// The process's parsed model roots by location (locations compare by their full texts,
// ignoring case; one entry a location). Consulted only while enabled (off at start); it has
// no limit and evicts nothing. Not guarded: lookups, puts and removals come from one thread
// at a time.
class cModelCache : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cModelCache)

    // The enabled flag: set it true to have the cache consulted.
    static zebCore::cBoolean* getEnabled();
    // Replaces an entry of an equal location; nothing when either is null.
    static void putSceneNode(const zebIO::cURI* location, cSceneNode* node);
    static void removeSceneNode(const zebIO::cURI* location);
    // Null for null, while disabled, or when no entry has an equal location.
    static cSceneNode* getSceneNode(const zebIO::cURI* location);
};

} // namespace zebGraphics
