/*
 * Renders whole frames of models through the renderer and judges them by pixels read back at scene
 * positions on the z = 0 plane. OBJ text, material library and picture are served from memory by a
 * producer, which an object model reads by file name. A model's scene graph is hung below a
 * material under the fixture's root, so a test fills in the files, builds the model, shows it and
 * then renders. The last test instead assembles a tree by hand from copies of parsed nodes.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Models/cObjectModel.h"
#include "Graphics/Models/cPrimitiveModel.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cTextureCoordinatesList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/support/ModelTestSupport.h"
#include "Graphics/support/ReferenceImage.h"
#include "Graphics/support/RenderTestSupport.h"
#include "IO/support/IOTestSupport.h"
#include "Imaging/Images/cImageFactory.h"

namespace modelDisplayTest {

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

// The square (-1, -1)-(1, 1) at z = 0 written as one quad, corners counter-clockwise from the
// lower left, with texture coordinates (0, 0) to (1, 1).
const std::string SQUARE = "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\n"
                           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                           "mtllib square.mtl\nf 1/1 2/2 3/3 4/4\n";

// An 8 by 8 picture of four 4 by 4 blocks, top row first: red, green over blue, white.
std::string quadrantsPNG()
{
    // Filled row by row from the top, as the encoder call below takes it; x = 5, y = 1 is right
    // and not bottom, hence green.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool right = x >= 4;
            const bool bottom = y >= 4;
            const tPixel colour = !bottom ? (right ? GREEN : RED) : (right ? WHITE : BLUE);
            rgba.insert(rgba.end(), colour.begin(), colour.end());
        }
    const std::string png = pngBytes(8, 8, rgba);
    // A non-fatal check, because the fatal ASSERT macros can only be used in functions that return
    // void.
    EXPECT_FALSE(png.empty());
    return png;
}

// Pixels of the scene points (x, y) on the z = 0 plane seen by the fixture's camera: 45 degrees
// from z = 5 show [-2.07, 2.07] over the 64 pixels.
int pixelOf(float coordinate) { return static_cast<int>(32.0f + coordinate / 2.0711f * 32.0f); }

class GLModelDisplayTest : public cRenderTest
{
protected:
    void SetUp() override
    {
        cRenderTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below could use a renderer that was never created.
        if (HasFatalFailure())
            return;
        renderer->setClearColor(new zebMath::cColor4<float>(0, 0, 0, 1));
        producer = new modelTest::cMemoryProducer();
    }
    void TearDown() override
    {
        producer = nullptr;
        // Runs before the base TearDown, while what the base fixture set up for rendering is still
        // there.
        zebGeometry::cGLModelDisplayer::clear();
        cRenderTest::TearDown();
    }

    // The model's root below a colour material of its own, as the application hangs models.
    void show(cModel* model, const tColour& colour = WHITE_4)
    {
        auto* material = new cMaterial(true);
        material->getDiffuseColor()->setValues(colour.data(), 4);
        cSceneNode* node = root->addChild(material);
        // A failure here leaves only show, not the calling test, which goes on to render without
        // the model.
        ASSERT_NE(model->getModelSceneGraph(), nullptr);
        // Hangs the model's own root rather than a copy, so a later change to the model's
        // transform shows in the next frame.
        node->getChildren()->add(model->getModelSceneGraph()->getRoot());
    }

    tPointer<cObjectModel> objectModel(const std::string& name)
    {
        tPointer<cObjectModel> model(new cObjectModel());
        // Set before the locations, so that the model already has the in-memory files to read from
        // when it learns its file name.
        model->setInputStreamProducer(producer.get());
        auto* locations = new zebCore::cArrayList<zebIO::cUNCPath*>(0);
        locations->add(new zebIO::cUNCPath(zebCore::cStringBase(name.c_str())));
        model->setModelLocations(locations);
        return model;
    }

    // Takes scene units: at(-0.6f, 0.6f) reads pixel (22, 41), since 0.6 / 2.0711 * 32 is about
    // 9.3 and the cast drops the fraction.
    tPixel at(float x, float y) const { return pixel(pixelOf(x), pixelOf(y)); }

    static constexpr tColour WHITE_4 = {1, 1, 1, 1};
    tPointer<modelTest::cMemoryProducer> producer;
};

} // namespace modelDisplayTest

using namespace modelDisplayTest;

TEST_F(GLModelDisplayTest, AnOBJModelIsDrawnWholeAndFollowsItsTransform)
{
    // The text names square.mtl, which is not provided here, so the model must be drawn without
    // its library and take its red from the material that show puts above it.
    producer->files["square.obj"] = SQUARE;
    tPointer<cObjectModel> model = objectModel("square.obj");
    show(model.get(), RED_4);
    renderFrame();
    // The quad is drawn whole: both of its triangles.
    EXPECT_EQ(at(-0.6f, 0.6f), RED);
    EXPECT_EQ(at(0.6f, -0.6f), RED);
    EXPECT_EQ(at(0, 0), RED);
    EXPECT_EQ(at(-1.5f, 0), BLACK);
    EXPECT_EQ(at(0, 1.5f), BLACK);
    const int covered = countPixels(RED);
    // Two units cover 2 / 2.0711 * 32, about 31 pixels. The tolerance of 80 allows one pixel more
    // or less on both sides, as 32 * 32 is 63 above 961 and 30 * 30 is 61 below it.
    EXPECT_NEAR(covered, 31 * 31, 80);

    // Moving the model's transform moves what is drawn (the display list stays).
    const float position[3] = {1.0f, 0, 0};
    // The square now spans x from 0 to 2, still inside the visible 2.07, so the covered area
    // should hardly change.
    model->getComponentTransform()->getPosition()->setValues(position, 3);
    renderFrame();
    EXPECT_EQ(at(-0.6f, 0), BLACK);
    EXPECT_EQ(at(1.6f, 0), RED);
    EXPECT_NEAR(countPixels(RED), covered, 40);
}

TEST_F(GLModelDisplayTest, APrimitiveCubeIsDrawnWhereItsModelIs)
{
    tPointer<cPrimitiveModel> cube(new cPrimitiveModel());
    cube->setIdentifier(new zebCore::cString(cPrimitiveModel::CUBE));
    cube->setSize(new zebCore::cNumber<float>(1));
    show(cube.get(), GREEN_4);
    const float position[3] = {-1.0f, 0, 0};
    cube->getComponentTransform()->getPosition()->setValues(position, 3);
    renderFrame();
    EXPECT_EQ(at(-1.0f, 0), GREEN);
    // The mirrored position must stay empty, which rules out a cube drawn at the wrong side or far
    // too large.
    EXPECT_EQ(at(1.0f, 0), BLACK);
}

TEST_F(GLModelDisplayTest, TheLibrarysTextureIsDrawnOnTheMesh)
{
    producer->files["square.obj"] = SQUARE;
    producer->files["square.mtl"] = "map_Kd quadrants.png\n";
    producer->files["quadrants.png"] = quadrantsPNG();
    tPointer<cObjectModel> model = objectModel("square.obj");
    show(model.get());
    // Separates a texture that was never loaded from one that was loaded but drawn wrongly.
    ASSERT_NE(modelTest::find<cTexture>(model->getModelSceneGraph()), nullptr);
    renderFrame();
    // Texture coordinate t = 0 is the picture's first row.
    EXPECT_EQ(at(-0.5f, -0.5f), RED);
    // The point (0.5, -0.5) has texture coordinates (0.75, 0.25), the middle of the top right
    // block. The picture therefore appears with its first row at the bottom, and sampling block
    // centres keeps neighbouring colours out.
    EXPECT_EQ(at(0.5f, -0.5f), GREEN);
    EXPECT_EQ(at(-0.5f, 0.5f), BLUE);
    EXPECT_EQ(at(0.5f, 0.5f), WHITE);
    // Drawn again from the display list, the same.
    renderFrame();
    EXPECT_EQ(at(0.5f, -0.5f), GREEN);
    EXPECT_EQ(at(-0.5f, 0.5f), BLUE);
}

TEST_F(GLModelDisplayTest, AMeshUnderTwoTextureSetsIsDrawnWithoutTextureCoordinates)
{
    // Parsed once for its lists, then hung below two textured branches by hand.
    producer->files["square.obj"] = SQUARE;
    producer->files["square.mtl"] = "map_Kd quadrants.png\n";
    producer->files["quadrants.png"] = quadrantsPNG();
    tPointer<cObjectModel> model = objectModel("square.obj");
    cSceneGraph* parsed = model->getModelSceneGraph();
    auto* texture = modelTest::find<cTexture>(parsed);
    auto* coordinates = modelTest::find<zebGeometry::cTextureCoordinatesList>(parsed);
    // Two index lists are in the parsed graph, and the search returns the one for texture
    // coordinates first, the one for vertices second.
    auto* textureIndices = modelTest::find<zebGeometry::cIndexList>(parsed, 0);
    auto* vertexIndices = modelTest::find<zebGeometry::cIndexList>(parsed, 1);
    auto* vertices = modelTest::find<zebGeometry::cVertexList>(parsed);
    // The pointers are cloned from below, so a missing node has to end the test here.
    ASSERT_TRUE(texture && coordinates && textureIndices && vertexIndices && vertices);

    struct sCase
    {
        const char* name;
        int sets;
        bool textured;
    };
    // The single set comes first as a control: it proves that a tree built by hand does show the
    // picture, so its absence in the second case is down to the second set.
    for (const sCase& c : {sCase{"one set", 1, true}, sCase{"two sets", 2, false}}) {
        // Clears the previous case's tree, so that its mesh cannot cover or stand in for the new
        // one.
        root->setChildren(nullptr);
        auto* material = new cMaterial(true);
        material->getDiffuseColor()->setValues(WHITE_4.data(), 4);
        cSceneNode* node = root->addChild(material);
        for (int i = 0; i < c.sets; ++i) {
            // Each level hangs below the one before, so with two sets the mesh has two textures
            // and two coordinate lists among its ancestors. Clones are used because the same nodes
            // are needed again in the next round and still belong to the parsed graph.
            node = node->addChild(texture->clone());
            node = node->addChild(textureIndices->clone());
            node = node->addChild(coordinates->clone());
        }
        node = node->addChild(vertexIndices->clone());
        node->addChild(vertices->clone());
        // The tree was replaced by hand, so the GL side is rebuilt from it before the frame is
        // drawn.
        renderer->buildGLSceneGraph();
        renderFrame();
        // Without coordinates every corner takes the texture at one point: no picture.
        const tPixel lowerLeft = at(-0.5f, -0.5f);
        if (c.textured) {
            EXPECT_EQ(lowerLeft, RED) << c.name;
        }
        // With two sets the other three quadrants are compared with the lower left one: the square
        // must be uniform, whichever colour that is.
        EXPECT_EQ(at(0.5f, -0.5f), c.textured ? GREEN : lowerLeft) << c.name;
        EXPECT_EQ(at(-0.5f, 0.5f), c.textured ? BLUE : lowerLeft) << c.name;
        EXPECT_EQ(at(0.5f, 0.5f), c.textured ? WHITE : lowerLeft) << c.name;
    }
}
