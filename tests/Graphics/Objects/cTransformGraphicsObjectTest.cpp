/*
 * Checks a transform node that has two boxes: a local one, and the inherited one, which is the
 * local box carried through the component transform. The node follows the local box's points and
 * the transform, so a write to either updates the inherited box in place. Replacing the transform
 * moves that listening to the new object. The remaining tests cover null handling and events in
 * the setters, cloning through a descriptor node, and a scene graph view's answer when asked for a
 * camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using sceneTest::boxOf;
using sceneTest::tBox;
using zebTypes::tPointer;

namespace {

class TransformGraphicsObjectTest : public sceneTest::cPoolTest
{
};

} // namespace

TEST_F(TransformGraphicsObjectTest, TheInheritedBoxIsTheLocalBoxCarriedThroughTheTransform)
{
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    EXPECT_EQ(node->getComponentTransform()->getMatrix(), zebMath::Matrix4<float>());
    EXPECT_EQ(boxOf(node->getLocalBoundingBox()), (tBox{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{0, 0, 0, 0, 0, 0}));
    // The scene node writes the children's box into the local box's points.
    EXPECT_EQ(node->getBoundingBoxMinimum(), node->getLocalBoundingBox()->getMinimumPoint());
    EXPECT_EQ(node->getBoundingBoxMaximum(), node->getLocalBoundingBox()->getMaximumPoint());

    zebMathTest::cRecorder recorder;
    // Listens to a corner of the inherited box, not to the node, because an update writes into the
    // corner points and keeps the box object.
    recorder.listenTo(node->getBoundingBox()->getMaximumPoint());
    zebGeometry::cBoundingBox* inherited = node->getBoundingBox();
    const float one[3] = {1, 1, 1};
    node->getLocalBoundingBox()->getMaximumPoint()->setValues(one, 3);
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{0, 0, 0, 1, 1, 1}));
    const float two[3] = {2, 2, 2};
    node->getComponentTransform()->getScale()->setValues(two, 3);
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{0, 0, 0, 2, 2, 2}));
    const float moved[3] = {1, -1, 3};
    node->getComponentTransform()->getPosition()->setValues(moved, 3);
    // Scale comes before position: the local 0 to 1 becomes 0 to 2 and is then moved by (1, -1,
    // 3). If the move were scaled too, x would start at 2 and not at 1.
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{1, -1, 3, 3, 1, 5}));
    // The box object stays; its points report the moves.
    EXPECT_EQ(node->getBoundingBox(), inherited);
    // One event for each of the three writes above, even though setValues changes three
    // coordinates at once. The maximum went to (1, 1, 1), then (2, 2, 2), then (3, 1, 5).
    EXPECT_EQ(recorder.count("property"), 3);
    // getBoundingBoxMinimum() answers from the local box, where x is still 0, while the inherited
    // box starts at 1.
    EXPECT_NE(node->getBoundingBoxMinimum()->x, node->getBoundingBox()->getMinimumPoint()->x);
    // A mirror turns the box inside out but keeps it axis-aligned and ordered.
    const float mirror[3] = {-1, 1, 1};
    // In x, 0 to 1 becomes -1 to 0, and the move by 1 brings it to 0 to 1. The corners are sorted
    // again after the transform; carried over as they are, the minimum x would be 1 and the
    // maximum 0.
    node->getComponentTransform()->getScale()->setValues(mirror, 3);
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{0, -1, 3, 1, 0, 4}));
    recorder.stopListening(node->getBoundingBox()->getMaximumPoint());
}

TEST_F(TransformGraphicsObjectTest, ReplacingTheTransformMovesTheListening)
{
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    // A unit box at the origin makes the results easy to read: as long as only the position
    // changes, the inherited minimum equals the position.
    sceneTest::setBox(node->getLocalBoundingBox(), {0, 0, 0, 1, 1, 1});
    zebMathTest::cRecorder recorder;
    node->addPropertyChangeListener(&recorder);
    zebMath::cComponentTransform<float>* old = node->getComponentTransform();

    // Null is refused without an event, and the box is recomputed all the same.
    sceneTest::setBox(node->getBoundingBox(), {9, 9, 9, 9, 9, 9});
    EXPECT_FALSE(node->setComponentTransform(nullptr));
    EXPECT_EQ(node->getComponentTransform(), old);
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(recorder.count("property"), 0);
    // Handing over the transform already held succeeds but is not a change, so no event follows.
    EXPECT_TRUE(node->setComponentTransform(old));
    EXPECT_EQ(recorder.count("property"), 0);

    tPointer<zebMath::cComponentTransform<float>> replacement(new zebMath::cComponentTransform<float>());
    // Set before the node knows this transform, so the node cannot hear it as a change. The box
    // can only reach 10 to 11 if the setter itself recomputes it.
    replacement->getPosition()->setValue(0, 10.0f);
    EXPECT_TRUE(node->setComponentTransform(replacement));
    ASSERT_EQ(recorder.count("property"), 1);
    EXPECT_EQ(recorder.log[0].property, cTransformGraphicsObject::COMPONENT_TRANSFORM_PROPERTY);
    EXPECT_EQ(recorder.log[0].oldValue, old);
    EXPECT_EQ(recorder.log[0].newValue, replacement.get());
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{10, 0, 0, 11, 1, 1}));
    // The old transform no longer moves the box; the new one does.
    old->getPosition()->setValue(1, 5.0f);
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{10, 0, 0, 11, 1, 1}));
    replacement->getPosition()->setValue(2, 2.0f);
    EXPECT_EQ(boxOf(node->getBoundingBox()), (tBox{10, 0, 2, 11, 1, 3}));
    // Without an inherited box nothing is written, and nothing breaks.
    EXPECT_TRUE(node->setBoundingBox(nullptr));
    replacement->getPosition()->setValue(2, 4.0f);
    // The box stays null after the write to the transform. A cube in the same state makes itself a
    // new box, but this node does not.
    EXPECT_EQ(node->getBoundingBox(), nullptr);
    node->removePropertyChangeListener(&recorder);
}

TEST_F(TransformGraphicsObjectTest, SettersRefuseNullWhereTheyMustAndFireOnlyForAnotherObject)
{
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    zebMathTest::cRecorder recorder;
    node->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(node->setEnabled(nullptr));
    EXPECT_FALSE(node->setDrawBoundingBox(nullptr));
    EXPECT_FALSE(node->setName(nullptr));
    EXPECT_FALSE(node->setDrawLocalBoundingBox(nullptr));
    // True means that the value was accepted, not that something changed: passing the object
    // already held gives true without an event.
    EXPECT_TRUE(node->setEnabled(node->getEnabled()));
    EXPECT_TRUE(node->setName(node->getName()));
    EXPECT_EQ(recorder.count("property"), 0);
    EXPECT_NE(node->getEnabled(), nullptr);

    tPointer<zebCore::cBoolean> off(new zebCore::cBoolean(false));
    EXPECT_TRUE(node->setDrawLocalBoundingBox(off));
    // The bounding box may be taken away with null, unlike the value objects refused above, and
    // this is reported as an event.
    EXPECT_TRUE(node->setBoundingBox(nullptr));
    ASSERT_EQ(recorder.count("property"), 2);
    EXPECT_EQ(recorder.log[0].property, cTransformGraphicsObject::DRAW_LOCAL_BOUNDING_BOX_PROPERTY);
    EXPECT_EQ(recorder.log[1].property, cGraphicsObject::BOUNDING_BOX_PROPERTY);
    EXPECT_EQ(recorder.log[1].newValue, nullptr);
    EXPECT_EQ(recorder.count("vetoable"), 0);
    // Without a box the element answers no corners; the transform node still has its local box.
    EXPECT_EQ(node->getPropertyValue(cGraphicsObject::BOUNDING_BOX_PROPERTY), nullptr);
    EXPECT_NE(node->getBoundingBoxMinimum(), nullptr);
    EXPECT_EQ(node->getPropertyValue(cTransformGraphicsObject::DRAW_LOCAL_BOUNDING_BOX_PROPERTY), off.get());
    // The generic getter answers the properties this class adds as well as the inherited ones,
    // again with the held object itself.
    EXPECT_EQ(node->getPropertyValue(cTransformGraphicsObject::COMPONENT_TRANSFORM_PROPERTY),
              node->getComponentTransform());
    node->removePropertyChangeListener(&recorder);
}

TEST_F(TransformGraphicsObjectTest, ClonesAreIndependentCopiesThatShareOnlyTheDescriptorType)
{
    tPointer<cDescriptorGraphicsObject> source(new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::SUB_MODEL.get()));
    source->getEnabled()->set(false);
    source->getPickable()->set(false);
    source->getName()->set(zebCore::cString("arm"));
    sceneTest::setBox(source->getLocalBoundingBox(), {0, 0, 0, 1, 2, 3});
    // Moves the source's inherited box to 1 to 2 in x, a position the copy leaves later on.
    source->getComponentTransform()->getPosition()->setValue(0, 1.0f);

    tPointer<cGraphicsObject> made(source->clone());
    auto* copy = dynamic_cast<cDescriptorGraphicsObject*>(made.get());
    ASSERT_NE(copy, nullptr);
    // The type is one of a fixed set of constants, so the clone points to the same object. The
    // flags, transform and local box checked below must be separate objects with equal contents.
    EXPECT_EQ(copy->getType(), cDescriptorGraphicsObjectType::SUB_MODEL.get());
    EXPECT_FALSE(copy->getEnabled()->get());
    EXPECT_FALSE(copy->getPickable()->get());
    EXPECT_EQ(copy->getName()->toStdString(), "arm");
    EXPECT_EQ(boxOf(copy->getLocalBoundingBox()), (tBox{0, 0, 0, 1, 2, 3}));
    EXPECT_NE(copy->getEnabled(), source->getEnabled());
    EXPECT_NE(copy->getComponentTransform(), source->getComponentTransform());
    EXPECT_NE(copy->getLocalBoundingBox(), source->getLocalBoundingBox());
    // The copy keeps its own box in step with its own transform.
    copy->getComponentTransform()->getPosition()->setValue(0, 5.0f);
    // The copied local box of 1, 2, 3 moved by 5 in x gives 5 to 6. The source stays at 1 to 2, so
    // each node follows its own transform.
    EXPECT_EQ(boxOf(copy->getBoundingBox()), (tBox{5, 0, 0, 6, 2, 3}));
    EXPECT_EQ(boxOf(source->getBoundingBox()), (tBox{1, 0, 0, 2, 2, 3}));

    EXPECT_FALSE(copy->setType(nullptr));
    // Gives the copy another constant to point to and leaves the shared SUB_MODEL object
    // untouched, so the source keeps its type.
    EXPECT_TRUE(copy->setType(cDescriptorGraphicsObjectType::MODEL.get()));
    EXPECT_EQ(source->getType(), cDescriptorGraphicsObjectType::SUB_MODEL.get());

    std::vector<std::string> names;
    const auto* values = cDescriptorGraphicsObjectType::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        names.push_back(values->get(i)->toString().toStdString());
    // Fixes both the words and their order in the list of values.
    EXPECT_EQ(names, (std::vector<std::string>{"model", "sub model", "primitive"}));
}

TEST_F(TransformGraphicsObjectTest, ASceneGraphViewHasNoCameraUnlessItSaysSo)
{
    // Supplies the scene graph functions but leaves getCamera() alone, so the calls below reach
    // the answer inherited from cSceneGraphView.
    class cView : public cSceneGraphView
    {
    public:
        int getSceneGraphCount() const override { return 1; }
        zebCore::cString getSceneGraphName(const int&) const override { return zebCore::cString("scene"); }
        cSceneGraph* getSceneGraph(const int&) const override { return nullptr; }
    };
    cView view;
    // The view reports one scene graph, so of -1, 0, 1 and 2 only 0 is a valid index. The others
    // show that an index outside the range is answered with null as well.
    for (int i = -1; i < 3; ++i)
        EXPECT_EQ(view.getCamera(i), nullptr);
    EXPECT_EQ(cSceneGraphView::SCENE_GRAPH_PROPERTY->getName().toStdString(), "scene graph");
}
