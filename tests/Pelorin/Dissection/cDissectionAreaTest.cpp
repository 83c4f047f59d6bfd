// The dissection area on the demo body, headless with the 2D view: the panel and its models,
// the tools bound to the view, the rotate tool's range bound to the rendered angles, the
// controller's images and texts, the actions and the context menu, the exchange of the view,
// and the composed export image.

#include <gtest/gtest.h>

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cZoomTools.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cDissectionAreaActionListener.h"
#include "Pelorin/Dissection/cDissectionAreaContextMenuController.h"
#include "Pelorin/Dissection/cDissectionAreaController.h"
#include "Pelorin/Identification/cCurrentIdentifiableObjectEventProducer.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Pelorin/support/PointingTestSupport.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cFrame.h"
#include "Utilities/Actions/cActionEvent.h"

using namespace Pelorin;
using dissectionTest::tPointer;

namespace dissectionAreaTest {

// Each test gets fresh managers and reaches the area through the UI manager, as the application
// does. The raw pointers the tests take from the area live only as long as this fixture holds its
// counted ones.
class DissectionAreaTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        // The tool and plane managers are in the application before the UI manager is built,
        // because the area is made with it and its buttons and plane opacity are expected to come
        // from these two.
        tools = new cToolManager();
        application->setToolManager(tools);
        planes = new cPlaneManager();
        application->setPlaneManager(planes);
        window = new zebUI::cFrame(zebCore::cString("Main"));
        manager = new cUIManager(window);
        application->setUIManager(manager);
        area = manager->getDissectionArea();
    }
    void TearDown() override
    {
        // The dataset is hidden while the area and its managers still exist. After that the UI
        // manager leaves the application before the plane and tool managers its area works with.
        hideDatasets();
        area = nullptr;
        application->setUIManager(nullptr);
        application->setPlaneManager(nullptr);
        application->setToolManager(nullptr);
        manager = nullptr;
        planes = nullptr;
        tools = nullptr;
        window = nullptr;
        CrossSectionFixture::TearDown();
    }
    // The demo body made current.
    cPelorinDataset* loadDemoBody()
    {
        // The body may be missing, in which case nothing is shown and null comes back; the callers
        // assert on the result before they use it. The returned pointer is borrowed, as the member
        // keeps the dataset alive.
        body = dissectionTest::demoBody();
        if (body)
            showDataset(body);
        return body.get();
    }
    void perform(const char* command)
    {
        // The event has no source and carries only the command text, so the listener must choose
        // the action from the exact string alone. No button or menu takes part.
        tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, zebCore::cString(command)));
        area->getActionListener()->actionPerformed(event);
    }
    // Asked of the area on every call and not kept, so a test cannot go on using the browser of an
    // earlier state.
    zebImaging::cRenderedSceneBrowser* browser() const { return area->getRenderedSceneBrowser(); }

    tPointer<cToolManager> tools;
    tPointer<cPlaneManager> planes;
    tPointer<zebUI::cFrame> window;
    tPointer<cUIManager> manager;
    tPointer<cDissectionArea> area;
    tPointer<cPelorinDataset> body;
};

