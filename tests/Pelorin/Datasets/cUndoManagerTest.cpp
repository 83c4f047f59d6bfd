/*
 * Checks which changes the undo manager records, how many steps they make, what title each step
 * has and what undo and redo put back. The first fixture builds an application with two bare
 * datasets and the Undo and Redo actions; the second adds the tools, planes and window areas, so
 * that views and menus can be changed too. Recording starts with resumeRecording, and what
 * happened before it is no step. A drag is bracketed by a flag: changes made while the flag is
 * true are gathered into one step when it turns false. Titles are compared with localized strings
 * looked up by number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Core/Text/cNativeLocalization.h"

namespace undoManagerTest {

using Pelorin::cDatasetManager;
using Pelorin::cOptionType;
using Pelorin::cPelorinDataset;
using Pelorin::cUndoManager;
using zebTypes::tPointer;

class UndoManagerTest : public pelorinTest::ApplicationFixture
{
protected:
    // The datasets are filled and the initial one selected before the undo manager gets their
    // list. Recording is left off, because the tests start it themselves.
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
        application->getActionEventProducerStore(store);
        // The commands are the names of the two actions, and their order fixes the indices used
        // below: actions[0] is Undo and actions[1] is Redo.
        for (const char* command : {"Undo", "Redo"}) {
            auto* action = new zebUI::cActionEventProducer();
            action->setActionCommand(new zebCore::cString(command));
            store->addActionEventProducer(action);
            actions.push_back(action);
        }
        datasets = new cDatasetManager();
        application->setDatasetManager(datasets);
        // Two datasets are the least that allow a switch. Both know the same ids 1 to 3, so a
        // change recorded for the wrong dataset would show.
        for (int i = 0; i < 2; ++i) {
            auto* dataset = new cPelorinDataset();
            for (int id = 1; id <= 3; ++id)
                dataset->getIdentifiableObjectStateModel()->registerObject(id, true);
            datasets->addDataset(dataset);
        }
        datasets->selectInitialDataset();
        undo = new cUndoManager();
        application->setUndoManager(undo);
        undo->setDatasetSelectionList(datasets->getDatasets());
    }
    // The actions leave the application's store again, and the application lets go of the undo
    // manager before the fixture does. The base class comes last because the application is still
    // used here.
    void TearDown() override
    {
        zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
        application->getActionEventProducerStore(store);
        for (auto& action : actions)
            store->removeActionEventProducer(action);
        actions.clear();
        application->setUndoManager(nullptr);
        undo = nullptr;
        datasets = nullptr;
        ApplicationFixture::TearDown();
    }

    cPelorinDataset* dataset(int index) const { return datasets->getDatasetList()->get(index); }
    std::string undoName() const { return undo->getUndoPresentationName()->toStdString(); }
    // Looking the text up by its number keeps the tests independent of the wording and the
    // language.
    static std::string text(int id)
    {
        tPointer<zebCore::cString> t(zebCore::cNativeLocalization::getLocalizedString(id));
        return t->toStdString();
    }

    pelorinTest::cSettingsScope settings;
    std::vector<tPointer<zebUI::cActionEventProducer>> actions;
    tPointer<cDatasetManager> datasets;
    tPointer<cUndoManager> undo;
};

TEST_F(UndoManagerTest, NothingBeforeTheEndOfStartUpIsRecordedAndTheProducersAreMadeOnce)
{
    // The fixture has made the manager but not started it, so its producers do not exist yet.
    EXPECT_FALSE(undo->areProducersSetUp());
    datasets->setCurrentDataset(dataset(1));
    dataset(1)->getIdentifiableObjectStateModel()->setObjectAdded(2, true);
    EXPECT_FALSE(undo->getCanUndo()->get());
    // This is the title with nothing to undo, although the dataset and a structure were changed
    // just before.
    EXPECT_EQ(undoName(), text(118));
    EXPECT_TRUE(undo->resumeRecording());
    EXPECT_TRUE(undo->areProducersSetUp());
    // Starting to record does not pick up the changes made earlier.
    EXPECT_FALSE(undo->getCanUndo()->get());
    // The actions follow the stacks from now on.
    EXPECT_FALSE(actions[0]->getEnabled()->get());
    EXPECT_FALSE(actions[1]->getEnabled()->get());
    auto* first = undo->getDatasetSelectionProducer();
    // Stopping and starting again keeps the producers of the first start, which the pointer
    // comparison shows.
    undo->suspendRecording();
    EXPECT_TRUE(undo->resumeRecording());
    EXPECT_EQ(undo->getDatasetSelectionProducer(), first);

    dataset(1)->getIdentifiableObjectStateModel()->setObjectAdded(3, true);
    EXPECT_TRUE(undo->getCanUndo()->get());
    EXPECT_TRUE(actions[0]->getEnabled()->get());
    EXPECT_FALSE(actions[1]->getEnabled()->get());
    undo->undo();
    EXPECT_FALSE(dataset(1)->getIdentifiableObjectStateModel()->isAdded(3));
    // Only structure 3 is taken out. Structure 2 was added before recording began, so it belongs
    // to no step.
    EXPECT_TRUE(dataset(1)->getIdentifiableObjectStateModel()->isAdded(2));
    EXPECT_TRUE(actions[1]->getEnabled()->get());
}

TEST_F(UndoManagerTest, ADatasetSwitchIsOneStepAndStructureChangesFollowTheDatasetShown)
{
    undo->resumeRecording();
    // Selecting the dataset already selected records nothing.
    datasets->setCurrentDataset(dataset(0));
    EXPECT_FALSE(undo->getCanUndo()->get());
    datasets->setCurrentDataset(dataset(1));
    ASSERT_TRUE(undo->getCanUndo()->get());
    EXPECT_EQ(undoName(), text(121));
    // The position counts the steps done: the switch makes it 1, and the structure added next
    // makes it 2.
    EXPECT_EQ(undo->getPosition(), 1);
    dataset(1)->getIdentifiableObjectStateModel()->setObjectAdded(1, true);
    EXPECT_EQ(undo->getPosition(), 2);
    undo->undo();
    // The change was made after the switch, so it is recorded for dataset 1 although recording
    // started while dataset 0 was shown.
    EXPECT_FALSE(dataset(1)->getIdentifiableObjectStateModel()->isAdded(1));
    EXPECT_FALSE(dataset(0)->getIdentifiableObjectStateModel()->isAdded(1));
    // Steps come back in reverse order, first the structure and then the switch, which leaves the
    // switch to be redone.
    undo->undo();
    EXPECT_EQ(datasets->getCurrentDataset(), dataset(0));
    EXPECT_TRUE(undo->getCanRedo()->get());
    undo->redo();
    EXPECT_EQ(datasets->getCurrentDataset(), dataset(1));
}

TEST_F(UndoManagerTest, ADraggedCrossSectionIsOneStepWhenTheDragEnds)
{
    Pelorin::cOptions* options = Pelorin::cOptions::getInstance();
    zebMath::cPoint3<int>* location = options->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION);
    zebCore::cBoolean* adjusting = options->getBooleanOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING);
    ASSERT_NE(location, nullptr);
    ASSERT_NE(adjusting, nullptr);
    undo->resumeRecording();
    // A copy of the value is needed, as location is the live option and changes in place.
    const zebMath::cPoint3<int> before = *location;
    // While this flag is true the changes below are held back. The location goes from z to z + 5
    // in five changes, and clearing the flag turns them into one step.
    adjusting->set(true);
    for (int z = 1; z <= 5; ++z)
        location->setValue(2, before.z + z);
    EXPECT_FALSE(undo->getCanUndo()->get());
    adjusting->set(false);
    ASSERT_TRUE(undo->getCanUndo()->get());
    EXPECT_EQ(undo->getPosition(), 1);
    EXPECT_EQ(undoName(), text(126));
    undo->undo();
    // One undo goes back over the whole drag to the z before it, not to z + 4.
    EXPECT_EQ(location->z, before.z);

    zebCore::cNumber<float>* scale = options->getNumberOption(cOptionType::CROSS_SECTION_SCALE);
    ASSERT_NE(scale, nullptr);
    // The scale is changed without a drag flag, so it is recorded at once. Adding 1 makes sure the
    // value differs.
    scale->set(scale->get() + 1.0f);
    EXPECT_EQ(undoName(), text(127));
}

} // namespace undoManagerTest

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaContextMenuController.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Dissection/cDissectionAreaContextMenuController.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/DissectionTestSupport.h"

namespace undoManagerTest {

// This fixture has the window areas as well. Its undo manager is not handed to the application, so
// a test can replace it with a fresh one whose stack is empty.
class UndoManagerAreasTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        tools = new Pelorin::cToolManager();
        application->setToolManager(tools);
        planes = new Pelorin::cPlaneManager();
        application->setPlaneManager(planes);
        window = new zebUI::cFrame(zebCore::cString("Main"));
        ui = new Pelorin::cUIManager(window);
        application->setUIManager(ui);
        // The undo manager comes last, once the tool, plane and UI managers are set in the
        // application.
        undo = new cUndoManager();
        undo->resumeRecording();
    }
    void TearDown() override
    {
        // The undo manager goes first, while the areas and tools still exist. The application then
        // gives up its managers in the reverse order of SetUp.
        undo = nullptr;
        application->setUIManager(nullptr);
        application->setPlaneManager(nullptr);
        application->setToolManager(nullptr);
        ui = nullptr;
        planes = nullptr;
        tools = nullptr;
        window = nullptr;
        CrossSectionFixture::TearDown();
    }

    tPointer<Pelorin::cToolManager> tools;
    tPointer<Pelorin::cPlaneManager> planes;
    tPointer<zebUI::cFrame> window;
    tPointer<Pelorin::cUIManager> ui;
    tPointer<cUndoManager> undo;

    static std::string text(int id)
    {
        tPointer<zebCore::cString> t(zebCore::cNativeLocalization::getLocalizedString(id));
        // A number without a string gives an empty text here.
        return t ? t->toStdString() : std::string();
    }
};

TEST_F(UndoManagerAreasTest, TheDissectionViewsOpacityAndZoomAreUndoneWithTheirNames)
{
    Pelorin::cDissectionArea* area = ui->getDissectionArea();
    ASSERT_NE(area, nullptr);
    struct
    {
        zebUtilities::cBoundedRangeModel<float>* model;
        int undoText;
    } cases[] = {{area->getSkinOpacityModel(), 123}, {area->getScaleModel(), 124}};
    for (const auto& c : cases) {
        ASSERT_NE(c.model, nullptr);
        const float before = c.model->getValue()->get();
        // Picks an end of the range that differs from the present value: in a range from 0 to 1, a
        // start at 1 goes to 0 and a start at 0 goes to 1. Setting an equal value would not test a
        // step.
        const float after = before > c.model->getMinimum()->get() ? c.model->getMinimum()->get() : c.model->getMaximum()->get();
        c.model->getValue()->set(after);
        ASSERT_TRUE(undo->getCanUndo()->get()) << c.undoText;
        tPointer<zebCore::cString> name(zebCore::cNativeLocalization::getLocalizedString(c.undoText));
        EXPECT_EQ(undo->getUndoPresentationName()->toStdString(), name->toStdString());
        undo->undo();
        EXPECT_FLOAT_EQ(c.model->getValue()->get(), before);
    }
}

// The demo body's rendered scene in the dissection area: its angle and the image's place.
TEST_F(UndoManagerAreasTest, TheViewAngleAndADraggedImageAreOneStepEach)
{
    tPointer<cPelorinDataset> body(dissectionTest::demoBody());
    ASSERT_TRUE(body);
    showDataset(body);
    Pelorin::cDissectionArea* area = ui->getDissectionArea();
    ASSERT_NE(area, nullptr);
    // The browser and its angles may come some time after the dataset is shown. More than two
    // angles are needed because index 2 is used below.
    ASSERT_TRUE(waitFor([&] {
        return area->getRenderedSceneBrowser() != nullptr
               && area->getRenderedSceneBrowser()->getRenderedAngleSelectionList()->size() > 2;
    }));
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    Pelorin::cRenderedSceneView* view = area->getRenderedSceneView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getImageLocation(), nullptr);
    // Recording starts once the scene is shown, as at the end of start-up.
    undo = new cUndoManager();
    undo->resumeRecording();
    ASSERT_FALSE(undo->getCanUndo()->get());

    const int first = browser->getCurrentAngle();
    const int other = browser->getAngleAt(2);
    // With equal angles the next call would change nothing and there would be no step to undo.
    ASSERT_NE(first, other);
    browser->setCurrentAngle(other);
    ASSERT_TRUE(undo->getCanUndo()->get());
    EXPECT_EQ(undo->getUndoPresentationName()->toStdString(), text(122));
    undo->undo();
    EXPECT_EQ(browser->getCurrentAngle(), first);
    undo->redo();
    EXPECT_EQ(browser->getCurrentAngle(), other);

    // A pan with the move tool is recorded once, when the drag ends.
    zebCore::cBoolean* dragging = tools->getMoveTool()->getDragging();
    ASSERT_NE(dragging, nullptr);
    zebMath::cPoint2<float>* location = view->getImageLocation();
    const float x = location->x;
    const float y = location->y;
    // The angle step was redone and is still on the stack, so the drag is measured from the
    // present position and not from 0.
    const int position = undo->getPosition();
    dragging->set(true);
    // The image moves in eight single changes, to x + 40 and y - 20 at the end. Both coordinates
    // must land in the same step.
    for (int step = 1; step <= 4; ++step) {
        location->setValue(0, x + 10.0f * step);
        location->setValue(1, y - 5.0f * step);
    }
    EXPECT_EQ(undo->getPosition(), position);
    dragging->set(false);
    EXPECT_EQ(undo->getPosition(), position + 1);
    EXPECT_EQ(undo->getUndoPresentationName()->toStdString(), text(125));
    undo->undo();
    // One undo puts both coordinates back.
    EXPECT_FLOAT_EQ(location->x, x);
    EXPECT_FLOAT_EQ(location->y, y);
    // The angle step before it is still there.
    undo->undo();
    EXPECT_EQ(browser->getCurrentAngle(), first);
}

// Taking a highlighted structure out of the dissection is one step however it is chosen: the
// Dissect tool's click, the 3D view's context menu or a section's. One undo brings it back
// highlighted, and the undo title names that step.
TEST_F(UndoManagerAreasTest, RemovingAHighlightedStructureIsOneStepFromTheToolAndTheContextMenus)
{
    tPointer<cPelorinDataset> dataset(new cPelorinDataset());
    cPelorinDataset::tStateModel* states = dataset->getIdentifiableObjectStateModel();
    // Three bare ids are enough here, as the choices act on the states and need no picture.
    for (int id = 1; id <= 3; ++id)
        states->registerObject(id, true);
    states->setAllAdded(true);
    showDataset(dataset);
    tPointer<Pelorin::cHighlightDissectTool> tool(
        new Pelorin::cHighlightDissectTool(Pelorin::cHighlightDissectTool::DISSECT_MODE));
    zebUI::cMenuItem* sceneItem = ui->getDissectionArea()->getContextMenuController()->getDissectItem();
    zebUI::cMenuItem* sectionItem = ui->getAxialCrossSectionArea()->getContextMenuController()->getDissectionItem();
    struct sCase
    {
        const char* choice;
        std::function<void()> remove;
    };
    // The three ways end in different code, but the checks below are the same for them.
    const sCase cases[] = {
        {"the Dissect tool's click", [&] { tool->click(); }},
        {"the 3D view's context menu", [&] { sceneItem->fireActionPerformed(); }},
        {"a section's context menu", [&] { sectionItem->fireActionPerformed(); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.choice);
        // Highlights structure 2 and makes it the current one before recording starts, so neither
        // counts as a step.
        states->setObjectSelected(2, true, false);
        dataset->getCurrentIdentifiableObjectEventProducer()->set(2);
        // A new manager for each choice starts with an empty stack, so a position of 1 means that
        // the removal alone was recorded, as one step.
        undo = new cUndoManager();
        undo->setDatasetSelectionList(datasets->getDatasets());
        undo->resumeRecording();
        c.remove();
        EXPECT_FALSE(states->isAdded(2));
        EXPECT_EQ(undo->getPosition(), 1);
        EXPECT_EQ(undo->getUndoPresentationName()->toStdString(), text(120));
        undo->undo();
        // Removing the structure also ended its highlight, and the same step has to restore both:
        // the empty stack afterwards shows that no second undo is needed.
        EXPECT_TRUE(states->isSelected(2)) << "back with its highlight";
        EXPECT_FALSE(undo->getCanUndo()->get());
        undo->redo();
        EXPECT_FALSE(states->isAdded(2));
        // Puts the structure back for the next choice, since the redo has just taken it out.
        states->setObjectAdded(2, true);
    }
    hideDatasets();
}

// Switching the graphics option gives the dissection area a new view, which takes over the old
// one's image position: its pans are still recorded.
TEST_F(UndoManagerAreasTest, AfterTheGraphicsOptionChangesThePansOfTheNewViewAreRecorded)
{
    Pelorin::cDissectionArea* area = ui->getDissectionArea();
    ASSERT_NE(area, nullptr);
    zebCore::cBoolean* gl = Pelorin::cOptions::getInstance()->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED);
    ASSERT_NE(gl, nullptr);
    // Holding the old view keeps it alive, so the new one cannot be made at the same address and
    // the comparison of pointers below means something.
    const tPointer<Pelorin::cRenderedSceneView> first(area->getRenderedSceneView());
    ASSERT_TRUE(first);
    const bool was = gl->get();
    // The opposite of the present setting forces a new view whichever graphics the test starts
    // with.
    gl->set(!was);
    Pelorin::cRenderedSceneView* view = area->getRenderedSceneView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view, first.get());
    EXPECT_FALSE(undo->getCanUndo()->get()) << "the new view alone is no step";
    zebMath::cPoint2<float>* location = view->getImageLocation();
    const float x = location->x;
    // The location is taken from the new view, so a manager still following only the old view
    // would record nothing here.
    location->setValue(0, x + 25.0f);
    ASSERT_TRUE(undo->getCanUndo()->get());
    EXPECT_EQ(undo->getUndoPresentationName()->toStdString(), text(125));
    undo->undo();
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, x);
    // The options are one shared instance, so the setting is put back for whatever runs next.
    gl->set(was);
}

} // namespace undoManagerTest
