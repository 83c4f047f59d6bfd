#include <gtest/gtest.h>

#include <GL/glew.h>

#include <vector>

#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/support/RenderTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

template <class T>
tPointer<zebGeometry::cVectorList<T>> vectors(int size, const std::vector<T>& values)
{
    tPointer<zebGeometry::cVectorList<T>> list(
        new zebGeometry::cVectorList<T>(static_cast<int>(values.size()) / size, size));
    for (std::size_t i = 0; i < values.size(); ++i)
        list->getBuffer()->getData()[i] = values[i];
    return list;
}

// A descriptor of the type over a square mesh of half side `half` centred on (x, y, z).
cSceneNode* addSquare(cSceneNode* parent, const cDescriptorGraphicsObjectType* type, float half, float x, float y,
                      float z, bool pickable = true)
{
    auto* descriptor = new cDescriptorGraphicsObject(type);
    descriptor->getPickable()->set(pickable);
    cSceneNode* node = parent->addChild(descriptor);
    auto* place = new cTransformGraphicsObject();
    const float position[3] = {x, y, z};
    place->getComponentTransform()->getPosition()->setValues(position, 3);
    auto* indices = new zebGeometry::cIndexList();
    indices->setIndices(vectors<int>(3, {0, 1, 2, 0, 2, 3}));
    auto* vertices = new zebGeometry::cVertexList();
    vertices->setVertices(vectors<float>(3, {-half, -half, 0, half, -half, 0, half, half, 0, -half, half, 0}));
    node->addChild(place)->addChild(indices)->addChild(vertices);
    return node;
}

class GLHitTestTest : public cRenderTest
{
protected:
    void SetUp() override
    {
        cRenderTest::SetUp();
        if (HasFatalFailure())
            return;
        far = addSquare(root, cDescriptorGraphicsObjectType::MODEL.get(), 1, 0, 0, 0);
        near = addSquare(root, cDescriptorGraphicsObjectType::MODEL.get(), 0.5f, 0.5f, 0.5f, 1);
    }

    cSceneNode* pick(int x, int yFromTop, float* depth = nullptr)
    {
        const zebMath::cPoint2<int> point(x, yFromTop);
        float d = -1;
        cSceneNode* hit = renderer->hitTest(&point, d);
        if (depth != nullptr)
            *depth = d;
        return hit;
    }

    cSceneNode* far = nullptr;
    cSceneNode* near = nullptr;
};

} // namespace

TEST_F(GLHitTestTest, TheNearestModelUnderThePointIsPicked)
{
    renderFrame();
    // Seen from z = 5: the near square's centre at about (42, 22) from the top left, the far
    // square alone at about (24, 40), nothing at the corners.
    float nearDepth = 0;
    float farDepth = 0;
    EXPECT_EQ(pick(42, 22, &nearDepth), near);
    EXPECT_EQ(pick(24, 40, &farDepth), far);
    EXPECT_LT(nearDepth, farDepth);
    EXPECT_GT(nearDepth, 0.0f);
    float noDepth = -1;
    EXPECT_EQ(pick(3, 3, &noDepth), nullptr);
    EXPECT_EQ(noDepth, 0.0f);
    EXPECT_EQ(pick(60, 60), nullptr);
    // Where the two overlap, the nearer wins whatever the scene order.
    root->getChildren()->removeAt(0);
    root->getChildren()->add(far);
    EXPECT_EQ(pick(38, 26), near);

    // The hit test leaves the frame as it was: the next frame draws the same picture.
    const std::vector<std::uint8_t> before = pixels;
    renderFrame();
    EXPECT_EQ(pixels, before);
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
}

TEST_F(GLHitTestTest, TheModelIsTheNearestPickableModelAboveTheHitMesh)
{
    // A sub-model and an unpickable model inside a model; an unpickable model alone.
    cSceneNode* outer = addSquare(root, cDescriptorGraphicsObjectType::MODEL.get(), 0.3f, -1.2f, 1.2f, 0);
    addSquare(outer, cDescriptorGraphicsObjectType::SUB_MODEL.get(), 0.3f, -1.2f, -1.2f, 0);
    addSquare(outer, cDescriptorGraphicsObjectType::MODEL.get(), 0.3f, 1.2f, -1.2f, 0, false);
    addSquare(root, cDescriptorGraphicsObjectType::PRIMITIVE.get(), 0.3f, 0, -1.5f, 0);
    renderFrame();
    // Pixels of (-1.2, 1.2), (-1.2, -1.2), (1.2, -1.2) and (0, -1.5) at z = 0, y from the top.
    EXPECT_EQ(pick(14, 14), outer);
    EXPECT_EQ(pick(14, 50), outer); // the sub-model belongs to its model
    EXPECT_EQ(pick(50, 50), outer); // the unpickable model gives way to its pickable parent
    EXPECT_EQ(pick(32, 50), nullptr); // a primitive without a model above
}

TEST_F(GLHitTestTest, AnOrthographicCameraPicksOnlyUnderThePoint)
{
    tPointer<cOrthographicCamera> orthographic(new cOrthographicCamera());
    orthographic->getDimensions()->setValues(std::vector<int>{4, 4}.data(), 2);
    const float eye[3] = {0, 0, 5};
    orthographic->getComponentTransform()->getPosition()->setValues(eye, 3);
    renderer->setCamera(orthographic);
    renderFrame();
    // 16 pixels a unit, the origin at the centre.
    EXPECT_EQ(pick(40, 24), near);
    EXPECT_EQ(pick(24, 40), far);
    EXPECT_EQ(pick(38, 26), near);
    // Objects elsewhere in view are not under the corner.
    EXPECT_EQ(pick(3, 3), nullptr);
    EXPECT_EQ(pick(60, 60), nullptr);
    EXPECT_EQ(pick(16, 8), nullptr);
}

TEST_F(GLHitTestTest, TextureUnitsAreNeverHandedOutTwice)
{
    renderer->initializeTextureUnits();
    std::vector<const cTextureUnit*> held;
    while (const cTextureUnit* unit = renderer->acquireTextureUnit())
        held.push_back(unit);
    ASSERT_GE(held.size(), 2u);
    // The free list is empty but units are out: a frame does not refill it.
    renderFrame();
    EXPECT_EQ(renderer->acquireTextureUnit(), nullptr);
    renderer->initializeTextureUnits();
    EXPECT_EQ(renderer->acquireTextureUnit(), nullptr);
    // A unit given back is the next one out; given back twice it is still free once.
    renderer->releaseTextureUnit(held[1]);
    renderer->releaseTextureUnit(held[1]);
    EXPECT_EQ(renderer->getFreeTextureUnits()->size(), 1);
    EXPECT_EQ(renderer->acquireTextureUnit(), held[1]);
    EXPECT_EQ(renderer->acquireTextureUnit(), nullptr);
    // A unit that was never handed out is not taken in.
    renderer->releaseTextureUnit(nullptr);
    EXPECT_EQ(renderer->getFreeTextureUnits()->size(), 0);
    // All back: every unit is free once, and none twice.
    for (const cTextureUnit* unit : held)
        renderer->releaseTextureUnit(unit);
    EXPECT_EQ(renderer->getFreeTextureUnits()->size(), static_cast<int>(held.size()));
    std::vector<const cTextureUnit*> again;
    while (const cTextureUnit* unit = renderer->acquireTextureUnit()) {
        for (const cTextureUnit* earlier : again)
            EXPECT_NE(unit, earlier);
        again.push_back(unit);
    }
    EXPECT_EQ(again.size(), held.size());
}
