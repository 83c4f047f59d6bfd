// On screen, in Pelorin's own main window as start-up builds it over the installed demo body,
// on a screen of 1600 x 1000 and on one of 1280 x 800: with no tool chosen, and with each tool
// chosen by its key (Dissect, Highlight, Move, Rotate), pointing at the body in a cross section
// and in the 3D view names the structure under the pointer, and the screen shows the name.

#ifdef ZEB_HAVE_GTK

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cDissectionAreaController.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"
#include "UI/Overlay/cTextRegion.h"
#include "UI/support/UiTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace namesUnderToolsSmoke {

using gtkTest::awaited;

// How many of the pixels that the region draws opaque over its view (drawn alone, as the view
// draws it) the screen shows in their colour, and how many there are; the view stands at
// (vx, vy) on screen, w x h.
struct sOnScreen
{
    int shown = 0, opaque = 0;
};

sOnScreen regionOnScreen(Display* display, zebUI::cTextRegion* region, zebUI::cComponent* view, int vx, int vy, int w,
                         int h)
{
    sOnScreen out;
    if (region->getText() == nullptr || region->getText()->isEmpty())
        return out;
    tPointer<zebUI::cTextRegion> alone(new zebUI::cTextRegion(*region));
    alone->getEnabled()->set(true);
    zebPlatform::KitImage image(w, h);
    {
        zebPlatform::KitGraphics context(image);
        tPointer<zebUI::cMacQuartzGraphics2D> graphics(new zebUI::cMacQuartzGraphics2D(view->getBounds()));
        graphics->setContext(&context);
        graphics->drawTextRegion(alone);
    }
    XImage* shot = XGetImage(display, DefaultRootWindow(display), vx, vy, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return out;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const zebPlatform::KitPixel k = image.pixel(x, row);
            if (k.alpha != 255)
                continue;
            ++out.opaque;
            const unsigned long p = XGetPixel(shot, x, row);
            const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
            if (std::abs(r - k.red) <= 8 && std::abs(g - k.green) <= 8 && std::abs(b - k.blue) <= 8)
                ++out.shown;
        }
    XDestroyImage(shot);
    return out;
}

// A view of the main window, its name region and where the view stands on screen.
struct sView
{
    const char* name;
    zebUI::cComponent* component;
    zebUI::cTextRegion* region;
};

