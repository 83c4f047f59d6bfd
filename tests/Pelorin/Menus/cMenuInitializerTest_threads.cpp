// The menu bar and the toolbar made on a thread of their own, as the start-up thread makes
// them, and kept in step with a UI manager published there; then shown by the main thread: the
// kit's menus carry the items, and a command chosen there reaches its listener.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/RunLoop.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cNativeMenu.h"
#include "UI/support/MenuTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;
using namespace std::chrono_literals;

namespace menuThreadsTest {

using MenuThreadsTest = pelorinTest::ApplicationFixture;

} // namespace menuThreadsTest

using menuThreadsTest::MenuThreadsTest;

TEST_F(MenuThreadsTest, MadeOnTheStartUpThreadShownByTheMainThread)
{
    start();
    pelorinTest::cSettingsScope settings;
    tPointer<cMenuInitializer> menus;
    tPointer<cToolbarInitializer> toolbar;
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow(zebCore::cString("Main")));
    // The areas' own pictures are loaded on the main thread.
    tPointer<cUIManager> manager(new cUIManager(window));
    std::atomic<bool> done{false};
    std::thread startUp([&] {
        zebCore::cMemoryManager::getInstance();
        menus = new cMenuInitializer();
        toolbar = new cToolbarInitializer();
        application->setUIManager(manager);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        done = true;
    });
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 20s));
    startUp.join();
    ASSERT_NE(toolbar->getViewTemplatePopupButton(), nullptr);
    ASSERT_NE(menus->getViewSwitchingItem(), nullptr);

    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
    store->addActionEventListener(zebCore::cString("Go To Index"), heard, false);
    menus->getMenuBar()->getDisplayable()->set(true);
    zebPlatform::KitMenu& lesson = *menus->getLessonMenu()->getNativeMenu()->getNativeMenu();
    EXPECT_EQ(lesson.numberOfItems(), menus->getLessonMenu()->getMenuComponents()->size());
    EXPECT_TRUE(lesson.performActionForItemAtIndex(3));
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Go To Index"}));
    menus->getMenuBar()->getDisplayable()->set(false);
    store->removeActionEventListener(zebCore::cString("Go To Index"), heard);
    application->setUIManager(nullptr);
    manager = nullptr;
    toolbar = nullptr;
    menus = nullptr;
}
