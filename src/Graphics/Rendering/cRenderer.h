#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Graphics/SceneGraph/cSceneGraph.h"

namespace zebGraphics {

// The observable renderer of a 3D view: what is drawn and how. Only the scene graph and
// the bounding-box switch are here so far; camera, lights, context and the other
// operations are built with the renderer model.
class cRenderer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cRenderer)
    static const zebCore::cProperty* SCENE_GRAPH_PROPERTY;
    static const zebCore::cProperty* DRAW_BOUNDING_BOXES_PROPERTY;

    ~cRenderer() override;

    // Draws the scene into the context current on this thread.
    virtual void render() = 0;

    cSceneGraph* getSceneGraph() const { return mSceneGraph.get(); }
    // Null is accepted: nothing is drawn.
    virtual bool setSceneGraph(cSceneGraph* sceneGraph);
    zebCore::cBoolean* getDrawBoundingBoxes() const { return mDrawBoundingBoxes.get(); }
    // Refuses null.
    bool setDrawBoundingBoxes(zebCore::cBoolean* draw);

protected:
    cRenderer();

private:
    cRenderer(const cRenderer&) = delete;
    cRenderer& operator=(const cRenderer&) = delete;

    zebTypes::tPointer<cSceneGraph> mSceneGraph;
    zebTypes::tPointer<zebCore::cBoolean> mDrawBoundingBoxes;
};

} // namespace zebGraphics
