// Old dataset view states inside generic object documents: read into saved states by the
// registered object reader wherever they stand, with the view their area flags name.

#include <gtest/gtest.h>

#include "Pelorin/States/cDatasetViewStateObjectDeserializerHandler.h"
#include "Pelorin/States/cFullState.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/StateTestSupport.h"

namespace datasetViewStateTest {

using Pelorin::cState;
using Pelorin::cViewTemplateType;
using stateTest::tPointer;

// Every test feeds XML content through the generic document reader instead of calling the handler
// under test, so the registered class name, the nesting and the final cast to a state are
// exercised together. SetUp has to run first, since read() relies on what it registers.
class DatasetViewStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration goes through static calls, so it is repeated before each test, each time
        // with a new handler object.
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        // The key is the class name that the element stands for: namespace Pelorin and element
        // PelorinDatasetViewState give Pelorin::cPelorinDatasetViewState. The handler produces a
        // cState under that old name.
        zebXML::cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(
            zebCore::cString("Pelorin::cPelorinDatasetViewState"), new Pelorin::cDatasetViewStateObjectDeserializerHandler());
    }
    // Wraps the content in a one-object document and reads that object. Null means either that
    // nothing was read or that the object is no cState. The name changes the element only, never
    // the namespace.
    static cState* read(const std::string& content, const char* name = "PelorinDatasetViewState")
    {
        return dynamic_cast<cState*>(stateTest::readFirst(std::string("<SerializedObjects><") + name +
                                                          " namespace='Pelorin'>" + content + "</" + name +
                                                          "></SerializedObjects>"));
    }
};

} // namespace datasetViewStateTest

using namespace datasetViewStateTest;

TEST_F(DatasetViewStateTest, ReadsEveryPartAndTheView)
{
    tPointer<cState> state(read(
        "<String property='name' value='first'/><String property='name' value='Heart'/>"
        "<DatasetReference property='dataset reference'><String property='identifier' value='net.halvane.plm'/>"
        "<String property='version' value='2.1'/></DatasetReference>"
        "<Boolean property='control area visible' value='TRUE'/>"
        "<PelorinDissectionAreaState property='pelorin dissection area state'><Number property='angle' value='12.7'/>"
        "<Boolean property='visible' value='1'/><PelorinRenderedSceneViewState property='pelorin rendered scene view "
        "state'><Number property='image scale' value='1.5'/><Number property='surface opacity' value='x'/>"
        "<Point2 property='image location'><Int property='x' value='4'/></Point2><Dimension2 property='component "
        "size'><Int property='width' value='300'/><Int property='height' value='200'/></Dimension2>"
        "</PelorinRenderedSceneViewState></PelorinDissectionAreaState>"
        "<PelorinCrossSectionAreaState property='pelorin cross section area state'><Number property='offsetZ' "
        "value='40'/><Boolean property='axial visible' value='false'/><Boolean property='sagittal visible' "
        "value='false'/><PelorinVolumeDatasetViewState property='pelorin volume dataset view state'><Point property='image "
        "location'/></PelorinVolumeDatasetViewState></PelorinCrossSectionAreaState>"
        "<AnatomicalStructureStateModelState property='anatomical structure state model state'><String property='left "
        "states' value='101,2;'/></AnatomicalStructureStateModelState><!-- comment -->"));
    ASSERT_TRUE(state);
    // The name stands twice in the document; the later value replaces the earlier one.
    EXPECT_EQ(*state->getName(), "Heart");
    EXPECT_EQ(*state->getDatasetReference()->getIdentifier(), "net.halvane.plm");
    EXPECT_EQ(state->getDatasetReference()->getVersion()->toString(), "2.1");
    const Pelorin::cDissectionAreaState* dissection = state->getDissectionAreaState();
    // The angle is a whole number: 12.7 is cut to 12, not rounded to 13.
    EXPECT_EQ(dissection->getAngle()->get(), 12);
    const Pelorin::cRenderedSceneViewState* scene = dissection->getRenderedSceneViewState();
    EXPECT_FLOAT_EQ(scene->getImageScale()->get(), 1.5f);
    // A value that is no number, here x, reads as 0 and does not stop the rest of the scene state
    // from being read.
    EXPECT_FLOAT_EQ(scene->getSurfaceOpacity()->get(), 0.0f);
    EXPECT_EQ(scene->getImageLocation()->x, 4);
    // The point gives x only; the coordinate left out is 0, and the location still exists.
    EXPECT_EQ(scene->getImageLocation()->y, 0);
    EXPECT_EQ(scene->getComponentSize()->x, 300);
    // No rotation stands in the document, so this is what a scene state has when none is given.
    EXPECT_EQ(scene->getRotation(), zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get());
    EXPECT_EQ(state->getCrossSectionAreaState()->getOffsetZ()->get(), 40);
    // An image location of another element name clears it.
    EXPECT_EQ(state->getCrossSectionAreaState()->getVolumeDatasetViewState()->getImageLocation(), nullptr);
    EXPECT_EQ(*state->getAnatomicalStructureStateModelState()->getLeftStates(), "101,2;");
    // A part without an element stays null, so users of a state read from an old document must
    // expect a missing planes state.
    EXPECT_EQ(state->getPlanesState(), nullptr);
    // Control on, dissection "1" (false), only the coronal cross section: classic, coronal.
    EXPECT_EQ(state->getViewState()->getView(), cViewTemplateType::CLASSIC_VIEW.get());
    // The document has no flag for the coronal area, and it still counts as shown: a missing flag
    // means visible. With axial and sagittal both false, coronal is the one cross section left to
    // name.
    EXPECT_EQ(state->getViewState()->getCrossSectionView(), Pelorin::cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get());
}

