// The dissection area's helpers: the plane manipulator (the depth under the pointer that a
// plane must lie in front of, which planes can be picked, the drag limits, the cursor, the
// highlight and adjusting flag of the hovered plane); the mouse dissection controller's
// clicks; the actions' undo steps and the saved image (a failed write reported, JPEG without
// alpha); "Reload Shaders" through the action store.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "Core/Application/cErrorListener.h"
#include "Geometry/cBoundedPlaneHit.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cZoomTools.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cDissectionAreaActionListener.h"
#include "Pelorin/Dissection/cMouseDissectionController.h"
#include "Pelorin/Dissection/cPlaneManipulator.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPathRenderer.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Platform/RunLoop.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Pelorin/support/PictureFiles.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cFrame.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Undo/cTupleUndoableProducer.h"

using namespace Pelorin;
using dissectionTest::tPointer;
using tType = zebImaging::cVolumeBrowserType;

namespace dissectionToolsTest {

class cErrorLog : public zebCore::cErrorListener
{
public:
    // The error is kept in a counted pointer, so its type can still be examined after the
    // reporting call has returned.
    bool errorOccurred(zebCore::cError* error) override
    {
        errors.push_back(error);
        return true;
    }
    std::vector<tPointer<zebCore::cError>> errors;
};

// A depth image of 4 x 4 float samples, each its own value.
zebImaging::cImage<float>* depthImage(const std::function<float(int, int)>& f)
{
    // One grey component per pixel, so a sample's place in the buffer is simply its row and
    // column.
    auto* model = new zebImaging::cPixelInterleavedSampleModel<float>(zebMath::cDimension2<int>(4, 4),
                                                                      zebImaging::cColorSpace::G_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<float>(model, model->createDataBuffer());
    // The row stride is in bytes and a float takes four, hence the division; using the stride and
    // not the width keeps this right if rows are padded.
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x)
            image->getDataBuffer()->getData()[row * (model->getRowStride() / 4) + x] = f(x, row);
    // Returned as a bare pointer; the callers put it into a counted one at once.
    return image;
}

// Only the plane manager is made for every test. Those that need the whole window build it through
// areasOverTheBody, or by hand.
class DissectionToolsTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        planes = new cPlaneManager();
        application->setPlaneManager(planes);
    }
    void TearDown() override
    {
        // All four managers are taken out of the application whether or not the test put one in,
        // so none is left behind for the next test. The fixture's own references go after that.
        application->setPlaneManager(nullptr);
        application->setUIManager(nullptr);
        application->setUndoManager(nullptr);
        application->setToolManager(nullptr);
        planes = nullptr;
        areas = nullptr;
        body = nullptr;
        CrossSectionFixture::TearDown();
    }
    // A hit on an edge of the plane at a distance, on screen along the window transform.
    static zebGeometry::cBoundedPlaneHit* hitOn(cPlane* plane, int edge, int corner, float distance = 0.5f)
    {
        // An edge or corner index of -1 means that the hit is on none: (2, -1) lies on an edge,
        // (-1, 1) on a corner and (-1, -1) in the middle of the plane.
        auto* hit = new zebGeometry::cBoundedPlaneHit(plane->getBoundedPlane());
        hit->setEdgeIndex(edge);
        hit->setPointIndex(corner);
        hit->setDistance(distance);
        // Every hit gets a transform object of its own, which a test may overwrite without
        // touching other hits.
        hit->setWindowTransform(new zebMath::cTransform<float>());
        return hit;
    }
    // The main window's areas with the demo body shown (null without the body).
    cUIManager* areasOverTheBody()
    {
        // The tool manager has to be in the application before the UI manager, whose dissection
        // area takes its tools from there.
        application->setToolManager(new cToolManager());
        areas = new cUIManager(new zebUI::cFrame(zebCore::cString("Main")));
        application->setUIManager(areas);
        body = dissectionTest::demoBody();
        // The areas exist by now, but the callers get null and stop at their assertion, as their
        // checks need the body's images.
        if (!body)
            return nullptr;
        showDataset(body);
        return areas.get();
    }
    tPointer<cPlaneManager> planes;
    tPointer<cUIManager> areas;
    tPointer<cPelorinDataset> body;
};

