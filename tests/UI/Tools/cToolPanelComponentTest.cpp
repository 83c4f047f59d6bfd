/*
 * Checks how a tool panel entry ties a name, a visibility boolean and an optional tool to the
 * component that shows them. The first tests call plain, toggle-button and image-button entries
 * directly and compare pointers, because what matters is often that two objects share one boolean
 * rather than hold equal values. The last two place the buttons in a real window and click them,
 * following a press to the entry, to a store listener or to the tool manager. The application
 * class registered at the top also serves the tool manager's tests.
 */
#include <gtest/gtest.h>

#include "Platform/Kit/KitButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Tools/cImageButtonToolPanelComponent.h"
#include "UI/Tools/cToggleButtonToolPanelComponent.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/ToolTestSupport.h"

// Registered once for the folder's tests: cToolManagerTest.cpp also calls appTest::application()
// and relies on this line, so moving or dropping it affects those tests too.
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

using namespace controlsTest;
using namespace toolTest;
using namespace zebUI;

namespace {

std::u16string units(const zebCore::cString* text)
{
    // The length is passed explicitly, so the result does not depend on a terminator. The cast
    // relies on the string's characters being 16 bits wide.
    return std::u16string(reinterpret_cast<const char16_t*>(text->getCharacters()), text->length());
}

// An image-button entry that notes the buttons it is told were pressed.
class cPressedEntry : public cImageButtonToolPanelComponent
{
public:
    using cImageButtonToolPanelComponent::cImageButtonToolPanelComponent;
    // Replaces the inherited hook without calling it, so a press is only recorded here.
    void buttonPressed(cComponent* button) override { pressed.push_back(button); }
    // In order of pressing; the buttons are not owned, they belong to their entries.
    std::vector<cComponent*> pressed;
};

using ToolPanelEntryTest = ControlsFixture;

} // namespace

TEST(ToolPanelEntry, ANewEntryIsVisibleWithoutATool)
{
    tPointer<cPanelEntry> entry(new cPanelEntry("Zoom"));
    EXPECT_EQ(units(entry->getName()), u"Zoom");
    EXPECT_TRUE(entry->getVisible()->get());
    EXPECT_EQ(entry->getTool(), nullptr);
    // Null is refused, so the entry keeps a boolean that callers can read without a check.
    EXPECT_FALSE(entry->setVisible(nullptr));
    // Reflection answers the three properties and passes the others on.
    EXPECT_EQ(entry->getPropertyValue(cToolPanelComponent::NAME_PROPERTY), entry->getName());
    EXPECT_EQ(entry->getPropertyValue(cToolPanelComponent::VISIBLE_PROPERTY), entry->getVisible());
    // Null here because no tool is set, while the next line gets null because the property is not
    // the entry's own.
    EXPECT_EQ(entry->getPropertyValue(cToolPanelComponent::TOOL_PROPERTY), nullptr);
    // cComponent's visible property is a different object from cToolPanelComponent's, so the entry
    // does not answer it although it has a visibility itself.
    EXPECT_EQ(entry->getPropertyValue(cComponent::VISIBLE_PROPERTY), nullptr);
    EXPECT_FALSE(entry->setPropertyValue(cComponent::VISIBLE_PROPERTY, entry->getVisible()));
}

TEST(ToolPanelEntry, TheToolsDisplayTextIsTheToolTipAndTheHookHearsItsSelection)
{
    tPointer<cPanelEntry> entry(new cPanelEntry("Pan"));
    // Only this tool has a shortcut. Its tool tip becomes the name, a tab and the key's character,
    // while "Zoom" below stays a bare name.
    tPointer<cProbeTool> pan(new cProbeTool("Pan", cKeyType::UP.get(), nullptr));
    tPointer<cProbeTool> zoom(new cProbeTool("Zoom", nullptr, nullptr));
    EXPECT_TRUE(entry->setTool(pan.get()));
    EXPECT_EQ(units(entry->getComponent()->getToolTipText()), u"Pan\t\uF700");
    // Binding counts as a call of its own, so an entry bound to an already selected tool can show
    // that at once.
    EXPECT_EQ(entry->toolStateCalls, 1);
    pan->getSelected()->set(true);
    EXPECT_EQ(entry->toolStateCalls, 2);
    // Through reflection, to another tool: the former one is no longer heard.
    EXPECT_TRUE(entry->setPropertyValue(cToolPanelComponent::TOOL_PROPERTY, static_cast<zebCore::cEventProducer*>(zoom.get())));
    EXPECT_EQ(entry->getTool(), zoom.get());
    EXPECT_EQ(units(entry->getComponent()->getToolTipText()), u"Zoom");
    // The count stands at 3 by now: binding pan, selecting pan, binding zoom. A listener left
    // behind on pan would make it 4.
    pan->getSelected()->set(false);
    EXPECT_EQ(entry->toolStateCalls, 3);
    EXPECT_TRUE(entry->setTool(nullptr));
    EXPECT_EQ(units(entry->getComponent()->getToolTipText()), u"");
    // Unbinding was the fourth call. Selecting zoom afterwards must not add a fifth.
    zoom->getSelected()->set(true);
    EXPECT_EQ(entry->toolStateCalls, 4);
    // Something that is no tool unbinds.
    entry->setTool(zoom.get());
    // The name is a string, not a tool, yet the call returns true: a value of the wrong type is
    // treated like null instead of being refused.
    EXPECT_TRUE(entry->setPropertyValue(cToolPanelComponent::TOOL_PROPERTY, entry->getName()));
    EXPECT_EQ(entry->getTool(), nullptr);
}

