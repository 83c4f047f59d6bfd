// The installer framework's table panes: the base's settings, the list and tree panes with their
// listeners, and their peers' tables on the headless kit (columns by kind, values read and
// written back through the columns, no selection, rows and value objects followed).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Kestrin/framework/Core/cPropertyAccessor.h"
#include "Kestrin/framework/UI/MacImageButtonCell.h"
#include "Kestrin/framework/UI/cMacOutlineView.h"
#include "Kestrin/framework/UI/cNativeTableListPane.h"
#include "Kestrin/framework/UI/cNativeTableTreePane.h"
#include "Kestrin/framework/UI/cTableColumn.h"
#include "Kestrin/framework/UI/cTableListPane.h"
#include "Kestrin/framework/UI/cTableListPaneListener.h"
#include "Kestrin/framework/UI/cTableTreePane.h"
#include "Kestrin/framework/UI/cTableTreePaneListener.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "UI/Lists/cMacTableView.h"
#include "Kestrin/support/TableItems.h"
#include "UI/support/UiTestSupport.h"

using zebCore::cArrayList;
using zebCore::cEventProducer;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cTableColumn;
using zebUI::cTableListPane;
using zebUI::cTableTreePane;
using S = std::vector<std::string>;
using uiTest::add;
using uiTest::setBounds;
using kestrinTest::cItem;
using kestrinTest::cItemTree;
using kestrinTest::textColumn;

namespace tablePanesTest {
namespace {

// Turns pane events into strings, so that a test can compare a whole sequence, order included,
// with one literal. The three logs serve the tests of the panes alone; the two fixtures further
// down put a pane under a root panel and reach through its peer to the table or outline. Those
// tests fill the pane, call show() before they touch the peer, then read and write through the
// data source or by simulated clicks. Logs are cleared between steps where a comparison should
// cover one change only.
class cListLog : public zebUI::cTableListPaneListener
{
public:
    void itemsChanged(tEvent* e) override { seen.push_back("changed " + describe(e)); }
    void itemsChanging(tEvent* e) override { seen.push_back("changing " + describe(e)); }
    // Both indexes are inclusive. Three rows added to an empty list read "add 0..2", one row
    // behind them "add 3..3", and a range without rows ends one before its start, as in "remove
    // 0..-1".
    static std::string describe(tEvent* e)
    {
        return e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) + ".." +
               std::to_string(e->getToIndex());
    }
    S seen;
};

// Keeps the phase and the event type but no position and no tree. Where two trees are in play,
// only the number of entries shows which of them was heard.
class cTreeLog : public zebUI::cTableTreePaneListener
{
public:
    void treeChanged(tTreeEvent* e) override { seen.push_back("changed " + e->getType()->getName()->toStdString()); }
    void treeChanging(tTreeEvent* e) override { seen.push_back("changing " + e->getType()->getName()->toStdString()); }
    S seen;
};

// Keeps property names in order of arrival. The tree pane's test also uses the length of this log
// as a clock, to tell whether the property event came before another signal.
class cPropertyLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* e) override { seen.push_back(e->getProperty()->getName().toStdString()); }
    std::vector<std::string> seen;
};


} // namespace
} // namespace tablePanesTest

KESTRIN_TEST_DEFINE_TABLE_ITEMS()

using namespace tablePanesTest;

// --- the pane base ---------------------------------------------------------------------------

TEST(TablePaneTest, RowHeightFiresOnlyOnAChangeAndTheFormatterAndEnabledPairHaveTheirDefaults)
{
    tPointer<cTableListPane> pane(new cTableListPane());
    std::vector<int> heights;
    pane->rowHeightChanged.connect([&](int height) { heights.push_back(height); });
    EXPECT_EQ(pane->getRowHeight(), -1);
    // -1 is already the value, so this call must stay silent. Of the three calls only the first 30
    // is a change, which leaves one entry in heights.
    pane->setRowHeight(-1);
    pane->setRowHeight(30);
    pane->setRowHeight(30);
    EXPECT_EQ(heights, std::vector<int>{30});
    EXPECT_EQ(pane->getColumns()->size(), 0);

    ASSERT_NE(pane->getStringFormatter(), nullptr);
    pane->setStringFormatter(nullptr);
    ASSERT_NE(pane->getStringFormatter(), nullptr);

    // Only both halves of the enabled pair take effect; a failed read enables.
    tPointer<cItem> item(new cItem("a"));
    // The row is disabled from the start, so each "enabled" answer below comes from an incomplete
    // pair or a failed read and not from the row itself.
    item->enabled->set(false);
    pane->setEnabledProperty(cItem::ENABLED_PROPERTY);
    EXPECT_TRUE(pane->isRowEnabled(item.get()));
    pane->setEnabledProperty(nullptr);
    pane->setEnabledAccessor(new zebCore::cDefaultPropertyAccessor());
    EXPECT_TRUE(pane->isRowEnabled(item.get()));
    // The accessor set above is still in place, so this call completes the pair and the row's
    // false is read for the first time.
    pane->setEnabledProperty(cItem::ENABLED_PROPERTY);
    EXPECT_FALSE(pane->isRowEnabled(item.get()));
    // The name holds text and gives no boolean, which makes this the failed read: the row counts
    // as enabled although its own enabled value is still false.
    pane->setEnabledProperty(cItem::NAME_PROPERTY);
    EXPECT_TRUE(pane->isRowEnabled(item.get()));
}

