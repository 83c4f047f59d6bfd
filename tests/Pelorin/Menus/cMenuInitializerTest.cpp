// The menu bar: its menus in order with the Window menu's place, each menu's items (texts,
// commands, keys, check marks) as the feature switches leave them, the items disabled while a
// lesson installs, check and toggle items sharing their options, commands reaching the
// listeners stored under their names, the view-switching item, and the font size menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Menus/cFontMenu.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Menus/cNativeMenu.h"
#include "UI/support/MenuTestSupport.h"
#include "Utilities/Collections/cConcatenatedList.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace menuInitializerTest {

// Whether the application's action store holds the item under its command.
bool registered(zebUI::cMenuItem* item)
{
    // Several producers can share a command, so the index runs on until the store gives null, and
    // the item is compared by address. Another item with the same command does not count.
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    zebUI::cApplication::getInstance()->getActionEventProducerStore(store);
    for (int i = 0;; ++i) {
        zebUI::cActionEventProducer* producer = store->getActionEventProducer(*item->getActionCommand(), i, false);
        if (producer == nullptr)
            return false;
        if (producer == item)
            return true;
    }
}

// "text | command" for an item registered under its command, "text [x]" for a check item that
// is on, "-" for a
// separator, "text >" followed by the submenu's lines indented by two spaces; keys as
// "<key>" or "<shift key>", " (off)" while disabled.
void describe(zebUI::cMenuContainer* menu, std::vector<std::string>& lines, const std::string& indent)
{
    // The parts of a line come in a fixed order: text, mark, command, key, disabled state. Save
    // Lesson As reads as its text followed by " | Save Lesson As <shift S>". Tests that cut lines
    // apart or look at their ends depend on this order.
    zebCore::cList<zebUI::cMenuComponent*>* components = menu->getMenuComponents();
    for (int i = 0; i < components->size(); ++i) {
        zebUI::cMenuComponent* component = components->get(i);
        // A submenu is caught before the item cast and gives only its title, so its own enabled
        // state does not show. Its lines are counted in the result, which is why an index into the
        // lines can differ from an index into the menu's components.
        if (auto* submenu = dynamic_cast<zebUI::cMenu*>(component)) {
            lines.push_back(indent + submenu->getMenuText()->toStdString() + " >");
            describe(submenu, lines, indent + "  ");
            continue;
        }
        auto* item = dynamic_cast<zebUI::cMenuItem*>(component);
        if (item == nullptr)
            continue;
        if (item->isSeparator()) {
            lines.push_back(indent + "-");
            continue;
        }
        std::string line = indent + item->getMenuText()->toStdString();
        // Only check items get the mark. An item that shows its state by changing its text gets
        // none, even while its option is on.
        if (dynamic_cast<zebUI::cCheckMenuItem*>(item) != nullptr && item->getToggled()->get())
            line += " [x]";
        // An item bound only to an option is not in the store under its command, so the missing
        // bar is itself part of what the tests compare.
        if (registered(item))
            line += " | " + item->getActionCommand()->toStdString();
        if (item->getShortcut() != nullptr)
            line += std::string(" <") + (item->getShiftModifier()->get() ? "shift " : "") +
                    item->getShortcut()->toString().toStdString() + ">";
        if (!item->getEnabled()->get())
            line += " (off)";
        lines.push_back(line);
    }
}

// A menu that was not made gives an empty list, so a comparison fails with a readable difference
// instead of a crash.
std::vector<std::string> describe(zebUI::cMenuContainer* menu)
{
    std::vector<std::string> lines;
    if (menu != nullptr)
        describe(menu, lines, "");
    return lines;
}

// Expected texts come from the same message numbers as the menu's, so the comparisons do not
// depend on the language. The commands are literal names.
std::string t(int message)
{
    return localizedText(message).toStdString();
}

