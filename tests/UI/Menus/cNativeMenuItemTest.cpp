// The native menu peers: kit menus made and kept in step with the model, key equivalents,
// targets, validation and choosing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "UI/Menus/cCheckMenuItem.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeMenu.h"
#include "UI/Menus/cNativeMenuBar.h"
#include "UI/Menus/cNativeMenuItem.h"
#include "UI/support/MenuTestSupport.h"

using namespace zebUI;
using namespace menuTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebPlatform::KitMenu;
using zebTypes::tPointer;

namespace {

// Fixture for the tests of the native menu peers. shownMenu and item hand back objects made with
// new, and the tests put them in a tPointer at once, which then holds the reference for the length
// of the test.
class NativeMenuTest : public MenuFixture
{
protected:
    // A shown context menu with items of those texts.
    cMenu* shownMenu(std::initializer_list<cMenuComponent*> children)
    {
        // The children go in before the menu is shown, so showing it has a full model to build the
        // kit menu from. Tests of later changes edit the model after this call.
        auto* menu = new cMenu(cString("Context"));
        for (cMenuComponent* child : children)
            menu->getMenuComponents()->add(child);
        menu->getDisplayable()->set(true);
        return menu;
    }
    // The first getNativeMenu gives the peer and the second the kit menu it holds. The reference
    // is good only while something keeps that kit menu, so the cMenu must outlive its use.
    static KitMenu& kitMenuOf(cMenu* menu) { return *menu->getNativeMenu()->getNativeMenu(); }
    // A null key makes an item without a shortcut, and shift adds the shift modifier to the key's
    // own.
    static cMenuItem* item(const char* text, const cKeyType* key = nullptr, bool shift = false)
    {
        return new cMenuItem(cString(text), key, shift);
    }
    // Builds the least a key equivalent needs: the event type, the characters and the modifier
    // flags. Other fields keep their defaults.
    static zebPlatform::KitEvent keyDown(const std::u16string& characters, std::uint64_t modifiers)
    {
        zebPlatform::KitEvent event;
        event.type = zebPlatform::KitEventType::KEY_DOWN;
        event.characters = characters;
        event.modifierFlags = modifiers;
        return event;
    }
};

// A focused view that takes the edit commands.
class cEditingView : public zebPlatform::KitView, public zebPlatform::KitEditResponder
{
public:
    cEditingView()
        : KitView(zebPlatform::KitRect(0, 0, 50, 20))
    {
    }
    // Lets the window give this view the focus through makeFirstResponder, which is how the edit
    // commands find it.
    bool acceptsFirstResponder() const override { return true; }
    // Refuses Paste alone, so a validated Edit menu has one command off for a reason that comes
    // from the view and not from the model.
    bool validateEditAction(zebPlatform::KitEditAction action) override
    {
        return action != zebPlatform::KitEditAction::PASTE;
    }
    // Kept as ints in the order of arrival, so a whole run of commands can be compared with one
    // vector.
    void performEditAction(zebPlatform::KitEditAction action) override { done.push_back(static_cast<int>(action)); }
    std::vector<int> done;
};

} // namespace

// A single ampersand is dropped and a doubled one becomes one. In "a&&&b" the first two give "&"
// and the third only marks the b, so the title is "a&b". The kit item and the peer must agree on
// the result.
TEST_F(NativeMenuTest, TitlesLoseMnemonicMarksAndKeepDoubledAmpersands)
{
    struct sCase
    {
        const char* text;
        const char* title;
    } cases[] = {
        {"&Open", "Open"}, {"Save && Quit", "Save & Quit"}, {"&Cut && Paste", "Cut & Paste"}, {"", ""}, {"a&&&b", "a&b"},
    };
    for (const sCase& c : cases) {
        tPointer<cMenuItem> i(item(c.text));
        tPointer<cMenu> menu(shownMenu({i.get()}));
        EXPECT_EQ(kitMenuOf(menu.get()).items().at(0)->title, c.title) << c.text;
        EXPECT_EQ(i->getNativeMenuComponent()->getMenuTitle(), c.title);
    }
}

