// The control area: its tabs (index, a panel per object database, lessons, authoring) with the
// lessons tab selected, the database panels made again for each published database manager,
// the layouts without tabs, the lesson view and its pane ending with the area, and the authoring
// view's models, model states and position; the models of the demo bundle offered and placed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tSoftPointer.h"
#include "Math/Matrices/cQuaternion.h"
#include "Pelorin/Areas/cAuthoringView.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Graphics/Models/cPrimitiveModel.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/support/ModelTestSupport.h"
#include "UI/HTML/cHTMLPane.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace controlAreaTest {

// Checks how the control area and its authoring view react when managers are published on the
// application, features are switched and tabs or models are chosen. The fixture starts the
// application with a lesson manager and three layout features off, so a test turns on what it
// needs before it makes its area. Tests publish managers through the application and read the
// result back from the area, for instance as the title list that tabs() builds. The authoring
// fixture further down adds a model manager and reads placed models back as text. Both let go of
// their views before the managers behind them.
class ControlAreaTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        application->setLessonManager(tPointer<cLessonManager>(new cLessonManager()));
        // With either of the first two on, the area has no tabbed pane and tabs() would have
        // nothing to read; the third adds an authoring tab to the expected titles.
        for (const cFeatureType* type : {cFeatureType::TABLE_LAYOUT.get(), cFeatureType::VIEWS_IN_TOOLBAR.get(),
                                         cFeatureType::ADVANCED_LESSON_DEVELOPMENT.get()})
            settings.setFeature(type, false);
    }
    void TearDown() override
    {
        area = nullptr;
        application->setDatabaseManager(nullptr);
        application->setModelManager(nullptr);
        // Objects handed out during the test can still be held by the pool; draining it here ends
        // them before the base fixture takes its own parts down.
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }
    // The tabs' titles, the selected one marked with "*".
    std::vector<std::string> tabs() const
    {
        std::vector<std::string> titles;
        // Null in the layouts without tabs, so tabs() may be called only for an area that has
        // them.
        zebUI::cTabbedPane* pane = area->getTabbedPane();
        for (int i = 0; i < pane->getComponents()->size(); ++i) {
            // The title is the constraint the panel was added with, not a property of the panel
            // itself. A constraint that is missing or no string reads as "?", which makes the
            // comparison fail with a readable list instead of stopping at a null pointer.
            auto* title = dynamic_cast<zebCore::cString*>(pane->getComponents()->get(i)->getConstraint());
            titles.push_back((title != nullptr ? title->toStdString() : "?") +
                             (pane->getSelectedIndex()->get() == i ? "*" : ""));
        }
        return titles;
    }

    pelorinTest::cSettingsScope settings;
    tPointer<cControlArea> area;
};

} // namespace controlAreaTest

using controlAreaTest::ControlAreaTest;

