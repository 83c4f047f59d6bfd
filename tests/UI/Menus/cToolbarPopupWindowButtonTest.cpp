// The toolbar button that shows a popup window: every action hangs the popup from the main
// window under the entry, on the side away from the main window's toolbar; without a popup, a
// shown entry, a main window or its toolbar a click shows nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Math/Rectangles/cRectangle.h"
#include "Platform/Kit/KitButton.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Menus/cNativeToolbarButton.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarPopupWindowButton.h"
#include "UI/Menus/cToolbarSpacer.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacAttachedWindow.h"
#include "UI/Windows/cNativePopupWindow.h"
#include "UI/Windows/cPopupWindow.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/MenuTestSupport.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using namespace std::chrono_literals;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Each test starts with the same scene: a shown main frame whose toolbar holds a spacer and the
// button, plus a popup that is sized but not yet given to the button. Tests hand the popup over
// themselves, so the case without one needs no undoing. Helpers click through the native peer and
// look at the kit windows, which checks the model and what is shown separately.
class ToolbarPopupWindowButtonTest : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_NE(appTest::application(), nullptr);
        frame = new cFrame(cString("Atlas"));
        windowTest::setBounds(frame.get(), 100, 50, 400, 300);
        toolbar = new cToolbar();
        // With a spacer in front, the button does not sit at the start of the band, so a popup
        // placed at the band's edge instead of under the entry would be noticed.
        toolbar->getItems()->add(tPointer<cToolbarSpacer>(new cToolbarSpacer(cToolbarSpacerType::FIXED.get())).get());
        button = new cToolbarPopupWindowButton(cString("Planes"));
        toolbar->getItems()->add(button.get());
        frame->setToolbar(toolbar.get());
        frame->getDisplayable()->set(true);
        // The application object outlives the test, so the main window set here has to be taken
        // back in TearDown.
        appTest::application()->setMainWindow(frame.get());
        popup = cPopupWindow::newDarkPopupWindow();
        windowTest::setBounds(popup.get(), 0, 0, 120, 80);
    }
    void TearDown() override
    {
        // The popup goes first because it may still hang from the frame's window; the frame is
        // hidden only after the application has let go of it.
        popup->getDisplayable()->set(false);
        popup = nullptr;
        appTest::application()->setMainWindow(nullptr);
        frame->getDisplayable()->set(false);
        frame = nullptr;
        button = nullptr;
        toolbar = nullptr;
        WindowFixture::TearDown();
    }

    // Moves the fixture's clock and then lets the due work run, so a timed close is over when this
    // returns without any real waiting.
    void advance(std::chrono::nanoseconds by)
    {
        clock->advance(by);
        settle();
    }
    // A click on the button's kit button.
    static void click(cToolbarPopupWindowButton* button)
    {
        // The cast gives null for a peer of another kind. A failed ASSERT leaves only this helper,
        // not the calling test, and it needs a function that returns void.
        auto* peer = dynamic_cast<cNativeToolbarButton*>(button->getNativeToolbarItem());
        ASSERT_NE(peer, nullptr);
        ASSERT_NE(peer->getButton(), nullptr);
        peer->getButton()->performClick();
    }
    static cNativePopupWindow* peerOf(cPopupWindow* popup)
    {
        return dynamic_cast<cNativePopupWindow*>(popup->getNativeComponent());
    }
    // The namespace is spelled out because the fixture's own peerOf, which takes a popup, hides
    // the one for frames.
    zebPlatform::KitWindow* frameWindow() const { return windowTest::peerOf(frame.get())->getNSWindow(); }
    // True only if the popup has an attached window, that window is a child of the frame's kit
    // window, and the peer counts as shown. The null check comes first, since a popup that was
    // never shown may have no attached window.
    bool hangsFromTheFrame() const
    {
        zebPlatform::KitWindow* attached = peerOf(popup.get())->getAttachedWindow();
        return attached != nullptr && attached->parentWindow() == frameWindow() && peerOf(popup.get())->isShown();
    }

    tPointer<cFrame> frame;
    tPointer<cToolbar> toolbar;
    tPointer<cToolbarPopupWindowButton> button;
    tPointer<cPopupWindow> popup;
};

} // namespace

TEST_F(ToolbarPopupWindowButtonTest, ANewButtonHasNoPopupAndListensToItsOwnActions)
{
    tPointer<cToolbarPopupWindowButton> plain(new cToolbarPopupWindowButton());
    EXPECT_EQ(plain->getPopupWindow(), nullptr);
    // Nobody has added a listener yet, so the one found here is the button's own, the one that
    // shows the popup.
    EXPECT_TRUE(plain->hasActionEventListeners());
    EXPECT_NE(plain->getNativeToolbarItem(), nullptr);
    EXPECT_EQ(plain->getText()->toStdString(), "");
    // Setting fires nothing and always answers true.
    tPointer<menuTest::cPropertyNames> names(new menuTest::cPropertyNames());
    plain->addPropertyChangeListener(names.get());
    // The second call passes the same popup and still answers true; the listener added above must
    // stay silent through both calls and the reset to null.
    EXPECT_TRUE(plain->setPopupWindow(popup.get()));
    EXPECT_TRUE(plain->setPopupWindow(popup.get()));
    EXPECT_EQ(plain->getPopupWindow(), popup.get());
    EXPECT_TRUE(plain->setPopupWindow(nullptr));
    EXPECT_TRUE(names->names.empty());
    plain->removePropertyChangeListener(names.get());
    // Made by name; its listener is not.
    const zebCore::cClass* type = zebCore::cClass::getClassForName("zebUI::cToolbarPopupWindowButton");
    ASSERT_NE(type, nullptr);
    tPointer<zebCore::cObject> made(type->createInstance());
    EXPECT_NE(dynamic_cast<cToolbarPopupWindowButton*>(made.get()), nullptr);
    const zebCore::cClass* listener = zebCore::cClass::getClassForName(
        "zebUI::cToolbarPopupWindowButton::cToolbarPopupWindowButtonActionEventListener");
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->createInstance(), nullptr);
}