TEST_F(DissectionToolsTest, APlaneIsPickedOnlyInFrontOfTheBody)
{
    tPointer<cRenderedSceneView2D> view(new cRenderedSceneView2D());
    // View and image are both 4 x 4, which removes any scaling between a point and its sample.
    view->getBounds()->setBounds(0, 0, 4, 4);
    tPointer<zebImaging::cImage<unsigned char>> color(crossSectionTest::colorImage(
        4, 4, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0, 255}; }));
    view->setColorImage(color);
    // The depth depends on the column only: 0, 0.25, 0.5 and 0.75 from left to right. The point at
    // x 2.5 falls in column 2 and so has the limit 0.5.
    tPointer<zebImaging::cImage<float>> depth(depthImage([](int x, int) { return 0.25f * float(x); }));
    tPointer<cPlaneManipulator> manipulator(new cPlaneManipulator());
    manipulator->setView(view);
    manipulator->setDepthImage(depth);
    // View points map one to one onto the 4 x 4 image.
    EXPECT_FLOAT_EQ(manipulator->depthLimitAt(zebMath::cPoint2<float>(2.5f, 1.5f)), 0.5f);
    // A point off the image gets 1, the far end of the depth range, so nothing of the body holds a
    // plane back there.
    EXPECT_FLOAT_EQ(manipulator->depthLimitAt(zebMath::cPoint2<float>(-3, 1)), 1.0f) << "outside the image";

    // A packed depth: the float's bits are an unsigned fraction of 2^32.
    tPointer<zebImaging::cImage<float>> packed(depthImage([](int, int) {
        const unsigned int quarter = 0x40000000u;
        float value = 0;
        // The bits are copied and not converted. Read as an unsigned fraction they would mean
        // 0.25, while as a float they are 2.
        std::memcpy(&value, &quarter, 4);
        return value;
    }));
    manipulator->setDepthImage(packed);
    // The 2D view is attached, so the sample must come back as the float 2; a result of 0.25 would
    // mean that the depth had been unpacked.
    EXPECT_FLOAT_EQ(manipulator->depthLimitAt(zebMath::cPoint2<float>(1.5f, 1.5f)), std::bit_cast<float>(0x40000000u))
        << "the 2D view's depths are floats";
}

TEST_F(DissectionToolsTest, OnlyDraggableShownListedPlanesOnAnEdgeCanBeManipulated)
{
    tPointer<cPlaneManipulator> manipulator(new cPlaneManipulator());
    // Two planes made alike, of which only the first is added to the manager. The refusal of the
    // other can then only come from its missing entry in the list.
    tPointer<cPlane> listed(dissectionTest::plane()), other(dissectionTest::plane());
    planes->addPlane(listed);
    tPointer<zebGeometry::cBoundedPlaneHit> edge(hitOn(listed, 2, -1)), corner(hitOn(listed, -1, 1)),
        middle(hitOn(listed, -1, -1)), unlisted(hitOn(other, 2, -1));
    EXPECT_TRUE(manipulator->canManipulate(edge));
    EXPECT_TRUE(manipulator->canManipulate(corner));
    // Same plane, listed and shown: a hit away from edges and corners offers nothing to take hold
    // of.
    EXPECT_FALSE(manipulator->canManipulate(middle));
    EXPECT_FALSE(manipulator->canManipulate(unlisted));
    EXPECT_FALSE(manipulator->canManipulate(nullptr));
    listed->setDisplayState(true, false, false, false);
    EXPECT_FALSE(manipulator->canManipulate(edge)) << "not drawn";
    // The plane is drawn again before its draggable flag is cleared, so the last refusal is due to
    // the flag alone.
    listed->setDisplayState(false, true, false, false);
    listed->getDragable()->set(false);
    EXPECT_FALSE(manipulator->canManipulate(edge));
}

TEST_F(DissectionToolsTest, DragLimitsFollowTheImageScale)
{
    tPointer<cPlaneManipulator> manipulator(new cPlaneManipulator());
    float a = 0, b = 0;
    // No image scale has been set yet, so the manipulator must supply limits without one instead
    // of reading a null number.
    manipulator->getDragLimits(a, b);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 0.0005f);
    manipulator->setImageScale(new zebCore::cNumber<float>(2.0f));
    manipulator->getDragLimits(a, b);
    // Doubling the scale takes the first limit from 10 to 1 and divides the second by 32, so both
    // shrink faster than the picture grows.
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0005f / 32);
}

