#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Math/Tuples/cPoint.h"

namespace zebGraphics {

class cCamera;
class cContext3D;
class cLight;
class cTextureUnit;

// The observable renderer of a 3D view: what is drawn (scene graph, camera, lights), where
// (a 3D context it supports) and two switches, and the operations every renderer offers:
// render, hit test, texture units for drawers, and uniforms of the shader program in force.
class cRenderer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cRenderer)
    static const zebCore::cProperty* AUTO_ASPECT_RATIO_PROPERTY;
    static const zebCore::cProperty* CONTEXT_3D_PROPERTY;
    static const zebCore::cProperty* CAMERA_PROPERTY;
    static const zebCore::cProperty* LIGHTS_PROPERTY;
    static const zebCore::cProperty* SCENE_GRAPH_PROPERTY;
    static const zebCore::cProperty* DRAW_BOUNDING_BOXES_PROPERTY;

    ~cRenderer() override;

    // Draws the scene into the context.
    virtual void render() = 0;
    // The scene node hit at a point of the view (pixels, y from the top), or null.
    virtual cSceneNode* hitTest(const zebMath::cPoint2<int>* point);
    // The same; depth receives the hit's depth (0 to 1).
    virtual cSceneNode* hitTest(const zebMath::cPoint2<int>* point, float& depth) = 0;
    // A unit no other drawer holds, or null when none is free; given back by release.
    virtual const cTextureUnit* acquireTextureUnit() = 0;
    virtual void releaseTextureUnit(const cTextureUnit* unit) = 0;
    // The uniforms of the shader program in force in the current traversal; nothing here.
    virtual void setUniform(const zebCore::cString& name, const int& v0);
    virtual void setUniform(const zebCore::cString& name, const float& v0);
    virtual void setUniform(const zebCore::cString& name, const int& v0, const int& v1);
    virtual void setUniform(const zebCore::cString& name, const float& v0, const float& v1);
    virtual void setUniform(const zebCore::cString& name, const int& v0, const int& v1, const int& v2);
    virtual void setUniform(const zebCore::cString& name, const float& v0, const float& v1, const float& v2);
    virtual void setUniform(const zebCore::cString& name, const int& v0, const int& v1, const int& v2, const int& v3);
    virtual void setUniform(const zebCore::cString& name, const float& v0, const float& v1, const float& v2,
                            const float& v3);
    // Arrays of count vectors of 1 to 4 components.
    virtual void setUniformArray(const zebCore::cString& name, const int& components, const int& count,
                                 const int* values);
    virtual void setUniformArray(const zebCore::cString& name, const int& components, const int& count,
                                 const float* values);
    // A sampler uniform bound to the unit of the texture held by the scene node.
    virtual void setUniformTexture(const zebCore::cString& name, cSceneNode* textureNode);
    // The renderer's own uniforms on the program in force.
    virtual void setRendererUniforms();
    virtual bool isContextSupported(const cContext3D* context) const = 0;

    zebCore::cBoolean* getAutoAspectRatio() const { return mAutoAspectRatio.get(); }
    cContext3D* getContext3D() const { return mContext.get(); }
    cCamera* getCamera() const { return mCamera.get(); }
    zebCore::cList<cLight*>* getLights() const { return mLights.get(); }
    cSceneGraph* getSceneGraph() const { return mSceneGraph.get(); }
    zebCore::cBoolean* getDrawBoundingBoxes() const { return mDrawBoundingBoxes.get(); }

    // Refuse null.
    bool setAutoAspectRatio(zebCore::cBoolean* autoAspectRatio);
    bool setDrawBoundingBoxes(zebCore::cBoolean* draw);
    // Null accepted.
    virtual bool setCamera(cCamera* camera);
    virtual bool setLights(zebCore::cList<cLight*>* lights);
    virtual bool setSceneGraph(cSceneGraph* sceneGraph);
    // A context the renderer does not support is refused (false, nothing fired); null clears
    // the context.
    bool setContext3D(cContext3D* context);

protected:
    // No context, camera or scene graph, an empty lights list, both switches off.
    cRenderer();

private:
    cRenderer(const cRenderer&) = delete;
    cRenderer& operator=(const cRenderer&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mAutoAspectRatio;
    zebTypes::tPointer<cContext3D> mContext;
    zebTypes::tPointer<cCamera> mCamera;
    zebTypes::tPointer<zebCore::cList<cLight*>> mLights;
    zebTypes::tPointer<cSceneGraph> mSceneGraph;
    zebTypes::tPointer<zebCore::cBoolean> mDrawBoundingBoxes;
};

} // namespace zebGraphics