TEST(TablePaneTest, ThePanesAreMadeByTheirClassNamesAndTheBaseIsNot)
{
    for (const char* name : {"zebUI::cTableListPane", "zebUI::cTableTreePane"}) {
        const zebCore::cClass* type = zebCore::cClass::getClassForName(name);
        ASSERT_NE(type, nullptr) << name;
        tPointer<cObject> made(type->createInstance());
        EXPECT_NE(dynamic_cast<zebUI::cTablePane*>(made.get()), nullptr) << name;
    }
    const zebCore::cClass* base = zebCore::cClass::getClassForName("zebUI::cTablePane");
    ASSERT_NE(base, nullptr);
    // The base is known by name, so the lookup succeeds, but it can't be instantiated:
    // createInstance() returns null. Code that creates panes by name has to expect that result.
    EXPECT_EQ(tPointer<cObject>(base->createInstance()).get(), nullptr);
}

// --- the list pane and its listener ----------------------------------------------------------

TEST(TableListPaneTest, SetItemsRefusesNullKeepsTheSameListQuietAndTellsAReplacementAsRemoveThenAdd)
{
    tPointer<cTableListPane> pane(new cTableListPane());
    tPointer<cListLog> log(new cListLog());
    // Both bits are set before the log meets the pane, so nothing from the first setItems() on can
    // be missed.
    log->setItemsChangingEnabled(true);
    log->setItemsChangedEnabled(true);
    log->setTableListPane(pane.get());
    tPointer<cPropertyLog> properties(new cPropertyLog());
    pane->addPropertyChangeListener(properties.get());

    // A refusal returns false and leaves the present list in place. The pane has a list from its
    // construction, so getItems() is not null even before any list was set.
    EXPECT_FALSE(pane->setItems(nullptr));
    ASSERT_NE(pane->getItems(), nullptr);
    // Setting the list it already has counts as success, yet sends neither a property event nor a
    // remove and add pair.
    EXPECT_TRUE(pane->setItems(pane->getItems()));
    EXPECT_TRUE(properties->seen.empty());
    EXPECT_TRUE(log->seen.empty());

    tPointer<cArrayList<cObject*>> three(new cArrayList<cObject*>(0));
    for (const char* name : {"a", "b", "c"})
        three->add(new cItem(name));
    EXPECT_TRUE(pane->setItems(three.get()));
    EXPECT_EQ(properties->seen, std::vector<std::string>{"items"});
    // The replaced list was empty, so its removal spans 0..-1 and is still told. The three new
    // rows follow as 0..2. Each half has its own changing and changed event, and the property
    // event comes once for the whole replacement.
    EXPECT_EQ(log->seen, (S{"changing remove 0..-1", "changed remove 0..-1", "changing add 0..2", "changed add 0..2"}));

    // The new list is followed, and the old one no longer.
    log->seen.clear();
    tPointer<cArrayList<cObject*>> other(new cArrayList<cObject*>(0));
    pane->getItems()->add(new cItem("d"));
    EXPECT_EQ(log->seen, (S{"changing add 3..3", "changed add 3..3"}));
    pane->setItems(other.get());
    // The swap itself logs a remove and an add. They are cleared here so that an entry after the
    // next line could only come from the old list.
    log->seen.clear();
    three->add(new cItem("e"));
    EXPECT_TRUE(log->seen.empty());
    // The log's pointer is declared after the pane's and so is released first. The log is taken
    // off while both objects still exist.
    pane->removePropertyChangeListener(properties.get());
}