TEST_F(DissectionAreaTest, ThePanelItsModelsAndItsSceneGraphInterface)
{
    ASSERT_NE(area, nullptr);
    EXPECT_NE(dynamic_cast<cRenderedSceneView2D*>(area->getRenderedSceneView()), nullptr) << "no GL capabilities";
    EXPECT_FLOAT_EQ(area->getScaleModel()->getMinimum()->get(), 0.2f);
    EXPECT_FLOAT_EQ(area->getScaleModel()->getMaximum()->get(), 4.0f);
    // This compares the two number objects, not their values. View and model share one number, so
    // a change through either shows in the other without any copying; the skin opacity on the next
    // line is held to the same rule.
    EXPECT_EQ(area->getRenderedSceneView()->getImageScale(), area->getScaleModel()->getValue());
    EXPECT_EQ(area->getRenderedSceneView()->getSurfaceOpacity(), area->getSkinOpacityModel()->getValue());
    EXPECT_FLOAT_EQ(area->getPlanesOpacityModel()->getValue()->get(), 0.35f) << "the plane manager's opacity";
    // Again one shared object: moving the area's plane opacity moves the plane manager's default
    // with it.
    EXPECT_EQ(planes->getDefaultOpacity(), area->getPlanesOpacityModel()->getValue());
    EXPECT_EQ(area->getSceneGraphCount(), 1);
    // The index 3 lies past the single scene graph, and the name is still given.
    EXPECT_EQ(area->getSceneGraphName(3).toStdString(), "Dissection Area");
    // Without a dataset there is no image to measure, so callers have to expect null here.
    EXPECT_EQ(area->getImageDimensions(), nullptr);
    ASSERT_NE(area->getToolPanel(), nullptr);
    EXPECT_EQ(area->getRotateButton()->getTool(), tools->getRotateTool());
    EXPECT_EQ(area->getDissectButton()->getTool(), tools->getDissectTool());
    EXPECT_EQ(area->getHighlightButton()->getTool(), tools->getHighlightTool());
    EXPECT_EQ(area->getMoveButton()->getTool(), tools->getMoveTool());
    EXPECT_TRUE(tools->getComponents()->contains(area->getViewComponent()));
}

TEST_F(DissectionAreaTest, WithTheTouchTableTheAreaIsTheViewAlone)
{
    // The feature has to be on before the area is constructed. The fixture's own area was built
    // with it off, hence a second area for this test.
    settings.setFeature(cFeatureType::TABLE_GESTURES, true);
    tPointer<cDissectionArea> touch(new cDissectionArea());
    EXPECT_EQ(touch->getToolPanel(), nullptr);
    EXPECT_EQ(touch->getZoomButton(), nullptr);
    // The models exist even without the tool panel, so code that binds to them need not ask
    // whether the panel was built.
    EXPECT_NE(touch->getScaleModel(), nullptr);
    EXPECT_NE(touch->getSkinOpacityModel(), nullptr);
    EXPECT_EQ(touch->getComponents()->size(), 1);
    // Put back before teardown, so that the fixture's area is taken down under the setting it was
    // built with.
    settings.setFeature(cFeatureType::TABLE_GESTURES, false);
}

TEST_F(DissectionAreaTest, TheRotationRangeRunsOverTheRenderedAngles)
{
    ASSERT_NE(loadDemoBody(), nullptr);
    zebUtilities::cBoundedRangeModel<int>* range = area->getRotationRange();
    ASSERT_NE(range, nullptr);
    // There are 36 rendered angles ten degrees apart, so the range runs over list indices 0 to 35
    // and not over degrees.
    ASSERT_EQ(browser()->getRenderedAngleSelectionList()->size(), 36);
    EXPECT_EQ(range->getMinimum()->get(), 0);
    EXPECT_EQ(range->getMaximum()->get(), 35);
    EXPECT_EQ(range->getValue()->get(), browser()->getRenderedAngleSelectionList()->getSelectedIndex()->get());
    // Index 9 stands for 9 * 10 = 90 degrees. The browser must follow at once, as no event loop
    // runs between the two lines.
    range->getValue()->set(9);
    EXPECT_EQ(browser()->getCurrentAngle(), 90);
    // One step to the right moves the index from 9 to 10, which shows that the range also follows
    // a change made on the browser's side.
    perform("Rotate Right");
    EXPECT_EQ(range->getValue()->get(), 10) << "the other way round too";
    ASSERT_NE(area->getImageDimensions(), nullptr);
    EXPECT_EQ(area->getImageDimensions()->x, 128);
    EXPECT_EQ(area->getImageDimensions()->y, 256);
    // The view shows the browser's own image objects; equal contents in a copy would not pass.
    EXPECT_EQ(area->getRenderedSceneView()->getColorImage(), browser()->getColorImage());
    EXPECT_EQ(area->getRenderedSceneView()->getDepthImage(), browser()->getDepthImage());
}

