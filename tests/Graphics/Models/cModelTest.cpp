/*
 * Covers models from their names to the scene graphs they supply. A plain model has no graph, a
 * primitive one picks a shape by its identifier, and an object model joins the files it lists
 * under one root. Settings such as size, producer and locations are given before the graph is
 * asked for, because an object model keeps the graph it has once built. The element at a graph's
 * root shares the model's transform object, so moving the model moves its tree, and a clone needs
 * a root and a transform of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Graphics/Models/cModel.h"
#include "Graphics/Models/cObjectModel.h"
#include "Graphics/Models/cPrimitiveModel.h"
#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/ModelTestSupport.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/support/IOTestSupport.h"

namespace modelTestCases {

using namespace zebGraphics;
using zebTypes::tPointer;

zebCore::cString* text(const char* value) { return new zebCore::cString(value); }

// Asking for the graph may build it, so the model's settings must be complete before this call.
// The answer is null without a graph or a root, or when the root holds an element of another
// class.
cDescriptorGraphicsObject* rootOf(cModel* model)
{
    cSceneGraph* graph = model->getModelSceneGraph();
    return graph != nullptr && graph->getRoot() != nullptr
               ? dynamic_cast<cDescriptorGraphicsObject*>(graph->getRoot()->getElement())
               : nullptr;
}

// A node may have no child list at all, which counts as having no children. The pointers are plain
// ones into the tree, so the vector is of use only while the graph exists.
std::vector<cSceneNode*> childrenOf(cSceneNode* node)
{
    std::vector<cSceneNode*> children;
    if (const zebCore::cList<cSceneNode*>* list = node->peekChildren())
        for (int i = 0; i < list->size(); ++i)
            children.push_back(list->get(i));
    return children;
}

// Keeps the order given. Empty braces make an empty list and not null, which the object model test
// needs as a case of its own.
zebCore::cList<zebIO::cUNCPath*>* locations(std::initializer_list<const char*> paths)
{
    auto* list = new zebCore::cArrayList<zebIO::cUNCPath*>(0);
    for (const char* path : paths)
        list->add(new zebIO::cUNCPath(zebCore::cStringBase(path)));
    return list;
}

class cModelTest : public ioTest::FolderFixture
{
};

} // namespace modelTestCases

using namespace modelTestCases;

TEST_F(cModelTest, TheTextFormIsTheNameElseTheIdentifier)
{
    tPointer<cModel> model(new cModel());
    EXPECT_EQ(model->toString().toStdString(), "");
    model->setIdentifier(text("net.example.skull"));
    EXPECT_EQ(model->toString().toStdString(), "net.example.skull");
    model->setName(text("Skull"));
    EXPECT_EQ(model->toString().toStdString(), "Skull");
    // Null is a valid name, and clearing it brings the identifier back as the text form. The
    // identifier itself refuses null and keeps its old value.
    EXPECT_TRUE(model->setName(nullptr));
    EXPECT_EQ(model->toString().toStdString(), "net.example.skull");
    EXPECT_FALSE(model->setIdentifier(nullptr));
    EXPECT_EQ(model->getIdentifier()->toStdString(), "net.example.skull");

    // The generic access: a value of another class clears the name, is refused as identifier
    // and sets no scene graph.
    EXPECT_TRUE(model->setPropertyValue(cModel::NAME_PROPERTY, text("Named")));
    EXPECT_EQ(model->getPropertyValue(cModel::NAME_PROPERTY), model->getName());
    // The outcomes match those of null above: the name takes it and is cleared, the identifier
    // turns it down.
    EXPECT_TRUE(model->setPropertyValue(cModel::NAME_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(model->getName(), nullptr);
    EXPECT_FALSE(model->setPropertyValue(cModel::IDENTIFIER_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_TRUE(model->setPropertyValue(cModel::MODEL_SCENE_GRAPH_PROPERTY, new cSceneGraph()));
    EXPECT_NE(model->getModelSceneGraph(), nullptr);
    EXPECT_TRUE(model->setPropertyValue(cModel::MODEL_SCENE_GRAPH_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(model->getPropertyValue(cModel::MODEL_SCENE_GRAPH_PROPERTY), nullptr);
    // The class object reports that it cannot make a cModel, although the test has made one
    // directly with new.
    EXPECT_FALSE(cModel::ZEB_CLASS->isInstantiable());
    EXPECT_TRUE(cObjectModel::ZEB_CLASS->isInstantiable());
}

TEST_F(cModelTest, APlainModelHasNoSceneGraphButKeepsItsTransform)
{
    tPointer<cModel> model(new cModel());
    EXPECT_EQ(model->getModelSceneGraph(), nullptr);
    // Asked a second time to show that the first call left nothing behind that would change the
    // answer.
    EXPECT_EQ(model->getModelSceneGraph(), nullptr);
    tPointer<zebMath::cComponentTransform<float>> transform(new zebMath::cComponentTransform<float>());
    EXPECT_FALSE(model->setComponentTransform(nullptr));
    EXPECT_TRUE(model->setComponentTransform(transform.get()));
    // The model keeps the object it is given and not a copy of its values, so the holder of the
    // transform can go on moving the model through it.
    EXPECT_EQ(model->getComponentTransform(), transform.get());
}

TEST_F(cModelTest, PrimitivesAreChosenByTheirIdentifiersPrefix)
{
    struct sCase
    {
        const char* identifier;
        bool graph;
        const char* shape; // the root's only child, or "" for none
    };
    // The match is on the start of the identifier and heeds case. "cube.large" still begins like
    // the cube and gives one; "cone" shares just the common part and gets a root without a child;
    // an identifier outside that part, or in capitals, gets no graph.
    const sCase cases[] = {
        {"net.halvane.models.primitives.cube", true, "cCube"},
        {"net.halvane.models.primitives.sphere", true, "cSphere"},
        {"net.halvane.models.primitives.axes", true, "cLightingRendererControl"},
        {"net.halvane.models.primitives.cube.large", true, "cCube"},
        {"net.halvane.models.primitives", true, ""},
        {"net.halvane.models.primitives.cone", true, ""},
        {"NET.HALVANE.MODELS.PRIMITIVES.CUBE", false, ""},
        {"net.example.cube", false, ""},
        {"", false, ""},
    };
    for (const sCase& c : cases) {
        tPointer<cPrimitiveModel> model(new cPrimitiveModel());
        model->setIdentifier(text(c.identifier));
        cSceneGraph* graph = model->getModelSceneGraph();
        ASSERT_EQ(graph != nullptr, c.graph) << c.identifier;
        if (graph == nullptr)
            continue;
        cDescriptorGraphicsObject* root = rootOf(model.get());
        ASSERT_NE(root, nullptr) << c.identifier;
        EXPECT_EQ(root->getType(), cDescriptorGraphicsObjectType::PRIMITIVE.get()) << c.identifier;
        // One shared object, not equal values: a change to the model's transform is a change to
        // the root's.
        EXPECT_EQ(root->getComponentTransform(), model->getComponentTransform()) << c.identifier;
        const std::vector<cSceneNode*> children = childrenOf(graph->getRoot());
        if (*c.shape == '\0') {
            EXPECT_TRUE(children.empty()) << c.identifier;
            continue;
        }
        ASSERT_EQ(children.size(), 1u) << c.identifier;
        // Comparing the short class name lets the table hold the expected shape as plain text.
        EXPECT_EQ(children[0]->getElement()->getClass()->getShortName().toStdString(), c.shape) << c.identifier;
    }

    // Sizes: the default 10, else the model's.
    tPointer<cPrimitiveModel> cube(new cPrimitiveModel());
    cube->setIdentifier(text(cPrimitiveModel::CUBE));
    auto* shape = dynamic_cast<cCube*>(childrenOf(cube->getModelSceneGraph()->getRoot())[0]->getElement());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getXLength()->get(), 10.0f);
    EXPECT_EQ(shape->getZLength()->get(), 10.0f);
    tPointer<cPrimitiveModel> sphere(new cPrimitiveModel());
    sphere->setIdentifier(text(cPrimitiveModel::SPHERE));
    // Set before the graph is asked for, so that the shape is built with it. A sphere takes the
    // size as its radius, here 2.5, whereas a cube takes it as its edge length, 10 by default.
    EXPECT_TRUE(sphere->setPropertyValue(cPrimitiveModel::SIZE_PROPERTY, new zebCore::cNumber<float>(2.5f)));
    auto* ball = dynamic_cast<cSphere*>(childrenOf(sphere->getModelSceneGraph()->getRoot())[0]->getElement());
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getRadius()->get(), 2.5f);
    EXPECT_TRUE(sphere->setPropertyValue(cPrimitiveModel::SIZE_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(sphere->getSize(), nullptr);
    // The axes run from -size to +size.
    tPointer<cPrimitiveModel> axes(new cPrimitiveModel());
    axes->setIdentifier(text(cPrimitiveModel::AXES));
    axes->setSize(new zebCore::cNumber<float>(3));
    cSceneNode* control = childrenOf(axes->getModelSceneGraph()->getRoot())[0];
    // The root's single child is the lighting control, so the three axes are counted one level
    // further down.
    EXPECT_EQ(childrenOf(control).size(), 3u);
}

TEST_F(cModelTest, ACloneOwnsItsOwnTreeAndTransform)
{
    tPointer<cPrimitiveModel> model(new cPrimitiveModel());
    model->setIdentifier(text(cPrimitiveModel::CUBE));
    model->setName(text("Box"));
    // A size of 4 differs from the default 10, so a clone that lost the setting would show it.
    model->setSize(new zebCore::cNumber<float>(4));
    model->setMaterial(new cMaterial(false));
    model->getMaterial()->getTransparency()->set(0.25f);
    // Builds the tree ahead of the clone, so that clone() meets a model that already has one and
    // must not pass its nodes on.
    ASSERT_NE(model->getModelSceneGraph(), nullptr);

    tPointer<cModel> made(model->clone());
    auto* copy = dynamic_cast<cPrimitiveModel*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName()->toStdString(), "Box");
    // Content and pointer are checked in pairs: an equal value in a different object is what tells
    // a copy from a shared part.
    EXPECT_NE(copy->getName(), model->getName());
    EXPECT_EQ(copy->getIdentifier()->toStdString(), cPrimitiveModel::CUBE);
    EXPECT_EQ(copy->getSize()->get(), 4.0f);
    EXPECT_NE(copy->getSize(), model->getSize());
    ASSERT_NE(copy->getMaterial(), nullptr);
    EXPECT_NE(copy->getMaterial(), model->getMaterial());
    EXPECT_EQ(copy->getMaterial()->getTransparency()->get(), 0.25f);

    cSceneNode* original = model->getModelSceneGraph()->getRoot();
    cSceneNode* copied = copy->getModelSceneGraph()->getRoot();
    // Compared at three levels, the root node, its element and the cube below, since sharing the
    // elements would carry a change from one model into the other.
    EXPECT_NE(copied, original);
    EXPECT_NE(copied->getElement(), original->getElement());
    EXPECT_NE(childrenOf(copied)[0]->getElement(), childrenOf(original)[0]->getElement());
    // The copy's transform is its own root's: moving it moves the copy alone.
    EXPECT_EQ(rootOf(copy)->getComponentTransform(), copy->getComponentTransform());
    const float position[3] = {1, 2, 3};
    copy->getComponentTransform()->getPosition()->setValues(position, 3);
    // The copy now stands at x = 1 while the original is still at 0.
    EXPECT_EQ(rootOf(copy)->getComponentTransform()->getPosition()->getValues()[0], 1.0f);
    EXPECT_EQ(rootOf(model.get())->getComponentTransform()->getPosition()->getValues()[0], 0.0f);

    // A model given another transform object hands it to its root.
    tPointer<zebMath::cComponentTransform<float>> moved(new zebMath::cComponentTransform<float>());
    // The tree exists by now, so the setter has to reach the root as well. Kept in the model
    // alone, the new transform would leave the root with the old one.
    EXPECT_TRUE(model->setComponentTransform(moved.get()));
    EXPECT_EQ(rootOf(model.get())->getComponentTransform(), moved.get());
}

TEST_F(cModelTest, AnObjectModelJoinsItsFilesUnderOneRoot)
{
    // Each file holds one vertex with an x of its own, which tells later where a part came from.
    // The text in notes.txt is a valid vertex too, so its name is what keeps it out.
    write("models/a.obj", "v 1 0 0\n");
    write("models/b.obj", "v 2 0 0\n");
    write("models/notes.txt", "v 3 0 0\n");
    // Based on the models folder, so the locations below are given relative to it.
    tPointer<zebIO::cFileInputStreamProducer> producer(
        new zebIO::cFileInputStreamProducer(zebIO::cUNCPath(zebCore::cStringBase(path("models/").c_str()))));

    tPointer<cObjectModel> model(new cObjectModel());
    model->setName(text("Parts"));
    model->setInputStreamProducer(producer.get());
    // A null result is not remembered: after two calls that find no locations, the third one, with
    // files listed, builds the graph.
    EXPECT_EQ(model->getModelSceneGraph(), nullptr); // no locations
    model->setModelLocations(locations({}));
    EXPECT_EQ(model->getModelSceneGraph(), nullptr); // none in the list
    // Two of the four are skipped without harm to the others: notes.txt names no model and
    // gone.obj does not exist.
    model->setModelLocations(locations({"b.obj", "notes.txt", "gone.obj", "a.obj"}));
    cSceneGraph* graph = model->getModelSceneGraph();
    ASSERT_NE(graph, nullptr);
    cDescriptorGraphicsObject* root = rootOf(model.get());
    EXPECT_EQ(root->getType(), cDescriptorGraphicsObjectType::MODEL.get());
    EXPECT_EQ(root->getName()->toStdString(), "Parts");
    EXPECT_EQ(root->getComponentTransform(), model->getComponentTransform());
    const std::vector<cSceneNode*> parts = childrenOf(graph->getRoot());
    ASSERT_EQ(parts.size(), 2u);
    std::vector<std::string> names;
    for (cSceneNode* part : parts) {
        auto* descriptor = dynamic_cast<cDescriptorGraphicsObject*>(part->getElement());
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->getType(), cDescriptorGraphicsObjectType::SUB_MODEL.get());
        names.push_back(descriptor->getName()->toStdString());
        EXPECT_EQ(part->getParent(), graph->getRoot());
    }
    // Parts follow the order of the list, not the alphabet, and are named after their locations.
    EXPECT_EQ(names, (std::vector<std::string>{"b.obj", "a.obj"}));
    // The first vertex list in the tree has x = 2, which is the content of b.obj, the first
    // location.
    EXPECT_EQ(modelTest::values(modelTest::find<zebGeometry::cVertexList>(graph, 0)->getVertices()),
              (std::vector<float>{2, 0, 0}));

    // Built once: later settings do not rebuild it.
    model->setModelLocations(locations({"a.obj"}));
    // The same pointer comes back although the list has changed, so other files have to be set
    // before the graph is first built.
    EXPECT_EQ(model->getModelSceneGraph(), graph);

    // Only unreadable files: the bare root.
    tPointer<cObjectModel> missing(new cObjectModel());
    missing->setInputStreamProducer(producer.get());
    missing->setModelLocations(locations({"gone.obj"}));
    // A list whose files cannot be read differs from an empty list, which gives no graph at all.
    ASSERT_NE(missing->getModelSceneGraph(), nullptr);
    EXPECT_TRUE(childrenOf(missing->getModelSceneGraph()->getRoot()).empty());
    // The model was given no name, and its root then has an empty one and not null.
    EXPECT_EQ(rootOf(missing.get())->getName()->toStdString(), "");
}

TEST_F(cModelTest, AnObjectModelsCopySharesItsProducerAndPaths)
{
    tPointer<zebIO::cFileInputStreamProducer> producer(
        new zebIO::cFileInputStreamProducer(zebIO::cUNCPath(zebCore::cStringBase(path("").c_str()))));
    // Neither listed file exists, and none has to: the settings are compared and no graph is asked
    // for.
    tPointer<cObjectModel> model(new cObjectModel());
    model->setInputStreamProducer(producer.get());
    model->setModelLocations(locations({"a.obj", "b.obj"}));
    tPointer<cModel> made(model->clone());
    auto* copy = dynamic_cast<cObjectModel*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getInputStreamProducer(), producer.get());
    // The copy has a list of its own over the same path objects. Adding to one list leaves the
    // other alone, while a change to a path would show in both.
    ASSERT_NE(copy->getModelLocations(), model->getModelLocations());
    ASSERT_EQ(copy->getModelLocations()->size(), 2);
    EXPECT_EQ(copy->getModelLocations()->get(1), model->getModelLocations()->get(1));

    // Values of another class set null.
    EXPECT_TRUE(model->setPropertyValue(cObjectModel::INPUT_STREAM_PRODUCER_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(model->getInputStreamProducer(), nullptr);
    EXPECT_TRUE(model->setPropertyValue(cObjectModel::MODEL_LOCATIONS_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(model->getPropertyValue(cObjectModel::MODEL_LOCATIONS_PROPERTY), nullptr);
    // Clearing the original's producer does not touch the copy, which holds its own reference.
    EXPECT_EQ(copy->getPropertyValue(cObjectModel::INPUT_STREAM_PRODUCER_PROPERTY), producer.get());
}