TEST(TableListPaneTest, TheListenerJoinsTheRowListOnlyWhileABitIsSetAndLetsGoOfADestroyedPane)
{
    tPointer<cTableListPane> pane(new cTableListPane());
    tPointer<cListLog> log(new cListLog());
    // Knowing the pane is not enough to hear it: with both bits clear, the row added next leaves
    // no entry.
    log->setTableListPane(pane.get());
    pane->getItems()->add(new cItem("a"));
    EXPECT_TRUE(log->seen.empty());

    // Set twice, told once; the subscription lasts while either bit is set.
    log->setItemsChangingEnabled(true);
    log->setItemsChangedEnabled(true);
    // Clearing one bit silences only its own callback. The changing bit still holds the
    // subscription, so adding "b" gives one entry instead of two.
    log->setItemsChangedEnabled(false);
    pane->getItems()->add(new cItem("b"));
    EXPECT_EQ(log->seen, S{"changing add 1..1"});
    // This clears the last bit and ends the subscription. The log keeps its single old entry when
    // "c" is added.
    log->setItemsChangingEnabled(false);
    pane->getItems()->add(new cItem("c"));
    EXPECT_EQ(log->seen, S{"changing add 1..1"});

    // Subscribes again, so that the pane is destroyed while the listener is attached to its rows;
    // without a bit set, the case would not be tested.
    log->setItemsChangedEnabled(true);
    pane = nullptr;
    // Empties the object pool, so the pane is really gone before the listener is asked for it.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log->getTableListPane(), nullptr);
    // Detaching after the pane has gone must also work. Nothing is compared here; the call only
    // has to return.
    log->setTableListPane(nullptr);
}

// --- the list pane's table -------------------------------------------------------------------

namespace tablePanesTest {
namespace {

// Holds a 200 by 100 pane and the rows a, b and c, but does not join them: each test adds its
// columns, passes items to the pane and calls show() in the order it wants to examine. The list is
// shared with the pane, so a later change to items reaches the table. The helpers go through the
// peer without null checks and are meant for use after show().
class ListPaneTableTest : public uiTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        pane = new cTableListPane();
        setBounds(pane.get(), 0, 0, 200, 100);
        add(root.get(), pane.get());
        items = new cArrayList<cObject*>(0);
        for (const char* name : {"a", "b", "c"})
            items->add(new cItem(name));
    }
    // Lets go of the pane and its rows before the base takes down what SetUp() built first.
    void TearDown() override
    {
        pane = nullptr;
        items = nullptr;
        UiFixture::TearDown();
    }
    zebUI::cNativeTableListPane* peer() const
    {
        return dynamic_cast<zebUI::cNativeTableListPane*>(pane->getNativeComponent());
    }
    zebUI::cMacTableView* table() const { return peer()->getTableView(); }
    cItem* item(int row) const { return dynamic_cast<cItem*>(items->get(row)); }
    // Asks the data source directly, so no drawing is needed. The result is empty where there is
    // nothing to show. Otherwise its type depends on the column kind, int for check boxes and
    // std::string for the rest, and any_cast throws if the test asks for the wrong one. The row
    // may be out of range, the column may not.
    std::any valueAt(int row, int column) const
    {
        return peer()->getDataSource()->objectValue(*table(), table()->tableColumns()[column].get(), row);
    }
    // Hands the value straight to the data source, past the mouse and the column's editable flag.
    // This shows what the data source itself accepts, even for a column the user can't edit.
    void setValueAt(int row, int column, std::any value)
    {
        peer()->getDataSource()->setObjectValue(*table(), value, table()->tableColumns()[column].get(), row);
    }
    // Clicks the centre of the cell. The frame is in the table's coordinates, so the point is
    // converted to the window's, which is what the null view asks for. Note that the frame call
    // takes the column first, unlike this helper. Half a second passes afterwards, which keeps
    // successive clicks apart.
    void clickCell(int row, int column)
    {
        const zebPlatform::KitRect cell = table()->frameOfCellAtColumn(column, row);
        zebPlatform::KitInput::click(
            *window, table()->convertPointToView({cell.minX() + cell.size.width / 2, cell.minY() + cell.size.height / 2},
                                                 nullptr));
        advance(std::chrono::milliseconds(500));
    }

    tPointer<cTableListPane> pane;
    tPointer<cArrayList<cObject*>> items;
};

} // namespace
} // namespace tablePanesTest