TEST_F(DissectionAreaTest, TurningOneAngleAndByQuarterTurns)
{
    ASSERT_NE(loadDemoBody(), nullptr);
    struct sCase
    {
        const char* command;
        int from, to;
    };
    // The single steps wrap at the full circle, 0 to 350 and back. The orthogonal ones go to the
    // nearest multiple of 90 strictly beyond the current angle: left from 200 gives 180, but left
    // from 90 gives 0, as an angle already on a quarter moves a whole one. Right from 270 reaches
    // 360, which is 0.
    const sCase cases[] = {{"Rotate Left", 0, 350},           {"Rotate Right", 350, 0},
                           {"Rotate Left Orthogonal", 90, 0},  {"Rotate Left Orthogonal", 0, 270},
                           {"Rotate Left Orthogonal", 200, 180}, {"Rotate Right Orthogonal", 270, 0},
                           {"Rotate Right Orthogonal", 80, 90}, {"Rotate Right Orthogonal", 180, 270}};
    for (const sCase& c : cases) {
        // Each case sets its own starting angle, so the rows do not depend on each other. Only the
        // last one matters afterwards.
        browser()->setCurrentAngle(c.from);
        perform(c.command);
        EXPECT_EQ(browser()->getCurrentAngle(), c.to) << c.command << " from " << c.from;
    }
    // The helpers work on the bare angle: 89 lies between the quarters 0 and 90.
    EXPECT_EQ(cDissectionAreaActionListener::previousQuarterTurn(89), 0);
    EXPECT_EQ(cDissectionAreaActionListener::nextQuarterTurn(89), 90);
    // The angle is still the 270 reached by the table's last case. A new case added at the end
    // changes the number expected here.
    perform("rotate right");
    EXPECT_EQ(browser()->getCurrentAngle(), 270) << "commands are compared exactly";
}

TEST_F(DissectionAreaTest, CentringAndFitting)
{
    ASSERT_NE(loadDemoBody(), nullptr);
    cRenderedSceneView* view = area->getRenderedSceneView();
    // The view is twice as wide as the 128 x 256 image and just as high, so width and height ask
    // for different scales and the smaller one has to win.
    view->getBounds()->setBounds(0, 0, 256, 256);
    // Raised from 4 so that the model's upper bound leaves room for the closer fits below.
    area->getScaleModel()->getMaximum()->set(10);
    // The location is set through a pointer and a count; the temporary vector lives until the end
    // of the statement, long enough for the call to read it.
    view->getImageLocation()->setValues(std::vector<float>{12, -5}.data(), 2);
    perform("Center Whole Body Dissection");
    EXPECT_EQ(view->getImageLocation()->x, 0);
    EXPECT_EQ(view->getImageLocation()->y, 0);
    perform("Fit Whole Body Dissection");
    EXPECT_FLOAT_EQ(view->getImageScale()->get(), 1.0f) << "min(256 / 128, 256 / 256)";

    // The visible structures fill the image's middle: fitting zooms in, centring moves to them.
    perform("Fit Visible Dissection");
    EXPECT_GT(view->getImageScale()->get(), 1.0f);
    zebMath::cRectangle<float> box;
    tPointer<zebCore::cSimpleArrayList<int>> all(new zebCore::cSimpleArrayList<int>());
    // The box around ids 1 to 399 serves as the measure of everything visible, since nothing has
    // been dissected in this test. The list may name ids the body does not have.
    for (int id = 1; id < 400; ++id)
        all->add(id);
    ASSERT_TRUE(area->getRectangleStore()->getRectangle(box, all.get()));
    const float cx = box.getLocation()->x + box.getSize()->x * 0.5f;
    // No centring command ran after the fit, so the fit itself moved the view. The location is the
    // box's centre, cut to a whole pixel, less half the image width of 128: a centre at 70.5 would
    // give 70 - 64 = 6.
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, std::trunc(cx) - 64);
}

