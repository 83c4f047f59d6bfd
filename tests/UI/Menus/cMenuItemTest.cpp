// Menu items as action producers: their constructors, values and adaptor; check, text-toggle
// items and the Edit menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Text/cNativeLocalization.h"
#include "UI/Menus/cCheckMenuItem.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cTextToggleMenuItem.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cMacAppleMenuActionTarget.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/MenuTestSupport.h"

using namespace zebUI;
using namespace menuTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;

// The application whose store the Edit menu's items register with.
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

namespace {

class MenuItemTest : public MenuFixture
{
};

// Logs the item adaptor's callbacks; vetoes when asked.
class cItemLog : public cMenuItemListener, public uiTest::sCallbackLog
{
public:
    void enabledChanged(zebCore::cPropertyChangeEvent*) override { add("enabled"); }
    // The vetoable callbacks log their name and answer with the log's veto setting, so one switch
    // turns a listening adaptor into a refusing one.
    bool vetoableEnabledChange(zebCore::cPropertyChangeEvent*) override { return veto("vetoable enabled"); }
    void toggledChanged(zebCore::cPropertyChangeEvent*) override { add("toggled"); }
    bool vetoableToggledChange(zebCore::cPropertyChangeEvent*) override { return veto("vetoable toggled"); }
    void toggledChangeCancelled(zebCore::cPropertyChangeEvent*) override { add("toggled cancelled"); }
    void shortcutChanged(zebCore::cPropertyChangeEvent*) override { add("shortcut"); }
    void shiftModifierChanged(zebCore::cPropertyChangeEvent*) override { add("shift"); }
    bool vetoableShiftModifierChange(zebCore::cPropertyChangeEvent*) override { return veto("vetoable shift"); }
    void elevationRequiredChanged(zebCore::cPropertyChangeEvent*) override { add("elevation"); }
};

// Flattens a menu into a list that can be compared in one step, with "-" for each separator. A
// component that is not a menu item fails the cast and is listed by its text.
std::vector<std::string> texts(const cMenu* menu)
{
    std::vector<std::string> out;
    for (int i = 0; i < menu->getMenuComponents()->size(); ++i) {
        const auto* item = dynamic_cast<const cMenuItem*>(menu->getMenuComponents()->get(i));
        out.push_back(item != nullptr && item->isSeparator() ? "-" : menu->getMenuComponents()->get(i)->getMenuText()->toStdString());
    }
    return out;
}

// The localised text of a message number.
std::string msg(int number)
{
    // The pointer releases the localised string at the end of the statement, by which time the
    // returned std::string already holds its own copy. Looking texts up by number keeps the
    // expectations independent of the language in use.
    return tPointer<cString>(zebCore::cNativeLocalization::getLocalizedString(number))->toStdString();
}

} // namespace

TEST_F(MenuItemTest, ConstructorsMakeSeparatorsShortcutsAndCommands)
{
    // Without arguments the item is a separator. Its text and command are empty objects and not
    // null, and it still has a native component.
    tPointer<cMenuItem> separator(new cMenuItem());
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->getMenuText()->isEmpty());
    EXPECT_TRUE(separator->getActionCommand()->isEmpty());
    EXPECT_NE(separator->getNativeMenuComponent(), nullptr);

    struct sCase
    {
        const char* what;
        // A function and not a finished item, so each constructor runs inside the loop under the
        // trace of its own case.
        std::function<cMenuItem*()> make;
        const cKeyType* shortcut;
        bool shift;
        bool peer;
    } cases[] = {
        {"text", [] { return new cMenuItem(cString("Open")); }, nullptr, false, true},
        {"key name", [] { return new cMenuItem(cString("Open"), cString("A")); }, cKeyType::A.get(), false, true},
        {"unknown key name", [] { return new cMenuItem(cString("Open"), cString("Aa")); }, nullptr, false, true},
        {"key and shift", [] { return new cMenuItem(cString("Open"), cKeyType::Z.get(), true); }, cKeyType::Z.get(), true, true},
        {"key name and shift", [] { return new cMenuItem(cString("Open"), cString("period"), true); },
         cKeyType::PERIOD.get(), true, true},
        {"no peer", [] { return new cMenuItem(cString("Open"), nullptr, false, false); }, nullptr, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tPointer<cMenuItem> item(c.make());
        EXPECT_FALSE(item->isSeparator());
        // Compares pointers, since keys are shared objects. The name "Aa" belongs to no key, so
        // that item is created without a shortcut.
        EXPECT_EQ(item->getShortcut(), c.shortcut);
        EXPECT_EQ(item->getShiftModifier()->get(), c.shift);
        // The last case passes false as its fourth argument, and it is the one expected to have no
        // native component.
        EXPECT_EQ(item->getNativeMenuComponent() != nullptr, c.peer);
        // The command starts equal to the text, as an object of its own.
        EXPECT_TRUE(item->getActionCommand()->equals(*item->getMenuText()));
        // Two separate objects allow the text to change while the command keeps its value, which
        // the text-toggle items below depend on.
        EXPECT_NE(item->getActionCommand(), item->getMenuText());
        EXPECT_TRUE(item->getEnabled()->get());
        EXPECT_FALSE(item->getToggled()->get());
        EXPECT_FALSE(item->getElevationRequired()->get());
    }
}