TEST_F(ListPaneTableTest, ColumnsByKindWithTheirCellsWidthsAndIdentifiersAndNoHeader)
{
    int pressed = 0;
    pane->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    pane->getColumns()->add(new cTableColumn(zebUI::TRI_STATE_CHECK_BOX, cString("State"), cItem::STATE_PROPERTY, 0.0f));
    pane->getColumns()->add(new cTableColumn(cString("Go"), cString("Go..."), [&](cObject*) { ++pressed; }, 0.0f));
    pane->getColumns()->add(textColumn("Name"));
    pane->getColumns()->add(new cTableColumn(zebUI::CUSTOM_VIEW, cString("View"), 0.0f));
    // Set before the table exists, so the 30 expected below shows that the peer takes over earlier
    // settings when it is made.
    pane->setRowHeight(30);
    pane->setItems(items.get());
    show();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->headerView(), nullptr);
    EXPECT_EQ(table()->rowHeight(), 30);
    const auto& columns = table()->tableColumns();
    ASSERT_EQ(columns.size(), 5u);
    S ids;
    for (const auto& c : columns)
        ids.push_back(c->identifier());
    // A column's identifier is its position as text, not its title: the "Name" column is "3".
    EXPECT_EQ(ids, (S{"0", "1", "2", "3", "4"}));
    auto* box = dynamic_cast<zebPlatform::KitButtonCell*>(columns[0]->dataCell().get());
    auto* tri = dynamic_cast<zebPlatform::KitButtonCell*>(columns[1]->dataCell().get());
    auto* button = dynamic_cast<zebPlatform::KitButtonCell*>(columns[2]->dataCell().get());
    ASSERT_TRUE(box && tri && button);
    EXPECT_EQ(box->buttonType(), zebPlatform::KitButtonType::SWITCH);
    EXPECT_FALSE(box->allowsMixedState());
    EXPECT_TRUE(tri->allowsMixedState());
    EXPECT_EQ(button->buttonType(), zebPlatform::KitButtonType::MOMENTARY_PUSH_IN);
    // The widths 20 and 82 come from the peer, since the columns were all made with 0.0f.
    EXPECT_EQ(columns[0]->width(), 20);
    EXPECT_EQ(columns[1]->width(), 20);
    EXPECT_EQ(columns[2]->width(), 82);
    EXPECT_TRUE(columns[0]->isEditable());
    // Not being editable does not stop a button column from being pressed; the next test clicks
    // one and its callback runs.
    EXPECT_FALSE(columns[2]->isEditable());
    EXPECT_FALSE(columns[3]->isEditable());
    EXPECT_NE(dynamic_cast<zebUI::KTVerticallyAlignedTextFieldCell*>(columns[3]->dataCell().get()), nullptr);

    // Values by kind.
    item(1)->flag->set(true);
    // The row stores the indeterminate state as 2, while the view knows it as -1. Reading (1, 1)
    // below therefore has to give -1.
    item(1)->state->set(2);
    EXPECT_EQ(std::any_cast<int>(valueAt(0, 0)), 0);
    EXPECT_EQ(std::any_cast<int>(valueAt(1, 0)), 1);
    EXPECT_EQ(std::any_cast<int>(valueAt(1, 1)), -1);
    // The button cell's value is not the "Go..." handed to the column. A custom view column
    // likewise answers with a text in place of a view.
    EXPECT_EQ(std::any_cast<std::string>(valueAt(0, 2)), "Button...");
    EXPECT_EQ(std::any_cast<std::string>(valueAt(2, 3)), "c");
    EXPECT_EQ(std::any_cast<std::string>(valueAt(0, 4)), "Custom views not supported");
    // Row 7 of three gives an empty value and no exception.
    EXPECT_FALSE(valueAt(7, 3).has_value());
}

TEST_F(ListPaneTableTest, WritesGoBackToTheRowsByKindAndRowsAreNeverSelected)
{
    int pressed = 0;
    cObject* pressedRow = nullptr;
    pane->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    pane->getColumns()->add(new cTableColumn(zebUI::TRI_STATE_CHECK_BOX, cString("State"), cItem::STATE_PROPERTY, 0.0f));
    pane->getColumns()->add(new cTableColumn(cString("Go"), cString("Go..."), [&](cObject* row) {
        ++pressed;
        pressedRow = row;
    }, 0.0f));
    pane->getColumns()->add(textColumn("Name"));
    pane->setItems(items.get());
    show();

    // The tri-state's values as the view reports them: -1 is the mixed state.
    struct sCase
    {
        int reported;
        int stored;
    };
    // After the first case each write differs from the state before it, 1 to 2 and then 2 to 0, so
    // a write that did nothing would be noticed.
    for (const sCase& c : {sCase{1, 1}, sCase{-1, 2}, sCase{0, 0}}) {
        setValueAt(0, 1, c.reported);
        EXPECT_EQ(item(0)->state->get(), c.stored) << c.reported;
    }
    // 5 is none of the three states, and the 0 left by the last case stays.
    setValueAt(0, 1, 5);
    EXPECT_EQ(item(0)->state->get(), 0);
    // A text column takes no writes, even when the data source is called directly: the row is
    // still named "a".
    setValueAt(0, 3, std::string("typed"));
    EXPECT_EQ(item(0)->name->toStdString(), "a");

    // From here on the input takes the user's way, through the window and the cell. The first
    // click ticks the box of row 1, the second presses the button of row 2, which must call back
    // once with that row's object.
    clickCell(1, 0);
    EXPECT_TRUE(item(1)->flag->get());
    clickCell(2, 2);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(pressedRow, item(2));
    clickCell(0, 3);
    EXPECT_EQ(table()->numberOfSelectedRows(), 0);
    // Selection could also come from the keyboard, so a key press is tried as well as the clicks.
    zebPlatform::KitInput::keyDown(*window, std::u16string(1, u'\uF701'));
    EXPECT_EQ(table()->numberOfSelectedRows(), 0);
}

