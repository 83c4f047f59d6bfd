#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Graphics/SceneGraph/cSceneGraph.h"

namespace zebGraphics {

class cCamera;

// A view that publishes the scene graphs it shows, so that inspection panels can list them.
class cSceneGraphView : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cSceneGraphView)
    static const zebCore::cProperty* SCENE_GRAPH_PROPERTY;

    ~cSceneGraphView() override;

    virtual int getSceneGraphCount() const = 0;
    virtual zebCore::cString getSceneGraphName(const int& index) const = 0;
    virtual cSceneGraph* getSceneGraph(const int& index) const = 0;
    // The camera through which scene graph index is seen; none unless a view says so.
    virtual cCamera* getCamera(const int& index) const { return nullptr; }

protected:
    cSceneGraphView() = default;
};

} // namespace zebGraphics
