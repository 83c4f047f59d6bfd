#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Component/cPanel.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/ToolTestSupport.h"
#include "UI/support/WindowTestSupport.h"

using namespace toolTest;
using namespace zebUI;

// Tool managers look for the main window of the folder's application singleton (registered by
// the tool panel component's test).

namespace {

// A manager with three selectable input tools a, b and c, registered in that order.
class ToolManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto* tool : {a.get(), b.get(), c.get()})
            manager->getTools()->add(tool);
        log.clear();
    }
    // Which of a, b and c are selected and which enabled, as "sel/en" letters.
    std::string states() const
    {
        std::string selected;
        std::string enabled;
        for (const auto* tool : {a.get(), b.get(), c.get()}) {
            const char name = static_cast<char>('a' + (tool == b.get()) + 2 * (tool == c.get()));
            if (tool->getSelected()->get())
                selected += name;
            if (tool->getEnabled()->get())
                enabled += name;
        }
        return selected + "/" + enabled;
    }

    std::vector<std::string> log;
    tPointer<cTestToolManager> manager{new cTestToolManager()};
    tPointer<cProbeTool> a{new cProbeTool("a", nullptr, &log)};
    tPointer<cProbeTool> b{new cProbeTool("b", nullptr, &log)};
    tPointer<cProbeTool> c{new cProbeTool("c", nullptr, &log)};
};

} // namespace

TEST_F(ToolManagerTest, TheFirstSelectableToolIsSelectedAndEnabled)
{
    EXPECT_EQ(states(), "a/a");
    EXPECT_EQ(manager->getSelectedTool(), a.get());
    EXPECT_EQ(manager->getEnabledTool(), a.get());
    EXPECT_EQ(manager->getSelectionList()->size(), 3);
    EXPECT_EQ(manager->getSelectionList()->getSelectedObject(), a.get());
    EXPECT_EQ(manager->getDefaultTool(), nullptr);
}

TEST_F(ToolManagerTest, SelectingAToolSwitchesTheOtherOff)
{
    EXPECT_TRUE(manager->selectTool(b.get()));
    EXPECT_EQ(states(), "b/b");
    EXPECT_EQ(manager->getEnabledTool(), b.get());
    EXPECT_EQ(manager->getSelectionList()->getSelectedObject(), b.get());
    // Through the selection list's index.
    manager->getSelectionList()->getSelectedIndex()->set(2);
    EXPECT_EQ(states(), "c/c");
    EXPECT_EQ(manager->getSelectedTool(), c.get());
    // Directly through the boolean.
    a->getSelected()->set(true);
    EXPECT_EQ(states(), "a/a");
    EXPECT_EQ(manager->getSelectedTool(), a.get());
    // Already selected: still true.
    EXPECT_TRUE(manager->selectTool(a.get()));
}

TEST_F(ToolManagerTest, SwitchingTheSelectedToolOffFallsBackToTheDefaultOrIsRefused)
{
    // No default tool: refused.
    a->getSelected()->set(false);
    EXPECT_EQ(states(), "a/a");
    manager->setDefaultTool(c.get());
    EXPECT_EQ(states(), "a/a"); // nothing selected at once
    a->getSelected()->set(false);
    EXPECT_EQ(states(), "c/c");
    EXPECT_EQ(manager->getSelectedTool(), c.get());
    EXPECT_EQ(manager->getEnabledTool(), c.get());
    // The default tool itself cannot be switched off.
    c->getSelected()->set(false);
    EXPECT_EQ(states(), "c/c");
    // Without a default again, nothing falls back.
    manager->setDefaultTool(nullptr);
    b->getSelected()->set(true);
    b->getSelected()->set(false);
    EXPECT_EQ(states(), "b/b");
}

