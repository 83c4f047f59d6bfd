#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Objects/cBoundedPlaneDisplay.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "Pelorin/Dissection/cPlane.h"

namespace Pelorin {

// The scene-graph form of one plane: a lit-off subtree with a filled display and an outline
// display in the plane's colour, the plane's highlighter, and the plane image as a texture in
// a branch of its own that shows while the anatomy flag is on. The displays hold the plane's
// own flag and colour objects, so flag and colour changes need no code here; the node follows
// only the colour's alpha (the fill's transparency), a new plane image (a new texture) and a
// new bounding-box flag object. Main thread only.
class cPlaneNode : public virtual zebCore::cEventProducer, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cPlaneNode)

    explicit cPlaneNode(cPlane* plane);
    ~cPlaneNode() override;

    cPlane* getPlane() const { return mPlane.get(); }
    zebGraphics::cSceneNode* getRootNode() const { return mRootNode.get(); }
    // The node whose element places the image texture; the render path puts its plane shader
    // here while the node is in its scene.
    zebGraphics::cSceneNode* getAnatomyTransformNode() const { return mAnatomyTransformNode.get(); }
    zebGraphics::cMaterial* getFillMaterial() const { return mFillMaterial.get(); }
    zebGraphics::cBoundedPlaneDisplay* getTextureDisplay() const { return mTextureDisplay.get(); }
    zebGraphics::cBoundedPlaneDisplay* getOutlineDisplay() const { return mOutlineDisplay.get(); }
    // The root's transform: it takes the planes' frame into the scene's world. Set only when
    // it differs, so a frame that sets it again changes nothing.
    void setPlacement(const zebMath::Matrix4<float>& placement);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    cPlaneNode(const cPlaneNode&) = delete;
    cPlaneNode& operator=(const cPlaneNode&) = delete;

    zebGraphics::cBoundedPlaneDisplay* newDisplay() const;
    void updateTexture();

    zebTypes::tPointer<cPlane> mPlane;
    zebTypes::tPointer<zebGraphics::cSceneNode> mRootNode;
    zebTypes::tPointer<zebGraphics::cMaterial> mFillMaterial;
    zebTypes::tPointer<zebGraphics::cSceneNode> mAnatomyNode;
    zebTypes::tPointer<zebGraphics::cSceneNode> mAnatomyTransformNode;
    zebTypes::tPointer<zebGraphics::cBoundedPlaneDisplay> mTextureDisplay;
    zebTypes::tPointer<zebGraphics::cBoundedPlaneDisplay> mOutlineDisplay;
};

} // namespace Pelorin
