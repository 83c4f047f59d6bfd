#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLRenderPass.h"

namespace zebGraphics {

class cRenderer;
class cGLSceneNode;

// What a drawer is told in one traversal: the renderer, the pass, whether geometry is drawn
// at this point of the tree, the state flags that drawers above set for those below, and the
// GL scene node being drawn. A value: drawers hand their children a changed copy.
class cGLRenderInformation : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLRenderInformation)

    // The pass RENDER_ALL; renderer may be null.
    explicit cGLRenderInformation(cRenderer* renderer);
    cGLRenderInformation(cRenderer* renderer, const cGLRenderPass* pass);
    cGLRenderInformation(const cGLRenderInformation& other);
    cGLRenderInformation& operator=(const cGLRenderInformation& other);
    ~cGLRenderInformation() override;

    cRenderer* getRenderer() const { return mRenderer.get(); }
    const cGLRenderPass* getRenderPass() const { return mRenderPass.get(); }

    // Geometry is drawn only while this is set.
    bool isRenderEnabled() const { return mRenderEnabled; }
    void setRenderEnabled(const bool& enabled) { mRenderEnabled = enabled; }
    bool isTransparent() const { return mTransparent; }
    void setTransparent(const bool& transparent) { mTransparent = transparent; }
    // The front-face winding last chosen by a transform drawer above (true: counter-clockwise).
    bool isFrontFaceCounterClockwise() const { return mFrontFaceCounterClockwise; }
    void setFrontFaceCounterClockwise(const bool& counterClockwise) { mFrontFaceCounterClockwise = counterClockwise; }
    bool isImageFlipped() const { return mImageFlipped; }
    // Any number but 0 (a NaN too) sets the flag.
    void setImageFlipped(const float& flipped) { mImageFlipped = !(flipped == 0.0f); }

    cGLSceneNode* getCurrentSceneNode() const;
    bool setCurrentSceneNode(cGLSceneNode* node);

private:
    zebTypes::tPointer<cRenderer> mRenderer;
    zebTypes::tPointer<const cGLRenderPass> mRenderPass;
    bool mRenderEnabled = true;
    bool mTransparent = false;
    bool mFrontFaceCounterClockwise = false;
    bool mImageFlipped = false;
    zebTypes::tPointer<zebCore::cObject> mCurrentSceneNode;
};

} // namespace zebGraphics