TEST_F(ControlAreaTest, TheTabsFollowThePublishedDatabasesWithLessonsSelected)
{
    area = new cControlArea();
    const std::string index = localizedText(272).toStdString();
    const std::string lessons = localizedText(273).toStdString();
    EXPECT_EQ(tabs(), (std::vector<std::string>{index, lessons + "*"}));
    EXPECT_EQ(area->getVisibleAnatomicalObjectDatabaseView(), nullptr);
    EXPECT_EQ(area->getAuthoringView(), nullptr);
    EXPECT_EQ(area->getComponents()->get(0), area->getTabbedPane());
    EXPECT_EQ(area->getTabbedPane()->getInset()->toString().toStdString(), "( 4, 4, 4, 4 )");
    EXPECT_EQ(application->getLessonManager()->getHTMLPane(), area->getLessonView()->getHTMLPane());
    EXPECT_EQ(area->getLessonView()->getQuestion(), static_cast<zebUI::cQuestion*>(application));

    // Published later: the databases' tabs come between the index and the lessons, in order.
    application->setDatabaseManager(tPointer<cDatabaseManager>(pelorinTest::databaseManager({11, 12, 13})));
    // The selection stays with the lessons panel while its index moves from 1 to 4, as three tabs
    // are put in before it.
    EXPECT_EQ(tabs(), (std::vector<std::string>{index, "11", "12", "13", lessons + "*"}));
    ASSERT_EQ(area->getAnatomicalObjectDatabaseViews()->size(), 3);
    std::vector<zebCore::cObject*> first;
    for (int i = 0; i < 3; ++i) {
        cAnatomicalObjectDatabaseView* view = area->getAnatomicalObjectDatabaseViews()->get(i);
        // Tab 0 is the index, so the panel of database i sits at tab i + 1.
        EXPECT_EQ(view, area->getTabbedPane()->getComponents()->get(i + 1));
        EXPECT_EQ(view->getAnatomicalObjectDatabase(),
                  application->getDatabaseManager()->getObjectDatabases()->get(i));
        first.push_back(view);
    }
    // A database without a name gets an empty title; no tab of the earlier panels stays.
    application->setDatabaseManager(tPointer<cDatabaseManager>(pelorinTest::databaseManager({21, 0})));
    EXPECT_EQ(tabs(), (std::vector<std::string>{index, "21", "", lessons + "*"}));
    ASSERT_EQ(area->getAnatomicalObjectDatabaseViews()->size(), 2);
    EXPECT_NE(area->getAnatomicalObjectDatabaseViews()->get(0), first[0]);
    // The same collection again still makes new panels.
    zebCore::cObject* before = area->getAnatomicalObjectDatabaseViews()->get(0);
    // The setter has no short cut for the collection it already holds: it answers true and builds
    // the panels anew, and the four tabs counted below show that the old ones were taken out.
    EXPECT_TRUE(area->setAnatomicalObjectDatabases(area->getAnatomicalObjectDatabases()));
    EXPECT_NE(area->getAnatomicalObjectDatabaseViews()->get(0), before);
    EXPECT_EQ(tabs().size(), 4u);

    // The selected tab's panel is the visible one; showLessonView brings the lessons back.
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow(zebCore::cString("Main")));
    window->getComponents()->add(area);
    window->getVisible()->set(true);
    // Tab 2 is the second database panel, because the index takes tab 0 and the first panel tab 1;
    // hence get(1) in the check.
    area->getTabbedPane()->getSelectedIndex()->set(2);
    EXPECT_EQ(area->getVisibleAnatomicalObjectDatabaseView(), area->getAnatomicalObjectDatabaseViews()->get(1));
    area->showLessonView();
    EXPECT_EQ(tabs().back(), lessons + "*");
    EXPECT_EQ(area->getVisibleAnatomicalObjectDatabaseView(), nullptr);
    // A manager published before the area is taken at once; none leaves no panels.
    tPointer<cControlArea> later(new cControlArea());
    EXPECT_EQ(later->getAnatomicalObjectDatabaseViews()->size(), 2);
    EXPECT_TRUE(area->setAnatomicalObjectDatabases(nullptr));
    EXPECT_EQ(tabs(), (std::vector<std::string>{index, lessons + "*"}));
    // The window is a local while the area lives on in the fixture, so the area is taken out of it
    // before the window goes.
    window->getVisible()->set(false);
    window->getComponents()->clear();
}

TEST_F(ControlAreaTest, AuthoringAddsALastTabNamedByItsKey)
{
    settings.setFeature(cFeatureType::ADVANCED_LESSON_DEVELOPMENT, true);
    area = new cControlArea();
    ASSERT_NE(area->getAuthoringView(), nullptr);
    EXPECT_EQ(tabs(), (std::vector<std::string>{localizedText(272).toStdString(),
                                                localizedText(273).toStdString() + "*", "Authoring"}));
    // There is no localized text for this key, so the key itself becomes the title and the console
    // reports the gap.
    EXPECT_NE(std::find(console.begin(), console.end(), "Localization needed for \"Authoring\""), console.end());
}