// Walks one menu through insertion, retitling, changes of shortcut, removal, hiding and showing,
// and compares the kit menu with the model after groups of these.
TEST_F(NativeMenuTest, AShownTreeFollowsTheModel)
{
    // Save starts with the shift modifier so that the test can take it away later and see the mask
    // change.
    tPointer<cMenuItem> open(item("Open", cKeyType::O.get())), save(item("Save", cKeyType::S.get(), true));
    tPointer<cMenu> recent(new cMenu(cString("Recent")));
    tPointer<cMenuItem> first(item("first"));
    recent->getMenuComponents()->add(first.get());
    tPointer<cMenu> menu(shownMenu({open.get(), save.get(), recent.get()}));
    // In these descriptions a plain shortcut reads 16 and a shifted one 18, and the key O is given
    // to the kit as a small o. A trailing ">" marks an item with a submenu.
    EXPECT_EQ(describe(kitMenuOf(menu.get())),
              (std::vector<std::string>{"Open <16 o>", "Save <18 s>", "Recent >"}));
    // Only the outer menu was shown by the test, yet the submenu is filled as well.
    EXPECT_EQ(describe(*kitMenuOf(menu.get()).items().at(2)->submenu), (std::vector<std::string>{"first"}));
    // Inserted at its index; retitled; shift mask follows; a hidden item leaves the menu.
    tPointer<cMenuItem> close(item("Close"));
    // Index 1 puts Close between Open and Save, so the kit menu has to insert it there and not
    // append it.
    menu->getMenuComponents()->insert(1, close.get());
    menu->addSeparator();
    save->setMenuText(new cString("Save As"));
    // The shift flag is changed in place, without setting the shortcut again, and the mask still
    // has to go from 18 to 16.
    save->getShiftModifier()->set(false);
    // An arrow key has no letter, so its key equivalent is the function key character U+F700.
    open->setShortcut(cKeyType::UP.get());
    EXPECT_EQ(describe(kitMenuOf(menu.get())),
              (std::vector<std::string>{"Open <16 \uF700>", "Close", "Save As <16 s>", "Recent >", "-"}));
    // Five entries stood in the menu, the separator among them, so four are left.
    menu->getMenuComponents()->remove(close.get());
    EXPECT_EQ(kitMenuOf(menu.get()).numberOfItems(), 4);
    // A menu hidden and shown again keeps its kit menu and fills it anew.
    const std::shared_ptr<KitMenu> kit = menu->getNativeMenu()->getNativeMenu();
    // Hiding empties the kit menu but does not drop it, as the count taken through the test's own
    // pointer shows.
    menu->getDisplayable()->set(false);
    EXPECT_EQ(kit->numberOfItems(), 0);
    menu->getDisplayable()->set(true);
    // The same object must come back, because a parent item or the main menu may already hold this
    // kit menu as its submenu.
    EXPECT_EQ(menu->getNativeMenu()->getNativeMenu(), kit);
    EXPECT_EQ(kit->numberOfItems(), 4);
}

// Validation reads the model's enabled flag, and a disabled item refuses both its key and a direct
// choice.
TEST_F(NativeMenuTest, ValidationAsksTheModelAndADisabledItemDoesNotFire)
{
    tPointer<cMenuItem> save(item("Save", cKeyType::LOWER_S.get()));
    tPointer<cHeard> heard(new cHeard());
    save->addActionEventListener(heard.get());
    // The test keeps the flag it gives to the item. Setting it later reaches the item without
    // another setEnabled.
    tPointer<cBoolean> canSave(new cBoolean(false));
    save->setEnabled(canSave.get());
    tPointer<cMenu> menu(shownMenu({save.get()}));
    KitMenu& kit = kitMenuOf(menu.get());
    // The update validates the items, so it has to come before the description for "(off)" to be
    // seen.
    kit.update();
    EXPECT_EQ(describe(kit), (std::vector<std::string>{"Save <16 s> (off)"}));
    // Both ways of firing give false here, and the empty log below shows that the listener was not
    // called either.
    EXPECT_FALSE(kit.performKeyEquivalent(keyDown(u"s", zebPlatform::KitModifier::COMMAND)));
    EXPECT_FALSE(kit.performActionForItemAtIndex(0));
    EXPECT_TRUE(heard->heard.empty());
    // Only the shared flag changes. The next update must pick it up.
    canSave->set(true);
    kit.update();
    EXPECT_EQ(describe(kit), (std::vector<std::string>{"Save <16 s>"}));
    // The wrong modifiers do not match.
    EXPECT_FALSE(kit.performKeyEquivalent(keyDown(u"s", zebPlatform::KitModifier::COMMAND | zebPlatform::KitModifier::OPTION)));
    // The same key that was refused while the item was off now fires. The OPTION case just before
    // shows that an extra modifier is enough to break the match.
    EXPECT_TRUE(kit.performKeyEquivalent(keyDown(u"s", zebPlatform::KitModifier::COMMAND)));
    // One entry, so none of the refused attempts above reached the listener.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Save"}));
    // An item that means nothing on this system is hidden, and so is its key.
    kit.items().at(0)->hidden = true;
    EXPECT_FALSE(kit.performKeyEquivalent(keyDown(u"s", zebPlatform::KitModifier::COMMAND)));
    // The count is still 1, so the hidden item's key did not fire. The flag was set on the kit
    // item itself, while the model stayed enabled.
    EXPECT_EQ(heard->heard.size(), 1u);
}