TEST_F(DissectionToolsTest, TheHoveredPlaneIsHighlightedAndTheCursorShowsTheDrag)
{
    tPointer<cRenderedSceneView2D> view(new cRenderedSceneView2D());
    tPointer<cPlaneManipulator> manipulator(new cPlaneManipulator());
    manipulator->setComponent(view);
    tPointer<cPlane> p(dissectionTest::plane());
    planes->addPlane(p);
    // The cursor is set to something other than the arrow, to tell a restored cursor from one
    // merely reset to the default.
    view->setMouseCursor(zebUI::cMouseCursorType::CROSSHAIR.get());
    // The plane's normal runs left to right on screen.
    tPointer<zebGeometry::cBoundedPlaneHit> hit(hitOn(p, 2, -1));
    // The matrix is written row by row. Its third column sends the normal (0, 0, 1) to (5, 0, 1),
    // so on screen the normal runs along x and the drag is a horizontal one.
    hit->getWindowTransform()->setValues(std::vector<float>{0, 0, 5, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}.data());
    // Setting the hit alone marks the plane as adjusting, draws its edges highlighted and changes
    // the view's cursor.
    manipulator->setPlaneHit(hit);
    EXPECT_TRUE(p->getValueIsAdjusting()->get());
    EXPECT_GT(p->getHighlighter()->getDrawEdgesMask()->get(), 0);
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::ARROW_EAST_WEST.get());
    // Clearing the hit must undo all three changes. A plane left with its adjusting flag on would
    // look as if a drag were still under way.
    manipulator->setPlaneHit(nullptr);
    EXPECT_FALSE(p->getValueIsAdjusting()->get());
    EXPECT_EQ(p->getHighlighter()->getDrawEdgesMask()->get(), 0);
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::CROSSHAIR.get()) << "the cursor before";
    // With no hit there is no direction to show, and the plain arrow is the answer.
    EXPECT_EQ(cPlaneManipulator::dragCursor(nullptr), zebUI::cMouseCursorType::ARROW.get());
}

TEST_F(DissectionToolsTest, TheTrackballCentreIsWhereTheSectionPlanesMeet)
{
    tPointer<cPlaneManipulator> manipulator(new cPlaneManipulator());
    // The list takes plain pointers to the planes, which are made just below and added before the
    // manipulator gets the list.
    tPointer<zebCore::cArrayList<zebGeometry::cBoundedPlane*>> bounded(new zebCore::cArrayList<zebGeometry::cBoundedPlane*>(0));
    // An axial plane at z 30 (its frame's z is the world's), a coronal one at y -20 (frame
    // turned so that its normal is the world's y).
    auto* axial = new zebGeometry::cBoundedPlane();
    // A size of 100 with a shift of -50 puts the plane evenly about the axis, from -50 to 50 both
    // ways.
    axial->getSize()->setValues(std::vector<float>{100, 100}.data(), 2);
    axial->getTransform()->setValues(std::vector<float>{1, 0, 0, -50, 0, 1, 0, -50, 0, 0, 1, 30, 0, 0, 0, 1}.data());
    auto* coronal = new zebGeometry::cBoundedPlane();
    coronal->getSize()->setValues(std::vector<float>{100, 100}.data(), 2);
    // The third column is (0, 1, 0), so the frame's normal is the world's y, while its second axis
    // runs along z. The plane spans z from -50 to 50 at y -20 and therefore does cross the axial
    // one at z 30.
    coronal->getTransform()->setValues(std::vector<float>{1, 0, 0, -50, 0, 0, 1, -20, 0, 1, 0, -50, 0, 0, 0, 1}.data());
    bounded->add(axial);
    bounded->add(coronal);
    manipulator->setBoundedPlanes(bounded);
    // Two planes meet in a line and not in a point: z 30 and y -20 are fixed by them, while x
    // stays free along the line and is left unchecked.
    tPointer<zebMath::cPoint3<float>> centre(manipulator->computeTrackballCenter());
    EXPECT_FLOAT_EQ(centre->z, 30);
    EXPECT_FLOAT_EQ(centre->y, -20);
}

