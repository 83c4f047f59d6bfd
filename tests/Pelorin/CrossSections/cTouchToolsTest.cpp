// The touch table's tools with synthetic gestures, and the sensor enumeration: the plane
// interaction tool (clicks, the trackball drag, the two-finger slide and twist, the three- and
// four-finger push, the launch options), the cross-section expansion tool.

#include <gtest/gtest.h>

#include <cmath>

#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionExpansionTool.h"
#include "Pelorin/CrossSections/cOrlanXSISensorType.h"
#include "Pelorin/CrossSections/cPlaneInteractionTool.h"
#include "Pelorin/Areas/cViewTemplateType.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Component/cPanel.h"
#include "UI/Windows/cFrame.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace touchToolsTest {

// A view of one scene seen through a camera looking straight down at the body.
class cTopView : public zebUI::cPanel, public zebGraphics::cSceneGraphView
{
public:
    cTopView()
        : camera(new zebGraphics::cOrthographicCamera())
    {
        // The eye sits on the y axis and looks down it, so y cannot serve as the up direction and
        // -z is used. Screen right is then +x and screen down is +z, which the slide tests rely
        // on.
        const zebMath::cPoint3<float> eye(0, 1000, 0), target(0, 0, 0);
        const zebMath::cVector3<float> up(0, 0, -1);
        camera->setLookAt(&eye, &target, &up);
    }
    const zebCore::cClass* getClass() const override { return zebUI::cPanel::getClass(); }
    int getSceneGraphCount() const override { return 0; }
    zebCore::cString getSceneGraphName(const int&) const override { return zebCore::cString(); }
    zebGraphics::cSceneGraph* getSceneGraph(const int&) const override { return nullptr; }
    // Index 0 alone has a camera, and the scene side stays empty because these tests need nothing
    // but the camera.
    zebGraphics::cCamera* getCamera(const int& index) const override { return index == 0 ? camera.get() : nullptr; }

    tPointer<zebGraphics::cOrthographicCamera> camera;
};

// Builds the unit quaternion, in the order x, y, z, w, for a turn of angle radians about the x
// axis; x is 1 or -1 and gives the direction. about(5, -1) is (-sin 2.5, 0, 0, cos 2.5).
zebMath::Quaternion<float> about(float angle, float x)
{
    return zebMath::Quaternion<float>(x * std::sin(angle / 2), 0, 0, std::cos(angle / 2));
}

void expectSameTurn(const zebMath::Quaternion<float>& a, const zebMath::Quaternion<float>& b)
{
    // q and -q turn alike.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // For unit quaternions the dot product is the cosine of half the angle between the two turns.
    // A tolerance of 1e-4 therefore lets turns about 0.028 radians apart still pass as equal.
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);
}

class PlaneInteractionTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because its application and settings have to exist before
        // the tool is made.
        CrossSectionFixture::SetUp();
        tool = new cPlaneInteractionTool();
        plane = new zebGeometry::cBoundedPlane();
        tool->setPlane(plane);
        view = new cTopView();
        view->getBounds()->setBounds(0, 0, 400, 300);
        enabled = new zebCore::cBoolean(true);
        // The view is registered before it is made current, in the same order as in the tool
        // manager's tests.
        tool->addComponent(view, enabled);
        tool->setComponent(view);
    }
    void TearDown() override
    {
        // Launch options live on the application, so they are cleared here to keep a "clip_"
        // option from reaching the next test. The map is checked for null first.
        if (auto* arguments = application->getArgumentMap())
            arguments->clear();
        // The tool is let go before the base fixture takes down what it was built on.
        tool = nullptr;
        CrossSectionFixture::TearDown();
    }
    void click(bool alt, bool control)
    {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            view, new zebMath::cPoint2<int>(5, 5), new zebMath::cPoint2<int>(5, 5), view->getBounds(),
            zebUI::cMouseEventType::CLICKED.get(), zebUI::cMouseButtonType::LEFT.get(), alt, control, false, false,
            false));
        tool->handleMouseEvent(event);
    }
    // x and y are the midpoint of the fingers. The rotation goes into both angle arguments and dy
    // into both movement vectors, so the outcome does not depend on which of each pair the tool
    // reads.
    unsigned gesture(int touches, float x, float y, long long value, float rotation = 0, float dy = 0)
    {
        const zebMath::cVector2<float> moved(0, dy);
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createComplex(
            view, touches, 0, value, x, y, 1, rotation, rotation, &moved, &moved, nullptr, nullptr));
        return tool->handleGestureEvent(event);
    }
    // Turning is read from the child transform and sliding from the parent transform, so either
    // can change without disturbing the other.
    zebMath::Quaternion<float> orientation() const
    {
        return plane->getChildTransform()->getOrientation()->getQuaternion();
    }
    zebMath::cPoint3<float> position() const { return *plane->getParentTransform()->getPosition(); }
    void setArgument(const char* key, const char* value)
    {
        tPointer<zebCore::cArrayList<zebCore::cString*>> pair(new zebCore::cArrayList<zebCore::cString*>());
        pair->add(new zebCore::cString(key));
        pair->add(new zebCore::cString(value));
        application->setArgumentPairs(pair, 0);
    }

    tPointer<cPlaneInteractionTool> tool;
    tPointer<zebGeometry::cBoundedPlane> plane;
    tPointer<cTopView> view;
    tPointer<zebCore::cBoolean> enabled;
};