// Runs the same menu with the program's switch off and on, and looks at it idle, in a modal
// session and under a sheet.
TEST_F(NativeMenuTest, WhereTheProgramAsksItemsAreOffWhileAModalSessionRunsOrTheMainWindowShowsASheet)
{
    // The application object is shared by the whole process, so the presenter set here is taken
    // away again at the end.
    auto presenter = std::make_shared<zebPlatform::NullPresenter>();
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    app.setPresenter(presenter);
    tPointer<cMenuItem> save(item("Save"));
    tPointer<cMenu> menu(shownMenu({save.get()}));
    KitMenu& kit = kitMenuOf(menu.get());
    // Validates before describing, so that the line returned reflects the application's state at
    // the moment of the call.
    auto shown = [&] {
        kit.update();
        return describe(kit).at(0);
    };
    // The sheet has to hang on the application's main window to count, so this window is put in
    // front and made key before any sheet begins.
    auto window = zebPlatform::KitWindow::create({0, 0, 300, 200});
    window->orderFront();
    window->makeKeyWindow();
    auto sheet = zebPlatform::KitWindow::create({0, 0, 100, 50});
    struct sCase
    {
        bool disabledWhileModal;
        const char* idle;
        const char* modal;
        const char* sheet;
    };
    // With the switch off the item reads "Save" in all three states. With it on, the item goes off
    // during the session and under the sheet and comes back after each.
    for (const sCase& c : {sCase{false, "Save", "Save", "Save"}, sCase{true, "Save", "Save (off)", "Save (off)"}}) {
        cMacMenuItemActionTarget::setDisabledWhileModal(c.disabledWhileModal);
        EXPECT_EQ(shown(), c.idle) << c.disabledWhileModal;
        // Filled from inside the session, since a description made after runModalSession returns
        // would show the idle state again.
        std::string during;
        // The callback runs while the session is on, and stop ends it so that the checks below are
        // reached.
        app.runModalSession([&](const zebPlatform::KitApplication::ModalStop& stop) {
            during = shown();
            stop(0);
        });
        EXPECT_EQ(during, c.modal) << c.disabledWhileModal;
        window->beginSheet(sheet);
        EXPECT_EQ(shown(), c.sheet) << c.disabledWhileModal;
        window->endSheet(*sheet);
        // The item must come back once the sheet has gone, without the model being touched.
        EXPECT_EQ(shown(), c.idle) << c.disabledWhileModal;
    }
    // The switch is static and outlives this test, so it is put back for the tests that follow.
    cMacMenuItemActionTarget::setDisabledWhileModal(false);
    // A disabled item stays off either way.
    save->setEnabled(new cBoolean(false));
    // The switch is off and neither session nor sheet is running, so this "(off)" can come only
    // from the model.
    EXPECT_EQ(shown(), "Save (off)");
    app.setPresenter(nullptr);
}

