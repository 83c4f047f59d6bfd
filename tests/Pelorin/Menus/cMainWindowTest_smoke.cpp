// On screen: the main window as the program assembles it, with the menu bar, the toolbar and
// the UI manager's areas: a menu shortcut (Ctrl) fires its command, the toolbar's template
// pull-down switches the template, the zoom popup opens from a cross section's button and its
// slider changes the cross sections' zoom, and a right click in a cross section opens its
// context menu.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>

#include "Gtk/support/MainLoopWait.h"
#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cSlider.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cNativeMenuComponent.h"
#include "UI/Tools/cPopupButtonToolPanelComponent.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/MenuTestSupport.h"
#include "UI/support/WindowTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace mainWindowSmoke {

// Input sent through the X server comes back as events that the main loop has to deliver, so a
// test that sends some checks the result through this wait and not right after sending. The
// condition is a function, so it can be tried again with fresh values.
bool waitUntil(const std::function<bool()>& done)
{
    return gtkTest::waitOnMainLoop(done);
}

// Each test gets a window that is on screen and has the keyboard. When SetUp ends, ox and oy hold
// the screen position of the content's top left corner, from which the toolbar test works out its
// clicks.
class MainWindowSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        // A fatal failure in the base's SetUp only leaves that function, so it has to be asked for
        // here before onScreen is used.
        if (HasFatalFailure())
            return;
        application = cPelorin::getInstance();
        ASSERT_NE(application, nullptr);
        menus = new cMenuInitializer();
        toolbar = new cToolbarInitializer();
        frame = new zebUI::cFrame(zebCore::cString("Pelorin"));
        windowTest::setBounds(frame, 10, 10, 620, 420);
        frame->setMenuBar(menus->getMenuBar());
        frame->setToolbar(toolbar->getToolbar());
        // The areas' popups take the main window as their parent when they are made.
        application->setMainWindow(frame);
        manager = new cUIManager(frame);
        application->setUIManager(manager);
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
        kit = windowTest::peerOf(frame)->getNSWindow();
        ASSERT_NE(kit, nullptr);
        ASSERT_TRUE(kit->toolbar());
        kit->makeKeyAndOrderFront();
        // Key presses go to the key window, so the shortcut test depends on this wait.
        ASSERT_TRUE(waitUntil([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
        // The presenter puts the menu bar in; the content then starts below it and the band.
        const zebPlatform::KitMenuItem* file = menus->getFileMenu()->getNativeMenuComponent()->getNativeItem().get();
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(waitUntil([&] { return onScreen->presenter->menuItemRectangle(file, x, y, w, h); }));
        ASSERT_TRUE(waitUntil([&] {
            // y + h is the lower edge of the File item: with y at 10 and a height of 25, only a
            // content origin of 35 or more passes. The paint count shows that something has been
            // drawn as well.
            return onScreen->presenter->contentOrigin(*kit, ox, oy) && oy >= y + h && onScreen->presenter->paintCount() > 0;
        }));
        // The window system may move the window more than once meanwhile: clicks wait until
        // the content shows where the kit has it.
        const zebPlatform::KitRect content = kit->contentRect();
        // The kit measures y upwards from the bottom of the screen, the presenter downwards from
        // the top. On a screen 768 high, content whose upper edge is at 700 starts at 68.
        const int top = int(std::lround(zebPlatform::KitScreen::main().frame.maxY() - content.maxY()));
        ASSERT_TRUE(waitUntil([&] {
            return onScreen->presenter->contentOrigin(*kit, ox, oy) && ox == int(std::lround(content.minX())) && oy == top;
        })) << ox << "," << oy << " for " << content.minX() << "," << top;
    }
    // GoogleTest calls this even when SetUp stopped at a failed assertion, so the window and the
    // application may still be null here.
    void TearDown() override
    {
        if (frame) {
            frame->getVisible()->set(false);
            frame->getDisplayable()->set(false);
        }
        if (application != nullptr) {
            application->setMainWindow(nullptr);
            application->setUIManager(nullptr);
        }
        // The application has let go of both by now. The manager was made on the frame and goes
        // before it, and the pool is recycled once the pointers are cleared but before the base
        // takes its part down.
        manager = nullptr;
        frame = nullptr;
        toolbar = nullptr;
        menus = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cOnScreenInputSuite::TearDown();
    }
    // The screen point of a point of a kit view (y up in the view).
    void onScreenAt(const zebPlatform::KitView* view, double x, double y, int& sx, int& sy) const
    {
        // The null view asks for window coordinates, still with y up, which the last line turns
        // over: in content 400 high, a point at 390 lies 10 below the top edge.
        const zebPlatform::KitPoint p = view->convertPointToView({x, y}, nullptr);
        const double contentHeight = view->window()->contentView()->bounds().size.height;
        int wx = 0, wy = 0;
        // The answer is not checked and the origin starts as 0, 0, so a caller must know that the
        // presenter already shows the view's window.
        onScreen->presenter->contentOrigin(*view->window(), wx, wy);
        sx = wx + int(std::lround(p.x));
        sy = wy + int(std::lround(contentHeight - p.y));
    }
    void centreOf(zebUI::cComponent* component, int& sx, int& sy) const
    {
        const zebPlatform::KitView* view = component->getNativeComponent()->getNativeView().get();
        onScreenAt(view, view->bounds().size.width / 2, view->bounds().size.height / 2, sx, sy);
    }

    // Declared before the pointers, so the settings are destroyed after them.
    pelorinTest::cSettingsScope settings;
    cPelorin* application = nullptr;
    tPointer<cMenuInitializer> menus;
    tPointer<cToolbarInitializer> toolbar;
    tPointer<zebUI::cFrame> frame;
    tPointer<cUIManager> manager;
    zebUI::cMacWindow* kit = nullptr;
    int ox = 0, oy = 0;
};

} // namespace mainWindowSmoke