TEST_F(DissectionAreaTest, DissectAndHighlightTheCurrentStructure)
{
    cPelorinDataset* dataset = loadDemoBody();
    ASSERT_NE(dataset, nullptr);
    cPelorinDataset::tStateModel* model = dataset->getIdentifiableObjectStateModel();
    // Setting the producer takes the place of pointing at structure 7; the commands act on
    // whatever number it holds.
    dataset->getCurrentIdentifiableObjectEventProducer()->set(7);
    perform("Swap Current Structure Highlighting Dissection");
    EXPECT_TRUE(model->isSelected(7));
    perform("Swap Current Structure Highlighting Dissection");
    EXPECT_FALSE(model->isSelected(7)) << "twice leaves it as it was";
    // Structure 7 is no longer highlighted at this point, so it goes because it is the current
    // one.
    perform("Dissect Current Structure Dissection");
    EXPECT_FALSE(model->isAdded(7));

    // Over nothing and without groups: every highlighted structure goes.
    model->setObjectAdded(8, true);
    model->setObjectSelected(8, true, false);
    // Zero means no structure under the pointer. The same command then falls back on the
    // highlighted structures, here only 8.
    dataset->getCurrentIdentifiableObjectEventProducer()->set(0);
    perform("Dissect Current Structure Dissection");
    EXPECT_FALSE(model->isAdded(8));
}

TEST_F(DissectionAreaTest, TheContextMenuFollowsTheStructureUnderThePointer)
{
    cDissectionAreaContextMenuController* menu = area->getContextMenuController();
    EXPECT_EQ(area->getViewComponent()->getContextMenu(), menu->getMenu());
    // The handler is called directly, as it would be just before the menu opens. It has to cope
    // with a null event, because it decides from the dataset and the current structure alone.
    menu->contextMenuDisplayedVetoableChange(nullptr);
    EXPECT_TRUE(menu->getItemsEnabled()->get()) << "without a dataset";
    cPelorinDataset* dataset = loadDemoBody();
    ASSERT_NE(dataset, nullptr);
    // A dataset is shown now but the current structure is still 0, and this is the case that turns
    // the items off.
    menu->contextMenuDisplayedVetoableChange(nullptr);
    EXPECT_FALSE(menu->getItemsEnabled()->get()) << "over nothing";
    cPelorinDataset::tStateModel* model = dataset->getIdentifiableObjectStateModel();
    model->setObjectSelected(5, true, false);
    dataset->getCurrentIdentifiableObjectEventProducer()->set(5);
    menu->contextMenuDisplayedVetoableChange(nullptr);
    EXPECT_TRUE(menu->getItemsEnabled()->get());
    // The change from false to true means the menu has just appeared. The same event is delivered
    // twice below, since the item's text is worked out anew at each showing.
    tPointer<zebCore::cPropertyChangeEvent> shown(new zebCore::cPropertyChangeEvent(
        nullptr, zebUI::cComponent::CONTEXT_MENU_DISPLAYED_PROPERTY, new zebCore::cBoolean(false), new zebCore::cBoolean(true)));
    menu->contextMenuDisplayedChanged(shown);
    // Text 280 belongs to a highlighted structure and 279 to one that is not. Both are compared
    // through the localisation, so the test holds in any language.
    EXPECT_EQ(menu->getHighlightItem()->getMenuText()->toStdString(), localizedText(280).toStdString());
    model->setObjectSelected(5, false, false);
    menu->contextMenuDisplayedChanged(shown);
    EXPECT_EQ(menu->getHighlightItem()->getMenuText()->toStdString(), localizedText(279).toStdString());
}

TEST_F(DissectionAreaTest, TheGraphicsOptionExchangesTheViewAndKeepsItsState)
{
    ASSERT_NE(loadDemoBody(), nullptr);
    // The counted pointer keeps the replaced view alive, so it can still be questioned below and
    // its address cannot be given to the new view.
    zebTypes::tPointer<cRenderedSceneView> before(area->getRenderedSceneView());
    // Both numbers are moved off their starting values; otherwise a new view with plain defaults
    // could pass for one that took over the state.
    area->getScaleModel()->getValue()->set(1.7f);
    area->getSkinOpacityModel()->getValue()->set(0.4f);
    // The area listens to this option and exchanges its view during the call, so the next line
    // already gets the new one.
    cOptions::getInstance()->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(true);
    cRenderedSceneView* after = area->getRenderedSceneView();
    ASSERT_NE(after, before.get());
    EXPECT_FLOAT_EQ(after->getImageScale()->get(), 1.7f);
    EXPECT_FLOAT_EQ(after->getSurfaceOpacity()->get(), 0.4f);
    EXPECT_EQ(after->getColorImage(), browser()->getColorImage());
    EXPECT_TRUE(after->getTextRegions()->contains(area->getController()->getIdentificationTextRegion()));
    // The old view has to leave the tool manager as well as the new one enter it, or the tools
    // would stay bound to a component no longer on display.
    EXPECT_FALSE(tools->getComponents()->contains(before.get()));
    EXPECT_TRUE(tools->getComponents()->contains(after));
    EXPECT_EQ(after->getContextMenu(), area->getContextMenuController()->getMenu());
    // The menu moves from one view to the other; the old view must not keep a reference to it.
    EXPECT_EQ(before->getContextMenu(), nullptr);
    EXPECT_TRUE(area->getComponents()->contains(after));
    EXPECT_FALSE(area->getComponents()->contains(before.get()));
}