// A test sets the features and options first and then calls make(), since the rows are laid out
// when the initializer is built. Options can still be changed afterwards to see the menus follow
// them.
class MenuInitializerTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
    }
    void TearDown() override
    {
        // The menus are released and the pool recycled while the application of the base fixture
        // still exists.
        menus = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }
    // Every feature the menus read, off unless listed.
    void features(std::initializer_list<const cFeatureType*> on)
    {
        // Everything is switched off before the listed ones go on, so a second call in the same
        // test does not inherit switches from the first.
        for (const cFeatureType* type :
             {cFeatureType::TABLE_LAYOUT.get(), cFeatureType::DEBUG_OPTIONS.get(), cFeatureType::LESSON_MANAGEMENT.get(),
              cFeatureType::LESSON_DEVELOPMENT.get(), cFeatureType::EXPORT_IMAGES.get(),
              cFeatureType::DISABLE_HIDE_TEXT.get(), cFeatureType::DISABLE_2D_FALLBACK.get()})
            settings.setFeature(type, false);
        for (const cFeatureType* type : on)
            settings.setFeature(type, true);
    }
    cMenuInitializer* make()
    {
        // The assignment releases the initializer of an earlier call, so items and menus taken
        // from that one must not be used after this.
        menus = new cMenuInitializer();
        return menus;
    }
    // This is the settings' own object and not a copy: setting it reaches the items that share it.
    zebCore::cBoolean* option(const cOptionType* type) const { return settings.options->getBooleanOption(type); }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        zebCore::cList<zebUI::cMenuComponent*>* list = menus->getMenuBar()->getMenuComponents();
        for (int i = 0; i < list->size(); ++i)
            out.push_back(list->get(i)->getMenuText()->toStdString());
        return out;
    }
    zebUI::cActionEventProducerStore* store() const
    {
        // The lookup fills a pointer, which is kept in a mutable member so that this const method
        // can hand out a plain pointer that stays valid after the return.
        application->getActionEventProducerStore(mStore);
        return mStore.get();
    }

    // Members are destroyed in reverse order, so the menus go before the settings whose options
    // they share.
    pelorinTest::cSettingsScope settings;
    tPointer<cMenuInitializer> menus;
    mutable tPointer<zebUI::cActionEventProducerStore> mStore;
};

} // namespace menuInitializerTest

using menuInitializerTest::describe;
using menuInitializerTest::MenuInitializerTest;
using menuInitializerTest::t;

TEST_F(MenuInitializerTest, TheMenusStandInOrderWithTheWindowMenuBeforeTheLastOneOrTwo)
{
    struct sCase
    {
        bool debug;
        bool table;
        std::vector<int> menus;
        // The offset counts from the end of the bar. With seven menus and 1 the Window menu goes
        // before 268; with Debug as the eighth and 2 it still goes before 268.
        int windowMenuOffset;
    };
    // 0 stands for the Debug menu's literal title.
    const std::vector<sCase> cases = {
        {false, false, {101, 111, 198, 229, 233, 247, 268}, 1},
        {true, false, {101, 111, 198, 229, 233, 247, 268, 0}, 2},
        {false, true, {101, 198, 229, 233, 247, 268}, 1},
    };
    for (const sCase& c : cases) {
        // The features are cleared in each round, so a case depends only on its own two switches.
        features({});
        settings.setFeature(cFeatureType::DEBUG_OPTIONS, c.debug);
        settings.setFeature(cFeatureType::TABLE_LAYOUT, c.table);
        make();
        std::vector<std::string> expected;
        for (int message : c.menus)
            expected.push_back(message == 0 ? "&Debug" : t(message));
        EXPECT_EQ(titles(), expected) << c.debug << c.table;
        EXPECT_EQ(menus->getMenuBar()->getWindowMenuOffset(), c.windowMenuOffset);
        // The table layout has no menu 111, the Edit menu, which is where Undo and Redo stand, so
        // their getters give null.
        EXPECT_EQ(menus->getUndoMenuItem() == nullptr, c.table);
        EXPECT_EQ(menus->getRedoMenuItem() == nullptr, c.table);
        EXPECT_EQ(menus->getDebugMenu() == nullptr, !c.debug);
    }
}

