#pragma once

// A renderer drawing whole frames (render() and hitTest()) into the GL test's pbuffer: the
// fixture's onscreen context, sized to the pbuffer, is the renderer's context; a perspective
// camera at (0, 0, 5) looks down -z at a scene whose root is an identity transform.

#include <array>

#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/support/GLTestSupport.h"

namespace glTest {

using tColour = std::array<float, 4>;

// A material of one colour over the shape, placed at (x, y, z) under the parent; lighting off,
// the material is drawn as the current colour with alpha 1 - transparency.
inline zebGraphics::cSceneNode* addShape(zebGraphics::cSceneNode* parent, zebGraphics::cGraphicsObject* shape,
                                         const tColour& colour, float x = 0, float y = 0, float z = 0,
                                         float transparency = 0)
{
    auto* place = new zebGraphics::cTransformGraphicsObject();
    const float position[3] = {x, y, z};
    place->getComponentTransform()->getPosition()->setValues(position, 3);
    auto* material = new zebGraphics::cMaterial(true);
    material->getDiffuseColor()->setValues(colour.data(), 4);
    material->getTransparency()->set(transparency);
    zebGraphics::cSceneNode* node = parent->addChild(place);
    node->addChild(material)->addChild(shape);
    return node;
}

class cRenderTest : public cGLTest
{
protected:
    void SetUp() override
    {
        cGLTest::SetUp();
        if (HasFatalFailure())
            return;
        onscreen->getBounds()->setBounds(0, 0, SIZE, SIZE);
        graph = new zebGraphics::cSceneGraph();
        root = new zebGraphics::cSceneNode(new zebGraphics::cTransformGraphicsObject());
        graph->setRoot(root);
        camera = new zebGraphics::cPerspectiveCamera();
        const float eye[3] = {0, 0, 5};
        camera->getComponentTransform()->getPosition()->setValues(eye, 3);
        renderer = new zebGraphics::cGLRenderer();
        renderer->setSceneGraph(graph);
        renderer->setCamera(camera);
        ASSERT_TRUE(renderer->setContext3D(onscreen));
    }
    void TearDown() override
    {
        renderer = nullptr;
        camera = nullptr;
        graph = nullptr;
        root = nullptr;
        cGLTest::TearDown();
    }

    void renderFrame()
    {
        renderer->render();
        glFinish();
        readBack();
    }

    zebTypes::tPointer<zebGraphics::cSceneGraph> graph;
    zebTypes::tPointer<zebGraphics::cSceneNode> root;
    zebTypes::tPointer<zebGraphics::cPerspectiveCamera> camera;
    zebTypes::tPointer<zebGraphics::cGLRenderer> renderer;
};

const tColour RED_4 = {1, 0, 0, 1};
const tColour GREEN_4 = {0, 1, 0, 1};
const tColour BLUE_4 = {0, 0, 1, 1};

} // namespace glTest