// Hears the current structure after the registered views ahead of it and notes how often the
// dissection view's highlight controller had repainted by then.
class cLaterView : public zebCore::cPropertyChangeListener
{
public:
    // The controller is borrowed and must outlive this listener.
    explicit cLaterView(cIdentifiableObjectHighlightController* first) : mFirst(first) {}
    // The event itself is ignored. Each call adds one entry, so the size of the list tells how
    // often the view was notified and the entry tells how far the controller had got.
    void propertyChange(zebCore::cPropertyChangeEvent*) override { seen.push_back(mFirst->getUpdateCount()); }
    std::vector<int> seen;

private:
    cIdentifiableObjectHighlightController* mFirst;
};

TEST_F(DissectionAreaTest, TheViewUnderThePointerHearsTheCurrentStructureFirst)
{
    cPelorinDataset* dataset = loadDemoBody();
    ASSERT_NE(dataset, nullptr);
    cCurrentIdentifiableObjectEventProducer* current = dataset->getCurrentIdentifiableObjectEventProducer();
    cDissectionAreaController* controller = area->getController();
    // Finds the record kept for a view by comparing addresses. It gives null both when there is no
    // list yet and when no record belongs to the view.
    auto recordOf = [&](const zebCore::cObject* view) -> cCurrentIdentifiableObjectEventProducer::cPelorinViewContainer* {
        cCurrentIdentifiableObjectEventProducer::tViews* views = current->getDissectionViews();
        for (int i = 0; views != nullptr && i < views->size(); ++i)
            if (views->get(i)->getView() == view)
                return views->get(i);
        return nullptr;
    };
    auto* record = recordOf(area->getRenderedSceneView());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getListener(), static_cast<zebCore::cPropertyChangeListener*>(controller->getHighlightController()));
    // The record holds the view's own mouse-inside flag and not a copy, so moving the pointer in
    // or out takes effect without registering again.
    EXPECT_EQ(record->getInUse(), area->getRenderedSceneView()->getMouseInside());
    // Handing over the dataset already in use must take the old record out first; with two records
    // the controller would be called twice for each change.
    controller->setDataset(dataset);
    EXPECT_EQ(current->getDissectionViews()->size(), 1) << "a second dataset hand-over replaces the record";

    // The pointer over the dissection view: its controller repaints before a cross-section view
    // hears the change; over no view, neither hears it.
    cIdentifiableObjectHighlightController* highlight = controller->getHighlightController();
    // The controller is enabled before its updates are counted, so that the change below does lead
    // to a repaint.
    highlight->getEnabled()->set(true);
    tPointer<cLaterView> later(new cLaterView(highlight));
    // This view's in-use flag stays false throughout, which leaves the dissection view's flag
    // alone to decide whether changes are delivered.
    current->addCrossSectionView(later, nullptr, new zebCore::cBoolean(false));
    area->getRenderedSceneView()->getMouseInside()->set(true);
    const int before = highlight->getUpdateCount();
    current->set(7);
    ASSERT_EQ(later->seen.size(), 1u);
    // The count had already gone up by one when the later view was called, so the dissection
    // view's repaint came first. The list would be in the wrong order if the entry equalled the
    // earlier count.
    EXPECT_EQ(later->seen[0], before + 1);
    area->getRenderedSceneView()->getMouseInside()->set(false);
    // The value does change from 7 to 8, so the silence is due to the pointer being over no view
    // and not to an unchanged number.
    current->set(8);
    EXPECT_EQ(later->seen.size(), 1u);

    // The exchanged view registers in its turn.
    cOptions::getInstance()->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(true);
    ASSERT_NE(recordOf(area->getRenderedSceneView()), nullptr);
    EXPECT_EQ(recordOf(area->getRenderedSceneView())->getInUse(), area->getRenderedSceneView()->getMouseInside());
}