TEST(ToolPanelEntry, AToggleButtonEntryIsABezellessToggleButtonTitledBelowItsPicture)
{
    tPointer<cToggleButtonToolPanelComponent> entry(new cToggleButtonToolPanelComponent("Zoom"));
    auto* button = dynamic_cast<cImageToggleButton*>(entry->getComponent());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(units(button->getText()), u"Zoom");
    EXPECT_EQ(button->getTextAlignment(), cVerticalAlignmentType::BOTTOM.get());
    EXPECT_FALSE(button->getDrawBackground()->get());
    // The same object, not an equal value: the entry hands out the button's own boolean.
    EXPECT_EQ(entry->getToggleState(), button->getToggleState());
    // The picture set: only a toggle button's counts.
    EXPECT_EQ(entry->getImageSet(), nullptr);
    tPointer<cImageToggleButtonImageSet> set(new cImageToggleButtonImageSet("ZoomToggled", "ZoomNormal", "", ""));
    entry->setImageSet(set.get());
    EXPECT_EQ(entry->getImageSet(), set.get());
    EXPECT_EQ(button->getImageSet(), set.get());
    // Set behind the entry's back. The entry must then answer null, since this set is not of the
    // toggle button's kind.
    button->setImageSet(new cImageButtonImageSet("Speaker", "", "", ""));
    EXPECT_EQ(entry->getImageSet(), nullptr);
    // The title keeps the first name.
    EXPECT_TRUE(entry->setName(new zebCore::cString("Magnify")));
    EXPECT_EQ(units(entry->getName()), u"Magnify");
    EXPECT_EQ(units(button->getText()), u"Zoom");
    // So does the button's visibility: the entry's boolean is its own.
    EXPECT_TRUE(entry->setVisible(new zebCore::cBoolean(false)));
    // Unlike the image-button entry below, hiding this entry leaves its button's boolean
    // untouched.
    EXPECT_FALSE(entry->getVisible()->get());
    EXPECT_TRUE(button->getVisible()->get());
}

TEST(ToolPanelEntry, AToggleButtonSharesItsToolsSelectedStateUntilUnbound)
{
    tPointer<cToggleButtonToolPanelComponent> entry(new cToggleButtonToolPanelComponent("Zoom"));
    tPointer<cProbeTool> zoom(new cProbeTool("Zoom", nullptr, nullptr));
    // Starts true so that it can be told from the off state the entry gets when its tool is
    // unbound.
    tPointer<zebCore::cBoolean> own(new zebCore::cBoolean(true));
    EXPECT_FALSE(entry->setToggleState(nullptr));
    EXPECT_TRUE(entry->setToggleState(own.get()));
    EXPECT_EQ(entry->getToggleState(), own.get());

    entry->setTool(zoom.get());
    // Pointer equality is the point: with one shared boolean, a pressed button selects the tool
    // and a selected tool presses the button, with nothing to copy between them.
    EXPECT_EQ(entry->getToggleState(), zoom->getSelected()) << "one state for the button and the tool";
    EXPECT_FALSE(entry->setToggleState(own.get())) << "the state belongs to the tool";
    EXPECT_EQ(entry->getToggleState(), zoom->getSelected());
    zoom->getSelected()->set(true);
    EXPECT_TRUE(entry->getToggleState()->get());

    // zoom is on at this moment and so is the former own state. The off state found below is
    // therefore neither of them, but a new boolean.
    entry->setTool(nullptr);
    EXPECT_NE(entry->getToggleState(), zoom->getSelected());
    EXPECT_FALSE(entry->getToggleState()->get()) << "a state of its own, off";
    EXPECT_TRUE(entry->setToggleState(own.get()));
    // zoom goes off while own is on, so a button still tied to the tool would read false here.
    zoom->getSelected()->set(false);
    EXPECT_TRUE(entry->getToggleState()->get()) << "no longer following the former tool";
}

