// The application's tool manager: its tools by feature and their order, the modifier keys
// between them, the current component following the pointer and gestures, navigation active;
// the zoom tool's scroll, the pan-zoom and surface-opacity gestures, the move tool's cursor and
// its pan that redraws the linked views, the view rotate tool's quarter turns.

#include <gtest/gtest.h>

#include "Pelorin/Areas/cUIManager.h"

#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionExpansionTool.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cPlaneInteractionTool.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cZoomTools.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "UI/Menus/cKeyCombination.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace toolManagerTest {

// The tools in list order by short names.
std::string toolsOf(const cToolManager* manager)
{
    std::string out;
    zebCore::cList<zebUI::cTool*>* tools = manager->getTools();
    for (int i = 0; i < tools->size(); ++i) {
        zebUI::cTool* tool = tools->get(i);
        std::string name;
        // The first cast that succeeds names the tool, so a class derived from another in this
        // chain has to be asked for before its base. Dissect and highlight are one class in two
        // modes, told apart by getMode.
        if (dynamic_cast<cPlaneInteractionTool*>(tool))
            name = "plane";
        else if (dynamic_cast<cCrossSectionExpansionTool*>(tool))
            name = "expand";
        else if (dynamic_cast<cIdentifyTool*>(tool))
            name = "identify";
        else if (auto* h = dynamic_cast<cHighlightDissectTool*>(tool))
            name = h->getMode() == cHighlightDissectTool::DISSECT_MODE ? "dissect" : "highlight";
        else if (dynamic_cast<cMoveTool*>(tool))
            name = "move";
        else if (dynamic_cast<cPanZoomTool*>(tool))
            name = "panzoom";
        else if (dynamic_cast<cSurfaceOpacityTool*>(tool))
            name = "skin";
        else if (dynamic_cast<cViewRotateTool*>(tool))
            name = "turnview";
        else if (dynamic_cast<cRotateTool*>(tool))
            name = "rotate";
        else if (dynamic_cast<cZoomTool*>(tool))
            name = "zoom";
        // A tool that no cast knows has an empty name but still adds its separator once the list
        // has begun, so it shows up as a doubled space and fails the comparison.
        out += (out.empty() ? "" : " ") + name;
    }
    return out;
}

using ToolManagerTest = crossSectionTest::CrossSectionFixture;

TEST_F(ToolManagerTest, TheToolsAndTheirOrderFollowTheFeatures)
{
    struct sCase
    {
        // The two features are switched independently. The third field is the whole expected list,
        // so a missing tool, an extra one and a wrong order all fail.
        bool table, varmel;
        const char* tools;
    };
    // Six tools are common to the three cases. The table puts plane and expand in front and
    // panzoom and skin between move and rotate, making ten; the other feature puts turnview
    // between rotate and zoom, making seven.
    for (const sCase& c : {sCase{false, false, "identify dissect highlight move rotate zoom"},
                           sCase{true, false, "plane expand identify dissect highlight move panzoom skin rotate zoom"},
                           sCase{false, true, "identify dissect highlight move rotate turnview zoom"}}) {
        SCOPED_TRACE(c.tools);
        settings.setFeature(cFeatureType::TABLE_GESTURES, c.table);
        settings.setFeature(cFeatureType::VARMEL, c.varmel);
        // The manager is made anew in each round, after the features are set, so the list seen is
        // the one it builds under those features.
        tPointer<cToolManager> manager(new cToolManager());
        EXPECT_EQ(toolsOf(manager), c.tools);
        EXPECT_EQ(manager->getMouseEnabled()->get(), !c.table);
        EXPECT_EQ(manager->getPanZoomTool() != nullptr, c.table);
        EXPECT_EQ(manager->getViewRotateTool() != nullptr, c.varmel);
        // The manager selects the pan-zoom tool on the table; otherwise nothing until the user
        // chooses, and the identify tool has the input meanwhile.
        if (c.table) {
            EXPECT_EQ(manager->getSelectedTool(), static_cast<zebUI::cTool*>(manager->getPanZoomTool()));
        } else {
            // Selected and enabled are separate states: nothing is selected, which the selection
            // list reports as index -1, yet one tool already receives input.
            EXPECT_EQ(manager->getSelectedTool(), nullptr);
            EXPECT_EQ(manager->getSelectionList()->getSelectedIndex()->get(), -1);
            EXPECT_EQ(manager->getEnabledTool(), static_cast<zebUI::cTool*>(manager->getIdentifyTool()));
            // These four must be neither selected nor enabled, so that the identify tool does not
            // share the input with them before the user has chosen.
            for (zebUI::cTool* tool : {static_cast<zebUI::cTool*>(manager->getDissectTool()),
                                       static_cast<zebUI::cTool*>(manager->getHighlightTool()),
                                       static_cast<zebUI::cTool*>(manager->getMoveTool()),
                                       static_cast<zebUI::cTool*>(manager->getRotateTool())})
                EXPECT_FALSE(tool->getSelected()->get() || tool->getEnabled()->get());
        }
        EXPECT_EQ(manager->getDissectTool()->getInputEnabled()->get(), !c.table);
        if (c.table) {
            // On the table the parents form a chain, from pan-zoom to rotate to expansion. It is
            // checked in this case alone because the pan-zoom tool is null without the table.
            EXPECT_EQ(manager->getPanZoomTool()->getParentTool(), manager->getRotateTool());
            EXPECT_EQ(manager->getRotateTool()->getParentTool(), manager->getCrossSectionExpansionTool());
        }
    }
}