TEST_F(ToolManagerTest, AToolThatCannotBeSelectedStaysOutOfTheSelection)
{
    tPointer<cProbeTool> identify(new cProbeTool("identify", nullptr, &log, {.selectable = false}));
    manager->getTools()->add(identify.get());
    EXPECT_EQ(manager->getSelectionList()->size(), 3);
    EXPECT_FALSE(manager->selectTool(identify.get()));
    EXPECT_FALSE(manager->selectTool(nullptr));
    EXPECT_FALSE(identify->getSelected()->get());
    // Its boolean is not watched: setting it changes nothing in the manager.
    identify->getSelected()->set(true);
    EXPECT_EQ(manager->getSelectedTool(), a.get());
    EXPECT_EQ(manager->getEnabledTool(), a.get());
    EXPECT_TRUE(a->getSelected()->get());
}

TEST_F(ToolManagerTest, TheHooksRunInOrderWhenTheSelectionMoves)
{
    manager->selectTool(b.get());
    // b chooses itself and is enabled, the manager switches a off, the group deselects a.
    EXPECT_EQ(log, (std::vector<std::string>{"b selected on", "b enabled on", "a enabled off", "a selected off"}));
}

TEST_F(ToolManagerTest, RequestsWhileTheEnabledToolIsBusyWaitAndTheLastOneWins)
{
    a->getBusy()->set(true);
    EXPECT_FALSE(manager->setEnabledTool(b.get()));
    EXPECT_FALSE(manager->setEnabledTool(c.get()));
    EXPECT_EQ(manager->getEnabledTool(), a.get());
    log.clear();
    a->getBusy()->set(false);
    EXPECT_EQ(manager->getEnabledTool(), c.get());
    EXPECT_EQ(log, (std::vector<std::string>{"a enabled off", "c enabled on"}));
    // Done waiting: busy again and free again changes nothing.
    c->getBusy()->set(true);
    c->getBusy()->set(false);
    EXPECT_EQ(manager->getEnabledTool(), c.get());
    // A null request clears a waiting one.
    c->getBusy()->set(true);
    manager->setEnabledTool(a.get());
    manager->setEnabledTool(nullptr);
    c->getBusy()->set(false);
    EXPECT_EQ(manager->getEnabledTool(), c.get());
    EXPECT_FALSE(manager->setEnabledTool(nullptr));
}

TEST_F(ToolManagerTest, EnablingTheEnabledToolAgainSwitchesItOffAndOn)
{
    EXPECT_TRUE(manager->setEnabledTool(a.get()));
    EXPECT_EQ(log, (std::vector<std::string>{"a enabled off", "a enabled on"}));
    // Another tool enabled leaves the selection alone.
    EXPECT_TRUE(manager->setEnabledTool(c.get()));
    EXPECT_EQ(states(), "a/c");
    EXPECT_EQ(manager->getSelectedTool(), a.get());
}

TEST_F(ToolManagerTest, RemovingAToolUnregistersItBeforeItLeaves)
{
    manager->setDefaultTool(b.get());
    manager->getTools()->remove(b.get());
    EXPECT_EQ(manager->getSelectionList()->size(), 2);
    EXPECT_EQ(manager->getSelectionList()->indexOf(b.get()), -1);
    // Out of the group and unwatched: selecting it moves nothing.
    b->getSelected()->set(true);
    EXPECT_EQ(manager->getSelectedTool(), a.get());
    EXPECT_TRUE(a->getSelected()->get());
    // The default tool stays as it was set.
    EXPECT_EQ(manager->getDefaultTool(), b.get());
}

TEST_F(ToolManagerTest, UnregisteringLeavesTheEnabledSelectedAndPendingToolsAsTheyAre)
{
    a->getBusy()->set(true);
    manager->setEnabledTool(c.get());
    manager->getTools()->remove(c.get()); // the pending tool
    manager->setEnabledTool(b.get());
    manager->getTools()->remove(b.get()); // the pending tool again
    EXPECT_EQ(manager->getEnabledTool(), a.get());
    a->getBusy()->set(false);
    EXPECT_EQ(manager->getEnabledTool(), b.get());

    // The only selectable tool left, selected and enabled, leaves: still named as such.
    manager->setEnabledTool(a.get());
    manager->getTools()->remove(a.get());
    EXPECT_EQ(manager->getSelectedTool(), a.get());
    EXPECT_EQ(manager->getEnabledTool(), a.get());
    EXPECT_TRUE(a->getSelected()->get());
}

