// The saved state on the tiny demo body: a new state and its copies, generic access, what each
// part of apply contributes to its result, the dataset's default view, and the whole round: a
// state captured from the main window's areas, the view changed (axial slice, structures,
// template, planes, cross-section zoom), the state applied, the view back.

#include <gtest/gtest.h>

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/States/cFullState.h"
#include "Pelorin/States/cLessonState.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Pelorin/support/StateTestSupport.h"
#include "UI/support/WindowTestSupport.h"

namespace stateUnitTest {

using Pelorin::cLessonState;
using Pelorin::cState;
using Pelorin::cViewTemplateType;
using stateTest::tPointer;
using zebImaging::cVolumeBrowserType;

// Adds an optional main window with its UI manager to the shared state fixture. Both pointers stay
// null in a test that does not call makeWindow, so such a test exercises the states with no areas
// behind them, and TearDown has nothing extra to undo.
class StateTest : public stateTest::StateFixture
{
protected:
    void TearDown() override
    {
        // The application lets go of the manager before the fixture drops its own pointer, and the
        // manager goes before the window it was built on. The base TearDown comes last, because
        // application belongs to what the base fixture provides.
        if (ui) {
            application->setUIManager(nullptr);
            ui = nullptr;
        }
        if (window) {
            window->getVisible()->set(false);
            window->getDisplayable()->set(false);
            window = nullptr;
        }
        StateFixture::TearDown();
    }

    // The main window's areas over the current dataset, the axial slice range filled.
    void makeWindow()
    {
        // The order matters: the manager is built on a window that already has its bounds, and the
        // application learns of the manager before the wait starts. The function returns void
        // because ASSERT_TRUE can only be used in a function without a return value.
        window = new windowTest::cPlainWindow(zebCore::cString("Main"));
        windowTest::setBounds(window, 0, 40, 900, 600);
        ui = new Pelorin::cUIManager(window);
        application->setUIManager(ui);
        // The axial browser may be absent, or its range still short, right after the manager is
        // installed. The lambda therefore polls and tests for null before it reads the maximum.
        ASSERT_TRUE(waitFor([&] { return axialRange() != nullptr && axialRange()->getMaximum()->get() > 10; }));
    }
    // Walks from the area over its controller to the dataset browser and answers null as soon as
    // one link is missing. The range is looked up anew on each call rather than kept, so after a
    // change of dataset the callers get the range of the browser shown then.
    zebUtilities::cBoundedRangeModel<int>* axialRange() const
    {
        Pelorin::cCrossSectionArea* area = ui->getAxialCrossSectionArea();
        if (area == nullptr || area->getController() == nullptr || area->getController()->getVolumeDatasetBrowser() == nullptr)
            return nullptr;
        return area->getController()->getVolumeDatasetBrowser()->getRange();
    }
    // Reads the template from the manager's selection list and not from a state, so a test
    // compares what the window shows with what a state holds. Null means that no template is
    // selected.
    const cViewTemplateType* shownTemplate() const
    {
        Pelorin::cViewTemplate* current = ui->getViewTemplates()->getSelectedObject();
        return current != nullptr ? current->getType() : nullptr;
    }

    tPointer<zebUI::cWindow> window;
    tPointer<Pelorin::cUIManager> ui;
};

} // namespace stateUnitTest

using namespace stateUnitTest;

