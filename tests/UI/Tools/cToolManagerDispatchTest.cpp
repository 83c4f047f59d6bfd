#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Menus/cNativeKeyMap.h"
#include "UI/support/ToolTestSupport.h"
#include "UI/support/UiTestSupport.h"

using namespace toolTest;
using namespace zebUI;

namespace {

// A manager on a view that produces gestures, with the selected tool "sel", a tool "alt" and
// the always-on tools "gestures" (every gesture) and "mice" (every mouse event).
class ToolDispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto* tool : {sel.get(), bound.get(), gestures.get(), mice.get()})
            manager->getTools()->add(tool);
        manager->setComponent(view.get());
        view->addKeyEventListener(manager->keyListener());
        log.clear();
    }
    void mouse(const cMouseEventType* type) { view->fireMouseEvent(mouseEvent(view.get(), type)); }
    void motion(const cMouseEventType* type) { view->fireMouseMotionEvent(mouseEvent(view.get(), type)); }
    unsigned gesture() { return view->fireGestureEvent(cGestureEvent::createTap(view.get(), 1, 1)); }
    bool key(const cKeyEventType* type, const cKeyType* key, bool alt = false, bool shift = false, bool extra = false)
    {
        return view->fireKeyEvent(keyEvent(view.get(), type, key, alt, false, shift, false, extra), view.get());
    }

    std::vector<std::string> log;
    tPointer<cTestToolManager> manager{new cTestToolManager()};
    tPointer<cGestureView> view{new cGestureView()};
    tPointer<cProbeTool> sel{new cProbeTool("sel", cKeyType::S.get(), &log, {.gestureAnswer = 1})};
    tPointer<cProbeTool> bound{new cProbeTool("alt", cKeyType::Z.get(), &log, {.gestureAnswer = 4})};
    tPointer<cProbeTool> gestures{
        new cProbeTool("gestures", nullptr, &log, {.selectable = false, .gestures = true, .gestureAnswer = 16})};
    tPointer<cProbeTool> mice{new cProbeTool("mice", nullptr, &log, {.selectable = false, .mouse = true})};
};

} // namespace

TEST_F(ToolDispatchTest, MouseEventsGoToTheEnabledToolThenToTheAlwaysOnTools)
{
    sel->setParentTool(bound.get()); // parents hear no mouse events
    mouse(cMouseEventType::PRESSED.get());
    motion(cMouseEventType::DRAGGED.get());
    EXPECT_EQ(log, (std::vector<std::string>{"sel mouse pressed", "mice mouse pressed", "sel motion dragged",
                                             "mice motion dragged"}));
    // The always-on tool enabled hears each event once.
    manager->setEnabledTool(mice.get());
    log.clear();
    mouse(cMouseEventType::RELEASED.get());
    EXPECT_EQ(log, (std::vector<std::string>{"mice mouse released"}));
}

TEST_F(ToolDispatchTest, WithTheMouseSwitchedOffOnlyGesturesAndKeysGetThrough)
{
    manager->getMouseEnabled()->set(false);
    mouse(cMouseEventType::PRESSED.get());
    motion(cMouseEventType::MOVED.get());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(gesture(), 1u);
    EXPECT_TRUE(key(cKeyEventType::TYPED.get(), cKeyType::Z.get()));
    EXPECT_EQ(manager->getSelectedTool(), bound.get());
}