TEST_F(DissectionToolsTest, ClicksDissectRestoreAndHighlight)
{
    tPointer<cMouseDissectionController> controller(new cMouseDissectionController());
    tPointer<cMouseDissectionController::tStateModel> model(new cMouseDissectionController::tStateModel());
    // Four structures, all present at first, so that each case has others beside the clicked one
    // on which side effects would show.
    for (int id = 1; id <= 4; ++id)
        model->registerObject(id, true);
    controller->setIdentifiableObjectStateModel(model);
    auto reset = [&] {
        model->setAllAdded(true);
        model->setAllSelected(false);
    };
    // Highlighted is asked first, so "selected" says nothing about whether the structure is also
    // present; "added" means present and not highlighted.
    auto state = [&](int id) { return model->isSelected(id) ? "selected" : model->isAdded(id) ? "added" : "removed"; };
    // Each case names the click mode, the structure under the pointer, the shift key, a
    // preparation, and two structures with the state each should end in.
    struct sCase
    {
        bool single;
        int id;
        bool shift;
        std::function<void()> before;
        int checked;
        const char* expected;
        int other;
        const char* otherExpected;
    };
    // In single-click mode a click removes the structure along with the highlighted ones, or
    // brings back a removed one; shift highlights instead. In the other mode a first click
    // highlights only that structure and a click on a highlighted one removes it, while shift
    // takes its highlight away. Over nothing (0) a plain click clears the highlighting and shift
    // keeps it.
    const sCase cases[] = {
        {true, 2, false, [&] { model->setObjectSelected(3, true, false); }, 2, "removed", 3, "removed"},
        {true, 2, false, [&] { model->setObjectAdded(2, false); }, 2, "added", 1, "added"},
        {true, 2, true, [] {}, 2, "selected", 1, "added"},
        {true, 2, true, [&] { model->setObjectAdded(2, false); }, 2, "selected", 1, "added"},
        {false, 2, false, [&] { model->setObjectSelected(1, true, false); }, 2, "selected", 1, "added"},
        {false, 2, false, [&] { model->setObjectSelected(2, true, false); }, 2, "removed", 1, "added"},
        {false, 2, true, [&] { model->setObjectSelected(2, true, false); }, 2, "added", 1, "added"},
        {true, 0, false, [&] { model->setObjectSelected(1, true, false); }, 1, "added", 1, "added"},
        {true, 0, true, [&] { model->setObjectSelected(1, true, false); }, 1, "selected", 1, "selected"},
    };
    for (const sCase& c : cases) {
        // The preparation runs on a freshly reset model, so no case sees what an earlier one has
        // changed.
        reset();
        c.before();
        controller->getSingleClickDissection()->set(c.single);
        controller->getCurrentIdentifiableObject()->set(c.id);
        controller->mouseClicked(c.shift);
        EXPECT_STREQ(state(c.checked), c.expected) << c.single << " " << c.id << " " << c.shift;
        EXPECT_STREQ(state(c.other), c.otherExpected) << c.single << " " << c.id << " " << c.shift;
    }
    // Alt held: nothing; a double click is a click.
    reset();
    controller->getSingleClickDissection()->set(true);
    controller->getCurrentIdentifiableObject()->set(2);
    // A null number is refused, and the controller keeps the one it has: the clicks below still
    // act on structure 2.
    EXPECT_FALSE(controller->setCurrentIdentifiableObject(nullptr));
    // Sends a real mouse event, where the table called mouseClicked directly, so the filtering by
    // event type and by the alt key is tested too.
    auto click = [&](const zebUI::cMouseEventType* type, bool alt) {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            nullptr, new zebMath::cPoint2<int>(1, 1), new zebMath::cPoint2<int>(1, 1), new zebMath::cRectangle<int>(0, 0, 4, 4),
            type, zebUI::cMouseButtonType::LEFT.get(), alt, false, false, false, true));
        controller->handleMouseEvent(event);
    };
    click(zebUI::cMouseEventType::CLICKED.get(), true);
    EXPECT_STREQ(state(2), "added");
    click(zebUI::cMouseEventType::DOUBLE_CLICKED.get(), false);
    EXPECT_STREQ(state(2), "removed");
    // Structure 2 is already removed, so a press taken for a click would bring it back and be
    // noticed.
    click(zebUI::cMouseEventType::PRESSED.get(), false);
    EXPECT_STREQ(state(2), "removed") << "a press is no click";
    // Disabled, it changes nothing.
    controller->getEnabled()->set(false);
    // As with the press, a click that got through would restore structure 2.
    click(zebUI::cMouseEventType::CLICKED.get(), false);
    EXPECT_STREQ(state(2), "removed");
}

TEST_F(DissectionToolsTest, CentringTheWholeBodyIsOneUndoStep)
{
    tPointer<cUndoManager> undo(new cUndoManager());
    // Recording is resumed before anything changes, so the moves below are noted as undo steps.
    undo->resumeRecording();
    application->setUndoManager(undo);
    application->setToolManager(new cToolManager());
    tPointer<cUIManager> manager(new cUIManager(new zebUI::cFrame(zebCore::cString("Main"))));
    application->setUIManager(manager);
    cDissectionArea* area = manager->getDissectionArea();
    zebMath::cPoint2<float>* location = area->getRenderedSceneView()->getImageLocation();
    // The producer is attached by hand to the view's location and reports each change of the point
    // to the undo manager as an undoable.
    tPointer<zebMath::cTupleUndoableProducer<float>> watch(new zebMath::cTupleUndoableProducer<float>());
    watch->setTuple(location);
    watch->addUndoableEventListener(undo);
    // A position off the centre gives the command something to change, and it becomes a step of
    // its own that the undo must leave in place.
    location->setValues(std::vector<float>{8, 9}.data(), 2);
    const int before = static_cast<int>(undo->getUndoables()->size());
    tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, zebCore::cString("Center Whole Body Dissection")));
    area->getActionListener()->actionPerformed(event);
    EXPECT_EQ(location->x, 0);
    // Exactly one more step, though the centring sets two coordinates; otherwise one undo would
    // bring back only half the move.
    EXPECT_EQ(static_cast<int>(undo->getUndoables()->size()), before + 1);
    undo->undo();
    EXPECT_EQ(location->x, 8);
    EXPECT_EQ(location->y, 9);
    // The listener is taken off before the undo manager goes away at the end of the test.
    watch->removeUndoableEventListener(undo);
}

