// On screen, in Pelorin's own main window as start-up builds it over the installed demo body,
// on a screen of 1600 x 1000 and on one of 1280 x 800: with the rotate tool chosen by its key
// ("R") over the 3D view, a drag turns the body on screen while the button is held. Pictures of
// the screen taken at two points of the drag differ from each other and from the picture before
// it, and show the body; after the release the screen shows the angle's rendered picture. The
// GL view draws the dataset's light-weight rotation model meanwhile (its outline where the
// rendered picture's is), the 2D view the nearest angle's thumbnail.

#ifdef ZEB_HAVE_GTK

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/View3D/cMacOpenGLView.h"
#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPathRenderer.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "UI/Component/cNativeComponent.h"

using namespace Pelorin;

namespace rotateDragSmoke {

using gtkTest::awaited;

// A picture of a rectangle of the screen, as RGB.
struct sShot
{
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    bool take(Display* display, int x, int y, int w, int h)
    {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (image == nullptr)
            return false;
        width = w;
        height = h;
        rgb.resize(std::size_t(w) * std::size_t(h) * 3);
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                const unsigned long p = XGetPixel(image, column, row);
                std::uint8_t* out = &rgb[(std::size_t(row) * std::size_t(w) + std::size_t(column)) * 3];
                out[0] = std::uint8_t((p >> 16) & 0xff);
                out[1] = std::uint8_t((p >> 8) & 0xff);
                out[2] = std::uint8_t(p & 0xff);
            }
        XDestroyImage(image);
        return true;
    }
    // The skin's warm colours, lit or shaded, over the view's black (not a grey or a white).
    bool body(std::size_t i) const
    {
        const int r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
        return r >= 40 && r >= g && g + 12 >= b && r >= b + 15;
    }
    bool black(std::size_t i) const { return rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2] < 40; }
    // A view that has drawn the body: the body over black, and nothing else.
    bool painted() const
    {
        std::size_t n = 0, body = 0;
        for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
            body += this->body(i) ? 1 : 0;
            n += this->body(i) || black(i) ? 1 : 0;
        }
        return body > 0 && n * 100 >= rgb.size() / 3 * 95;
    }
    int bodyPixels() const
    {
        int n = 0;
        for (std::size_t i = 0; i < rgb.size() / 3; ++i)
            n += body(i) ? 1 : 0;
        return n;
    }
    // The pixels that differ from the other picture's by more than `levels` in a colour.
    int differingFrom(const sShot& other, int levels = 24) const
    {
        if (other.rgb.size() != rgb.size())
            return int(rgb.size() / 3);
        int n = 0;
        for (std::size_t i = 0; i < rgb.size(); i += 3)
            n += std::abs(rgb[i] - other.rgb[i]) > levels || std::abs(rgb[i + 1] - other.rgb[i + 1]) > levels ||
                         std::abs(rgb[i + 2] - other.rgb[i + 2]) > levels
                     ? 1
                     : 0;
        return n;
    }
    // How much of the two pictures' body the other's body covers too: shared over either.
    double overlapWith(const sShot& other) const
    {
        int both = 0, either = 0;
        for (std::size_t i = 0; i < rgb.size() / 3 && i < other.rgb.size() / 3; ++i) {
            both += body(i) && other.body(i) ? 1 : 0;
            either += body(i) || other.body(i) ? 1 : 0;
        }
        return either > 0 ? double(both) / either : 0;
    }
};