TEST_F(ControlAreaTest, WithoutTabsTheLessonViewFillsTheAreaAndPanelsAreStillMade)
{
    for (const cFeatureType* type : {cFeatureType::TABLE_LAYOUT.get(), cFeatureType::VIEWS_IN_TOOLBAR.get()}) {
        // Both are cleared first; otherwise TABLE_LAYOUT from the first pass would still be on in
        // the second, and VIEWS_IN_TOOLBAR would not be tried alone.
        settings.setFeature(cFeatureType::TABLE_LAYOUT, false);
        settings.setFeature(cFeatureType::VIEWS_IN_TOOLBAR, false);
        settings.setFeature(type, true);
        settings.setFeature(cFeatureType::ADVANCED_LESSON_DEVELOPMENT, true);
        application->setDatabaseManager(tPointer<cDatabaseManager>(pelorinTest::databaseManager({1, 2})));
        area = new cControlArea();
        EXPECT_EQ(area->getTabbedPane(), nullptr);
        ASSERT_EQ(area->getComponents()->size(), 1);
        EXPECT_EQ(area->getComponents()->get(0), area->getLessonView());
        // The authoring view exists but is not placed.
        ASSERT_NE(area->getAuthoringView(), nullptr);
        EXPECT_EQ(area->getAuthoringView()->getParent(), nullptr);
        // There is no tab to select here, so this call only has to pass without effect on the
        // panels.
        area->showLessonView();
        EXPECT_EQ(area->getAnatomicalObjectDatabaseViews()->size(), 2);
        // A rebuild replaces the panels rather than adding to them.
        application->setDatabaseManager(tPointer<cDatabaseManager>(pelorinTest::databaseManager({3, 4, 5})));
        EXPECT_EQ(area->getAnatomicalObjectDatabaseViews()->size(), 3);
    }
}

TEST_F(ControlAreaTest, TheLessonViewAndItsPaneEndWithTheArea)
{
    area = new cControlArea();
    // Soft pointers watch an object without keeping it alive and read null once it has ended, so
    // they do not disturb what is tested.
    zebTypes::tSoftPointer<cLessonView> view(area->getLessonView());
    zebTypes::tSoftPointer<zebUI::cHTMLPane> pane(area->getLessonView()->getHTMLPane());
    // Shows that the manager knew the pane beforehand; without this the null at the end would
    // prove nothing.
    ASSERT_EQ(application->getLessonManager()->getHTMLPane(), pane.get());
    area = nullptr;
    // Dropping the area releases only the test's reference; the pool may hold others, and the
    // views end only when those are gone too.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(view.get(), nullptr) << "the lesson view did not end";
    EXPECT_EQ(pane.get(), nullptr) << "its pane did not end";
    // The manager's link to the pane is cleared with it, so no address of an ended object stays
    // behind.
    EXPECT_EQ(application->getLessonManager()->getHTMLPane(), nullptr);
}

namespace controlAreaTest {

// Adds a published model manager with two models. The view is left to the tests, because some
// change features or managers before they make it.
class AuthoringViewTest : public ControlAreaTest
{
protected:
    void SetUp() override
    {
        ControlAreaTest::SetUp();
        settings.setFeature(cFeatureType::MODELS, true);
        models = new cModelManager(new zebCore::cArrayList<zebGraphics::cModel*>());
        // The order fixes the chooser's indices used in the tests: Arrow is 0 and Pin is 1.
        for (const char* name : {"Arrow", "Pin"}) {
            tPointer<zebGraphics::cPrimitiveModel> model(new zebGraphics::cPrimitiveModel());
            model->setIdentifier(tPointer<zebCore::cString>(new zebCore::cString(name)));
            models->getModels()->add(model);
        }
        application->setModelManager(models);
    }
    void TearDown() override
    {
        view = nullptr;
        models = nullptr;
        ControlAreaTest::TearDown();
    }
    void press(zebUI::cButton* button) { button->fireActionPerformed(); }
    // The text form of a point, as the label and the states show it.
    static std::string at(float x, float y, float z) { return zebMath::cPoint3<float>(x, y, z).toString().toStdString(); }
    // Reads the fixture's own manager, not the one the application has published, so it still
    // answers after the application's manager is set to null. An entry is the model's identifier,
    // a space and the position, in the order of the manager's list.
    std::vector<std::string> states() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < models->getModelStates()->size(); ++i) {
            cModelState* state = models->getModelStates()->get(i);
            out.push_back(state->getModelIdentifier()->toStdString() + " " + state->getPosition()->toString().toStdString());
        }
        return out;
    }

    tPointer<cModelManager> models;
    tPointer<cAuthoringView> view;
};

} // namespace controlAreaTest