// Checks which parts a fresh state has and which it lacks, then what a copy shares with its
// source. The view state exists from the start with the full view, while the name, dataset
// reference and planes are null until set.
TEST_F(StateTest, ANewStateAndItsCopies)
{
    tPointer<cState> state(new cState());
    tPointer<cState> other(new cState());
    EXPECT_EQ(state->getName(), nullptr);
    EXPECT_TRUE(state->getDescription()->isEmpty());
    EXPECT_EQ(state->getDatasetReference(), nullptr);
    EXPECT_EQ(state->getPlanesState(), nullptr);
    EXPECT_EQ(state->getViewState()->getView(), cViewTemplateType::FULL_VIEW.get());
    EXPECT_EQ(state->getIdentifier().length(), 36);
    EXPECT_NE(state->getIdentifier(), other->getIdentifier());
    // The qualified call bypasses the override and gives the base class text. A state without a
    // name must answer exactly that; once a name is set, the name replaces it.
    EXPECT_EQ(state->toString(), state->zebCore::cObject::toString());
    state->setName(new zebCore::cString("Heart"));
    EXPECT_EQ(state->toString(), "Heart");

    state->setDissectionAreaState(new Pelorin::cDissectionAreaState());
    state->getDissectionAreaState()->setAngle(new zebCore::cNumber<int>(30));
    // Copying a state copies the pointers to its parts, not the parts. The angle goes from 30 to
    // 60 through the copy and the source reads 60 as well, so changing a part of a copy in place
    // changes the source too.
    tPointer<cState> copy(new cState(*state));
    EXPECT_EQ(copy->getIdentifier(), state->getIdentifier());
    EXPECT_EQ(copy->getDissectionAreaState(), state->getDissectionAreaState());
    copy->getDissectionAreaState()->getAngle()->set(60);
    EXPECT_EQ(state->getDissectionAreaState()->getAngle()->get(), 60);
    // A lesson state built from a state takes over its identifier and shares its view state,
    // adding just the id. One built without arguments has no id, which generic access reports as
    // null.
    tPointer<cLessonState> lesson(new cLessonState(*state, 12));
    EXPECT_EQ(lesson->getId()->get(), 12);
    EXPECT_EQ(lesson->getIdentifier(), state->getIdentifier());
    EXPECT_EQ(lesson->getViewState(), state->getViewState());
    tPointer<cLessonState> bare(new cLessonState());
    EXPECT_EQ(bare->getPropertyValue(cLessonState::ID_PROPERTY), nullptr);
}

// Generic access by property must not reach the view state: reading it answers null although one
// exists, and writing it is refused. The typed setter refuses null as well, which keeps the rule
// that a state has a view state.
TEST_F(StateTest, GenericAccessLeavesTheViewStateAlone)
{
    tPointer<cState> state(new cState());
    Pelorin::cViewState* view = state->getViewState();
    EXPECT_EQ(state->getPropertyValue(cState::VIEW_STATE_PROPERTY), nullptr);
    tPointer<Pelorin::cViewState> another(new Pelorin::cViewState(cViewTemplateType::ATLAS_VIEW.get()));
    EXPECT_FALSE(state->setPropertyValue(cState::VIEW_STATE_PROPERTY, another));
    EXPECT_EQ(state->getViewState(), view);
    EXPECT_FALSE(state->setViewState(nullptr));
    EXPECT_EQ(state->getViewState(), view);
    tPointer<zebCore::cString> wrong(new zebCore::cString("x"));
    // A planes state is put in first so that the null afterwards can come only from the write. A
    // value of the wrong type is not refused: the call answers true and the part is cleared.
    state->setPlanesState(new Pelorin::cPlanesState());
    EXPECT_TRUE(state->setPropertyValue(cState::PLANES_STATE_PROPERTY, wrong));
    EXPECT_EQ(state->getPlanesState(), nullptr);
    tPointer<cLessonState> lesson(new cLessonState(3));
    EXPECT_TRUE(lesson->setPropertyValue(cLessonState::ID_PROPERTY, wrong));
    EXPECT_EQ(lesson->getId(), nullptr);

    // A state written by the generic writer and read back: the full view, a new identifier.
    state->setName(new zebCore::cString("n"));
    const std::string text = stateTest::written(state, "zebXML::cSerializedObjectsXMLSerializerHandler");
    ASSERT_FALSE(text.empty());
    // The cast gives null if the text yields another type, and the assertion stops the test before
    // the pointer is used. The identifier differs because reading makes a new state and does not
    // bring back the old identifier.
    tPointer<cState> read(dynamic_cast<cState*>(stateTest::readFirst(text)));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->getName(), "n");
    EXPECT_EQ(read->getViewState()->getView(), cViewTemplateType::FULL_VIEW.get());
    EXPECT_NE(read->getIdentifier(), state->getIdentifier());

    tPointer<Pelorin::cFullState> full(new Pelorin::cFullState());
    EXPECT_EQ(full->getPelorinStates(), nullptr);
    auto* states = new zebCore::cArrayList<cState*>(0);
    states->add(new cState());
    // The full state keeps the very list it is given, so the getter returns the same pointer and
    // later changes to the list show in the state.
    EXPECT_TRUE(full->setPropertyValue(Pelorin::cFullState::PELORIN_STATES_PROPERTY, states));
    EXPECT_EQ(full->getPelorinStates(), states);
    tPointer<zebCore::cBoolean> on(new zebCore::cBoolean(true));
    EXPECT_TRUE(full->setPropertyValue(Pelorin::cFullState::LEFT_STRUCTURES_ENABLED_PROPERTY, on));
    EXPECT_EQ(full->getLeftStructuresEnabled(), on.get());
    EXPECT_EQ(full->getRightStructuresEnabled(), nullptr);
    // A boolean offered as a font follows the same rule as the wrong values above: the write is
    // accepted and the property ends up null.
    EXPECT_TRUE(full->setPropertyValue(Pelorin::cFullState::IDENTIFICATION_TEXT_FONT_PROPERTY, on));
    EXPECT_EQ(full->getIdentificationTextFont(), nullptr);
}