TEST(ToolPanelEntry, AnImageButtonEntryIsABezellessButtonTitledBelowItsPictureAndShownAsTheEntry)
{
    // One way of constructing an entry, with the button kind and the action command expected from
    // it.
    struct sCase
    {
        const char* what;
        tPointer<cImageButtonToolPanelComponent> entry;
        bool toggle;
        std::u16string command;
    };
    // The meaning of a bool depends on its place: as second argument it asks for a toggle button,
    // as third, after a command, it says whether the command is published. An empty command falls
    // back to the name.
    sCase cases[] = {
        {"name only", new cImageButtonToolPanelComponent("Reset"), false, u"Reset"},
        {"own command", new cImageButtonToolPanelComponent("Reset", "resetView", false), false, u"resetView"},
        {"empty command", new cImageButtonToolPanelComponent("Reset", "", false), false, u"Reset"},
        {"toggle", new cImageButtonToolPanelComponent("Reset", true), true, u"Reset"},
        {"plain", new cImageButtonToolPanelComponent("Reset", false), false, u"Reset"},
    };
    for (sCase& c : cases) {
        auto* button = dynamic_cast<cImageButton*>(c.entry->getComponent());
        ASSERT_NE(button, nullptr) << c.what;
        // The cast above succeeds for both kinds, since a toggle button is also an image button;
        // this second cast tells them apart.
        EXPECT_EQ(dynamic_cast<cImageToggleButton*>(button) != nullptr, c.toggle) << c.what;
        EXPECT_EQ(units(button->getText()), u"Reset") << c.what;
        EXPECT_EQ(units(button->getActionCommand()), c.command) << c.what;
        EXPECT_EQ(button->getTextAlignment(), cVerticalAlignmentType::BOTTOM.get()) << c.what;
        EXPECT_FALSE(button->getDrawBackground()->get()) << c.what;
        // Entry and button share one boolean, so hiding the entry needs no extra step to hide the
        // button.
        EXPECT_EQ(button->getVisible(), c.entry->getVisible()) << c.what;
    }
    cImageButtonToolPanelComponent* entry = cases[0].entry.get();
    auto* button = dynamic_cast<cImageButton*>(entry->getComponent());
    // Hidden with its entry, also through reflection; null changes nothing.
    EXPECT_TRUE(entry->setPropertyValue(cToolPanelComponent::VISIBLE_PROPERTY, new zebCore::cBoolean(false)));
    EXPECT_FALSE(button->getVisible()->get());
    EXPECT_EQ(button->getVisible(), entry->getVisible());
    EXPECT_FALSE(entry->setVisible(nullptr));
    // A string is refused here and the old boolean stays, whereas the tool property takes a wrong
    // type as null.
    EXPECT_FALSE(entry->setPropertyValue(cToolPanelComponent::VISIBLE_PROPERTY, entry->getName()));
    EXPECT_EQ(button->getVisible(), entry->getVisible());
    // A new name is the title and the command.
    EXPECT_TRUE(entry->setName(new zebCore::cString("Home")));
    EXPECT_EQ(units(button->getText()), u"Home");
    EXPECT_EQ(units(button->getActionCommand()), u"Home");
    // No name: the entry takes it, the button keeps its title and command.
    EXPECT_TRUE(entry->setName(nullptr));
    EXPECT_EQ(entry->getName(), nullptr);
    EXPECT_EQ(units(button->getText()), u"Home");
    EXPECT_EQ(units(button->getActionCommand()), u"Home");
    // Any picture set.
    tPointer<cImageButtonImageSet> set(new cImageButtonImageSet("Speaker", "", "", ""));
    entry->setImageSet(set.get());
    EXPECT_EQ(entry->getImageSet(), set.get());
}