TEST_F(ListPaneTableTest, RowsAndTheirShownValuesAreFollowedAndLeftWhenTheyGo)
{
    pane->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    pane->getColumns()->add(textColumn("Name"));
    // Shown while the pane still has no rows of ours, so setItems() has to update a table that
    // already exists.
    show();
    pane->setItems(items.get());
    EXPECT_EQ(table()->numberOfRows(), 3);
    for (int i = 0; i < 3; ++i) {
        // Both values are watched because each has a column that shows it.
        EXPECT_TRUE(item(i)->flag->hasPropertyChangeListeners()) << i;
        EXPECT_TRUE(item(i)->name->hasPropertyChangeListeners()) << i;
    }
    // A shown value changed from code draws the table anew.
    window->displayIfNeeded();
    EXPECT_FALSE(table()->needsDisplay());
    item(2)->flag->set(true);
    EXPECT_TRUE(table()->needsDisplay());

    // Removing row 1 of three: it is left before, and the rows after it stay followed.
    tPointer<cItem> removed(item(1));
    items->removeAt(1);
    EXPECT_FALSE(removed->flag->hasPropertyChangeListeners());
    EXPECT_EQ(table()->numberOfRows(), 2);
    EXPECT_TRUE(item(1)->flag->hasPropertyChangeListeners());

    // A shorter list replaces it: the old rows are left.
    tPointer<cArrayList<cObject*>> shorter(new cArrayList<cObject*>(0));
    shorter->add(new cItem("z"));
    tPointer<cArrayList<cObject*>> old(items.get());
    pane->setItems(shorter.get());
    EXPECT_EQ(table()->numberOfRows(), 1);
    // The old list now holds "a" and "c"; both must be free of listeners although the list itself
    // still exists.
    for (int i = 0; i < old->size(); ++i)
        EXPECT_FALSE(dynamic_cast<cItem*>(old->get(i))->flag->hasPropertyChangeListeners()) << i;
    EXPECT_TRUE(dynamic_cast<cItem*>(shorter->get(0))->flag->hasPropertyChangeListeners());
}

TEST_F(ListPaneTableTest, APaneWithoutColumnsHasATableWithoutColumnsButWithItsRows)
{
    pane->setItems(items.get());
    // A height below 1 leaves the view's own.
    pane->setRowHeight(0);
    show();
    EXPECT_TRUE(table()->tableColumns().empty());
    EXPECT_EQ(table()->numberOfRows(), 3);
    // Compared with a newly made view instead of a number, so the test holds whatever the kit's
    // default height is.
    EXPECT_EQ(table()->rowHeight(), zebPlatform::KitTableView().rowHeight());
}

TEST_F(ListPaneTableTest, AColumnWithoutAccessorOrOfAnUnknownKindShowsNothingAndWritesNothing)
{
    pane->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), 0.0f));
    pane->getColumns()->add(new cTableColumn(99, cString("Odd"), cItem::NAME_PROPERTY, 0.0f));
    pane->setItems(items.get());
    show();
    // A check box column without an accessor still reads as an int 0, an unticked box, and not as
    // an empty value.
    EXPECT_EQ(std::any_cast<int>(valueAt(0, 0)), 0);
    setValueAt(0, 0, 1);
    EXPECT_FALSE(item(0)->flag->get());
    // This column does have a property, but the kind decides how a value is read, and 99 is not a
    // kind the data source handles.
    EXPECT_FALSE(valueAt(0, 1).has_value());
    EXPECT_FALSE(table()->tableColumns()[1]->isEditable());
}

// --- the tree pane and its listener ----------------------------------------------------------