TEST_F(MenuInitializerTest, EveryFeatureOnGivesEveryRowOfTheTables)
{
    // The table layout and the two DISABLE switches stay off, because they take rows or a whole
    // menu away.
    features({cFeatureType::DEBUG_OPTIONS, cFeatureType::LESSON_MANAGEMENT, cFeatureType::LESSON_DEVELOPMENT,
              cFeatureType::EXPORT_IMAGES});
    // The marks and texts below depend on these values, so they are set here and not left to
    // defaults. Left and unilateral on with right off, for instance, gives the side items a mark
    // on the first two and none on the third.
    option(cOptionType::GL_GRAPHICS_SUPPORTED)->set(true);
    option(cOptionType::GL_GRAPHICS_ENABLED)->set(false);
    option(cOptionType::IDENTIFICATION_TEXT_ENABLED)->set(false);
    option(cOptionType::LEFT_STRUCTURES_ENABLED)->set(true);
    option(cOptionType::RIGHT_STRUCTURES_ENABLED)->set(false);
    option(cOptionType::UNILATERAL_STRUCTURES_ENABLED)->set(true);
    option(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED)->set(false);
    option(cOptionType::TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED)->set(true);
    make();
    // The text before the bar is looked up by message number; the command after it is the fixed
    // name under which listeners are stored. A submenu's title has no command of its own.
    EXPECT_EQ(describe(menus->getFileMenu()),
              (std::vector<std::string>{
                  t(102) + " | Open Lesson <O>", t(104) + " | Install Lesson Pack", "-", t(106) + " | Save Lesson <S>",
                  t(107) + " | Save Lesson As <shift S>", "-", t(108) + " | Save Dissection Image As <I>", t(109) + " >",
                  "  " + t(455) + " | Save Cross Section Image As Axial",
                  "  " + t(456) + " | Save Cross Section Image As Coronal",
                  "  " + t(457) + " | Save Cross Section Image As Sagittal"}));
    EXPECT_EQ(describe(menus->getEditMenu()),
              (std::vector<std::string>{t(116) + " | Undo <Z>", t(117) + " | Redo <shift Z>", "-", t(112) + " | Cut <X>",
                                        t(113) + " | Copy <C>", t(114) + " | Paste <V>",
                                        t(534) + " | Delete <forward delete>", "-", t(115) + " | Select All <A>"}));
    EXPECT_EQ(describe(menus->getStructureMenu()),
              (std::vector<std::string>{
                  t(199) + " >", "  " + t(200) + " | Rotate Left <left>",
                  "  " + t(201) + " | Rotate Left Orthogonal <shift left>", "  " + t(202) + " | Rotate Right <right>",
                  "  " + t(203) + " | Rotate Right Orthogonal <shift right>", t(204) + " | Clear <L>",
                  t(205) + " | Reset <R>", t(206) + " | Invert", "-", t(213) + " >",
                  "  " + t(214) + " | Step 10 Superior <shift up>", "  " + t(215) + " | Step Superior <up>",
                  "  " + t(216) + " | Step Inferior <down>", "  " + t(217) + " | Step 10 Inferior <shift down>", "-",
                  t(220) + " | Add <D>", t(221) + " | Remove <E>", t(222) + " | Highlight",
                  t(223) + " | De-Highlight <shift M>", t(224) + " | Add & Highlight <shift H>", "-", t(225) + " >",
                  "  " + t(226) + " [x] <comma>", "  " + t(227) + " [x] <period>", "  " + t(228) + " <slash>"}));
    // The side items and the identification text's toggle carry their commands unregistered.
    auto* sides = dynamic_cast<zebUI::cMenu*>(menus->getStructureMenu()->getMenuComponents()->get(13));
    // Index 13 counts components and not described lines: the rotate submenu is 0, Clear to Invert
    // 1 to 3, a separator 4, the step submenu 5, a separator 6, Add to Add & Highlight 7 to 11, a
    // separator 12, and then this submenu.
    ASSERT_NE(sides, nullptr);
    std::vector<std::string> commands;
    for (int i = 0; i < 3; ++i)
        commands.push_back(dynamic_cast<zebUI::cMenuItem*>(sides->getMenuComponents()->get(i))->getActionCommand()->toStdString());
    // The order is left, unilateral, right, as on the menu; the kit test further down chooses
    // these items by the same positions.
    EXPECT_EQ(commands, (std::vector<std::string>{"Affect Left Structures", "Affect Unilateral Structures",
                                                  "Affect Right Structures"}));
    EXPECT_EQ(describe(menus->getFavoritesMenu()),
              (std::vector<std::string>{t(230) + " | Add Favorite", t(231) + " | Organize Favorites",
                                        t(232) + " | Export Favorites"}));
    EXPECT_EQ(describe(menus->getLessonMenu()),
              (std::vector<std::string>{t(234) + " | Go Back", t(235) + " | Go Forward", "-", t(236) + " | Go To Index",
                                        t(103) + " | Navigate URL", "-", t(238) + " | Organize Lessons", "-",
                                        t(240) + " | Next Linked State", t(241) + " | Previous Linked State", "-",
                                        t(244) + " | Start Lesson Development <T>",
                                        t(237) + " | Copy Current Address"}));
    const std::vector<std::string> view = describe(menus->getViewMenu());
    ASSERT_EQ(view.size(), 18u);
    EXPECT_EQ(view.at(0), t(248) + " >");
    EXPECT_EQ(std::vector<std::string>(view.begin() + 12, view.end()),
              (std::vector<std::string>{t(249) + " <N>", t(510), "-",
                                        t(267) + " | Restore Factory State", "-", t(501)}));
    EXPECT_EQ(dynamic_cast<zebUI::cMenuItem*>(menus->getViewMenu()->getMenuComponents()->get(1))
                  ->getActionCommand()
                  ->toStdString(),
              "Show Identification Text");
    EXPECT_EQ(describe(menus->getHelpMenu()),
              (std::vector<std::string>{t(419) + " | Help <question mark>", "-", t(270) + " | Halvane Website", "-",
                                        t(271) + " | Acknowledgments"}));
    // The Debug menu's texts are literals, equal to the commands where both are shown. Display
    // Depth Peel Layers and Draw Right View have no bar because they are not registered under
    // their commands.
    EXPECT_EQ(describe(menus->getDebugMenu()),
              (std::vector<std::string>{"Output Current Alpha State | Output Current Alpha State",
                                        "Output Index | Output Index", "-", "Display Depth Peel Layers",
                                        "Reload Shaders | Reload Shaders",
                                        "Toggle Scene Graph View | Toggle Scene Graph View", "Draw Right View", "-",
                                        "Adjust Color Volume Offset | Adjust Color Volume Offset <shift A>",
                                        "Set ORLAN Structure | Set ORLAN Structure"}));
    // The elevation flags of the two items that may need administrator rights.
    const zebCore::cList<zebUI::cMenuComponent*>* file = menus->getFileMenu()->getMenuComponents();
    // Component 1 is Install Lesson Pack, and Open Lesson at 0 shows that the flag is not simply
    // set on all items.
    EXPECT_TRUE(dynamic_cast<zebUI::cMenuItem*>(file->get(1))->getElevationRequired()->get());
    EXPECT_FALSE(dynamic_cast<zebUI::cMenuItem*>(file->get(0))->getElevationRequired()->get());
    // Component 6 is Organize Lessons: Go Back, Go Forward, a separator, Go To Index, Navigate URL
    // and another separator come before it.
    EXPECT_TRUE(dynamic_cast<zebUI::cMenuItem*>(menus->getLessonMenu()->getMenuComponents()->get(6))
                    ->getElevationRequired()
                    ->get());
}