using controlAreaTest::AuthoringViewTest;

TEST_F(AuthoringViewTest, AddedStatesStandAtTheOriginAndBecomeCurrentOnlyWhenChosen)
{
    view = new cAuthoringView();
    EXPECT_EQ(view->getModelChooser()->getSelectionList()->getSelectedIndex()->get(), 0);
    EXPECT_FALSE(view->getRemoveEnabled()->get());
    // Index 0 is chosen from the start, so both presses place an Arrow, each as a state of its own
    // rather than one shared state.
    press(view->getAddButton());
    press(view->getAddButton());
    EXPECT_EQ(states(), (std::vector<std::string>{"Arrow " + at(0, 0, 0), "Arrow " + at(0, 0, 0)}));
    EXPECT_EQ(models->getModelStates()->get(0)->getOrientation()->toString().toStdString(),
              zebMath::cQuaternion<float>().toString().toStdString());
    EXPECT_EQ(models->getSelectedModelState(), nullptr);
    EXPECT_EQ(view->getStateList()->getList()->size(), 2);

    // Choosing a state makes it current; the label waits for its position to change.
    cModelState* first = models->getModelStates()->get(0);
    cModelState* second = models->getModelStates()->get(1);
    view->getStateList()->getSelectedList()->add(first);
    EXPECT_EQ(models->getSelectedModelState(), first);
    EXPECT_TRUE(view->getRemoveEnabled()->get());
    EXPECT_EQ(view->getPositionLabel()->getText()->toStdString(), "");
    // Coordinate 0 is x. The label follows changes of the position object, and this first change
    // is what fills it.
    first->getPosition()->setValue(0, 2.5f);
    EXPECT_EQ(view->getPositionLabel()->getText()->toStdString(), at(2.5f, 0, 0));
    // Another choice clears first and moves the watch to the second state's position.
    view->getStateList()->getSelectedList()->set(0, second);
    EXPECT_EQ(models->getSelectedModelState(), second);
    // The first state now stands at (2.5, 7, 0), yet the label keeps its text, so the old watch is
    // gone.
    first->getPosition()->setValue(1, 7.0f);
    EXPECT_EQ(view->getPositionLabel()->getText()->toStdString(), at(2.5f, 0, 0));
    second->getPosition()->setValue(2, -1.0f);
    EXPECT_EQ(view->getPositionLabel()->getText()->toStdString(), at(0, 0, -1));
    // A new position object is not followed.
    second->setPosition(tPointer<zebMath::cPoint3<float>>(new zebMath::cPoint3<float>(9, 9, 9)));
    // The watch sits on the position object that was there when the state was chosen, so a change
    // to its replacement leaves the label alone.
    second->getPosition()->setValue(0, 1.0f);
    EXPECT_EQ(view->getPositionLabel()->getText()->toStdString(), at(0, 0, -1));

    // Remove takes the selected state out; an empty selection clears the current state.
    press(view->getRemoveButton());
    EXPECT_EQ(models->getModelStates()->size(), 1);
    EXPECT_EQ(models->getModelStates()->get(0), first);
    view->getStateList()->getSelectedList()->clear();
    EXPECT_EQ(models->getSelectedModelState(), nullptr);
    EXPECT_FALSE(view->getRemoveEnabled()->get());
}

