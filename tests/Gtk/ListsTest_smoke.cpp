// On screen: a table pane and a list pane of 10000 rows each in a kit window shown by the GTK
// presenter on an Xvfb server of its own, driven by XTest: the wheel and the keys scroll, a
// click selects the row under the pointer, a header click sorts, and a double click edits a
// row in place with the typed text reaching the model.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <initializer_list>
#include <string>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/Lists/cNativeTablePane.h"
#include "UI/Lists/cTablePane.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/Collections/cSortedList.h"

using namespace uiTest;
using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cRow;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

void key(Display* display, KeySym keysym)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), False, 0);
    XFlush(display);
}

void clickAt(Display* display, int x, int y, int times = 1)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    for (int i = 0; i < times; ++i) {
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
    }
    XFlush(display);
}

// Numbered texts in an order that sorting changes.
std::string label(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "Row %05d", (i * 7919) % 10000);
    return text;
}

} // namespace

TEST(ListsSmoke, ATableOfTenThousandRowsScrollsSelectsSortsAndEditsOnScreen)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    constexpr int W = 420, H = 240;
    auto window = zebPlatform::KitWindow::create({60, 100, W, H});
    tPointer<cRootPanel> root(new cRootPanel());
    setBounds(root.get(), 0, 0, W, H);

    tPointer<zebUI::cTablePane> table(new zebUI::cTablePane());
    table->getColumnDescriptors()->add(
        new zebUI::cTableColumnDescriptor(zebUI::cTableColumnType::STRING_TYPE.get(), cString("Name"), true, false));
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(10000));
    for (int i = 0; i < 10000; ++i)
        rows->add(listsTest::textRow(label(i).c_str()));
    table->setRows(new zebUtilities::cSortedList<cRow*>(rows.get()));
    setBounds(table.get(), 10, 10, 190, 220);

    tPointer<zebUI::cListPane> list(new zebUI::cListPane());
    tPointer<cArrayList<cObject*>> elements(new cArrayList<cObject*>(10000));
    for (int i = 0; i < 10000; ++i)
        elements->add(new cString(label(i)));
    list->setList(elements.get());
    list->getInPlaceEditingEnabled()->set(true);
    setBounds(list.get(), 220, 10, 190, 220);
    add(root.get(), table.get());
    add(root.get(), list.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.show(*window, ox, oy));
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);

    auto* tableView = dynamic_cast<zebUI::cNativeTablePane*>(table->getNativeComponent())->getTableView();
    auto* listView = dynamic_cast<zebUI::cNativeListPane*>(list->getNativeComponent())->getTableView();
    ASSERT_NE(tableView, nullptr);
    ASSERT_NE(listView, nullptr);
    // A point of a view (y up) on the screen.
    auto onScreen = [&](zebPlatform::KitView* view, zebPlatform::KitPoint p, int& x, int& y) {
        const zebPlatform::KitPoint w = view->convertPointToView(p, nullptr);
        x = ox + static_cast<int>(w.x);
        y = oy + static_cast<int>(H - w.y);
    };
    auto rowOnScreen = [&](zebPlatform::KitTableView* view, int row, int& x, int& y) {
        const zebPlatform::KitRect r = view->rectOfRow(row);
        onScreen(view, {30, r.minY() + r.size.height / 2}, x, y);
    };

    // The wheel scrolls the table.
    int x = 0, y = 0;
    rowOnScreen(tableView, 3, x, y);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    for (int i = 0; i < 3; ++i) {
        XTestFakeButtonEvent(display, 5, True, 0);
        XTestFakeButtonEvent(display, 5, False, 0);
    }
    XFlush(display);
    // Three lines a step.
    const double pitch = tableView->rowPitch();
    auto* scroll = zebPlatform::KitScrollView::enclosing(tableView);
    EXPECT_TRUE(screen.pump([&] { return scroll->contentView()->scrollPoint().y >= 9 * pitch; }));
    EXPECT_EQ(scroll->contentView()->scrollPoint().y, 9 * pitch);
    const int top = tableView->visibleRows().first;

    // A click selects the row under the pointer.
    rowOnScreen(tableView, top + 2, x, y);
    clickAt(display, x, y);
    EXPECT_TRUE(screen.pump([&] { return table->getSelectedRows()->size() == 1; }));
    ASSERT_EQ(table->getSelectedRows()->size(), 1);
    EXPECT_EQ(table->getSelectedRows()->get(0), table->getRows()->get(top + 2));

    // The keys: End goes to the last row and shows it.
    key(display, XK_End);
    EXPECT_TRUE(screen.pump([&] { return tableView->selectedRow() == 9999; }));
    EXPECT_EQ(tableView->visibleRows().second, 9999);
    key(display, XK_Home);
    EXPECT_TRUE(screen.pump([&] { return tableView->selectedRow() == 0 && tableView->visibleRows().first == 0; }));

    // A header click sorts the rows by the column.
    zebPlatform::KitTableHeaderView* header = tableView->headerView();
    onScreen(header, {40, header->bounds().size.height / 2}, x, y);
    clickAt(display, x, y);
    EXPECT_TRUE(screen.pump([&] {
        return table->getRows()->get(0)->getValue(0)->toString().toStdString() == "Row 00000";
    }));
    EXPECT_EQ(table->getRows()->get(9999)->getValue(0)->toString().toStdString(), "Row 09999");

    // A changed row (its place in the sort kept) draws anew alone, and the screen shows it:
    // where the row shows, the screen is the window's picture drawn over that row only, and it
    // differs from the picture before the change.
    const zebPlatform::KitRect shown = tableView->rectOfRow(1).intersection(scroll->documentVisibleRect());
    const zebPlatform::KitPoint a = tableView->convertPointToView(shown.origin, nullptr);
    const zebPlatform::KitPoint b = tableView->convertPointToView({shown.maxX(), shown.maxY()}, nullptr);
    const int rx = static_cast<int>(std::min(a.x, b.x)), ry = H - static_cast<int>(std::max(a.y, b.y));
    const int rw = static_cast<int>(shown.size.width), rh = static_cast<int>(shown.size.height);
    auto rowDiffers = [&](const zebPlatform::KitImage& image) {
        return gtkTest::pixelsDifferingFromScreen(display, ox + rx, oy + ry, rw, rh, image, rx, ry);
    };
    const std::unique_ptr<zebPlatform::KitImage> unchanged = window->snapshot();
    EXPECT_TRUE(screen.pump([&] { return rowDiffers(*unchanged) == 0; })) << rowDiffers(*unchanged);
    static_cast<listsTest::cTestRow*>(table->getRows()->get(1))->setValue(0, new cString("Row 00001 changed"));
    EXPECT_TRUE(window->needsDisplay());
    EXPECT_TRUE(screen.pump([&] { return !window->needsDisplay() && rowDiffers(window->image()) == 0; }))
        << rowDiffers(window->image());
    EXPECT_GT(rowDiffers(*unchanged), 0);

    // A double click edits a row of the list in place; the typed text reaches the element.
    rowOnScreen(listView, 4, x, y);
    clickAt(display, x, y, 2);
    EXPECT_TRUE(screen.pump([&] { return listView->currentEditor() != nullptr; }));
    for (KeySym k : {XK_n, XK_e, XK_w, XK_Return})
        key(display, k);
    EXPECT_TRUE(screen.pump([&] { return elements->get(4)->toString().toStdString() == "new"; }));
    EXPECT_EQ(elements->get(4)->toString().toStdString(), "new");
    XCloseDisplay(display);
    root->getDisplayable()->set(false);
}
