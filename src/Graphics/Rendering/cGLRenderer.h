#pragma once

#include <typeinfo>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Values/cNumber.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/Rendering/cRenderer.h"
#include "Graphics/Rendering/cRendererListener.h"
#include "Graphics/SceneGraph/cGLSceneGraph.h"
#include "Math/Matrices/cMatrix4.h"
#include "Math/Tuples/cColor.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace zebGraphics {

class cGLCamera;
class cGLLight;
class cGLShaderProgram;
class cGLSLFragmentShader;
class cGLSLShaderProgram;
class cTextureUnit;

// Draws a scene graph into an onscreen GL context through a mirror of GL drawers (one per
// graphics object, made by the object itself), kept in step with the scene by its tree events:
// clearing, the camera and lights, then the opaque pass and, when something held back, the
// transparent pass; or, with depth peeling, layers peeled front to back into textures and
// blended onto the view back to front. It picks the model under a point through GL selection,
// hands out texture units and rewrites shader templates by their tags.
//
// A scene node without a drawer has no mirror, nor has its subtree; mirrors are found by the
// scene nodes they mirror, so the GL child lists stay in scene order around such nodes. Used on
// the thread that draws, with the context current.
class cGLRenderer : public cRenderer,
                    public cGLErrorProducer,
                    public zebCore::cReleasable,
                    public cRendererListener,
                    public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cGLRenderer)

    cGLRenderer();
    ~cGLRenderer() override;

    // One frame into the context (nothing without a context of a size).
    void render() override;
    using cRenderer::hitTest;
    cSceneNode* hitTest(const zebMath::cPoint2<int>* point, float& depth) override;
    const cTextureUnit* acquireTextureUnit() override;
    void releaseTextureUnit(const cTextureUnit* unit) override;
    void setUniform(const zebCore::cString& name, const int& v0) override;
    void setUniform(const zebCore::cString& name, const float& v0) override;
    void setUniform(const zebCore::cString& name, const int& v0, const int& v1) override;
    void setUniform(const zebCore::cString& name, const float& v0, const float& v1) override;
    void setUniform(const zebCore::cString& name, const int& v0, const int& v1, const int& v2) override;
    void setUniform(const zebCore::cString& name, const float& v0, const float& v1, const float& v2) override;
    void setUniform(const zebCore::cString& name, const int& v0, const int& v1, const int& v2, const int& v3) override;
    void setUniform(const zebCore::cString& name, const float& v0, const float& v1, const float& v2,
                    const float& v3) override;
    void setUniformArray(const zebCore::cString& name, const int& components, const int& count,
                         const int* values) override;
    void setUniformArray(const zebCore::cString& name, const int& components, const int& count,
                         const float* values) override;
    void setUniformTexture(const zebCore::cString& name, cSceneNode* textureNode) override;
    // The depth-peeling uniforms on the program in force, while a peel texture is held.
    void setRendererUniforms() override;
    // Only onscreen contexts of the legacy type "open gl".
    bool isContextSupported(const cContext3D* context) const override;
    // The matrix as one column-major matrix uniform.
    void setUniformMatrix4(const zebCore::cString& name, const zebMath::cMatrix4<float>* matrix);
    // The depth-peeling framebuffer and textures go (made again by the next peeled frame).
    void releaseResources() override;

    void cameraChanged(const zebCore::cPropertyChangeEvent& event) override;
    void lightAdded(zebCore::cListEvent<cLight*>* event) override;
    void lightRemoved(zebCore::cListEvent<cLight*>* event) override;
    void lightChanged(zebCore::cListEvent<cLight*>* event) override;
    void sceneGraphChanged(zebCore::cTreeEvent<cSceneNode*>* event) override;
    bool sceneGraphChanging(zebCore::cTreeEvent<cSceneNode*>* event) override;
    // The peel program's loaded flag (its uniforms), and a new root of the scene graph.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // A new scene graph or lights list: the mirror is built anew at the next render.
    bool setSceneGraph(cSceneGraph* sceneGraph) override;
    bool setLights(zebCore::cList<cLight*>* lights) override;

    // Settings: boxed values, changed through the box; a setter replaces the box (null
    // refused, no event).
    zebCore::cBoolean* getClearEnabled() const { return mClearEnabled.get(); }
    bool setClearEnabled(zebCore::cBoolean* enabled);
    zebMath::cColor4<float>* getClearColor() const { return mClearColor.get(); }
    bool setClearColor(zebMath::cColor4<float>* color);
    zebCore::cNumber<float>* getClearDepth() const { return mClearDepth.get(); }
    bool setClearDepth(zebCore::cNumber<float>* depth);
    zebCore::cBoolean* getDepthTestEnabled() const { return mDepthTestEnabled.get(); }
    bool setDepthTestEnabled(zebCore::cBoolean* enabled);
    zebCore::cBoolean* getDepthPeelingEnabled() const { return mDepthPeelingEnabled.get(); }
    bool setDepthPeelingEnabled(zebCore::cBoolean* enabled);
    zebCore::cNumber<int>* getDepthPeelLayerCount() const { return mDepthPeelLayerCount.get(); }
    bool setDepthPeelLayerCount(zebCore::cNumber<int>* count);
    zebCore::cNumber<float>* getDepthPeelTolerance() const { return mDepthPeelTolerance.get(); }
    bool setDepthPeelTolerance(zebCore::cNumber<float>* tolerance);
    zebCore::cBoolean* getDepthPeelLayerDisplayEnabled() const { return mDepthPeelLayerDisplayEnabled.get(); }
    bool setDepthPeelLayerDisplayEnabled(zebCore::cBoolean* enabled);
    const zebUI::cNinetyDegreeRotation* getCompositeRotation() const { return mCompositeRotation.get(); }
    bool setCompositeRotation(const zebUI::cNinetyDegreeRotation* rotation);

    zebCore::cArrayList<const cTextureUnit*>* getFreeTextureUnits() const { return mFreeTextureUnits.get(); }
    const cTextureUnit* getDepthPeelTextureUnit() const { return mDepthPeelTextureUnit; }
    bool isDepthPeelTextureValid() const { return mDepthPeelTextureValid; }
    zebCore::cBoolean* getDepthPeelShaderLoaded() const { return mDepthPeelShaderLoaded.get(); }
    // A copy of the information handed to the node being drawn (null outside a traversal).
    const cGLRenderInformation* getCurrentRenderInformation() const
    {
        return mHasCurrentRenderInformation ? &mCurrentRenderInformation : nullptr;
    }
    cGLShaderProgram* getCurrentShaderProgram() const { return mCurrentShaderProgram.get(); }
    cGLSLShaderProgram* getPeelProgram() const { return mPeelProgram.get(); }
    // The context's size, width and height exchanged for a quarter-turned composite.
    int getViewportWidth() const;
    int getViewportHeight() const;

    // Clears colour and depth, sets the frame's GL switches and the camera's aspect ratio.
    void clear(const bool& hitTest);
    // Camera, lights and the scene, inside a push of all GL state.
    void renderScene();
    void renderOpaqueThenTransparent();
    void renderWithPeelShader();
    // Whether the subtree was drawn wholly in this pass.
    bool renderNode(cGLSceneNode* node, const cGLRenderInformation& information, const bool& hitTest);
    // renderNode with a caller's copy of information to hand the drawer (its scene node is
    // set here), so siblings share one copy instead of making one each.
    bool renderNode(cGLSceneNode* node, const cGLRenderInformation& information, cGLRenderInformation& received,
                    bool hitTest);

    // A new drawer for the object, or null after an error naming its class.
    cGLGraphicsObject* getGLObject(cGraphicsObject* object);
    void buildGLCamera();
    void buildGLLights();
    void buildGLSceneGraph();
    void buildGLChildren(cGLSceneNode* glNode, cSceneNode* sceneNode);
    cGLCamera* getGLCamera() const { return mGLCamera.get(); }
    zebCore::cArrayList<cGLLight*>* getGLLights() const { return mGLLights.get(); }
    cGLSceneGraph* getGLSceneGraph() const { return mGLSceneGraph.get(); }
    // The GL node that mirrors the scene node, or null.
    cGLSceneNode* findGLSceneNode(const cSceneNode* sceneNode) const;
    // Mirror a scene node that joined its parent (with its subtree), or drop the mirror of one
    // about to leave.
    void addGLSceneNode(cSceneNode* sceneNode);
    void removeGLSceneNode(cSceneNode* sceneNode);

    // Texture units: all of them go back to the free list when it is empty and none is held.
    void initializeTextureUnits();
    // The nearest hit of a selection buffer (its hit node, the depth from 0 to 1), or null.
    cGLSceneNode* findNearestHit(const int& records, const unsigned int* buffer, float& depth) const;

    // Depth peeling.
    // The extensions depth peeling needs (known once GL has been set up in the process).
    static bool isDepthPeelingSupported();
    void renderDepthPeeled();
    void initializeDepthPeeling();
    void releaseDepthPeeling();
    bool checkFramebufferStatus();
    // Cell width and height, rows and columns of the layer display.
    void getLayerDisplayGrid(float& cellWidth, float& cellHeight, float& rows, float& columns) const;
    // The layer count the peel textures were made with (0 without textures).
    int getPeelTextureLayerCount() const { return static_cast<int>(mColorTextures.size()); }
    unsigned int getFramebuffer() const { return mFramebuffer; }
    // The layers the last peeled frame drew and composited: peeling stops at the first layer
    // that draws nothing, since every layer behind it is empty too (all of them with the
    // layer display on, or without sample queries).
    int getPeeledLayerCount() const { return mPeeledLayerCount; }

    // Shader templates: "$Name$" tags replaced by stored texts, functions put before main.
    bool setShaderReplacement(const zebCore::cString& name, const zebCore::cString& text);
    zebCore::cString getShaderReplacement(const zebCore::cString& name) const;
    void addShaderFunction(const zebCore::cString& function);
    zebCore::cString replaceShaderTags(const zebCore::cString& source);
    // The GLSL program in force: the current program drawer's, the current information's, or
    // the peel program while it is bound.
    cGLSLShaderProgram* findGLShaderProgram() const;

