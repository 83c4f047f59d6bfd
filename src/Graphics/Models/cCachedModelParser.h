#pragma once

#include "Graphics/Models/cModelParser.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace zebGraphics {

// The parser the factory gives for a cached location: its scene graph is a new node tree over
// the cached elements (shared, not copied), so changing an element changes it in the cache.
class cCachedModelParser : public cModelParser
{
public:
    ZEB_DECLARE_CLASS(cCachedModelParser)

    // Copies the node tree; the shared root element gets an identity transform and is enabled.
    explicit cCachedModelParser(cSceneNode* cachedRoot);
    ~cCachedModelParser() override;

    // A scene graph over the copied tree: ZEB_EXIT_SUCCESS; ZEB_EXIT_ERROR without a root.
    const zebCore::cExitStatus* parse() override;

private:
    zebTypes::tPointer<cSceneNode> mCopiedRoot;
};

} // namespace zebGraphics