// The order matters to listeners that read the toggled flag when they hear the action: they must
// find the new value.
TEST_F(NativeMenuTest, ChoosingInvertsToggledBeforeTheListenersHearIt)
{
    tPointer<cCheckMenuItem> grid(new cCheckMenuItem(cString("Grid")));
    tPointer<cMenuItem> plain(item("Plain"));
    tPointer<cMenu> menu(shownMenu({grid.get(), plain.get()}));
    KitMenu& kit = kitMenuOf(menu.get());
    std::vector<bool> seen;
    tPointer<cHeard> heard(new cHeard());
    // Reads the flag at the moment the action arrives. Were it inverted after the listeners, the
    // first entry would be false.
    heard->onAction = [&] { seen.push_back(grid->getToggled()->get()); };
    grid->addActionEventListener(heard.get());
    EXPECT_TRUE(kit.performActionForItemAtIndex(0));
    // A new check item starts untoggled, so one choice makes it true, and the single entry shows
    // that the action came once.
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_EQ(kit.items().at(0)->state, zebPlatform::KitMenuItemState::ON);
    grid->getToggled()->set(false);
    // The tick follows a change made by the model too, with no update and no choice in between.
    EXPECT_EQ(kit.items().at(0)->state, zebPlatform::KitMenuItemState::OFF);
    // Any other item is inverted too.
    EXPECT_TRUE(kit.performActionForItemAtIndex(1));
    // The inversion belongs to choosing an item and not to cCheckMenuItem, so a plain item's flag
    // changes as well.
    EXPECT_TRUE(plain->getToggled()->get());
}

// Edit commands are carried out by the focused view, while Undo, Redo and items of other menus
// fire their own actions.
TEST_F(NativeMenuTest, EditMenuCommandsGoToTheFocusedViewAndOthersToTheirItem)
{
    auto window = zebPlatform::KitWindow::create({0, 0, 200, 100});
    auto view = std::make_shared<cEditingView>();
    window->contentView()->addSubview(view);
    window->makeKeyWindow();
    // The view needs the focus in the key window, since the commands are sent to whatever holds
    // it.
    window->makeFirstResponder(view.get());
    tPointer<cEditMenu> edit(cEditMenu::createEditMenu(true));
    edit->getDisplayable()->set(true);
    KitMenu& kit = *edit->getNativeMenu()->getNativeMenu();
    // The update asks the view about the edit commands, so it must follow makeFirstResponder and
    // come before the description.
    kit.update();
    // Entry 5 is Paste. Its expected title is read from the item's own text, so the check does not
    // depend on the wording.
    const std::vector<std::string> lines = describe(kit);
    // Paste is refused by the view; Delete has a key equivalent no key types.
    EXPECT_EQ(lines.at(5), tPointer<cString>(new cString(*edit->getPasteItem()->getMenuText()))->toStdString() +
                               " <16 v> (off)");
    // The listener is on Cut as well as Undo. Cut must stay out of its log, because the command
    // goes to the view.
    tPointer<cHeard> heard(new cHeard());
    edit->getCutItem()->addActionEventListener(heard.get());
    edit->getUndoItem()->addActionEventListener(heard.get());
    EXPECT_TRUE(kit.performKeyEquivalent(keyDown(u"x", zebPlatform::KitModifier::COMMAND)));
    EXPECT_TRUE(kit.performKeyEquivalent(keyDown(u"a", zebPlatform::KitModifier::COMMAND)));
    // Delete is chosen by its position, 6, because its key cannot be typed.
    EXPECT_TRUE(kit.performActionForItemAtIndex(6));
    using zebPlatform::KitEditAction;
    // Cut, Select All and Delete have arrived in the order they were given, two by key and one by
    // choice.
    EXPECT_EQ(view->done, (std::vector<int>{int(KitEditAction::CUT), int(KitEditAction::SELECT_ALL), int(KitEditAction::DELETE)}));
    // Undo fires its own action; Redo's shifted key matches either case.
    EXPECT_TRUE(kit.performKeyEquivalent(keyDown(u"z", zebPlatform::KitModifier::COMMAND)));
    edit->getRedoItem()->addActionEventListener(heard.get());
    EXPECT_TRUE(kit.performKeyEquivalent(
        keyDown(u"Z", zebPlatform::KitModifier::COMMAND | zebPlatform::KitModifier::SHIFT)));
    // Cut is missing here although it has this listener and its key was pressed.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Undo", "Redo"}));
    // The same shortcut in another menu is the item's own.
    tPointer<cMenuItem> cut(item("Cut", cKeyType::X.get()));
    cut->addActionEventListener(heard.get());
    // This menu is no Edit menu, so the same Command-X has to fire the item it belongs to, even
    // though the editing view still has the focus.
    tPointer<cMenu> other(shownMenu({cut.get()}));
    EXPECT_TRUE(kitMenuOf(other.get()).performKeyEquivalent(keyDown(u"x", zebPlatform::KitModifier::COMMAND)));
    EXPECT_EQ(heard->heard.back(), "Cut");
    // Still the three commands from before: the view was not asked to cut again.
    EXPECT_EQ(view->done.size(), 3u);
}

