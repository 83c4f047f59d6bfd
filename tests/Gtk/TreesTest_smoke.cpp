// On screen: a tree pane in a kit window shown by the GTK presenter on an Xvfb server of its
// own, driven by XTest: a click on a disclosure triangle expands its node, a click selects the
// row under the pointer, and the Right key expands the selected node.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>

#include "Core/Text/cString.h"
#include "Gtk/support/OnScreen.h"
#include "UI/Lists/Trees/cNativeTreePane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/support/TreesTestSupport.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;

TEST(TreesSmoke, ATreeExpandsByItsTriangleAndByTheRightKeyAndSelectsTheClickedRowOnScreen)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    constexpr int W = 240, H = 240;
    auto window = zebPlatform::KitWindow::create({60, 100, W, H});
    tPointer<cRootPanel> root(new cRootPanel());
    setBounds(root.get(), 0, 0, W, H);

    tPointer<cString> top(new cString("root"));
    tPointer<treesTest::cTestTree<cObject*>> tree(new treesTest::cTestTree<cObject*>(top.get()));
    for (int i = 0; i < 20; ++i) {
        auto* group = new cString(("Group " + std::to_string(i)).c_str());
        tree->add(top.get(), {group});
        tree->add(group, {new cString("first"), new cString("second"), new cString("third")});
    }
    tPointer<zebUI::cTreePane> pane(new zebUI::cTreePane());
    pane->setTree(tree.get());
    setBounds(pane.get(), 10, 10, 220, 220);
    add(root.get(), pane.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.show(*window, ox, oy));
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    zebPlatform::KitOutlineView* outline = dynamic_cast<zebUI::cNativeTreePane*>(pane->getNativeComponent())->getOutlineView();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->numberOfRows(), 20);
    // The middle of a rectangle of the outline on the screen.
    auto clickOn = [&](const zebPlatform::KitRect& r) {
        const zebPlatform::KitPoint w =
            outline->convertPointToView({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}, nullptr);
        XTestFakeMotionEvent(display, -1, ox + static_cast<int>(w.x), oy + static_cast<int>(H - w.y), 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
    };

    // A click on the second group's triangle shows its three children under it.
    clickOn(outline->frameOfOutlineCellAtRow(1));
    EXPECT_TRUE(screen.pump([&] { return outline->numberOfRows() == 23; }));
    EXPECT_EQ(outline->levelForRow(2), 1);
    EXPECT_FALSE(pane->getHasSelection()->get());

    // A click on a row selects it.
    clickOn(outline->frameOfCellAtColumn(0, 3));
    EXPECT_TRUE(screen.pump([&] { return pane->getHasSelection()->get(); }));
    ASSERT_EQ(pane->getSelectedNodes()->size(), 1);
    EXPECT_EQ(pane->getSelectedNodes()->get(0)->toString().toStdString(), "second");

    // The Right key expands the selected group.
    clickOn(outline->frameOfCellAtColumn(0, 0));
    EXPECT_TRUE(screen.pump([&] { return outline->selectedRow() == 0; }));
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Right), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Right), False, 0);
    XFlush(display);
    EXPECT_TRUE(screen.pump([&] { return outline->numberOfRows() == 26; }));
    EXPECT_EQ(outline->selectedRow(), 0);
    XCloseDisplay(display);
    root->getDisplayable()->set(false);
}
