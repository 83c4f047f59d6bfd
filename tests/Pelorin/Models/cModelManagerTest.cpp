/*
 * Reads a two-model XML list into a model manager and checks how placed states turn into scene
 * subtrees, bounding boxes and display text. The fixture writes the files first and builds the
 * manager from them; the placement tests then make states, add them to the manager's list and look
 * at the scene graph the manager keeps beside it. There a state gets its scene node by being
 * added, so nodes are read only afterwards. The last test needs no manager: it works on a bare
 * state and sets the node by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Graphics/Models/cModelsXMLDeserializerHandler.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cMaterial.h"
#include "IO/support/IOTestSupport.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/Models/cModelState.h"
#include "Pelorin/Models/cModelStateStringFormatter.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace modelManagerTest {

using Pelorin::cModelManager;
using Pelorin::cModelState;
using Pelorin::cModelStateStringFormatter;
using zebTypes::tPointer;

// One entry of each kind. The ObjectModel's Location is a bare file name; SetUp writes skull.obj,
// a single triangle, into the same folder as the list.
const char* const MODELS =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Models version=\"2.0\">"
    "<PrimitiveModel><Name>Cube</Name><Identifier>net.halvane.models.primitives.cube</Identifier><Size>2</Size></PrimitiveModel>"
    "<ObjectModel><Name>Skull</Name><Identifier>net.example.skull</Identifier><Location>skull.obj</Location></ObjectModel>"
    "</Models>\n";

class ModelManagerTest : public ioTest::FolderFixture
{
protected:
    // The handler and both files have to be in place before the manager is built: its constructor
    // gets only the URI, and the tests expect the models right afterwards.
    void SetUp() override
    {
        FolderFixture::SetUp();
        zebXML::cXMLDeserializer::registerHandler(new zebGraphics::cModelsXMLDeserializerHandler());
        write("models.xml", MODELS);
        write("skull.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
        manager = new cModelManager(uri("models.xml"));
    }
    void TearDown() override
    {
        manager = nullptr;
        FolderFixture::TearDown();
    }
    zebIO::cURI uri(const std::string& name) const
    {
        return zebIO::cURI(zebCore::cStringBase("file://" + path(name)));
    }
    // Returns a raw pointer for the caller to put in a tPointer. A bare cModelState has no
    // position, so the default placement is what lets a test move the state through getPosition().
    static cModelState* state(const char* identifier, bool colour = false)
    {
        auto* s = new cModelState();
        s->setModelIdentifier(new zebCore::cString(identifier));
        s->createDefaultPlacement();
        if (colour)
            s->setColor(new zebMath::cColor4<float>(1.0f, 0.0f, 0.0f, 1.0f));
        return s;
    }
    zebCore::cList<zebGraphics::cSceneNode*>* top() const { return manager->getSceneGraph()->getRoot()->getChildren(); }
    static std::string nameOf(zebGraphics::cSceneNode* node)
    {
        const zebCore::cString* name = node->getElement()->getName();
        return name != nullptr ? name->toStdString() : "";
    }

    tPointer<cModelManager> manager;
};

TEST_F(ModelManagerTest, PlacedStatesGetTheirSubtreesInTheOrderTheyWereAdded)
{
    ASSERT_NE(manager->getModels(), nullptr);
    EXPECT_EQ(manager->getModels()->size(), 2);
    EXPECT_NE(manager->getModel(zebCore::cString("net.example.skull")), nullptr);
    EXPECT_EQ(manager->getModel(zebCore::cString("NET.EXAMPLE.SKULL")), nullptr);
    tPointer<cModelState> skull(state("net.example.skull"));
    tPointer<cModelState> cube(state("net.halvane.models.primitives.cube", true));
    tPointer<cModelState> second(state("net.example.skull"));
    manager->getModelStates()->add(skull);
    manager->getModelStates()->add(cube);
    // Inserted first in the list, appended in the scene.
    manager->getModelStates()->insert(0, second);
    // After the insert the list reads second, skull, cube, but the scene reads skull, cube,
    // second: an index into one must not be used on the other.
    ASSERT_EQ(top()->size(), 3);
    EXPECT_EQ(top()->get(0), skull->getSceneNode());
    EXPECT_EQ(top()->get(1), cube->getSceneNode());
    EXPECT_EQ(top()->get(2), second->getSceneNode());
    EXPECT_EQ(nameOf(top()->get(0)), "Pelorin Model - net.example.skull");
    // The coloured placement has its material between the model node and the model.
    zebGraphics::cSceneNode* material = cube->getSceneNode()->getChildren()->get(0);
    auto* m = dynamic_cast<zebGraphics::cMaterial*>(material->getElement());
    ASSERT_NE(m, nullptr);
    // Compares pointers: the material refers to the state's own colour object, not to a copy with
    // equal values.
    EXPECT_EQ(m->getAmbientColor(), cube->getColor());
    EXPECT_EQ(m->getDiffuseColor(), cube->getColor());
    EXPECT_FALSE(m->getIsColorMaterial()->get());
    // Two placements of one model hang the model's one root.
    zebGraphics::cSceneNode* modelRoot = manager->getModel(zebCore::cString("net.example.skull"))->getModelSceneGraph()->getRoot();
    // One node hangs under two parents, so the graph is not a tree, and a change to the model's
    // root shows in both placements.
    EXPECT_EQ(skull->getSceneNode()->getChildren()->get(0), modelRoot);
    EXPECT_EQ(second->getSceneNode()->getChildren()->get(0), modelRoot);

    // The transform holds the state's own point: moving it moves the model.
    auto* descriptor = dynamic_cast<zebGraphics::cTransformGraphicsObject*>(skull->getSceneNode()->getElement());
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->getComponentTransform()->getPosition(), skull->getPosition());
    skull->getPosition()->setValue(0, 5.0f);
    // Row 0, column 3 is the x translation: component 0 set to 5 turns up there without the
    // manager being told of the move.
    EXPECT_FLOAT_EQ(descriptor->getComponentTransform()->getMatrix()(0, 3), 5.0f);

    // Removing a range takes the subtrees away; the states keep their nodes.
    manager->getModelStates()->removeAt(1);
    // In the list second, skull, cube the index 1 is skull, which leaves cube and second in the
    // scene.
    EXPECT_EQ(top()->size(), 2);
    EXPECT_EQ(top()->indexOf(skull->getSceneNode()), -1);
    EXPECT_NE(skull->getSceneNode(), nullptr);
    // A state of an unknown model gets no subtree.
    tPointer<cModelState> unknown(state("net.example.none"));
    manager->getModelStates()->add(unknown);
    EXPECT_EQ(top()->size(), 2);
    EXPECT_EQ(unknown->getSceneNode(), nullptr);
}

TEST_F(ModelManagerTest, TheSelectedPlacementShowsItsBoundingBox)
{
    tPointer<cModelState> a(state("net.example.skull"));
    tPointer<cModelState> b(state("net.halvane.models.primitives.cube"));
    manager->getModelStates()->add(a);
    manager->getModelStates()->add(b);
    // Uses the scene node and the cast's result unchecked, so it may only be given states already
    // placed with a known model; an unplaced state has a null node.
    auto box = [](cModelState* s) {
        return dynamic_cast<zebGraphics::cTransformGraphicsObject*>(s->getSceneNode()->getElement())->getDrawLocalBoundingBox()->get();
    };
    EXPECT_TRUE(manager->setSelectedModelState(a));
    EXPECT_TRUE(box(a));
    manager->setSelectedModelState(b);
    EXPECT_FALSE(box(a));
    EXPECT_TRUE(box(b));
    // Here the old and the new selection are the same state. Switching the old box off after
    // switching the new one on would leave it without a box.
    manager->setSelectedModelState(b);
    EXPECT_TRUE(box(b));
    manager->setSelectedModelState(nullptr);
    EXPECT_FALSE(box(b));
    EXPECT_EQ(manager->getSelectedModelState(), nullptr);
}

TEST_F(ModelManagerTest, AFileThatGivesNoListLeavesNoModels)
{
    // The first document is well-formed, but its root is a single Model instead of a Models list,
    // so even its identifier x cannot be looked up afterwards.
    for (const char* document : {"<Model version=\"2.0\"><Name>One</Name><Identifier>x</Identifier><Location>skull.obj</Location></Model>",
                                 "not a models file"}) {
        write("other.xml", document);
        tPointer<cModelManager> other(new cModelManager(uri("other.xml")));
        EXPECT_EQ(other->getModels(), nullptr) << document;
        EXPECT_EQ(other->getModel(zebCore::cString("x")), nullptr);
        EXPECT_NE(other->getModelStates(), nullptr);
    }
    tPointer<cModelManager> missing(new cModelManager(uri("missing.xml")));
    EXPECT_EQ(missing->getModels(), nullptr);
}

TEST_F(ModelManagerTest, TheFormatterShowsTheModelsName)
{
    tPointer<cModelStateStringFormatter> withManager(new cModelStateStringFormatter(manager));
    tPointer<cModelStateStringFormatter> without(new cModelStateStringFormatter());
    tPointer<cModelState> skull(state("net.example.skull"));
    tPointer<cModelState> unknown(state("net.example.none"));
    tPointer<cModelState> empty(state(""));
    tPointer<cModelState> none(new cModelState());
    // The trailing blank belongs to the format. With a manager the model's name is shown, without
    // one the identifier; a manager that does not know the identifier gives empty text and does
    // not fall back to the identifier.
    EXPECT_EQ(withManager->format(skull).toStdString(), "Skull ");
    EXPECT_EQ(without->format(skull).toStdString(), "net.example.skull ");
    EXPECT_EQ(withManager->format(unknown).toStdString(), "");
    for (cModelStateStringFormatter* f : {withManager.get(), without.get()}) {
        EXPECT_EQ(f->format(empty).toStdString(), "");
        EXPECT_EQ(f->format(none).toStdString(), "");
        EXPECT_EQ(f->format(nullptr).toStdString(), "");
    }
    tPointer<zebCore::cString> other(new zebCore::cString("text"));
    EXPECT_EQ(withManager->format(other).toStdString(), "text");
}

TEST(ModelStateTest, SettersCopiesAndReflection)
{
    tPointer<cModelState> s(new cModelState());
    EXPECT_EQ(s->getPosition(), nullptr);
    EXPECT_FALSE(s->toString().isEmpty());
    tPointer<zebMath::cPoint3<float>> point(new zebMath::cPoint3<float>(1, 2, 3));
    EXPECT_TRUE(s->setPosition(point));
    // Setting the point already held also returns true, so the result does not tell whether
    // anything changed.
    EXPECT_TRUE(s->setPosition(point));
    EXPECT_EQ(s->getPosition(), point.get());
    // A point for the orientation clears it.
    s->setOrientation(new zebMath::cQuaternion<float>(0, 0, 0, 1));
    s->setPropertyValue(cModelState::ORIENTATION_PROPERTY, point);
    EXPECT_EQ(s->getOrientation(), nullptr);
    s->setModelIdentifier(new zebCore::cString("m"));
    s->setColor(new zebMath::cColor4<float>(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(s->toString().toStdString(), "m");
    EXPECT_EQ(s->getPropertyValue(cModelState::POSITION_PROPERTY), point.get());
    // Gives the original a node, so that the copy's null node below shows that copying leaves it
    // behind.
    s->setSceneNode(new zebGraphics::cSceneNode());
    tPointer<cModelState> copy(new cModelState(*s));
    EXPECT_NE(copy->getPosition(), s->getPosition());
    EXPECT_FLOAT_EQ(copy->getPosition()->y, 2.0f);
    EXPECT_NE(copy->getColor(), s->getColor());
    EXPECT_EQ(copy->getModelIdentifier()->toStdString(), "m");
    EXPECT_EQ(copy->getOrientation(), nullptr);
    EXPECT_EQ(copy->getSceneNode(), nullptr);
    // Replaces what the copy took over: x goes from 1 to 0, and the missing orientation becomes
    // the identity, with w at 1.
    copy->createDefaultPlacement();
    EXPECT_FLOAT_EQ(copy->getOrientation()->w, 1.0f);
    EXPECT_FLOAT_EQ(copy->getPosition()->x, 0.0f);
}

} // namespace modelManagerTest