// Each centre and fit action is one step of the application's undo manager, named by its two
// messages, whose undo gives back the zoom and the image position together.
TEST_F(DissectionToolsTest, EachCentreAndFitIsOneNamedUndoStep)
{
    cUIManager* manager = areasOverTheBody();
    ASSERT_NE(manager, nullptr);
    tPointer<cUndoManager> undo(new cUndoManager());
    // Here the undo manager comes after the areas and the body, and it sets up its own producers
    // over them. The next assertion checks that, because without producers no change would be
    // recorded.
    application->setUndoManager(undo);
    undo->resumeRecording();
    ASSERT_TRUE(undo->areProducersSetUp());
    cDissectionArea* area = manager->getDissectionArea();
    cRenderedSceneView* view = area->getRenderedSceneView();
    view->getBounds()->setBounds(0, 0, 256, 256);
    // Raised so that the fits are not held at the upper bound of 4, which could hide a wrong
    // scale.
    area->getScaleModel()->getMaximum()->set(10);
    // The structure in the middle of the angle under the pointer and highlighted.
    zebImaging::cImage<short>* ids = area->getRenderedSceneBrowser()->getIdentifiableObjectImage();
    ASSERT_NE(ids, nullptr);
    // The stride is turned from bytes into two-byte samples. The middle pixel is wanted only as
    // one that surely shows a structure, so the order of the rows does not matter.
    const short middle = ids->getDataBuffer()->getData()[(ids->getDimensions()->y / 2) * (ids->getRowStride() / 2) +
                                                         ids->getDimensions()->x / 2];
    ASSERT_GT(middle, 0);
    // The same structure is both current and highlighted, so the "Current" and the "Highlighted"
    // commands each have something to work on.
    body->getCurrentIdentifiableObjectEventProducer()->set(middle);
    body->getIdentifiableObjectStateModel()->setObjectSelected(middle, true, false);

    // The two flags say what a command may change: the zoom, the position or both. The numbers are
    // the messages that name the step for undo and redo.
    struct sCase
    {
        const char* command;
        int undoName, redoName;
        bool scales, moves;
    };
    // Centring only moves; fitting also zooms. Fitting the whole body must leave the position
    // alone, so its last flag is false. Each redo message lies 39 above its undo message, as in
    // 142 and 181.
    const sCase cases[] = {
        {"Center Current Dissection", 142, 181, false, true},     {"Center Visible Dissection", 143, 182, false, true},
        {"Center Highlighted Dissection", 144, 183, false, true}, {"Center Whole Body Dissection", 145, 184, false, true},
        {"Fit Current Dissection", 146, 185, true, true},         {"Fit Visible Dissection", 147, 186, true, true},
        {"Fit Highlighted Dissection", 148, 187, true, true},     {"Fit Whole Body Dissection", 149, 188, true, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.command);
        // A zoom and a position of the user's own (two steps of their own).
        view->getImageScale()->set(1.3f);
        view->getImageLocation()->setValues(std::vector<float>{17, -11}.data(), 2);
        // Read after the two changes above, so only what the command itself records is counted.
        const int before = undo->getPosition();
        tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, zebCore::cString(c.command)));
        area->getActionListener()->actionPerformed(event);
        // The comparison is exact on purpose: a command that should not zoom may not touch the
        // number at all.
        EXPECT_EQ(view->getImageScale()->get() != 1.3f, c.scales);
        EXPECT_EQ(view->getImageLocation()->x != 17 || view->getImageLocation()->y != -11, c.moves);
        // A fit changes two values and must still be one step; the undo below then has to give
        // back both in a single call.
        EXPECT_EQ(undo->getPosition(), before + 1);
        EXPECT_EQ(undo->getUndoPresentationName()->toStdString(),
                  zebCore::cNativeLocalization::getLocalizedString(c.undoName)->toStdString());
        // A message with no text of its own might show as its bare number, which the comparison
        // before this one would not notice.
        EXPECT_NE(undo->getUndoPresentationName()->toStdString(), std::to_string(c.undoName)) << "a text of its own";
        undo->undo();
        EXPECT_FLOAT_EQ(view->getImageScale()->get(), 1.3f);
        EXPECT_EQ(view->getImageLocation()->x, 17);
        EXPECT_EQ(view->getImageLocation()->y, -11);
        // The redo name can be read only after the undo, when the step has moved to the redo side.
        EXPECT_EQ(undo->getRedoPresentationName()->toStdString(),
                  zebCore::cNativeLocalization::getLocalizedString(c.redoName)->toStdString());
    }
    // The undo manager leaves the application before the dataset is hidden, while the views its
    // producers watch are still there.
    application->setUndoManager(nullptr);
    hideDatasets();
}

