/*
 * Checks a tree table pane through its native outline: columns, cell values, selection, row
 * listeners, sorting, colour editing and keys. The fixture leaves the tree with nothing but a
 * root; each test adds its columns, fills the tree, hands it to the pane and shows the pane before
 * it asks for the peer. Rows carry three values, and a column shows the value at its own index, so
 * the order in which columns are added decides what they display. What the user selects in the
 * outline is copied into the pane's selected rows, while a write to that list leaves the outline
 * as it is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Math/Tuples/cColor.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitColorPanel.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Dialogs/cColorChooser.h"
#include "UI/Lists/MacTableColorCell.h"
#include "UI/Lists/Trees/cMacTreeTableDataSource.h"
#include "UI/Lists/Trees/cMacTreeTableView.h"
#include "UI/Lists/Trees/cNativeTreeTablePane.h"
#include "UI/Lists/Trees/cTreeTablePane.h"
#include "UI/Lists/cTableComparator.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/TreesTestSupport.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using listsTest::cTestRow;
using zebCore::cObject;
using zebCore::cRow;
using zebCore::cString;
namespace KitCellState = zebPlatform::KitCellState;
using zebTypes::tPointer;
using zebUI::cMacTreeTableDataSource;
using zebUI::cMacTreeTableView;
using zebUI::cNativeTreeTablePane;
using zebUI::cSelectionType;
using zebUI::cTableColumnDescriptor;
using zebUI::cTableColumnType;
using zebUI::cTreeTablePane;
using S = std::vector<std::string>;

// Apart from the helpers of the test files compiled with this one.
namespace nativeTreeTablePaneTestFile {
using tTree = treesTest::cTestTree<cRow*>;

namespace {

constexpr char16_t RIGHT = 0xF703;

// Keeps the calls in the order they came, each as "before" or "after" plus the name of the event's
// type. A test can then compare a whole sequence, such as "before add", "after add".
class cPairs : public zebCore::cListEventListener<cRow*>
{
public:
    void listChanging(zebCore::cListEvent<cRow*>* e) override { seen.push_back("before " + name(e)); }
    void listChanged(zebCore::cListEvent<cRow*>* e) override { seen.push_back("after " + name(e)); }
    S seen;

private:
    static std::string name(zebCore::cListEvent<cRow*>* e) { return e->getType()->getName()->toStdString(); }
};

// Takes every key.
class cKeyEater : public zebUI::cKeyEventListener
{
public:
    // Returning true marks the key as taken, which is how the key test sees whether the outline
    // still gets it.
    bool keyEventOccurred(const zebUI::cKeyEvent*) override { return true; }
};

// Builds the three values the columns read by index: row("b") holds null, "b" and "b size". The
// optional first value is a boolean, a picture name or a colour, depending on the test. The new
// row has no holder yet, so the caller passes it to a tree or puts it in a tPointer.
cTestRow* row(const char* name, cObject* first = nullptr)
{
    return new cTestRow({first, new cString(name), new cString((std::string(name) + " size").c_str())});
}

class NativeTreeTablePaneTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The colour panel's dialog is answered by a script.
        answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
        // Must be in place before a colour cell is clicked, because the panel that opens takes its
        // answer from here.
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
        window->setFrame({0, 0, 300, 100});
        setBounds(root.get(), 0, 0, 300, 100);
        pane = new cTreeTablePane();
        setBounds(pane.get(), 0, 0, 300, 100);
        add(root.get(), pane.get());
        top = row("root");
        // The pane doesn't get the tree here. Each test does that itself, after adding its columns
        // and first rows.
        tree = new tTree(top.get());
    }
    void TearDown() override
    {
        // The pane goes first, then the shared colour panel and the answer provider. Those two
        // belong to the whole application and would carry over into the next test if they were
        // left.
        pane = nullptr;
        zebPlatform::KitColorPanel::releaseSharedColorPanel();
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        UiFixture::TearDown();
    }
    // The place in the descriptor list becomes the column's index in the outline. The list holds
    // the descriptor, and the raw pointer returned is for further setup, such as giving the column
    // an editor.
    cTableColumnDescriptor* column(const cTableColumnType* type, const char* title, bool outline = false)
    {
        auto* d = new cTableColumnDescriptor(type, cString(title), false, outline);
        pane->getColumnDescriptors()->add(d);
        return d;
    }
    // A check box, the name (the outline's column) and a size text.
    void standardColumns()
    {
        // This order is relied on elsewhere: names() reads column 1, and the check box tests click
        // column 0.
        column(cTableColumnType::CHECK_BOX_TYPE.get(), "On");
        column(cTableColumnType::STRING_TYPE.get(), "Name", true);
        column(cTableColumnType::STRING_TYPE.get(), "Size");
    }
    cNativeTreeTablePane* peer() const { return dynamic_cast<cNativeTreeTablePane*>(pane->getNativeComponent()); }
    cMacTreeTableView* outline() const { return peer()->getOutlineView(); }
    cMacTreeTableDataSource* source() const { return peer()->getDataSource(); }
    // Takes a row as displayed, counted through expanded children, and asks the data source for
    // the cell as the outline would. A cell with nothing to show gives an empty any, so callers
    // test has_value() where that can happen.
    std::any valueAt(int viewRow, int column) const
    {
        return source()->objectValue(*outline(), outline()->tableColumns()[column].get(), outline()->itemAtRow(viewRow));
    }
    S names() const
    {
        // Reads column 1 of the outline without indentation, so the tests must put the name
        // second. The any_cast throws if that column holds something other than a string.
        S texts;
        for (int i = 0; i < outline()->numberOfRows(); ++i)
            texts.push_back(std::any_cast<std::string>(valueAt(i, 1)));
        return texts;
    }
    S selectedNames() const
    {
        // Reads the pane's own list and not the outline's selection, so it shows what was copied
        // across.
        S texts;
        for (int i = 0; i < pane->getSelectedRows()->size(); ++i)
            texts.push_back(pane->getSelectedRows()->get(i)->getValue(1)->toString().toStdString());
        return texts;
    }
    void clickCell(int viewRow, int column)
    {
        // The column comes first in this call, the reverse of this helper's own parameters. The
        // click lands in the middle of the cell, given in window coordinates because the target
        // view is null.
        const KitRect cell = outline()->frameOfCellAtColumn(column, viewRow);
        zebPlatform::KitInput::click(*window, outline()->convertPointToView({cell.minX() + cell.size.width / 2,
                                                                             cell.minY() + cell.size.height / 2},
                                                                            nullptr));
        // Moves the clock on so that two calls in a row are two single clicks and not a double
        // click.
        advance(std::chrono::seconds(1));
    }

    // Shared with the application, so a test can queue answers and count the opened panels while
    // the provider is in use.
    std::shared_ptr<zebPlatform::KitScriptedAnswers> answers;
    tPointer<cTreeTablePane> pane;
    tPointer<cTestRow> top;
    tPointer<tTree> tree;
};

} // namespace

TEST_F(NativeTreeTablePaneTest, OneColumnPerDescriptorWithTheMarkedOneCarryingTheTriangles)
{
    standardColumns();
    // A fourth column over rows with three values, so its cells have nothing to read and must come
    // back empty.
    column(cTableColumnType::PROGRESS_TYPE.get(), "Progress");
    tree->add(top.get(), {row("a"), row("b"), row("c")});
    pane->setTreeRows(tree.get());
    show();
    ASSERT_NE(outline(), nullptr);
    S ids, titles;
    for (const auto& c : outline()->tableColumns()) {
        ids.push_back(c->identifier());
        titles.push_back(c->headerCell()->stringValue());
    }
    // The identifiers are the columns' positions written as text and don't depend on the titles.
    EXPECT_EQ(ids, (S{"0", "1", "2", "3"}));
    EXPECT_EQ(titles, (S{"On", "Name", "Size", "Progress"}));
    EXPECT_EQ(outline()->outlineTableColumn(), outline()->tableColumns()[1].get());
    auto* box = dynamic_cast<zebPlatform::KitButtonCell*>(outline()->tableColumns()[0]->dataCell().get());
    // Ends the test here if the column has another kind of cell, since the next check dereferences
    // the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->buttonType(), zebPlatform::KitButtonType::SWITCH);
    EXPECT_EQ(outline()->tableColumns()[0]->width(), 20);
    // The root is never a row; the third column shows each row's third value.
    EXPECT_EQ(names(), (S{"a", "b", "c"}));
    EXPECT_EQ(std::any_cast<std::string>(valueAt(1, 2)), "b size");
    EXPECT_FALSE(valueAt(1, 3).has_value());
    pane->getDisplayRoot()->set(false);
    EXPECT_EQ(outline()->numberOfRows(), 3);
    EXPECT_EQ(outline()->autosaveName(), "ZEB_TreeTablePane");
    EXPECT_TRUE(outline()->usesAlternatingRowBackgroundColors());
    auto* scroll = dynamic_cast<zebPlatform::KitScrollView*>(pane->getNativeComponent()->getNativeView().get());
    EXPECT_FALSE(scroll->hasHorizontalScroller());
    // The same row gives the same item.
    EXPECT_EQ(source()->child(*outline(), 0, nullptr), source()->child(*outline(), 0, nullptr));
}

TEST_F(NativeTreeTablePaneTest, ThreeValuedCheckBoxesShowTheMixedStateAndAClickSetsTrueOrFalse)
{
    standardColumns();
    tPointer<zebCore::cIndeterminateBoolean> mixed(
        new zebCore::cIndeterminateBoolean(zebCore::cIndeterminateBoolean::STATE_INDETERMINATE));
    tPointer<zebCore::cBoolean> off(new zebCore::cBoolean(false));
    // Row c has null in value 0, which gives the third case beside a mixed and a plain boolean.
    tree->add(top.get(), {row("a", mixed.get()), row("b", off.get()), row("c")});
    pane->setTreeRows(tree.get());
    show();
    EXPECT_EQ(std::any_cast<int>(valueAt(0, 0)), KitCellState::MIXED);
    EXPECT_EQ(std::any_cast<int>(valueAt(1, 0)), KitCellState::OFF);
    // A row without a boolean shows no state; a click on it changes nothing.
    EXPECT_FALSE(valueAt(2, 0).has_value());
    // The first click turns mixed into true and the second turns true into false; the mixed state
    // doesn't come back. The click changes the row's own boolean, so the test can read it from the
    // object it made.
    clickCell(0, 0);
    EXPECT_TRUE(mixed->isTrue());
    clickCell(0, 0);
    EXPECT_TRUE(mixed->isFalse());
    clickCell(1, 0);
    EXPECT_TRUE(off->get());
    EXPECT_EQ(std::any_cast<int>(valueAt(1, 0)), KitCellState::ON);
    clickCell(2, 0);
}

TEST_F(NativeTreeTablePaneTest, TheUsersSelectionIsCopiedIntoTheSelectedRowsAndNeverTheOtherWay)
{
    standardColumns();
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    tree->add(top.get(), {row("a"), row("b"), row("c")});
    pane->setTreeRows(tree.get());
    show();
    tPointer<cPairs> pairs(new cPairs());
    pane->getSelectedRows()->addListEventListener(pairs.get());
    // The set is built as 2 and then 0, but the rows are copied in row order: a before c.
    zebPlatform::KitIndexSet two(2);
    two.addIndex(0);
    outline()->selectRowIndexes(two, false);
    EXPECT_EQ(selectedNames(), (S{"a", "c"}));
    // Two rows make two pairs, as each is added by a call of its own.
    EXPECT_EQ(pairs->seen, (S{"before add", "after add", "before add", "after add"}));
    pairs->seen.clear();
    // Going from a and c to b gives one remove pair for both old rows, then one add pair for the
    // new one.
    outline()->selectRowIndexes(zebPlatform::KitIndexSet(1), false);
    EXPECT_EQ(pairs->seen, (S{"before remove", "after remove", "before add", "after add"}));
    // Rows written by the program select nothing in the view.
    pane->getSelectedRows()->add(tree->getChild(2, top.get()));
    // The list now holds b and c, while the outline still has row 1 alone selected.
    EXPECT_EQ(outline()->selectedRowIndexes().indexes(), (std::vector<int>{1}));
    // Single selection: the view keeps one row and the selection is copied again.
    outline()->selectRowIndexes(two, false);
    // The outline has a and c selected at this point. The change of type has to cut that to one
    // row and bring the pane's list down with it.
    pane->setSelectionType(cSelectionType::SINGLE.get());
    EXPECT_FALSE(outline()->allowsMultipleSelection());
    EXPECT_EQ(pane->getSelectedRows()->size(), 1);
    pane->getSelectedRows()->removeListEventListener(pairs.get());
}

TEST_F(NativeTreeTablePaneTest, RemovedSelectedRowsLeaveTheSelectionInOneCallBeforeTheTreeChanges)
{
    standardColumns();
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    tree->add(top.get(), {row("a"), row("b"), row("c"), row("d")});
    pane->setTreeRows(tree.get());
    show();
    // Together with index 3 this selects b, c and d, leaving a out.
    zebPlatform::KitIndexSet rows = zebPlatform::KitIndexSet::withRange(1, 2);
    rows.addIndex(3);
    outline()->selectRowIndexes(rows, false);
    tPointer<cPairs> pairs(new cPairs());
    pane->getSelectedRows()->addListEventListener(pairs.get());
    // Holds b beyond its removal, so that its listeners can still be asked about at the end.
    tPointer<cRow> leaving(tree->getChild(1, top.get()));
    // The two numbers are the first and the last index, both included: 1 and 2 take out b and c.
    tree->remove(top.get(), 1, 2);
    EXPECT_EQ(pairs->seen.front(), "before remove");
    EXPECT_EQ(selectedNames(), (S{"d"}));
    EXPECT_EQ(names(), (S{"a", "d"}));
    // Row d was at index 3 and has moved up to 1. The selection follows the row and not the old
    // number.
    EXPECT_EQ(outline()->selectedRowIndexes().indexes(), (std::vector<int>{1}));
    // The removed row no longer reaches the peer.
    EXPECT_FALSE(leaving->hasPropertyChangeListeners());
    pane->getSelectedRows()->removeListEventListener(pairs.get());
}

TEST_F(NativeTreeTablePaneTest, ANewTreeLeavesTheSelectedRowsUntilTheUserSelectsAgain)
{
    standardColumns();
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    tree->add(top.get(), {row("a"), row("b"), row("c")});
    pane->setTreeRows(tree.get());
    show();
    zebPlatform::KitIndexSet two(0);
    two.addIndex(2);
    outline()->selectRowIndexes(two, false);
    ASSERT_EQ(selectedNames(), (S{"a", "c"}));
    tPointer<cPairs> pairs(new cPairs());
    pane->getSelectedRows()->addListEventListener(pairs.get());
    tPointer<cTestRow> otherRoot(row("other root"));
    tPointer<tTree> other(new tTree(otherRoot.get()));
    other->add(otherRoot.get(), {row("x"), row("y")});
    // Rows a and c are still selected when the tree is exchanged. They stay in the list although
    // the outline no longer shows them, and the list fires no event.
    pane->setTreeRows(other.get());
    EXPECT_EQ(names(), (S{"x", "y"}));
    EXPECT_EQ(selectedNames(), (S{"a", "c"}));
    EXPECT_TRUE(pairs->seen.empty());
    // The user's next selection replaces them.
    outline()->selectRowIndexes(zebPlatform::KitIndexSet(1), false);
    // One selection by the user is enough to drop both old rows, since the list is copied anew
    // from the outline.
    EXPECT_EQ(selectedNames(), (S{"y"}));
    pane->getSelectedRows()->removeListEventListener(pairs.get());
}

TEST_F(NativeTreeTablePaneTest, AddedChildrenAreFollowedButNotTheirOwnChildren)
{
    standardColumns();
    tree->add(top.get(), {row("a")});
    pane->setTreeRows(tree.get());
    show();
    // The raw pointer stays good to the end, because the fixture's tree still holds this row after
    // the pane has moved on to another one.
    cRow* a = tree->getChild(0, top.get());
    EXPECT_TRUE(a->hasPropertyChangeListeners());
    tPointer<cTestRow> child(row("a1"));
    tPointer<cTestRow> grandchild(row("a11"));
    // The grandchild hangs below the child before the child joins the tree, so the add that
    // follows names a1 and not a11. That is what leaves a11 without a listener below.
    tree->attach(child.get(), {grandchild.get()});
    tree->add(a, {child.get()});
    EXPECT_TRUE(child->hasPropertyChangeListeners());
    EXPECT_FALSE(grandchild->hasPropertyChangeListeners());
    // A null item with true opens everything, at every depth.
    outline()->expandItem(nullptr, true);
    EXPECT_EQ(names(), (S{"a", "a1", "a11"}));
    // A changed cell of a shown row shows at once.
    child->setValue(1, new cString("renamed"));
    EXPECT_EQ(names(), (S{"a", "renamed", "a11"}));
    // A new tree: the old rows are left, the new ones followed, the view read again.
    tPointer<cTestRow> otherRoot(row("other root"));
    tPointer<tTree> other(new tTree(otherRoot.get()));
    other->add(otherRoot.get(), {row("x")});
    pane->setTreeRows(other.get());
    // Both levels are checked: a came with the tree, while a1 was added while the pane was showing
    // it.
    EXPECT_FALSE(a->hasPropertyChangeListeners());
    EXPECT_FALSE(child->hasPropertyChangeListeners());
    EXPECT_TRUE(other->getChild(0, otherRoot.get())->hasPropertyChangeListeners());
    EXPECT_EQ(names(), (S{"x"}));
}

TEST_F(NativeTreeTablePaneTest, AnImageColumnAtIndexZeroKeepsItsPictureApartFromTheRowsItem)
{
    column(cTableColumnType::IMAGE_TYPE.get(), "Icon");
    column(cTableColumnType::STRING_TYPE.get(), "Name", true);
    // Value 0 is the name of a picture here. One name can be found and the other can't.
    tree->add(top.get(), {row("a", new cString("Speaker")), row("b", new cString("no such picture"))});
    pane->setTreeRows(tree.get());
    show();
    const zebPlatform::KitOutlineItemPtr item = outline()->itemAtRow(0);
    cRow* a = tree->getChild(0, top.get());
    // The any_cast needs this exact type; a pointer to a non-const picture would throw.
    const auto picture = std::any_cast<std::shared_ptr<const zebPlatform::KitPicture>>(valueAt(0, 0));
    ASSERT_TRUE(picture);
    // The cell has been asked for its value just before, and the source must now hold that very
    // picture for this row and column.
    EXPECT_EQ(source()->cachedImage(a, 0), picture);
    // The row's item is untouched by its picture: the same item, still naming the row.
    outline()->reloadData();
    EXPECT_EQ(outline()->itemAtRow(0), item);
    // Row a has both a picture for column 0 and an item of its own. Finding the row through the
    // item after a reload shows that the one didn't take the place of the other.
    EXPECT_EQ(source()->rowOf(item), a);
    EXPECT_EQ(std::any_cast<std::string>(valueAt(0, 1)), "a");
    // An unknown name gives no picture and keeps nothing.
    EXPECT_FALSE(valueAt(1, 0).has_value());
    EXPECT_EQ(source()->cachedImage(tree->getChild(1, top.get()), 0), nullptr);
}

TEST_F(NativeTreeTablePaneTest, AColourCellOfATreeTableOpensItsEditorOnTheClickedRowsColour)
{
    cTableColumnDescriptor* colour = column(cTableColumnType::COLOR_TYPE.get(), "Colour");
    tPointer<zebUI::cColorChooser> chooser(new zebUI::cColorChooser());
    // The test keeps its own pointer to the chooser, so it can ask afterwards which colour was
    // being edited.
    colour->setEditor(chooser.get());
    column(cTableColumnType::STRING_TYPE.get(), "Name", true);
    // Red, green and the blue picked later all differ, so each check can tell an untouched colour
    // from a changed one and row a from row b.
    tPointer<zebMath::cColor4<float>> first(new zebMath::cColor4<float>(1, 0, 0, 1));
    tPointer<zebMath::cColor4<float>> second(new zebMath::cColor4<float>(0, 1, 0, 1));
    tree->add(top.get(), {row("a", first.get()), row("b", second.get())});
    pane->setTreeRows(tree.get());
    show();
    EXPECT_EQ(std::any_cast<zebPlatform::KitColor>(valueAt(1, 0)), (zebPlatform::KitColor{0, 1, 0, 1}));
    // Queued before the click, because the panel asks for its answer while the click is being
    // handled.
    answers->pushColor({0, 0, 1, 1});
    clickCell(1, 0);
    EXPECT_EQ(answers->panels().size(), 1u);
    // Compares pointers: the chooser works on the row's own colour object and not on a copy with
    // the same numbers.
    EXPECT_EQ(chooser->getCurrentColor(), second.get());
    // No row is expanded, so view row 1 is also the root's child at index 1.
    EXPECT_EQ(pane->getRowAt(1), tree->getChild(1, top.get()));
    // The pick went to the clicked row's colour only.
    EXPECT_EQ(std::any_cast<zebPlatform::KitColor>(valueAt(1, 0)), (zebPlatform::KitColor{0, 0, 1, 1}));
    EXPECT_EQ(std::any_cast<zebPlatform::KitColor>(valueAt(0, 0)), (zebPlatform::KitColor{1, 0, 0, 1}));
}

TEST_F(NativeTreeTablePaneTest, SortingTheTreeByAColumnShowsTheNewOrderAndKeepsTheSelectedRow)
{
    standardColumns();
    tree->add(top.get(), {row("pear"), row("apple"), row("fig")});
    cRow* fig = tree->getChild(2, top.get());
    // A second level, to show that sorting the root's children leaves those of fig alone until
    // they are sorted themselves.
    tree->add(fig, {row("z"), row("m")});
    pane->setTreeRows(tree.get());
    show();
    outline()->expandItem(nullptr, true);
    // Row 0 is pear, which sorts last by name and so has the longest way to go.
    outline()->selectRowIndexes(zebPlatform::KitIndexSet(0), false);
    tPointer<zebUI::cObjectTableComparator> byName(new zebUI::cObjectTableComparator());
    // Column 1 is the name.
    byName->getColumn()->set(1);
    byName->setSortDirection(zebUI::cSortDirectionType::ASCENDING.get());
    // Captures the comparator by reference, so a direction set later changes what this same lambda
    // answers. It is true for a strict "less" alone; equal rows give false both ways, as an
    // ordering for a sort requires.
    auto before = [&](cRow* x, cRow* y) { return byName->compare(x, y) == zebCore::cComparatorResult::LESS_THAN.get(); };
    // Sorts the children of one node, which is why fig needs a call of its own.
    tree->reorder(top.get(), before);
    tree->reorder(fig, before);
    EXPECT_EQ(names(), (S{"apple", "fig", "m", "z", "pear"}));
    EXPECT_EQ(selectedNames(), (S{"pear"}));
    // Pear went from row 0 to row 4, behind apple, fig, m and z, and the outline's selection went
    // with it.
    EXPECT_EQ(outline()->selectedRowIndexes().indexes(), (std::vector<int>{4}));
    // The reordered rows are still followed.
    EXPECT_TRUE(fig->hasPropertyChangeListeners());
    byName->setSortDirection(zebUI::cSortDirectionType::DESCENDING.get());
    // Only the root's children are sorted again, so m and z keep their ascending order under fig.
    tree->reorder(top.get(), before);
    EXPECT_EQ(names(), (S{"pear", "fig", "m", "z", "apple"}));
}

TEST_F(NativeTreeTablePaneTest, KeysReachThePanesListenersFirstAndCommandKeysTheOutline)
{
    standardColumns();
    // Needed for the last step, where both rows are to be selected at once.
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    tree->add(top.get(), {row("a"), row("b")});
    tree->add(tree->getChild(0, top.get()), {row("a1")});
    pane->setTreeRows(tree.get());
    show();
    window->makeFirstResponder(outline());
    outline()->selectRowIndexes(zebPlatform::KitIndexSet(0), false);
    // No listener is attached yet, so Right gets through to the outline and opens a.
    zebPlatform::KitInput::keyDown(*window, std::u16string(1, RIGHT));
    EXPECT_EQ(names(), (S{"a", "a1", "b"}));
    tPointer<cKeyEater> eater(new cKeyEater());
    pane->addKeyEventListener(eater.get());
    // Closes a again, so that a second Right would show if it reached the outline.
    outline()->collapseItem(nullptr, true);
    // The listener takes this key, so a stays closed.
    zebPlatform::KitInput::keyDown(*window, std::u16string(1, RIGHT));
    EXPECT_EQ(names(), (S{"a", "b"}));
    // Command-A is select all. It gets to the outline although the listener that takes every key
    // is still attached.
    zebPlatform::KitInput::keyDown(*window, std::string("a"), zebPlatform::KitModifier::COMMAND);
    EXPECT_EQ(selectedNames(), (S{"a", "b"}));
    pane->removeKeyEventListener(eater.get());
}

}  // namespace nativeTreeTablePaneTestFile