TEST_F(DissectionAreaTest, TheExtendedTextMovesWithLessonDevelopment)
{
    cDissectionAreaController* controller = area->getController();
    controller->getRenderedSceneView()->getBounds()->setBounds(0, 0, 300, 200);
    // The layout is asked for explicitly after the bounds are set, so the rectangle read below
    // belongs to the 300 x 200 view.
    controller->layoutTextRegions();
    zebMath::cRectangle<float>* identification = controller->getIdentificationTextRegion()->getRectangle();
    // A margin of 4 runs round the text: the width is 300 - 2 * 4 = 292. It starts at half the
    // height, 100, and its height of 96 ends it at 196, four short of the edge.
    EXPECT_EQ(identification->getLocation()->x, 4);
    EXPECT_EQ(identification->getLocation()->y, 100);
    EXPECT_EQ(identification->getSize()->x, 292);
    EXPECT_EQ(identification->getSize()->y, 96);
}

TEST_F(DissectionAreaTest, TheExportImageLaysTheLayersOver)
{
    EXPECT_EQ(area->createExportImage(), nullptr) << "no colour image yet";
    ASSERT_NE(loadDemoBody(), nullptr);
    cRenderedSceneView* view = area->getRenderedSceneView();
    view->getHighlightOpacity()->set(0);
    view->getSurfaceOpacity()->set(0);
    // With both layers at zero nothing is composed and the browser's own image comes back. A
    // caller that altered the result would alter the picture on display.
    EXPECT_EQ(area->createExportImage(), browser()->getColorImage()) << "the colour image itself";

    // The blend of a over b: constant and alpha weighting, and images that do not match.
    auto image = [](int w, std::vector<int> pixel) {
        return crossSectionTest::colorImage(w, 1, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(),
                                            [pixel](int, int) { return pixel; });
    };
    tPointer<zebImaging::cImage<unsigned char>> a(image(2, {200, 100, 0, 255})), b(image(2, {0, 100, 200, 255}));
    // At 0.25 each component is a quarter of a and three quarters of b: 0.25 * 200 + 0.75 * 0 = 50
    // for red and 0.25 * 0 + 0.75 * 200 = 150 for blue.
    tPointer<zebImaging::cImage<unsigned char>> constant(cDissectionArea::blend(a, b, 0.25f, false));
    EXPECT_EQ(crossSectionTest::pixelOf(constant, 0, 0), (std::vector<int>{50, 100, 150, 255}));
    tPointer<zebImaging::cImage<unsigned char>> clear(image(2, {0, 0, 0, 0}));
    // Weighted by alpha, a fully transparent b adds nothing, so the colour stays 200 and is not
    // darkened to 100 by the hidden black.
    tPointer<zebImaging::cImage<unsigned char>> over(cDissectionArea::blend(a, clear, 0.5f, true));
    EXPECT_EQ(crossSectionTest::pixelOf(over, 1, 0), (std::vector<int>{200, 100, 0, 255})) << "b transparent: a";
    // Three components take the general loop and give the same.
    auto rgb = [](std::vector<int> pixel) {
        return crossSectionTest::colorImage(2, 1, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(),
                                            [pixel](int, int) { return pixel; });
    };
    tPointer<zebImaging::cImage<unsigned char>> ra(rgb({200, 100, 0})), rb(rgb({0, 100, 200}));
    tPointer<zebImaging::cImage<unsigned char>> three(cDissectionArea::blend(ra, rb, 0.25f, false));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(crossSectionTest::pixelOf(three, 1, 0), (std::vector<int>{50, 100, 150}));
    // Rows are matched as pictured, whatever order each image stores them in, and the blend
    // keeps b's order: a top-down picture over a bottom-up one (the rendered angles' order).
    tPointer<zebImaging::cImage<unsigned char>> topDown(crossSectionTest::colorImage(
        1, 2, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int row) {
            return row == 0 ? std::vector<int>{255, 0, 0, 255} : std::vector<int>{0, 0, 255, 255};
        }));
    tPointer<zebImaging::cImage<unsigned char>> bottomUp(crossSectionTest::colorImage(
        1, 2, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0, 255}; }));
    // Only the flag changes, not the stored pixels: row 0 in memory now counts as the bottom of
    // the picture.
    bottomUp->getSampleModel()->getBottomUp()->set(true);
    // At weight 1 the result is a alone, so its pixels show nothing but where the rows have
    // landed.
    tPointer<zebImaging::cImage<unsigned char>> upright(cDissectionArea::blend(topDown, bottomUp, 1.0f, false));
    ASSERT_NE(upright, nullptr);
    EXPECT_TRUE(upright->isBottomUp());
    EXPECT_EQ(crossSectionTest::pixelOf(upright, 0, 1), (std::vector<int>{255, 0, 0, 255})) << "the top row, stored last";
    EXPECT_EQ(crossSectionTest::pixelOf(upright, 0, 0), (std::vector<int>{0, 0, 255, 255}));
    tPointer<zebImaging::cImage<unsigned char>> wide(image(3, {1, 2, 3, 4}));
    // Widths of 3 and 2 cannot be matched pixel by pixel; the blend gives null and does no
    // scaling, so callers must check.
    EXPECT_EQ(cDissectionArea::blend(wide, b, 0.5f, false), nullptr);
    view->getSurfaceOpacity()->set(0.5f);
    tPointer<zebImaging::cImage<unsigned char>> composed(area->createExportImage());
    ASSERT_NE(composed, nullptr);
    EXPECT_NE(composed.get(), browser()->getColorImage());
}

} // namespace dissectionAreaTest