// Follows one popup through three clicks: first shown below, closed and shown above, then clicked
// while it is still open.
TEST_F(ToolbarPopupWindowButtonTest, EachClickHangsThePopupUnderTheEntryAwayFromTheToolbar)
{
    button->setPopupWindow(popup.get());
    tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
    button->addActionEventListener(heard.get());
    click(button.get());
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Planes"}));
    tPointer<zebMath::cRectangle<int>> bounds(button->getBounds());
    ASSERT_TRUE(bounds);
    EXPECT_EQ(popup->getParentWindow(), frame.get());
    ASSERT_NE(popup->getPoint(), nullptr);
    // The point is the middle of the entry's lower edge, in whole numbers: an entry 41 wide and 22
    // high at 40, 30 gives 40 + 20 = 60 and 30 + 22 = 52.
    EXPECT_EQ(popup->getPoint()->x, bounds->getLocation()->x + bounds->getSize()->x / 2);
    EXPECT_EQ(popup->getPoint()->y, bounds->getLocation()->y + bounds->getSize()->y);
    EXPECT_EQ(popup->getConstraint(), cVerticalAlignmentType::BOTTOM.get());
    EXPECT_TRUE(popup->getDisplayable()->get());
    EXPECT_TRUE(popup->getVisible()->get());
    EXPECT_TRUE(hangsFromTheFrame());

    // Closed (the popup's own business), then shown again by the next click with a new point;
    // with the toolbar at the bottom the popup goes above the point.
    zebMath::cPoint2<int>* first = popup->getPoint();
    popup->getVisible()->set(false);
    // Closing takes time on the clock, so the peer is asked only after the clock has moved on.
    advance(250ms);
    EXPECT_FALSE(peerOf(popup.get())->isShown());
    // The button is not told of the change; the next click has to read the toolbar's location
    // afresh to turn BOTTOM into TOP.
    toolbar->setLocation(cToolbarLocation::TOOLBAR_BOTTOM.get());
    click(button.get());
    EXPECT_NE(popup->getPoint(), first);
    EXPECT_EQ(popup->getConstraint(), cVerticalAlignmentType::TOP.get());
    EXPECT_TRUE(popup->getVisible()->get());
    EXPECT_TRUE(hangsFromTheFrame());
    EXPECT_EQ(peerOf(popup.get())->getAttachedWindow()->side(), cMacAttachedWindowSide::ABOVE);
    // A click while it shows changes nothing but the point object.
    click(button.get());
    EXPECT_TRUE(hangsFromTheFrame());
    // Three clicks, three actions: the click on an open popup reaches the other listeners too.
    EXPECT_EQ(heard->heard.size(), 3u);
    button->removeActionEventListener(heard.get());
}

TEST_F(ToolbarPopupWindowButtonTest, WithoutPopupShownEntryMainWindowOrToolbarAClickShowsNothing)
{
    // The button of a toolbar that is not shown has no place.
    tPointer<cToolbarPopupWindowButton> hidden(new cToolbarPopupWindowButton(cString("Hidden")));
    tPointer<cFrame> bare(new cFrame(cString("Bare")));
    struct sCase
    {
        const char* what;
        cToolbarPopupWindowButton* button;
        cWindow* mainWindow;
        bool popup;
    };
    // Every row takes away one of the things a click needs and keeps the rest, so a popup that
    // appears points to the one check that failed.
    const sCase cases[] = {
        {"no popup", button.get(), frame.get(), false},
        {"an entry not shown", hidden.get(), frame.get(), true},
        {"no main window", button.get(), nullptr, true},
        {"a main window without toolbar", button.get(), bare.get(), true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.button->setPopupWindow(c.popup ? popup.get() : nullptr);
        appTest::application()->setMainWindow(c.mainWindow);
        tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
        c.button->addActionEventListener(heard.get());
        // Clicked or fired: the action still reaches the other listeners.
        c.button->fireActionPerformed();
        // The hidden entry is only fired, while the button in the shown toolbar is fired and
        // clicked. That is why the check below asks for at least one action and not for a fixed
        // number.
        if (c.button == button.get())
            click(c.button);
        EXPECT_FALSE(heard->heard.empty());
        EXPECT_EQ(popup->getParentWindow(), nullptr);
        EXPECT_FALSE(popup->getDisplayable()->get());
        EXPECT_FALSE(popup->getVisible()->get());
        // The same button serves three of the rows, so its listener and popup are taken off before
        // the next round.
        c.button->removeActionEventListener(heard.get());
        c.button->setPopupWindow(nullptr);
    }
}