TEST_F(MenuInitializerTest, SwitchesThatAreOffLeaveTheirRowsOut)
{
    features({});
    make();
    // The separators of the File menu go together with the rows they set apart, so a single row is
    // left.
    EXPECT_EQ(describe(menus->getFileMenu()), (std::vector<std::string>{t(102) + " | Open Lesson <O>"}));
    // Without the lesson features the Lesson menu ends with the separator after the linked
    // states.
    EXPECT_EQ(describe(menus->getLessonMenu()),
              (std::vector<std::string>{t(234) + " | Go Back", t(235) + " | Go Forward", "-", t(236) + " | Go To Index",
                                        t(103) + " | Navigate URL", "-", t(240) + " | Next Linked State",
                                        t(241) + " | Previous Linked State", "-"}));
    EXPECT_EQ(describe(menus->getFavoritesMenu()),
              (std::vector<std::string>{t(230) + " | Add Favorite", t(231) + " | Organize Favorites"}));
    // Without GL graphics the View menu ends with Restore Factory State.
    EXPECT_EQ(describe(menus->getViewMenu()).back(), t(267) + " | Restore Factory State");

    features({cFeatureType::EXPORT_IMAGES, cFeatureType::DISABLE_HIDE_TEXT});
    // The option is set before make() so that the View menu gets its last row, 501, this time.
    option(cOptionType::GL_GRAPHICS_SUPPORTED)->set(true);
    make();
    EXPECT_EQ(describe(menus->getFileMenu()),
              (std::vector<std::string>{
                  t(102) + " | Open Lesson <O>", "-", t(108) + " | Save Dissection Image As <I>", t(109) + " >",
                  "  " + t(455) + " | Save Cross Section Image As Axial",
                  "  " + t(456) + " | Save Cross Section Image As Coronal",
                  "  " + t(457) + " | Save Cross Section Image As Sagittal"}));
    // Hiding the text cannot be switched off: the font sizes come right before the numbers.
    const std::vector<std::string> view = describe(menus->getViewMenu());
    EXPECT_EQ(view.at(12), t(510));
    EXPECT_EQ(view.back(), t(501));

    // Graphics support is still on from above, so the missing last row is due to this feature
    // alone.
    features({cFeatureType::DISABLE_2D_FALLBACK});
    make();
    EXPECT_EQ(describe(menus->getViewMenu()).back(), t(267) + " | Restore Factory State");
}