TEST_F(ToolDispatchTest, WithoutAnEnabledToolNothingHearsTheMouseOrGestures)
{
    tPointer<cTestToolManager> empty(new cTestToolManager());
    tPointer<cGestureView> other(new cGestureView());
    empty->getTools()->add(gestures.get());
    empty->getTools()->add(mice.get());
    empty->setComponent(other.get());
    other->fireMouseEvent(mouseEvent(other.get(), cMouseEventType::PRESSED.get()));
    EXPECT_EQ(other->fireGestureEvent(cGestureEvent::createTap(other.get(), 1, 1)), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(ToolDispatchTest, GesturesGoToTheAlwaysOnToolsFirstAndTheParentChainAnswers)
{
    tPointer<cProbeTool> grandparent(new cProbeTool("grandparent", nullptr, &log, {.gestureAnswer = 2}));
    sel->setParentTool(bound.get());
    bound->setParentTool(grandparent.get());
    EXPECT_EQ(gesture(), 1u | 4u | 2u); // the always-on tool's 16 is dropped
    EXPECT_EQ(log, (std::vector<std::string>{"gestures gesture", "sel gesture", "alt gesture", "grandparent gesture"}));
    // The always-on tool enabled hears it once, as the enabled tool.
    manager->setEnabledTool(gestures.get());
    log.clear();
    EXPECT_EQ(gesture(), 16u);
    EXPECT_EQ(log, (std::vector<std::string>{"gestures gesture"}));
    // An enabled tool that is no input tool answers nothing.
    tPointer<cPlainTool> plain(new cPlainTool("plain"));
    manager->getTools()->add(plain.get());
    manager->selectTool(plain.get());
    log.clear();
    EXPECT_EQ(gesture(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"gestures gesture"}));
}

TEST_F(ToolDispatchTest, ATypedShortcutSelectsItsToolInEitherCase)
{
    const cKeyType* small = cNativeKeyMap::getKeyType('z');
    const cKeyType* capital = cNativeKeyMap::getKeyType('Z');
    ASSERT_NE(small, nullptr);
    ASSERT_NE(capital, nullptr);
    struct sCase
    {
        const cKeyType* key;
        bool extra;
        bool answer;
        cTool* selected;
    };
    const sCase cases[] = {
        {small, false, true, bound.get()},
        {capital, false, true, bound.get()},
        {cNativeKeyMap::getKeyType('s'), false, true, sel.get()},
        {cNativeKeyMap::getKeyType('q'), false, false, sel.get()}, // no tool's shortcut
        {nullptr, false, false, sel.get()},                        // no key
        {small, true, false, sel.get()},                           // the fifth flag
    };
    for (const sCase& c : cases) {
        manager->selectTool(sel.get());
        EXPECT_EQ(key(cKeyEventType::TYPED.get(), c.key, false, false, c.extra), c.answer);
        EXPECT_EQ(manager->getSelectedTool(), c.selected);
    }
    // Pressed and released keys never select.
    EXPECT_FALSE(key(cKeyEventType::PRESSED.get(), small));
    EXPECT_EQ(manager->getSelectedTool(), sel.get());
}

TEST_F(ToolDispatchTest, TheFirstToolWithTheShortcutEndsTheSearchEvenWhenItCannotBeSelected)
{
    tPointer<cProbeTool> identify(new cProbeTool("identify", cKeyType::X.get(), &log, {.selectable = false}));
    tPointer<cProbeTool> cut(new cProbeTool("cut", cKeyType::X.get(), &log));
    manager->getTools()->insert(0, identify.get());
    manager->getTools()->add(cut.get());
    EXPECT_TRUE(key(cKeyEventType::TYPED.get(), cKeyType::X.get()));
    EXPECT_EQ(manager->getSelectedTool(), sel.get());
    EXPECT_FALSE(cut->getSelected()->get());
}

TEST_F(ToolDispatchTest, HoldingABoundModifierHandsTheInputOverUntilItIsReleased)
{
    sel->addKeyBinding(bound.get(), new cKeyCombination(true, false, false, false));
    // A typed key that matches no shortcut answers false, whatever the selected tool binds.
    EXPECT_FALSE(key(cKeyEventType::TYPED.get(), cKeyType::Q.get(), true));
    EXPECT_EQ(manager->getEnabledTool(), sel.get());

    EXPECT_FALSE(key(cKeyEventType::PRESSED.get(), cKeyType::SHIFT.get(), false, true)); // not bound
    EXPECT_EQ(manager->getEnabledTool(), sel.get());
    EXPECT_FALSE(key(cKeyEventType::PRESSED.get(), cKeyType::ALT.get(), true));
    EXPECT_EQ(manager->getEnabledTool(), bound.get());
    EXPECT_EQ(manager->getSelectedTool(), sel.get());
    EXPECT_TRUE(sel->getSelected()->get());
    mouse(cMouseEventType::PRESSED.get());
    EXPECT_EQ(log.front(), "sel enabled off");
    EXPECT_EQ(log.back(), "mice mouse pressed");
    EXPECT_NE(std::find(log.begin(), log.end(), "alt mouse pressed"), log.end());

    EXPECT_FALSE(key(cKeyEventType::RELEASED.get(), cKeyType::ALT.get()));
    EXPECT_EQ(manager->getEnabledTool(), sel.get());
    EXPECT_TRUE(sel->getEnabled()->get());
    EXPECT_FALSE(bound->getEnabled()->get());
}

TEST_F(ToolDispatchTest, BusyToolsDelayTheHandOverBothWays)
{
    sel->addKeyBinding(bound.get(), new cKeyCombination(true, false, false, false));
    // A press while the selected tool is busy is ignored.
    sel->getBusy()->set(true);
    key(cKeyEventType::PRESSED.get(), cKeyType::ALT.get(), true);
    sel->getBusy()->set(false);
    EXPECT_EQ(manager->getEnabledTool(), sel.get());
    // A release while the bound tool is busy gives the input back once it is done.
    key(cKeyEventType::PRESSED.get(), cKeyType::ALT.get(), true);
    bound->getBusy()->set(true);
    key(cKeyEventType::RELEASED.get(), cKeyType::ALT.get());
    EXPECT_EQ(manager->getEnabledTool(), bound.get());
    bound->getBusy()->set(false);
    EXPECT_EQ(manager->getEnabledTool(), sel.get());
}

TEST_F(ToolDispatchTest, ASelectedToolThatIsNoInputToolBindsNothing)
{
    tPointer<cPlainTool> plain(new cPlainTool("plain"));
    manager->getTools()->add(plain.get());
    manager->selectTool(plain.get());
    EXPECT_FALSE(key(cKeyEventType::PRESSED.get(), cKeyType::ALT.get(), true));
    EXPECT_EQ(manager->getEnabledTool(), plain.get());
}

namespace {

// The same through the headless kit: modifier and typed keys on a focused view of a window.
class ToolKeyInputTest : public uiTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        view = showInputPanel(10, 10, 50, 50);
        zebPlatform::KitInput::click(*window, at(view.get(), 5, 5));
        root->addKeyEventListener(manager->keyListener());
        manager->getTools()->add(move.get());
        manager->getTools()->add(pan.get());
        manager->getTools()->add(zoom.get());
        move->addKeyBinding(pan.get(), new cKeyCombination(false, false, true, false));
    }
    void TearDown() override
    {
        root->removeKeyEventListener(manager->keyListener());
        UiFixture::TearDown();
    }

    tPointer<uiTest::cInputPanel> view;
    tPointer<cTestToolManager> manager{new cTestToolManager()};
    tPointer<cProbeTool> move{new cProbeTool("move", cKeyType::M.get(), nullptr)};
    tPointer<cProbeTool> pan{new cProbeTool("pan", cKeyType::P.get(), nullptr)};
    tPointer<cProbeTool> zoom{new cProbeTool("zoom", cKeyType::Z.get(), nullptr)};
};

} // namespace

