// Favourites: the list kept in the preferences, the menu items that follow it, the actions, one
// undo group per favourite applied, the export as a lesson page, the page scripts' object, and
// the organise dialog (delete, rename in place, order, export of a few).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cCastList.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "IO/Serialization/cNamedObject.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Lessons/cOrganizeFavoritesDialog.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Controls/cButton.h"
#include "UI/HTML/cJavascriptObject.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "Utilities/Collections/cConcatenatedList.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/WindowTestSupport.h"
#include "Utilities/Preferences/cPreferences.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace favoritesTest {

using namespace lessonsTest;

// A favourite that counts how often it was applied and captured.
class cCountingState : public Pelorin::cState
{
public:
    // The name is what the tests later find the state by: in the menu, in the stored list and in
    // the action commands.
    explicit cCountingState(const char* name) { setName(new cString(name)); }
    int apply() override
    {
        // The base class is not called, so applying a favourite in these tests changes nothing but
        // this counter.
        ++applied;
        return 1;
    }
    bool capture() override
    {
        // Returning true reports a successful capture although nothing is recorded, so a test can
        // save or replace a favourite without a real scene behind it.
        ++captured;
        return true;
    }
    int applied = 0;
    int captured = 0;
};

// The changes of the property "currently loading favorite", as "null>name" and "name>null".
class cLoadingLog : public zebCore::cPropertyChangeListener
{
public:
    // The property's name is not looked at, so every change reported to this listener adds one
    // entry. A test that compares the whole log therefore also proves that no other change was
    // reported in between.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        // dynamic_cast of a null pointer gives null, so a missing value and a value that is not a
        // state both read "null".
        auto text = [](zebCore::cObject* value) {
            auto* state = dynamic_cast<Pelorin::cState*>(value);
            return state != nullptr ? state->getName()->toStdString() : std::string("null");
        };
        log.push_back(text(event->getOldValue()) + ">" + text(event->getNewValue()));
    }
    std::vector<std::string> log;
};

// Builds menus and a manager the way the tests need them and reads the results back from outside:
// the texts from the menu, the names from the preferences. The manager is not made in SetUp,
// because some tests must first store favourites or switch a feature on.
class FavoritesTest : public LessonsFixture
{
protected:
    void SetUp() override
    {
        LessonsFixture::SetUp();
        showMainWindow();
        // The feature has to be set before the menus are made, since the fixed items depend on it:
        // off gives two favourites commands, on adds "Export Favorites".
        settings->setFeature(Pelorin::cFeatureType::LESSON_DEVELOPMENT, false);
        makeMenus();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of building: the manager first, as it works on the
        // menus, then the application's pointer to the initializer, and only then the initializer
        // itself. The base fixture goes last because the application is still used here.
        manager = nullptr;
        application->setMenuInitializer(nullptr);
        menus = nullptr;
        LessonsFixture::TearDown();
    }
    void makeMenus()
    {
        menus = new Pelorin::cMenuInitializer();
        // The application gets the plain pointer while the fixture keeps its own reference in
        // menus, which is why TearDown resets the application's pointer before dropping that
        // reference.
        application->setMenuInitializer(menus.get());
    }
    // Call this after makeMenus and after anything that must already be in the preferences: the
    // manager loads the stored favourites and fills the menu while it is constructed. The fixture
    // keeps the reference; the returned pointer is for convenience.
    Pelorin::cFavoritesManager* make()
    {
        manager = new Pelorin::cFavoritesManager();
        return manager.get();
    }
    zebCore::cList<zebUI::cMenuComponent*>* menu() const { return menus->getFavoritesMenu()->getMenuComponents(); }
    // The texts of the manager's part of the menu, after the fixed items.
    std::vector<std::string> menuTexts() const
    {
        // The menu is a concatenation of lists, the fixed items first. With two fixed items, one
        // separator and one favourite, the loop starts at index 2 and returns {"", "Heart"}; the
        // empty text is the separator. If the menu is not a concatenation, fixed is 0 and every
        // item is returned.
        auto* parts = dynamic_cast<zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>*>(menu());
        const int fixed = parts != nullptr && parts->getLists()->size() > 0 ? parts->getLists()->get(0)->size() : 0;
        std::vector<std::string> texts;
        for (int i = fixed; i < menu()->size(); ++i)
            texts.push_back(menu()->get(i)->getMenuText()->toStdString());
        return texts;
    }
    // The fixed items' commands.
    std::vector<std::string> fixedCommands() const
    {
        // Reads only the first of the concatenated lists. Components that are not menu items, such
        // as separators, carry no command and are skipped; a menu that is no concatenation gives
        // an empty result.
        auto* parts = dynamic_cast<zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>*>(menu());
        std::vector<std::string> commands;
        for (int i = 0; parts != nullptr && i < parts->getLists()->get(0)->size(); ++i)
            if (auto* item = dynamic_cast<zebUI::cMenuItem*>(parts->getLists()->get(0)->get(i)))
                commands.push_back(item->getActionCommand()->toStdString());
        return commands;
    }
    // Looks the producer up by its command in the application's store, so a test checks the
    // enabled state of the shared action and not that of one menu item.
    zebUI::cActionEventProducer* producer(const char* command) const
    {
        tPointer<zebUI::cActionEventProducerStore> store;
        application->getActionEventProducerStore(store);
        return store->getActionEventProducer(cString(command), 0, false);
    }
    // The favourites stored in the preferences, by name.
    std::vector<std::string> stored() const
    {
        std::vector<std::string> names;
        // Loads the states afresh from the preferences instead of asking the manager, so a match
        // proves that the manager has already written its list. When nothing could be loaded the
        // pointer is null and the result is empty.
        tPointer<zebCore::cArrayList<Pelorin::cState*>> states(Pelorin::cInitializer::loadStates(
            zebUtilities::cPreferences::getApplicationPreferences(), cString("favorites")));
        for (int i = 0; states && i < states->size(); ++i)
            names.push_back(states->get(i)->getName()->toStdString());
        return names;
    }

