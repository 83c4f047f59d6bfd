#include "Graphics/Drawers/cGLRenderInformation.h"

#include "Graphics/Rendering/cRenderer.h"
#include "Graphics/SceneGraph/cGLSceneNode.h"
#include "Graphics/Shaders/cGLShaderProgram.h"
#include "Graphics/Textures/cTextureUnit.h"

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
    , mShaderProgram(other.mShaderProgram)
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
    mShaderProgram = other.mShaderProgram;
    return *this;
}

cGLRenderInformation::~cGLRenderInformation()
{
    mShaderProgram = nullptr;
    mCurrentSceneNode = nullptr;
    mRenderPass = nullptr;
    mRenderer = nullptr;
}

bool cGLRenderInformation::setCurrentSceneNode(cGLSceneNode* node)
{
    mCurrentSceneNode = node;
    return true;
}

bool cGLRenderInformation::setShaderProgram(cGLShaderProgram* program)
{
    if (program != mShaderProgram.get())
        mShaderProgram = program;
    return true;
}

const cTextureUnit* cGLRenderInformation::acquireTextureUnit() const
{
    if (cRenderer* renderer = mRenderer.get())
        return renderer->acquireTextureUnit();
    return cTextureUnit::TEXTURE_UNIT_0.get();
}

void cGLRenderInformation::releaseTextureUnit(const cTextureUnit* unit) const
{
    if (cRenderer* renderer = mRenderer.get())
        renderer->releaseTextureUnit(unit);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLRenderInformation, ZEB_NO_FACTORY, zebCore::cObject)
