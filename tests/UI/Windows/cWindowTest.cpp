// The window model: its value objects and their refusals, menu bar and toolbar binding, the
// focused component, reflective access and centring.

#include <gtest/gtest.h>

#include "Core/Objects/tPointer.h"
#include "UI/Component/cPanel.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cToolbar.h"
#include "UI/support/WindowTestSupport.h"

using namespace windowTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Checks a window without driving it through user input: each test sets values on one fresh
// window, then reads back its state and the change names that `log` collected. The log's expected
// texts carry the ordering claims, since an entry ending in "from none" is a change whose old
// value was null. Setters are judged by two signals together, the returned bool and whether
// anything was logged. The window starts hidden, so tests that depend on display switch its
// displayable value themselves.
class cWindowModelTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window = new cPlainWindow();
        window->addPropertyChangeListener(&log);
    }
    // The listener goes first because `log` is declared after `window` and is destroyed before it.
    // The window is then hidden and its reference dropped while the base fixture is still set up.
    void TearDown() override
    {
        window->removePropertyChangeListener(&log);
        window->getDisplayable()->set(false);
        window = nullptr;
        WindowFixture::TearDown();
    }
    tPointer<cPlainWindow> window;
    cChangeLog log;
};

} // namespace

TEST_F(cWindowModelTest, ANewWindowHasTheDocumentedValues)
{
    EXPECT_TRUE(window->getCloseButtonEnabled()->get());
    EXPECT_TRUE(window->getResizable()->get());
    for (zebCore::cBoolean* b : {window->getActive(), window->getCentered(), window->getClosed(),
                                 window->getDocumentEdited(), window->getFullscreenAvailable(),
                                 window->getFullscreenEnabled(), window->getMaximized(), window->getMinimized()})
        EXPECT_FALSE(b->get());
    // Compares pointers, so the default must be the shared MAINTAIN_SIZE object itself, not an
    // equal one.
    EXPECT_EQ(window->getBackgroundImageResizePolicy(), cResizePolicyType::MAINTAIN_SIZE.get());
    EXPECT_TRUE(window->getTitle()->isEmpty());
    EXPECT_EQ(window->getMenuBar(), nullptr);
    EXPECT_EQ(window->getCancelable(), nullptr);
    tPointer<cPlainWindow> titled(new cPlainWindow(zebCore::cString("Atlas")));
    EXPECT_EQ(titled->getTitle()->toStdString(), "Atlas");
}

