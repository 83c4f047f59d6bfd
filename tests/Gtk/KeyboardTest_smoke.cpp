// On screen: the keyboard focus and text fields as a desktop user meets them through the GTK
// presenter, with XTest input: Tab and Shift+Tab move the focus (its ring shown as the kit
// drew it), a word selected in a field becomes the X primary selection that a middle click
// pastes, a right click shows the fields' edit menu whose items act, and keys typed while a
// paste waits for another client come after the pasted text.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "support/SocketSafeFolder.h"

extern char** environ;

using namespace zebPlatform;

namespace {

// Two fields above a button, shown on the suite's screen.
class KeyboardSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    static constexpr int W = 300, H = 130;

    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        window = KitWindow::create({80, 120, W, H});
        first = std::make_shared<KitTextField>(KitRect(20, 90, 200, 22));
        first->setStringValue("alpha beta");
        second = std::make_shared<KitTextField>(KitRect(20, 55, 200, 22));
        second->setStringValue("one two");
        button = std::make_shared<KitButton>(KitRect(20, 10, 90, 32));
        button->setTitle("Apply");
        for (const std::shared_ptr<KitView>& v : std::vector<std::shared_ptr<KitView>>{button, second, first})
            window->contentView()->addSubview(v);
        window->makeKeyAndOrderFront();
        ASSERT_TRUE(pump([&] { return onScreen->presenter->paintCount() > 0 && onScreen->presenter->contentOrigin(*window, ox, oy); }));
    }
    void TearDown() override
    {
        window->close();
        window.reset();
        // The kit's claim on the primary selection outlives its window: the next test starts
        // with the selection owned by nobody, as on the suite's new server, and waits for its own.
        if (display != nullptr) {
            XSetSelectionOwner(display, XA_PRIMARY, None, CurrentTime);
            XSync(display, False);
        }
        cOnScreenInputSuite::TearDown();
    }
    bool pump(const std::function<bool()>& done) { return onScreen->pump(done); }
    // The screen point of a kit point of the content (y up).
    void screenPoint(KitPoint p, int& x, int& y) const
    {
        x = ox + static_cast<int>(p.x);
        y = oy + H - static_cast<int>(p.y);
    }
    // The screen point of the caret place before a unit of a field's text.
    void textPoint(const KitTextField& field, const std::string& before, int& x, int& y) const
    {
        const KitRect text = field.textFieldCell()->drawingRectForBounds(field.frame());
        screenPoint({text.minX() + KitTextLayout(before, KitMetrics::controlFont()).size().width + 1,
                     text.minY() + text.size.height / 2},
                    x, y);
    }
    void press(int button, int x, int y)
    {
        XTestFakeMotionEvent(display, -1, x, y, 0);
        XTestFakeButtonEvent(display, static_cast<unsigned>(button), True, 0);
        XTestFakeButtonEvent(display, static_cast<unsigned>(button), False, 0);
        XFlush(display);
    }
    KitView* focused() const
    {
        KitView* v = window->firstResponder();
        return v != nullptr && dynamic_cast<KitFieldEditor*>(v) != nullptr ? v->superview() : v;
    }

    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitTextField> first, second;
    std::shared_ptr<KitButton> button;
    int ox = 0, oy = 0;
};

TEST_F(KeyboardSmoke, TabAndShiftTabMoveTheFocusAndItsRingShows)
{
    int x = 0, y = 0;
    textPoint(*first, "alpha", x, y);
    gtkTest::clickAt(display, x, y);
    ASSERT_TRUE(pump([&] { return focused() == first.get(); }));
    gtkTest::chord(display, {XK_Tab});
    EXPECT_TRUE(pump([&] { return focused() == second.get(); }));
    gtkTest::chord(display, {XK_Tab});
    EXPECT_TRUE(pump([&] { return focused() == button.get(); }));
    gtkTest::chord(display, {XK_Shift_L, XK_Tab});
    EXPECT_TRUE(pump([&] { return focused() == second.get(); }));
    // Tab typed nothing into the fields; the one tabbed into has its text selected.
    EXPECT_EQ(first->stringValue(), "alpha beta");
    ASSERT_NE(second->currentEditor(), nullptr);
    EXPECT_EQ(second->currentEditor()->selectedRange(), (KitTextRange{0, 7}));
    // The screen shows the window as the kit drew it, the ring inside the focused field.
    EXPECT_TRUE(pump([&] {
        return !window->needsDisplay() && gtkTest::pixelsDifferingFromScreen(display, ox, oy, W, H, window->image()) == 0;
    })) << gtkTest::pixelsDifferingFromScreen(display, ox, oy, W, H, window->image()) << " pixels unlike the kit's";
}