TEST_F(ToolManagerTest, ReplacingAnElementOfTheListRegistersTheNewTool)
{
    tPointer<cProbeTool> d(new cProbeTool("d", nullptr, &log, {.gestures = true}));
    auto* list = dynamic_cast<zebCore::cArrayList<cTool*>*>(manager->getTools());
    ASSERT_NE(list, nullptr);
    list->set(1, d.get());
    EXPECT_EQ(manager->getSelectionList()->indexOf(b.get()), -1);
    EXPECT_NE(manager->getSelectionList()->indexOf(d.get()), -1);
    EXPECT_TRUE(manager->selectTool(d.get()));
    EXPECT_FALSE(a->getSelected()->get());
}

TEST_F(ToolManagerTest, ReplacingTheListMovesEveryRegistration)
{
    tPointer<zebCore::cList<cTool*>> old(manager->getTools());
    tPointer<zebCore::cArrayList<cTool*>> tools(new zebCore::cArrayList<cTool*>(0));
    tPointer<cProbeTool> d(new cProbeTool("d", nullptr, &log));
    tools->add(c.get());
    tools->add(d.get());
    EXPECT_FALSE(manager->setTools(nullptr));
    EXPECT_TRUE(manager->setTools(tools.get()));
    EXPECT_EQ(manager->getTools(), tools.get());
    EXPECT_EQ(manager->getSelectionList()->size(), 2);
    // The old list is no longer followed, the new one is.
    old->remove(c.get());
    EXPECT_NE(manager->getSelectionList()->indexOf(c.get()), -1);
    tPointer<cProbeTool> e(new cProbeTool("e", nullptr, &log));
    tools->add(e.get());
    EXPECT_EQ(manager->getSelectionList()->size(), 3);
    EXPECT_TRUE(manager->selectTool(e.get()));
    EXPECT_EQ(manager->getEnabledTool(), e.get());
    // The same list again registers its tools once more, no more than once in the selection.
    EXPECT_TRUE(manager->setTools(tools.get()));
    EXPECT_EQ(manager->getSelectionList()->size(), 3);
}

TEST_F(ToolManagerTest, ThePlainToolTakesPartInSelectionOnly)
{
    tPointer<cPlainTool> plain(new cPlainTool("plain"));
    manager->getTools()->add(plain.get());
    EXPECT_TRUE(manager->selectTool(plain.get()));
    EXPECT_EQ(manager->getEnabledTool(), plain.get());
    EXPECT_TRUE(plain->getEnabled()->get());
    EXPECT_FALSE(a->getEnabled()->get());
}

TEST_F(ToolManagerTest, TheComponentMovesTheListenersAndGoesToEveryInputTool)
{
    tPointer<cComponent> first(new cComponent(false));
    tPointer<cGestureView> second(new cGestureView());
    a->addComponent(first.get(), nullptr);
    b->addComponent(second.get(), nullptr);
    EXPECT_TRUE(manager->setComponent(first.get()));
    EXPECT_EQ(a->getComponent(), first.get());
    EXPECT_EQ(b->getComponent(), nullptr);
    EXPECT_TRUE(first->hasMouseEventListeners());
    EXPECT_TRUE(first->hasMouseMotionEventListeners());
    // a is enabled and has a component: it refreshes its cursor.
    EXPECT_EQ(log.back(), "a cursor");

    log.clear();
    EXPECT_TRUE(manager->setComponent(second.get()));
    EXPECT_FALSE(first->hasMouseEventListeners());
    EXPECT_FALSE(first->hasMouseMotionEventListeners());
    EXPECT_TRUE(second->hasGestureEventListeners());
    EXPECT_EQ(b->getComponent(), second.get());
    EXPECT_EQ(a->getComponent(), nullptr);
    // a has no component there: the view shows the arrow.
    EXPECT_EQ(second->getMouseCursor(), cMouseCursorType::ARROW.get());
    EXPECT_EQ(std::count(log.begin(), log.end(), "a cursor"), 0);

    EXPECT_TRUE(manager->setComponent(nullptr));
    EXPECT_EQ(manager->getComponent(), nullptr);
    EXPECT_FALSE(second->hasGestureEventListeners());
    EXPECT_FALSE(second->hasMouseEventListeners());
    EXPECT_EQ(b->getComponent(), nullptr);
}