// Setting a structure state model on a state also binds that model to the structure database.
// Replacing it must unbind the old one; the test holds the first model in its own pointer so that
// it can still be asked after the replacement.
TEST_F(StateTest, StructureStatesAreBoundToTheStructureDatabase)
{
    tPointer<cState> state(new cState());
    tPointer<zebSomadex::cAnatomicalStructureStateModelState> first(new zebSomadex::cAnatomicalStructureStateModelState());
    state->setAnatomicalStructureStateModelState(first);
    EXPECT_EQ(first->getAnatomicalStructureDatabase(), structures.get());
    tPointer<zebSomadex::cAnatomicalStructureStateModelState> second(new zebSomadex::cAnatomicalStructureStateModelState());
    state->setAnatomicalStructureStateModelState(second);
    EXPECT_EQ(first->getAnatomicalStructureDatabase(), nullptr);
    EXPECT_EQ(second->getAnatomicalStructureDatabase(), structures.get());
}

// The answer of apply is a bit mask with one flag for each part that was put into effect, so two
// area states give the two flags joined by a bitwise or.
TEST_F(StateTest, ApplyAnswersWhichPartsItApplied)
{
    tPointer<cState> planesOnly(new cState());
    planesOnly->setPlanesState(new Pelorin::cPlanesState());
    EXPECT_EQ(planesOnly->apply(), cState::PLANES_APPLIED);
    tPointer<cState> areas(new cState());
    areas->setDissectionAreaState(new Pelorin::cDissectionAreaState());
    areas->setCrossSectionAreaState(new Pelorin::cCrossSectionAreaState());
    EXPECT_EQ(areas->apply(), cState::DISSECTION_AREA_APPLIED | cState::CROSS_SECTION_AREA_APPLIED);
    // The dataset keeps the areas' states it was given.
    EXPECT_EQ(dataset->getDissectionAreaState(), areas->getDissectionAreaState());
    EXPECT_EQ(dataset->getCrossSectionAreaState(), areas->getCrossSectionAreaState());
    // A new state still carries a view state with the full view, yet the answer is 0: with no
    // window made in this test, the view state adds nothing to the mask.
    tPointer<cState> empty(new cState());
    EXPECT_EQ(empty->apply(), 0);

    // A dataset that is not installed: the current one stays and takes the parts.
    tPointer<cState> elsewhere(new cState());
    elsewhere->setDatasetReference(
        new zebImaging::cDatasetReference(zebCore::cStringBase("net.halvane.plf"), zebCore::cVersion("1")));
    auto* hidden = new zebSomadex::cAnatomicalStructureStateModelState();
    hidden->setUnilateralStates(new zebCore::cString("101,1;"));
    elsewhere->setAnatomicalStructureStateModelState(hidden);
    // The failed switch of dataset does not stop apply. The structure states still go to the
    // current dataset and their flag is the whole answer, so object 1 of that dataset ends at 1,
    // the value a removed object reads.
    EXPECT_EQ(elsewhere->apply(), cState::STRUCTURE_STATES_APPLIED);
    EXPECT_EQ(datasets->getCurrentDataset(), dataset.get());
    EXPECT_EQ(dataset->getIdentifiableObjectStateModel()->getState(1), 1);
}