template <int W, int H>
class cNamesUnderTools : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen(std::to_string(W) + "x" + std::to_string(H) + "x24"); }

    void pointAtTheBodyWithEachTool()
    {
        cUIManager* manager = application->getUIManager();
        ASSERT_NE(manager, nullptr);
        cToolManager* tools = application->getToolManager();
        ASSERT_NE(tools, nullptr);
        cPelorinDataset* dataset = application->getDatasetManager()->getCurrentDataset();
        ASSERT_NE(dataset, nullptr);
        zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* labels =
            dataset->getAnatomicalStructureIdentifiableObjectDatabase();
        ASSERT_NE(labels, nullptr);
        cCrossSectionArea* coronal = manager->getCoronalCrossSectionArea();
        cDissectionArea* dissection = manager->getDissectionArea();
        ASSERT_NE(coronal, nullptr);
        ASSERT_NE(dissection, nullptr);
        const sView views[] = {
            {"the coronal cross section", coronal->getView(), coronal->getController()->getIdentificationRegion()},
            {"the 3D view", dissection->getViewComponent(),
             dissection->getController()->getIdentificationTextRegion()},
        };
        zebCore::cNumber<int>* current = dataset->getCurrentIdentifiableObjectEventProducer();

        // What the views take of the pointer, as they take it.
        std::vector<uiTest::sSeen> taken;
        uiTest::cRecorder recorder(&taken, "view");
        for (const sView& v : views)
            recorder.listenTo(v.component);
        struct sUnlisten
        {
            const sView* views;
            uiTest::cRecorder* recorder;
            ~sUnlisten()
            {
                for (int i = 0; i < 2; ++i) {
                    views[i].component->removeMouseEventListener(recorder);
                    views[i].component->removeMouseMotionEventListener(recorder);
                }
            }
        } unlisten{views, &recorder};
        ASSERT_TRUE(waitForSettledWindows());

        // The pointer at the point of the view (y up, as the kit counts), once the view has
        // taken it there: the structure it names then.
        const auto pointAt = [&](const sView& v, double px, double py) {
            const zebPlatform::KitView* kit = v.component->getNativeComponent()->getNativeView().get();
            const zebPlatform::KitPoint place{px, kit->bounds().size.height - py};
            int sx = 0, sy = 0;
            if (!onScreenAt(kit, px, py, sx, sy))
                return false;
            const std::size_t from = taken.size();
            XTestFakeMotionEvent(display, -1, sx, sy, 0);
            XFlush(display);
            return awaited(
                [&] {
                    return std::string(v.name) + " to take the pointer at " + std::to_string(place.x) + "," +
                           std::to_string(place.y);
                },
                [&] {
                    for (std::size_t i = from; i < taken.size(); ++i)
                        if (taken[i].type == "moved" && std::abs(taken[i].x - place.x) <= 1 &&
                            std::abs(taken[i].y - place.y) <= 1)
                            return true;
                    return false;
                });
        };

        // A place over a structure in each view, found by a walk with no tool chosen, and a place
        // off the body (the view's lower left corner).
        struct sPlace
        {
            double x = 0, y = 0;
            int id = 0;
        };
        sPlace places[2];
        for (int i = 0; i < 2; ++i) {
            const zebPlatform::KitView* kit = views[i].component->getNativeComponent()->getNativeView().get();
            const double w = kit->bounds().size.width, h = kit->bounds().size.height;
            for (int step = 0; step < 64 && places[i].id <= 0; ++step) {
                const double px = w * (0.3 + 0.05 * (step % 8)), py = h * (0.3 + 0.05 * (step / 8));
                ASSERT_TRUE(pointAt(views[i], px, py));
                places[i] = {px, py, current->get()};
            }
            ASSERT_GT(places[i].id, 0) << "the pointer met no structure in " << views[i].name;
            ASSERT_TRUE(pointAt(views[i], 3, 3));
            ASSERT_EQ(current->get(), 0) << "the lower left corner of " << views[i].name << " is off the body";
        }

        // The main window on screen, to choose the tools by their keys in.
        zebPlatform::KitWindow* kitWindow = views[0].component->getNativeComponent()->getNativeView()->window();
        ASSERT_NE(kitWindow, nullptr);
        GtkWindow* gtkWindow = onScreen->presenter->gtkWindowOf(*kitWindow);
        ASSERT_NE(gtkWindow, nullptr);
        programWindows::sShownWindow mainWindow;
        mainWindow.id = gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(gtkWindow)));
        mainWindow.title = "Pelorin";

        struct sCase
        {
            const char* tool;
            KeySym key;
            zebUI::cTool* chosen;
        };
        const sCase cases[] = {
            {"no tool", NoSymbol, nullptr},
            {"Dissect", XK_d, tools->getDissectTool()},
            {"Highlight", XK_h, tools->getHighlightTool()},
            {"Move", XK_m, tools->getMoveTool()},
            {"Rotate", XK_r, tools->getRotateTool()},
        };
        for (const sCase& c : cases) {
            SCOPED_TRACE(c.tool);
            // Nothing is chosen at start; a tool chosen stays chosen, so the case without one
            // comes first.
            if (c.chosen == nullptr) {
                ASSERT_EQ(tools->getSelectedTool(), nullptr) << "no tool is chosen at start";
            } else {
                ASSERT_TRUE(awaited("the main window is the key window on screen", [&] {
                    return gtkTest::keyOnScreen(display, *onScreen->presenter, *kitWindow);
                }));
                ASSERT_TRUE(programWindows::pressIfFocused(display, mainWindow, {c.key}));
                ASSERT_TRUE(awaited(std::string("its key to choose ") + c.tool,
                                    [&] { return tools->getSelectedTool() == c.chosen; }));
            }
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(views[i].name);
                const sView& v = views[i];
                int vx = 0, vy = 0, vw = 0, vh = 0;
                ASSERT_TRUE(placeOf(v.component->getNativeComponent()->getNativeView().get(), vx, vy, vw, vh));
                ASSERT_TRUE(pointAt(v, 3, 3));
                ASSERT_TRUE(pointAt(v, places[i].x, places[i].y));
                EXPECT_EQ(current->get(), places[i].id) << "the structure under the pointer";
                const zebSomadex::cAnatomicalStructureIdentifiableObject* pointed = labels->getIdentifiableObject(places[i].id);
                ASSERT_NE(pointed, nullptr);
                ASSERT_NE(pointed->getAnatomicalStructure(), nullptr);
                ASSERT_NE(pointed->getAnatomicalStructure()->getAnatomicalTerm(), nullptr);
                const std::string name = pointed->getAnatomicalStructure()->getAnatomicalTerm()->getName()->toStdString();
                // The region holds the name, and the screen shows every pixel that it draws opaque.
                sOnScreen seen;
                const auto what = [&] {
                    return "the name \"" + name + "\" on screen (the region holds \"" + v.region->getText()->toStdString() +
                           "\", " + (v.region->getEnabled()->get() ? "shown" : "hidden") + "; " +
                           std::to_string(seen.shown) + " of its " + std::to_string(seen.opaque) + " opaque pixels on screen)";
                };
                const auto named = [&] {
                    if (v.region->getText()->toStdString().find(name) == std::string::npos)
                        return false;
                    seen = regionOnScreen(display, v.region, v.component, vx, vy, vw, vh);
                    return seen.opaque > 50 && seen.shown == seen.opaque;
                };
                EXPECT_TRUE(awaited(what, named));
            }
        }
    }
};

using NamesUnderToolsOnAWideScreenSmoke = cNamesUnderTools<1600, 1000>;
using NamesUnderToolsOnASmallScreenSmoke = cNamesUnderTools<1280, 800>;

TEST_F(NamesUnderToolsOnAWideScreenSmoke, PointingAtTheBodyNamesTheStructureWhicheverToolIsChosen)
{
    pointAtTheBodyWithEachTool();
}

TEST_F(NamesUnderToolsOnASmallScreenSmoke, PointingAtTheBodyNamesTheStructureWhicheverToolIsChosen)
{
    pointAtTheBodyWithEachTool();
}

} // namespace namesUnderToolsSmoke

#endif