TEST_F(AuthoringViewTest, AddDoesNothingWithoutTheModelsFeatureOrAModelManager)
{
    settings.setFeature(cFeatureType::MODELS, false);
    view = new cAuthoringView();
    press(view->getAddButton());
    EXPECT_TRUE(states().empty());
    // The same view now adds, so the feature is looked at when the button is pressed, not when the
    // view is made.
    settings.setFeature(cFeatureType::MODELS, true);
    view->getModelChooser()->getSelectionList()->getSelectedIndex()->set(1);
    press(view->getAddButton());
    EXPECT_EQ(states(), (std::vector<std::string>{"Pin " + at(0, 0, 0)}));
    // Without a model manager the view is empty and both buttons do nothing.
    application->setModelManager(nullptr);
    tPointer<cAuthoringView> bare(new cAuthoringView());
    EXPECT_EQ(bare->getModelChooser()->getSelectionList()->size(), 0);
    press(bare->getAddButton());
    press(bare->getRemoveButton());
    // The count still covers the Pin added earlier, so neither button of the bare view touched the
    // fixture's manager.
    EXPECT_EQ(states().size(), 1u);
}

TEST_F(AuthoringViewTest, TheDemoBundlesModelsAreOfferedAndEachPlacesItsShape)
{
    application->setModelManager(nullptr);
    cModelManager* bundled = dissectionTest::demoModelManager();
    ASSERT_NE(bundled, nullptr) << "start-up finds no models file in the demo bundle";
    view = new cAuthoringView();
    zebCore::cSelectionList<zebCore::cObject*>* chooser = view->getModelChooser()->getSelectionList();
    std::vector<std::string> offered;
    for (int i = 0; i < chooser->size(); ++i)
        offered.push_back(chooser->get(i)->toString().toStdString());
    EXPECT_EQ(offered, (std::vector<std::string>{"Marker sphere", "Pointer arrow"}));
    // Add places the model chosen at that moment, so the choice comes before each press; state i
    // then belongs to chooser entry i, which lets the message below name it.
    for (int i = 0; i < chooser->size(); ++i) {
        chooser->getSelectedIndex()->set(i);
        press(view->getAddButton());
    }
    ASSERT_EQ(bundled->getModelStates()->size(), 2);
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(bundled->getModelStates()->get(i)->getSceneNode(), nullptr) << offered[static_cast<std::size_t>(i)];

    // The sphere is built in; the arrow is read from the bundle's model file with the material
    // of the library of the same name beside it.
    const zebGraphics::cSceneGraph* sphere = bundled->getModels()->get(0)->getModelSceneGraph();
    EXPECT_NE(modelTest::find<zebGraphics::cSphere>(sphere), nullptr);
    const zebGraphics::cSceneGraph* arrow = bundled->getModels()->get(1)->getModelSceneGraph();
    const zebGraphics::cMaterial* material = modelTest::find<zebGraphics::cMaterial>(arrow);
    ASSERT_NE(material, nullptr) << "the arrow's material library was not read";
    EXPECT_EQ(material->getDiffuseColor()->toString().toStdString(),
              zebMath::cColor4<float>(1.0f, 0.75f, 0.05f, 1.0f).toString().toStdString());
    // The index lists are told apart by their place in the graph: list 0 holds the normals and
    // list 1 the triangles.
    const zebGeometry::cIndexList* normals = modelTest::find<zebGeometry::cIndexList>(arrow, 0);
    const zebGeometry::cIndexList* triangles = modelTest::find<zebGeometry::cIndexList>(arrow, 1);
    ASSERT_TRUE(triangles != nullptr && triangles->getIndices() != nullptr) << "the arrow has no normals or no faces";
    EXPECT_GE(triangles->getIndices()->getVectorCount()->get(), 12);
    EXPECT_EQ(normals->getIndices()->getVectorCount()->get(), triangles->getIndices()->getVectorCount()->get()) << "a normal for every face";
}