TEST_F(ToolPanelEntryTest, PressingAnImageButtonReachesTheEntryOrThePublishedCommandsListeners)
{
    // Made from a name alone, so it is unpublished and its command is "Reset".
    tPointer<cPressedEntry> heard(new cPressedEntry("Reset"));
    // The third argument publishes the command "goHome", which sends presses to the store's
    // listeners instead of to the entry.
    tPointer<cPressedEntry> published(new cPressedEntry("Home", "goHome", true));
    // The buttons span 10 to 70 and 100 to 160 across, so a click on the centre of one cannot hit
    // the other.
    auto* heardButton = place(dynamic_cast<cImageButton*>(heard->getComponent()), 10, 10, 60, 40);
    auto* publishedButton = place(dynamic_cast<cImageButton*>(published->getComponent()), 100, 10, 60, 40);
    tPointer<cActionEventProducerStore> store;
    appTest::application()->getActionEventProducerStore(store);
    store->addActionEventListener("goHome", recorder.get(), false);
    // Listening for "Reset" as well makes the later check meaningful: the unpublished press has a
    // listener waiting in the store and still must not reach it.
    store->addActionEventListener("Reset", recorder.get(), false);
    show();

    KitInput::click(*window, centreOf(heardButton));
    EXPECT_EQ(heard->pressed, std::vector<cComponent*>{heardButton});
    KitInput::click(*window, centreOf(publishedButton));
    EXPECT_TRUE(published->pressed.empty()) << "a published button is not heard by its entry";
    EXPECT_EQ(recorder->commands, std::vector<std::string>{"goHome"}) << "the unpublished one reaches no store listener";

    // Presses of other buttons are not the entry's.
    tPointer<cActionEvent> other(new cActionEvent(static_cast<cActionEventProducer*>(publishedButton), "goHome"));
    // Handed over directly, bypassing the window. The entry has to compare the event's source with
    // its own button, so the count stays at 1.
    heard->actionPerformed(other.get());
    EXPECT_EQ(heard->pressed.size(), 1u);
    // The store was reached through the application singleton, so the singletons are released
    // before another test uses them.
    appTest::releaseSingletons();
}

TEST_F(ToolPanelEntryTest, PressingAToolsButtonSelectsItAndSelectingItElsewherePressesTheButton)
{
    tPointer<cTestToolManager> manager(new cTestToolManager());
    tPointer<cProbeTool> zoom(new cProbeTool("Zoom", nullptr, nullptr));
    tPointer<cProbeTool> move(new cProbeTool("Move", nullptr, nullptr));
    // The order matters: the manager selects the first selectable tool it is given, here zoom.
    manager->getTools()->add(zoom.get());
    manager->getTools()->add(move.get());
    tPointer<cToggleButtonToolPanelComponent> zoomEntry(new cToggleButtonToolPanelComponent("Zoom"));
    tPointer<cToggleButtonToolPanelComponent> moveEntry(new cToggleButtonToolPanelComponent("Move"));
    zoomEntry->setTool(zoom.get());
    moveEntry->setTool(move.get());
    cComponent* zoomButton = place(zoomEntry->getComponent(), 10, 10, 50, 40);
    cComponent* moveButton = place(moveEntry->getComponent(), 70, 10, 50, 40);
    show();
    // Reads the state of the native view rather than the boolean, which proves that a change got
    // as far as the screen; it needs the window to be shown first.
    auto stateOf = [&](cComponent* button) { return viewOf<zebPlatform::KitButton>(button)->state(); };
    namespace KitCellState = zebPlatform::KitCellState;
    EXPECT_EQ(stateOf(zoomButton), KitCellState::ON) << "the first tool is selected";

    // The click turns on the boolean shared with move. The manager hears that, enables move and
    // switches zoom's boolean off, which releases the other button.
    KitInput::click(*window, centreOf(moveButton));
    EXPECT_EQ(manager->getSelectedTool(), move.get());
    EXPECT_EQ(manager->getEnabledTool(), move.get());
    EXPECT_EQ(stateOf(moveButton), KitCellState::ON);
    EXPECT_EQ(stateOf(zoomButton), KitCellState::OFF);
    // Pressing the selected tool's button again keeps it selected.
    KitInput::click(*window, centreOf(moveButton));
    // The second click tries to turn move off. With no default tool to fall back on, the manager
    // refuses and the button has to return to on.
    EXPECT_EQ(manager->getSelectedTool(), move.get());
    EXPECT_EQ(stateOf(moveButton), KitCellState::ON);

    // The other direction: no click, only the manager changing the booleans the buttons share.
    manager->selectTool(zoom.get());
    EXPECT_EQ(stateOf(zoomButton), KitCellState::ON);
    EXPECT_EQ(stateOf(moveButton), KitCellState::OFF);
}
