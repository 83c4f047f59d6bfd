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
#include <string>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cTextField.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebTypes::tPointer;
using zebUI::cTextField;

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
        ASSERT_TRUE(screen.show(*window, ox, oy));
        Display* display = XOpenDisplay(screen.server.display().c_str());
        ASSERT_NE(display, nullptr);
        auto editorOf = [](cTextField* f) {
            auto* view = dynamic_cast<zebPlatform::KitTextField*>(f->getNativeComponent()->getNativeView().get());
            return view != nullptr ? view->currentEditor() : nullptr;
        };

        // Typed text: a click focuses the first field, its keys reach the model.
        gtkTest::clickAt(display, ox + 40, oy + 31);
        ASSERT_TRUE(pump([&] { return editorOf(first.get()) != nullptr; }));
        for (KeySym key : {XK_a, XK_b, XK_c})
            gtkTest::chord(display, {key});
        EXPECT_TRUE(pump([&] { return first->getText()->toStdString() == "abc"; }));
        EXPECT_EQ(first->getText()->toStdString(), "abc");

        // The input method: Ctrl+Shift+U e 9 space is "é".
        gtkTest::chord(display, {XK_Control_L, XK_Shift_L, XK_u});
        for (KeySym key : {XK_e, XK_9, XK_space})
            gtkTest::chord(display, {key});
        EXPECT_TRUE(pump([&] { return first->getText()->toStdString() == "abc\u00E9"; }));
        EXPECT_EQ(first->getText()->toStdString(), "abc\u00E9");

        // Copy in the first field puts the text on the X clipboard; paste in the second.
        gtkTest::chord(display, {XK_Control_L, XK_a});
        gtkTest::chord(display, {XK_Control_L, XK_c});
        const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
        EXPECT_TRUE(pump([&] { return XGetSelectionOwner(display, clipboard) != None; }));
        gtkTest::clickAt(display, ox + 40, oy + 81);
        ASSERT_TRUE(pump([&] { return editorOf(second.get()) != nullptr; }));
        gtkTest::chord(display, {XK_Control_L, XK_v});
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
    ASSERT_TRUE(screen.show(*window, ox, oy));

    // The list runs inside the press; meanwhile the user clicks its third item once it shows.
    std::string marked;
    gtkTest::cUser user(screen);
    ASSERT_NE(user.display, nullptr);
    // The button's middle, from the top of the content.
    user.start([&](Display* display) { gtkTest::clickThenChoose(display, ox + 60, oy + 120 - 50 - 11, 2, &marked); });
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return button->indexOfSelectedItem() == 2; },
                                                      std::chrono::seconds(6)));
    user.join();
    EXPECT_EQ(marked, "Axial");
    EXPECT_EQ(button->titleOfSelectedItem(), "Sagittal");
    EXPECT_EQ(gtkTest::shownMenu(), nullptr);
}