TEST_F(StateTest, TheDefaultStateShowsTheWholeBodyAQuarterIntoIt)
{
    EXPECT_EQ(cState::createDefaultState(nullptr), nullptr);
    // Object 1 is highlighted and object 2 removed beforehand, so that the checks at the end can
    // tell an untouched model from one that was reset. Highlighted objects read 4, removed ones 1,
    // and shown but not highlighted ones 2.
    dataset->getIdentifiableObjectStateModel()->setObjectSelected(1, true, false);
    dataset->getIdentifiableObjectStateModel()->setObjectAdded(2, false);
    tPointer<cState> state(cState::createDefaultState(dataset));
    ASSERT_TRUE(state);
    EXPECT_EQ(*state->getDatasetReference()->getIdentifier(), "net.halvane.plm");
    // The identifier matches but the object differs: the default state gets a reference of its own
    // and does not share the dataset's.
    EXPECT_NE(state->getDatasetReference(), dataset->getDataset()->getDatasetReference());
    EXPECT_EQ(state->getDissectionAreaState()->getAngle()->get(), 0);
    // A scale of 0 is no zoom factor; applying it asks for the fit action, so the whole body is
    // shown whatever the size of the view.
    EXPECT_FLOAT_EQ(state->getDissectionAreaState()->getRenderedSceneViewState()->getImageScale()->get(), 0.0f);
    zebImaging::cVolume* color = dataset->getDataset()->getVolumeDataset()->getColorVolume();
    // The slice lies a quarter of the depth above the volume's own offset, cut to a whole number
    // after the addition. With an offset of 2 and 50 slices it would be 2 + 12.5 = 14.5, hence 14.
    const int expected = static_cast<int>(static_cast<float>(color->getOffset().z) +
                                          0.25f * static_cast<float>(color->getDimension().z));
    EXPECT_EQ(state->getCrossSectionAreaState()->getOffsetZ()->get(), expected);
    EXPECT_FLOAT_EQ(state->getCrossSectionAreaState()->getVolumeDatasetViewState()->getImageScale()->get(), 0.0f);
    EXPECT_EQ(state->getPlanesState(), nullptr);
    // The dataset's own model is untouched; applied, everything shows and nothing is highlighted.
    EXPECT_EQ(dataset->getIdentifiableObjectStateModel()->getState(1), 4);
    // Applying moves object 1 from 4 to 2 and object 2 from 1 to 2, so the default state clears
    // highlights and also brings removed objects back.
    state->getAnatomicalStructureStateModelState()->applyTo(dataset->getAnatomicalStructureStateModel());
    EXPECT_EQ(dataset->getIdentifiableObjectStateModel()->getState(1), 2);
    EXPECT_EQ(dataset->getIdentifiableObjectStateModel()->getState(2), 2);
}

