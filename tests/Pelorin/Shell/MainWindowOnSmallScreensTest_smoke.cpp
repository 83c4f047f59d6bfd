// On a 1024 x 768 screen, as many laptops and virtual machines have, under a window manager:
// Pelorin's main window, maximised at start by the window manager, fills the screen with its
// frame exactly (its title bar at the top, nothing above the top or past the right and bottom
// edges), in every template, and its tool panels' buttons stay clear of one another.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <string>

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Gtk/support/ProgramWindows.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Tools/cToolPanel.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"

using namespace Pelorin;

namespace mainWindowOnSmallScreensSmoke {

class MainWindowOnSmallScreensSmoke : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1024x768x24"); }

    // Where the server shows the main window's top-level window with the window manager's
    // frame around it, "x,y widthxheight", and whether the window manager holds it maximised.
    std::string placeOnScreen() const
    {
        zebUI::cMacWindow* kit = windowTest::peerOf(application->getMainWindow())->getNSWindow();
        GtkWindow* gtk = kit != nullptr ? onScreen->presenter->gtkWindowOf(*kit) : nullptr;
        GdkWindow* gdk = gtk != nullptr ? gtk_widget_get_window(GTK_WIDGET(gtk)) : nullptr;
        programWindows::sShownWindow shown;
        if (gdk == nullptr || !programWindows::describe(display, gdk_x11_window_get_xid(gdk), false, shown))
            return "not shown";
        return std::to_string(shown.frameX()) + "," + std::to_string(shown.frameY()) + " " +
               std::to_string(shown.frameWidth()) + "x" + std::to_string(shown.frameHeight()) +
               (shown.maximized ? " maximised" : "");
    }
};

} // namespace mainWindowOnSmallScreensSmoke

using mainWindowOnSmallScreensSmoke::MainWindowOnSmallScreensSmoke;

TEST_F(MainWindowOnSmallScreensSmoke, TheMaximisedWindowFillsTheScreenInEveryTemplate)
{
    cUIManager* manager = application->getUIManager();
    ASSERT_NE(manager, nullptr);
    const std::string screen = "0,0 1024x768 maximised";
    EXPECT_TRUE(pelorinOnScreen::waitFor([&] { return placeOnScreen() == screen; })) << placeOnScreen();
    for (int i = 0; i < manager->getViewTemplates()->size(); ++i) {
        const cViewTemplateType* type = manager->getViewTemplates()->get(i)->getType();
        SCOPED_TRACE(type->toString().toStdString());
        manager->setViewTemplate(type);
        // A window grown past the screen would be reported by the server once it is placed.
        pelorinOnScreen::waitFor([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_EQ(placeOnScreen(), screen);
    }
    // The full template again: the cross sections' buttons were narrowed to fit, each still at
    // least as wide as its title, and none overlaps its neighbour.
    manager->setViewTemplate(cViewTemplateType::FULL_VIEW);
    pelorinOnScreen::waitFor([] { return false; }, std::chrono::milliseconds(300));
    for (const cCrossSectionArea* area : {manager->getAxialCrossSectionArea(), manager->getCoronalCrossSectionArea(),
                                          manager->getSagittalCrossSectionArea()}) {
        zebUI::cToolPanel* panel = area->getToolPanel();
        ASSERT_NE(panel, nullptr);
        int end = 0;
        for (int g = 0; g < panel->getComponents()->size(); ++g) {
            auto* group = dynamic_cast<zebUI::cContainer*>(panel->getComponents()->get(g));
            ASSERT_NE(group, nullptr);
            for (int b = 0; b < group->getComponents()->size(); ++b) {
                zebUI::cComponent* button = group->getComponents()->get(b);
                if (!button->getVisible()->get())
                    continue;
                int x = 0, y = 0, w = 0, h = 0;
                ASSERT_TRUE(placeOf(button->getNativeComponent()->getNativeView().get(), x, y, w, h));
                EXPECT_GE(x, end) << "group " << g << ", button " << b;
                EXPECT_GE(w, button->getNativeComponent()->getNativeMinimumSize()->x) << "group " << g << ", button " << b;
                end = x + w;
            }
        }
        EXPECT_LE(end, 1024);
    }
}