TEST_F(ToolManagerTest, ModifierKeysHandTheInputToTheBoundToolWhileHeld)
{
    tPointer<cToolManager> manager(new cToolManager());
    // Turns one key into a combination with exactly that modifier held, in the order alt, control,
    // shift, command: SHIFT becomes (false, false, true, false). The tool then answers with the
    // tool bound to it, or null.
    auto bound = [](zebUI::cInputTool* tool, const zebUI::cKeyType* key) {
        const zebUI::cKeyCombination held(key == zebUI::cKeyType::ALT.get(), key == zebUI::cKeyType::CONTROL.get(),
                                          key == zebUI::cKeyType::SHIFT.get(), key == zebUI::cKeyType::COMMAND.get());
        return tool->getKeyBinding(&held);
    };
    using tKey = zebUI::cKeyType;
    // Shift swaps dissect and highlight in both directions, so holding it in either mode reaches
    // the other.
    EXPECT_EQ(bound(manager->getDissectTool(), tKey::SHIFT), manager->getHighlightTool());
    EXPECT_EQ(bound(manager->getDissectTool(), tKey::ALT), manager->getRotateTool());
    EXPECT_EQ(bound(manager->getDissectTool(), tKey::COMMAND), manager->getMoveTool());
    EXPECT_EQ(bound(manager->getHighlightTool(), tKey::SHIFT), manager->getDissectTool());
    // The move tool has no partner for shift, and an unbound combination gives null, which callers
    // have to expect.
    EXPECT_EQ(bound(manager->getMoveTool(), tKey::SHIFT), nullptr);
    // Alt likewise swaps move and rotate, while from the dissect tool it leads to rotate.
    EXPECT_EQ(bound(manager->getMoveTool(), tKey::ALT), manager->getRotateTool());
    EXPECT_EQ(bound(manager->getRotateTool(), tKey::ALT), manager->getMoveTool());
    // Navigation is active while the move or rotate tool has the input.
    EXPECT_FALSE(manager->getNavigationActive()->get());
    // Selecting a tool that is neither move nor rotate leaves the flag off, which gives the
    // following steps a known start.
    manager->selectTool(manager->getDissectTool());
    EXPECT_FALSE(manager->getNavigationActive()->get());
    // This hands over the input as a held modifier would. The flag follows the enabled tool, going
    // on with the move tool and off as soon as dissect has the input again.
    manager->setEnabledTool(manager->getMoveTool());
    EXPECT_TRUE(manager->getNavigationActive()->get());
    manager->setEnabledTool(manager->getDissectTool());
    EXPECT_FALSE(manager->getNavigationActive()->get());
}