TEST_F(cWindowModelTest, SettersRefuseOrAcceptNoneAsTheTableSays)
{
    // A refusal has two halves: the setter returns false, and the log stays empty.
    EXPECT_FALSE(window->setTitle(nullptr));
    EXPECT_FALSE(window->setClosed(nullptr));
    EXPECT_FALSE(window->setBackgroundImageResizePolicy(nullptr));
    EXPECT_FALSE(window->setActive(nullptr));
    EXPECT_TRUE(log.seen.empty());
    // None on a new window changes nothing; after a colour it fires a change to none.
    EXPECT_TRUE(window->setBackgroundColor(nullptr));
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(window->setBackgroundColor(new zebMath::cColor3<unsigned char>(1, 2, 3)));
    EXPECT_TRUE(window->setBackgroundColor(nullptr));
    // Two entries for two real changes: null to colour, then colour to null. The earlier
    // null-to-null call returned true but added nothing.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"background color from none", "background color"}));
    // The object held already fires nothing.
    log.seen.clear();
    EXPECT_TRUE(window->setClosed(window->getClosed()));
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(cWindowModelTest, MenuBarsAndToolbarsFollowTheWindow)
{
    tPointer<cMenuBar> first(new cMenuBar());
    tPointer<cMenuBar> second(new cMenuBar());
    // Binding to a hidden window sets the bar's window at once but leaves the bar not displayable
    // until the window is shown.
    window->setMenuBar(first.get());
    EXPECT_EQ(first->getWindow(), window.get());
    EXPECT_FALSE(first->getDisplayable()->get());
    cChangeLog firstLog;
    first->addPropertyChangeListener(&firstLog);
    // One log listens to two sources: the bar reports "window", while its displayable boolean has
    // no property name and reports "value". Sharing the log is what makes their relative order
    // visible.
    first->getDisplayable()->addPropertyChangeListener(&firstLog);
    window->getDisplayable()->set(true);
    EXPECT_TRUE(first->getDisplayable()->get());
    // The first bar leaves (not displayable, then windowless) before the second joins.
    window->setMenuBar(second.get());
    // The first "value" comes from showing the window, the second from the bar being switched off
    // on replacement, and "window" from its link being cleared last.
    EXPECT_EQ(firstLog.seen, (std::vector<std::string>{"value", "value", "window"}));
    EXPECT_FALSE(first->getDisplayable()->get());
    EXPECT_EQ(first->getWindow(), nullptr);
    EXPECT_EQ(second->getWindow(), window.get());
    EXPECT_TRUE(second->getDisplayable()->get());
    first->removePropertyChangeListener(&firstLog);
    first->getDisplayable()->removePropertyChangeListener(&firstLog);
    // The same bar again binds it again.
    cChangeLog secondLog;
    second->addPropertyChangeListener(&secondLog);
    window->setMenuBar(second.get());
    // Rebinding is a full leave and join: the window goes to null, then back from null, although
    // the bar ends where it began.
    EXPECT_EQ(secondLog.seen, (std::vector<std::string>{"window", "window from none"}));
    second->removePropertyChangeListener(&secondLog);

    tPointer<cToolbar> toolbar(new cToolbar());
    window->setToolbar(toolbar.get());
    EXPECT_TRUE(toolbar->getDisplayable()->get());
    // Hiding the window reaches both the toolbar and the current menu bar, while they stay
    // attached to it.
    window->getDisplayable()->set(false);
    EXPECT_FALSE(toolbar->getDisplayable()->get());
    EXPECT_FALSE(second->getDisplayable()->get());
    window->setToolbar(nullptr);
    EXPECT_EQ(toolbar->getWindow(), nullptr);
}

TEST_F(cWindowModelTest, TheFocusedComponentFiresEveryTimeAndIsHeldWeakly)
{
    tPointer<cPanel> panel(new cPanel());
    window->setFocusedComponent(panel.get());
    window->setFocusedComponent(panel.get());
    window->setFocusedComponent(nullptr);
    // Three calls give two entries: both calls with the panel fire, each with a null old value
    // even though the second repeats the first, and the call with null adds none.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"focused component from none", "focused component from none"}));
    window->setFocusedComponent(panel.get());
    panel = nullptr;
    // Dropping `panel` alone may leave references waiting in the pool, so it is emptied before
    // checking that the window did not keep the panel alive.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(window->getFocusedComponent(), nullptr);
}

TEST_F(cWindowModelTest, ReflectiveAccessCoversTheMarkedProperties)
{
    EXPECT_EQ(window->getPropertyValue(cWindow::TITLE_PROPERTY), window->getTitle());
    EXPECT_EQ(window->getPropertyValue(cWindow::CLOSED_PROPERTY), window->getClosed());
    // Fullscreen availability has an object behind its getter, yet reflective reading answers null
    // for it, as it does for the background image.
    for (const zebCore::cProperty* p : {cWindow::BACKGROUND_IMAGE_PROPERTY, cWindow::FULLSCREEN_AVAILABLE_PROPERTY})
        EXPECT_EQ(window->getPropertyValue(p), nullptr);
    tPointer<zebCore::cBoolean> available(new zebCore::cBoolean(true));
    window->setPropertyValue(cWindow::FULLSCREEN_AVAILABLE_PROPERTY, available.get());
    // The value passed in was true, so reading false shows that the reflective write did not reach
    // the property.
    EXPECT_FALSE(window->getFullscreenAvailable()->get());
    tPointer<zebCore::cString> title(new zebCore::cString("Skull"));
    EXPECT_TRUE(window->setPropertyValue(cWindow::TITLE_PROPERTY, title.get()));
    // The window holds the very object it was given, not a copy of its text.
    EXPECT_EQ(window->getTitle(), title.get());
    // A value of another class counts as none.
    EXPECT_FALSE(window->setPropertyValue(cWindow::TITLE_PROPERTY, available.get()));
    EXPECT_EQ(window->getTitle(), title.get());
}

TEST_F(cWindowModelTest, CentringUsesTheScreenOfTheWindowOrOverItsOwner)
{
    setScreen({0, 0, 1000, 700}, {0, 70, 1000, 607});
    struct Case
    {
        int width;
        int height;
        int x;
        int y;
    };
    // Halves truncate; y runs down from the visible top, so the window sits in its middle.
    for (const Case& c : {Case{400, 300, 300, 153}, Case{401, 301, 300, 153}}) {
        tPointer<cPlainWindow> w(new cPlainWindow());
        setBounds(w.get(), 5, 5, c.width, c.height);
        // The flag is set before showing, since it is the showing that moves the window away from
        // (5, 5).
        w->getCentered()->set(true);
        w->getDisplayable()->set(true);
        EXPECT_EQ(w->getBounds()->getLocation()->x, c.x) << c.width;
        EXPECT_EQ(w->getBounds()->getLocation()->y, c.y) << c.width;
        w->getDisplayable()->set(false);
    }
    // Over a component of another window: its middle in screen terms.
    setBounds(window.get(), 100, 50, 600, 400);
    window->setLayoutManager(new uiTest::cManualLayout());
    tPointer<cPanel> button(new cPanel());
    setBounds(button.get(), 40, 300, 80, 32);
    window->getComponents()->add(button.get());
    tPointer<cPlainWindow> dialog(new cPlainWindow());
    setBounds(dialog.get(), 0, 0, 200, 100);
    dialog->setOwnerComponent(button.get());
    dialog->center();
    // The button's middle is (100 + 40 + 40, 50 + 300 + 16) = (180, 366); taking off half of the
    // 200 x 100 dialog gives (80, 316).
    EXPECT_EQ(text(dialog->getBounds()), "80 316 200 100");
    // Owned by a window: that window's screen; a window on no screen leaves it alone.
    dialog->setOwnerComponent(window.get());
    dialog->center();
    EXPECT_EQ(text(dialog->getBounds()), "80 316 200 100");
    window->getDisplayable()->set(true);
    dialog->center();
    EXPECT_EQ(text(dialog->getBounds()), "400 253 200 100");
}
