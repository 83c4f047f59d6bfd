// On screen: text fields edited through the GTK presenter on an Xvfb server of its own, with
// XTest keys: typed text, an input method's accented letter and the X clipboard reach the
// text fields' models; a pop-up button's list is a GTK menu whose clicked item is chosen.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cTextField.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebTypes::tPointer;
using zebUI::cTextField;

namespace {

// Presses the keys in order, then releases them in the reverse order.
void chord(Display* display, std::initializer_list<KeySym> keys)
{
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
    XFlush(display);
}

void clickAt(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// Shows the window and answers where its content is on the screen, once it was painted.
bool show(gtkTest::cOnScreen& screen, zebPlatform::KitWindow& window, int& x, int& y)
{
    window.orderFront();
    return screen.pump(
        [&] { return screen.presenter->paintCount() > 0 && screen.presenter->contentOrigin(window, x, y); });
}

// The GTK menu on screen, or null.
GtkWidget* shownMenu()
{
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr && found == nullptr; t = t->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(t->data));
        if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_mapped(child))
            found = child;
    }
    g_list_free(toplevels);
    return found;
}

} // namespace

TEST(GtkTextInputSmoke, TypedTextAnInputMethodsAccentAndTheXClipboardReachTheModels)
{
    // The input method of the probes, whatever the machine has configured.
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    auto pump = [&](const std::function<bool()>& done) { return screen.pump(done); };
    {
        auto window = zebPlatform::KitWindow::create({100, 200, 300, 120});
        tPointer<cRootPanel> root(new cRootPanel());
        setBounds(root.get(), 0, 0, 300, 120);
        tPointer<cTextField> first(new cTextField());
        setBounds(first.get(), 20, 20, 200, 22);
        tPointer<cTextField> second(new cTextField());
        setBounds(second.get(), 20, 70, 200, 22);
        add(root.get(), first.get());
        add(root.get(), second.get());
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        int ox = 0, oy = 0;
        ASSERT_TRUE(show(screen, *window, ox, oy));
        Display* display = XOpenDisplay(screen.server.display().c_str());
        ASSERT_NE(display, nullptr);
        auto editorOf = [](cTextField* f) {
            auto* view = dynamic_cast<zebPlatform::KitTextField*>(f->getNativeComponent()->getNativeView().get());
            return view != nullptr ? view->currentEditor() : nullptr;
        };

        // Typed text: a click focuses the first field, its keys reach the model.
        clickAt(display, ox + 40, oy + 31);
        ASSERT_TRUE(pump([&] { return editorOf(first.get()) != nullptr; }));
        for (KeySym key : {XK_a, XK_b, XK_c})
            chord(display, {key});
        EXPECT_TRUE(pump([&] { return first->getText()->toStdString() == "abc"; }));
        EXPECT_EQ(first->getText()->toStdString(), "abc");

        // The input method: Ctrl+Shift+U e 9 space is "é".
        chord(display, {XK_Control_L, XK_Shift_L, XK_u});
        for (KeySym key : {XK_e, XK_9, XK_space})
            chord(display, {key});
        EXPECT_TRUE(pump([&] { return first->getText()->toStdString() == "abc\u00E9"; }));
        EXPECT_EQ(first->getText()->toStdString(), "abc\u00E9");

        // Copy in the first field puts the text on the X clipboard; paste in the second.
        chord(display, {XK_Control_L, XK_a});
        chord(display, {XK_Control_L, XK_c});
        const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
        EXPECT_TRUE(pump([&] { return XGetSelectionOwner(display, clipboard) != None; }));
        clickAt(display, ox + 40, oy + 81);
        ASSERT_TRUE(pump([&] { return editorOf(second.get()) != nullptr; }));
        chord(display, {XK_Control_L, XK_v});
        EXPECT_TRUE(pump([&] { return second->getText()->toStdString() == "abc\u00E9"; }));
        EXPECT_EQ(second->getText()->toStdString(), "abc\u00E9");

        XCloseDisplay(display);
        root->getDisplayable()->set(false);
    }
    unsetenv("GTK_IM_MODULE");
}

TEST(GtkTextInputSmoke, APopUpButtonsListIsAGtkMenuWhoseClickedItemIsChosen)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    auto window = zebPlatform::KitWindow::create({100, 200, 300, 120});
    auto button = std::make_shared<zebPlatform::KitPopUpButton>(zebPlatform::KitRect(20, 50, 150, 22));
    for (const char* title : {"Axial", "Coronal", "Sagittal"})
        button->addItemWithTitle(title);
    window->contentView()->addSubview(button);
    int ox = 0, oy = 0;
    ASSERT_TRUE(show(screen, *window, ox, oy));
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);

    // The list runs inside the press; meanwhile the loop's timer clicks its third item, once
    // the menu has been up longer than GTK's guard against the opening click's release.
    std::string marked;
    bool clicked = false;
    std::chrono::steady_clock::time_point seen{};
    const auto timer = zebPlatform::RunLoop::main().addTimer(std::chrono::milliseconds(50), true, [&] {
        GtkWidget* menu = shownMenu();
        if (clicked || menu == nullptr)
            return;
        if (seen == std::chrono::steady_clock::time_point{}) {
            seen = std::chrono::steady_clock::now();
            return;
        }
        if (std::chrono::steady_clock::now() - seen < std::chrono::milliseconds(800))
            return;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* i = items; i != nullptr; i = i->next)
            if (gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(i->data)))
                marked = gtk_menu_item_get_label(GTK_MENU_ITEM(i->data));
        auto* third = static_cast<GtkWidget*>(g_list_nth_data(items, 2));
        g_list_free(items);
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(third), &x, &y);
        GtkAllocation area;
        gtk_widget_get_allocation(third, &area);
        clickAt(display, x + area.x + area.width / 2, y + area.y + area.height / 2);
        clicked = true;
    });
    // The button's middle, from the top of the content.
    clickAt(display, ox + 60, oy + 120 - 50 - 11);
    // Longer than a pump: the menu stays up for most of a second first.
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return button->indexOfSelectedItem() == 2; },
                                                      std::chrono::seconds(6)));
    zebPlatform::RunLoop::main().cancelTimer(timer);
    EXPECT_EQ(marked, "Axial");
    EXPECT_EQ(button->titleOfSelectedItem(), "Sagittal");
    EXPECT_EQ(shownMenu(), nullptr);
    XCloseDisplay(display);
}
