/*
 * Checks that dragging the mouse over a view moves the image location kept in a
 * cImageLocationConversion. The fixture wires one controller to a panel for both presses and
 * motion, and starts the image at (100, 100). Simulated window input then passes through the panel
 * to the controller, which writes the new location, and the tests read it back. The location moves
 * against the mouse, by the whole distance from the press point and not step by step.
 */
#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "UI/Component/cMouseDragController.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebPlatform::KitInput::mouseDown;
using zebPlatform::KitInput::mouseDragged;
using zebPlatform::KitInput::mouseUp;
using zebTypes::tPointer;

namespace {

class MouseDragControllerTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // Has to run first, since the window and root used below come from it.
        UiFixture::SetUp();
        view = new cInputPanel();
        setBounds(view.get(), 0, 0, 200, 100);
        add(root.get(), view.get());
        show();
        conversion = new cImageLocationConversion();
        // As the image views do: the view's own bounds, so view points are mirrored across its
        // height (y up) before they are measured.
        conversion->setViewBounds(view->getBounds());
        // The tests compute their expected locations from this start.
        const float start[2] = {100, 100};
        conversion->getImageLocation()->setValues(start, 2);
        controller = new cMouseDragController();
        controller->setImageLocationConversion(conversion.get());
        // Presses and drags come over two separate connections, and both have to lead to the same
        // view.
        controller->setMouseEventProducer(view.get(), false);
        controller->setMouseMotionEventProducer(view.get(), false);
    }
    std::pair<float, float> location() const
    {
        return {conversion->getImageLocation()->x, conversion->getImageLocation()->y};
    }
    tPointer<cInputPanel> view;
    tPointer<cImageLocationConversion> conversion;
    tPointer<cMouseDragController> controller;
};

} // namespace

TEST_F(MouseDragControllerTest, DraggingPansByTheTotalMovement)
{
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    controller->getIsDragging()->addPropertyChangeListener(&recorder);
    // From x 50 to 60 the mouse moves by 10, so the image location goes from 100 to 90.
    mouseDown(*window, at(view.get(), 50, 50));
    mouseDragged(*window, at(view.get(), 60, 50));
    EXPECT_EQ(location(), (std::pair<float, float>{90, 100}));
    EXPECT_TRUE(controller->getIsDragging()->get());
    // Measured from the press point again: 20 to the right gives 80. Going from y 45 to 50 is
    // downward, so this move is 5 upward, which mirrored counts as +5 and gives 95.
    mouseDragged(*window, at(view.get(), 70, 45));
    EXPECT_EQ(location(), (std::pair<float, float>{80, 95}));
    // Back near the press point (a drag message right on it is below the drag threshold).
    mouseDragged(*window, at(view.get(), 52, 50));
    EXPECT_EQ(location(), (std::pair<float, float>{98, 100}));
    EXPECT_EQ(changes.size(), 1u); // turned true once
    mouseUp(*window, at(view.get(), 52, 50));
    EXPECT_FALSE(controller->getIsDragging()->get());
    EXPECT_EQ(changes.size(), 2u);

    // View points per image pixel scale the movement: scale 2 over source scales (1, 0.5).
    conversion->getImageScale()->set(2);
    const float sourceScale[2] = {1, 0.5f};
    conversion->getImageSourceScale()->setValues(sourceScale, 2);
    // The image now starts at (98, 100). Across, 10 / (2 / 1) = 5 gives 93. Down, the 8 counts as
    // -8 after mirroring, and -8 / (2 / 0.5) = -2 gives 102.
    mouseDown(*window, at(view.get(), 50, 50));
    mouseDragged(*window, at(view.get(), 60, 58));
    EXPECT_EQ(location(), (std::pair<float, float>{93, 102}));
    mouseUp(*window, at(view.get(), 60, 58));
}

TEST_F(MouseDragControllerTest, AClickMovesNothing)
{
    // Press and release at one point, with no drag between them.
    zebPlatform::KitInput::click(*window, at(view.get(), 30, 30));
    EXPECT_EQ(location(), (std::pair<float, float>{100, 100}));
    EXPECT_FALSE(controller->getIsDragging()->get());
}

TEST_F(MouseDragControllerTest, AnActivationReanchorsTheNextDrag)
{
    tPointer<zebCore::cBoolean> active(new zebCore::cBoolean(false));
    controller->setResetTrigger(active.get());
    active->set(true);
    // A drag with no press seen: it measures from its own first position.
    mouseDown(*window, at(view.get(), 10, 10));
    // Drops the press point just recorded. The drag to 40 becomes the new starting point and moves
    // nothing, and the one to 45 moves by 5, giving 95. Measured from the press at 10 it would be
    // 65.
    controller->reset(nullptr);
    mouseDragged(*window, at(view.get(), 40, 10));
    mouseDragged(*window, at(view.get(), 45, 10));
    EXPECT_EQ(location(), (std::pair<float, float>{95, 100}));
}

TEST_F(MouseDragControllerTest, PropertiesFollowTheSetterRules)
{
    // Setting the present conversion again still answers true.
    EXPECT_TRUE(controller->setImageLocationConversion(conversion.get()));
    // Writing this value to the dragging property is refused; reading the property gives the
    // controller's own object.
    EXPECT_FALSE(controller->setPropertyValue(cMouseDragController::IS_DRAGGING_PROPERTY, conversion.get()));
    EXPECT_TRUE(controller->setPropertyValue(cMouseDragController::IMAGE_LOCATION_CONVERSION_PROPERTY, nullptr));
    EXPECT_EQ(controller->getImageLocationConversion(), nullptr);
    // Without a conversion presses and drags do nothing.
    mouseDown(*window, at(view.get(), 10, 10));
    mouseDragged(*window, at(view.get(), 40, 10));
    mouseUp(*window, at(view.get(), 40, 10));
    EXPECT_EQ(controller->getPropertyValue(cMouseDragController::IS_DRAGGING_PROPERTY), controller->getIsDragging());
    // A disabled controller hears nothing.
    controller->setImageLocationConversion(conversion.get());
    // The conversion is back in place, so what stops the drag now is the switch. With the
    // controller enabled, the 30 to the right would give x = 70.
    controller->getEnabled()->set(false);
    mouseDown(*window, at(view.get(), 10, 10));
    mouseDragged(*window, at(view.get(), 40, 10));
    EXPECT_EQ(location(), (std::pair<float, float>{100, 100}));
}