using mainWindowSmoke::MainWindowSmoke;
using mainWindowSmoke::waitUntil;

TEST_F(MainWindowSmoke, AMenuShortcutFiresItsCommand)
{
    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
    // With false the listener is stored for this one command; the menu tests pass true to hear
    // several commands that share a beginning.
    store->addActionEventListener(zebCore::cString("Reset"), heard, false);
    // Ctrl stands for the command key: Ctrl+R is the Structure menu's Reset.
    gtkTest::chord(display, {XK_Control_L, XK_r});
    EXPECT_TRUE(waitUntil([&] { return !heard->heard.empty(); }));
    // The whole list is compared, so a shortcut that fired twice would fail here.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Reset"}));
    // The store belongs to the application and not to this test, so the listener is taken out
    // before its pointer goes.
    store->removeActionEventListener(zebCore::cString("Reset"), heard);
}

TEST_F(MainWindowSmoke, TheToolbarsTemplateChoiceSwitchesTheTemplate)
{
    ASSERT_NE(toolbar->getViewTemplatePopupButton(), nullptr);
    ASSERT_EQ(manager->getViewTemplates()->getSelectedObject()->getType(), cViewTemplateType::FULL_VIEW.get());
    const zebPlatform::KitRect button = kit->toolbar()->items().at(0)->view()->frame();
    gtkTest::cUser user(*onScreen);
    ASSERT_NE(user.display, nullptr);
    std::atomic<bool> done{false};
    user.start([&](Display* d) {
        // The toolbar band lies directly above the content, so heights in it are subtracted from
        // oy: a button with minY 5 and height 30 has its centre 20 above the content.
        gtkTest::clickThenChoose(d, ox + int(button.minX() + button.size.width / 2),
                                 oy - int(button.minY() + button.size.height / 2), 4);
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] {
        // The flag is set after the clicks are sent, so the main loop keeps running until the
        // user's part is over and join does not hold up the events it needs.
        return done && manager->getViewTemplates()->getSelectedObject()->getType() == cViewTemplateType::THREE_D_VIEW.get();
    }));
    user.join();
    EXPECT_EQ(manager->getViewTemplates()->getSelectedObject()->getType(), cViewTemplateType::THREE_D_VIEW.get());
    EXPECT_FALSE(manager->getAxialCrossSectionArea()->getVisible()->get());
}