TEST_F(ToolManagerTest, TheViewUnderThePointerBecomesCurrent)
{
    tPointer<cToolManager> manager(new cToolManager());
    tPointer<cCrossSectionView2D> a(new cCrossSectionView2D(true)), b(new cCrossSectionView2D(false));
    manager->addComponent(a);
    // A repeated add has to be ignored: three calls leave two components.
    manager->addComponent(a);
    manager->addComponent(b);
    EXPECT_EQ(manager->getComponents()->size(), 2);
    // The view itself fires the event and the manager is not called, so the manager hears of it
    // only through what addComponent hooked up on the view.
    auto motion = [](zebUI::cComponent* view, const zebUI::cMouseEventType* type) {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(view, new zebMath::cPoint2<int>(1, 1),
                                                                  new zebMath::cPoint2<int>(1, 1), view->getBounds(),
                                                                  type, nullptr, false, false, false, false, true));
        view->fireMouseMotionEvent(event);
    };
    motion(a, zebUI::cMouseEventType::ENTERED.get());
    EXPECT_EQ(manager->getComponent(), a.get());
    motion(b, zebUI::cMouseEventType::MOVED.get());
    EXPECT_EQ(manager->getComponent(), b.get());
    // Leaving a view does not clear the current component; b stays current until the pointer
    // reaches another view.
    motion(b, zebUI::cMouseEventType::EXITED.get());
    EXPECT_EQ(manager->getComponent(), b.get());
    // Removal does not clear it either, so getComponent can return a view that is no longer in the
    // manager's list.
    manager->removeComponent(b);
    EXPECT_EQ(manager->getComponent(), b.get());
}

TEST_F(ToolManagerTest, TheScrollWheelZoomsTheAreaUnderThePointer)
{
    tPointer<cToolManager> manager(new cToolManager());
    // The manager is registered with the application for this test and withdrawn on the last line,
    // so the application does not keep it after the local pointers are gone.
    application->setToolManager(manager);
    tPointer<cCrossSectionArea> area(new cCrossSectionArea(zebImaging::cVolumeBrowserType::AXIAL));
    manager->setComponent(area->getView());
    zebCore::cNumber<float>* scale = area->getScaleModel()->getValue();
    // The pointers are compared, not the numbers: the zoom tool must work on the area's own scale
    // value, since a copy would leave the area unzoomed.
    EXPECT_EQ(manager->getZoomTool()->getScaleValue(), scale);
    scale->set(1.0f);
    // dy is the vertical scroll distance, and natural tells whether the system scrolls in the
    // natural direction, which turns the effect round. The event goes straight to the zoom tool.
    auto scroll = [&](float dy, bool natural) {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            area->getView(), new zebMath::cPoint2<int>(1, 1), new zebMath::cPoint2<int>(1, 1),
            area->getView()->getBounds(), new zebMath::cVector2<float>(0, dy), natural, false, false, false, false,
            false, false, true));
        manager->getZoomTool()->handleMouseEvent(event);
    };
    scroll(3, false);
    // Three units take the scale from 1.00 to 1.03. The same three units with natural scrolling
    // take it back to 1.00, so the flag reverses the direction without changing the amount.
    EXPECT_NEAR(scale->get(), 1.03f, 1e-6);
    scroll(3, true);
    EXPECT_NEAR(scale->get(), 1.0f, 1e-6);
    // An event without vertical movement must count as neither direction and leave the scale
    // alone.
    scroll(0, false);
    EXPECT_NEAR(scale->get(), 1.0f, 1e-6);
    // The shared option follows the area's zoom.
    EXPECT_NEAR(settings.options->getNumberOption(cOptionType::CROSS_SECTION_SCALE)->get(), 1.0f, 1e-6);
    // A boolean stands for any object without a scale. The tool has to drop the value it held, or
    // the wheel would go on zooming an area that is no longer under the pointer.
    manager->getZoomTool()->componentObjectChanged(new zebCore::cBoolean(true));
    EXPECT_EQ(manager->getZoomTool()->getScaleValue(), nullptr);
    application->setToolManager(nullptr);
}