TEST_F(StateTest, AppliedAgainTheCapturedStateRestoresTheView)
{
    makeWindow();
    // The plane has to be in the plane list before capture runs, as the captured planes state is
    // what later brings its fill back.
    tPointer<Pelorin::cPlane> axialPlane(new Pelorin::cPlane(cVolumeBrowserType::AXIAL.get(), new zebGeometry::cBoundedPlane(),
                                                             new zebCore::cBoolean(false),
                                                             Pelorin::cPlane::getTypeColor(cVolumeBrowserType::AXIAL.get()),
                                                             true, true));
    planes->addPlane(axialPlane);
    // The cross-section zoom is an option and not a field of a view, so the test sets and reads it
    // there.
    zebCore::cNumber<float>* zoom = settings.options->getNumberOption(Pelorin::cOptionType::CROSS_SECTION_SCALE);
    auto* model = dataset->getIdentifiableObjectStateModel();

    // The view to keep: slice 12, object 3 highlighted and 4 hidden, the classic template, the
    // axial plane filled, the cross sections at 1.5.
    axialRange()->getValue()->set(12);
    model->setObjectSelected(3, true, false);
    model->setObjectAdded(4, false);
    ui->setViewTemplate(cViewTemplateType::CLASSIC_VIEW.get());
    axialPlane->setDisplayState(false, false, true, false);
    zoom->set(1.5f);
    tPointer<cState> state(new cState());
    state->capture();
    EXPECT_EQ(*state->getDatasetReference()->getIdentifier(), "net.halvane.plm");
    EXPECT_EQ(state->getCrossSectionAreaState()->getOffsetZ()->get(), 12);
    EXPECT_EQ(state->getViewState()->getView(), cViewTemplateType::CLASSIC_VIEW.get());

    // Everything changed.
    axialRange()->getValue()->set(3);
    // Each captured value is moved away from what was kept, so that a part which apply skips would
    // show up: the slice goes from 12 to 3, object 3 loses its highlight, object 4 returns, and
    // the plane is no longer filled.
    model->setAllAdded(true);
    model->setAllSelected(false);
    ui->setViewTemplate(cViewTemplateType::ATLAS_VIEW.get());
    axialPlane->setDisplayState(true, false, false, false);
    zoom->set(0.75f);

    const int applied = state->apply();
    // 15 is 1 + 2 + 4 + 8, four bits set, as many as there are part flags in
    // ApplyAnswersWhichPartsItApplied.
    EXPECT_EQ(applied, 15);
    EXPECT_EQ(axialRange()->getValue()->get(), 12);
    EXPECT_EQ(model->getState(3), 4);
    EXPECT_EQ(model->getState(4), 1);
    // Object 5 was not touched by either change and stands for the rest of the body: shown, not
    // highlighted.
    EXPECT_EQ(model->getState(5), 2);
    EXPECT_EQ(shownTemplate(), cViewTemplateType::CLASSIC_VIEW.get());
    EXPECT_TRUE(axialPlane->getFilled()->get());
    // The zoom is worked out again from the stored and the present view size, so it is compared
    // with a tolerance instead of exactly.
    EXPECT_NEAR(zoom->get(), 1.5f, 0.01f);
    // A depth of 0 shows that the manager's updates are balanced again once apply has returned.
    EXPECT_EQ(ui->getUpdateDepth(), 0);

    // Without lesson view switching the template stays, the rest is applied.
    settings.options->getBooleanOption(Pelorin::cOptionType::LESSON_VIEW_SWITCHING_ENABLED)->set(false);
    ui->setViewTemplate(cViewTemplateType::ATLAS_VIEW.get());
    // The slice is moved off 12 again so that its return proves the second apply still did the
    // rest while the template was left alone.
    axialRange()->getValue()->set(3);
    state->apply();
    EXPECT_EQ(shownTemplate(), cViewTemplateType::ATLAS_VIEW.get());
    EXPECT_EQ(axialRange()->getValue()->get(), 12);

    // With no dataset current the structure states stay and the reference goes.
    Pelorin::cDissectionAreaState* kept = state->getDissectionAreaState();
    zebSomadex::cAnatomicalStructureStateModelState* states = state->getAnatomicalStructureStateModelState();
    hideDatasets();
    state->capture();
    EXPECT_EQ(state->getDatasetReference(), nullptr);
    EXPECT_EQ(state->getAnatomicalStructureStateModelState(), states);
    EXPECT_NE(state->getDissectionAreaState(), kept);
}