TEST_F(MenuInitializerTest, ALessonBeingInstalledDisablesTheMarkedItemsUntilItEnds)
{
    features({cFeatureType::LESSON_MANAGEMENT, cFeatureType::LESSON_DEVELOPMENT, cFeatureType::EXPORT_IMAGES});
    make();
    // Takes the command out of each disabled line: from after "| " up to " <", or up to " (off)"
    // if there is no key. "X | Install Lesson Pack (off)" has 29 characters with the bar at 2, so
    // 29 - 6 - 2 - 2 = 19 are kept, the length of the command. A disabled line has to carry a
    // registered command for this to work.
    const auto disabled = [](zebUI::cMenuContainer* menu) {
        std::vector<std::string> off;
        for (const std::string& line : describe(menu))
            if (line.size() > 6 && line.compare(line.size() - 6, 6, " (off)") == 0)
                off.push_back(line.substr(line.find("| ") + 2, line.find(" <") == std::string::npos
                                                                  ? line.size() - 6 - line.find("| ") - 2
                                                                  : line.find(" <") - line.find("| ") - 2));
        return off;
    };
    // Nothing is disabled at the start, so what is found below comes from the option.
    EXPECT_TRUE(disabled(menus->getFileMenu()).empty());
    // The menus are not rebuilt here: the items already made have to follow the option.
    option(cOptionType::IS_LESSON_INSTALLING)->set(true);
    EXPECT_EQ(disabled(menus->getFileMenu()),
              (std::vector<std::string>{"Open Lesson", "Install Lesson Pack", "Save Lesson", "Save Lesson As",
                                        "Save Dissection Image As", "Save Cross Section Image As Axial",
                                        "Save Cross Section Image As Coronal", "Save Cross Section Image As Sagittal"}));
    EXPECT_EQ(disabled(menus->getFavoritesMenu()),
              (std::vector<std::string>{"Add Favorite", "Organize Favorites", "Export Favorites"}));
    // Moving through the lesson stays possible during an installation; only opening an address and
    // organizing are held back.
    EXPECT_EQ(disabled(menus->getLessonMenu()), (std::vector<std::string>{"Navigate URL", "Organize Lessons"}));
    EXPECT_TRUE(disabled(menus->getStructureMenu()).empty());
    // Clearing the option enables the same items again without a new make().
    option(cOptionType::IS_LESSON_INSTALLING)->set(false);
    EXPECT_TRUE(disabled(menus->getFileMenu()).empty());
    EXPECT_TRUE(disabled(menus->getLessonMenu()).empty());
}

TEST_F(MenuInitializerTest, CheckAndToggleItemsShareTheirOptionsBothWays)
{
    features({cFeatureType::LESSON_DEVELOPMENT, cFeatureType::DEBUG_OPTIONS});
    option(cOptionType::GL_GRAPHICS_SUPPORTED)->set(true);
    option(cOptionType::GL_GRAPHICS_ENABLED)->set(true);
    option(cOptionType::RIGHT_STRUCTURES_ENABLED)->set(false);
    make();
    // The kit's menus are reached through the native ones, which are dereferenced below, so the
    // bar is made displayable first.
    menus->getMenuBar()->getDisplayable()->set(true);
    // Choosing the right side's item on the kit's menu flips the option at once.
    auto* sides = dynamic_cast<zebUI::cMenu*>(menus->getStructureMenu()->getMenuComponents()->get(13));
    ASSERT_NE(sides, nullptr);
    zebPlatform::KitMenu& kit = *sides->getNativeMenu()->getNativeMenu();
    // Item 2 is the right side, after left and unilateral. The true result says that the item was
    // performed; the next line checks its effect.
    EXPECT_TRUE(kit.performActionForItemAtIndex(2));
    EXPECT_TRUE(option(cOptionType::RIGHT_STRUCTURES_ENABLED)->get());
    // The option set elsewhere moves the mark.
    option(cOptionType::LEFT_STRUCTURES_ENABLED)->set(false);
    // The kit's item state is read only after update(), which gives the menu the chance to take
    // over the option's present value. Item 0 is the left side.
    kit.update();
    EXPECT_EQ(kit.items().at(0)->state, zebPlatform::KitMenuItemState::OFF);
    option(cOptionType::LEFT_STRUCTURES_ENABLED)->set(true);
    kit.update();
    EXPECT_EQ(kit.items().at(0)->state, zebPlatform::KitMenuItemState::ON);

    // The toggle items show their second text while the option is on.
    const auto viewLine = [this](int index) { return describe(menus->getViewMenu()).at(index); };
    option(cOptionType::IDENTIFICATION_TEXT_ENABLED)->set(false);
    // Only the beginning is compared, since the key " <N>" follows the text on the same line.
    EXPECT_EQ(viewLine(12).substr(0, t(249).size()), t(249));
    option(cOptionType::IDENTIFICATION_TEXT_ENABLED)->set(true);
    EXPECT_EQ(viewLine(12).substr(0, t(250).size()), t(250));
    // The graphics option was set to true before make(), so the last row shows 502; with the
    // option off the same row reads 501.
    EXPECT_EQ(viewLine(17).substr(0, t(502).size()), t(502));

    // Start Lesson Development flips its option, text 244 then 245, and back.
    zebPlatform::KitMenu& lesson = *menus->getLessonMenu()->getNativeMenu()->getNativeMenu();
    // The first choice must turn the option on, so it has to start off. Lesson management is off
    // here, which leaves out Organize Lessons and its separator, so this item is at 9 and not at
    // 11.
    ASSERT_FALSE(option(cOptionType::LESSON_DEVELOPMENT_ENABLED)->get());
    EXPECT_TRUE(lesson.performActionForItemAtIndex(9));
    EXPECT_TRUE(option(cOptionType::LESSON_DEVELOPMENT_ENABLED)->get());
    EXPECT_EQ(menus->getLessonMenu()->getMenuComponents()->get(9)->getMenuText()->toStdString(), t(245));
    EXPECT_TRUE(lesson.performActionForItemAtIndex(9));
    EXPECT_FALSE(option(cOptionType::LESSON_DEVELOPMENT_ENABLED)->get());
    EXPECT_EQ(menus->getLessonMenu()->getMenuComponents()->get(9)->getMenuText()->toStdString(), t(244));

    // The depth-peel item is enabled exactly while its toggle option is true, and shows its
    // option either way.
    option(cOptionType::TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED)->set(false);
    option(cOptionType::DEPTH_PEEL_LAYER_DISPLAY_ENABLED)->set(true);
    EXPECT_EQ(describe(menus->getDebugMenu()).at(3), "Display Depth Peel Layers [x] (off)");
    option(cOptionType::TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED)->set(true);
    EXPECT_EQ(describe(menus->getDebugMenu()).at(3), "Display Depth Peel Layers [x]");
}