TEST_F(KeyboardSmoke, ASelectedWordIsThePrimarySelectionThatAMiddleClickPastes)
{
    int x = 0, y = 0;
    textPoint(*first, "alpha b", x, y);
    gtkTest::clickAt(display, x, y);
    gtkTest::clickAt(display, x, y);
    ASSERT_TRUE(pump([&] { return first->currentEditor() != nullptr && first->currentEditor()->selectedRange().length == 4; }));
    const Atom primary = XA_PRIMARY;
    EXPECT_TRUE(pump([&] { return XGetSelectionOwner(display, primary) != None; }));
    gchar* offered = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_PRIMARY));
    ASSERT_NE(offered, nullptr);
    EXPECT_STREQ(offered, "beta");
    g_free(offered);

    // The middle button pastes it into the other field, where it was pressed.
    textPoint(*second, "one", x, y);
    press(2, x, y);
    EXPECT_TRUE(pump([&] { return second->stringValue() == "onebeta two"; }));
    EXPECT_EQ(second->stringValue(), "onebeta two");
}

TEST_F(KeyboardSmoke, ARightClickShowsTheEditMenuWhoseItemsAct)
{
    int x = 0, y = 0;
    textPoint(*first, "alpha", x, y);
    gtkTest::clickAt(display, x, y);
    ASSERT_TRUE(pump([&] { return first->currentEditor() != nullptr; }));
    gtkTest::chord(display, {XK_Control_L, XK_a});
    ASSERT_TRUE(pump([&] { return first->currentEditor()->selectedRange().length == 10; }));

    // The kit waits inside the right click until the menu closes: another thread plays the
    // user, who reads the menu once it is up and holds still, then clicks Delete.
    std::vector<std::string> items;
    gtkTest::cUser user(*onScreen);
    ASSERT_NE(user.display, nullptr);
    user.start([&](Display* own) {
        XTestFakeMotionEvent(own, -1, x, y, 0);
        XTestFakeButtonEvent(own, 3, True, 0);
        XTestFakeButtonEvent(own, 3, False, 0);
        XFlush(own);
        int ix = 0, iy = 0, iw = 0, ih = 0;
        if (!gtkTest::menuRowShown(own, gtkTest::shownMenuRow("Delete"), ix, iy, iw, ih))
            return;
        RunLoop::main().postAndWait([&] {
            GtkWidget* menu = gtkTest::shownMenu();
            if (menu == nullptr)
                return;
            GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
            for (GList* c = children; c != nullptr; c = c->next) {
                auto* item = GTK_WIDGET(c->data);
                const bool line = GTK_IS_SEPARATOR_MENU_ITEM(item);
                const std::string label = line ? "-" : gtk_menu_item_get_label(GTK_MENU_ITEM(item));
                items.push_back(label + (line || gtk_widget_get_sensitive(item) ? "" : " (off)"));
            }
            g_list_free(children);
        });
        gtkTest::clickAt(own, ix + iw / 2, iy + ih / 2);
    });
    EXPECT_TRUE(pump([&] { return first->stringValue().empty(); }));
    user.join();
    EXPECT_EQ(first->stringValue(), "");
    // Every edit command, enabled as it applies to the whole text selected.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], "Cut");
    EXPECT_EQ(items[1], "Copy");
    EXPECT_EQ(items[3], "Delete");
    EXPECT_EQ(items[4], "-");
    EXPECT_EQ(items[5], "Select All");
}

TEST_F(KeyboardSmoke, KeysTypedWhileAPasteWaitsForAnotherClientFollowThePastedText)
{
    // Another client owns the clipboard: the paste waits for its answer while the X server
    // already holds the keys typed after Ctrl+V.
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Window before = XGetSelectionOwner(display, clipboard);
    std::string file = (zebTest::socketSafeTemporaryFolder() / "pasted-XXXXXX").string();
    const int fd = mkstemp(file.data());
    const char* path = file.c_str();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "PASTED", 6), 6);
    close(fd);
    const char* argv[] = {"xclip", "-quiet", "-loops", "20", "-selection", "clipboard", "-i", path, nullptr};
    pid_t owner = 0;
    ASSERT_EQ(posix_spawnp(&owner, "xclip", nullptr, nullptr, const_cast<char**>(argv), environ), 0)
        << "xclip is not installed";
    EXPECT_TRUE(pump([&] {
        const Window now = XGetSelectionOwner(display, clipboard);
        return now != None && now != before;
    }));

    int x = 0, y = 0;
    textPoint(*second, "one two", x, y);
    gtkTest::clickAt(display, x, y);
    ASSERT_TRUE(pump([&] { return second->currentEditor() != nullptr; }));
    // Ctrl+V, then x and y at once, before the paste is answered.
    gtkTest::chord(display, {XK_Control_L, XK_v});
    gtkTest::chord(display, {XK_x});
    gtkTest::chord(display, {XK_y});
    EXPECT_TRUE(pump([&] { return second->stringValue().size() >= std::string("one twoPASTEDxy").size(); }));
    EXPECT_EQ(second->stringValue(), "one twoPASTEDxy");

    if (owner > 0) {
        kill(owner, SIGTERM);
        waitpid(owner, nullptr, 0);
    }
    unlink(path);
}

} // namespace
