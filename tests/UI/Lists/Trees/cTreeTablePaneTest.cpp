/*
 * Checks the tree table pane together with its listener adaptor, which passes on events from four
 * sources: the pane's own settings, the tree, the list of selected rows and the display root
 * boolean. The log writes tree events with their type, and list events with type and index range,
 * so a test can compare exact sequences. The adaptor must follow whichever tree or list the pane
 * holds at the moment and let go of a replaced one. Tests change the old object afterwards and
 * expect silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "UI/Lists/Trees/cNativeTreeTablePane.h"
#include "UI/Lists/Trees/cTreeTablePane.h"
#include "UI/Lists/Trees/cTreeTablePaneListener.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/TreesTestSupport.h"

using listsTest::cTestRow;
using listsTest::textRow;
using zebCore::cArrayList;
using zebCore::cRow;
using zebTypes::tPointer;
using zebUI::cSelectionType;
using zebUI::cTreeTablePane;
using zebUI::cTreeTablePaneListener;
using Log = std::vector<std::string>;
using Event = zebCore::cPropertyChangeEvent;
using RowEvent = cTreeTablePaneListener::tEvent;
using TreeEvent = cTreeTablePaneListener::tTreeEvent;

// Apart from the helpers of the test files compiled with this one.
namespace treeTablePaneTestFile {
using tTree = treesTest::cTestTree<cRow*>;

namespace {

class cTreeTableLog : public cTreeTablePaneListener, public uiTest::sCallbackLog
{
public:
    void treeRowsChanged(Event*) override { add("tree rows"); }
    void treeChanged(TreeEvent* e) override { tree("tree changed", e); }
    bool treeChanging(TreeEvent* e) override
    {
        tree("tree changing", e);
        return false;
    }
    void displayRootChanged(Event*) override { add("display root"); }
    bool displayRootChanging(Event*) override { return veto("display root changing"); }
    void selectedRowsChanged(RowEvent* e) override { list("selected changed", e); }
    // False lets the selection change go on, so a "changing" entry is followed by its "changed"
    // entry when both switches are on.
    bool selectedRowsChanging(RowEvent* e) override
    {
        list("selected changing", e);
        return false;
    }
    void selectionTypeChanged(Event*) override { add("selection type"); }
    void stringFormatterChanged(Event*) override { add("formatter"); }

private:
    void tree(const std::string& what, TreeEvent* e)
    {
        names.push_back(what + " " + e->getType()->getName()->toStdString());
    }
    // The range is inclusive: three rows from the start give 0..2, one row at index 2 gives 2..2,
    // and an empty list gives 0..-1.
    void list(const std::string& what, RowEvent* e)
    {
        names.push_back(what + " " + e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) +
                        ".." + std::to_string(e->getToIndex()));
    }
};

tPointer<cArrayList<cRow*>> rowsOf(std::initializer_list<const char*> texts)
{
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(0));
    for (const char* t : texts)
        rows->add(textRow(t));
    return rows;
}

class TreeTablePaneTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    tPointer<cTreeTablePane> pane = new cTreeTablePane();
    tPointer<cTreeTableLog> log = new cTreeTableLog();
};

} // namespace

TEST_F(TreeTablePaneTest, ANewPaneHoldsEmptyListsNoTreeSingleSelectionAndTheDefaultFormatter)
{
    EXPECT_EQ(pane->getColumnDescriptors()->size(), 0);
    EXPECT_EQ(pane->getTreeRows(), nullptr);
    EXPECT_TRUE(pane->getDisplayRoot()->get());
    EXPECT_EQ(pane->getSelectedRows()->size(), 0);
    EXPECT_EQ(pane->getSelectionType(), cSelectionType::SINGLE.get());
    EXPECT_NE(dynamic_cast<zebCore::cObjectToStringFormatter*>(pane->getStringFormatter()), nullptr);
    EXPECT_NE(dynamic_cast<zebUI::cNativeTreeTablePane*>(pane->getNativeComponent()), nullptr);
    // Without a tree there is no row to find, so the answer is null; updateRows may be called in
    // this state too.
    EXPECT_EQ(pane->getRowAt(0), nullptr);
    pane->updateRows();
    tPointer<zebCore::cObject> made(zebCore::cClass::getClassForName("zebUI::cTreeTablePane")->createInstance());
    EXPECT_NE(dynamic_cast<cTreeTablePane*>(made.get()), nullptr);
}

TEST_F(TreeTablePaneTest, NullIsRefusedForTheMandatorySettingsAndTheFormatterIsReplaced)
{
    log->setStringFormatterListenerEnabled(true);
    log->setSelectionTypeListenerEnabled(true);
    log->setTreeRowsListenerEnabled(true);
    log->setTreeTablePane(pane.get());
    EXPECT_FALSE(pane->setColumnDescriptors(nullptr));
    EXPECT_FALSE(pane->setDisplayRoot(nullptr));
    EXPECT_FALSE(pane->setSelectedRows(nullptr));
    EXPECT_FALSE(pane->setSelectionType(nullptr));
    EXPECT_TRUE(pane->setSelectionType(cSelectionType::SINGLE.get()));
    EXPECT_TRUE(log->names.empty());
    zebCore::cStringFormatter* before = pane->getStringFormatter();
    EXPECT_TRUE(pane->setStringFormatter(nullptr));
    EXPECT_NE(pane->getStringFormatter(), before);
    EXPECT_NE(pane->getStringFormatter(), nullptr);
    // There was no tree before either, so nothing changes and "tree rows" is not recorded.
    EXPECT_TRUE(pane->setTreeRows(nullptr));
    EXPECT_EQ(log->names, (Log{"formatter"}));
}

TEST_F(TreeTablePaneTest, AReplacedSelectionReadsAsTheRemovalOfTheOldRowsAndTheInsertionOfTheNew)
{
    tPointer<cArrayList<cRow*>> three = rowsOf({"a", "b", "c"});
    tPointer<cArrayList<cRow*>> two = rowsOf({"d", "e"});
    tPointer<cArrayList<cRow*>> none = rowsOf({});
    // Set before the log is bound, so its events stay out of the comparison below.
    pane->setSelectedRows(three.get());
    log->setSelectedRowsChangedListenerEnabled(true);
    log->setSelectedRowsChangingListenerEnabled(true);
    log->setTreeTablePane(pane.get());
    // Two steps for the listener: rows 0..2 of the old list go, then rows 0..1 of the new one
    // come.
    pane->setSelectedRows(two.get());
    EXPECT_EQ(log->names, (Log{"selected changing remove 0..2", "selected changed remove 0..2",
                               "selected changing add 0..1", "selected changed add 0..1"}));
    log->names.clear();
    // The replaced list is no longer followed; the next line's row lands at index 2 of the
    // followed one, hence a single 2..2 pair.
    three->add(textRow("f"));
    two->add(textRow("g"));
    EXPECT_EQ(log->names, (Log{"selected changing add 2..2", "selected changed add 2..2"}));
    pane->setSelectedRows(none.get());
    pane->setSelectedRows(two.get());
    // Two entries are there already; each of the two replacements adds a remove pair and an add
    // pair, 2 + 4 + 4 = 10. Index 6 is the first entry of the second replacement, the removal of
    // the empty list.
    ASSERT_EQ(log->names.size(), 10u);
    EXPECT_EQ(log->names[6], "selected changing remove 0..-1");
}

TEST_F(TreeTablePaneTest, TheTreeIsFollowedWhileEitherTreeBitIsSetAndMovesWithTheTree)
{
    tPointer<cTestRow> root(textRow("root"));
    tPointer<tTree> tree(new tTree(root.get()));
    log->setTreeChangedListenerEnabled(true);
    log->setTreeRowsListenerEnabled(true);
    // Bound to a pane without a tree: the tree is joined when it is set.
    log->setTreeTablePane(pane.get());
    pane->setTreeRows(tree.get());
    tree->add(root.get(), {textRow("a")});
    // The second switch goes on before the first goes off, so one of them is on throughout.
    log->setTreeChangingListenerEnabled(true);
    log->setTreeChangedListenerEnabled(false);
    tree->add(root.get(), {textRow("b")});
    log->setTreeChangingListenerEnabled(false);
    // Both tree switches are off, so this row leaves no trace.
    tree->add(root.get(), {textRow("c")});
    log->setTreeChangedListenerEnabled(true);
    pane->setTreeRows(nullptr);
    // The switch is on again, but the pane has given the tree up, and the adaptor with it.
    tree->add(root.get(), {textRow("d")});
    EXPECT_EQ(log->names, (Log{"tree rows", "tree changed add", "tree changing add", "tree rows"}));
}

TEST_F(TreeTablePaneTest, TheDisplayRootValueIsFollowedAndVetoedOnlyWithItsBits)
{
    log->setTreeTablePane(pane.get());
    pane->getDisplayRoot()->set(false);
    EXPECT_TRUE(log->names.empty());
    log->setDisplayRootListenerEnabled(true);
    pane->getDisplayRoot()->set(true);
    log->setDisplayRootVetoListenerEnabled(true);
    log->vetoes = true;
    // Refused, so only the question is recorded and no second "display root" follows.
    pane->getDisplayRoot()->set(false);
    EXPECT_TRUE(pane->getDisplayRoot()->get());
    EXPECT_EQ(log->names, (Log{"display root", "display root changing"}));
}

TEST_F(TreeTablePaneTest, ADestroyedPaneLeavesTheAdaptorUnboundAndDeaf)
{
    // The tree and the selected rows are held here so that they outlive the pane and can still
    // fire after it is gone.
    tPointer<cTestRow> root(textRow("root"));
    tPointer<tTree> tree(new tTree(root.get()));
    tPointer<cArrayList<cRow*>> selected = rowsOf({"a"});
    pane->setTreeRows(tree.get());
    pane->setSelectedRows(selected.get());
    log->setTreeChangedListenerEnabled(true);
    log->setSelectedRowsChangedListenerEnabled(true);
    log->setTreeTablePane(pane.get());
    pane = nullptr;
    // Events of the pane in the pool hold it until the pool drains.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log->getTreeTablePane(), nullptr);
    tree->add(root.get(), {textRow("b")});
    selected->add(textRow("c"));
    // Covers the destruction as well as the two additions: none of them reaches the log.
    EXPECT_TRUE(log->names.empty());
}

}  // namespace treeTablePaneTestFile