TEST_F(PlaneInteractionTest, TenClicksTurnThePlaneFiveRadians)
{
    EXPECT_EQ(tool->getRotationController()->getManipulationConstraint(),
              zebGraphics::cManipulationConstraint::XYZ_AXIS.get());
    // Ten clicks add up to 5 radians, 0.5 for each, about -x. Summing ten makes a small error per
    // click visible.
    for (int i = 0; i < 10; ++i)
        click(false, false);
    expectSameTurn(orientation(), about(5, -1));
    // Back to no rotation, so that the next series is measured from zero and not on top of the
    // last.
    plane->getChildTransform()->getOrientation()->setQuaternion(zebMath::Quaternion<float>(0, 0, 0, 1));
    for (int i = 0; i < 10; ++i)
        click(false, true);
    expectSameTurn(orientation(), about(5, 1));
    plane->getChildTransform()->getOrientation()->setQuaternion(zebMath::Quaternion<float>(0, 0, 0, 1));
    // With alt as well as control the direction stays that of control, but ten clicks make 1
    // radian, 0.1 for each.
    for (int i = 0; i < 10; ++i)
        click(true, true);
    expectSameTurn(orientation(), about(1, 1));
    tool->updateMouseCursor();
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::ARROW.get());
}

TEST_F(PlaneInteractionTest, ThreeAndFourFingersPushThePlaneAlongItsNormal)
{
    tPointer<zebUI::cGestureEvent> begin(zebUI::cGestureEvent::createBegin(view, 3, 0, 0));
    EXPECT_EQ(tool->handleGestureEvent(begin), zebUI::cGestureEventListener::RESULT_HANDLED);
    EXPECT_TRUE(tool->getBusy()->get());
    EXPECT_EQ(gesture(3, 10, 10, 0, 0, 4), zebUI::cGestureEventListener::RESULT_HANDLED);
    // Three fingers push one unit for each unit moved, against the sign of dy: 4 gives -4.
    EXPECT_FLOAT_EQ(position().z, -4);
    gesture(4, 10, 10, 0, 0, 4);
    // Four fingers push five times as far: the same 4 adds -20 to the -4 already there.
    EXPECT_FLOAT_EQ(position().z, -24);
    // Five fingers are not this tool's gesture: the result says so, and the plane stays where it
    // was.
    EXPECT_EQ(gesture(5, 10, 10, 0, 0, 4), zebUI::cGestureEventListener::RESULT_NONE);
    EXPECT_FLOAT_EQ(position().z, -24);
    // The end event carries no touches at all, and still has to clear the busy flag set at the
    // begin.
    tPointer<zebUI::cGestureEvent> end(zebUI::cGestureEvent::createEnd(view, 0, 0, 0));
    tool->handleGestureEvent(end);
    EXPECT_FALSE(tool->getBusy()->get());
}

