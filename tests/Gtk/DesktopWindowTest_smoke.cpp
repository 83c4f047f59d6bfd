// On screen: one framework window as a desktop user meets it, with a menu bar, a toolbar, a
// split pane holding tabs of controls beside a table, driven by the keyboard alone through
// XTest: Tab and Shift+Tab walk every control in reading order, Space acts on the focused one,
// a menu's key opens a dialog where Return accepts and Escape cancels, and F10 opens the menu
// bar. The mouse drags the split pane's divider, and the window resized to its limits shows
// its whole content, nothing cut off.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitSplitView.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/cTextField.h"
#include "UI/Dialogs/cOKCancelModalFrame.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cSplitPane.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Lists/cTableColumnDescriptor.h"
#include "UI/Lists/cTableColumnType.h"
#include "UI/Lists/cTablePane.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeMenuComponent.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarDisplayMode.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/MenuTestSupport.h"
#include "UI/support/UiTestSupport.h"
#include "UI/support/WindowTestSupport.h"
#include "Utilities/Collections/cSortedList.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace desktopSmoke {

// Presses and lets go of the keys in turn, holding the modifiers given first.
void type(Display* display, KeySym key, std::initializer_list<KeySym> held = {})
{
    for (KeySym m : held)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, m), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, 0);
    for (KeySym m : held)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, m), False, 0);
    XFlush(display);
}

// The dialog the menu's "Settings…" opens: a field and a check box above Cancel and OK.
class cSettings : public cOKCancelModalFrame
{
public:
    explicit cSettings(cWindow* owner)
        : cOKCancelModalFrame(cString("Settings"), owner)
    {
        windowTest::setBounds(this, 0, 0, 300, 160);
        name = new cTextField();
        windowTest::setBounds(name.get(), 20, 40, 200, 22);
        outline = new cCheckBox("Outline", false);
        windowTest::setBounds(outline.get(), 20, 72, 120, 20);
        getComponents()->add(name.get());
        getComponents()->add(outline.get());
        getFocusComponents()->add(name.get());
    }
    tPointer<cTextField> name;
    tPointer<cCheckBox> outline;
};

// Opens the settings on "Settings…" and notes how each run ended.
class cOpener : public cActionEventListener
{
public:
    void actionPerformed(const cActionEvent* event) override
    {
        heard.push_back(event->getActionCommand()->toStdString());
        if (heard.back() != "Settings…")
            return;
        dialog = new cSettings(owner);
        dialog->getDisplayable()->set(true);
        dialog->getOKButton()->getEnabled()->set(true);
        if (whileShown)
            whileShown();
        endings.push_back(dialog->runModal());
        dialog->getDisplayable()->set(false);
    }
    cWindow* owner = nullptr;
    std::function<void()> whileShown;
    tPointer<cSettings> dialog;
    std::vector<std::string> heard;
    std::vector<const zebCore::cExitStatus*> endings;
};

class DesktopWindowSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    static constexpr int X = 20, Y = 20, W = 560, H = 400;

    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        frame = new cFrame(cString("Desk"));
        windowTest::setBounds(frame.get(), X, Y, W, H);
        frame->setLayoutManager(new cBorderLayoutManager());

        bar = new cMenuBar();
        file = new cMenu(cString("&File"));
        settings = new cMenuItem(cString("Settings…"), cKeyType::E.get());
        rename = new cMenuItem(cString("Rename"));
        opener->owner = frame.get();
        for (cMenuItem* item : {settings.get(), rename.get()}) {
            item->addActionEventListener(opener.get());
            file->getMenuComponents()->add(item);
        }
        bar->getMenuComponents()->add(file.get());
        frame->setMenuBar(bar.get());
        toolbar = new cToolbar();
        toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
        rotate = new cToolbarButton(cString("Rotate"));
        toolbar->getItems()->add(rotate.get());
        frame->setToolbar(toolbar.get());

        // Left: tabs, the first a column of controls; right: a table.
        controls = new cPanel();
        auto* column = new cColumnLayoutManager(8);
        column->getPreferredSizeMode()->set(true);
        controls->setLayoutManager(column);
        name = place(new cTextField());
        name->getText()->set("Femur");
        outline = place(new cCheckBox("Outline", false));
        apply = place(new cButton("Apply"));
        apply->addActionEventListener(heard.get());
        slider = place(new cSlider());
        slider->getRange()->getMaximum()->set(10);
        combo = place(new cComboBox());
        for (const char* view : {"Axial", "Coronal", "Sagittal"})
            combo->getSelectionList()->add(new cString(view));
        combo->getSelectionList()->getSelectedIndex()->set(0);
        tabs = new cTabbedPane();
        tabs->addTab(controls.get(), cString("Controls"));
        notes = new cPanel();
        tabs->addTab(notes.get(), cString("Notes"));
        table = new cTablePane();
        table->getColumnDescriptors()->add(
            new cTableColumnDescriptor(cTableColumnType::STRING_TYPE.get(), cString("Structure"), true, false));
        tPointer<zebCore::cArrayList<zebCore::cRow*>> rows(new zebCore::cArrayList<zebCore::cRow*>());
        for (const char* s : {"Femur", "Tibia", "Fibula", "Patella", "Talus", "Calcaneus"})
            rows->add(listsTest::textRow(s));
        table->setRows(new zebUtilities::cSortedList<zebCore::cRow*>(rows.get()));
        split = new cSplitPane();
        split->setOrientation(cOrientationType::VERTICAL.get());
        split->setTopLeftComponent(tabs.get());
        split->setBottomRightComponent(table.get());
        split->setConstraint(cBorderLayoutLocation::CENTER.get());
        frame->getComponents()->add(split.get());

        frame->setUserMinimumSize(new zebMath::cDimension2<int>(420, 320));
        frame->setUserMaximumSize(new zebMath::cDimension2<int>(600, 450));
        frame->getDisplayable()->set(true);
        kit = windowTest::peerOf(frame.get())->getNSWindow();
        ASSERT_NE(kit, nullptr);
        ASSERT_TRUE(kit->toolbar());
        ASSERT_TRUE(pumpUntil([&] {
            return onScreen->presenter->contentOrigin(*kit, ox, oy) && onScreen->presenter->paintCount() > 0;
        }));
        kit->makeKeyAndOrderFront();
        ASSERT_TRUE(pumpUntil([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
        // The presenter puts the menu bar in once the kit's events are handled.
        const zebPlatform::KitMenuItem* fileItem = file->getNativeMenuComponent()->getNativeItem().get();
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(pumpUntil([&] { return onScreen->presenter->menuItemRectangle(fileItem, x, y, w, h); }));
        ASSERT_TRUE(pumpUntil([&] { return onScreen->presenter->contentOrigin(*kit, ox, oy) && oy >= y + h; }));
    }
    void TearDown() override
    {
        if (frame)
            frame->getDisplayable()->set(false);
        frame = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cOnScreenInputSuite::TearDown();
    }

    template <class T>
    T* place(T* control)
    {
        controls->getComponents()->add(control);
        return control;
    }
    static zebPlatform::KitView* viewOf(cComponent* c) { return c->getNativeComponent()->getNativeView().get(); }

    // The control that has the keyboard focus, by name ("" when none of ours).
    std::string focused() const
    {
        const zebPlatform::KitView* v = kit->firstResponder();
        if (v == nullptr)
            return "";
        const std::map<std::string, cComponent*> named{{"name", name.get()},     {"outline", outline.get()},
                                                       {"apply", apply.get()},   {"slider", slider.get()},
                                                       {"combo", combo.get()},   {"tabs", tabs.get()},
                                                       {"table", table.get()}};
        // Views of a control (a field's editor, a table inside its scroll view) count as it.
        std::string found;
        std::size_t deepest = 0;
        for (const auto& [label, component] : named) {
            const zebPlatform::KitView* own = viewOf(component);
            if (own == nullptr || !v->isDescendantOf(own))
                continue;
            std::size_t depth = 0;
            for (const zebPlatform::KitView* up = own; up != nullptr; up = up->superview())
                ++depth;
            if (depth > deepest) {
                deepest = depth;
                found = label;
            }
        }
        return found;
    }
    // Tab (or Shift+Tab) once, and the control that takes the focus.
    std::string step(bool back = false)
    {
        const std::string before = focused();
        type(display, XK_Tab, back ? std::initializer_list<KeySym>{XK_Shift_L} : std::initializer_list<KeySym>{});
        pumpUntil([&] { return focused() != before; });
        return focused();
    }
    // Where a point of the content (y up) lies on the screen.
    void screenPoint(zebPlatform::KitPoint p, int& x, int& y) const
    {
        x = ox + int(p.x);
        y = oy + int(kit->contentRect().size.height - p.y);
    }

    tPointer<cFrame> frame;
    tPointer<cMenuBar> bar;
    tPointer<cMenu> file;
    tPointer<cMenuItem> settings, rename;
    tPointer<cOpener> opener{new cOpener()};
    tPointer<cToolbar> toolbar;
    tPointer<cToolbarButton> rotate;
    tPointer<cPanel> controls, notes;
    tPointer<cTextField> name;
    tPointer<cCheckBox> outline;
    tPointer<cButton> apply;
    tPointer<cSlider> slider;
    tPointer<cComboBox> combo;
    tPointer<cTabbedPane> tabs;
    tPointer<cTablePane> table;
    tPointer<cSplitPane> split;
    tPointer<menuTest::cHeard> heard{new menuTest::cHeard()};
    cMacWindow* kit = nullptr;
    int ox = 0, oy = 0;
};

} // namespace desktopSmoke