    // With lesson development on, a manager holding "One", "Two", "Three" and "Four".
    std::vector<tPointer<cCountingState>> fourFavouritesForLessonDevelopment()
    {
        // SetUp made the menus with the feature off, so they are made again after switching it on,
        // and the manager comes last so that it fills the new menu.
        settings->setFeature(Pelorin::cFeatureType::LESSON_DEVELOPMENT, true);
        makeMenus();
        make();
        std::vector<tPointer<cCountingState>> states;
        for (const char* name : {"One", "Two", "Three", "Four"}) {
            // The returned pointers hold references of their own, so the states stay valid after a
            // test deletes them from the manager. Index 0 is "One" and index 3 is "Four", whatever
            // order the manager's list takes later.
            states.emplace_back(new cCountingState(name));
            manager->getFavoriteStates()->add(states.back().get());
        }
        return states;
    }

    tPointer<Pelorin::cMenuInitializer> menus;
    // Declared after menus, so that it would also be destroyed before them: members are destroyed
    // in reverse order of declaration.
    tPointer<Pelorin::cFavoritesManager> manager;
};

TEST_F(FavoritesTest, TheMenuAndTheStoredListFollowTheFavourites)
{
    make();
    // Without lesson development there is no "Export Favorites" among the fixed commands.
    EXPECT_EQ(fixedCommands(), (std::vector<std::string>{"Add Favorite", "Organize Favorites"}));
    EXPECT_TRUE(menuTexts().empty());
    EXPECT_FALSE(producer("Organize Favorites")->getEnabled()->get());
    EXPECT_TRUE(manager->getEmpty()->get());

    tPointer<cCountingState> heart(new cCountingState("Heart & Lungs"));
    manager->getFavoriteStates()->add(heart.get());
    // The menu doubles the ampersand, as a single one would mark a mnemonic, while the stored name
    // keeps the single one. The separator appears together with the first favourite.
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"", "Heart && Lungs"}));
    EXPECT_TRUE(producer("Organize Favorites")->getEnabled()->get());
    EXPECT_EQ(stored(), std::vector<std::string>{"Heart & Lungs"});

    tPointer<cCountingState> brain(new cCountingState("Brain"));
    // Inserted at the front, not appended, to show that the menu follows the position in the list
    // and not the order of adding.
    manager->getFavoriteStates()->insert(0, brain.get());
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"", "Brain", "Heart && Lungs"}));
    // A rename shows at once and is stored; an empty name is refused.
    heart->getName()->set(cString("Heart"));
    EXPECT_EQ(menuTexts().back(), "Heart");
    EXPECT_EQ(stored(), (std::vector<std::string>{"Brain", "Heart"}));
    heart->getName()->set(cString(""));
    EXPECT_EQ(heart->getName()->toStdString(), "Heart");

    // Choosing an item applies its favourite.
    dynamic_cast<zebUI::cMenuItem*>(menu()->get(menu()->size() - 1))->fireActionPerformed();
    // The last item of the menu is "Heart", so only its counter may move; "Brain" staying at 0
    // shows that each item is tied to its own favourite.
    EXPECT_EQ(heart->applied, 1);
    EXPECT_EQ(brain->applied, 0);

    manager->getFavoriteStates()->remove(brain.get());
    manager->getFavoriteStates()->remove(heart.get());
    // Removing the last favourite must take the separator away too, otherwise one empty text would
    // be left here.
    EXPECT_TRUE(menuTexts().empty());
    EXPECT_FALSE(producer("Organize Favorites")->getEnabled()->get());
    EXPECT_TRUE(stored().empty());
}

