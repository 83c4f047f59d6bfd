// On screen, in Pelorin's own main window as start-up builds it over the installed demo body: a
// structure right-clicked in a cross section or in the 3D view is the one its context menu's
// choice acts on, though the row chosen lies over another structure or over the background
// (the menu gives the pointer back there before its choice is acted on); the step can be
// undone from the Edit menu; and once the choice is done, the view names what lies under the
// pointer again.

#ifdef ZEB_HAVE_GTK

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Core/Collections/cSimpleArrayList.h"
#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaContextMenuController.h"
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cDissectionAreaContextMenuController.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cNativeMenuComponent.h"

namespace contextMenusSmoke {

using namespace Pelorin;
using gtkTest::awaited;

// A view with a structure context menu, the row chosen in it, and what lies under that row.
struct sMenuCase
{
    const char* view;
    const char* row;
    // The row lies over another structure, or over the view's background.
    bool overAnotherStructure;
};

class ContextMenusSmoke : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    // The structure the view names once the pointer has been moved to the screen point and the
    // window has taken the move.
    int structureAt(const zebPlatform::KitView* view, int sx, int sy)
    {
        XTestFakeMotionEvent(display, -1, sx, sy, 0);
        XFlush(display);
        if (!awaited("the pointer's move to " + std::to_string(sx) + "," + std::to_string(sy),
                     [&] { return pointerTaken(view, sx, sy); }))
            return -1;
        return dataset->getCurrentIdentifiableObjectEventProducer()->get();
    }
    // Whether the view's window has the pointer at the screen point.
    bool pointerTaken(const zebPlatform::KitView* view, int sx, int sy) const
    {
        zebPlatform::KitWindow* window = view->window();
        int ox = 0, oy = 0;
        if (window == nullptr || !onScreen->presenter->contentOrigin(*window, ox, oy))
            return false;
        const double height = window->contentView()->bounds().size.height;
        const zebPlatform::KitPoint at = window->mouseLocationOutsideOfEventStream();
        return at.x == sx - ox && at.y == height - (sy - oy);
    }
    // Undoes every step recorded (a few at most).
    static bool undoAll(cUndoManager* undo)
    {
        for (int i = 0; i < 20 && undo->getCanUndo()->get(); ++i)
            undo->undo();
        return !undo->getCanUndo()->get();
    }
    bool inGroupOf(int id, int other) const
    {
        zebTypes::tPointer<zebCore::cSimpleArrayList<int>> group(dataset->createGroupIdentifiers(id));
        for (int i = 0; group && i < group->size(); ++i)
            if (group->get(i) == other)
                return true;
        return false;
    }
    // A right click where the pointer is; once the menu shows, the row's place on screen (x, y,
    // width, height) goes to `then` on the user's thread, which chooses or closes the menu.
    // True once the menu has closed and its choice, if any, has been acted on.
    bool rightClick(zebUI::cComponent* component, const zebPlatform::KitMenuItem* row, int (&shown)[4],
                    const std::function<void(Display* d)>& then)
    {
        gtkTest::cUser user(*onScreen);
        std::atomic<bool> done{false};
        user.start([&](Display* d) {
            XTestFakeButtonEvent(d, 3, True, 0);
            XTestFakeButtonEvent(d, 3, False, 0);
            XFlush(d);
            if (gtkTest::menuItemShown(d, *onScreen->presenter, row, shown[0], shown[1], shown[2], shown[3]))
                then(d);
            done = true;
        });
        const bool closed = awaited("the context menu shown, then closed and its choice acted on", [&] {
            return done && gtkTest::shownMenu() == nullptr && !component->getContextMenuDisplayed()->get();
        });
        user.join();
        return closed;
    }
    // Where the row shows, from the pointer that opened the menu (its left, top, width and
    // height): the menu opened at a structure of the view and closed again by Escape.
    bool rowPlace(const zebPlatform::KitView* view, zebUI::cComponent* component, int sx, int sy,
                  const zebPlatform::KitMenuItem* row, int (&place)[4])
    {
        if (structureAt(view, sx, sy) <= 0 ||
            !rightClick(component, row, place, [](Display* d) { gtkTest::chord(d, {XK_Escape}); }))
            return false;
        place[0] -= sx;
        place[1] -= sy;
        return place[2] > 8 && place[3] > 2;
    }
    // The Edit menu's Undo shows enabled when the Edit menu opens on screen.
    bool undoShowsEnabled()
    {
        cMenuInitializer* menus = application->getMenuInitializer();
        const zebPlatform::KitMenuItem* edit = menus->getEditMenu()->getNativeMenuComponent()->getNativeItem().get();
        const std::shared_ptr<zebPlatform::KitMenuItem> undo =
            menus->getUndoMenuItem()->getNativeMenuComponent()->getNativeItem();
        int x = 0, y = 0, w = 0, h = 0;
        if (!waitForSettledWindows() || !gtkTest::clickMenuItem(display, *onScreen->presenter, edit))
            return false;
        GtkWidget* shown = gtkTest::menuItemShown(display, *onScreen->presenter, undo.get(), x, y, w, h)
                               ? gtkTest::shownMenuItem(undo->title)
                               : nullptr;
        const bool enabled = shown != nullptr && gtk_widget_is_sensitive(shown);
        gtkTest::chord(display, {XK_Escape});
        awaited("the Edit menu closed", [] { return gtkTest::shownMenu() == nullptr; });
        return enabled;
    }