namespace dissectionAreaTest {

// The view shows the angle's picture upright (its rows counted from the bottom): the identify
// tool reads the structure of the pixel the pointer is over.
TEST_F(DissectionAreaTest, TheIdentifyToolReadsThePixelUnderThePointer)
{
    ASSERT_NE(loadDemoBody(), nullptr);
    cRenderedSceneView* view = area->getRenderedSceneView();
    // The view has the image's size, so a pointer position is also a pixel position and no scale
    // enters the expected value.
    view->getBounds()->setBounds(0, 0, 128, 256);
    cIdentifyTool* identify = tools->getIdentifyTool();
    ASSERT_TRUE(identify->setComponent(view));
    zebImaging::cImage<short>* ids = browser()->getIdentifiableObjectImage();
    // The row formula below holds only for rows stored from the bottom, so this is checked first.
    ASSERT_TRUE(ids->getSampleModel()->isBottomUp());
    // The stride is in bytes and a sample is a two-byte short, hence the division by 2.
    const int stride = ids->getRowStride() / 2;
    int structures = 0;
    // The grid has 11 by 11 points. It starts at y 8 because y 0 would ask for row 256, one past
    // the last; y 8 reads row 248 and y 248 reads row 8.
    for (int y = 8; y < 256; y += 24)
        for (int x = 4; x < 128; x += 12) {
            tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
                view, new zebMath::cPoint2<int>(x, y), new zebMath::cPoint2<int>(x, y), view->getBounds(),
                zebUI::cMouseEventType::MOVED.get(), zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, true));
            identify->handleMouseMotionEvent(event);
            // Pointer points count from the top; the image's rows from the bottom: H - y.
            const int expected = ids->getDataBuffer()->getData()[(256 - y) * stride + x];
            EXPECT_EQ(identify->getCurrentId()->get(), expected) << x << ", " << y;
            structures += expected != 0 ? 1 : 0;
        }
    // Without this the test would pass on a grid that met only background, where the tool and the
    // image agree on 0 everywhere.
    EXPECT_GT(structures, 10);
}

} // namespace dissectionAreaTest