TEST_F(PlaneInteractionTest, TwoFingersSlideThePlaneFromTheSecondEventOnAndTwistIt)
{
    // Without dataset or view nothing moves, and the gesture is still taken.
    EXPECT_EQ(gesture(2, 100, 100, 500), zebUI::cGestureEventListener::RESULT_HANDLED);
    tPointer<cPelorinDataset> dataset(crossSectionTest::demoDataset());
    showDataset(dataset);
    // The tool takes its camera from the current component, and the slide needs it to turn view
    // points into positions in the scene.
    tool->componentObjectChanged(view);
    EXPECT_EQ(tool->getRotationController()->getCamera(), view->camera.get());
    // A complex value under 100 changes nothing.
    gesture(2, 100, 100, 99);
    // Two events at different midpoints: if values under 100 counted, the second would already
    // slide the plane.
    gesture(2, 150, 100, 99);
    EXPECT_FLOAT_EQ(position().x, 0);
    // The first event only anchors; then the plane follows the midpoints in x and z alone.
    gesture(2, 100, 100, 500);
    EXPECT_FLOAT_EQ(position().x, 0);
    gesture(2, 110, 100, 500);
    // The distance for ten view units is measured instead of written down, as it depends on the
    // camera; twenty units must then give twice as much.
    const float step = position().x;
    EXPECT_NE(step, 0);
    EXPECT_FLOAT_EQ(position().y, 0);
    EXPECT_NEAR(position().z, 0, 1e-3);
    gesture(2, 120, 100, 500);
    EXPECT_NEAR(position().x, 2 * step, 1e-3);
    // Vertical movement of the fingers goes into z, because the camera looks down the y axis; y
    // itself has to stay untouched.
    gesture(2, 120, 110, 500);
    EXPECT_NE(position().z, 0);
    EXPECT_FLOAT_EQ(position().y, 0);
    // The event's rotation twists it about the camera's x axis.
    gesture(2, 120, 110, 500, 0.3f);
    // The midpoint is the same as in the event before, so only the twist acts. The camera's x axis
    // is the scene's x axis here.
    expectSameTurn(orientation(), about(0.3f, 1));

    // "clip_position" "disable": no sliding, but still twisting.
    setArgument("clip_position", "disable");
    const zebMath::cPoint3<float> before = position();
    gesture(2, 200, 200, 500, 0.2f);
    EXPECT_FLOAT_EQ(position().x, before.x);
    // The twists add up: 0.3 from before and 0.2 now make 0.5 radians, while the jump to (200,
    // 200) moves nothing.
    expectSameTurn(orientation(), about(0.5f, 1));
    // "clip_rotation" "enable": no twisting, but still sliding.
    application->getArgumentMap()->clear();
    // The other option was cleared just before; with both set, neither the slide nor the twist
    // could be seen.
    setArgument("clip_rotation", "enable");
    gesture(2, 250, 200, 500, 0.2f);
    EXPECT_NE(position().x, before.x);
    expectSameTurn(orientation(), about(0.5f, 1));
    // The dataset is hidden again before the local pointer to it goes.
    hideDatasets();
}

TEST_F(PlaneInteractionTest, AChangeOfTouchCountEndsTheTrackballDrag)
{
    tool->componentObjectChanged(view);
    // The first touch only fixes the start of the drag; the second, 40 units to the right, turns
    // the plane.
    gesture(1, 100, 100, 0);
    gesture(1, 140, 100, 0);
    const zebMath::Quaternion<float> turned = orientation();
    // Two fingers end the drag; the next touch starts anew where it is, without a jump.
    gesture(2, 300, 250, 0);
    // Measured from (140, 100), this touch would turn the plane again. An unchanged orientation
    // shows that the old point was forgotten.
    gesture(1, 10, 10, 0);
    expectSameTurn(orientation(), turned);
}

// The expansion tool on the touch layout.
class ExpansionTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        // The features are set before the window and the manager are made, so that the manager is
        // built for the touch table.
        settings.setFeature(cFeatureType::TABLE_GESTURES, true);
        settings.setFeature(cFeatureType::TABLE_LAYOUT, true);
        window = new zebUI::cFrame(zebCore::cString("Main"));
        manager = new cUIManager(window);
        application->setUIManager(manager);
        manager->setViewTemplate(cViewTemplateType::TOUCH_VIEW);
        tool = new cCrossSectionExpansionTool();
    }
    void TearDown() override
    {
        // The expanded area is read through static functions and so outlasts a manager. It is
        // collapsed here, while the manager still exists, so that the next test starts with
        // nothing expanded.
        if (auto* touch = dynamic_cast<cTouchViewTemplate*>(manager->getViewTemplates()->getSelectedObject()))
            touch->collapse(nullptr);
        // The application lets go of the manager before the test's own pointers do, so it is not
        // left with one that is gone.
        application->setUIManager(nullptr);
        tool = nullptr;
        manager = nullptr;
        CrossSectionFixture::TearDown();
    }
    void on(cCrossSectionArea* area)
    {
        tool->addComponent(area->getView(), enabled);
        // A failed ASSERT leaves just this helper; the calling test goes on with the component the
        // tool had before.
        ASSERT_TRUE(tool->setComponent(area->getView()));
    }
    void doubleTap()
    {
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createDoubleTap(tool->getComponent(), 5, 5));
        tool->handleGestureEvent(event);
    }
    // The begin event arms the tool again. Without it a further double tap counts as part of the
    // same gesture and is ignored.
    void newGesture()
    {
        tPointer<zebUI::cGestureEvent> begin(zebUI::cGestureEvent::createBegin(tool->getComponent(), 1, 5, 5));
        tool->handleGestureEvent(begin);
    }

    tPointer<zebUI::cFrame> window;
    tPointer<cUIManager> manager;
    tPointer<cCrossSectionExpansionTool> tool;
    tPointer<zebCore::cBoolean> enabled{new zebCore::cBoolean(true)};
};

