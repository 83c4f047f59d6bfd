#pragma once

#include "Core/Collections/cListListener.h"
#include "Core/Collections/cTree.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"

namespace zebGraphics {

class cLight;
class cRenderer;

// Follows one renderer and turns the replacement of its camera, the list events of its lights
// and the tree events of its scene graph into typed calls, each behind its own switch; it
// moves its subscriptions when the lights list or the scene graph is replaced, and follows no
// renderer once its renderer is gone.
class cRendererListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cRendererListener)

    // Hears the renderer, its lights list and its scene graph for the owner.
    class cRendererListenerChangeListener : public zebCore::cObjectListener,
                                            public zebCore::cPropertyChangeListener,
                                            public zebCore::cListListener<cLight*>,
                                            public zebCore::cTreeEventListener<cSceneNode*>
    {
    public:
        ZEB_DECLARE_CLASS(cRendererListenerChangeListener)
        explicit cRendererListenerChangeListener(cRendererListener* owner);

        void objectReleased(zebCore::cObject* object) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void listAdded(zebCore::cListEvent<cLight*>* event) override;
        void listAdding(zebCore::cListEvent<cLight*>* event) override;
        void listRemoved(zebCore::cListEvent<cLight*>* event) override;
        void listRemoving(zebCore::cListEvent<cLight*>* event) override;
        void listElementChanged(zebCore::cListEvent<cLight*>* event) override;
        void listElementChanging(zebCore::cListEvent<cLight*>* event) override;
        void treeChanging(zebCore::cTreeEvent<cSceneNode*>* event) override;
        void treeChanged(zebCore::cTreeEvent<cSceneNode*>* event) override;
        void detach() { mOwner = nullptr; }

    private:
        cRendererListener* mOwner;
    };

    cRendererListener();
    // Follows no renderer any more.
    ~cRendererListener() override;

    virtual void cameraChanged(const zebCore::cPropertyChangeEvent& event) {}
    virtual void lightAdded(zebCore::cListEvent<cLight*>* event) {}
    virtual void lightAdding(zebCore::cListEvent<cLight*>* event) {}
    virtual void lightRemoved(zebCore::cListEvent<cLight*>* event) {}
    virtual void lightRemoving(zebCore::cListEvent<cLight*>* event) {}
    virtual void lightChanged(zebCore::cListEvent<cLight*>* event) {}
    virtual void lightChanging(zebCore::cListEvent<cLight*>* event) {}
    virtual void sceneGraphChanged(zebCore::cTreeEvent<cSceneNode*>* event) {}
    // The answer is not used.
    virtual bool sceneGraphChanging(zebCore::cTreeEvent<cSceneNode*>* event) { return false; }

    cRenderer* getRenderer() const { return mRenderer; }
    void setRenderer(cRenderer* renderer);

    bool isCameraChangedEnabled() const { return (mFlags & CAMERA_CHANGED) != 0; }
    bool isSceneGraphChangedEnabled() const { return (mFlags & SCENE_GRAPH_CHANGED) != 0; }
    bool isSceneGraphChangingEnabled() const { return (mFlags & SCENE_GRAPH_CHANGING) != 0; }
    void setCameraChangedEnabled(const bool& enabled);
    void setSceneGraphChangedEnabled(const bool& enabled);
    void setSceneGraphChangingEnabled(const bool& enabled);
    bool isLightAddedEnabled() const;
    bool isLightAddingEnabled() const;
    bool isLightRemovedEnabled() const;
    bool isLightRemovingEnabled() const;
    bool isLightChangedEnabled() const;
    bool isLightChangingEnabled() const;
    void setLightAddedEnabled(const bool& enabled);
    void setLightAddingEnabled(const bool& enabled);
    void setLightRemovedEnabled(const bool& enabled);
    void setLightRemovingEnabled(const bool& enabled);
    void setLightChangedEnabled(const bool& enabled);
    void setLightChangingEnabled(const bool& enabled);

private:
    static constexpr int CAMERA_CHANGED = 1;
    static constexpr int SCENE_GRAPH_CHANGED = 2;
    static constexpr int SCENE_GRAPH_CHANGING = 4;

    void setTreeFlag(int flag, bool enabled);
    void followSceneGraph(cSceneGraph* sceneGraph, bool follow);
    // Whether either tree switch is on: the scene graph's tree events are then followed.
    bool isFollowingSceneGraph() const { return (mFlags & (SCENE_GRAPH_CHANGED | SCENE_GRAPH_CHANGING)) != 0; }

    cRenderer* mRenderer = nullptr;
    int mFlags = 0;
    zebTypes::tPointer<cRendererListenerChangeListener> mChangeListener;
};

} // namespace zebGraphics