TEST_F(MenuInitializerTest, CommandsReachTheListenersStoredUnderTheirNamesAndKeysChooseThem)
{
    features({cFeatureType::EXPORT_IMAGES});
    // One listener waits before the menus exist, the other joins after.
    tPointer<menuTest::cHeard> axial(new menuTest::cHeard());
    tPointer<menuTest::cHeard> steps(new menuTest::cHeard());
    // This listener is stored while no item with the command exists yet; the items made next have
    // to find it.
    store()->addActionEventListener(zebCore::cString("Save Cross Section Image As Axial"), axial, false);
    make();
    // With true the name stands for more than one command: "Step" hears both "Step 10 Superior"
    // and "Step Superior" below.
    store()->addActionEventListener(zebCore::cString("Step"), steps, true);
    menus->getMenuBar()->getDisplayable()->set(true);

    auto* images = dynamic_cast<zebUI::cMenu*>(menus->getFileMenu()->getMenuComponents()->get(3));
    // With only image export on, the File menu is Open Lesson, a separator, Save Dissection Image
    // As and then this submenu at 3.
    ASSERT_NE(images, nullptr);
    zebPlatform::KitMenu& imageKit = *images->getNativeMenu()->getNativeMenu();
    // Item 1 is the coronal command, which has no listener. It is performed first, so the single
    // entry in the list shows that the axial listener hears its own command and not its
    // neighbour's.
    EXPECT_TRUE(imageKit.performActionForItemAtIndex(1));
    EXPECT_TRUE(imageKit.performActionForItemAtIndex(0));
    EXPECT_EQ(axial->heard, (std::vector<std::string>{"Save Cross Section Image As Axial"}));

    // The key equivalents: Command with the key's character, Shift where the table says.
    auto* stepMenu = dynamic_cast<zebUI::cMenu*>(menus->getStructureMenu()->getMenuComponents()->get(5));
    ASSERT_NE(stepMenu, nullptr);
    zebPlatform::KitMenu& stepKit = *stepMenu->getNativeMenu()->getNativeMenu();
    stepKit.update();
    zebPlatform::KitEvent key;
    key.type = zebPlatform::KitEventType::KEY_DOWN;
    // The event carries the key as one UTF-16 unit, the same character the item's key type gives.
    key.characters = std::u16string(1, char16_t(zebUI::cKeyType::UP->getCharacter()));
    key.modifierFlags = zebPlatform::KitModifier::COMMAND | zebPlatform::KitModifier::SHIFT;
    // Both items use the up key and differ only in Shift: with it the event chooses Step 10
    // Superior, without it Step Superior. The order of the heard commands below shows that each
    // event found its own item.
    EXPECT_TRUE(stepKit.performKeyEquivalent(key));
    key.modifierFlags = zebPlatform::KitModifier::COMMAND;
    EXPECT_TRUE(stepKit.performKeyEquivalent(key));
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"Step 10 Superior", "Step Superior"}));
    // A command no listener stored does nothing.
    EXPECT_TRUE(imageKit.performActionForItemAtIndex(2));
    EXPECT_EQ(axial->heard.size(), 1u);
}

