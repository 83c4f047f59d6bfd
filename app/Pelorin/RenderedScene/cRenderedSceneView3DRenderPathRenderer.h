#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/Shaders/cGLSLFragmentShader.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Pelorin/Dissection/cPlaneNode.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPath.h"
#include "UI/Component/cComponentRepaintListener.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

class cRenderedSceneView3D;

// The render path of the GL rendered-scene view. The rendered angle's colour, highlight and
// depth images lie as textures on one billboard and the skin image with its depth on another,
// both framed by an orthographic camera, each drawn through a fragment shader of the bundle
// ("Anatomy.shader", "Surface.shader") that writes the pre-rendered depth, so the GL
// renderer's depth peeling (five layers) composites them with what is really 3D: one plane
// node per plane (its image drawn with "Plane.shader"), the placed additional models (with the
// models feature), the rotation and skin models, through a perspective camera that repeats the
// angle's camera. With the touch table's gestures,
// clipping planes cut the skin layer (at most five; the clip test is inserted into the
// surface shader). Over the scene it draws the text regions, the lesson-development marker
// and the overlay controls. The scene is built at the first frame; "Reload Shaders" reads the
// three sources again. Main thread only.
class cRenderedSceneView3DRenderPathRenderer : public cRenderedSceneView3DRenderPath,
                                               public zebCore::cPropertyChangeListener,
                                               public zebGraphics::cGLErrorProducer,
                                               public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneView3DRenderPathRenderer)

    static constexpr int MAX_CLIP_PLANES = 5;

    explicit cRenderedSceneView3DRenderPathRenderer(cRenderedSceneView3D* view);
    ~cRenderedSceneView3DRenderPathRenderer() override;

    // The extensions, at least four texture units and depth peeling.
    static bool isSupported();

    bool setup() override;
    // One frame; without render parameters (or their target or up) or a colour image the
    // frame is cleared and nothing else is drawn.
    void render(zebImaging::cRenderParameters* parameters) override;
    bool setColorImage(zebImaging::cImage<unsigned char>* image) override;
    bool setHighlightImage(zebImaging::cImage<unsigned char>* image) override;
    bool setSurfaceImage(zebImaging::cImage<unsigned char>* image) override;
    bool setDepthImage(zebImaging::cImage<float>* image) override;
    bool setSurfaceDepthImage(zebImaging::cImage<float>* image) override;
    bool isDepthPacked() const override { return true; }
    bool setRotationModels(tModels* models) override;
    bool setSkinModels(tModels* models) override;
    zebGraphics::cCamera* getCamera() const override { return mSceneCamera.get(); }
    bool setRotation(const zebUI::cNinetyDegreeRotation* rotation) override;

    zebGraphics::cSceneGraph* getSceneGraph() const { return mSceneGraph.get(); }
    zebGraphics::cGLRenderer* getGLRenderer() const { return mGLRenderer.get(); }
    zebGraphics::cOrthographicCamera* getAnatomyCamera() const { return mAnatomyCamera.get(); }
    zebGraphics::cCameraBillboard* getAnatomyBillboard() const { return mAnatomyBillboard.get(); }
    zebGraphics::cCameraBillboard* getSurfaceBillboard() const { return mSurfaceBillboard.get(); }
    zebGraphics::cGLSLShaderProgram* getAnatomyProgram() const { return mAnatomyProgram.get(); }
    zebGraphics::cGLSLShaderProgram* getSurfaceProgram() const { return mSurfaceProgram.get(); }
    zebGraphics::cGLSLShaderProgram* getPlaneProgram() const { return mPlaneProgram.get(); }
    zebCore::cArrayList<cPlaneNode*>* getPlaneNodes() const { return mPlaneNodes.get(); }
    zebGraphics::cSceneNode* getPlanesNode() const { return mPlanesNode.get(); }
    zebGraphics::cSceneNode* getRotationModelsNode() const { return mRotationModelsNode.get(); }
    zebGraphics::cSceneNode* getSkinModelsNode() const { return mSkinModelsNode.get(); }
    zebGraphics::cMaterial* getSkinMaterial() const { return mSkinMaterial.get(); }

    void addPlaneNode(cPlane* plane);
    void removePlaneNode(cPlane* plane);
    cPlaneNode* findPlaneNode(const cPlane* plane) const;
    void addModels(zebGraphics::cSceneNode* parent, tModels* models);

    // Makes the programs on first use and gives each its source; true when all three loaded.
    bool loadShaders();
    // A new fragment shader over the bundle resource with the renderer's tags replaced; null
    // when it is missing, unreadable or empty.
    zebGraphics::cGLSLFragmentShader* loadShader(const zebCore::cString& name);

    // The clip-plane positions and normals of the first five clipping plane nodes in list
    // order, in the world (placed as the plane nodes are); answers their count.
    int collectClipPlanes(float* positions, float* normals) const;
    // The matrix that takes the planes' frame into the world, as the last frame set it (the
    // view's, for that frame's parameters): every plane node's root transform.
    const zebMath::Matrix4<float>& getPlaneToWorldMatrix() const { return mPlaneToWorld; }

    // The loaded flag of a program rising: that program's uniforms.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // "Reload Shaders".
    void actionPerformed(const zebUI::cActionEvent* event) override;

    void listAdded(zebCore::cListEvent<cPlane*>* event) override;
    void listRemoving(zebCore::cListEvent<cPlane*>* event) override;
    void listElementChanging(zebCore::cListEvent<cPlane*>* event) override;
    void listElementChanged(zebCore::cListEvent<cPlane*>* event) override;

    // The depth-peel tolerance for a GL vendor: 0.0005 for any vendor named Intel in any case,
    // else the renderer's own 0.00001.
    static float peelToleranceFor(const zebCore::cString& vendor);
    // The size the clip test maps fragments by: the view's bounds, turned for quarter turns.
    static void clipAreaSize(const zebMath::cRectangle<int>* bounds, const zebUI::cNinetyDegreeRotation* rotation,
                             float& width, float& height);

    // The clip-plane texts registered with the GL renderer while the touch table's gestures
    // are on.
    static zebCore::cString clipPlaneUniformDefines();
    static zebCore::cString clipPlaneTest();
    static zebCore::cString clipPlaneFunction();