private:
    void follow(cSceneGraph* sceneGraph, bool on);
    // The depth-peeling uniforms on the program, while a peel texture unit is held.
    void setPeelUniforms(cGLSLShaderProgram* program);
    void drawComposite(float width, float height);
    void drawLayerDisplay(float width, float height);
    void finishPeeledFrame();
    // Draws the scene into the layer bound; false when it drew no sample (known only with a
    // sample query).
    bool renderPeelLayer(bool countSamples);
    // The root traversal of a pass: the current information is emptied after it.
    bool renderRoot(const cGLRenderInformation& information, bool hitTest);

    zebTypes::tPointer<cGLCamera> mGLCamera;
    zebTypes::tPointer<zebCore::cArrayList<cGLLight*>> mGLLights;
    zebTypes::tPointer<cGLSceneGraph> mGLSceneGraph;
    zebTypes::tPointer<zebCore::cBoolean> mClearEnabled;
    zebTypes::tPointer<zebMath::cColor4<float>> mClearColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mClearDepth;
    zebTypes::tPointer<zebCore::cBoolean> mDepthTestEnabled;
    zebTypes::tPointer<zebCore::cArrayList<const cTextureUnit*>> mFreeTextureUnits;
    std::vector<const cTextureUnit*> mHeldTextureUnits;
    zebTypes::tPointer<zebCore::cBoolean> mDepthPeelingEnabled;
    zebTypes::tPointer<zebCore::cNumber<int>> mDepthPeelLayerCount;
    zebTypes::tPointer<zebCore::cNumber<float>> mDepthPeelTolerance;
    zebTypes::tPointer<zebCore::cBoolean> mDepthPeelLayerDisplayEnabled;
    const cTextureUnit* mDepthPeelTextureUnit = nullptr;
    // A member value, emptied after each traversal (it holds this renderer while set).
    cGLRenderInformation mCurrentRenderInformation{nullptr};
    bool mHasCurrentRenderInformation = false;
    zebTypes::tPointer<cGLShaderProgram> mCurrentShaderProgram;
    // Whether drawers of the class last drawn are cameras or shader programs.
    const std::type_info* mLastDrawerKind = nullptr;
    bool mLastDrawerIsCamera = false;
    bool mLastDrawerIsProgram = false;
    zebTypes::tPointer<zebCore::cHashMap<zebCore::cString*, zebCore::cString*>> mShaderReplacements;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> mShaderFunctions;
    unsigned int mFramebuffer = 0;
    std::vector<unsigned int> mDepthTextures;
    std::vector<unsigned int> mColorTextures;
    // Counts the samples a layer draws (0 without sample queries).
    unsigned int mPeelQuery = 0;
    int mPeeledLayerCount = 0;
    int mPeelWidth = 0;
    int mPeelHeight = 0;
    zebTypes::tPointer<cGLSLFragmentShader> mPeelFragmentShader;
    zebTypes::tPointer<cGLSLShaderProgram> mPeelProgram;
    zebTypes::tPointer<zebCore::cBoolean> mDepthPeelShaderLoaded;
    bool mDepthPeelTextureValid = false;
    zebTypes::tPointer<zebCore::cArrayList<cGLSceneNode*>> mHitNodes;
    zebTypes::tPointer<const zebUI::cNinetyDegreeRotation> mCompositeRotation;
    // The context's releaser the renderer registered with (it releases the peel resources).
    // It holds a stand-in, not the renderer: the renderer holds the context, so registering
    // itself would make a cycle that keeps both alive.
    class cPeelReleasable;
    zebTypes::tSoftPointer<zebUtilities::cReleaser> mReleaser;
    zebTypes::tPointer<cPeelReleasable> mPeelReleasable;
    // Forgets the registration with the releaser of a former context.
    void unregisterFromReleaser();
};

} // namespace zebGraphics