// Opens the Edit menu through the presenter after each change of selection or clipboard, and reads
// which of Cut, Copy and Paste are on.
TEST_F(NativeMenuTest, TheEditMenuFollowsTheSelectionOfTheFocusedTextFieldsEditor)
{
    auto presenter = std::make_shared<zebPlatform::NullPresenter>();
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    app.setPresenter(presenter);
    // The general pasteboard is shared, so text left by an earlier test would turn Paste on too
    // early.
    zebPlatform::KitPasteboard::general().clearContents();
    auto window = zebPlatform::KitWindow::create({0, 0, 300, 100});
    auto field = std::make_shared<zebPlatform::KitTextField>(zebPlatform::KitRect(10, 60, 200, 22));
    field->setStringValue("Atlas");
    window->contentView()->addSubview(field);
    window->orderFront();
    window->makeKeyWindow();
    // The field gets its editor with the focus. The rest of the test works on that editor, so both
    // checks stop the test if they fail.
    ASSERT_TRUE(window->makeFirstResponder(field.get()));
    ASSERT_NE(field->currentEditor(), nullptr);
    tPointer<cEditMenu> edit(cEditMenu::createEditMenu(false));
    edit->getDisplayable()->set(true);
    auto mainMenu = std::make_shared<KitMenu>("Main");
    // The Edit kit menu is hung into a main menu by hand, under the title that openMenu and the
    // recorded lines use.
    mainMenu->addItem("Edit")->setSubmenu(edit->getNativeMenu()->getNativeMenu());
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    // The titles are read from the kit items, so the expected lines hold whatever the wording is.
    auto title = [](cMenuItem* item) { return item->getNativeMenuComponent()->getNativeItem()->title; };
    const std::string cutTitle = title(edit->getCutItem()), copyTitle = title(edit->getCopyItem()),
                      pasteTitle = title(edit->getPasteItem());
    // What Edit shows of Cut, Copy and Paste once opened (and validated).
    auto shown = [&] {
        // Earlier calls are dropped first, so that only this opening of the menu is read.
        presenter->clear();
        presenter->openMenu("Edit");
        std::vector<std::string> lines;
        // Keeps lines such as "item Edit > Cut [Ctrl+X]" and cuts them down to "Cut [Ctrl+X]". The
        // " [" after the title stops a longer title with the same beginning from matching.
        for (const std::string& line : presenter->calls())
            for (const std::string& wanted : {cutTitle, copyTitle, pasteTitle})
                if (line.rfind("item Edit > " + wanted + " [", 0) == 0)
                    lines.push_back(line.substr(std::string("item Edit > ").size()));
        // Takes the last three lines, the newest state if the menu was recorded more than once: of
        // six, the last three. With fewer than three, the min keeps the iterator from running
        // before the start.
        return std::vector<std::string>(lines.end() - std::min<long>(long(lines.size()), 3), lines.end());
    };
    // Nothing selected, nothing on the clipboard.
    field->currentEditor()->setSelectedRange({5, 0});
    // Position 5 with length 0 is the caret after "Atlas", so nothing is selected. The presenter
    // writes the Command shortcuts as Ctrl.
    EXPECT_EQ(shown(), (std::vector<std::string>{cutTitle + " [disabled, Ctrl+X]", copyTitle + " [disabled, Ctrl+C]",
                                                 pasteTitle + " [disabled, Ctrl+V]"}));
    // The text selected: Cut and Copy; once copied, Paste too, and choosing it pastes.
    field->currentEditor()->selectAll();
    // Selecting text turns on Cut and Copy at once, but Paste depends on the pasteboard, which is
    // still empty.
    EXPECT_EQ(shown(), (std::vector<std::string>{cutTitle + " [Ctrl+X]", copyTitle + " [Ctrl+C]",
                                                 pasteTitle + " [disabled, Ctrl+V]"}));
    KitMenu& kit = *edit->getNativeMenu()->getNativeMenu();
    // The index is looked up from the kit item, so the test does not depend on where Copy stands
    // in this form of the menu.
    EXPECT_TRUE(kit.performActionForItemAtIndex(kit.indexOfItem(edit->getCopyItem()->getNativeMenuComponent()->getNativeItem().get())));
    EXPECT_EQ(zebPlatform::KitPasteboard::general().string(), std::optional<std::string>("Atlas"));
    EXPECT_EQ(shown(), (std::vector<std::string>{cutTitle + " [Ctrl+X]", copyTitle + " [Ctrl+C]",
                                                 pasteTitle + " [Ctrl+V]"}));
    // The selection is collapsed to the end again. With "Atlas" still selected, pasting would
    // replace it and leave one "Atlas" instead of two.
    field->currentEditor()->setSelectedRange({5, 0});
    EXPECT_TRUE(kit.performActionForItemAtIndex(kit.indexOfItem(edit->getPasteItem()->getNativeMenuComponent()->getNativeItem().get())));
    EXPECT_EQ(zebPlatform::utf8From(field->currentEditor()->string()), "AtlasAtlas");
    // The application was given a plain pointer to the window, so it is cleared before the window
    // is released.
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    window.reset();
    app.setPresenter(nullptr);
}

