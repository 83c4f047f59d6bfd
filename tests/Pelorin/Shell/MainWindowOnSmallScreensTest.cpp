// The main window on a small screen (1024 x 768, as many laptops and virtual machines have)
// in the desktop's usual font size: in every template its smallest size fits the screen and
// the window, maximised at start, fills it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Application/cExitStatus.h"
#include "Math/Tuples/cTupleAggregationController.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"

using namespace Pelorin;

namespace mainWindowOnSmallScreensTest {

// Measures controls in the size a desktop's "Sans 10" has on a 96 dpi screen.
class cDesktopFontPresenter : public zebPlatform::NullPresenter
{
public:
    cDesktopFontPresenter()
        : mTheme(zebPlatform::KitTheme::standard())
    {
        mTheme.uiFont.size = 10 * 96 / 72.0;
    }
    const zebPlatform::KitTheme& theme() const override { return mTheme; }

private:
    zebPlatform::KitTheme mTheme;
};

class MainWindowOnSmallScreensTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        presenter = std::make_shared<cDesktopFontPresenter>();
        zebPlatform::KitApplication::shared().setPresenter(presenter);
        setScreen({0, 0, 1024, 768}, {0, 0, 1024, 768});
    }
};

std::string text(const zebPlatform::KitRect& r)
{
    return std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)) + " " +
           std::to_string(int(r.size.width)) + "x" + std::to_string(int(r.size.height));
}

} // namespace mainWindowOnSmallScreensTest

using mainWindowOnSmallScreensTest::MainWindowOnSmallScreensTest;

TEST_F(MainWindowOnSmallScreensTest, EveryTemplateFitsTheScreenAndTheMaximisedWindowFillsIt)
{
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    zebUI::cWindow* main = application->getMainWindow();
    ASSERT_NE(main, nullptr);
    cUIManager* manager = application->getUIManager();
    ASSERT_NE(manager, nullptr);
    zebUI::cMacWindow* kit = windowTest::peerOf(main)->getNSWindow();
    ASSERT_NE(kit, nullptr);
    ASSERT_GT(manager->getViewTemplates()->size(), 0);
    for (int i = 0; i < manager->getViewTemplates()->size(); ++i) {
        const cViewTemplateType* type = manager->getViewTemplates()->get(i)->getType();
        SCOPED_TRACE(type->toString().toStdString());
        manager->setViewTemplate(type);
        settle();
        EXPECT_LE(kit->minSize().width, 1024);
        EXPECT_LE(kit->minSize().height, 768);
        EXPECT_EQ(mainWindowOnSmallScreensTest::text(kit->frame()), "0,0 1024x768");
    }
}