TEST_F(MenuItemTest, EnabledFollowsTheFirstOperandAndTheSettersKeepTheirRules)
{
    tPointer<cMenuItem> item(new cMenuItem(cString("Save")));
    tPointer<cBoolean> condition(new cBoolean(false));
    EXPECT_TRUE(item->setEnabled(condition.get()));
    EXPECT_FALSE(item->getEnabled()->get());
    // The item follows the boolean it was given: setting that object is enough, with no second
    // call to setEnabled.
    condition->set(true);
    EXPECT_TRUE(item->getEnabled()->get());
    // Null is a valid value here and the item then reads as enabled. The three setters below
    // refuse null and answer false.
    EXPECT_TRUE(item->setEnabled(nullptr));
    EXPECT_TRUE(item->getEnabled()->get());
    EXPECT_FALSE(item->setToggled(nullptr));
    EXPECT_FALSE(item->setShiftModifier(nullptr));
    EXPECT_FALSE(item->setElevationRequired(nullptr));
    // A value of another class counts as null in the reflective setters.
    EXPECT_FALSE(item->setPropertyValue(cMenuItem::TOGGLED_PROPERTY, new cString("x")));
    // Follows from the rule for null above: a wrong class is accepted for the enabled value but
    // refused for the toggled one.
    EXPECT_TRUE(item->setPropertyValue(cMenuItem::ENABLED_PROPERTY, new cString("x")));
    // The shortcut goes through the const pair of reflective methods, because the key constants
    // are handed out as pointers to const.
    EXPECT_TRUE(item->setConstPropertyValue(cMenuItem::SHORTCUT_PROPERTY, cKeyType::C.get()));
    EXPECT_EQ(item->getShortcut(), cKeyType::C.get());
    EXPECT_EQ(item->getConstPropertyValue(cMenuItem::SHORTCUT_PROPERTY), cKeyType::C.get());
    EXPECT_EQ(item->getPropertyValue(cMenuItem::TOGGLED_PROPERTY), item->getToggled());
    EXPECT_EQ(item->getPropertyValue(cMenuComponent::MENU_TEXT_PROPERTY), item->getMenuText());
    // The item's own getter does not answer for the producer's property and returns null, although
    // the item does have an action command.
    EXPECT_EQ(item->getPropertyValue(cActionEventProducer::ACTION_COMMAND_PROPERTY), nullptr);
}