    cPelorinDataset* dataset = nullptr;
};

TEST_F(ContextMenusSmoke, TheChoiceActsOnTheStructureRightClickedWhateverLiesUnderItsRow)
{
    cUIManager* manager = application->getUIManager();
    ASSERT_NE(manager, nullptr);
    dataset = application->getDatasetManager()->getCurrentDataset();
    ASSERT_NE(dataset, nullptr);
    cPelorinDataset::tStateModel* states = dataset->getIdentifiableObjectStateModel();
    cUndoManager* undo = application->getUndoManager();
    ASSERT_NE(undo, nullptr);
    cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
    cDissectionArea* dissection = manager->getDissectionArea();
    ASSERT_NE(axial, nullptr);
    ASSERT_NE(dissection, nullptr);
    ASSERT_NE(dissection->getRenderedSceneView(), nullptr);
    // The slice and the scene's first picture are there to point at.
    ASSERT_TRUE(awaited("the axial slice and the scene's first picture", [&] {
        const zebImaging::cImage<short>* ids = axial->getController()->getVolumeDatasetBrowser()->getIdentifiableObjectImage();
        return ids != nullptr && ids->getDataBuffer() && !ids->getDataBuffer()->getUpdateFlag()->get() &&
               dissection->getRenderedSceneBrowser()->getColorImage() != nullptr;
    }));

    const sMenuCase cases[] = {
        {"cross section", "Highlight", true},
        {"cross section", "Highlight", false},
        {"3D view", "Highlight", true},
        {"3D view", "Highlight", false},
        {"3D view", "Remove from Dissection", true},
        {"3D view", "Remove from Dissection", false},
    };
    // The structures the scene shows now.
    const auto shownInScene = [&] {
        std::map<int, int> shown;
        const zebImaging::cImage<short>* ids = dissection->getRenderedSceneBrowser()->getIdentifiableObjectImage();
        if (ids == nullptr || !ids->getDataBuffer() || ids->getDataBuffer()->getUpdateFlag()->get())
            return shown;
        for (int i = 0; i < ids->getDataBuffer()->getCount(); ++i)
            if (ids->getDataBuffer()->getData()[i] > 0)
                ++shown[ids->getDataBuffer()->getData()[i]];
        return shown;
    };
    bool peeled = false;
    for (const sMenuCase& c : cases) {
        SCOPED_TRACE(std::string(c.view) + ", " + c.row + ", the row over " +
                     (c.overAnotherStructure ? "another structure" : "the background"));
        const bool section = std::string(c.view) == "cross section";
        // The body's outside hides what lies within: taken off the scene, without a step to
        // undo, until the scene shows structures side by side (each over 20 x 20 pixels at
        // least).
        for (int layer = 0; !section && !peeled && layer < 4; ++layer) {
            std::map<int, int> shown;
            ASSERT_TRUE(awaited("the scene's structures", [&] { return !(shown = shownInScene()).empty(); }));
            int large = 0, largest = 0;
            for (const auto& [id, pixels] : shown) {
                large += pixels >= 400 ? 1 : 0;
                if (largest == 0 || pixels > shown[largest])
                    largest = id;
            }
            if (large > 1)
                break;
            undo->suspendRecording();
            states->setObjectAdded(largest, false);
            undo->resumeRecording();
            ASSERT_TRUE(awaited("the scene without structure " + std::to_string(largest), [&] {
                const std::map<int, int> now = shownInScene();
                return !now.empty() && now.count(largest) == 0;
            }));
        }
        peeled = peeled || !section;
        zebUI::cComponent* component = section ? static_cast<zebUI::cComponent*>(axial->getView())
                                               : static_cast<zebUI::cComponent*>(dissection->getRenderedSceneView());
        zebPlatform::KitView* view = component->getNativeComponent()->getNativeView().get();
        zebUI::cMenuItem* item = nullptr;
        if (section) {
            cCrossSectionAreaContextMenuController* menu = axial->getContextMenuController();
            item = std::string(c.row) == "Highlight" ? menu->getHighlightingItem() : menu->getDissectionItem();
        } else {
            cDissectionAreaContextMenuController* menu = dissection->getContextMenuController();
            item = std::string(c.row) == "Highlight" ? menu->getHighlightItem() : menu->getDissectItem();
        }
        const zebPlatform::KitMenuItem* row = item->getNativeMenuComponent()->getNativeItem().get();
        int vx = 0, vy = 0, vw = 0, vh = 0;
        ASSERT_TRUE(placeOf(view, vx, vy, vw, vh));
        // Nothing to undo yet: the step the choice makes is the only one.
        ASSERT_TRUE(undoAll(undo));

        // A structure to right-click, and a point of the row where it then lies (the menu opens
        // below and to the right of the pointer), in the view.
        int place[4] = {0, 0, 0, 0};
        int px = -1, py = -1, qx = -1, qy = -1, under = -1, clicked = -1;
        for (int gy = vy + 8; gy < vy + vh - place[1] - place[3] && px < 0; gy += 12)
            for (int gx = vx + 8; gx < vx + vw - place[0] && px < 0; gx += 12) {
                const int id = structureAt(view, gx, gy);
                ASSERT_GE(id, 0);
                if (id <= 0 || !states->isAdded(id) || states->isSelected(id))
                    continue;
                if (place[2] == 0) {
                    ASSERT_TRUE(rowPlace(view, component, gx, gy, row, place)) << "the menu's row";
                }
                const int y = gy + place[1] + place[3] / 2;
                for (int x = gx + place[0] + 4; x < gx + place[0] + place[2] - 4 && x < vx + vw - 2 && px < 0; x += 12) {
                    const int there = structureAt(view, x, y);
                    if (c.overAnotherStructure ? there > 0 && !inGroupOf(id, there) && !states->isSelected(there)
                                               : there == 0) {
                        px = gx;
                        py = gy;
                        qx = x;
                        qy = y;
                        clicked = id;
                        under = there;
                    }
                }
            }
        ASSERT_GE(px, 0) << "no structure of the view whose menu row lies where wanted";
        const bool addedUnder = states->isAdded(under);

        // The right click on the structure, then a click on the row once the menu shows.
        ASSERT_EQ(structureAt(view, px, py), clicked);
        bool rowThere = false;
        int shown[4] = {0, 0, 0, 0};
        EXPECT_TRUE(rightClick(component, row, shown, [&](Display* d) {
            rowThere = qx >= shown[0] && qx < shown[0] + shown[2] && qy >= shown[1] && qy < shown[1] + shown[3];
            if (rowThere)
                gtkTest::clickAt(d, qx, qy);
            else
                gtkTest::chord(d, {XK_Escape});
        }));
        ASSERT_TRUE(rowThere) << "the row did not show where the menu's first opening put it";
        if (std::string(c.row) == "Highlight") {
            EXPECT_TRUE(states->isSelected(clicked)) << "the structure right-clicked, " << clicked << ", is not highlighted";
        } else {
            EXPECT_FALSE(states->isAdded(clicked)) << "the structure right-clicked, " << clicked << ", is still shown";
        }
        if (under > 0) {
            EXPECT_FALSE(states->isSelected(under)) << "the structure under the row, " << under << ", was acted on";
            EXPECT_EQ(states->isAdded(under), addedUnder) << "the structure under the row, " << under << ", was acted on";
        }
        // Done, the view names what lies under the pointer, where the row was.
        EXPECT_TRUE(pointerTaken(view, qx, qy)) << "the pointer's place was not taken again";
        EXPECT_EQ(dataset->getCurrentIdentifiableObjectEventProducer()->get(), under);
        EXPECT_TRUE(undo->getCanUndo()->get()) << "no step to undo";
        EXPECT_TRUE(undoShowsEnabled()) << "Edit > Undo is not enabled";
        // Undone, the pointer back on the structure names it again.
        ASSERT_TRUE(undoAll(undo));
        EXPECT_EQ(structureAt(view, px, py), clicked) << "moving the pointer does not name the structure again";
    }
}

} // namespace contextMenusSmoke

#endif