TEST_F(MenuInitializerTest, TheFavouritesFollowTheFixedItems)
{
    for (bool development : {true, false}) {
        // The fixed part has three rows with lesson development and two without; the favourites
        // have to follow in both cases.
        features({});
        settings.setFeature(cFeatureType::LESSON_DEVELOPMENT, development);
        make();
        auto* concatenated =
            dynamic_cast<zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>*>(
                menus->getFavoritesMenu()->getMenuComponents());
        // The menu's components are a list made of lists, so the favourites can be added as a list
        // of their own without touching the fixed rows.
        ASSERT_NE(concatenated, nullptr);
        tPointer<zebCore::cArrayList<zebUI::cMenuComponent*>> favourites(
            new zebCore::cArrayList<zebUI::cMenuComponent*>(0));
        // The list is joined while still empty and filled afterwards, so the menu must read
        // through to it and not copy its contents at this point.
        concatenated->getLists()->add(favourites);
        // An item made without a text counts as a separator and is described as "-". The next one
        // has a text but no registered command, so it appears as the bare word "Heart".
        favourites->add(tPointer<zebUI::cMenuItem>(new zebUI::cMenuItem()));
        favourites->add(tPointer<zebUI::cMenuItem>(new zebUI::cMenuItem(zebCore::cString("Heart"))));
        std::vector<std::string> expected = {t(230) + " | Add Favorite", t(231) + " | Organize Favorites"};
        if (development)
            expected.push_back(t(232) + " | Export Favorites");
        expected.push_back("-");
        expected.push_back("Heart");
        EXPECT_EQ(describe(menus->getFavoritesMenu()), expected);
    }
}

TEST_F(MenuInitializerTest, TheViewSwitchingItemJoinsOnceAUIManagerOfTwoTemplatesIsPublished)
{
    features({});
    make();
    // No UI manager is published yet, so there is nothing to switch between and the getter gives
    // null.
    EXPECT_EQ(menus->getViewSwitchingItem(), nullptr);
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow(zebCore::cString("Main")));
    tPointer<cUIManager> manager(new cUIManager(window));
    // The menus already exist, so the initializer has to notice the manager when the application
    // publishes it.
    application->setUIManager(manager);
    ASSERT_NE(menus->getViewSwitchingItem(), nullptr);
    // The addresses are compared: the item holds the option itself, so a change on either side is
    // a change to both.
    EXPECT_EQ(menus->getViewSwitchingItem()->getToggled(), option(cOptionType::LESSON_VIEW_SWITCHING_ENABLED));
    EXPECT_EQ(describe(menus->getLessonMenu()).back(), t(512) + " [x]");
    // A menu made after the manager takes the item at once; publishing again adds none.
    tPointer<cMenuInitializer> later(new cMenuInitializer());
    // Taking the manager away and publishing it again repeats the notice to both sets of menus,
    // which already have their item.
    application->setUIManager(nullptr);
    application->setUIManager(manager);
    EXPECT_EQ(describe(later->getLessonMenu()).back(), t(512) + " [x]");
    // Nine rows stand in the Lesson menu with the features off, counting the separator at its end,
    // and the switching item makes ten. A second copy would give eleven.
    EXPECT_EQ(describe(menus->getLessonMenu()).size(), 10u);
    // The application gives the manager up before the pointer is cleared, and the manager goes
    // before the window it was made on.
    application->setUIManager(nullptr);
    manager = nullptr;
    window = nullptr;

    // A UI manager of one template gets none.
    tPointer<cMenuInitializer> single(new cMenuInitializer());
    tPointer<windowTest::cPlainWindow> oneWindow(new windowTest::cPlainWindow(zebCore::cString("One")));
    tPointer<cUIManager> one(new cUIManager(oneWindow));
    // Templates are removed from the end until one is left, before the manager is published, so
    // the menus meet it with a single template.
    while (one->getViewTemplates()->size() > 1)
        one->getViewTemplates()->remove(one->getViewTemplates()->get(one->getViewTemplates()->size() - 1));
    application->setUIManager(one);
    EXPECT_EQ(single->getViewSwitchingItem(), nullptr);
    application->setUIManager(nullptr);
    one = nullptr;

    // The table layout never gets it.
    features({cFeatureType::TABLE_LAYOUT});
    // The layout is read when the menus are built, so new ones are needed after the switch. The
    // call also releases the menus used above.
    make();
    tPointer<windowTest::cPlainWindow> touchWindow(new windowTest::cPlainWindow(zebCore::cString("Main")));
    tPointer<cUIManager> touch(new cUIManager(touchWindow));
    application->setUIManager(touch);
    EXPECT_EQ(menus->getViewSwitchingItem(), nullptr);
    application->setUIManager(nullptr);
}