TEST_F(ToolManagerTest, PanZoomKeepsThePointUnderTheFingersAndFoldsTheMoveIntoTheLocation)
{
    tPointer<cCrossSectionView2D> view(new cCrossSectionView2D(false));
    view->getBounds()->setBounds(0, 0, 400, 300);
    // The upper bound is raised before the scale is set, so that neither the starting 2.0 nor the
    // 2.2 reached by the pinch is capped.
    view->getScaleModel()->getMaximum()->set(10);
    view->getScaleModel()->getValue()->set(2);
    tPointer<zebImaging::cImage<unsigned char>> image(crossSectionTest::colorImage(
        200, 100, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0}; }));
    view->setImage(image);
    tPointer<cPanZoomTool> tool(new cPanZoomTool());
    tool->addComponent(view, nullptr);
    ASSERT_TRUE(tool->setComponent(view));
    // Sends one gesture at (120, 80) with a scale factor and a movement of the fingers. The return
    // value and the event's result code are checked together: 8 goes with code 2, while an event
    // the tool passes by keeps -1.
    auto pinch = [&](int touches, float scale, float tx, float ty) {
        zebMath::cVector2<float> moved(tx, ty);
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createComplex(
            view, touches, 0, 150, 120, 80, scale, 0, 0, nullptr, &moved, nullptr, nullptr));
        const unsigned result = tool->handleGestureEvent(event);
        EXPECT_EQ(event->getResultCode(), result == 8 ? 2 : -1);
        return result;
    };
    const zebMath::cPoint2<float> finger(120, 80);
    // The image point under the fingers is taken before anything moves and serves as the reference
    // for all the later positions.
    tPointer<zebMath::cPoint2<float>> under(view->flippedViewToImage(&finger));
    // One and five fingers are left to others; two, and three further down, pan and zoom.
    EXPECT_EQ(pinch(1, 1.2f, 0, 0), 0u);
    EXPECT_EQ(pinch(5, 1.2f, 0, 0), 0u);
    EXPECT_EQ(pinch(2, 1.2f, 0, 0), 8u);
    // The part of the factor above 1 is added, not multiplied in: 2.0 + 0.2 gives 2.2, where a
    // product would give 2.4.
    EXPECT_FLOAT_EQ(view->getImageScale()->get(), 2.2f);
    // Scaling alone would shift the image under the fingers, so the tool has to offset it until
    // (120, 80) shows the same image point again.
    tPointer<zebMath::cPoint2<float>> still(view->flippedViewToImage(&finger));
    EXPECT_NEAR(still->x, under->x, 1e-3);
    EXPECT_NEAR(still->y, under->y, 1e-3);
    // With the factor at 1.0 this is a pure move by 10 in x, so the reference point is now looked
    // for at 120 + 10 = 130.
    pinch(3, 1.0f, 10, 0);
    const zebMath::cPoint2<float> moved(130, 80);
    tPointer<zebMath::cPoint2<float>> followed(view->flippedViewToImage(&moved));
    EXPECT_NEAR(followed->x, under->x, 1e-3);
    // A pause ends the running adjustment. The pivot is dropped and both offsets return to 0, so
    // the image location must take up what they held.
    tPointer<zebUI::cGestureEvent> pause(new zebUI::cGestureEvent(view, zebUI::cGestureEventType::PAUSE.get(), 2, false));
    EXPECT_EQ(tool->handleGestureEvent(pause), 1u);
    EXPECT_EQ(tool->getPivot(), nullptr);
    EXPECT_FLOAT_EQ(view->getImageOriginOffset()->x, 0);
    EXPECT_FLOAT_EQ(view->getViewOriginOffset()->x, 0);
    // The same view point still has to show the reference point after the offsets are cleared; if
    // they were reset without moving the location, the image would jump here.
    tPointer<zebMath::cPoint2<float>> folded(view->flippedViewToImage(&moved));
    EXPECT_NEAR(folded->x, under->x, 1e-3);
    EXPECT_NEAR(folded->y, under->y, 1e-3);
}

TEST_F(ToolManagerTest, TheSurfaceOpacityDragIsConsumedAndIdleWhileAPlaneClips)
{
    tPointer<cCrossSectionView2D> view(new cCrossSectionView2D(true));
    tPointer<cSurfaceOpacityTool> tool(new cSurfaceOpacityTool());
    tool->addComponent(view, nullptr);
    tool->setComponent(view);
    // The tool writes to this very number, so the test reads the outcome from its own pointer.
    tPointer<zebCore::cNumber<float>> opacity(new zebCore::cNumber<float>(0.5f));
    tool->setSurfaceOpacity(opacity);
    auto drag = [&](std::int64_t hold, float dy) {
        zebMath::cVector2<float> moved(0, dy);
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createComplex(
            view, 1, 0, hold, 5, 5, 1, 0, 0, &moved, nullptr, nullptr, zebUI::cGestureScrollDirection::VERTICAL.get()));
        return tool->handleGestureEvent(event);
    };
    // A hold of 99 is too short and the drag is not taken; 100 is the first value that counts.
    EXPECT_EQ(drag(99, -20), 0u);
    EXPECT_EQ(drag(100, -20), 16u);
    // A dy of -20 raises the opacity from 0.5 to 0.6, so negative movement means more opaque.
    EXPECT_NEAR(opacity->get(), 0.6f, 1e-6);
    settings.options->getBooleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED)->set(true);
    // With the override on, the drag is still consumed and returns 16, yet the opacity stays at
    // 0.6. The return value therefore does not tell whether anything changed.
    EXPECT_EQ(drag(100, -20), 16u);
    EXPECT_NEAR(opacity->get(), 0.6f, 1e-6);
}

