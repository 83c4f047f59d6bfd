/*
 * Checks how keystrokes in a window become key events and who hears them. The fixture puts a
 * focused child panel into the root and logs both, so an unhandled key leaves two entries, the
 * child's before the root's. A "beep" counted by the presenter shows that the kit got the key back
 * because no listener handled it. The tests cover modifiers, odd texts, handled keys and
 * switched-off events.
 */
#include <gtest/gtest.h>

#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
namespace KitModifier = zebPlatform::KitModifier;
using zebPlatform::KitInput::flagsChanged;
using zebPlatform::KitInput::keyDown;

namespace {

// Holds copies of the event's values, so the entries stay valid after the event is gone.
struct sKey
{
    std::string who;
    std::string type;
    int keyCode;
    std::string key;
    bool alt, control, shift, command;
};

class cKeyLog : public cKeyEventListener
{
public:
    cKeyLog(std::vector<sKey>* log, std::string name, bool handles = false)
        : mLog(log)
        , mName(std::move(name))
        , mHandles(handles)
    {
    }
    // An event may come without a key; its name is then logged as an empty string. The return
    // value tells the sender whether the key was handled.
    bool keyEventOccurred(const cKeyEvent* e) override
    {
        mLog->push_back({mName, e->getType()->getName()->toStdString(), e->getKeyCode(),
                         e->getKey() ? e->getKey()->getName()->toStdString() : "", e->isAlt(), e->isControl(),
                         e->isShift(), e->isCommand()});
        return mHandles;
    }

private:
    std::vector<sKey>* mLog;
    std::string mName;
    bool mHandles;
};

// A child input panel in the root, focused by a click.
class KeyEventTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first, as the window and root used below belong to it. The panel
        // has to be in the tree and shown before the click can give it the focus.
        UiFixture::SetUp();
        child = new cInputPanel();
        setBounds(child.get(), 10, 10, 50, 50);
        add(root.get(), child.get());
        show();
        zebPlatform::KitInput::click(*window, at(child.get(), 5, 5));
        child->addKeyEventListener(&childLog);
        root->addKeyEventListener(&rootLog);
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& k : log)
            out.push_back(k.who + " " + k.type + " " + k.key);
        return out;
    }
    // Declared before the two listeners, whose initializers take its address.
    std::vector<sKey> log;
    cKeyLog childLog{&log, "child"};
    cKeyLog rootLog{&log, "root"};
    zebTypes::tPointer<cInputPanel> child;
};

} // namespace

TEST_F(KeyEventTest, ATypedKeyClimbsToTheRootWithItsModifiers)
{
    // The keystroke gives two entries, first the focused child's, then its parent's.
    keyDown(*window, "a", KitModifier::SHIFT | KitModifier::OPTION);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].who, "child");
    EXPECT_EQ(log[0].type, "typed");
    EXPECT_EQ(log[0].keyCode, 'a');
    EXPECT_EQ(log[0].key, "a");
    EXPECT_TRUE(log[0].alt);
    EXPECT_TRUE(log[0].shift);
    EXPECT_FALSE(log[0].control);
    EXPECT_FALSE(log[0].command);
    EXPECT_EQ(log[1].who, "root");
    // Nobody handled it: the kit passed it on to the end of the chain.
    EXPECT_EQ(presenter->count("beep"), 1);
}

TEST_F(KeyEventTest, CommandKeysAreNotReportedAndGoOn)
{
    keyDown(*window, "q", KitModifier::COMMAND);
    // Neither the child nor the root hears a key held with command; the beep shows that it went on
    // to the kit.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(presenter->count("beep"), 1);
}

TEST_F(KeyEventTest, TextOfTwoUnitsHasNoKeyAndEmptyTextCodeZero)
{
    // Three keystrokes give six entries, so 0, 2 and 4 are the child's. Two units report the code
    // of the first one and no key, and empty text reports code 0.
    keyDown(*window, std::u16string(u"ab"));
    keyDown(*window, std::u16string());
    keyDown(*window, std::u16string(1, char16_t(0xF700)));
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].keyCode, 'a');
    EXPECT_EQ(log[0].key, "");
    EXPECT_EQ(log[2].keyCode, 0);
    EXPECT_EQ(log[2].key, "");
    EXPECT_EQ(log[4].key, "up");
}

TEST_F(KeyEventTest, ModifierChangesNameTheHighestHeldAndOnlyTheLastRelease)
{
    // Press shift, then control, release control, release shift.
    flagsChanged(*window, KitModifier::SHIFT);
    // Each call passes the full set of modifiers held after the change, not the one that moved.
    // Going back to shift alone is therefore reported as "pressed shift", and just the change to
    // none counts as a release.
    flagsChanged(*window, KitModifier::SHIFT | KitModifier::CONTROL);
    flagsChanged(*window, KitModifier::SHIFT);
    flagsChanged(*window, 0);
    // Hides the fixture's panel of the same name within this test.
    std::vector<std::string> child;
    for (const auto& k : log)
        if (k.who == "child")
            child.push_back(k.type + " " + k.key);
    EXPECT_EQ(child, (std::vector<std::string>{"pressed shift", "pressed control", "pressed shift", "released shift"}));
    EXPECT_TRUE(log[0].shift);
    EXPECT_FALSE(log[0].control);
    EXPECT_EQ(log[0].keyCode, static_cast<int>(KitModifier::SHIFT));
}

TEST_F(KeyEventTest, HandledKeysStillReachEveryListenerAndStopTheKit)
{
    // Handling does not end the delivery: the second listener and the root still get the key. It
    // does keep the kit from passing the key on, hence no beep.
    cKeyLog first(&log, "first", true);
    cKeyLog second(&log, "second");
    child->removeKeyEventListener(&childLog);
    child->addKeyEventListener(&first);
    child->addKeyEventListener(&second);
    keyDown(*window, "x");
    EXPECT_EQ(types(), (std::vector<std::string>{"first typed x", "second typed x", "root typed x"}));
    EXPECT_EQ(presenter->count("beep"), 0);
}

TEST_F(KeyEventTest, SwitchedOffKeyEventsReachNobodyAbove)
{
    // Switching off the focused child silences the root as well, although the root's own key
    // events are still on.
    child->getKeyEventsEnabled()->set(false);
    keyDown(*window, "x");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(presenter->count("beep"), 1);
    child->getKeyEventsEnabled()->set(true);
    // The third switch stands for the key events. They were turned on again just above, so the
    // silence now comes from this call.
    child->disableEvents(false, false, true, false);
    keyDown(*window, "x");
    EXPECT_TRUE(log.empty());
    child->enableEvents(false, false, true, false);
    keyDown(*window, "x");
    // The child's and the root's entry for the last keystroke; the two earlier ones left none.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(KeyEventTest, ListenersComeAndGo)
{
    cKeyEventProducer producer;
    EXPECT_FALSE(producer.hasKeyEventListeners());
    cKeyLog one(&log, "one");
    producer.addKeyEventListener(&one);
    // A null listener is not stored: once the real one is removed, the producer reports having
    // none.
    producer.addKeyEventListener(nullptr);
    EXPECT_TRUE(producer.hasKeyEventListeners());
    producer.removeKeyEventListener(&one);
    EXPECT_FALSE(producer.hasKeyEventListeners());
    // With no listener left, even null arguments are answered with a plain false.
    EXPECT_FALSE(producer.fireKeyEvent(nullptr, nullptr));
    EXPECT_FALSE(producer.setKeyEventsEnabled(nullptr));
}
