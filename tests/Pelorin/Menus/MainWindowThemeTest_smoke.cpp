// On screen: Pelorin's main window reads with the desktop's default theme and, switched while
// it runs, with a dark one. The toolbar's and the Play button's pictures, the tool docks' labels,
// the coloured structure lists and the sliders of the dark popups (a section's zoom, the 3D
// view's skin) are measured on the pixels the X server shows: the pixels that stand out from
// their background (contrast 2.2:1 or more) with the dark theme are at least 60 % of those with
// the default one, for each part.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/ThemeContrast.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/Tools/cPopupButtonToolPanelComponent.h"
#include "UI/Tools/cToolPanel.h"
#include "UI/Tools/cToolPanelGroup.h"

namespace mainWindowThemeSmoke {

using namespace Pelorin;

// A rectangle of the screen (top left, y down).
struct sArea
{
    int x = 0, y = 0, width = 0, height = 0;
};

// One part measured: its name and where it stands on screen now (false while it cannot say).
struct sPart
{
    std::string name;
    std::function<bool(sArea&)> place;
};

// Whether the kit draws with light words on a dark background.
bool darkLook()
{
    const zebPlatform::KitTheme& theme = zebPlatform::KitTheme::current();
    const auto grey = [](const zebPlatform::KitColor& c) { return c.red + c.green + c.blue; };
    return grey(theme.text) > grey(theme.windowBackground);
}

// Every button a tool panel shows, inside its groups too.
void buttonsOf(const zebCore::cList<zebUI::cToolPanelComponent*>* list, std::vector<zebUI::cToolPanelComponent*>& out)
{
    for (int i = 0; list != nullptr && i < list->size(); ++i) {
        zebUI::cToolPanelComponent* entry = list->get(i);
        if (auto* group = dynamic_cast<zebUI::cToolPanelGroup*>(entry))
            buttonsOf(group->getToolComponents(), out);
        else if (entry != nullptr && entry->getComponent() != nullptr && entry->getVisible()->get())
            out.push_back(entry);
    }
}

class MainWindowThemeSmoke : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    static void SetUpTestSuite()
    {
        // The theme comes from the settings alone, as a desktop gives it.
        unsetenv("GTK_THEME");
        cPelorinWindowSuite::SetUpTestSuite();
    }
    void SetUp() override
    {
        if (onScreen->presenter)
            gtkTest::useDefaultTheme(false);
        cPelorinWindowSuite::SetUp();
    }
    void TearDown() override
    {
        cPelorinWindowSuite::TearDown();
        if (onScreen->presenter)
            gtkTest::useDefaultTheme(false);
    }

    // Where a component's view stands on screen, the part of it the fractions give (from its
    // left and from its top).
    bool areaOf(zebUI::cComponent* component, double left, double right, double top, double bottom, sArea& area)
    {
        if (component == nullptr || component->getNativeComponent() == nullptr)
            return false;
        zebPlatform::KitView* view = component->getNativeComponent()->getNativeView().get();
        int x = 0, y = 0, w = 0, h = 0;
        if (view == nullptr || view->isHiddenOrHasHiddenAncestor() || !placeOf(view, x, y, w, h))
            return false;
        area = {x + int(w * left), y + int(h * top), int(w * (right - left)), int(h * (bottom - top))};
        return area.width > 0 && area.height > 0;
    }

