#pragma once

#include "Core/Collections/cTree.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/Rendering/cRenderer.h"
#include "Graphics/SceneGraph/cGLSceneGraph.h"

namespace zebGraphics {

// Draws a scene graph through a mirror of GL scene nodes, one drawer per graphics object,
// kept in step with the scene by its tree events. A scene node without a drawer has no
// mirror, and neither has its subtree; mirrors are found by the scene nodes they mirror,
// so the GL child lists stay in scene order around such nodes.
//
// Only the mirror, the drawer factory and the opaque and transparent traversals are here so
// far; camera, lights, clearing, depth peeling and hit tests are built with the renderer.
class cGLRenderer : public cRenderer,
                    public cGLErrorProducer,
                    public zebCore::cTreeEventListener<cSceneNode*>,
                    public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cGLRenderer)

    cGLRenderer();
    ~cGLRenderer() override;

    // Builds the mirror when there is none, then draws it: the initial pass, and the
    // transparent pass when something held back. The GL context must be current.
    void render() override;
    // The mirror of the old graph is dropped; the next render builds the new one.
    bool setSceneGraph(cSceneGraph* sceneGraph) override;

    // A new drawer for the object, or null after an error naming its class.
    cGLGraphicsObject* getGLObject(cGraphicsObject* object);
    cGLSceneGraph* getGLSceneGraph() const { return mGLSceneGraph.get(); }
    void buildGLSceneGraph();
    void buildGLChildren(cGLSceneNode* glNode, cSceneNode* sceneNode);
    // The GL node that mirrors the scene node, or null.
    cGLSceneNode* findGLSceneNode(const cSceneNode* sceneNode) const;
    // Mirror a scene node that joined its parent (with its subtree), or drop the mirror of
    // one about to leave.
    void addGLSceneNode(cSceneNode* sceneNode);
    void removeGLSceneNode(cSceneNode* sceneNode);

    // Whether the subtree was drawn wholly in this pass.
    bool renderNode(cGLSceneNode* node, const cGLRenderInformation& information);
    void renderOpaqueThenTransparent();

    void treeChanging(zebCore::cTreeEvent<cSceneNode*>* event) override;
    void treeChanged(zebCore::cTreeEvent<cSceneNode*>* event) override;
    // A new root of the scene graph: the mirror is rebuilt at the next render.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    void follow(cSceneGraph* sceneGraph, bool on);

    zebTypes::tPointer<cGLSceneGraph> mGLSceneGraph;
};

} // namespace zebGraphics