private:
    template <class T>
    bool placeTexture(zebGraphics::cCameraBillboard* billboard, const int& index, zebImaging::cImage<T>* image,
                      const zebGraphics::cTextureUnit* unit, const bool& depth);
    void setSurfaceUniforms();
    void setClipPlaneUniforms();
    void watchPlaneImage(cPlane* plane, const bool& on);
    void placePlanes(const zebMath::Matrix4<float>& planeToWorld);
    void registerReload(const bool& on);

    zebTypes::tPointer<zebGraphics::cGLRenderer> mGLRenderer;
    zebTypes::tPointer<zebGraphics::cSceneGraph> mSceneGraph;
    zebTypes::tPointer<zebGraphics::cPerspectiveCamera> mSceneCamera;
    zebTypes::tPointer<zebGraphics::cOrthographicCamera> mAnatomyCamera;
    zebTypes::tPointer<zebGraphics::cCameraBillboard> mAnatomyBillboard;
    zebTypes::tPointer<zebGraphics::cCameraBillboard> mSurfaceBillboard;
    zebTypes::tPointer<zebGraphics::cGLSLShaderProgram> mAnatomyProgram;
    zebTypes::tPointer<zebGraphics::cGLSLShaderProgram> mSurfaceProgram;
    zebTypes::tPointer<zebGraphics::cGLSLShaderProgram> mPlaneProgram;
    zebTypes::tPointer<zebCore::cArrayList<cPlaneNode*>> mPlaneNodes;
    zebTypes::tPointer<zebGraphics::cSceneNode> mPlanesNode;
    zebTypes::tPointer<zebUI::cComponentRepaintListener> mRepaintListener;
    zebTypes::tPointer<zebGraphics::cSceneNode> mRotationModelsNode;
    zebTypes::tPointer<zebGraphics::cSceneNode> mRotationLightingNode;
    zebTypes::tPointer<zebGraphics::cSceneNode> mSkinModelsNode;
    zebTypes::tPointer<zebGraphics::cSceneNode> mSkinMaterialNode;
    zebTypes::tPointer<zebGraphics::cMaterial> mSkinMaterial;
    zebMath::Matrix4<float> mPlaneToWorld;
    bool mReloadRegistered = false;
};

} // namespace Pelorin
