/*
 * Implements the value that travels down the drawer tree. Copies carry the pass, flags and
 * pointers, so a drawer can change its children's copy without affecting its siblings.
 */
#include "Graphics/Drawers/cGLRenderInformation.h"

#include "Graphics/Rendering/cRenderer.h"
#include "Graphics/SceneGraph/cGLSceneNode.h"

namespace zebGraphics {

cGLRenderInformation::cGLRenderInformation(cRenderer* renderer)
    : cGLRenderInformation(renderer, cGLRenderPass::RENDER_ALL.get())
{
}

cGLRenderInformation::cGLRenderInformation(cRenderer* renderer, const cGLRenderPass* pass)
    : mRenderer(renderer)
    , mRenderPass(pass)
{
}

// The base parts start fresh and only the members declared in this class are copied. A new member
// must be added here and in operator=, or it is lost on the way down.
cGLRenderInformation::cGLRenderInformation(const cGLRenderInformation& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mRenderer(other.mRenderer)
    , mRenderPass(other.mRenderPass)
    , mRenderEnabled(other.mRenderEnabled)
    , mTransparent(other.mTransparent)
    , mFrontFaceCounterClockwise(other.mFrontFaceCounterClockwise)
    , mImageFlipped(other.mImageFlipped)
    , mCurrentSceneNode(other.mCurrentSceneNode)
{
}

cGLRenderInformation& cGLRenderInformation::operator=(const cGLRenderInformation& other)
{
    mRenderer = other.mRenderer;
    mRenderPass = other.mRenderPass;
    mRenderEnabled = other.mRenderEnabled;
    mTransparent = other.mTransparent;
    mFrontFaceCounterClockwise = other.mFrontFaceCounterClockwise;
    mImageFlipped = other.mImageFlipped;
    mCurrentSceneNode = other.mCurrentSceneNode;
    return *this;
}

cGLRenderInformation::~cGLRenderInformation() = default;

cGLSceneNode* cGLRenderInformation::getCurrentSceneNode() const
{
    // The node is stored as a plain cObject, so it is cast back here; with no node set the result
    // is null.
    return dynamic_cast<cGLSceneNode*>(mCurrentSceneNode.get());
}

bool cGLRenderInformation::setCurrentSceneNode(cGLSceneNode* node)
{
    mCurrentSceneNode = node;
    return true;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLRenderInformation, ZEB_NO_FACTORY, zebCore::cObject)