TEST_F(ToolKeyInputTest, ShiftHeldHandsTheInputToTheBoundToolAndItsReleaseGivesItBack)
{
    namespace KitModifier = zebPlatform::KitModifier;
    zebPlatform::KitInput::flagsChanged(*window, KitModifier::SHIFT);
    EXPECT_EQ(manager->getEnabledTool(), pan.get());
    EXPECT_EQ(manager->getSelectedTool(), move.get());
    zebPlatform::KitInput::flagsChanged(*window, 0);
    EXPECT_EQ(manager->getEnabledTool(), move.get());
    // Another modifier is bound to nothing.
    zebPlatform::KitInput::flagsChanged(*window, KitModifier::OPTION);
    EXPECT_EQ(manager->getEnabledTool(), move.get());
    zebPlatform::KitInput::flagsChanged(*window, 0);
}

TEST_F(ToolKeyInputTest, TypedShortcutsInEitherCaseSelectTools)
{
    zebPlatform::KitInput::keyDown(*window, "z");
    EXPECT_EQ(manager->getSelectedTool(), zoom.get());
    zebPlatform::KitInput::keyDown(*window, "P", zebPlatform::KitModifier::SHIFT);
    EXPECT_EQ(manager->getSelectedTool(), pan.get());
    EXPECT_EQ(manager->getEnabledTool(), pan.get());
    // Handled: the kit does not beep for it.
    EXPECT_EQ(presenter->count("beep"), 0);
    zebPlatform::KitInput::keyDown(*window, "k");
    EXPECT_EQ(manager->getSelectedTool(), pan.get());
    EXPECT_EQ(presenter->count("beep"), 1);
}