TEST_F(ToolManagerTest, TheMoveToolsCursorShowsTheHand)
{
    tPointer<cCrossSectionView2D> view(new cCrossSectionView2D(true));
    tPointer<cMoveTool> tool(new cMoveTool());
    // This boolean, handed over with the view, decides whether the tool may act on it. The test
    // keeps it in order to switch it off at the end.
    tPointer<zebCore::cBoolean> condition(new zebCore::cBoolean(true));
    tool->addComponent(view, condition);
    tool->setComponent(view);
    tool->getEnabled()->set(true);
    // The cursor is refreshed by hand once. The later changes to dragging and the condition have
    // to update it on their own.
    tool->refreshMouseCursor();
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::OPEN_HAND.get());
    tool->getDragging()->set(true);
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::CLOSED_HAND.get());
    // Dragging is switched off first, so that the arrow that follows is due to the condition
    // alone.
    tool->getDragging()->set(false);
    condition->set(false);
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::ARROW.get());
}

TEST_F(ToolManagerTest, DraggingPansTheCrossSectionAndRefreshesTheLinkedViewsPlainMotionNeither)
{
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow(zebCore::cString("Main")));
    tPointer<cUIManager> manager(new cUIManager(window));
    // The tool is later given just the axial view, so it has to reach the other two cross sections
    // through what is set up here.
    application->setUIManager(manager);
    std::vector<std::string> redrawn;
    // A native component that logs its name instead of drawing, which makes the number and the
    // order of immediate repaints visible without a screen.
    struct cCountingPeer : zebUI::cNativeComponent
    {
        cCountingPeer(zebUI::cComponent* view, std::vector<std::string>* log, std::string name)
            : cNativeComponent(view, false), log(log), name(std::move(name))
        {
        }
        void repaintImmediately() override { log->push_back(name); }
        std::vector<std::string>* log;
        std::string name;
    };
    // The axial view, the one being dragged, gets no such peer, so the log holds the linked views
    // alone.
    for (const auto& [name, area] : {std::pair{"coronal", manager->getCoronalCrossSectionArea()},
                                     std::pair{"sagittal", manager->getSagittalCrossSectionArea()}})
        area->getView()->setNativeComponent(new cCountingPeer(area->getView(), &redrawn, name));
    cCrossSectionView* view = manager->getAxialCrossSectionArea()->getView();
    // The view gets a size of 100 by 100 but no image, which is enough for its location to move.
    view->setImageDimensions(tPointer<zebMath::cDimension2<int>>(new zebMath::cDimension2<int>(100, 100)));
    tPointer<cMoveTool> tool(new cMoveTool());
    tPointer<zebCore::cBoolean> condition(new zebCore::cBoolean(true));
    tool->addComponent(view, condition);
    tool->setComponent(view);
    tool->getEnabled()->set(true);
    // Both points of the event are the same, and the left button is named even for plain motion,
    // so the tool has to go by the event type and by the press before it.
    const auto event = [&](const zebUI::cMouseEventType* type, int x, int y) {
        return tPointer<zebUI::cMouseEvent>(new zebUI::cMouseEvent(
            view, new zebMath::cPoint2<int>(x, y), new zebMath::cPoint2<int>(x, y), nullptr, type,
            zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, false));
    };
    // A copy, because the comparisons below need the old location even if the view updates its
    // point in place.
    const zebMath::cPoint2<float> start(*view->getImageLocation());
    // Motion without a press moves nothing and redraws nothing.
    tool->handleMouseMotionEvent(event(zebUI::cMouseEventType::MOVED, 10, 10));
    // The second motion matters: a tool that wrongly took the first as a starting point would pan
    // by (20, 15) here.
    tool->handleMouseMotionEvent(event(zebUI::cMouseEventType::MOVED, 30, 25));
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, start.x);
    EXPECT_TRUE(redrawn.empty());
    // A drag pans the image and redraws the other cross sections.
    tool->handleMouseEvent(event(zebUI::cMouseEventType::PRESSED, 10, 10));
    tool->handleMouseMotionEvent(event(zebUI::cMouseEventType::DRAGGED, 30, 25));
    tool->handleMouseEvent(event(zebUI::cMouseEventType::RELEASED, 30, 25));
    // A change in either coordinate is enough; how far and in which direction the image moves is
    // not fixed by this test.
    EXPECT_TRUE(view->getImageLocation()->x != start.x || view->getImageLocation()->y != start.y);
    // One drag event gives one redraw of each linked view, sagittal first. The press and the
    // release must add none, or the log would be longer.
    EXPECT_EQ(redrawn, (std::vector<std::string>{"sagittal", "coronal"}));
    application->setUIManager(nullptr);
}

