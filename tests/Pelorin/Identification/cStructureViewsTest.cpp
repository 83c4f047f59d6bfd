// The structure views of the side panel: the scene status views, the structure index and the
// object database views; their buttons and the menu commands they enable while shown with a
// selection, the commands they answer, their search fields, and the index view's cards.

#include <gtest/gtest.h>

#include "Platform/Kit/KitIndexSet.h"
#include "Platform/Kit/KitOutlineView.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Shell/cOptions.h"
#include "Utilities/Filters/cStringObjectFilter.h"
#include "Pelorin/support/IdentificationTestSupport.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Lists/Trees/cNativeTreePane.h"
#include "UI/Windows/cFrame.h"

using namespace Pelorin;
using namespace identificationTest;

namespace structureViewsTest {

// Plays the user of the panel: rows are selected in a view's pane, menu items are fired by their
// command names, and the outcome is read from the scene states and the texts of the lists. The
// fixture registers five menu items, names the body's structures and shows a window. Tests that
// fire commands then add their views to that window, because a hidden view does not act. In the
// state strings h is a removed object, v one in the scene and H one highlighted there. Objects 10
// and 11 are the two sides of the lung, 12 is the heart, 15 the axis, 16 and 17 the two sides of
// the eye.
class StructureViewsTest : public BodyFixture
{
protected:
    void SetUp() override
    {
        BodyFixture::SetUp();
        // The menu items, registered before any view, as the menus are.
        for (const char* command : {"Add", "Remove", "Highlight", "De-Highlight", "Add & Highlight"}) {
            tPointer<zebUI::cActionEventProducer> item(new zebUI::cActionEventProducer());
            item->setActionCommand(new zebCore::cString(command));
            identificationActions::registerProducer(item);
            // Kept so that the tests can look the item up by its command and fire it.
            menu.push_back(item);
        }
        auto* names = new zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>(0);
        const char* const words[] = {"Trunk", "Lung", "Heart", "Ribs", "Column", "Atlas", "Axis", "Eye"};
        // The words are counted from 0 and the ids from 1: id 3 gives term 1003, "Heart". The row
        // texts expected in the tests come from these names, so a changed word changes their sort
        // order too.
        for (int id = 1; id <= 8; ++id)
            names->add(new zebSomadex::cAnatomicalTerm(1000 + id, zebCore::cString(words[id - 1]), zebCore::cString()));
        auto* terms = new zebSomadex::cAnatomicalTermDatabase();
        terms->setAnatomicalTerms(names);
        body.structures->setAnatomicalTermDatabase(terms);
        window = new zebUI::cFrame(zebCore::cString("Main"));
        // The window must be visible before views are added: a view in a hidden window would not
        // count as shown and would leave the commands alone.
        window->getVisible()->set(true);
    }
    // Takes the window down from the outside in: hidden, off display, emptied, then released. The
    // test body's own view pointers have ended by now. The menu items go after the window, and the
    // base fixture last, as it was set up first.
    void TearDown() override
    {
        window->getVisible()->set(false);
        window->getDisplayable()->set(false);
        window->getComponents()->clear();
        window = nullptr;
        menu.clear();
        BodyFixture::TearDown();
    }
    // Finds the enabled flag by command text. It is null for a command outside the five of SetUp,
    // and the callers use the result unchecked, so they must pass one of those names.
    zebCore::cBoolean* menuEnabled(const char* command) const
    {
        for (const auto& item : menu)
            if (item->getActionCommand()->equals(zebCore::cString(command)))
                return item->getEnabled();
        return nullptr;
    }
    // Fires the matching items without looking at their enabled flags, so a test can check that
    // the view itself ignores a command. A name with no item in the menu fires nothing.
    void command(const char* name)
    {
        for (const auto& item : menu)
            if (item->getActionCommand()->equals(zebCore::cString(name)))
                item->fireActionPerformed();
    }
    static void selectRows(zebUI::cListPane* pane, std::initializer_list<int> rows)
    {
        // Clearing first makes the given rows the whole selection instead of adding to the last
        // one.
        pane->getSelectedList()->clear();
        // Rows count from 0 in the list as the pane shows it, filtered and sorted: in
        // "Eye|Heart|Lung" rows 0 and 2 are the eye and the lung.
        for (int row : rows)
            pane->getSelectedList()->add(pane->getList()->get(row));
    }
    // The rows of a list as their texts.
    static std::string rows(const zebCore::cList<zebCore::cObject*>* list, const zebCore::cStringFormatter* formatter)
    {
        std::string out;
        // The separator goes before every row but the first, so an empty list gives an empty text
        // and two rows give "Lung|Eye".
        for (int i = 0; i < list->size(); ++i)
            out += (i > 0 ? "|" : "") + formatter->format(list->get(i)).toStdString();
        return out;
    }