TEST_F(ToolManagerTest, EnablingAToolRefreshesItsCursorOrShowsTheArrow)
{
    tPointer<cComponent> view(new cComponent(false));
    b->addComponent(view.get(), nullptr);
    manager->setComponent(view.get());
    log.clear();
    manager->selectTool(b.get());
    EXPECT_EQ(std::count(log.begin(), log.end(), "b cursor"), 1);
    view->setMouseCursor(cMouseCursorType::CROSSHAIR.get());
    manager->selectTool(c.get());
    EXPECT_EQ(view->getMouseCursor(), cMouseCursorType::ARROW.get());
}

TEST_F(ToolManagerTest, TheMouseSwitchIsSharedWithEveryInputTool)
{
    tPointer<zebCore::cBoolean> off(new zebCore::cBoolean(false));
    EXPECT_FALSE(manager->setMouseEnabled(nullptr));
    EXPECT_TRUE(manager->setMouseEnabled(off.get()));
    EXPECT_EQ(manager->getMouseEnabled(), off.get());
    log.clear();
    c->refreshMouseCursor();
    EXPECT_TRUE(log.empty());
    off->set(true);
    c->refreshMouseCursor();
    EXPECT_EQ(log, (std::vector<std::string>{"c cursor"}));
}

TEST(ToolManagerClassTest, IsMadeByNameWithItsProperties)
{
    const zebCore::cClass* c = cToolManager::ZEB_CLASS;
    tPointer<zebCore::cObject> made(c->createInstance());
    ASSERT_NE(dynamic_cast<cToolManager*>(made.get()), nullptr);
    EXPECT_EQ(cToolManager::TOOLS_PROPERTY->getName().toStdString(), "tools");
    EXPECT_EQ(cToolManager::ENABLED_TOOL_PROPERTY->getName().toStdString(), "enabled tool");
    EXPECT_EQ(cToolManager::SELECTED_TOOL_PROPERTY->getName().toStdString(), "selected tool");
    EXPECT_EQ(cToolManager::MOUSE_ENABLED_PROPERTY->getName().toStdString(), "mouse enabled");
    // A plain object: nothing through reflection.
    EXPECT_EQ(made->getPropertyValue(cToolManager::TOOLS_PROPERTY), nullptr);
}

TEST(ToolManagerMainWindowTest, AManagerHearsTheKeysOfTheMainWindowItWasMadeUnder)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    appTest::cTestApplication* application = appTest::application();
    ASSERT_NE(application, nullptr);
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow());
    tPointer<cPanel> inside(new cPanel());
    window->getComponents()->add(inside.get());
    tPointer<cProbeTool> first(new cProbeTool("first", cKeyType::F.get(), nullptr));
    tPointer<cProbeTool> second(new cProbeTool("second", cKeyType::S.get(), nullptr));
    auto typed = [&](const cKeyType* key) {
        tPointer<cKeyEvent> event(keyEvent(inside.get(), cKeyEventType::TYPED.get(), key));
        return inside->fireKeyEvent(event.get(), inside.get());
    };

    // Made before there is a main window: it hears none of its keys.
    tPointer<cTestToolManager> early(new cTestToolManager());
    early->getTools()->add(first.get());
    early->getTools()->add(second.get());
    application->setMainWindow(window.get());
    EXPECT_FALSE(typed(cKeyType::S.get()));
    EXPECT_EQ(early->getSelectedTool(), first.get());
    early->getTools()->clear();

    // Made under it: a shortcut typed anywhere in the window selects its tool.
    tPointer<cTestToolManager> manager(new cTestToolManager());
    manager->getTools()->add(first.get());
    manager->getTools()->add(second.get());
    EXPECT_TRUE(typed(cKeyType::S.get()));
    EXPECT_EQ(manager->getSelectedTool(), second.get());
    // Once the manager is gone the window's keys reach nobody.
    manager->getTools()->clear();
    manager = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(typed(cKeyType::F.get()));
    application->setMainWindow(nullptr);
    appTest::releaseSingletons();
}