using namespace desktopSmoke;

TEST_F(DesktopWindowSmoke, TabWalksEveryControlInReadingOrderAndSpaceActsOnTheFocusedOne)
{
    // From wherever the focus starts, one round of Tab visits every control once, the left
    // side of the split pane before its right, top to bottom within the tab.
    std::vector<std::string> round;
    std::string at = step();
    for (int i = 0; i < 12 && (round.empty() || at != round.front()); ++i) {
        round.push_back(at);
        at = step();
    }
    ASSERT_FALSE(round.empty());
    while (round.front() != "tabs")
        std::rotate(round.begin(), round.begin() + 1, round.end());
    EXPECT_EQ(round, (std::vector<std::string>{"tabs", "name", "outline", "apply", "slider", "combo", "table"}));

    // Shift+Tab goes back the same way.
    while (focused() != "apply")
        step();
    EXPECT_EQ(step(true), "outline");
    EXPECT_EQ(step(true), "name");

    // Space toggles the check box and presses the button that has the focus.
    EXPECT_EQ(step(), "outline");
    type(display, XK_space);
    EXPECT_TRUE(pumpUntil([&] { return outline->getToggleState()->get(); }));
    EXPECT_EQ(step(), "apply");
    type(display, XK_space);
    EXPECT_TRUE(pumpUntil([&] { return heard->heard == std::vector<std::string>{"Apply"}; }));
    // The arrows move the focused slider.
    EXPECT_EQ(step(), "slider");
    const double before = slider->getRange()->getValue()->get();
    type(display, XK_Right);
    EXPECT_TRUE(pumpUntil([&] { return slider->getRange()->getValue()->get() > before; }));
    EXPECT_EQ(focused(), "slider");
}