TEST_F(MenuItemTest, TheAdaptorRoutesEachValueAndEachReplacementToItsCallback)
{
    tPointer<cMenuItem> item(new cMenuItem(cString("Save")));
    tPointer<cItemLog> log(new cItemLog());
    log->setMenuItem(item.get());
    log->setEnabledListenerEnabled(true);
    log->setToggledListenerEnabled(true);
    // Toggled is the one value with its veto bit on, so a "vetoable" entry is expected for it
    // alone.
    log->setToggledVetoListenerEnabled(true);
    log->setShortcutListenerEnabled(true);
    log->setShiftModifierListenerEnabled(true);
    log->setElevationRequiredListenerEnabled(true);
    // The rows share one item and run in order, so each starts from the state the previous one
    // left. Replacing the toggled object logs "toggled" without asking for a veto. The row after
    // it sets the new object, which shows that the adaptor has moved over to it.
    struct sCase
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> heard;
    } cases[] = {
        {"enabled value", [&] { item->setEnabled(new cBoolean(false)); }, {"enabled"}},
        {"toggled value", [&] { item->getToggled()->set(true); }, {"vetoable toggled", "toggled"}},
        {"toggled replaced", [&] { item->setToggled(new cBoolean(false)); }, {"toggled"}},
        {"the new toggled", [&] { item->getToggled()->set(true); }, {"vetoable toggled", "toggled"}},
        {"shortcut, also the same", [&] { item->setShortcut(item->getShortcut()); }, {"shortcut"}},
        {"shift value", [&] { item->getShiftModifier()->set(true); }, {"shift"}},
        {"shift replaced", [&] { item->setShiftModifier(new cBoolean(false)); }, {"shift"}},
        {"elevation", [&] { item->getElevationRequired()->set(true); }, {"elevation"}},
        {"text", [&] { item->setMenuText(new cString("other")); }, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each change, so that a row is compared with its own callbacks and not
        // with those of earlier rows.
        log->names.clear();
        c.change();
        EXPECT_EQ(log->names, c.heard);
    }
    // A veto keeps the value; with only the veto bit the change itself is not told.
    log->setToggledListenerEnabled(false);
    log->vetoes = true;
    log->names.clear();
    // The value is true at this point, left so by the row "the new toggled". The refused change
    // must leave it true.
    item->getToggled()->set(false);
    EXPECT_TRUE(item->getToggled()->get());
    // The veto is asked for once, and neither "toggled" nor "toggled cancelled" follows.
    EXPECT_EQ(log->names, (std::vector<std::string>{"vetoable toggled"}));
}

TEST_F(MenuItemTest, ACheckItemStartsUncheckedAndNotRadio)
{
    tPointer<cCheckMenuItem> check(new cCheckMenuItem(cString("Grid"), cKeyType::G.get()));
    EXPECT_FALSE(check->getRadioCheck()->get());
    EXPECT_FALSE(check->getToggled()->get());
    EXPECT_FALSE(check->isSeparator());
    EXPECT_EQ(check->getShortcut(), cKeyType::G.get());
    // Like the toggled value, the radio setting refuses null.
    EXPECT_FALSE(check->setRadioCheck(nullptr));
    // Without arguments a check item is a separator, just like the plain menu item.
    tPointer<cCheckMenuItem> byRegistry(new cCheckMenuItem());
    EXPECT_TRUE(byRegistry->isSeparator());
}

TEST_F(MenuItemTest, ATextToggleItemSwapsTextAndCommandWithItsToggledValue)
{
    tPointer<cTextToggleMenuItem> item(new cTextToggleMenuItem(cString("Show Labels")));
    tPointer<cString> hide(new cString("Hide Labels"));
    item->setToggledText(hide.get());
    // Shows the state as "text / command", so each expectation below covers both values at once.
    auto state = [&] { return item->getMenuText()->toStdString() + " / " + item->getActionCommand()->toStdString(); };
    // Giving the second text while the item is untoggled changes neither the visible text nor the
    // command.
    EXPECT_EQ(state(), "Show Labels / Show Labels");
    item->getToggled()->set(true);
    // The visible text becomes the toggled one, while the command holds the text that is not
    // shown.
    EXPECT_EQ(state(), "Hide Labels / Show Labels");
    item->getToggled()->set(false);
    // Back in the untoggled state the two have traded places, so the command is now "Hide Labels"
    // and no longer the original "Show Labels".
    EXPECT_EQ(state(), "Show Labels / Hide Labels");
    item->getToggled()->set(true);
    EXPECT_EQ(state(), "Hide Labels / Show Labels");
    // A new text replaces the one shown, and the command equal to it follows.
    item->getToggled()->set(false);
    EXPECT_EQ(state(), "Show Labels / Hide Labels");
    // The item is untoggled, so the new toggled text is stored without being shown. The command
    // still carries the old one.
    item->setToggledText(new cString("Conceal Labels"));
    EXPECT_EQ(state(), "Show Labels / Hide Labels");
    // The untoggled text is the visible one at this point, so its replacement shows at once.
    item->setUntoggledText(new cString("Reveal Labels"));
    EXPECT_EQ(state(), "Reveal Labels / Hide Labels");
    // A replaced toggled boolean counts as a change.
    item->setToggled(new cBoolean(true));
    // The command "Hide Labels" equals neither "Reveal Labels" nor "Conceal Labels" any more, and
    // the toggle leaves it as it is.
    EXPECT_EQ(state(), "Conceal Labels / Hide Labels");
    // A fixed command is never touched.
    tPointer<cTextToggleMenuItem> fixed(new cTextToggleMenuItem(cString("Play")));
    fixed->setToggledText(new cString("Pause"));
    // Changes the command object in place to a value that matches neither text, which takes it out
    // of the swapping.
    fixed->getActionCommand()->set(cString("Play Sound"));
    fixed->getToggled()->set(true);
    EXPECT_EQ(fixed->getMenuText()->toStdString() + " / " + fixed->getActionCommand()->toStdString(), "Pause / Play Sound");
}