// An element without content still gives a state. Its parts are null, not empty objects, while the
// view state is there all the same.
TEST_F(DatasetViewStateTest, MissingAndMisnamedPartsStayEmpty)
{
    tPointer<cState> empty(read(""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getName(), nullptr);
    EXPECT_EQ(empty->getDatasetReference(), nullptr);
    EXPECT_EQ(empty->getDissectionAreaState(), nullptr);
    EXPECT_EQ(empty->getAnatomicalStructureStateModelState(), nullptr);
    // With no area flag at all every area counts as shown, which is the full view.
    EXPECT_EQ(empty->getViewState()->getView(), cViewTemplateType::FULL_VIEW.get());
    // The property name is right but the element is Reference, not DatasetReference. Both have to
    // match; the part is dropped and the state around it is still read.
    tPointer<cState> misnamed(read("<Reference property='dataset reference'/>"));
    ASSERT_TRUE(misnamed);
    EXPECT_EQ(misnamed->getDatasetReference(), nullptr);

    // Another element name is not this reader's: the generic reader finds no such class.
    EXPECT_EQ(read("", "pelorinDatasetViewState"), nullptr);
    tPointer<Pelorin::cDatasetViewStateObjectDeserializerHandler> reader(
        new Pelorin::cDatasetViewStateObjectDeserializerHandler());
    // Called directly without an element, the handler returns null.
    EXPECT_EQ(reader->deserialize(nullptr, nullptr), nullptr);

    // Inside a list of states.
    tPointer<zebCore::cObject> full(stateTest::readFirst(
        "<SerializedObjects><FullState namespace='Pelorin'><List namespace='Core' template='Pelorin::cState*' "
        "property='pelorin states'><PelorinDatasetViewState namespace='Pelorin'><String property='name' value='a'/>"
        "</PelorinDatasetViewState></List></FullState></SerializedObjects>"));
    auto* holder = dynamic_cast<Pelorin::cFullState*>(full.get());
    ASSERT_NE(holder, nullptr);
    zebCore::cList<cState*>* states = holder->getPelorinStates();
    ASSERT_NE(states, nullptr);
    // The list entry has the old element name, yet it ends up as a cState, the type the list is
    // declared for. The handler is therefore also found for objects nested in another object's
    // property.
    ASSERT_EQ(states->size(), 1);
    EXPECT_EQ(*states->get(0)->getName(), "a");
}