TEST_F(FavoritesTest, StoredFavouritesAreLoadedAndShown)
{
    tPointer<zebCore::cArrayList<Pelorin::cState*>> states(new zebCore::cArrayList<Pelorin::cState*>());
    for (const char* name : {"One", "Two"}) {
        auto* state = new Pelorin::cState();
        state->setName(new cString(name));
        states->add(state);
    }
    // Saved before the manager exists, because it reads the preferences only while being
    // constructed in make().
    Pelorin::cFavoritesManager::saveFavorites(zebUtilities::cPreferences::getApplicationPreferences(),
                                              cString("favorites"), states.get());
    make();
    // An assertion that ends the test, since the checks below mean little if the favourites were
    // not loaded.
    ASSERT_EQ(manager->getFavoriteStates()->size(), 2);
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"", "One", "Two"}));
    EXPECT_FALSE(manager->getEmpty()->get());
    EXPECT_TRUE(producer("Organize Favorites")->getEnabled()->get());
}

TEST_F(FavoritesTest, AFavouriteIsAppliedInOneUndoGroupAndActionsFindItByName)
{
    make();
    tPointer<cCountingState> heart(new cCountingState("Heart"));
    manager->getFavoriteStates()->add(heart.get());
    cLoadingLog loading;
    manager->addPropertyChangeListener(&loading);
    manager->applyFavorite(heart.get());
    EXPECT_EQ(heart->applied, 1);
    // The property holds the favourite while it is being applied and goes back to null afterwards,
    // hence exactly two entries for one call.
    EXPECT_EQ(loading.log, (std::vector<std::string>{"null>Heart", "Heart>null"}));
    // The listener lives on the stack and was added by its address, so it is removed before the
    // further actions run and before it goes out of scope.
    manager->removePropertyChangeListener(&loading);

    struct sCase
    {
        const char* command;
        int applied;
    };
    // The expected counts add up, starting from the 1 of the direct call above. A space or a colon
    // may separate the word from the name, giving 2 and then 3; an unknown name and a command
    // without a separator leave it at 3.
    for (const sCase& c : {sCase{"Favorite Heart", 2}, sCase{"Favorite:Heart", 3}, sCase{"Favorite Nobody", 3},
                           sCase{"FavoriteX", 3}}) {
        manager->actionPerformed(new zebUI::cActionEvent(manager.get(), cString(c.command)));
        EXPECT_EQ(heart->applied, c.applied) << c.command;
    }
}

