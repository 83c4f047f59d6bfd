// On screen: text fields edited through the GTK presenter on an Xvfb server of its own, with
// XTest keys: typed text, an input method's accented letter and the X clipboard reach the
// text fields' models.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitTextField.h"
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
        window->orderFront();
        int ox = 0, oy = 0;
        ASSERT_TRUE(pump([&] {
            return screen.presenter->paintCount() > 0 && screen.presenter->contentOrigin(*window, ox, oy);
        }));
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