TEST(TableTreePaneTest, SetItemsTellsThePropertyBeforeTheReplacementAndTheSameTreeOnlyAsAReplacement)
{
    tPointer<cTableTreePane> pane(new cTableTreePane());
    S order;
    tPointer<cPropertyLog> properties(new cPropertyLog());
    pane->addPropertyChangeListener(properties.get());
    pane->itemsReplaced.connect([&](cTableTreePane* p, cTableTreePane::tTree* now, cTableTreePane::tTree* before) {
        // Each entry joins the number of property events seen so far with whether the tree really
        // changed. "1 new" means the property event was already there when the replacement was
        // told. "1 same" means the second call sent the replacement signal but no further property
        // event.
        order.push_back(std::to_string(properties->seen.size()) + (now == before ? " same" : " new"));
        EXPECT_EQ(p, pane.get());
    });
    std::vector<bool> flags;
    pane->rootVisibleChanged.connect([&](cTableTreePane*, bool visible) { flags.push_back(visible); });

    EXPECT_FALSE(pane->setItems(nullptr));
    tPointer<cItemTree> tree(new cItemTree());
    EXPECT_TRUE(pane->setItems(tree.get()));
    EXPECT_TRUE(pane->setItems(tree.get()));
    EXPECT_EQ(order, (S{"1 new", "1 same"}));
    EXPECT_EQ(pane->getItems(), tree.get());

    // The root is visible by default, so true is no change. Hiding it fires once and repeating
    // that does not, which leaves a single false.
    pane->setRootVisible(true);
    pane->setRootVisible(false);
    pane->setRootVisible(false);
    EXPECT_EQ(flags, std::vector<bool>{false});
    pane->removePropertyChangeListener(properties.get());
}

TEST(TableTreePaneTest, TheListenerFollowsTheCurrentTreeWhileABitIsSetAndLetsGoOfADestroyedPane)
{
    tPointer<cTableTreePane> pane(new cTableTreePane());
    tPointer<cTreeLog> log(new cTreeLog());
    tPointer<cItemTree> first(new cItemTree());
    first->setRoot(new cItem("root"));
    pane->setItems(first.get());
    log->setTableTreePane(pane.get());
    first->add(first->getRoot(), "a");
    EXPECT_TRUE(log->seen.empty());
    // The listener knows the pane, but with both bits clear it follows no tree.
    EXPECT_EQ(log->getFollowedTree(), nullptr);

    log->setTreeChangingEnabled(true);
    log->setTreeChangedEnabled(true);
    first->add(first->getRoot(), "b");
    EXPECT_EQ(log->seen, (S{"changing add", "changed add"}));

    // A pane without a tree: the listener joins the tree as soon as one is set.
    tPointer<cTableTreePane> bare(new cTableTreePane());
    // Moving to another pane also drops the first pane's tree. As the new pane has none yet, there
    // is nothing to follow.
    log->setTableTreePane(bare.get());
    EXPECT_EQ(log->getFollowedTree(), nullptr);
    tPointer<cItemTree> second(new cItemTree());
    second->setRoot(new cItem("root"));
    bare->setItems(second.get());
    EXPECT_EQ(log->getFollowedTree(), second.get());
    log->seen.clear();
    // Both trees gain a node, but only one pair of entries may appear. With "first" still followed
    // there would be four.
    first->add(first->getRoot(), "c");
    second->add(second->getRoot(), "x");
    EXPECT_EQ(log->seen, (S{"changing add", "changed add"}));

    log->setTreeChangingEnabled(false);
    // One bit is enough to keep the tree followed; only clearing the second one lets it go.
    EXPECT_EQ(log->getFollowedTree(), second.get());
    log->setTreeChangedEnabled(false);
    EXPECT_EQ(log->getFollowedTree(), nullptr);

    log->setTreeChangedEnabled(true);
    bare = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log->getTableTreePane(), nullptr);
    // The test still holds the second tree, so the listener has let go of it because the pane
    // went, not because the tree did.
    EXPECT_EQ(log->getFollowedTree(), nullptr);
    log->setTableTreePane(nullptr);
}

// --- the tree pane's outline -----------------------------------------------------------------

namespace tablePanesTest {
namespace {

// Holds a pane and a tree of a root with the children a, b and c, where a has the child a1. As in
// the list fixture, tree and pane are joined by each test, and the peer helpers are for use after
// show(). The tree is shared with the pane, so nodes added or removed later reach the outline.
class TreePaneOutlineTest : public uiTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        pane = new cTableTreePane();
        setBounds(pane.get(), 0, 0, 200, 100);
        add(root.get(), pane.get());
        tree = new cItemTree();
        tree->setRoot(new cItem("root"));
        for (const char* name : {"a", "b", "c"})
            tree->add(tree->getRoot(), name);
        grandchild = tree->add(tree->getChild(0, tree->getRoot()), "a1");
    }
    void TearDown() override
    {
        pane = nullptr;
        tree = nullptr;
        UiFixture::TearDown();
    }
    zebUI::cNativeTableTreePane* peer() const
    {
        return dynamic_cast<zebUI::cNativeTableTreePane*>(pane->getNativeComponent());
    }
    zebUI::cMacOutlineView* outline() const { return peer()->getOutlineView(); }
    cItem* child(int index) const { return dynamic_cast<cItem*>(tree->getChild(index, tree->getRoot())); }
    cItem* rootItem() const { return dynamic_cast<cItem*>(tree->getRoot()); }
    // Lists the rows as the outline shows them, from top to bottom, going from each view item back
    // to its node. Nodes under a collapsed parent have no row and are missing here.
    S rowNames() const
    {
        S names;
        for (int row = 0; row < outline()->numberOfRows(); ++row)
            names.push_back(dynamic_cast<cItem*>(zebUI::cMacOutlineViewDataSource::nodeOf(outline()->itemAtRow(row)))
                                ->name->toStdString());
        return names;
    }