TEST_F(DissectionToolsTest, TheSavedImageIsWrittenOrTheFailureReported)
{
    cUIManager* manager = areasOverTheBody();
    ASSERT_NE(manager, nullptr);
    cDissectionAreaActionListener* actions = manager->getDissectionArea()->getActionListener();
    tPointer<cErrorLog> log(new cErrorLog());
    actions->addErrorListener(log);
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelorin-dissection-" + std::to_string(getpid()));
    // Creates the folder and, inside it, a directory with the name of the second picture. A file
    // cannot be written over a directory, so that export is bound to fail.
    std::filesystem::create_directories(folder / "taken.png");
    EXPECT_TRUE(actions->exportImage(zebCore::cString((folder / "body.jpeg").string())));
    EXPECT_GT(std::filesystem::file_size(folder / "body.jpeg"), 100u);
    EXPECT_FALSE(actions->exportImage(zebCore::cString((folder / "taken.png").string())));
    // One error for two exports: the failed one reported itself exactly once and the successful
    // one reported nothing.
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(dynamic_cast<cPelorinError*>(log->errors[0].get()), nullptr);
    std::error_code error;
    // The overload with an error code does not throw, so trouble in clearing up cannot turn into a
    // test failure.
    std::filesystem::remove_all(folder, error);
    hideDatasets();
}

// The saved PNG, read back by libpng: the angle's picture at its own size, upright (the
// rendered rows count from the bottom, the file's from the top), the body on a clear
// background, the highlight laid over the chosen structure only and the skin over the body.
TEST_F(DissectionToolsTest, TheSavedImageShowsTheBodyUprightWithItsHighlight)
{
    cUIManager* manager = areasOverTheBody();
    ASSERT_NE(manager, nullptr);
    cDissectionArea* area = manager->getDissectionArea();
    cDissectionAreaActionListener* actions = area->getActionListener();
    cRenderedSceneView* view = area->getRenderedSceneView();
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    zebImaging::cImage<unsigned char>* color = browser->getColorImage();
    zebImaging::cImage<short>* ids = browser->getIdentifiableObjectImage();
    ASSERT_NE(color, nullptr);
    ASSERT_NE(ids, nullptr);
    // Checked here because the later comparison would fail without a clear reason if there were no
    // highlight layer to lay over the picture.
    ASSERT_NE(area->getHighlightController()->getHighlightImage(), nullptr);
    ASSERT_GT(view->getHighlightOpacity()->get(), 0) << "the highlight layer is blended";
    const int width = color->getDimensions()->x, height = color->getDimensions()->y;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelorin-saved-image-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Exports through the same action as the user's command and reads the file back, so what is
    // compared is the file and not an image in memory.
    auto save = [&](const char* name) {
        const std::string path = (folder / name).string();
        EXPECT_TRUE(actions->exportImage(zebCore::cString(path)));
        return pictureFiles::readPNG(path);
    };
    // Pixel (x, y) of a picture counted from the top, in RGBA.
    auto pictured = [&](const zebImaging::cImage<unsigned char>* image, int x, int y) {
        // Rows are stored from the bottom: picture row y is stored row height - 1 - y, so at a
        // height of 256 the top row 0 is stored row 255.
        const unsigned char* p =
            image->getSampleModel()->getPixelAddress(image->getDataBuffer(), x, height - 1 - y);
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    auto idAt = [&](int x, int y) {
        const unsigned char* p = ids->getSampleModel()->getPixelAddress(ids->getDataBuffer(), x, height - 1 - y);
        // The address is that of a byte, while a structure id is a two-byte short, hence the cast
        // before reading.
        return static_cast<int>(*reinterpret_cast<const short*>(p));
    };

    // Nothing chosen: the file is the angle's picture itself.
    const pictureFiles::sPicture plain = save("plain.png");
    ASSERT_EQ(plain.width, width);
    ASSERT_EQ(plain.height, height);
    ASSERT_EQ(plain.channels, 4);
    // Matches are counted by row and checked once after the loop, so a wrong picture gives one
    // message and not thousands.
    int opaque = 0, rowsMatching = 0;
    for (int y = 0; y < height; ++y) {
        bool same = true;
        for (int x = 0; x < width; ++x) {
            same = same && plain.at(x, y) == pictured(color, x, y);
            opaque += plain.at(x, y)[3] != 0 ? 1 : 0;
        }
        rowsMatching += same ? 1 : 0;
    }
    // A picture saved upside down would still have the right size and the right number of opaque
    // pixels; only this comparison by rows finds it.
    EXPECT_EQ(rowsMatching, height) << "every row where the view shows it";
    EXPECT_GT(opaque, width * height / 10) << "the body, not only background";
    EXPECT_LT(opaque, width * height) << "on a clear background";
    // Walks down the middle column to the first pixel that is not clear, the upper edge of the
    // body. The height bounds the search if the column is empty.
    int top = 0;
    while (top < height && plain.at(width / 2, top)[3] == 0)
        ++top;

    // A structure chosen: its pixels take the highlight, the rest stays as it was.
    const int chosen = idAt(width / 2, top + 2);
    ASSERT_GT(chosen, 0);
    body->getIdentifiableObjectStateModel()->setObjectSelected(chosen, true, false);
    // The condition never holds, so the main loop runs for the full 200 ms, in which work put off
    // by the selection can be done before the picture is saved.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(200));
    const pictureFiles::sPicture highlighted = save("highlighted.png");
    ASSERT_EQ(highlighted.width, width);
    ASSERT_EQ(highlighted.height, height);
    // Changed pixels are counted apart for the chosen structure and for everything else. One
    // change is enough inside, while outside not a single one is allowed.
    int tinted = 0, other = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (idAt(x, y) == chosen)
                tinted += highlighted.at(x, y) != plain.at(x, y) ? 1 : 0;
            else
                other += highlighted.at(x, y) != plain.at(x, y) ? 1 : 0;
        }
    EXPECT_GT(tinted, 0) << "the chosen structure shows highlighted";
    EXPECT_EQ(other, 0) << "nothing else changes, background included";
    // The highlight is taken off again and given time to go, so the skin picture is compared
    // without it.
    body->getIdentifiableObjectStateModel()->setObjectSelected(chosen, false, false);
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(200));

    // The skin at full opacity: the file is the surface picture.
    zebImaging::cImage<unsigned char>* surface = browser->getSurfaceColorImage();
    ASSERT_NE(surface, nullptr);
    // At full opacity the surface hides the colour image completely, which makes an exact
    // comparison with the browser's surface picture possible.
    view->getSurfaceOpacity()->set(1.0f);
    const pictureFiles::sPicture skin = save("skin.png");
    int skinRows = 0;
    for (int y = 0; y < height; ++y) {
        bool same = true;
        for (int x = 0; x < width; ++x)
            same = same && skin.at(x, y) == pictured(surface, x, y);
        skinRows += same ? 1 : 0;
    }
    EXPECT_EQ(skinRows, height);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    hideDatasets();
}