TEST_F(FavoritesTest, PageScriptsListAndApplyFavourites)
{
    make();
    auto function = [&](const char* name) { return manager->getFunction(cString(name)); };
    // The script gets the list as JSON text in a string object. With no favourites that is an
    // empty array, not null, and null stands for a call without arguments.
    tPointer<zebCore::cObject> empty(manager->callFunction(function("getFavorites"), nullptr));
    EXPECT_EQ(dynamic_cast<cString*>(empty.get())->toStdString(), "[]");
    tPointer<cCountingState> heart(new cCountingState("Heart"));
    // The quotes in this name check the escaping: in the JSON text each must come out with a
    // backslash before it, or the page could not parse the list.
    tPointer<cCountingState> brain(new cCountingState("Brain \"B\""));
    manager->getFavoriteStates()->add(heart.get());
    manager->getFavoriteStates()->add(brain.get());
    tPointer<zebCore::cObject> list(manager->callFunction(function("getFavorites"), nullptr));
    EXPECT_EQ(dynamic_cast<cString*>(list.get())->toStdString(),
              "[{\"id\": \"" + heart->getIdentifier().toStdString() + "\", \"name\": \"Heart\"}, {\"id\": \"" +
                  brain->getIdentifier().toStdString() + "\", \"name\": \"Brain \\\"B\\\"\"}]");
    tPointer<zebCore::cArrayList<zebCore::cObject*>> arguments(new zebCore::cArrayList<zebCore::cObject*>());
    arguments->add(new cString(brain->getIdentifier()));
    // The favourite is found by its identifier, not its name, and the call has no result for the
    // script; the counter below is what shows that it worked.
    EXPECT_EQ(manager->callFunction(function("applyFavorite"), arguments.get()), nullptr);
    EXPECT_EQ(brain->applied, 1);
    // getFavorites takes no arguments, so a call that passes one is answered with null instead of
    // the list.
    EXPECT_EQ(manager->callFunction(function("getFavorites"), arguments.get()), nullptr);
    // Installed in the lessons' pane when one is published.
    EXPECT_EQ(manager->getFunctions()->size(), 2);
}

TEST_F(FavoritesTest, AddFavoriteAsksForANameAndReplacesAFavouriteOfThatName)
{
    make();
    auto type = [](const char* text) {
        // addFavorite runs a modal dialog and does not return until it is closed, so the keys are
        // posted beforehand and are handled by the run loop while the dialog is up. The pointer is
        // captured by value because this function has returned by then; the string literals it
        // points to outlive it.
        zebPlatform::RunLoop::main().post([text] {
            zebPlatform::KitWindow* window = zebPlatform::KitApplication::shared().modalWindow();
            ASSERT_NE(window, nullptr);
            zebPlatform::KitInput::keyDown(*window, std::string(text));
            zebPlatform::KitInput::keyDown(*window, std::string("\r"));
        });
    };
    type("Heart");
    manager->addFavorite();
    ASSERT_EQ(manager->getFavoriteStates()->size(), 1);
    Pelorin::cState* first = manager->getFavoriteStates()->get(0);
    EXPECT_EQ(first->getName()->toStdString(), "Heart");
    // A copy is taken, so that the comparison after the second call is with the identifier as it
    // was before.
    const cString identifier = first->getIdentifier();
    // The same name again: asked, and "yes" captures the favourite in place.
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    // Both the keys and the alert's answer have to be waiting before addFavorite is called, since
    // it blocks on them.
    type("Heart");
    manager->addFavorite();
    ASSERT_EQ(manager->getFavoriteStates()->size(), 1);
    // The same identifier means the existing favourite was captured again and not swapped for a
    // new one, so anything that refers to it by identifier still finds it.
    EXPECT_TRUE(manager->getFavoriteStates()->get(0)->getIdentifier().equals(identifier));
    EXPECT_EQ(menuTexts().size(), 2u);
}

