/*
 * The constructor builds the whole scene once and hands it to the renderer, and each later draw
 * request only counts itself and renders that same scene again. The view supplies the GL context,
 * the renderer holds camera, light and graph, and the graph holds the shapes. A shape hangs below
 * its material, and the cube and sphere materials hang below a transform of their own, so moving
 * one leaves its siblings in place.
 */
#pragma once

// A 3D view drawing a small scene through a GL renderer: a perspective camera, a point light,
// a lit cube turned to show three faces, a lit red sphere, a bounded plane behind them shown
// filled and outlined with its border highlighted, and a green and white chequered billboard
// above them.

#include <algorithm>
#include <array>

#include "Geometry/cBoundedPlane.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Core/Collections/cList.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Objects/cBoundedPlaneDisplay.h"
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"
#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

namespace glTest {

class cSceneView3D : public zebGraphics::cGraphicsView3D
{
public:
    // The base view is complete before this body runs, so its context can be passed on, and the
    // renderer already exists from the initialiser list.
    cSceneView3D()
        : renderer(new zebGraphics::cGLRenderer())
    {
        using namespace zebGraphics;
        renderer->setContext3D(getContext());
        renderer->setClearColor(new zebMath::cColor4<float>(0.1f, 0.1f, 0.2f, 1));
        auto* camera = new cPerspectiveCamera();
        const float eye[3] = {0, 0, 6};
        camera->getComponentTransform()->getPosition()->setValues(eye, 3);
        renderer->setCamera(camera);
        // The light goes into the renderer's own list, not into the graph, so only its own
        // transform places it: level with the camera in z, to the right and above.
        auto* light = new cPointLight();
        const float lightPlace[3] = {2, 3, 6};
        light->getComponentTransform()->getPosition()->setValues(lightPlace, 3);
        renderer->getLights()->add(light);

        auto* graph = new cSceneGraph();
        cSceneNode* root = new cSceneNode(new cTransformGraphicsObject());
        graph->setRoot(root);
        renderer->setSceneGraph(graph);

        // The cube, turned 30 degrees about (1, 1, 0).
        auto* cubePlace = new cTransformGraphicsObject();
        const float left[3] = {-1.1f, 0, 0};
        cubePlace->getComponentTransform()->getPosition()->setValues(left, 3);
        const float s = 0.25881905f / 1.4142136f; // sin(15 degrees) over the axis length
        // A unit quaternion x, y, z, w for half the angle: s is about 0.183, and 2 x 0.183² +
        // 0.966² = 1. Changing the angle means changing both the sine and the cosine, or the
        // length is no longer 1.
        const float turn[4] = {s, s, 0, 0.96592583f};
        cubePlace->getComponentTransform()->getOrientation()->setValues(turn, 4);
        auto* cubeMaterial = new cMaterial();
        // The temporary array lives until the end of this statement, so its pointer is good only
        // during the call.
        cubeMaterial->getDiffuseColor()->setValues(std::array<float, 4>{0.3f, 0.6f, 1, 1}.data(), 4);
        root->addChild(cubePlace)->addChild(cubeMaterial)->addChild(new cCube(1.2f, 1.2f, 1.2f));

        auto* spherePlace = new cTransformGraphicsObject();
        const float right[3] = {1.1f, 0, 0};
        spherePlace->getComponentTransform()->getPosition()->setValues(right, 3);
        auto* sphereMaterial = new cMaterial();
        sphereMaterial->getDiffuseColor()->setValues(std::array<float, 4>{1, 0.2f, 0.1f, 1}.data(), 4);
        sphereMaterial->getSpecularColor()->setValues(std::array<float, 4>{1, 1, 1, 1}.data(), 4);
        sphereMaterial->getShininess()->set(0.3f);
        root->addChild(spherePlace)->addChild(sphereMaterial)->addChild(new cSphere(0.8f));

        // A 4 x 2.4 plane behind both, filled in a dull olive, outlined 2 pixels wide, its border
        // and corners highlighted.
        zebTypes::tPointer<zebGeometry::cBoundedPlane> plane(new zebGeometry::cBoundedPlane());
        plane->getSize()->x = 4.0f;
        plane->getSize()->y = 2.4f;
        // Minus half the size in x and y, which centres the plane on the view axis: -2 + 4 = 2 and
        // -1.2 + 2.4 = 1.2.
        const float corner[3] = {-2, -1.2f, -1};
        plane->getParentTransform()->getPosition()->setValues(corner, 3);
        auto* planeMaterial = new cMaterial();
        planeMaterial->getDiffuseColor()->setValues(std::array<float, 4>{0.35f, 0.4f, 0.25f, 1}.data(), 4);
        auto* planeDisplay = new cBoundedPlaneDisplay(plane);
        planeDisplay->getStrokeWidth()->set(2);
        root->addChild(planeMaterial)->addChild(planeDisplay);
        // Given the same plane object as the display, so border and filling coincide; it hangs
        // from the root, outside the olive material.
        root->addChild(new cBoundedPlaneHighlighter(plane, 15, 15));

        // A 2 x 2 chequered billboard, 0.8 by 0.6, over the gap between cube and sphere.
        auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
            zebMath::cDimension2<int>(2, 2), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
        auto* chequer = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
        // Four RGBA texels, green, white, white, green: 2 x 2 x 4 = 16 bytes, the count copied
        // below. A larger image needs both changed.
        const unsigned char texels[16] = {40, 200, 60, 255, 255, 255, 255, 255, 255, 255, 255, 255, 40, 200, 60, 255};
        std::copy(texels, texels + 16, chequer->getBytes());
        auto* texture = new cTypedTexture<unsigned char>(chequer);
        // Replacing keeps the texel colours free of lighting, and nearest filtering keeps the
        // squares' edges hard where linear filtering would blend them.
        texture->getMultitextureParams()->setTextureApplicationMode(cTextureApplicationMode::REPLACE.get());
        texture->getMultitextureParams()->setMagnifyFilterMode(cTextureFilterMode::NEAREST.get());
        texture->getMultitextureParams()->setMinifyFilterMode(cTextureFilterMode::NEAREST.get());
        auto* billboard = new cBillboard();
        billboard->getTextures()->add(texture);
        // Three positions, not directions: 0.4 - (-0.4) = 0.8 wide and 1.5 - 0.9 = 0.6 high, so
        // moving the billboard means shifting all three.
        billboard->setO(new zebMath::cPoint3<float>(-0.4f, 0.9f, 0.5f));
        billboard->getU()->setValues(std::array<float, 3>{0.4f, 0.9f, 0.5f}.data(), 3);
        billboard->getV()->setValues(std::array<float, 3>{-0.4f, 1.5f, 0.5f}.data(), 3);
        root->addChild(billboard);
    }
    void renderLeft() override
    {
        // Counted before drawing, so the number already includes the frame in progress.
        ++frames;
        renderer->render();
    }

    // The way to the camera, lights and graph after construction, since the view keeps no other
    // pointer to them.
    zebTypes::tPointer<zebGraphics::cGLRenderer> renderer;
    // The frames drawn.
    int frames = 0;
};

} // namespace glTest