    std::vector<sPart> parts()
    {
        std::vector<sPart> all;
        zebUI::cWindow* main = application->getMainWindow();
        zebPlatform::KitWindow* window = main->getNativeComponent()->getNativeView()->window();
        // The toolbar's pictures: each item's view, above its label, in the band over the content.
        for (const char* label : {"Layout", "Clear", "Reset", "Undo", "Redo", "Share"})
            all.push_back({std::string("the toolbar's ") + label + " picture", [this, window, label](sArea& area) {
                               const std::shared_ptr<zebPlatform::KitToolbar>& bar = window->toolbar();
                               int ox = 0, oy = 0;
                               if (!bar || !onScreen->presenter->contentOrigin(*window, ox, oy))
                                   return false;
                               for (const auto& item : bar->items())
                                   if (item->label() == label && item->view()) {
                                       const zebPlatform::KitRect f = item->view()->frame();
                                       area = {ox + int(f.minX()), oy - int(f.maxY()), int(f.size.width), int(f.size.height)};
                                       return true;
                                   }
                               return false;
                           }});
        cUIManager* manager = application->getUIManager();
        cIndexView* index = manager->getControlArea()->getIndexView();
        cAnatomicalStructureIdentifiableObjectDatabaseView* structures = index->getStructureDatabaseView();
        // The Play button's picture: the left of the button, before its title.
        all.push_back({"the Index's Play picture", [this, structures](sArea& area) {
                           return areaOf(structures->getPlayButton(), 0, 0.4, 0.15, 0.85, area);
                       }});
        // The names of the lists, their first rows.
        all.push_back({"the Index's names", [this, structures](sArea& area) {
                           return areaOf(structures->getListPane(), 0, 0.5, 0, 0.3, area);
                       }});
        // The docks' labels: the lower part of every button of the cross sections' and the 3D
        // view's docks.
        std::vector<std::pair<std::string, zebUI::cToolPanel*>> docks = {
            {"axial", manager->getAxialCrossSectionArea()->getToolPanel()},
            {"3D", manager->getDissectionArea()->getToolPanel()}};
        for (const auto& [where, panel] : docks) {
            std::vector<zebUI::cToolPanelComponent*> buttons;
            buttonsOf(panel->getToolPanelComponents(), buttons);
            for (zebUI::cToolPanelComponent* button : buttons)
                all.push_back({"the " + where + " dock's label " + button->getName()->toStdString(),
                               [this, button](sArea& area) { return areaOf(button->getComponent(), 0, 1, 0.62, 1, area); }});
        }
        return all;
    }

    // Waits until the windows stand where the screen shows them, drawn, and the server has
    // drawn what the program sent it: the screen is read on another connection.
    bool waitForDrawnWindows() const
    {
        if (!waitForSettledWindows())
            return false;
        gdk_display_sync(gdk_display_get_default());
        return true;
    }

    // How many pixels of each part stand out, once the screen shows the window drawn anew.
    std::map<std::string, int> measure(const std::vector<sPart>& all)
    {
        std::map<std::string, int> found;
        EXPECT_TRUE(waitForDrawnWindows()) << "the windows did not settle";
        for (const sPart& part : all) {
            sArea area;
            if (!part.place(area)) {
                ADD_FAILURE() << part.name << " is not on screen";
                continue;
            }
            found[part.name] = gtkTest::standingOut(display, area.x, area.y, area.width, area.height);
        }
        return found;
    }
};

TEST_F(MainWindowThemeSmoke, ThePicturesDockLabelsAndListsReadWithTheDefaultThemeAndWithADarkOne)
{
    cIndexView* index = application->getUIManager()->getControlArea()->getIndexView();
    application->getUIManager()->getControlArea()->getTabbedPane()->setSelectedComponent(index);
    ASSERT_TRUE(pelorinOnScreen::waitFor([&] { return index->getStructureDatabaseView()->getListPane()->getEffectiveVisible()->get(); }))
        << "the Index was not shown";
    const std::vector<sPart> all = parts();
    ASSERT_FALSE(darkLook()) << "the default theme is dark";
    const std::map<std::string, int> light = measure(all);

    // The switch draws the windows anew, in the new look.
    zebPlatform::KitView* content = application->getMainWindow()->getNativeComponent()->getNativeView().get();
    const int drawn = content->drawCount();
    gtkTest::useDefaultTheme(true);
    ASSERT_TRUE(pelorinOnScreen::waitFor([&] { return darkLook() && content->drawCount() > drawn; }))
        << "the main window was not drawn in the dark theme";
    const std::map<std::string, int> dark = measure(all);

    for (const auto& [name, count] : light) {
        EXPECT_GE(count, 12) << name << " shows too little with the default theme";
        const auto d = dark.find(name);
        ASSERT_NE(d, dark.end()) << name;
        EXPECT_GE(d->second, count * 6 / 10) << name << ": " << d->second << " pixels stand out with the dark theme, "
                                             << count << " with the default one";
    }
}