TEST_F(MenuItemTest, TheEditMenuHoldsItsStandardItemsInOrder)
{
    tPointer<cEditMenu> full(cEditMenu::createEditMenu(true));
    // Passing true puts Undo, Redo and a separator in front, which makes nine entries against the
    // six of the plain menu further down.
    EXPECT_EQ(texts(full.get()), (std::vector<std::string>{msg(116), msg(117), "-", msg(112), msg(113), msg(114), msg(534), "-", msg(115)}));
    struct sExpected
    {
        cMenuItem* item;
        // Commands are fixed words, unlike the localised texts above, so listeners can be
        // registered under the same name in any language.
        const char* command;
        const cKeyType* key;
        bool shift;
    } expected[] = {
        {full->getUndoItem(), "Undo", cKeyType::Z.get(), false},
        {full->getRedoItem(), "Redo", cKeyType::Z.get(), true},
        {full->getCutItem(), "Cut", cKeyType::X.get(), false},
        {full->getCopyItem(), "Copy", cKeyType::C.get(), false},
        {full->getPasteItem(), "Paste", cKeyType::V.get(), false},
        {full->getDeleteItem(), "Delete", cKeyType::FORWARD_DELETE.get(), false},
        {full->getSelectAllItem(), "Select All", cKeyType::A.get(), false},
    };
    for (const sExpected& e : expected) {
        SCOPED_TRACE(e.command);
        // Stops the test before a missing item is dereferenced in the lines below.
        ASSERT_NE(e.item, nullptr);
        EXPECT_EQ(e.item->getActionCommand()->toStdString(), e.command);
        // Undo and Redo share the Z key, and the shift flag checked next is what separates them.
        EXPECT_EQ(e.item->getShortcut(), e.key);
        EXPECT_EQ(e.item->getShiftModifier()->get(), e.shift);
    }
    tPointer<cEditMenu> plain(cEditMenu::createEditMenu(false));
    EXPECT_EQ(texts(plain.get()), (std::vector<std::string>{msg(112), msg(113), msg(114), msg(534), "-", msg(115)}));
    // A menu made without Undo answers null for that slot.
    EXPECT_EQ(plain->getUndoItem(), nullptr);
    // Setting a slot's item again moves it to the end; null empties the slot.
    plain->setCutItem(plain->getCutItem());
    // Cut goes from index 0 to index 5, while the other entries and the separator keep their
    // order.
    EXPECT_EQ(texts(plain.get()), (std::vector<std::string>{msg(113), msg(114), msg(534), "-", msg(115), msg(112)}));
    plain->setCutItem(nullptr);
    EXPECT_EQ(plain->getCutItem(), nullptr);
    // Emptying the slot also takes the item out of the menu, not just out of the getter.
    EXPECT_EQ(texts(plain.get()), (std::vector<std::string>{msg(113), msg(114), msg(534), "-", msg(115)}));
    // Given texts, as objects or copies.
    tPointer<cString> text(new cString("Undo Move"));
    tPointer<cMenuItem> undo(cEditMenu::createUndoMenuItem(text.get()));
    // The overload that takes a pointer uses that very string object as its text.
    EXPECT_EQ(undo->getMenuText(), text.get());
    tPointer<cMenuItem> copy(cEditMenu::createCopyMenuItem(cString("Copy Link")));
    EXPECT_EQ(copy->getMenuText()->toStdString(), "Copy Link");
    // A custom text has no effect on the command, so "Copy Link" is still handled as "Copy".
    EXPECT_EQ(copy->getActionCommand()->toStdString(), "Copy");
}