TEST_F(MainWindowSmoke, TheZoomPopupOpensFromItsButtonAndItsSliderZoomsTheCrossSections)
{
    cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
    zebUI::cPopupButtonToolPanelComponent* zoom = axial->getZoomButton();
    ASSERT_NE(zoom, nullptr);
    zebUI::cPopupWindow* popup = zoom->getPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->getVisible()->get());
    int bx = 0, by = 0;
    centreOf(zoom->getComponent(), bx, by);
    gtkTest::clickAt(display, bx, by);
    // The native component is waited for too, because the slider's native view is read from the
    // popup next.
    ASSERT_TRUE(waitUntil([&] { return popup->getVisible()->get() && popup->getNativeComponent() != nullptr; }));

    auto* scale = dynamic_cast<cLabeledSliderPopup*>(popup);
    ASSERT_NE(scale, nullptr);
    zebCore::cNumber<float>* shared = settings.options->getNumberOption(cOptionType::CROSS_SECTION_SCALE);
    const float before = shared->get();
    // A press on the slider's track near its right end and a drag to the end.
    const zebPlatform::KitView* slider = scale->getSlider()->getNativeComponent()->getNativeView().get();
    // onScreenAt needs a window whose place the presenter knows, and the popup's window may come
    // up later than its visible flag.
    ASSERT_TRUE(waitUntil([&] {
        int wx = 0, wy = 0;
        return slider->window() != nullptr && onScreen->presenter->contentOrigin(*slider->window(), wx, wy);
    }));
    int sx = 0, sy = 0, ex = 0, ey = 0;
    // On a slider 200 wide the press lands at 100 and the drag ends at 198, just inside the edge.
    onScreenAt(slider, slider->bounds().size.width * 0.5, slider->bounds().size.height / 2, sx, sy);
    onScreenAt(slider, slider->bounds().size.width - 2, slider->bounds().size.height / 2, ex, ey);
    // The pointer is moved before the press, and one more motion halfway (149 in that example)
    // makes it a drag and not a jump. Screen -1 means the one the pointer is on, and the flush
    // sends what Xlib has queued.
    XTestFakeMotionEvent(display, -1, sx, sy, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeMotionEvent(display, -1, (sx + ex) / 2, sy, 0);
    XTestFakeMotionEvent(display, -1, ex, ey, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    EXPECT_TRUE(waitUntil([&] { return shared->get() > before; })) << before << " " << shared->get();
    // Escape reaches the popup once the server has given it the keyboard focus.
    ASSERT_TRUE(waitUntil([&] {
        return slider->window() != nullptr && gtkTest::keyOnScreen(display, *onScreen->presenter, *slider->window());
    }))
        << "the zoom popup never had the keyboard focus";
    gtkTest::chord(display, {XK_Escape});
    EXPECT_TRUE(waitUntil([&] { return !popup->getVisible()->get(); })) << "Escape did not close the zoom popup";
}

TEST_F(MainWindowSmoke, ARightClickInACrossSectionOpensItsContextMenu)
{
    int x = 0, y = 0;
    // The point is worked out before the user starts, so the callback needs no access to the kit's
    // views.
    centreOf(manager->getAxialCrossSectionArea()->getView(), x, y);
    gtkTest::cUser user(*onScreen);
    ASSERT_NE(user.display, nullptr);
    std::atomic<bool> shown{false};
    user.start([&](Display* d) {
        XTestFakeMotionEvent(d, -1, x, y, 0);
        XTestFakeButtonEvent(d, 3, True, 0);
        XTestFakeButtonEvent(d, 3, False, 0);
        XFlush(d);
        programWindows::sShownWindow menu;
        shown = gtkTest::menuHeldStill(d, "the cross section's context menu", menu);
        gtkTest::chord(d, {XK_Escape});
    });
    // No menu is shown before the click either, so without the flag this wait would end at once.
    EXPECT_TRUE(waitUntil([&] { return shown.load() && gtkTest::shownMenu() == nullptr; }));
    user.join();
    EXPECT_TRUE(shown.load());
}