TEST_F(DesktopWindowSmoke, AMenuKeyOpensADialogWhereReturnAcceptsAndEscapeCancels)
{
    // The user types into the dialog from a thread of his own while the program waits in it.
    gtkTest::cUser user(*onScreen);
    ASSERT_NE(user.display, nullptr);
    bool accepted = false;
    opener->whileShown = [&] {
        user.start([&](Display* d) {
            // The keys go where the server has the focus: the kit's key window alone is not enough.
            Window dialogWindow = 0;
            if (!gtkTest::waitOnScreen(d, [&] {
                    auto* window = opener->dialog ? windowTest::peerOf(opener->dialog.get())->getNSWindow() : nullptr;
                    GtkWindow* gtk = window != nullptr ? onScreen->presenter->gtkWindowOf(*window) : nullptr;
                    GdkWindow* shown = gtk != nullptr ? gtk_widget_get_window(GTK_WIDGET(gtk)) : nullptr;
                    dialogWindow = shown != nullptr ? gdk_x11_window_get_xid(shown) : 0;
                    return dialogWindow != 0 && zebPlatform::KitApplication::shared().keyWindow() == window;
                }) ||
                !gtkTest::waitOnScreen(d, [&] { return programWindows::hasFocus(d, dialogWindow); }))
                return;
            if (!accepted) {
                // Typed into the first field, Tab to the check box, Space, Return.
                type(d, XK_x);
                type(d, XK_Tab);
                type(d, XK_space);
                type(d, XK_Return);
            } else {
                type(d, XK_Escape);
            }
        });
    };
    type(display, XK_e, {XK_Control_L});
    ASSERT_TRUE(pumpUntil([&] { return opener->endings.size() == 1; }));
    user.join();
    EXPECT_EQ(opener->endings.at(0), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(opener->dialog->name->getText()->toStdString(), "x");
    EXPECT_TRUE(opener->dialog->outline->getToggleState()->get());
    // The window has the keys again, in the kit and on the server, before the next key is typed.
    ASSERT_TRUE(pumpUntil([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
    const Window mainWindow =
        gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(onScreen->presenter->gtkWindowOf(*kit))));
    ASSERT_TRUE(pumpUntil([&] { return programWindows::hasFocus(display, mainWindow); }));

    accepted = true;
    type(display, XK_e, {XK_Control_L});
    ASSERT_TRUE(pumpUntil([&] { return opener->endings.size() == 2; }));
    user.join();
    EXPECT_EQ(opener->endings.at(1), zebCore::cExitStatus::ZEB_EXIT_CANCEL.get());
    // The window has the keys again.
    EXPECT_TRUE(pumpUntil([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
}

TEST_F(DesktopWindowSmoke, F10OpensTheMenuBarWhoseItemTheArrowsAndReturnChoose)
{
    type(display, XK_F10);
    programWindows::sShownWindow menu;
    ASSERT_TRUE(gtkTest::menuHeldStill(display, "the menu F10 opens", menu));
    // The menu opens on its first item, "Settings…": Down to "Rename", then Return.
    type(display, XK_Down);
    type(display, XK_Return);
    EXPECT_TRUE(pumpUntil([&] { return !opener->heard.empty(); }));
    EXPECT_EQ(opener->heard, (std::vector<std::string>{"Rename"}));
    EXPECT_TRUE(pumpUntil([] { return gtkTest::shownMenu() == nullptr; }));
}

// A window shown while the program is busy, its idle work waiting behind other work as on a
// loaded machine, comes up with its menu bar: F10 opens it as soon as the window has the keys.
TEST_F(DesktopWindowSmoke, AWindowShownWhileTheProgramIsBusyTakesF10AtOnce)
{
    // Work always ready after the window system's events and drawing, before idle work.
    const guint busy = g_idle_add_full(
        G_PRIORITY_HIGH_IDLE + 30, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    tPointer<cFrame> other(new cFrame(cString("Busy")));
    windowTest::setBounds(other.get(), X + 40, Y + 40, 320, 200);
    other->setLayoutManager(new cBorderLayoutManager());
    tPointer<cMenuBar> otherBar(new cMenuBar());
    tPointer<cMenu> edit(new cMenu(cString("&Edit")));
    edit->getMenuComponents()->add(new cMenuItem(cString("Undo")));
    otherBar->getMenuComponents()->add(edit.get());
    other->setMenuBar(otherBar.get());
    other->getDisplayable()->set(true);
    zebPlatform::KitWindow* shown = windowTest::peerOf(other.get())->getNSWindow();
    ASSERT_NE(shown, nullptr);
    shown->makeKeyAndOrderFront();
    Window xid = 0;
    EXPECT_TRUE(pumpUntil([&] {
        GtkWindow* gtk = onScreen->presenter->gtkWindowOf(*shown);
        GdkWindow* window = gtk != nullptr ? gtk_widget_get_window(GTK_WIDGET(gtk)) : nullptr;
        xid = window != nullptr ? gdk_x11_window_get_xid(window) : 0;
        return xid != 0 && programWindows::hasFocus(display, xid);
    })) << "the window shown never had the keyboard focus";
    type(display, XK_F10);
    programWindows::sShownWindow menu;
    EXPECT_TRUE(gtkTest::menuHeldStill(display, "the menu F10 opens", menu)) << "F10 opened no menu";
    type(display, XK_Escape);
    EXPECT_TRUE(pumpUntil([] { return gtkTest::shownMenu() == nullptr; }));
    g_source_remove(busy);
    other->getDisplayable()->set(false);
}

TEST_F(DesktopWindowSmoke, TheDividerDragsAndTheWindowAtItsLimitsShowsItsWholeContent)
{
    auto* splitView = dynamic_cast<zebPlatform::KitSplitView*>(viewOf(split.get()));
    ASSERT_NE(splitView, nullptr);
    const int before = split->getDividerLocation()->get();
    const zebPlatform::KitRect divider = splitView->dividerRect();
    int x = 0, y = 0;
    screenPoint(splitView->convertPointToView({divider.minX() + divider.size.width / 2, divider.minY() + divider.size.height / 2},
                                              nullptr),
                x, y);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    for (int by = 10; by <= 60; by += 10)
        XTestFakeMotionEvent(display, -1, x + by, y, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    EXPECT_TRUE(pumpUntil([&] { return split->getDividerLocation()->get() == before + 60; }))
        << before << " -> " << split->getDividerLocation()->get();

    // The window system sizes the window within the hints; at each limit the content fills
    // what lies below the band and shows on screen as the kit drew it, down to its last row.
    GtkWindow* gtk = onScreen->presenter->gtkWindowOf(*kit);
    ASSERT_NE(gtk, nullptr);
    struct sLimit
    {
        int width, height;
    };
    for (const sLimit limit : {sLimit{600, 450}, sLimit{420, 320}}) {
        SCOPED_TRACE(std::to_string(limit.width) + "x" + std::to_string(limit.height));
        // Asked for more (or less) than the limit, the window system gives the limit.
        gtk_window_resize(gtk, limit.width == 600 ? 900 : 100, limit.height == 450 ? 900 : 100);
        const std::string expected = " " + std::to_string(limit.width) + " " + std::to_string(limit.height);
        EXPECT_TRUE(pumpUntil([&] { return windowTest::text(frame->getBounds()).ends_with(expected); }))
            << windowTest::text(frame->getBounds());
        const zebPlatform::KitRect content = kit->contentRect();
        EXPECT_EQ(content.size.width, limit.width);
        EXPECT_EQ(content.size.height, limit.height - zebPlatform::KitWindowMetrics::titleBarHeight() - kit->toolbarHeight());
        // The table fills the right of the content to its edges.
        zebPlatform::KitView* right = viewOf(table.get());
        const zebPlatform::KitPoint corner = right->convertPointToView({right->bounds().maxX(), right->bounds().minY()}, nullptr);
        EXPECT_EQ(corner.x, content.size.width);
        EXPECT_EQ(corner.y, 0);
        // What shows at the content's bottom and right edges is the kit's picture, once the
        // window shows where the kit has it.
        const int top = int(std::lround(zebPlatform::KitScreen::main().frame.maxY() - content.maxY()));
        ASSERT_TRUE(pumpUntil([&] {
            return onScreen->presenter->contentOrigin(*kit, ox, oy) && ox == int(content.minX()) && oy == top;
        })) << ox << "," << oy << " for " << content.minX() << "," << top;
        const int cw = int(content.size.width), ch = int(content.size.height);
        EXPECT_TRUE(pumpUntil([&] {
            if (kit->needsDisplay())
                return false;
            const zebPlatform::KitImage& picture = kit->image();
            return gtkTest::pixelsDifferingFromScreen(display, ox, oy + ch - 12, cw, 12, picture, 0, ch - 12) == 0 &&
                   gtkTest::pixelsDifferingFromScreen(display, ox + cw - 12, oy, 12, ch, picture, cw - 12, 0) == 0;
        })) << gtkTest::pixelsDifferingFromScreen(display, ox, oy + ch - 12, cw, 12, kit->image(), 0, ch - 12) << " "
            << gtkTest::pixelsDifferingFromScreen(display, ox + cw - 12, oy, 12, ch, kit->image(), cw - 12, 0) << " at " << ox << "," << oy
            << " image " << kit->image().pixelWidth() << "x" << kit->image().pixelHeight();
    }
}