TEST_F(MenuItemTest, TheEditMenusItemsRegisterWithTheApplicationsStore)
{
    appTest::cTestApplication* application = appTest::application();
    ASSERT_NE(application, nullptr);
    // The store is handed back through this pointer, and the assertion below makes sure it was
    // filled before it is used.
    tPointer<cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    ASSERT_TRUE(store);
    const char* commands[] = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    // Asks for producer 0, 1, 2 and so on under one command until the store answers null. The
    // index that fails is the number registered.
    auto count = [&](const char* command) {
        int n = 0;
        while (store->getActionEventProducer(cString(command), n, false) != nullptr)
            ++n;
        return n;
    };
    // The store belongs to the application and may already hold producers, so the test measures
    // the increase and not the totals.
    std::vector<int> before;
    for (const char* command : commands)
        before.push_back(count(command));
    // Both menus stay alive until the end of the test, because their items are counted and fired
    // below.
    tPointer<cEditMenu> full(cEditMenu::createEditMenu(true));
    tPointer<cEditMenu> plain(cEditMenu::createEditMenu(false));
    // Undo and Redo are the first two commands and exist in the full menu alone, so their counts
    // rise by 1. The other five are in both menus and rise by 2.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(count(commands[i]), before[i] + (i < 2 ? 1 : 2)) << commands[i];
    // A listener registered under "Cut" hears both menus' Cut items.
    tPointer<cHeard> heard(new cHeard());
    // Both items exist before the listener is added, so it must also reach producers that
    // registered earlier.
    store->addActionEventListener(cString("Cut"), heard.get(), false);
    full->getCutItem()->fireActionPerformed();
    plain->getCutItem()->fireActionPerformed();
    // One entry for each menu's item: a single listener under the command serves both.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Cut", "Cut"}));
    // The store outlives this test, so the listener is taken out again and cannot hear events
    // fired by later ones.
    store->removeActionEventListener(cString("Cut"), heard.get());
}

// The application menu's About item tells the listeners stored for "About" with an event of no
// source: the action is the menu's, not the application object's.
TEST_F(MenuItemTest, TheAboutItemTellsTheStoredListenersWithAnEventOfNoSource)
{
    appTest::cTestApplication* application = appTest::application();
    ASSERT_NE(application, nullptr);
    tPointer<cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    ASSERT_TRUE(store);
    // Keeps the command and the source of each event side by side, so entry i in both lists
    // belongs to the same event.
    struct cSources : public cActionEventListener
    {
        void actionPerformed(const cActionEvent* event) override
        {
            commands.push_back(event->getActionCommand()->toStdString());
            // A null source is stored like any other, which separates an event without a source
            // from no event at all.
            sources.push_back(event->getSource());
        }
        std::vector<std::string> commands;
        std::vector<const zebCore::cEventProducer*> sources;
    };
    tPointer<cSources> heard(new cSources());
    // The listener must be in the store before about() runs, since the event reaches it from
    // there.
    store->addActionEventListener(cString("About"), heard.get(), false);
    // The target is a temporary created with null and gone after this statement. Its listeners
    // come from the application's store.
    cMacAppleMenuActionTarget(nullptr).about();
    // Removed before the checks, so the store is left as it was found even when an expectation
    // fails.
    store->removeActionEventListener(cString("About"), heard.get());
    EXPECT_EQ(heard->commands, (std::vector<std::string>{"About"}));
    // Exactly one entry, and it is null: the event arrived once and named no producer.
    EXPECT_EQ(heard->sources, (std::vector<const zebCore::cEventProducer*>{nullptr}));
}