TEST_F(FavoritesTest, TheOrganiseDialogDeletesRenamesAndExportsInListOrder)
{
    const std::vector<tPointer<cCountingState>> states = fourFavouritesForLessonDevelopment();
    tPointer<Pelorin::cOrganizeFavoritesDialog> dialog(new Pelorin::cOrganizeFavoritesDialog(manager.get()));
    dialog->setFavorites(manager->getFavoriteStates());
    ASSERT_NE(dialog->getExportButton(), nullptr);
    // Five with the export button; the dialog without it has four.
    EXPECT_EQ(dialog->getFocusComponents()->size(), 5);
    EXPECT_EQ(dialog->getUserMinimumSize()->x, 300);
    EXPECT_EQ(dialog->getUserMaximumSize()->y, 500);
    zebUI::cListPane* list = dialog->getFavoriteList();
    // Delete with nothing selected does nothing; export reports it.
    dialog->getDeleteButton()->fireActionPerformed();
    EXPECT_EQ(manager->getFavoriteStates()->size(), 4);
    // Selecting 3 then 1 and exporting writes 1 before 3.
    list->getSelectedList()->add(states[2].get());
    list->getSelectedList()->add(states[0].get());
    const fs::path page = folder / "favourites.html";
    // The file panel's answer is queued before the button is pressed, because the export asks for
    // the file during that call.
    answers->pushPanel({page.string()});
    dialog->getExportButton()->fireActionPerformed();
    std::ifstream in(page);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(text.find(">One</a>"), std::string::npos) << text;
    ASSERT_NE(text.find(">Three</a>"), std::string::npos);
    // The position in the text shows the order: the export goes by the favourites' list, not by
    // the order in which they were selected.
    EXPECT_LT(text.find(">One</a>"), text.find(">Three</a>"));
    EXPECT_EQ(text.find(">Two</a>"), std::string::npos);
    // The delete key in the list deletes both in one call; the menu follows.
    dialog->keyEventOccurred(new zebUI::cKeyEvent(list, zebUI::cKeyEventType::PRESSED, 127, zebUI::cKeyType::DELETE, false, false, false, false, false));
    // "One" and "Three" were still selected from the export, so they are what the key deletes, and
    // the stored list already lacks them.
    EXPECT_EQ(stored(), (std::vector<std::string>{"Two", "Four"}));
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"", "Two", "Four"}));
    EXPECT_EQ(fixedCommands(), (std::vector<std::string>{"Add Favorite", "Organize Favorites", "Export Favorites"}));
    // Escape closes with success.
    dialog->keyEventOccurred(new zebUI::cKeyEvent(dialog.get(), zebUI::cKeyEventType::PRESSED, 27, zebUI::cKeyType::ESCAPE, false, false, false, false, false));
    EXPECT_EQ(dialog->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
}