TEST_F(ExpansionTest, ADoubleTapExpandsAndASecondCollapses)
{
    cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
    cCrossSectionArea* coronal = manager->getCoronalCrossSectionArea();
    on(axial);
    EXPECT_EQ(tool->getView(), axial->getView());
    newGesture();
    doubleTap();
    EXPECT_EQ(cTouchViewTemplate::getExpandedArea(), axial);
    // Within one gesture only the first double tap acts.
    doubleTap();
    EXPECT_EQ(cTouchViewTemplate::getExpandedArea(), axial);
    // Another cross section's double tap changes nothing while one is expanded.
    on(coronal);
    newGesture();
    doubleTap();
    EXPECT_EQ(cTouchViewTemplate::getExpandedArea(), axial);
    on(axial);
    newGesture();
    // The same double tap that expanded the area now collapses it, because the tool's view belongs
    // to the expanded area.
    doubleTap();
    EXPECT_FALSE(cTouchViewTemplate::isExpanded());
    // A single tap, or a double tap with two fingers, does nothing.
    newGesture();
    tPointer<zebUI::cGestureEvent> tap(zebUI::cGestureEvent::createTap(tool->getComponent(), 5, 5));
    tool->handleGestureEvent(tap);
    // This event is built directly because it needs a touch count of 2, which the double tap
    // helper used above does not take.
    tPointer<zebUI::cGestureEvent> two(
        new zebUI::cGestureEvent(tool->getComponent(), zebUI::cGestureEventType::DOUBLE_TAP.get(), 2, false));
    tool->handleGestureEvent(two);
    EXPECT_FALSE(cTouchViewTemplate::isExpanded());
    // Something that is no cross-section view is no view of the tool.
    tPointer<zebUI::cPanel> panel(new zebUI::cPanel());
    // The panel is registered too, so the null view comes from its type. Callers of getView must
    // be ready for null.
    tool->addComponent(panel, enabled);
    tool->setComponent(panel);
    EXPECT_EQ(tool->getView(), nullptr);
}

TEST(SensorTypeTest, ThreeSensorsByDisplayName)
{
    const auto* values = cOrlanXSISensorType::getValues();
    ASSERT_EQ(values->getCount(), 3);
    // The order is checked as well as the count, since the sensors can be fetched by position.
    EXPECT_EQ(values->get(0), cOrlanXSISensorType::HEAD_SENSOR.get());
    EXPECT_EQ(values->get(1), cOrlanXSISensorType::BODY_SENSOR.get());
    EXPECT_EQ(values->get(2), cOrlanXSISensorType::NEEDLE_SENSOR.get());
    EXPECT_EQ(cOrlanXSISensorType::NEEDLE_SENSOR->getName()->toStdString(), "needle sensor");
    // A lookup by display name returns the one shared instance, so sensor types can be compared by
    // pointer; an unknown name gives null.
    EXPECT_EQ(cOrlanXSISensorType::forName(zebCore::cString("body sensor")), cOrlanXSISensorType::BODY_SENSOR.get());
    EXPECT_EQ(cOrlanXSISensorType::forName(zebCore::cString("tail sensor")), nullptr);
    // The class has to be registered under its full name, or a lookup by string would find
    // nothing.
    EXPECT_NE(zebCore::cClass::getClassForName("Pelorin::cOrlanXSISensorType"), nullptr);
}

} // namespace touchToolsTest