TEST_F(StateTest, TheDissectionAreaGetsBackItsAngleAndView)
{
    // The demo body with its rendered scene, shown by the dissection area.
    tPointer<Pelorin::cPelorinDataset> body(dissectionTest::demoBody());
    ASSERT_TRUE(body);
    // The body is made current before the window is built, so the areas open on a dataset that has
    // a rendered scene.
    showDataset(body);
    makeWindow();
    Pelorin::cDissectionArea* area = ui->getDissectionArea();
    // More than two angles are needed because the test keeps the one at index 2 and later moves to
    // the one at index 0.
    ASSERT_TRUE(waitFor([&] {
        return area->getRenderedSceneBrowser() != nullptr &&
               area->getRenderedSceneBrowser()->getRenderedAngleSelectionList()->size() > 2;
    }));
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    Pelorin::cRenderedSceneView* view = area->getRenderedSceneView();
    ASSERT_NE(view, nullptr);
    const int kept = browser->getAngleAt(2);
    browser->setCurrentAngle(kept);
    view->getSurfaceOpacity()->set(0.5f);
    tPointer<cState> state(new cState());
    state->capture();
    EXPECT_EQ(*state->getDatasetReference()->getIdentifier(), "net.halvane.plm.synthetic");
    ASSERT_NE(state->getDissectionAreaState()->getAngle(), nullptr);
    EXPECT_EQ(state->getDissectionAreaState()->getAngle()->get(), kept);
    EXPECT_FLOAT_EQ(state->getDissectionAreaState()->getRenderedSceneViewState()->getSurfaceOpacity()->get(), 0.5f);

    browser->setCurrentAngle(browser->getAngleAt(0));
    view->getSurfaceOpacity()->set(0.0f);
    // The captured state holds other parts too, so the mask is narrowed to the one flag this test
    // is about.
    EXPECT_EQ(state->apply() & cState::DISSECTION_AREA_APPLIED, cState::DISSECTION_AREA_APPLIED);
    EXPECT_EQ(browser->getCurrentAngle(), kept);
    EXPECT_FLOAT_EQ(view->getSurfaceOpacity()->get(), 0.5f);
}

// Each dataset keeps the view it was left with: the first visit shows a dataset's default
// state, every later one the slice it had when the user switched away.
TEST_F(StateTest, SwitchingDatasetsBringsBackTheSliceEachWasLeftAt)
{
    makeWindow();
    tPointer<Pelorin::cPelorinDataset> other(crossSectionTest::demoDataset());
    datasets->addDataset(other);
    // Answers -1 when no axial range exists, so a missing browser fails the comparison instead of
    // being dereferenced.
    auto slice = [&] { return axialRange() != nullptr ? axialRange()->getValue()->get() : -1; };
    axialRange()->getValue()->set(3);
    ASSERT_EQ(slice(), 3);
    datasets->setCurrentDataset(other);
    // The switch brings another browser, so the range is waited for again before its value is
    // read.
    ASSERT_TRUE(waitFor([&] { return axialRange() != nullptr && axialRange()->getMaximum()->get() > 10; }));
    const int first = slice();
    EXPECT_NE(first, 3) << "the first visit shows the default state";
    axialRange()->getValue()->set(7);
    datasets->setCurrentDataset(dataset);
    // The predicate is false on purpose: the wait runs its full length. A test on the maximum
    // would not help here, since it could already hold before the switch has settled.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(slice(), 3);
    datasets->setCurrentDataset(other);
    waitFor([] { return false; }, 200);
    // Getting 7 and not the value in first shows that the default state is used for the first
    // visit alone.
    EXPECT_EQ(slice(), 7);
}