TEST_F(DissectionToolsTest, ReloadShadersReachesTheRendererThroughTheActionStore)
{
    // A renderer over a GL view without a context: it reads its sources without drawing.
    tPointer<cRenderedSceneView3D> view(new cRenderedSceneView3D());
    tPointer<cRenderedSceneView3DRenderPathRenderer> renderer(new cRenderedSceneView3DRenderPathRenderer(view));
    // Creating the renderer reads no shaders; the program stays null until the first reload or
    // drawing asks for it.
    EXPECT_EQ(renderer->getAnatomyProgram(), nullptr);
    tPointer<zebUI::cActionEventProducerStore> store;
    zebUI::cApplication::getInstance()->getActionEventProducerStore(store);
    ASSERT_TRUE(store);
    tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, zebCore::cString("Reload Shaders")));
    // Looks the listeners up in the store on each delivery and calls them in turn, which proves
    // that the renderer has registered itself under this command.
    auto deliver = [&] {
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> listeners(
            store->getActionEventListeners(zebCore::cString("Reload Shaders")));
        for (int i = 0; i < listeners->size(); ++i)
            listeners->get(i)->actionPerformed(event);
    };
    // The first delivery makes the programs and the second replaces their shaders, so the two are
    // told apart by the address of the fragment shader.
    deliver();
    ASSERT_NE(renderer->getAnatomyProgram(), nullptr);
    const zebGraphics::cGLSLFragmentShader* first = renderer->getSurfaceProgram()->getFragmentShader();
    ASSERT_NE(first, nullptr);
    deliver();
    EXPECT_NE(renderer->getSurfaceProgram()->getFragmentShader(), first) << "read again";
    tPointer<zebUI::cActionEvent> other(new zebUI::cActionEvent(nullptr, zebCore::cString("reload shaders")));
    const zebGraphics::cGLSLFragmentShader* second = renderer->getSurfaceProgram()->getFragmentShader();
    // Given to the renderer directly, because the store finds listeners by command and would not
    // lead to it under the other spelling. The unchanged shader shows that the renderer compares
    // the command exactly too.
    renderer->actionPerformed(other);
    EXPECT_EQ(renderer->getSurfaceProgram()->getFragmentShader(), second);
}

} // namespace dissectionToolsTest

