/*
 * Checks what an input tool keeps track of: its attached components with their objects, its key
 * bindings, its switches and its parent. Components are attached first, and only an attached one
 * can become current, at which point the tool is told the object paired with it. The probe tool
 * records these objects and its cursor refreshes, so most tests act on the tool and then read the
 * record. Bindings are looked up by equal keys and show up in order in the display text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Application/cSystem.h"
#include "Core/Objects/cPoolScope.h"
#include "UI/support/ToolTestSupport.h"

using namespace toolTest;
using namespace zebUI;

namespace {

class InputToolTest : public ::testing::Test
{
protected:
    tPointer<cProbeTool> tool{new cProbeTool("Rotate", nullptr, &log)};
    tPointer<cComponent> view{new cComponent(false)};
    tPointer<cComponent> other{new cComponent(false)};
    tPointer<zebCore::cBoolean> area{new zebCore::cBoolean(false)};
    std::vector<std::string> log;
};

// Makes a new object on each call, so a lookup with its result can succeed only if combinations
// are compared by their keys and not by address. The temporary lives until the end of the full
// expression, long enough for the call it is passed to.
tPointer<cKeyCombination> keys(bool alt, bool control, bool shift, bool command)
{
    return tPointer<cKeyCombination>(new cKeyCombination(alt, control, shift, command));
}

} // namespace

TEST_F(InputToolTest, AnAttachedComponentBecomesCurrentAndItsObjectIsTold)
{
    // One component is paired with an object and the other with none, so the record can tell the
    // two apart.
    tool->addComponent(view.get(), area.get());
    tool->addComponent(other.get(), nullptr);
    EXPECT_TRUE(tool->setComponent(view.get()));
    EXPECT_EQ(tool->getComponent(), view.get());
    // The current component again tells its object again; one without an object tells null.
    EXPECT_TRUE(tool->setComponent(view.get()));
    EXPECT_TRUE(tool->setComponent(other.get()));
    EXPECT_EQ(tool->objects, (std::vector<zebCore::cObject*>{area.get(), area.get(), nullptr}));
}

TEST_F(InputToolTest, AComponentNotAttachedClearsTheCurrentOneAndGetsTheArrow)
{
    tool->addComponent(view.get(), area.get());
    tool->setComponent(view.get());
    // Empties the record, so that the later check covers the failed switch alone.
    tool->objects.clear();
    // Gives the component another cursor first; otherwise the arrow found afterwards might have
    // been there all along.
    other->setMouseCursor(cMouseCursorType::CROSSHAIR.get());
    EXPECT_FALSE(tool->setComponent(other.get()));
    EXPECT_EQ(tool->getComponent(), nullptr);
    EXPECT_EQ(other->getMouseCursor(), cMouseCursorType::ARROW.get());
    EXPECT_TRUE(tool->objects.empty());
    tool->setComponent(view.get());
    // Null ends the current component in the same way as an unattached one does.
    EXPECT_FALSE(tool->setComponent(nullptr));
    EXPECT_EQ(tool->getComponent(), nullptr);
}

TEST_F(InputToolTest, AttachingTheCurrentComponentAgainTellsTheGivenObjectAndKeepsTheOldPairing)
{
    tool->addComponent(view.get(), area.get());
    tool->setComponent(view.get());
    tool->objects.clear();
    // The view now has two entries, first with the area and then with null. Attaching tells the
    // object just given, here null, at once, but a refresh looks the view up again and finds the
    // first entry, so it tells the area.
    tool->addComponent(view.get(), nullptr);
    EXPECT_EQ(tool->objects, (std::vector<zebCore::cObject*>{nullptr}));
    tool->refreshComponentObject();
    EXPECT_EQ(tool->objects.back(), area.get());
    // Attached twice: one removal still leaves it attached.
    tool->removeComponent(view.get());
    EXPECT_EQ(tool->getComponent(), view.get());
    tool->refreshComponentObject();
    // The first removal took the older entry with the area, so the lookup now reaches the second
    // one and tells null. Only the second removal leaves the view unattached.
    EXPECT_EQ(tool->objects.back(), nullptr);
    EXPECT_TRUE(tool->setComponent(view.get()));
    tool->removeComponent(view.get());
    EXPECT_FALSE(tool->setComponent(view.get()));
}

TEST_F(InputToolTest, KeyBindingsAreFoundByEqualCombinationsAndRebindingMovesToTheEnd)
{
    tPointer<cProbeTool> pan(new cProbeTool("Pan", nullptr, nullptr));
    tPointer<cProbeTool> zoom(new cProbeTool("Zoom", nullptr, nullptr));
    tPointer<cProbeTool> move(new cProbeTool("Move", nullptr, nullptr));
    EXPECT_EQ(tool->getKeyBinding(keys(false, false, true, false).get()), nullptr); // no map yet
    // Removing before anything was ever bound must do nothing, both by keys and by tool.
    tool->removeKeyBinding(keys(false, false, true, false).get());
    tool->removeKeyBindings(pan.get());

    tool->addKeyBinding(pan.get(), keys(false, false, true, false).get());
    tool->addKeyBinding(zoom.get(), keys(true, false, false, false).get());
    // Shift already belongs to Pan. The new binding replaces it and is placed last, so the order
    // becomes Zoom, Move and not Move, Zoom.
    tool->addKeyBinding(move.get(), keys(false, false, true, false).get());
    // Same keys, another object, another order.
    tPointer<cKeyCombination> shift(new cKeyCombination());
    // Built key by key instead of through the flags, to show that the way a combination was made
    // does not affect equality.
    shift->add(cKeyType::SHIFT.get());
    EXPECT_EQ(tool->getKeyBinding(shift.get()), move.get());
    EXPECT_EQ(tool->getKeyBinding(keys(true, false, false, false).get()), zoom.get());
    // Alt and shift together match neither the binding for alt nor the one for shift: a partial
    // match is no match.
    EXPECT_EQ(tool->getKeyBinding(keys(true, false, true, false).get()), nullptr);
    EXPECT_EQ(tool->getKeyBinding(nullptr), nullptr);

    const zebCore::cString text = tool->getDisplayText();
    // The name is followed by one entry per binding, each with a space, the tool's name, a tab and
    // the key sign. Pan is absent because its only binding was replaced. The system's line
    // separator stands between entries, while the name is followed by a plain line feed.
    const std::string expected = std::string("Rotate\n Zoom\t\u2325") + zebCore::cSystem::getLineSeparator().toStdString() +
                                 " Move\t\u21E7";
    EXPECT_EQ(text.toStdString(), expected);

    tool->removeKeyBinding(keys(true, false, false, false).get());
    EXPECT_EQ(tool->getKeyBinding(keys(true, false, false, false).get()), nullptr);
    EXPECT_EQ(tool->getDisplayText().toStdString(), "Rotate\n Move\t\u21E7");
}

TEST_F(InputToolTest, RemovingEveryBindingOfAToolKeepsTheOthersInOrder)
{
    tPointer<cProbeTool> pan(new cProbeTool("Pan", nullptr, nullptr));
    tPointer<cProbeTool> zoom(new cProbeTool("Zoom", nullptr, nullptr));
    // The two tools alternate, with Pan at the first, middle and last of five places, so a removal
    // that skips an entry after deleting one, or misses an end, would leave a Pan binding behind.
    tool->addKeyBinding(pan.get(), keys(true, false, false, false).get());
    tool->addKeyBinding(zoom.get(), keys(false, true, false, false).get());
    tool->addKeyBinding(pan.get(), keys(false, false, true, false).get());
    tool->addKeyBinding(zoom.get(), keys(false, false, false, true).get());
    tool->addKeyBinding(pan.get(), keys(true, false, true, false).get());
    tool->removeKeyBindings(pan.get());
    EXPECT_EQ(tool->getKeyBinding(keys(true, false, false, false).get()), nullptr);
    EXPECT_EQ(tool->getKeyBinding(keys(false, false, true, false).get()), nullptr);
    EXPECT_EQ(tool->getKeyBinding(keys(true, false, true, false).get()), nullptr);
    EXPECT_EQ(tool->getDisplayText().toStdString(), "Rotate\n Zoom\t\u2303\n Zoom\t\u2318");
    // Nothing bound: the plain tool's text.
    tool->removeKeyBindings(zoom.get());
    EXPECT_EQ(tool->getDisplayText().toStdString(), "Rotate");
}

TEST_F(InputToolTest, NullArgumentsAreRefused)
{
    // Keeps the current flag object to compare addresses, as a refused null must not swap it for
    // another.
    tPointer<zebCore::cBoolean> busy(tool->getBusy());
    EXPECT_FALSE(tool->setBusy(nullptr));
    EXPECT_FALSE(tool->setInputEnabled(nullptr));
    EXPECT_EQ(tool->getBusy(), busy.get());
    tool->addComponent(nullptr, area.get());
    tool->removeComponent(nullptr);
    tool->addKeyBinding(nullptr, keys(true, false, false, false).get());
    tool->addKeyBinding(tool.get(), nullptr);
    EXPECT_EQ(tool->getKeyBinding(keys(true, false, false, false).get()), nullptr);
    tPointer<zebCore::cBoolean> shared(new zebCore::cBoolean(true));
    // The tool takes over the given object itself and not just its value, so others holding the
    // same object share the state.
    EXPECT_TRUE(tool->setBusy(shared.get()));
    EXPECT_EQ(tool->getBusy(), shared.get());
}

TEST_F(InputToolTest, TheCursorIsRefreshedOnlyWhileInputAndTheManagersMouseAreOn)
{
    // Counts the probe's log entries. The text begins with the name the fixture gave the tool, so
    // renaming the tool there means changing it here too.
    auto refreshes = [this] { return std::count(log.begin(), log.end(), "Rotate cursor"); };
    tool->refreshMouseCursor(); // no manager's switch: no condition
    EXPECT_EQ(refreshes(), 1);
    tool->getInputEnabled()->set(false);
    tool->refreshMouseCursor();
    EXPECT_EQ(refreshes(), 1);
    // Input is switched on again so that the manager's mouse switch is the only thing that can
    // hold back the next refresh.
    tool->getInputEnabled()->set(true);

    tPointer<cToolManager> manager(new cToolManager());
    // Being added to the manager's tools is what makes the tool subject to that manager's mouse
    // switch.
    manager->getTools()->add(tool.get());
    manager->getMouseEnabled()->set(false);
    tool->refreshMouseCursor();
    EXPECT_EQ(refreshes(), 1);
    manager->getMouseEnabled()->set(true);
    tool->refreshMouseCursor();
    EXPECT_EQ(refreshes(), 2);
}

TEST_F(InputToolTest, TheParentLinkIsWeak)
{
    {
        // Locals are destroyed in reverse order, so at the end of the block the parent's pointer
        // goes first and the pool scope after it. The tool must not have kept the parent alive,
        // and its link then reads as null instead of pointing at a destroyed object.
        const zebCore::cPoolScope pool;
        tPointer<cProbeTool> parent(new cProbeTool("Parent", nullptr, nullptr));
        EXPECT_TRUE(tool->setParentTool(parent.get()));
        EXPECT_EQ(tool->getParentTool(), parent.get());
    }
    EXPECT_EQ(tool->getParentTool(), nullptr);
    // Null is accepted here, unlike for the busy and input flags, because a tool may have no
    // parent.
    EXPECT_TRUE(tool->setParentTool(nullptr));
}

TEST_F(InputToolTest, TheBaseGestureAnswerSaysWhetherTheViewTakesGestureInput)
{
    tPointer<cGestureView> without(new cGestureView(false));
    tPointer<cGestureView> with(new cGestureView(true));
    tPointer<cGestureEvent> a(cGestureEvent::createTap(without.get(), 1, 1));
    tPointer<cGestureEvent> b(cGestureEvent::createTap(with.get(), 1, 1));
    // The two views differ only in the flag they were built with, so the flag alone decides
    // between the two answers.
    EXPECT_EQ(tool->baseGestureAnswer(a.get()), cGestureEventListener::RESULT_INPUT_UNAVAILABLE);
    EXPECT_EQ(tool->baseGestureAnswer(b.get()), cGestureEventListener::RESULT_NONE);
}
