#include <gtest/gtest.h>

#include <GL/glew.h>

#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/support/GLOverlayTestSupport.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlButton.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayControlDockScrollingContainer.h"
#include "UI/Overlay/cOverlayController.h"
#include "UI/Windows/cWindow.h"
#include "UI/support/OverlayTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using overlayTest::picture;
using zebTypes::tPointer;
using zebUI::cOverlayControlButton;

namespace {

const tPixel YELLOW_PIXEL = {255, 255, 0, 255};
const tPixel GREY_PIXEL = {128, 128, 128, 255};

// Overlay controls drawn by the GL renderer over a 64 x 64 view, on a run loop whose clock
// moves by hand.
class GLOverlayControlsTest : public cGLOverlayTest
{
protected:
    void SetUp() override
    {
        cGLOverlayTest::SetUp();
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(std::chrono::milliseconds(0));
        zebPlatform::RunLoop::current().setClock(clock);
        // Body colours: normal blue, under the pointer green, pressed red, outlines white,
        // captions yellow.
        static zebUI::cOverlayControlColorDefines defines;
        const float colours[zebUI::OVERLAY_COLOR_COUNT][4] = {
            {0, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1},
            {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
        for (int i = 0; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
            defines.getColors()[i] = new zebMath::cColor4<float>(colours[i][0], colours[i][1], colours[i][2],
                                                                  colours[i][3]);
        zebUI::cOverlayControlColorDefines::setColorDefines(&defines);
    }
    void TearDown() override
    {
        zebPlatform::RunLoop::current().setClock(nullptr);
        cGLOverlayTest::TearDown();
    }
    void paint(zebUI::cOverlayControl* control)
    {
        clear();
        overlay->beginRendering();
        if (control->isInvalid())
            control->validate(overlay.get());
        control->paint(overlay.get(), true, 1.0f, 0, 0);
        overlay->endRendering();
        readBack();
    }
    void render(zebUI::cOverlayController* controller)
    {
        clear();
        controller->renderControls();
        readBack();
    }
    void advance(std::chrono::milliseconds by)
    {
        clock->advance(by);
        bool marker = false;
        zebPlatform::RunLoop::current().post([&] { marker = true; });
        ASSERT_TRUE(zebPlatform::RunLoop::current().runUntil([&] { return marker; }, std::chrono::seconds(20)));
    }
    void fire(const zebUI::cMouseEventType* type, int x, int y)
    {
        tPointer<zebUI::cMouseEvent> event(overlayTest::mouse(type, x, y, view.get()));
        if (zebUI::cMouseEventType::isMotionEventType(type))
            view->fireMouseMotionEvent(event.get());
        else
            view->fireMouseEvent(event.get());
    }
    static zebUI::cImageButtonImageSet* pictures(int size, const std::array<unsigned char, 4>& colour)
    {
        return new zebUI::cImageButtonImageSet(picture(size, size, colour), picture(size, size, colour),
                                               picture(size, size, colour), picture(size, size, colour));
    }

    // The colours installed above go with the test.
    overlayTest::cKeptOverlayColors colors;
    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;
};

} // namespace

// A push button without pictures fills its body in the colour of its look and outlines it.
TEST_F(GLOverlayControlsTest, AButtonBodyShowsItsLook)
{
    tPointer<cOverlayControlButton> button(
        new cOverlayControlButton(new zebMath::cRectangle<int>(8, 8, 32, 24), cOverlayControlButton::PUSH, false));
    // Fill and outline of normal, under the pointer and pressed; the fill spans the width, the
    // outline one pixel less.
    const tPixel fills[3] = {BLUE, GREEN, RED};
    const tPixel outlines[3] = {WHITE, GREEN, GREEN};
    for (int state = 0; state < 3; ++state) {
        button->setState(state, false, nullptr);
        paint(button.get());
        EXPECT_EQ(at(24, 20), fills[state]) << "state " << state;
        EXPECT_EQ(at(8, 8), outlines[state]);
        EXPECT_EQ(at(38, 30), outlines[state]);
        EXPECT_EQ(at(39, 20), fills[state]);
        EXPECT_EQ(at(40, 20), BLACK);
        EXPECT_EQ(at(7, 20), BLACK);
    }
}

// Picture buttons show the picture of their look, centred in the button.
TEST_F(GLOverlayControlsTest, PictureButtonsShowThePictureOfTheirLook)
{
    tPointer<cOverlayControlButton> button(
        new cOverlayControlButton(new zebMath::cRectangle<int>(8, 8, 10, 10), cOverlayControlButton::PUSH, false));
    button->setImageSet(new zebUI::cImageButtonImageSet(picture(8, 8, {0, 0, 255, 255}), picture(8, 8, {255, 0, 0, 255}),
                                                        picture(8, 8, {128, 128, 128, 255}),
                                                        picture(8, 8, {0, 255, 0, 255})));
    button->getAutoSize()->set(false);
    struct sLook
    {
        int state;
        bool enabled;
        tPixel colour;
    };
    for (const sLook& look : {sLook{0, true, BLUE}, sLook{1, true, GREEN}, sLook{2, true, RED},
                              sLook{0, false, GREY_PIXEL}}) {
        button->getEnabled()->set(look.enabled);
        button->setState(look.state, false, nullptr);
        paint(button.get());
        EXPECT_EQ(at(13, 13), look.colour) << look.state;
        EXPECT_EQ(at(9, 9), look.colour);
        EXPECT_EQ(at(8, 8), BLACK); // the 8 x 8 picture is centred in the 10 x 10 button
        EXPECT_EQ(at(17, 17), BLACK);
    }

    // A toggle shows its pressed checked picture while on.
    tPointer<cOverlayControlButton> toggle(
        new cOverlayControlButton(new zebMath::cRectangle<int>(30, 30, 8, 8), cOverlayControlButton::TOGGLE, false));
    auto* toggles = new zebUI::cImageToggleButtonImageSet(picture(8, 8, {255, 0, 0, 255}), picture(8, 8, {0, 0, 255, 255}),
                                                         picture(8, 8, {255, 255, 0, 255}));
    toggles->addImage(zebUI::cImageToggleButtonImageSetType::DOWN_CHECKED_IMAGE.get(), picture(8, 8, {0, 255, 0, 255}));
    toggle->setImageSet(toggles);
    paint(toggle.get());
    EXPECT_EQ(at(34, 34), BLUE);
    toggle->getToggleState()->set(true);
    paint(toggle.get());
    EXPECT_EQ(at(34, 34), GREEN);
}

// A fade steps a quarter of the way every 16 ms of the clock.
TEST_F(GLOverlayControlsTest, AFadeDrawsItsStepsOnTheClock)
{
    tPointer<cOverlayControlButton> button(
        new cOverlayControlButton(new zebMath::cRectangle<int>(8, 8, 32, 24), cOverlayControlButton::PUSH, false));
    tPointer<zebUI::cOverlayControlAnimator> animator(new zebUI::cOverlayControlAnimator());
    animator->animateAlpha(button.get(), 0.0f, nullptr);
    std::vector<int> blues;
    for (int i = 0; i < 4; ++i) {
        advance(std::chrono::milliseconds(16));
        paint(button.get());
        blues.push_back(at(24, 20)[2]);
    }
    ASSERT_EQ(blues.size(), 4u);
    EXPECT_NEAR(blues[0], 191, 2);
    EXPECT_NEAR(blues[1], 128, 2);
    EXPECT_NEAR(blues[2], 64, 2);
    EXPECT_EQ(blues[3], 0);
}

// The controller draws a dock at the bottom of the view: its background, its buttons and
// separator; a click on a dock button opens the child dock above, fading in.
TEST_F(GLOverlayControlsTest, TheControllerDrawsADockAndOpensAChildDock)
{
    tPointer<zebUI::cOverlayController> controller(new zebUI::cOverlayController());
    controller->getAutoHide()->set(false);
    controller->setRenderer(overlay.get());
    tPointer<zebUI::cWindow> window(new zebUI::cWindow());
    zebUI::cOverlayControlDock* dock = controller->createDock(window.get(), zebMath::cPoint2<int>(0, 0), nullptr);
    dock->getDockOpacity()->set(1.0f);
    dock->addButton(zebCore::cString(""), pictures(8, {255, 0, 0, 255}), cOverlayControlButton::PUSH, 1.0f);
    dock->addSeparator();
    auto* child = new zebUI::cOverlayControlDock();
    child->getDockOpacity()->set(1.0f);
    controller->getControls()->add(child);
    child->addButton(zebCore::cString(""), pictures(8, {0, 255, 0, 255}), cOverlayControlButton::PUSH, 1.0f);
    auto* toggles = new zebUI::cImageToggleButtonImageSet(picture(8, 8, {255, 255, 0, 255}),
                                                         picture(8, 8, {255, 255, 0, 255}),
                                                         picture(8, 8, {255, 255, 0, 255}));
    dock->addSubDockButton(child, zebCore::cString(""), toggles, cOverlayControlButton::TOGGLE, 1.0f);
    render(controller.get());
    render(controller.get()); // the child dock's size settles after its first layout
    // The dock: 54 x 36 at (5, 28); buttons at (15, 42) and (41, 42), the separator at (31, 38).
    EXPECT_EQ(dock->getRectangle()->getLocation()->x, 5);
    EXPECT_EQ(dock->getRectangle()->getLocation()->y, 28);
    EXPECT_EQ(at(18, 45), RED);
    EXPECT_EQ(at(44, 45), YELLOW_PIXEL);
    EXPECT_EQ(at(31, 45), YELLOW_PIXEL); // separator in overlay colour 2
    const tPixel background = at(10, 45);
    EXPECT_NEAR(background[0], 28, 3); // 0.11 grey
    EXPECT_EQ(at(30, 20), BLACK);

    // Pressing and clicking the dock button opens the child dock above the dock.
    fire(zebUI::cMouseEventType::MOVED.get(), 44, 45);
    fire(zebUI::cMouseEventType::PRESSED.get(), 44, 45);
    fire(zebUI::cMouseEventType::RELEASED.get(), 44, 45);
    fire(zebUI::cMouseEventType::CLICKED.get(), 44, 45);
    EXPECT_TRUE(child->getVisible()->get());
    std::vector<int> greens;
    for (int i = 0; i < 4; ++i) {
        advance(std::chrono::milliseconds(16));
        render(controller.get());
        const zebMath::cRectangle<int>* r = child->getRectangle();
        greens.push_back(at(r->getLocation()->x + 13, r->getLocation()->y + 11)[1]);
    }
    EXPECT_EQ(child->getRectangle()->getLocation()->y, 28 - 24);
    // A quarter of the button's green over a quarter of the dock's grey, then all of it.
    EXPECT_NEAR(greens[0], 64 + 5, 3) << greens[0] << " " << greens[1] << " " << greens[2];
    EXPECT_EQ(greens[3], 255);
}

// A scrolling strip draws only what lies inside its clip, and follows a drag.
TEST_F(GLOverlayControlsTest, AScrollingStripClipsAndScrolls)
{
    tPointer<zebUI::cOverlayControlDock> dock(new zebUI::cOverlayControlDock());
    dock->getDockOpacity()->set(0.0f);
    zebUI::cOverlayControlDockScrollingContainer* strip = dock->addScrollingContainer();
    strip->getMaxWidth()->set(30);
    const std::array<unsigned char, 4> colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (const auto& colour : colours)
        strip->addButton(-1, zebCore::cString(""), pictures(8, colour), cOverlayControlButton::PUSH, 1.0f);
    dock->getRectangle()->setBounds(10, 10, 10, 10);
    paint(dock.get());
    paint(dock.get());
    EXPECT_EQ(strip->getContentWidth(), 48);
    EXPECT_EQ(strip->getRectangle()->getSize()->x, 30);
    // Resting at the start: the first button 20 pixels in, the second cut off by the clip.
    const int y = 10 + strip->getRectangle()->getSize()->y / 2;
    EXPECT_EQ(at(10 + 23, y), RED);
    EXPECT_EQ(countPixels(GREEN), 0);

    tPointer<zebUI::cMouseEvent> press(overlayTest::mouse(zebUI::cMouseEventType::PRESSED.get(), 40, y));
    strip->mouseEvent(press.get());
    tPointer<zebUI::cMouseEvent> drag(overlayTest::mouse(zebUI::cMouseEventType::DRAGGED.get(), -20, y));
    strip->mouseMotionEvent(drag.get());
    EXPECT_EQ(strip->getScrollOffset(), 28);
    paint(dock.get());
    EXPECT_EQ(countPixels(RED), 0);
    EXPECT_EQ(at(10 + 12 + 3, y), BLUE);
}