    std::vector<tPointer<zebUI::cActionEventProducer>> menu;
    tPointer<zebUI::cFrame> window;
};

TEST_F(StructureViewsTest, TheHighlightedListRemovesItsSelectionWhileShown)
{
    // All objects are in the scene at first, so the removed list starts empty and whatever it
    // shows later was put there by the command.
    states()->setAllAdded(true);
    for (int id : {10, 12, 16})
        states()->setObjectSelected(id, true, false);
    makeCurrent();
    tPointer<cSceneStatusView> highlighted(new cSceneStatusView(cSceneStatusList::HIGHLIGHTED_MODE));
    tPointer<cSceneStatusView> removed(new cSceneStatusView(cSceneStatusList::REMOVED_MODE));
    window->getComponents()->add(highlighted.get());
    window->getComponents()->add(removed.get());
    zebUI::cListPane* pane = highlighted->getListPane();
    // Sorted by name and not by id: 16, 12, 10.
    EXPECT_EQ(rows(pane->getList(), highlighted->getSceneStatusList()->getStringFormatter()), "Eye|Heart|Lung");
    EXPECT_EQ(highlighted->getButton(0)->getActionCommand()->toStdString(), "De-Highlight");
    EXPECT_EQ(highlighted->getButton(1)->getActionCommand()->toStdString(), "Remove");
    EXPECT_EQ(removed->getButton(0)->getActionCommand()->toStdString(), "Add");
    ASSERT_NE(highlighted->getPlayButton(), nullptr);

    // Nothing selected: buttons and the menu item are off.
    EXPECT_FALSE(highlighted->getButton(1)->getEnabled()->get());
    EXPECT_FALSE(highlighted->getPlayButton()->getEnabled()->get());
    EXPECT_FALSE(menuEnabled("Remove")->get());
    selectRows(pane, {0, 2});
    EXPECT_TRUE(highlighted->getButton(1)->getEnabled()->get());
    EXPECT_TRUE(highlighted->getPlayButton()->getEnabled()->get());
    EXPECT_TRUE(menuEnabled("Remove")->get());
    EXPECT_FALSE(menuEnabled("Add")->get()) << "the removed list has no selection";
    // With two rows selected the view reports a single object, that of the first row, the eye.
    EXPECT_EQ(highlighted->getSelectedIdentifiableObject(), label(16));

    // Hidden, it ignores the command; shown, both leave it and head the removed list.
    highlighted->getVisible()->set(false);
    // The two rows are still selected: being hidden is enough to switch the menu item off.
    EXPECT_FALSE(menuEnabled("Remove")->get());
    command("Remove");
    EXPECT_EQ(statesOf(states(), {10, 16}), "HH");
    highlighted->getVisible()->set(true);
    // No row is selected again in between, so this also shows that the selection outlived the
    // hiding.
    command("Remove");
    // 10 and 16 go from H to h, while 12 was not selected and stays H. The other sides, 11 and 17,
    // stay v: removing one side leaves its partner in the scene.
    EXPECT_EQ(statesOf(states(), {10, 11, 12, 16, 17}), "hvHhv");
    EXPECT_EQ(rows(highlighted->getFilteredList(), highlighted->getSceneStatusList()->getStringFormatter()), "Heart");
    // This list is not in name order here: the lung (10) stands before the eye (16).
    EXPECT_EQ(rows(removed->getFilteredList(), removed->getSceneStatusList()->getStringFormatter()), "Lung|Eye");
    // The removed objects have left this list, and their rows must leave the selection with them.
    EXPECT_EQ(pane->getSelectedList()->size(), 0);
}

TEST_F(StructureViewsTest, FindAndTheSearchTextOfAStatusList)
{
    makeCurrent();
    tPointer<cSceneStatusView> removed(new cSceneStatusView(cSceneStatusList::REMOVED_MODE));
    window->getComponents()->add(removed.get());
    tPointer<zebUI::cSearchField> field(new zebUI::cSearchField());
    // The filter is given the field's own string object. The test therefore assigns into that
    // string to simulate typing, and the list follows without another call to the view.
    removed->setFilter(new zebUtilities::cStringObjectFilter(field->getText()));
    removed->setFindTextField(field);
    // Nothing was added to the scene, so all eight objects count as removed, and an empty search
    // text lets all of them through.
    EXPECT_EQ(removed->getFilteredList()->size(), 8);
    *field->getText() = zebCore::cString("ey");
    // The rows' own text forms: both sides of the eye.
    EXPECT_EQ(removed->getFilteredList()->size(), 2);
    // No item in the menu has this command yet, so nothing is fired; the item made next is the one
    // that counts.
    command("Find");
    tPointer<zebUI::cActionEventProducer> find(new zebUI::cActionEventProducer());
    find->setActionCommand(new zebCore::cString("Find"));
    // Registered after the view was built, unlike the items of SetUp: the view has to answer late
    // items as well.
    identificationActions::registerProducer(find);
    find->fireActionPerformed();
    EXPECT_EQ(field->getSelectionAnchorPosition()->get(), 0);
    // Find selects the whole search text, from 0 to the length of "ey", which is 2.
    EXPECT_EQ(field->getSelectionActivePosition()->get(), 2);
    *field->getText() = zebCore::cString("");
    EXPECT_EQ(removed->getFilteredList()->size(), 8);
    find->fireActionPerformed(); // an empty field takes the focus: nothing else changes
    // The 2 is left from the first Find; selecting the empty text would have moved it to 0.
    EXPECT_EQ(field->getSelectionActivePosition()->get(), 2);
}

TEST_F(StructureViewsTest, TheIndexFiltersByTheWrittenTextOnlyWhileShown)
{
    makeCurrent();
    tPointer<cAnatomicalStructureIdentifiableObjectDatabaseView> index(new cAnatomicalStructureIdentifiableObjectDatabaseView());
    window->getComponents()->add(index.get());
    const zebCore::cStringFormatter* formatter = index->getStringFormatter();
    // Both sides of the eye and of the lung have rows, with equal texts, which makes ten rows from
    // eight names.
    EXPECT_EQ(rows(index->getFilteredList(), formatter), "Atlas|Axis|Column|Eye|Eye|Heart|Lung|Lung|Ribs|Trunk")
        << "without a filter every row, sides without their words";
    tPointer<zebCore::cString> search(new zebCore::cString());
    index->setFilter(new zebUtilities::cStringObjectFilter(search));
    struct sCase
    {
        const char* text;
        const char* rows;
    };
    // Case does not matter, and a match may lie inside a word: "lum" finds "Column". The empty
    // text comes last and brings all rows back, which the count of 10 below relies on.
    const sCase cases[] = {{"UN", "Lung|Lung|Trunk"}, {"un", "Lung|Lung|Trunk"}, {"lum", "Column"}, {"", "Atlas|Axis|Column|Eye|Eye|Heart|Lung|Lung|Ribs|Trunk"}};
    for (const sCase& c : cases) {
        *search = zebCore::cString(c.text);
        EXPECT_EQ(rows(index->getFilteredList(), formatter), c.rows) << c.text;
    }
    // Hidden: edits wait; shown again: one rebuild.
    index->getVisible()->set(false);
    *search = zebCore::cString("ax");
    // The ten rows are those of the last case, the empty text; "ax" has not been applied yet.
    EXPECT_EQ(index->getFilteredList()->size(), 10);
    index->getVisible()->set(true);
    EXPECT_EQ(rows(index->getFilteredList(), formatter), "Axis");

    // Add from the menu with nothing selected changes nothing; with a row, its structure.
    command("Add");
    EXPECT_EQ(statesOf(states(), {15}), "h");
    // The filter "ax" still holds, so row 0 is the axis, object 15, and not the atlas that heads
    // the full list.
    selectRows(index->getListPane(), {0});
    EXPECT_TRUE(index->getButton(0)->getEnabled()->get());
    command("Add & Highlight");
    // One command both adds and highlights: 15 goes from h to H, and 14 is left alone.
    EXPECT_EQ(statesOf(states(), {14, 15}), "hH");
}

TEST_F(StructureViewsTest, TheIndexViewSwitchesListsAndSearchFieldsTogether)
{
    makeCurrent();
    tPointer<cIndexView> view(new cIndexView());
    window->getComponents()->add(view.get());
    zebCore::cSelectionList<zebCore::cObject*>* choices = view->getComboBox()->getSelectionList();
    EXPECT_EQ(choices->getSelectedIndex()->get(), 0);
    // The entries of the combo box are the views themselves, and the chosen entry is the view
    // shown.
    EXPECT_EQ(choices->getSelectedObject(), static_cast<zebCore::cObject*>(view->getStructureDatabaseView()));
    EXPECT_EQ(view->getStructureDatabaseView()->toString().toStdString(), "All Structures");
    EXPECT_TRUE(view->getStructureDatabaseView()->getEffectiveVisible()->get());
    EXPECT_FALSE(view->getSceneStatusView(0)->getEffectiveVisible()->get());
    // Null stands for the structure index being shown, which is no status view.
    EXPECT_EQ(view->getShownSceneStatusView(), nullptr);
    EXPECT_TRUE(view->getSearchField(0)->getEffectiveVisible()->get());

    // Typing filters that list alone.
    *view->getSearchField(0)->getText() = zebCore::cString("eye");
    EXPECT_EQ(view->getStructureDatabaseView()->getFilteredList()->size(), 2);
    // Still eight rows: each list filters by its own field.
    EXPECT_EQ(view->getSceneStatusView(1)->getFilteredList()->size(), 8);

    choices->getSelectedIndex()->set(1);
    // Status views are numbered one behind the choices, as choice 0 is the structure index: choice
    // 1 shows status view 0. Search fields share the numbers of the choices.
    EXPECT_EQ(view->getShownSceneStatusView(), view->getSceneStatusView(0));
    EXPECT_TRUE(view->getSearchField(1)->getEffectiveVisible()->get());
    EXPECT_FALSE(view->getSearchField(0)->getEffectiveVisible()->get());
    choices->getSelectedIndex()->set(2);
    EXPECT_EQ(view->getShownSceneStatusView(), view->getSceneStatusView(1));
    choices->getSelectedIndex()->set(0);
    // A field keeps its text while another list is shown.
    EXPECT_EQ(view->getSearchField(0)->getText()->toStdString(), "eye");
    EXPECT_EQ(view->getSearchField(2)->getPlaceHolderText()->toStdString(), "Find");
}

TEST_F(StructureViewsTest, TheObjectDatabaseViewActsOnItsSelectedRowsForTheSidesSwitchedOn)
{
    makeCurrent();
    auto proxy = [this](int id) {
        auto* made = new zebSomadex::cAnatomicalStructureProxy();
        made->setAnatomicalStructure(structure(id));
        return made;
    };
    auto* chest = new zebSomadex::cAnatomicalObject();
    // A group of two structures, lung and heart, to show that a command on a group reaches what it
    // contains.
    chest->setAnatomicalObjects(anatomyTest::objects({proxy(2), proxy(3)}));
    tPointer<zebSomadex::cAnatomicalObjectDatabase> regions(new zebSomadex::cAnatomicalObjectDatabase());
    regions->setAnatomicalObjects(anatomyTest::objects({chest, proxy(8)}));
    tPointer<cAnatomicalObjectDatabaseView> view(new cAnatomicalObjectDatabaseView());
    view->setAnatomicalObjectDatabase(regions);
    window->getComponents()->add(view.get());
    // Rows are selected through the native outline below, so the window goes on display before its
    // peer is asked for.
    window->getDisplayable()->set(true);
    // The test sets no model on the tree: the view has connected it to the current one.
    EXPECT_EQ(view->getAnatomicalObjectDatabaseTree()->getAnatomicalStructureStateModel(), structureModel());
    EXPECT_EQ(view->getTreePane()->getColorModel(), view->getAnatomicalObjectDatabaseTree());
    EXPECT_FALSE(view->getButton(0)->getEnabled()->get());
    auto* peer = dynamic_cast<zebUI::cNativeTreePane*>(view->getTreePane()->getNativeComponent());
    ASSERT_NE(peer, nullptr);
    auto select = [&](std::initializer_list<int> rowsToSelect) {
        zebPlatform::KitIndexSet set;
        for (int row : rowsToSelect)
            set.addIndex(row);
        peer->getOutlineView()->selectRowIndexes(set, false);
    };
    // The database itself is no row: the chest and the eye are rows 0 and 1.
    select({1});
    EXPECT_TRUE(view->getButton(0)->getEnabled()->get());
    EXPECT_TRUE(menuEnabled("Highlight")->get());
    // With the left side switched off, a command on the eye must reach 17 and leave 16, the left
    // one, removed.
    cOptions::getInstance()->getBooleanOption(cOptionType::LEFT_STRUCTURES_ENABLED)->set(false);
    command("Add & Highlight");
    EXPECT_EQ(statesOf(states(), {16, 17}), "hH");
    // Back on, or the next Add would pass over the left sides.
    cOptions::getInstance()->getBooleanOption(cOptionType::LEFT_STRUCTURES_ENABLED)->set(true);
    select({0, 1});
    EXPECT_EQ(view->getSelectedAnatomicalObject(), static_cast<zebSomadex::cAnatomicalObject*>(chest));
    command("Add");
    // The chest stands for 10, 11 and 12, the eye for 16 and 17. The removed ones become v, while
    // 17 was in the scene already and keeps its highlight.
    EXPECT_EQ(statesOf(states(), {10, 11, 12, 16, 17}), "vvvvH");
    command("Highlight");
    EXPECT_EQ(statesOf(states(), {10, 11, 12, 16, 17}), "HHHHH") << "no button, but the menu's command";
    // In a hidden tab nothing happens.
    view->getVisible()->set(false);
    command("Remove");
    // Both rows are still selected, so a view that acted here would give "hh".
    EXPECT_EQ(statesOf(states(), {10, 16}), "HH");
}

TEST_F(StructureViewsTest, WithoutPronunciationsThereIsNoPlayButton)
{
    // Switched off before the views are built; with the feature on, the first test finds a play
    // button.
    settings.setFeature(cFeatureType::PRONUNCIATIONS, false);
    tPointer<cSceneStatusView> status(new cSceneStatusView(cSceneStatusList::HIGHLIGHTED_MODE));
    tPointer<cAnatomicalObjectDatabaseView> objects(new cAnatomicalObjectDatabaseView());
    tPointer<cAnatomicalStructureIdentifiableObjectDatabaseView> index(new cAnatomicalStructureIdentifiableObjectDatabaseView());
    EXPECT_EQ(status->getPlayButton(), nullptr);
    EXPECT_EQ(objects->getPlayButton(), nullptr);
    EXPECT_EQ(index->getPlayButton(), nullptr);
    // The button panel holds only the row of buttons.
    auto* buttons = dynamic_cast<zebUI::cContainer*>(objects->getComponents()->get(1));
    // The cast gives null if component 1 is no container, so the test stops here instead of
    // reading through it.
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getComponents()->size(), 1);
}

} // namespace structureViewsTest
