#include "Graphics/Rendering/cRenderer.h"

#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/View3D/cContext3D.h"

namespace zebGraphics {

cRenderer::cRenderer()
    : mAutoAspectRatio(new zebCore::cBoolean(false))
    , mLights(new zebCore::cArrayList<cLight*>(0))
    , mDrawBoundingBoxes(new zebCore::cBoolean(false))
{
}

cRenderer::~cRenderer()
{
    mDrawBoundingBoxes = nullptr;
    mSceneGraph = nullptr;
    mLights = nullptr;
    mCamera = nullptr;
    mContext = nullptr;
    mAutoAspectRatio = nullptr;
}

cSceneNode* cRenderer::hitTest(const zebMath::cPoint2<int>* point)
{
    float depth = 0.0f;
    return hitTest(point, depth);
}

void cRenderer::setUniform(const zebCore::cString&, const int&) {}
void cRenderer::setUniform(const zebCore::cString&, const float&) {}
void cRenderer::setUniform(const zebCore::cString&, const int&, const int&) {}
void cRenderer::setUniform(const zebCore::cString&, const float&, const float&) {}
void cRenderer::setUniform(const zebCore::cString&, const int&, const int&, const int&) {}
void cRenderer::setUniform(const zebCore::cString&, const float&, const float&, const float&) {}
void cRenderer::setUniform(const zebCore::cString&, const int&, const int&, const int&, const int&) {}
void cRenderer::setUniform(const zebCore::cString&, const float&, const float&, const float&, const float&) {}
void cRenderer::setUniformArray(const zebCore::cString&, const int&, const int&, const int*) {}
void cRenderer::setUniformArray(const zebCore::cString&, const int&, const int&, const float*) {}
void cRenderer::setUniformTexture(const zebCore::cString&, cSceneNode*) {}
void cRenderer::setRendererUniforms() {}

bool cRenderer::setAutoAspectRatio(zebCore::cBoolean* autoAspectRatio)
{
    return setNonNullObjectProperty(this, AUTO_ASPECT_RATIO_PROPERTY, mAutoAspectRatio, autoAspectRatio);
}

bool cRenderer::setDrawBoundingBoxes(zebCore::cBoolean* draw)
{
    return setNonNullObjectProperty(this, DRAW_BOUNDING_BOXES_PROPERTY, mDrawBoundingBoxes, draw);
}

bool cRenderer::setCamera(cCamera* camera) { return setObjectProperty(this, CAMERA_PROPERTY, mCamera, camera); }

bool cRenderer::setLights(zebCore::cList<cLight*>* lights)
{
    return setObjectProperty(this, LIGHTS_PROPERTY, mLights, lights);
}

bool cRenderer::setSceneGraph(cSceneGraph* sceneGraph)
{
    return setObjectProperty(this, SCENE_GRAPH_PROPERTY, mSceneGraph, sceneGraph);
}

bool cRenderer::setContext3D(cContext3D* context)
{
    if (context != nullptr && !isContextSupported(context))
        return false;
    return setObjectProperty(this, CONTEXT_3D_PROPERTY, mContext, context);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cRenderer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, AUTO_ASPECT_RATIO_PROPERTY, "auto aspect ratio", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, CONTEXT_3D_PROPERTY, "context 3d", zebGraphics::cContext3D, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, CAMERA_PROPERTY, "camera", zebGraphics::cCamera, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, LIGHTS_PROPERTY, "lights", zebCore::cCollection<zebGraphics::cLight*>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, SCENE_GRAPH_PROPERTY, "scene graph", zebGraphics::cSceneGraph, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, DRAW_BOUNDING_BOXES_PROPERTY, "draw bounding boxes", zebCore::cBoolean,
                    nullptr, nullptr)
