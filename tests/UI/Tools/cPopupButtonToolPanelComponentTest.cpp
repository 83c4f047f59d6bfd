// The popup entry of a tool panel: an image toggle button in a window that opens its popup
// hanging from the middle of the button's top edge and shows pressed exactly while the popup
// is visible.

#include <gtest/gtest.h>

#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Tools/cPopupButtonToolPanelComponent.h"
#include "UI/Windows/cMacAttachedWindow.h"
#include "UI/Windows/cNativePopupWindow.h"
#include "UI/Windows/cPopupWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;
namespace KitCellState = zebPlatform::KitCellState;

namespace {

// A borderless window 400 x 300 on screen, laid out by hand, with a popup entry's button at
// (100, 8), 31 wide, and a popup of the window.
class PopupEntryTest : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        parent = new windowTest::cPlainWindow();
        parent->setLayoutManager(new uiTest::cManualLayout());
        windowTest::setBounds(parent.get(), 100, 100, 400, 300);
        entry = new cPopupButtonToolPanelComponent("Fog");
        button = dynamic_cast<cImageToggleButton*>(entry->getComponent());
        ASSERT_NE(button, nullptr);
        windowTest::setBounds(button, 100, 8, 31, 40);
        parent->getComponents()->add(button);
        popup = cPopupWindow::newDarkPopupWindow();
        windowTest::setBounds(popup.get(), 0, 0, 100, 80);
        popup->setParentWindow(parent.get());
        parent->getDisplayable()->set(true);
        parent->getVisible()->set(true);
    }
    void TearDown() override
    {
        popup->getDisplayable()->set(false);
        parent->getDisplayable()->set(false);
        popup = nullptr;
        entry = nullptr;
        parent = nullptr;
        WindowFixture::TearDown();
    }

    zebPlatform::KitWindow* kitWindow() const { return windowTest::peerOf(parent.get())->getNSWindow(); }
    void clickButton()
    {
        const zebPlatform::KitRect f = button->getNativeComponent()->getNativeView()->frameInWindow();
        zebPlatform::KitInput::click(*kitWindow(), {f.minX() + f.size.width / 2, f.minY() + f.size.height / 2});
    }
    int shownState() const
    {
        return dynamic_cast<zebPlatform::KitButton*>(button->getNativeComponent()->getNativeView().get())->state();
    }
    cMacAttachedWindow* attached() const
    {
        return dynamic_cast<cNativePopupWindow*>(popup->getNativeComponent())->getAttachedWindow();
    }

    tPointer<windowTest::cPlainWindow> parent;
    tPointer<cPopupButtonToolPanelComponent> entry;
    cImageToggleButton* button = nullptr;
    tPointer<cPopupWindow> popup;
};

} // namespace

TEST_F(PopupEntryTest, APopupEntryIsAToggleButtonEntryThatFollowsItsPopupsVisibility)
{
    EXPECT_EQ(entry->getPopup(), nullptr);
    EXPECT_EQ(button->getActionCommand()->toStdString(), "Fog");
    EXPECT_EQ(button->getText()->toStdString(), "Fog");
    EXPECT_TRUE(button->getAutoToggle()->get());
    EXPECT_TRUE(entry->getClass()->isSubclassOf(cImageButtonToolPanelComponent::ZEB_CLASS));
    EXPECT_FALSE(entry->getClass()->isInstantiable());

    EXPECT_TRUE(entry->setPopup(popup.get()));
    EXPECT_EQ(entry->getPopup(), popup.get());
    EXPECT_FALSE(button->getAutoToggle()->get()) << "a press no longer flips the button by itself";
    EXPECT_EQ(button->getToggleState(), popup->getVisible()) << "one boolean for both";
    popup->getVisible()->set(true);
    EXPECT_TRUE(button->getToggleState()->get());

    EXPECT_TRUE(entry->setPopup(nullptr));
    EXPECT_EQ(entry->getPopup(), nullptr);
    EXPECT_NE(button->getToggleState(), popup->getVisible());
    EXPECT_FALSE(button->getToggleState()->get()) << "released, whatever the former popup shows";
    popup->getVisible()->set(false);
}

TEST_F(PopupEntryTest, AClickOpensThePopupAtTheMiddleOfTheButtonAndClosingItReleasesTheButton)
{
    entry->setPopup(popup.get());
    EXPECT_EQ(shownState(), KitCellState::OFF);
    clickButton();
    ASSERT_EQ(button->getBounds()->getSize()->x, 31);
    EXPECT_EQ(popup->getPoint()->x, 115);
    EXPECT_EQ(popup->getPoint()->y, 8);
    EXPECT_TRUE(popup->getDisplayable()->get());
    EXPECT_TRUE(popup->getVisible()->get());
    ASSERT_NE(attached(), nullptr);
    EXPECT_EQ(attached()->parentWindow(), kitWindow());
    // The point in the parent's base coordinates: 8 down from the top of a frame 300 high.
    EXPECT_EQ(attached()->attachPoint().x, 115);
    EXPECT_EQ(attached()->attachPoint().y, 292);
    EXPECT_EQ(shownState(), KitCellState::ON) << "pressed while the popup shows";

    // Escape closes the popup: the button shows released.
    zebPlatform::KitInput::keyDown(*attached(), u"\x1b");
    EXPECT_FALSE(popup->getVisible()->get());
    EXPECT_EQ(shownState(), KitCellState::OFF);
    clock->advance(std::chrono::milliseconds(300));
    settle();

    // The button moved along the window: the next click follows it.
    windowTest::setBounds(button, 201, 8, 40, 40);
    clickButton();
    EXPECT_EQ(popup->getPoint()->x, 221);
    EXPECT_TRUE(popup->getVisible()->get());
    EXPECT_EQ(shownState(), KitCellState::ON);
}

TEST_F(PopupEntryTest, APressWithoutAPopupItsParentOrTheButtonInThatWindowOpensNothing)
{
    // The popup hangs from a place in its parent window: without one a press opens nothing.
    const auto pointAt = [&] { return std::pair(popup->getPoint()->x, popup->getPoint()->y); };
    clickButton(); // no popup yet: an ordinary toggle button
    EXPECT_FALSE(popup->getVisible()->get());

    entry->setPopup(popup.get());
    popup->setParentWindow(nullptr);
    entry->buttonPressed(button);
    EXPECT_FALSE(popup->getVisible()->get());
    EXPECT_EQ(pointAt(), std::pair(0, 0));

    // A parent the button does not lie in.
    tPointer<windowTest::cPlainWindow> other(new windowTest::cPlainWindow());
    popup->setParentWindow(other.get());
    entry->buttonPressed(button);
    EXPECT_FALSE(popup->getVisible()->get());
    EXPECT_EQ(pointAt(), std::pair(0, 0));

    // No button, or the parent window itself as the button.
    popup->setParentWindow(parent.get());
    entry->buttonPressed(nullptr);
    entry->buttonPressed(parent.get());
    EXPECT_FALSE(popup->getVisible()->get());
    EXPECT_EQ(shownState(), KitCellState::OFF);
}
