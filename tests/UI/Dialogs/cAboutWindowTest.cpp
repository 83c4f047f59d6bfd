// The about window on the headless kit: borderless, centred and fixed; show and hide (its kit
// window closed and made again); ordered out when another window becomes active while the flag
// is set, kept on screen otherwise; never in the Windows menu.

#include <gtest/gtest.h>

#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Dialogs/cAboutWindow.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

class AboutWindowTest : public dialogTest::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        about = new cAboutWindow();
        windowTest::setBounds(about.get(), 0, 0, 320, 240);
    }
    void TearDown() override
    {
        about->hide();
        about = nullptr;
        MainWindowFixture::TearDown();
    }
    tPointer<cAboutWindow> about;
};

} // namespace

TEST_F(AboutWindowTest, ABorderlessCentredFixedWindowShownAndHidden)
{
    EXPECT_TRUE(about->getCentered()->get());
    EXPECT_FALSE(about->getResizable()->get());
    EXPECT_TRUE(about->getHideWhenInactive()->get());
    EXPECT_FALSE(about->getDisplayable()->get());
    about->show();
    EXPECT_TRUE(about->getVisible()->get());
    EXPECT_TRUE(about->getDisplayable()->get());
    std::shared_ptr<zebPlatform::KitWindow> first = kitWindowOf(about.get())->shared_from_this();
    EXPECT_EQ(first->styleMask(), 0u);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isKeyWindow());

    about->hide();
    EXPECT_FALSE(about->getVisible()->get());
    EXPECT_FALSE(about->getDisplayable()->get());
    EXPECT_FALSE(first->isVisible());
    // Shown again: displayable and on screen once more.
    about->show();
    ASSERT_NE(kitWindowOf(about.get()), nullptr);
    EXPECT_TRUE(kitWindowOf(about.get())->isVisible());
    EXPECT_TRUE(about->getDisplayable()->get());
}

TEST_F(AboutWindowTest, AnotherActiveWindowOrdersItOutOnlyWhileTheFlagIsSet)
{
    for (const bool hides : {true, false}) {
        SCOPED_TRACE(hides ? "flag set" : "flag clear");
        about->getHideWhenInactive()->set(hides);
        about->show();
        ASSERT_TRUE(about->getActive()->get());
        mainWindow->getActive()->set(true);
        EXPECT_FALSE(about->getActive()->get());
        EXPECT_EQ(about->getVisible()->get(), !hides);
        EXPECT_EQ(kitWindowOf(about.get())->isVisible(), !hides);
        EXPECT_TRUE(about->getDisplayable()->get());
        about->hide();
    }
    // A later show brings it back.
    about->getHideWhenInactive()->set(true);
    about->show();
    mainWindow->getActive()->set(true);
    about->show();
    EXPECT_TRUE(kitWindowOf(about.get())->isVisible());
}

TEST_F(AboutWindowTest, ANullFlagIsRefused)
{
    zebCore::cBoolean* flag = about->getHideWhenInactive();
    EXPECT_FALSE(about->setHideWhenInactive(nullptr));
    EXPECT_EQ(about->getHideWhenInactive(), flag);
    tPointer<zebCore::cBoolean> other(new zebCore::cBoolean(false));
    EXPECT_TRUE(about->setHideWhenInactive(other.get()));
    EXPECT_EQ(about->getHideWhenInactive(), other.get());
}