TEST_F(MenuInitializerTest, TheFontMenuMarksOneSizeAndRefusesSizesOutsideItsTable)
{
    // The font menu is built on a menu of its own here, apart from the menu bar, and starts
    // without a font from the settings.
    tPointer<cFontMenu> menu(new cFontMenu(tPointer<zebUI::cMenu>(new zebUI::cMenu(zebCore::cString("Size")))));
    // Lists the marked sizes separated by commas, so a second mark left behind would show, for
    // example, as "12,14".
    const auto marked = [&menu] {
        std::string out;
        zebCore::cList<zebUI::cMenuComponent*>* items = menu->getMenu()->getMenuComponents();
        for (int i = 0; i < items->size(); ++i)
            if (dynamic_cast<zebUI::cMenuItem*>(items->get(i))->getToggled()->get())
                out += (out.empty() ? "" : ",") + items->get(i)->getMenuText()->toStdString();
        return out;
    };
    zebCore::cList<zebUI::cMenuComponent*>* items = menu->getMenu()->getMenuComponents();
    ASSERT_EQ(items->size(), 11);
    for (int i = 0; i < items->size(); ++i) {
        auto* item = dynamic_cast<zebUI::cCheckMenuItem*>(items->get(i));
        ASSERT_NE(item, nullptr);
        // The radio mark goes with the rule that one size at a time is marked.
        EXPECT_TRUE(item->getRadioCheck()->get());
        EXPECT_EQ(item->getActionCommand()->toStdString(), "Font Size");
        EXPECT_EQ(item->getMenuText()->toStdString(), std::to_string(cFontMenu::SIZES[i]));
    }
    // The mark is there before a font has been set.
    EXPECT_EQ(marked(), "12");

    // A size between two entries stays and marks nothing new; sizes outside the span are
    // repaired to 22.
    struct sCase
    {
        int size;
        int after;
        std::string marked;
    };
    // The cases build on each other, as the menu is not made anew: 30 is inside the span but not
    // in the table, so the mark stays on the 12 from the start. The sizes 10 and 60 are outside
    // and both become 22, and 36 is taken as it is.
    for (const sCase& c : std::vector<sCase>{{30, 30, "12"}, {10, 22, "22"}, {60, 22, "22"}, {36, 36, "36"}}) {
        // The local pointer ends with each round, while the menu's font is still used after the
        // loop, so the menu has to hold a reference of its own.
        tPointer<zebUI::cFont> font(new zebUI::cFont(zebCore::cString("Face"), c.size));
        EXPECT_TRUE(menu->setFont(font));
        EXPECT_EQ(menu->getFont(), font.get());
        // The repair is made in the font that was passed in, so its other users see the new size
        // too.
        EXPECT_EQ(font->getSize()->get(), c.after) << c.size;
        EXPECT_EQ(marked(), c.marked) << c.size;
    }
    // A size from elsewhere that is not in the table is vetoed; one that is moves the mark.
    menu->getFont()->getSize()->set(15);
    // The 36 is left from the last case. Setting the size directly is stricter than setFont, which
    // let 30 through: 15 is within the span as well but is refused.
    EXPECT_EQ(menu->getFont()->getSize()->get(), 36);
    menu->getFont()->getSize()->set(14);
    EXPECT_EQ(marked(), "14");
    // Choosing an item sets the size.
    menu->getMenu()->getDisplayable()->set(true);
    // Item 10 is the last of the 11 sizes, 48. The kit menu exists because the menu was made
    // displayable just before.
    EXPECT_TRUE(menu->getMenu()->getNativeMenu()->getNativeMenu()->performActionForItemAtIndex(10));
    EXPECT_EQ(menu->getFont()->getSize()->get(), 48);
    EXPECT_EQ(marked(), "48");
    // The marked item chosen again keeps its mark.
    EXPECT_TRUE(menu->getMenu()->getNativeMenu()->getNativeMenu()->performActionForItemAtIndex(10));
    EXPECT_EQ(marked(), "48");
    // Null changes nothing; the same font again re-marks and repairs.
    zebUI::cFont* held = menu->getFont();
    EXPECT_FALSE(menu->setFont(nullptr));
    EXPECT_EQ(menu->getFont(), held);
    // Setting the held font again counts as success, unlike null.
    EXPECT_TRUE(menu->setFont(held));
    EXPECT_EQ(marked(), "48");
}

TEST_F(MenuInitializerTest, TheViewMenuSizesTheIdentificationTextsFont)
{
    features({});
    zebUI::cFont* font = settings.options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT);
    // The size is set before the menus are made, so the mark checked below has to come from the
    // option's font and not from the font menu's starting value of 12.
    font->getSize()->set(14);
    make();
    // The menu works on the option's own font object, which is why a choice in it needs no further
    // step to reach the settings.
    EXPECT_EQ(menus->getFontMenu()->getFont(), font);
    auto* sizes = dynamic_cast<zebUI::cMenu*>(menus->getViewMenu()->getMenuComponents()->get(0));
    ASSERT_NE(sizes, nullptr);
    // Entry 1 of the size table is 14, the size set above.
    EXPECT_TRUE(dynamic_cast<zebUI::cMenuItem*>(sizes->getMenuComponents()->get(1))->getToggled()->get());
    sizes->getDisplayable()->set(true);
    EXPECT_TRUE(sizes->getNativeMenu()->getNativeMenu()->performActionForItemAtIndex(5));
    // Entry 5 is 22, and it is read from the option's font, so the choice has gone all the way
    // from the kit's menu to the setting.
    EXPECT_EQ(font->getSize()->get(), 22);
}