TEST_F(ToolManagerTest, FiveFingersTurnTheDissectionViewAQuarterAtMostAndBackWithTenDegrees)
{
    tPointer<cRenderedSceneView2D> view(new cRenderedSceneView2D());
    tPointer<cViewRotateTool> tool(new cViewRotateTool());
    tool->addComponent(view, tPointer<zebCore::cBoolean>(new zebCore::cBoolean(true)));
    ASSERT_TRUE(tool->setComponent(view));
    // Degrees are divided by 57.29578 to give radians. The angle is the whole turn since the
    // gesture began, not a step: were 45, 120 and 35 added up, the last could not bring the view
    // upright.
    const auto turn = [&](int touches, float degrees) {
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createComplex(
            view, touches, 0, 0, 0, 0, 1, 0, degrees / 57.29578f, nullptr, nullptr, nullptr, nullptr));
        tool->handleGestureEvent(event);
        return view->getRotation();
    };
    using tTurn = zebUI::cNinetyDegreeRotation;
    tool->handleGestureEvent(tPointer<zebUI::cGestureEvent>(zebUI::cGestureEvent::createBegin(view, 5, 0, 0)));
    // 45 degrees is the first angle that turns the view; one degree less leaves it as it was.
    EXPECT_EQ(turn(5, 44), tTurn::ZERO_DEGREES.get());
    EXPECT_EQ(turn(5, 45), tTurn::NINETY_DEGREES.get());
    // Further on it stays a quarter; 10 degrees back is enough to come upright again.
    EXPECT_EQ(turn(5, 120), tTurn::NINETY_DEGREES.get());
    // 35 lies 10 below the turning angle. The gap keeps a hand that hovers around 45 degrees from
    // flipping the view back and forth.
    EXPECT_EQ(turn(5, 35), tTurn::ZERO_DEGREES.get());
    // The other direction works alike, and a quarter turn backwards is stored as 270 degrees.
    EXPECT_EQ(turn(5, -45), tTurn::TWO_SEVENTY_DEGREES.get());
    // Four or six fingers do not turn it.
    tool->handleGestureEvent(tPointer<zebUI::cGestureEvent>(zebUI::cGestureEvent::createEnd(view, 5, 0, 0)));
    // The view still stands at 270 degrees from the gesture before, since ending it resets
    // nothing, so a wrong finger count that did turn the view would show as a change.
    for (int touches : {4, 6})
        EXPECT_EQ(turn(touches, 90), tTurn::TWO_SEVENTY_DEGREES.get());
}

