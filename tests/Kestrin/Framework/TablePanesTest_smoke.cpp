// On screen: the installer framework's table list pane and table tree pane in a kit window shown
// by the GTK presenter on an Xvfb server of its own, driven by XTest: the screen shows what the
// views drew, a click on a row's check box reaches the row object and draws the row anew, and
// clicks never select a row.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <memory>

#include "Core/Collections/cArrayList.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Kestrin/framework/UI/cMacOutlineView.h"
#include "Kestrin/framework/UI/cNativeTableListPane.h"
#include "Kestrin/framework/UI/cNativeTableTreePane.h"
#include "Kestrin/framework/UI/cTableListPane.h"
#include "Kestrin/framework/UI/cTableTreePane.h"
#include "Kestrin/support/TableItems.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/support/UiTestSupport.h"

using kestrinTest::cItem;
using kestrinTest::cItemTree;
using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cTableColumn;

KESTRIN_TEST_DEFINE_TABLE_ITEMS()

TEST(KestrinTablePanesSmoke, TheListAndTreePanesShowTheirRowsAndACheckBoxClickReachesTheRowOnScreen)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    constexpr int W = 420, H = 200;
    auto window = zebPlatform::KitWindow::create({60, 100, W, H});
    tPointer<uiTest::cRootPanel> root(new uiTest::cRootPanel());
    uiTest::setBounds(root.get(), 0, 0, W, H);

    tPointer<zebUI::cTableListPane> list(new zebUI::cTableListPane());
    list->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    list->getColumns()->add(kestrinTest::textColumn("Name"));
    list->setRowHeight(24);
    tPointer<cArrayList<cObject*>> items(new cArrayList<cObject*>(0));
    for (const char* name : {"Heart", "Lungs", "Brain"})
        items->add(new cItem(name));
    list->setItems(items.get());
    uiTest::setBounds(list.get(), 10, 10, 190, 180);

    tPointer<zebUI::cTableTreePane> tree(new zebUI::cTableTreePane());
    tree->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    tree->getColumns()->add(kestrinTest::textColumn("Name"));
    tPointer<cItemTree> nodes(new cItemTree());
    nodes->setRoot(new cItem("Lessons"));
    for (const char* name : {"Anatomy", "Physiology"})
        nodes->add(nodes->getRoot(), name);
    tree->setItems(nodes.get());
    tree->setRootVisible(false);
    uiTest::setBounds(tree.get(), 220, 10, 190, 180);

    uiTest::add(root.get(), list.get());
    uiTest::add(root.get(), tree.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.show(*window, ox, oy));
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);

    auto* table = dynamic_cast<zebUI::cNativeTableListPane*>(list->getNativeComponent())->getTableView();
    auto* outline = dynamic_cast<zebUI::cNativeTableTreePane*>(tree->getNativeComponent())->getOutlineView();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(table->numberOfRows(), 3);
    EXPECT_EQ(outline->numberOfRows(), 2);

    // The screen shows the window's picture, rows drawn.
    auto screenDiffers = [&](const zebPlatform::KitImage& image) {
        return gtkTest::pixelsDifferingFromScreen(display, ox, oy, W, H, image, 0, 0);
    };
    EXPECT_TRUE(screen.pump([&] { return !window->needsDisplay() && screenDiffers(window->image()) == 0; }))
        << screenDiffers(window->image());
    const std::unique_ptr<zebPlatform::KitImage> before = window->snapshot();

    // A cell's centre (view points, y up) on the screen.
    auto cellOnScreen = [&](zebPlatform::KitTableView* view, int column, int row, int& x, int& y) {
        const zebPlatform::KitRect cell = view->frameOfCellAtColumn(column, row);
        const zebPlatform::KitPoint w =
            view->convertPointToView({cell.minX() + cell.size.width / 2, cell.minY() + cell.size.height / 2}, nullptr);
        x = ox + static_cast<int>(w.x);
        y = oy + static_cast<int>(H - w.y);
    };
    int x = 0, y = 0;
    cItem* lungs = dynamic_cast<cItem*>(items->get(1));
    cellOnScreen(table, 0, 1, x, y);
    gtkTest::clickAt(display, x, y);
    EXPECT_TRUE(screen.pump([&] { return lungs->flag->get(); }));
    EXPECT_FALSE(dynamic_cast<cItem*>(items->get(0))->flag->get());
    EXPECT_EQ(table->numberOfSelectedRows(), 0);
    // The ticked box is on the screen.
    EXPECT_TRUE(screen.pump([&] { return !window->needsDisplay() && screenDiffers(window->image()) == 0; }));
    EXPECT_GT(screenDiffers(*before), 0);

    // The tree: a name cell clicked selects nothing, a box ticks its node.
    cItem* physiology = dynamic_cast<cItem*>(nodes->getChild(1, nodes->getRoot()));
    cellOnScreen(outline, 1, 0, x, y);
    gtkTest::clickAt(display, x, y);
    cellOnScreen(outline, 0, 1, x, y);
    gtkTest::clickAt(display, x, y);
    EXPECT_TRUE(screen.pump([&] { return physiology->flag->get(); }));
    EXPECT_EQ(outline->numberOfSelectedRows(), 0);

    XCloseDisplay(display);
    root->getDisplayable()->set(false);
}