    tPointer<cTableTreePane> pane;
    tPointer<cItemTree> tree;
    // A plain pointer to a1, set anew in SetUp() and good only while the tree keeps that node.
    cItem* grandchild = nullptr;
};

} // namespace
} // namespace tablePanesTest

TEST_F(TreePaneOutlineTest, TheRootIsTheOneTopRowUntilItIsHiddenAndATreeWithoutRootShowsNoRows)
{
    pane->getColumns()->add(textColumn("Name"));
    pane->setItems(tree.get());
    show();
    ASSERT_NE(outline(), nullptr);
    EXPECT_EQ(rowNames(), S{"root"});
    EXPECT_TRUE(outline()->isExpandable(outline()->itemAtRow(0).get()));
    // The false keeps the expansion to one level: a stays collapsed, so a1 is not among the names.
    outline()->expandItem(outline()->itemAtRow(0), false);
    EXPECT_EQ(rowNames(), (S{"root", "a", "b", "c"}));

    pane->setRootVisible(false);
    EXPECT_EQ(rowNames(), (S{"a", "b", "c"}));

    tPointer<cItemTree> empty(new cItemTree());
    pane->setItems(empty.get());
    // The outline has moved on to the empty tree, so neither a new node in the old one nor showing
    // the root again may bring up a row.
    tree->add(tree->getRoot(), "d");
    pane->setRootVisible(true);
    EXPECT_EQ(outline()->numberOfRows(), 0);
}

TEST_F(TreePaneOutlineTest, ColumnsValuesAndWritesByKindAndTheLastTextColumnCarriesTheTriangles)
{
    int pressed = 0;
    pane->getColumns()->add(new cTableColumn(zebUI::TRI_STATE_CHECK_BOX, cString("State"), cItem::STATE_PROPERTY, 0.0f));
    pane->getColumns()->add(new cTableColumn(cString("Go"), cString("Go..."), [&](cObject*) { ++pressed; }, 0.0f));
    pane->getColumns()->add(textColumn("First"));
    pane->getColumns()->add(textColumn("Second"));
    pane->getColumns()->add(new cTableColumn(zebUI::CUSTOM_VIEW, cString("View"), 0.0f));
    pane->setItems(tree.get());
    pane->setRootVisible(false);
    show();
    const auto& columns = outline()->tableColumns();
    ASSERT_EQ(columns.size(), 5u);
    // Column 3 is "Second". The first text column, 2, is passed over, and so is the last column of
    // all, 4, which is a custom view.
    EXPECT_EQ(outline()->outlineTableColumn(), columns[3].get());
    EXPECT_EQ(columns[0]->width(), 20);
    EXPECT_EQ(columns[1]->width(), 82);

    auto* source = peer()->getDataSource();
    // With the root hidden and nothing expanded, row 1 is the child b, the same node as child(1)
    // below.
    auto item = outline()->itemAtRow(1);
    child(1)->state->set(2);
    EXPECT_EQ(std::any_cast<int>(source->objectValue(*outline(), columns[0].get(), item)), -1);
    EXPECT_EQ(std::any_cast<std::string>(source->objectValue(*outline(), columns[1].get(), item)), "Button...");
    EXPECT_EQ(std::any_cast<std::string>(source->objectValue(*outline(), columns[3].get(), item)), "b");
    EXPECT_EQ(std::any_cast<std::string>(source->objectValue(*outline(), columns[4].get(), item)),
              "Custom Items Not Supported");
    // Without an item there is no node to read, and the value is empty.
    EXPECT_FALSE(source->objectValue(*outline(), columns[0].get(), nullptr).has_value());

    // A click never writes the indeterminate state.
    struct sCase
    {
        int reported;
        int stored;
    };
    // Here -1 is stored as 1, whereas the list pane stores it as 2. The state starts at 2 and each
    // case changes it, 2 to 1 to 0 to 1, so no write can pass by doing nothing.
    for (const sCase& c : {sCase{-1, 1}, sCase{0, 0}, sCase{1, 1}}) {
        source->setObjectValue(*outline(), c.reported, columns[0].get(), item);
        EXPECT_EQ(child(1)->state->get(), c.stored) << c.reported;
    }
    // A button press arrives as a write to its column. The value is not looked at as a state: 0
    // still counts as a press.
    source->setObjectValue(*outline(), 0, columns[1].get(), item);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TreePaneOutlineTest, ValuesBelowTheRootAreWatchedTheRootsAreNotAndTheWatchFollowsTheTree)
{
    pane->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    pane->setItems(tree.get());
    show();
    // The root has a row of its own here, yet its value is not watched. The nodes below it are,
    // down to a1, whose parent is still collapsed.
    EXPECT_FALSE(rootItem()->flag->hasPropertyChangeListeners());
    EXPECT_TRUE(child(0)->flag->hasPropertyChangeListeners());
    EXPECT_TRUE(grandchild->flag->hasPropertyChangeListeners());

    window->displayIfNeeded();
    EXPECT_FALSE(outline()->needsDisplay());
    child(2)->flag->set(true);
    EXPECT_TRUE(outline()->needsDisplay());

    // A child added is watched, one removed is left.
    cItem* added = tree->add(tree->getRoot(), "d");
    EXPECT_TRUE(added->flag->hasPropertyChangeListeners());
    // Holds b beyond its removal, so that its listeners can still be checked.
    tPointer<cItem> gone(child(1));
    tree->removeChild(1, tree->getRoot());
    EXPECT_FALSE(gone->flag->hasPropertyChangeListeners());

    // A new tree: its nodes are watched at once, the old ones left.
    tPointer<cItemTree> next(new cItemTree());
    next->setRoot(new cItem("other"));
    cItem* fresh = next->add(next->getRoot(), "n");
    pane->setItems(next.get());
    EXPECT_TRUE(fresh->flag->hasPropertyChangeListeners());
    // The fixture still holds the old tree, so its child a exists and can be asked whether the
    // outline has left it.
    EXPECT_FALSE(child(0)->flag->hasPropertyChangeListeners());
}