// On the dialog's own window: Rename with two favourites selected edits the row of the first
// of the selection, and the text typed there is the favourite's name (stored, in the menu) once
// Return ends the editing, which leaves the dialog open; the next Return presses the dialog's
// Close; a row dragged to
// another place moves the favourite in the manager's list; export with nothing selected says
// so (message 319) and asks for no file; the delete key pressed on another control than the
// list deletes nothing.
TEST_F(FavoritesTest, TheOrganiseDialogRenamesInPlaceAndTakesTheOrderOfADrag)
{
    const std::vector<tPointer<cCountingState>> states = fourFavouritesForLessonDevelopment();
    tPointer<cErrorLog> errors(new cErrorLog());
    // The dialog takes over the default error listener while it is constructed: the default is
    // reset straight afterwards, yet the message of the empty export further down still arrives in
    // this log.
    zebCore::cErrorProducer::setDefaultErrorListener(errors.get());
    tPointer<Pelorin::cOrganizeFavoritesDialog> dialog(new Pelorin::cOrganizeFavoritesDialog(manager.get()));
    zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
    dialog->setFavorites(manager->getFavoriteStates());
    zebUI::cListPane* list = dialog->getFavoriteList();
    zebUI::cMacWindow* window = nullptr;
    zebUI::cMacTableView* table = nullptr;
    // Used twice, as the dialog is closed and opened again. Window and table are fetched anew each
    // time so that no pointer from the earlier showing is used, and the result is true only when
    // all four rows are there.
    const auto show = [&] {
        dialog->getDisplayable()->set(true);
        dialog->getVisible()->set(true);
        window = windowTest::peerOf(dialog.get())->getNSWindow();
        table = dynamic_cast<zebUI::cNativeListPane*>(list->getNativeComponent())->getTableView();
        return window != nullptr && table != nullptr && table->numberOfRows() == 4;
    };
    ASSERT_TRUE(show());

    // "Three" is selected before "One" on purpose, so that the first of the selection (row 2)
    // differs from the topmost selected row (row 0).
    list->getSelectedList()->add(states[2].get());
    list->getSelectedList()->add(states[0].get());
    dialog->getRenameButton()->fireActionPerformed();
    EXPECT_EQ(table->editedRow(), 2) << "the first of the selection, not the first row";
    // The typed text has to replace the old name completely: the result expected below is "Drei",
    // not "ThreeDrei".
    zebPlatform::KitInput::keyDown(*window, std::string("Drei"));
    zebPlatform::KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_TRUE(dialog->getDisplayable()->get()) << "the Return that ends the editing ended the dialog";
    // -1 means that no row is being edited, so the next Return is no longer taken by the editor
    // and reaches the dialog.
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(states[2]->getName()->toStdString(), "Drei");
    EXPECT_EQ(stored(), (std::vector<std::string>{"One", "Two", "Drei", "Four"}));
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"", "One", "Two", "Drei", "Four"}));
    zebPlatform::KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(dialog->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_FALSE(dialog->getDisplayable()->get()) << "Return ends the dialog";

    // "One" dragged to just above "Four".
    ASSERT_TRUE(show());
    // The selection left over from renaming is cleared, so that only the row about to be dragged
    // is selected.
    list->getSelectedList()->clear();
    table->selectRowIndexes(zebPlatform::KitIndexSet(0), false);
    const zebPlatform::KitRect first = table->rectOfRow(0);
    const zebPlatform::KitPoint start =
        table->convertPointToView({20, first.minY() + first.size.height / 2}, nullptr);
    // One point inside the top edge of row 3, so the drop falls before "Four" and not after it.
    // "One" leaves index 0 and the two rows it passes move up, which puts it at index 2.
    const zebPlatform::KitPoint end = table->convertPointToView({20, table->rectOfRow(3).minY() + 1}, nullptr);
    zebPlatform::KitInput::mouseDown(*window, start);
    zebPlatform::KitInput::mouseDragged(*window, {start.x, start.y - 6});
    zebPlatform::KitInput::mouseDragged(*window, end);
    zebPlatform::KitInput::mouseUp(*window, end);
    // Moves the test's clock on and lets pending work finish, so that the drop has taken full
    // effect before the order is read.
    clock->advance(std::chrono::seconds(1));
    settle();
    EXPECT_EQ(stored(), (std::vector<std::string>{"Two", "Drei", "One", "Four"}));
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"", "Two", "Drei", "One", "Four"}));

    list->getSelectedList()->clear();
    // The count is taken before pressing the button, since only a panel opened by this export
    // matters.
    const std::size_t panels = answers->panels().size();
    dialog->getExportButton()->fireActionPerformed();
    // The whole log is compared, so this also shows that renaming and dragging reported no error.
    EXPECT_EQ(errors->messages, (std::vector<std::string>{Pelorin::localizedText(319).toStdString()}));
    EXPECT_EQ(answers->panels().size(), panels) << "a file was asked for";

    // Something has to be selected here, otherwise the delete key would have nothing to delete and
    // the check below would prove nothing.
    list->getSelectedList()->add(states[1].get());
    // The event's source is the Rename button. The same key with the list as its source deletes
    // the selection, so the source alone makes the difference.
    dialog->keyEventOccurred(new zebUI::cKeyEvent(dialog->getRenameButton(), zebUI::cKeyEventType::PRESSED, 127,
                                                  zebUI::cKeyType::DELETE, false, false, false, false, false));
    EXPECT_EQ(manager->getFavoriteStates()->size(), 4);
    dialog->getCloseButton()->fireActionPerformed();
    EXPECT_FALSE(dialog->getDisplayable()->get());
}

// SetUp leaves lesson development off, and the dialog decides on its export button when it is
// constructed, so plain make() is enough here.
TEST_F(FavoritesTest, WithoutLessonDevelopmentTheDialogHasNoExport)
{
    make();
    tPointer<Pelorin::cOrganizeFavoritesDialog> dialog(new Pelorin::cOrganizeFavoritesDialog(manager.get()));
    EXPECT_EQ(dialog->getExportButton(), nullptr);
    EXPECT_EQ(dialog->getFocusComponents()->size(), 4);
}

} // namespace favoritesTest
