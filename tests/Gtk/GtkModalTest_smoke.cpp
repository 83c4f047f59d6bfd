// On screen: modal sessions keep the other windows from input as GTK sees it too. The modal
// window is modal for GTK while its session runs, and an XTest click in another window reaches
// nothing; an alert of the whole application is a modal dialog standing over the key window;
// a sheet alert goes with its window when the window closes, answered as cancelled once, and
// shows no window of its own beside the dialog.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <gtk/gtk.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

using namespace zebPlatform;

namespace gtkModalTest {

class cPresses : public KitView
{
public:
    cPresses()
        : KitView({0, 0, 250, 150})
    {
    }
    void mouseDown(const KitEvent&) override { ++presses; }
    int presses = 0;
};

// The GTK windows shown now.
int visibleToplevels()
{
    int count = 0;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr; t = t->next)
        count += gtk_widget_get_visible(GTK_WIDGET(t->data)) ? 1 : 0;
    g_list_free(toplevels);
    return count;
}

class GtkModalSmoke : public gtkTest::cOnScreenSuite
{
protected:
    void SetUp() override
    {
        gtkTest::cOnScreenSuite::SetUp();
        display = XOpenDisplay(onScreen->server.display().c_str());
        ASSERT_NE(display, nullptr);
        document = show({20, 200, 250, 150}, documentView);
        dialog = show({330, 200, 250, 150}, dialogView);
        document->makeKeyWindow();
    }
    void TearDown() override
    {
        document.reset();
        dialog.reset();
        KitApplication::shared().setKeyWindow(nullptr);
        if (display != nullptr)
            XCloseDisplay(display);
    }
    std::shared_ptr<KitWindow> show(const KitRect& rect, std::shared_ptr<cPresses>& view)
    {
        auto window = KitWindow::create(rect, KitWindowStyle::TITLED | KitWindowStyle::CLOSABLE);
        view = std::make_shared<cPresses>();
        window->contentView()->addSubview(view);
        window->orderFront();
        // Where the window manager placed it, the kit hearing of it.
        int x = 0, y = 0;
        EXPECT_TRUE(onScreen->placed(*window, x, y));
        return window;
    }
    bool modalForGtk(const KitWindow& window) const
    {
        GtkWindow* gtk = onScreen->presenter->gtkWindowOf(window);
        return gtk != nullptr && gtk_window_get_modal(gtk);
    }
    // An XTest click into the window's content.
    void click(const KitWindow& window)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(onScreen->presenter->contentOrigin(window, x, y));
        gtkTest::clickAt(display, x + 20, y + 20);
    }

    Display* display = nullptr;
    std::shared_ptr<cPresses> documentView;
    std::shared_ptr<cPresses> dialogView;
    std::shared_ptr<KitWindow> document;
    std::shared_ptr<KitWindow> dialog;
};

} // namespace gtkModalTest

using namespace gtkModalTest;

TEST_F(GtkModalSmoke, TheModalWindowIsModalForGtkAndAClickElsewhereReachesNothing)
{
    bool dialogModal = false, documentModal = true;
    RunLoop::main().post([&] {
        dialogModal = modalForGtk(*dialog);
        documentModal = modalForGtk(*document);
        // The document's click comes first: once the dialog's has arrived, so has the other.
        click(*document);
        click(*dialog);
        onScreen->pump([&] { return dialogView->presses > 0; });
        KitApplication::shared().stopModal();
    });
    KitApplication::shared().runModalForWindow(*dialog);
    EXPECT_TRUE(dialogModal);
    EXPECT_FALSE(documentModal);
    EXPECT_EQ(dialogView->presses, 1);
    EXPECT_EQ(documentView->presses, 0);
    EXPECT_FALSE(modalForGtk(*dialog)) << "the session is over";
    // Afterwards the document takes its clicks again.
    click(*document);
    EXPECT_TRUE(onScreen->pump([&] { return documentView->presses > 0; }));
}

TEST_F(GtkModalSmoke, AnAlertOfTheApplicationIsModalOverTheKeyWindow)
{
    GtkWindow* parent = nullptr;
    bool modal = false;
    RunLoop::main().post([&] {
        GtkWidget* alert = nullptr;
        onScreen->pump([&] { return (alert = gtkTest::shownAlert()) != nullptr; });
        if (alert == nullptr)
            return;
        parent = gtk_window_get_transient_for(GTK_WINDOW(alert));
        modal = gtk_window_get_modal(GTK_WINDOW(alert));
        gtk_dialog_response(GTK_DIALOG(alert), KitAlertResponse::SECOND_BUTTON);
    });
    KitAlert alert;
    alert.messageText = "Quit Pelorin?";
    alert.addButton("Quit");
    alert.addButton("Cancel");
    EXPECT_EQ(alert.runModal(), KitAlertResponse::SECOND_BUTTON);
    EXPECT_EQ(parent, onScreen->presenter->gtkWindowOf(*document));
    EXPECT_TRUE(modal);
}

TEST_F(GtkModalSmoke, ASheetAlertGoesWithItsClosingWindow)
{
    const int shownBefore = visibleToplevels();
    std::vector<long> answers;
    KitAlert alert;
    alert.messageText = "Delete the favourite?";
    alert.addButton("Delete");
    alert.addButton("Cancel");
    alert.dismissedResponse = KitAlertResponse::SECOND_BUTTON;
    alert.beginSheetModalForWindow(*document, [&](long response) { answers.push_back(response); });
    GtkWidget* shown = nullptr;
    ASSERT_TRUE(onScreen->pump([&] { return (shown = gtkTest::shownAlert()) != nullptr; }));
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(shown)), onScreen->presenter->gtkWindowOf(*document));
    EXPECT_EQ(visibleToplevels(), shownBefore + 1) << "the dialog alone, no window for the sheet";
    document->close();
    EXPECT_TRUE(onScreen->pump([] { return gtkTest::shownAlert() == nullptr; })) << "the dialog stayed";
    bool flushed = false;
    RunLoop::main().post([&] { flushed = true; });
    EXPECT_TRUE(onScreen->pump([&] { return flushed; }));
    EXPECT_EQ(answers, std::vector<long>{KitAlertResponse::SECOND_BUTTON});
    EXPECT_EQ(visibleToplevels(), shownBefore - 1);
}