TEST_F(ToolManagerTest, TheViewRotateToolTurnsOnlyARenderedSceneView)
{
    tPointer<cRenderedSceneView2D> scene(new cRenderedSceneView2D());
    tPointer<zebUI::cPanel> panel(new zebUI::cPanel());
    tPointer<cViewRotateTool> tool(new cViewRotateTool());
    // Both components are registered, so the refusal of the panel below comes from its type and
    // not from a missing registration.
    tool->addComponent(scene, tPointer<zebCore::cBoolean>(new zebCore::cBoolean(true)));
    tool->addComponent(panel, tPointer<zebCore::cBoolean>(new zebCore::cBoolean(true)));
    // A full gesture, from begin through a 90 degree turn to end, so that no started turn carries
    // over into the next call.
    const auto turnFiveFingers = [&](zebUI::cComponent* on) {
        tool->handleGestureEvent(tPointer<zebUI::cGestureEvent>(zebUI::cGestureEvent::createBegin(on, 5, 0, 0)));
        tool->handleGestureEvent(tPointer<zebUI::cGestureEvent>(zebUI::cGestureEvent::createComplex(
            on, 5, 0, 0, 0, 0, 1, 0, 90 / 57.29578f, nullptr, nullptr, nullptr, nullptr)));
        tool->handleGestureEvent(tPointer<zebUI::cGestureEvent>(zebUI::cGestureEvent::createEnd(on, 5, 0, 0)));
    };
    ASSERT_TRUE(tool->setComponent(scene));
    // Another component is refused and the view it had is let go: nothing turns.
    EXPECT_FALSE(tool->setComponent(panel));
    // Had the tool kept the earlier view, this gesture would turn the scene although it was made
    // on the panel; hence both rotations are checked.
    turnFiveFingers(panel);
    EXPECT_EQ(panel->getRotation(), zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get());
    EXPECT_EQ(scene->getRotation(), zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get());
    // The refusal is not lasting: given the scene again, the tool turns it as usual.
    ASSERT_TRUE(tool->setComponent(scene));
    turnFiveFingers(scene);
    EXPECT_EQ(scene->getRotation(), zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get());
}

// A view that takes gestures, as the touch table's would.
class cSwipeView : public cCrossSectionView2D
{
public:
    cSwipeView()
        : cCrossSectionView2D(true)
    {
    }
    // Fixed to true, so the view accepts gestures although the test has no touch device.
    bool isGestureInputAvailable() override { return true; }
};

TEST_F(ToolManagerTest, ASwipeStepsTheRotationOneAnglePerTenUnits)
{
    tPointer<cSwipeView> view(new cSwipeView());
    tPointer<cRotateTool> tool(new cRotateTool());
    tool->addComponent(view, nullptr);
    tool->setComponent(view);
    zebUtilities::cBoundedRangeModel<int>* range = tool->getRotationRange();
    // The positions run from 0 to 35, and 35 is the one that the wrap at the end lands on.
    range->getMaximum()->set(35);
    // One horizontal move of a single finger. Even a move too short to turn anything is taken: the
    // result is 16 and the event's code 1 in each case.
    auto swipe = [&](float dx) {
        zebMath::cVector2<float> moved(dx, 0);
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createComplex(
            view, 1, 0, 150, 5, 5, 1, 0, 0, &moved, nullptr, nullptr, zebUI::cGestureScrollDirection::HORIZONTAL.get()));
        const unsigned result = tool->handleGestureEvent(event);
        EXPECT_EQ(event->getResultCode(), 1);
        return result;
    };
    // Runs the moves between a begin and an end. The adjusting flag must stay on until the end
    // event, so listeners can tell a running swipe from its final value.
    auto gesture = [&](const std::vector<float>& moves) {
        tPointer<zebUI::cGestureEvent> begin(zebUI::cGestureEvent::createBegin(view, 1, 5, 5));
        tool->handleGestureEvent(begin);
        for (float dx : moves)
            EXPECT_EQ(swipe(dx), 16u);
        EXPECT_TRUE(range->getValueIsAdjusting()->get());
        tPointer<zebUI::cGestureEvent> end(zebUI::cGestureEvent::createEnd(view, 1, 5, 5));
        tool->handleGestureEvent(end);
        EXPECT_FALSE(range->getValueIsAdjusting()->get());
        return range->getValue()->get();
    };
    // 20 and 15 make 35 units, which is three whole steps; the odd 5 turns nothing.
    EXPECT_EQ(gesture({20, 15}), 3);
    EXPECT_EQ(gesture({-5}), 3);
    EXPECT_EQ(gesture({-10}), 2);
    // 25 units back are two steps, from 2 to 0, and the remaining 5 must not start a third, which
    // would wrap to 35.
    EXPECT_EQ(gesture({-25}), 0);
    EXPECT_EQ(gesture({-10}), 35); // past the first angle: the last
    // One step past the last angle is the first. It takes all ten units, so the 5 left over from
    // the -25 swipe cannot have been carried from gesture to gesture.
    EXPECT_EQ(gesture({10}), 0);
}

} // namespace toolManagerTest
