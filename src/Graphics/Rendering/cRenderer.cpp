/*
 * Stores a renderer's scene graph and bounding-box switch as properties, with both setters handing
 * the stored pointer and the new value to shared property helpers.
 */
#include "Graphics/Rendering/cRenderer.h"

namespace zebGraphics {

// The switch starts as a false object, not null, because its setter refuses null and readers may
// then use it unchecked.
cRenderer::cRenderer()
    : mDrawBoundingBoxes(new zebCore::cBoolean(false))
{
}

cRenderer::~cRenderer()
{
    mDrawBoundingBoxes = nullptr;
    mSceneGraph = nullptr;
}

bool cRenderer::setSceneGraph(cSceneGraph* sceneGraph)
{
    return setObjectProperty(this, SCENE_GRAPH_PROPERTY, mSceneGraph, sceneGraph);
}

bool cRenderer::setDrawBoundingBoxes(zebCore::cBoolean* draw)
{
    return setNonNullObjectProperty(this, DRAW_BOUNDING_BOXES_PROPERTY, mDrawBoundingBoxes, draw);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cRenderer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, SCENE_GRAPH_PROPERTY, "scene graph", zebGraphics::cSceneGraph, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cRenderer, DRAW_BOUNDING_BOXES_PROPERTY, "draw bounding boxes", zebCore::cBoolean,
                    nullptr, nullptr)