// The slider of a popup that keeps its own dark box reads on it as well with the dark theme as
// with the default one: its track and knob stand out from the box.
TEST_F(MainWindowThemeSmoke, ThePopupsSlidersReadOnTheirOwnBoxWithTheDefaultThemeAndWithADarkOne)
{
    cUIManager* manager = application->getUIManager();
    const std::vector<std::pair<std::string, zebUI::cPopupButtonToolPanelComponent*>> buttons = {
        {"the axial section's Zoom popup", manager->getAxialCrossSectionArea()->getZoomButton()},
        {"the 3D view's Skin popup", manager->getDissectionArea()->getSkinButton()}};
    // Opens each popup from its button and counts what of its slider stands out, then closes it.
    const auto measure = [&] {
        std::map<std::string, int> found;
        for (const auto& [name, button] : buttons) {
            SCOPED_TRACE(name);
            EXPECT_NE(button, nullptr);
            auto* popup = button != nullptr ? dynamic_cast<cLabeledSliderPopup*>(button->getPopup()) : nullptr;
            EXPECT_NE(popup, nullptr);
            if (popup == nullptr)
                continue;
            int bx = 0, by = 0;
            EXPECT_TRUE(waitForSettledWindows());
            // The slider's view comes with the popup's first showing.
            const auto sliderView = [popup]() -> zebPlatform::KitView* {
                zebUI::cSlider* slider = popup->getSlider();
                return slider != nullptr && slider->getNativeComponent() != nullptr
                           ? slider->getNativeComponent()->getNativeView().get()
                           : nullptr;
            };
            const int drawn = sliderView() != nullptr ? sliderView()->drawCount() : 0;
            EXPECT_TRUE(centreOf(button->getComponent(), bx, by));
            gtkTest::clickAt(display, bx, by);
            sArea area;
            // Shown by the server with the keyboard focus, which Escape needs to reach it.
            const bool shown = pelorinOnScreen::waitFor([&] {
                const zebPlatform::KitWindow* own = popup->getVisible()->get() && popup->getSlider() != nullptr &&
                                                            popup->getSlider()->getNativeComponent() != nullptr
                                                        ? popup->getSlider()->getNativeComponent()->getNativeView()->window()
                                                        : nullptr;
                return own != nullptr && gtkTest::keyOnScreen(display, *onScreen->presenter, *own) &&
                       areaOf(popup->getSlider(), 0, 1, 0, 1, area);
            });
            EXPECT_TRUE(shown) << name << " did not show its slider with the keyboard focus";
            // The slider is read once it has drawn since the popup was opened, in the theme set
            // now, with nothing left to draw, and the server shows what it drew: a popup mapped
            // with its last picture, or painted before its slider drew, is not read.
            int differing = -1;
            const bool drawnOnScreen =
                shown && gtkTest::awaited(
                             [&] {
                                 return name + "'s slider drawn anew and shown as drawn (" +
                                        (differing < 0 ? std::string("not drawn anew")
                                                       : std::to_string(differing) +
                                                             " of its pixels on screen unlike the program's picture") +
                                        ")";
                             },
                             [&] {
                                 zebPlatform::KitView* view = sliderView();
                                 zebPlatform::KitWindow* own = view != nullptr ? view->window() : nullptr;
                                 if (own == nullptr || view->drawCount() <= drawn || own->needsDisplay() ||
                                     !areaOf(popup->getSlider(), 0, 1, 0, 1, area))
                                     return false;
                                 // The picture's rows run down from the content's top; the popup's
                                 // transparent parts show over black where no windows are composed.
                                 const zebPlatform::KitRect frame = view->frameInWindow();
                                 const int top = int(own->contentView()->frame().size.height) - int(frame.maxY());
                                 differing = gtkTest::pixelsDifferingFromScreen(
                                     display, area.x, area.y, area.width, area.height, own->image(), int(frame.minX()),
                                     top, !gdk_screen_is_composited(gdk_screen_get_default()));
                                 return differing == 0;
                             });
            if (drawnOnScreen)
                found[name] = gtkTest::standingOut(display, area.x, area.y, area.width, area.height);
            gtkTest::chord(display, {XK_Escape});
            EXPECT_TRUE(pelorinOnScreen::waitFor([&] { return !popup->getVisible()->get(); })) << name << " stayed open";
        }
        return found;
    };
    ASSERT_FALSE(darkLook()) << "the default theme is dark";
    const std::map<std::string, int> light = measure();
    gtkTest::useDefaultTheme(true);
    ASSERT_TRUE(pelorinOnScreen::waitFor(darkLook)) << "the kit did not take the dark theme";
    const std::map<std::string, int> dark = measure();
    ASSERT_EQ(light.size(), buttons.size());
    for (const auto& [name, count] : light) {
        EXPECT_GE(count, 100) << name << "'s slider shows too little with the default theme";
        const auto d = dark.find(name);
        ASSERT_NE(d, dark.end()) << name;
        EXPECT_GE(d->second, count * 6 / 10) << name << "'s slider: " << d->second
                                             << " pixels stand out with the dark theme, " << count
                                             << " with the default one";
    }
}

} // namespace mainWindowThemeSmoke