TEST_F(TreePaneOutlineTest, RowsAreNeverSelectedCellsFollowTheEnabledPairAndTheEditCommandsAreOff)
{
    pane->getColumns()->add(new cTableColumn(zebUI::CHECK_BOX, cString("On"), cItem::FLAG_PROPERTY, 0.0f));
    pane->getColumns()->add(textColumn("Name"));
    pane->setEnabledProperty(cItem::ENABLED_PROPERTY);
    pane->setEnabledAccessor(new zebCore::cDefaultPropertyAccessor());
    pane->setItems(tree.get());
    pane->setRootVisible(false);
    show();
    // Changed after show(), so the delegate has to read the enabled value when a cell is about to
    // be drawn.
    child(0)->enabled->set(false);

    const zebPlatform::KitRect cell = outline()->frameOfCellAtColumn(1, 1);
    zebPlatform::KitInput::click(*window, outline()->convertPointToView(
                                              {cell.minX() + cell.size.width / 2, cell.minY() + cell.size.height / 2},
                                              nullptr));
    EXPECT_EQ(outline()->numberOfSelectedRows(), 0);
    // Row 2 is c, as the hidden root takes no row. A click on its box must tick the node and still
    // select nothing.
    const zebPlatform::KitRect box = outline()->frameOfCellAtColumn(0, 2);
    zebPlatform::KitInput::click(*window, outline()->convertPointToView(
                                              {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2},
                                              nullptr));
    EXPECT_TRUE(child(2)->flag->get());
    EXPECT_EQ(outline()->numberOfSelectedRows(), 0);

    // A loose cell handed to the delegate in place of the table's own, to see what it sets. Row 0
    // is the disabled a and row 1 the enabled b. Using the same cell for both shows that the flag
    // is also switched back on, which matters when one cell draws many rows.
    zebPlatform::KitButtonCell probe;
    peer()->getOutlineView()->outlineDelegate()->willDisplayCell(*outline(), probe, outline()->tableColumns()[1].get(),
                                                                 outline()->itemAtRow(0));
    EXPECT_FALSE(probe.isEnabled());
    peer()->getOutlineView()->outlineDelegate()->willDisplayCell(*outline(), probe, outline()->tableColumns()[1].get(),
                                                                 outline()->itemAtRow(1));
    EXPECT_TRUE(probe.isEnabled());

    using A = zebPlatform::KitEditAction;
    for (A action : {A::COPY, A::CUT, A::PASTE, A::DELETE, A::SELECT_ALL})
        EXPECT_FALSE(outline()->validateEditAction(action)) << static_cast<int>(action);
}