// Showing a separator adds a condition to its enabled flag, and this must happen once, however
// often the menu is shown.
TEST_F(NativeMenuTest, ASeparatorIsAlwaysDisabledAndShownAgainAddsNoOperand)
{
    tPointer<cMenu> menu(new cMenu(cString("m")));
    menu->addSeparator();
    auto* separator = dynamic_cast<cMenuItem*>(menu->getMenuComponents()->get(0));
    ASSERT_NE(separator, nullptr);
    // Counted before the first showing, so that what showing adds can be told from what was there.
    const int before = separator->getEnabled()->getOperationCount();
    for (int i = 0; i < 3; ++i) {
        menu->getDisplayable()->set(true);
        menu->getDisplayable()->set(false);
    }
    // Three rounds add one operand in all. If each showing added its own, the count would be
    // before + 3.
    EXPECT_EQ(separator->getEnabled()->getOperationCount(), before + 1);
    separator->setEnabled(new cBoolean(true));
    // The new flag holds true and the result is still false, so replacing it does not lift the
    // separator's own condition.
    EXPECT_FALSE(separator->getEnabled()->get());
    menu->getDisplayable()->set(true);
    EXPECT_TRUE(kitMenuOf(menu.get()).items().at(0)->separator);
}

// A kit menu can keep an item after the model and its peer have gone. Validating or choosing it
// must then be harmless.
TEST_F(NativeMenuTest, AKitItemThatOutlivesItsModelDoesNothing)
{
    auto kit = std::make_shared<KitMenu>();
    {
        tPointer<cMenuItem> save(item("Save"));
        tPointer<cMenu> menu(shownMenu({save.get()}));
        // The second menu holds the same kit item, which keeps it alive when the block ends and
        // the cMenu and its item are released.
        kit->addItem(kitMenuOf(menu.get()).items().at(0));
    }
    // References still waiting in the pool are let go here. Without this the model might still be
    // alive below and the test would show nothing.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(kit->items().at(0)->isEnabledIn(*kit));
    // Validation would keep the item off, so it is turned off and the item enabled by hand. That
    // way the action is really carried out.
    kit->setAutoenablesItems(false);
    kit->items().at(0)->enabled = true;
    // True means that the kit ran the item's action. With no model left, the action has nothing to
    // do.
    EXPECT_TRUE(kit->performActionForItemAtIndex(0));
}