namespace dissectionToolsTest {

TEST_F(DissectionToolsTest, TheWorkedNumbersOfTheRenderer)
{
    struct sVendor
    {
        const char* vendor;
        float tolerance;
    };
    // The vendor is recognised by its name anywhere near the start of a longer text and without
    // regard to case, as "iNTEL" shows. Any other vendor here, the empty one included, gets the
    // finer tolerance.
    for (const sVendor& c : {sVendor{"Intel Open Source Technology Center", 0.0005f}, sVendor{"iNTEL", 0.0005f},
                             sVendor{"Mesa", 0.00001f}, sVendor{"", 0.00001f}})
        EXPECT_FLOAT_EQ(cRenderedSceneView3DRenderPathRenderer::peelToleranceFor(zebCore::cString(c.vendor)), c.tolerance)
            << c.vendor;
    using tRotation = zebUI::cNinetyDegreeRotation;
    tPointer<zebMath::cRectangle<int>> bounds(new zebMath::cRectangle<int>(0, 0, 800, 600));
    struct sTurn
    {
        const tRotation* rotation;
        float width, height;
    };
    // Quarter turns of 90 and 270 degrees swap the sides, so 800 x 600 becomes 600 x 800; at 0 and
    // 180 the sides stay as they are.
    for (const sTurn& c : {sTurn{tRotation::ZERO_DEGREES.get(), 800, 600}, sTurn{tRotation::NINETY_DEGREES.get(), 600, 800},
                           sTurn{tRotation::ONE_EIGHTY_DEGREES.get(), 800, 600},
                           sTurn{tRotation::TWO_SEVENTY_DEGREES.get(), 600, 800}}) {
        float w = 0, h = 0;
        cRenderedSceneView3DRenderPathRenderer::clipAreaSize(bounds, c.rotation, w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
    // The clip texts: five entries, and the test inserted in front of main.
    const std::string defines = cRenderedSceneView3DRenderPathRenderer::clipPlaneUniformDefines().toStdString();
    // The search includes the carriage return and line feed, so the line ending belongs to what is
    // checked.
    EXPECT_NE(defines.find("uniform vec3 clipPlanePositions[5];\r\n"), std::string::npos);
    EXPECT_NE(defines.find("uniform mat4 inverseProjectionModelViewMatrix;"), std::string::npos);
    EXPECT_NE(cRenderedSceneView3DRenderPathRenderer::clipPlaneFunction().toStdString().find("bool clipPlaneTest("),
              std::string::npos);
}

TEST_F(DissectionToolsTest, TheSurfaceOpacityToolTakesTheRenderedSceneViewsSkin)
{
    tPointer<cRenderedSceneView2D> view(new cRenderedSceneView2D());
    tPointer<cSurfaceOpacityTool> tool(new cSurfaceOpacityTool());
    // The component is made known to the tool before it is chosen as the one to work on.
    tool->addComponent(view, nullptr);
    EXPECT_TRUE(tool->setComponent(view));
    // The tool holds the view's own number, so a drag changes the skin directly with nothing to
    // pass on.
    EXPECT_EQ(tool->getSurfaceOpacity(), view->getSurfaceOpacity());
    // The move is upwards, as y is negative, and 200 units cover the whole range from 0 to 1. The
    // opacity therefore ends at 1 wherever it started.
    zebMath::cVector2<float> moved(0, -200);
    tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createComplex(
        view, 1, 0, 100, 5, 5, 1, 0, 0, &moved, nullptr, nullptr, zebUI::cGestureScrollDirection::VERTICAL.get()));
    EXPECT_EQ(tool->handleGestureEvent(event), 16u);
    EXPECT_NEAR(view->getSurfaceOpacity()->get(), 1.0f, 1e-6) << "200 units: the whole range";

    // Over another component it holds no number, changes nothing and still takes the drag.
    tPointer<zebUI::cComponent> plain(new uiTest::cInputPanel());
    tool->addComponent(plain, nullptr);
    // A component that is no rendered scene view is refused, and the number of the previous view
    // is let go with it. Otherwise a drag over this panel would still change the skin of the other
    // view.
    EXPECT_FALSE(tool->setComponent(plain));
    EXPECT_EQ(tool->getSurfaceOpacity(), nullptr);
    // The return value is the same as over the view, so a caller cannot tell from it whether the
    // opacity changed.
    EXPECT_EQ(tool->handleGestureEvent(event), 16u);
}

} // namespace dissectionToolsTest