template <int W, int H>
class cRotateDrag : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen(std::to_string(W) + "x" + std::to_string(H) + "x24"); }

    // The view's place on screen once it shows what it drew: the GL view's frame, or the 2D
    // view's picture (which the test cannot read back: the screen then shows the body over
    // black, and holds still).
    bool settledView(cRenderedSceneView* view, int& vx, int& vy, int& vw, int& vh)
    {
        zebPlatform::KitView* kit = view->getNativeComponent()->getNativeView().get();
        auto* gl = dynamic_cast<zebGraphics::cMacOpenGLView*>(kit);
        sShot last;
        return awaited(
            [&] {
                return std::string("the view's picture on screen at ") + std::to_string(vw) + "x" + std::to_string(vh);
            },
            gtkTest::lookingEvery(std::chrono::milliseconds(50), [&] {
                if (!placeOf(kit, vx, vy, vw, vh))
                    return false;
                if (gl != nullptr)
                    return gl->getFrameImage() != nullptr &&
                           gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *gl->getFrameImage()) == 0;
                sShot now;
                const bool still = now.take(display, vx, vy, vw, vh) && now.differingFrom(last, 2) == 0 && now.painted();
                last = now;
                return still;
            }));
    }

    // Whether the GL view's last frame was drawn from the browser's camera of the moment (the
    // render parameters follow the turn while the rendered pictures wait for its end).
    bool drawnAt(zebImaging::cRenderedSceneBrowser* browser) const
    {
        cDissectionArea* area = application->getUIManager()->getDissectionArea();
        auto* view = dynamic_cast<cRenderedSceneView3D*>(area->getRenderedSceneView());
        const zebMath::cPoint3<float>* eye = browser->getRenderParameters()->getEye();
        if (view == nullptr || view->getRenderPath() == nullptr || eye == nullptr)
            return false;
        // The eyes look at the body's middle, from 3000 mm away.
        zebTypes::tPointer<zebMath::cVector3<float>> looking(view->getRenderPath()->getCamera()->getViewDirection());
        return std::abs(looking->x + eye->x / 3000) < 1e-3f && std::abs(looking->y + eye->y / 3000) < 1e-3f &&
               std::abs(looking->z + eye->z / 3000) < 1e-3f;
    }

    // The drag across the 3D view: pictures at 60 and at 150 degrees while the button is held,
    // then the rendered picture of 150 degrees after the release.
    void dragAcross(bool gl)
    {
        cUIManager* manager = application->getUIManager();
        ASSERT_NE(manager, nullptr);
        cDissectionArea* area = manager->getDissectionArea();
        ASSERT_NE(area, nullptr);
        if (!gl) {
            // As the menu's item switches it off: the area takes its 2D view.
            cOptions::getInstance()->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(false);
            ASSERT_TRUE(awaited("the 2D view in the dissection area", [&] {
                return dynamic_cast<cRenderedSceneView2D*>(area->getRenderedSceneView()) != nullptr;
            }));
        } else {
            ASSERT_NE(dynamic_cast<cRenderedSceneView3D*>(area->getRenderedSceneView()), nullptr)
                << "start-up found GL and chose the GL view";
        }
        cRenderedSceneView* view = area->getRenderedSceneView();
        zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
        auto* glView = dynamic_cast<zebGraphics::cMacOpenGLView*>(view->getNativeComponent()->getNativeView().get());
        auto* renderer = gl ? dynamic_cast<cRenderedSceneView3DRenderPathRenderer*>(
                                  dynamic_cast<cRenderedSceneView3D*>(view)->getRenderPath())
                            : nullptr;
        if (gl) {
            ASSERT_NE(glView, nullptr);
            ASSERT_NE(renderer, nullptr);
        }
        ASSERT_TRUE(awaited("the demo body's first angle", [&] { return browser->getColorImage() != nullptr; }));
        ASSERT_EQ(browser->getCurrentAngle(), 0);
        ASSERT_TRUE(waitForSettledWindows());
        int vx = 0, vy = 0, vw = 0, vh = 0;
        ASSERT_TRUE(settledView(view, vx, vy, vw, vh));
        ASSERT_GT(vw, 200);
        ASSERT_GT(vh, 200);

        cToolManager* tools = application->getToolManager();
        ASSERT_NE(tools, nullptr);
        XTestFakeMotionEvent(display, -1, vx + vw / 2, vy + vh / 2, 0);
        XFlush(display);
        gtkTest::chord(display, {XK_r});
        ASSERT_TRUE(awaited("R to choose the rotate tool", [&] { return tools->getRotateTool()->getSelected()->get(); }));
        sShot before;
        ASSERT_TRUE(before.take(display, vx, vy, vw, vh));
        const int bodyBefore = before.bodyPixels();
        ASSERT_GT(bodyBefore, vw * vh / 50) << "the body on screen before the drag";

        zebUtilities::cBoundedRangeModel<int>* range = tools->getRotateTool()->getRotationRange();
        zebCore::cBoolean* turning = range->getValueIsAdjusting();
        // One step (10 degrees) per 10 pixels from the press.
        const int x0 = vx + vw / 8, y0 = vy + vh / 2;
        XTestFakeMotionEvent(display, -1, x0, y0, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XFlush(display);
        // A step that fails while the button is held lets it go.
        struct sButton
        {
            Display* display;
            bool down = true;
            void release()
            {
                if (down)
                    XTestFakeButtonEvent(display, 1, False, 0);
                XFlush(display);
                down = false;
            }
            ~sButton() { release(); }
        } button{display};
        struct sHeld
        {
            int steps;
            sShot shot;
        };
        sHeld held[] = {{6, {}}, {15, {}}};
        const sShot* previous = &before;
        int x = x0;
        for (sHeld& h : held) {
            SCOPED_TRACE("held at " + std::to_string(h.steps * 10) + " degrees");
            for (; x < x0 + h.steps * 10 + 5; x += 5)
                XTestFakeMotionEvent(display, -1, x, y0, 0);
            XFlush(display);
            ASSERT_TRUE(awaited("the drag to reach step " + std::to_string(h.steps) + " (at " +
                                    std::to_string(range->getStepIndex()) + ")",
                                [&] { return turning->get() && range->getStepIndex() == h.steps; }));
            // The screen turns with the pointer: another picture than the last one, of the body.
            // The GL view's picture is read once it has drawn the step's angle, the 2D view's
            // once the screen shows another one.
            sShot& now = h.shot;
            const auto turned = [&] {
                return now.differingFrom(*previous) > bodyBefore / 10 && now.differingFrom(before) > bodyBefore / 10 &&
                       now.bodyPixels() > bodyBefore / 3 && (gl || now.painted());
            };
            const auto what = [&] {
                return "another picture of the body on screen while the button is held: " +
                       std::to_string(now.differingFrom(*previous)) + " pixels changed, " +
                       std::to_string(now.differingFrom(before)) + " from before the drag, " +
                       std::to_string(now.bodyPixels()) + " of the body (" + std::to_string(bodyBefore) + " before)";
            };
            if (gl) {
                const auto shown = [&] {
                    return drawnAt(browser) &&
                           gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *glView->getFrameImage()) == 0;
                };
                ASSERT_TRUE(awaited("the GL view's frame of the step's angle on screen",
                                    gtkTest::lookingEvery(std::chrono::milliseconds(50), shown)));
                ASSERT_TRUE(now.take(display, vx, vy, vw, vh));
                EXPECT_TRUE(turned()) << what();
            } else {
                EXPECT_TRUE(awaited(what, gtkTest::lookingEvery(std::chrono::milliseconds(50), [&] {
                    return now.take(display, vx, vy, vw, vh) && turned();
                })));
            }
            previous = &now;
        }
        ASSERT_TRUE(turning->get()) << "the button is still held";

        button.release();
        ASSERT_TRUE(awaited("the release to end the turn on 150 degrees", [&] {
            return !turning->get() && browser->getCurrentAngle() == 150;
        }));
        const sShot& last = held[1].shot;
        sShot after;
        EXPECT_TRUE(awaited(
            [&] {
                return "the rendered picture after the release: " + std::to_string(after.differingFrom(last, 2)) +
                       " pixels changed from the last one held";
            },
            gtkTest::lookingEvery(std::chrono::milliseconds(50), [&] {
                return after.take(display, vx, vy, vw, vh) && after.differingFrom(last, 2) > bodyBefore / 10;
            })));
        ASSERT_TRUE(settledView(view, vx, vy, vw, vh));
        ASSERT_TRUE(after.take(display, vx, vy, vw, vh));
        EXPECT_GT(after.bodyPixels(), bodyBefore / 3) << "the body after the release";
        if (gl) {
            EXPECT_TRUE(renderer->getAnatomyCamera()->getEnabled()->get()) << "the rendered pictures are shown again";
            EXPECT_GT(after.overlapWith(last), 0.9) << "the rotation model stands where the rendered body stands";
        }
    }
};

using RotateDragOnAWideScreenSmoke = cRotateDrag<1600, 1000>;
using RotateDragOnASmallScreenSmoke = cRotateDrag<1280, 800>;

TEST_F(RotateDragOnAWideScreenSmoke, ADragTurnsTheBodyOnScreenWhileTheButtonIsHeldInTheGLView)
{
    dragAcross(true);
}

TEST_F(RotateDragOnASmallScreenSmoke, ADragTurnsTheBodyOnScreenWhileTheButtonIsHeldInTheGLView)
{
    dragAcross(true);
}

TEST_F(RotateDragOnAWideScreenSmoke, ADragTurnsTheBodyOnScreenWhileTheButtonIsHeldInThe2DView)
{
    dragAcross(false);
}

} // namespace rotateDragSmoke

#endif