// A menu bar has no kit menu apart from the application's: it takes the main menu, or has one made
// if there is none.
TEST_F(NativeMenuTest, AMenuBarShowsItsMenusInTheMainMenuAndItsKeysWorkThere)
{
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    struct sCase
    {
        bool hasMainMenu;
        std::vector<std::string> shown;
    } cases[] = {
        {false, {"File >"}},
        // After what the application put there first.
        {true, {"Pelorin", "File >"}},
    };
    for (const sCase& c : cases) {
        // Each case sets the main menu afresh, since the application keeps it from one case to the
        // next.
        kit.setMainMenu(c.hasMainMenu ? std::make_shared<KitMenu>() : nullptr);
        if (c.hasMainMenu)
            kit.mainMenu()->addItem("Pelorin");
        tPointer<cMenuBar> bar(new cMenuBar());
        tPointer<cMenu> file(new cMenu(cString("&File")));
        tPointer<cMenuItem> quit(item("Quit", cKeyType::Q.get()));
        tPointer<cHeard> heard(new cHeard());
        quit->addActionEventListener(heard.get());
        file->getMenuComponents()->add(quit.get());
        bar->getMenuComponents()->add(file.get());
        bar->getDisplayable()->set(true);
        // The cast gives null for any other kind of peer, and the ASSERT below stops the test
        // before it is used.
        auto* peer = dynamic_cast<cNativeMenuBar*>(bar->getNativeMenuComponent());
        ASSERT_NE(peer, nullptr);
        ASSERT_TRUE(kit.mainMenu());
        // The peer works on the main menu itself, so the bar's menus stand beside "Pelorin" and
        // not under an item of their own.
        EXPECT_EQ(peer->getNativeMenu(), kit.mainMenu());
        // A bar is not an entry of another menu, so it has no kit item.
        EXPECT_EQ(peer->getNativeItem(), nullptr);
        EXPECT_EQ(describe(*kit.mainMenu()), c.shown);
        // Command-Q reaches the item through the application, whatever window has the keys.
        kit.sendEvent(keyDown(u"q", zebPlatform::KitModifier::COMMAND));
        // The event carries a small q while the item was made with the key Q, and it fires once.
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Quit"}));
        // The bar is hidden before it goes, so the next case starts without it.
        bar->getDisplayable()->set(false);
    }
    kit.setMainMenu(nullptr);
}

// popUpContextMenu returns only after the presenter's answer has come and the chosen item has run,
// even when the answer comes later than the call.
TEST_F(NativeMenuTest, AContextMenuWaitsForThePresentersAnswerAndRunsTheChoice)
{
    // A presenter that answers from a posted call, as a real one answers from its own events.
    class cAnsweringPresenter : public zebPlatform::NullPresenter
    {
    public:
        void popUpMenu(KitMenu& menu, zebPlatform::KitWindow*, zebPlatform::KitPoint at, MenuDone done) override
        {
            shownAt = at;
            // The item is held by a shared pointer and copied into the posted call with done,
            // because this function has returned by the time the call runs.
            std::shared_ptr<zebPlatform::KitMenuItem> chosen = menu.itemAtIndex(choice);
            zebPlatform::RunLoop::main().post([done, chosen] { done(chosen); });
        }
        int choice = 1;
        zebPlatform::KitPoint shownAt;
    };
    auto presenter = std::make_shared<cAnsweringPresenter>();
    zebPlatform::KitApplication::shared().setPresenter(presenter);
    tPointer<cMenuItem> a(item("a")), b(item("b"));
    tPointer<cHeard> heard(new cHeard());
    b->addActionEventListener(heard.get());
    tPointer<cMenu> menu(shownMenu({a.get(), b.get()}));
    zebPlatform::KitEvent click;
    click.locationInWindow = {12, 34};
    KitMenu::popUpContextMenu(menu->getNativeMenu()->getNativeMenu(), click, nullptr);
    // The test runs no loop itself, so the posted answer must have been handled inside
    // popUpContextMenu for "b" to be here already.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"b"}));
    // No view was given, and the point reaches the presenter just as the event had it.
    EXPECT_EQ(presenter->shownAt, (zebPlatform::KitPoint{12, 34}));
    // -1 names no item, which is how the presenter reports a menu closed without a choice.
    presenter->choice = -1;
    KitMenu::popUpContextMenu(menu->getNativeMenu()->getNativeMenu(), click, nullptr);
    EXPECT_EQ(heard->heard.size(), 1u);
    zebPlatform::KitApplication::shared().setPresenter(nullptr);
}