namespace dissectionAreaTest {

TEST_F(DissectionAreaTest, TheIdentificationTextShowsOverTheViewWhicheverToolHasTheInput)
{
    zebUI::cTextRegion* region = area->getController()->getIdentificationTextRegion();
    zebUI::cComponent* view = area->getViewComponent();
    EXPECT_FALSE(region->getEnabled()->get()) << "the pointer is elsewhere";
    view->getMouseInside()->set(true);
    EXPECT_TRUE(region->getEnabled()->get());
    // The tools are switched on one at a time and off again, so each check speaks for one tool
    // only.
    tools->getRotateTool()->getEnabled()->set(true);
    EXPECT_TRUE(region->getEnabled()->get()) << "turning the body";
    tools->getRotateTool()->getEnabled()->set(false);
    tools->getMoveTool()->getEnabled()->set(true);
    EXPECT_TRUE(region->getEnabled()->get()) << "moving the body";
    tools->getMoveTool()->getEnabled()->set(false);
    EXPECT_TRUE(region->getEnabled()->get());
    cOptions::getInstance()->getBooleanOption(cOptionType::IDENTIFICATION_TEXT_ENABLED)->set(false);
    EXPECT_FALSE(region->getEnabled()->get());
    // The option is on again before the switch is tried, so that a single condition is false at a
    // time and the failing one is known.
    cOptions::getInstance()->getBooleanOption(cOptionType::IDENTIFICATION_TEXT_ENABLED)->set(true);
    // Replacing the operand with a constant false is enough to hide the text, though the pointer
    // is inside and the option is on.
    area->getController()->getIdentificationSwitch()->setFirstOperand(new zebCore::cBoolean(false));
    EXPECT_FALSE(region->getEnabled()->get()) << "the switch";
    view->getMouseInside()->set(false);
}

} // namespace dissectionAreaTest

namespace dissectionAreaTest {

// Pointing at the body in the 3D view names the structure under the pointer whichever tool is
// chosen (none at start, or a tool as its key or button chooses it). A drag of the rotate tool
// turns the body under a name that stays shown.
TEST_F(DissectionAreaTest, PointingNamesTheStructureWhicheverToolIsChosen)
{
    using tMouse = zebUI::cMouseEventType;
    cPelorinDataset* dataset = loadDemoBody();
    ASSERT_NE(dataset, nullptr);
    cRenderedSceneView* view = area->getRenderedSceneView();
    view->getBounds()->setBounds(0, 0, 128, 256);
    zebUI::cTextRegion* name = area->getController()->getIdentificationTextRegion();
    // The flag is set by hand beside the entered event, as the events here are delivered straight
    // to the view with no window to track the pointer.
    view->getMouseInside()->set(true);
    pointingTest::pointer(view, tMouse::ENTERED.get(), 1, 1);
    zebCore::cNumber<int>* current = dataset->getCurrentIdentifiableObjectEventProducer();
    // Starting from 0 makes sure that any structure found next was named by the pointer moves and
    // not left from before.
    ASSERT_EQ(current->get(), 0) << "the view's corner is off the body";
    int px = 0, py = 0;
    ASSERT_TRUE(pointingTest::placeOverAStructure(view, current, 4, px, py)) << "the pointer met no structure";
    // A fatal failure inside a helper ends only the helper. The macro passes it on, so the drag
    // below is not tried after a failed first half.
    ASSERT_NO_FATAL_FAILURE(pointingTest::expectNamedUnderEachTool(tools, view, current, px, py, current->get(), {name}));

    // A drag of the rotate tool turns the body; its name stays shown meanwhile.
    ASSERT_TRUE(tools->selectTool(tools->getRotateTool()));
    // The angle is taken after the tool is chosen and before the press, so a difference at the end
    // can come only from the drag.
    const int angle = browser()->getCurrentAngle();
    pointingTest::pointer(view, tMouse::PRESSED.get(), px, py);
    // Four steps of 20 to the right at the same height; the release at px + 80 is where the last
    // step ended. The name is checked at every step, since one that vanished briefly would be
    // missed at the end.
    for (int step = 1; step <= 4; ++step) {
        pointingTest::pointer(view, tMouse::DRAGGED.get(), px + 20 * step, py);
        EXPECT_TRUE(name->getEnabled()->get()) << "step " << step;
    }
    pointingTest::pointer(view, tMouse::RELEASED.get(), px + 80, py);
    EXPECT_NE(browser()->getCurrentAngle(), angle) << "the drag turns the body";
    EXPECT_TRUE(name->getEnabled()->get());
}

} // namespace dissectionAreaTest
