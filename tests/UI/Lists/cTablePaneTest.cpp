/*
 * Drives a cTablePane and compares the callbacks of its listener with an expected list of lines.
 * What gets logged depends on two things: the enable flags of the listener, and its attachment to
 * a pane through setTablePane. Changes made before the attachment leave no line, which the tests
 * use to prepare a pane quietly. Row events arrive as a "changing" line before the change and a
 * "changed" line after it, each with the event type and an index range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "UI/Lists/cNativeTablePane.h"
#include "UI/Lists/cTablePane.h"
#include "UI/Lists/cTablePaneListener.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/ListsTestSupport.h"

using listsTest::textRow;
using zebCore::cArrayList;
using zebCore::cRow;
using zebTypes::tPointer;
using zebUI::cSelectionType;
using zebUI::cTablePane;
using zebUI::cTablePaneListener;
using Log = std::vector<std::string>;
using Event = zebCore::cPropertyChangeEvent;
using RowEvent = cTablePaneListener::tEvent;

namespace {

// The listener base brings the flags and the attachment, the log base the list of names. Row
// callbacks log their range as well; the other two log a fixed word.
class cTableLog : public cTablePaneListener, public uiTest::sCallbackLog
{
public:
    void rowsChanged(RowEvent* e) override { list("rows changed", e); }
    bool rowsChanging(RowEvent* e) override { return list("rows changing", e); }
    void selectedRowsChanged(RowEvent* e) override { list("selected changed", e); }
    bool selectedRowsChanging(RowEvent* e) override { return list("selected changing", e); }
    void selectionTypeChanged(Event*) override { add("selection type"); }
    void stringFormatterChanged(Event*) override { add("formatter"); }

private:
    // Builds lines such as "rows changed remove 0..1", where both ends of the range are included.
    // The false it returns becomes the answer of the "changing" callbacks, and the change still
    // goes ahead: the "changed" line follows.
    bool list(const std::string& what, RowEvent* e)
    {
        names.push_back(what + " " + e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) +
                        ".." + std::to_string(e->getToIndex()));
        return false;
    }
};

// The returned pointer keeps the list alive for the caller. In setRows(rowsOf(...).get()) it lasts
// only to the end of that statement, so the pane has to hold the list by then.
tPointer<cArrayList<cRow*>> rowsOf(std::initializer_list<const char*> texts)
{
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(0));
    for (const char* t : texts)
        rows->add(textRow(t));
    return rows;
}

// The members are built before SetUp runs and destroyed after TearDown, so both recyclings happen
// while the pane and the log are held by their pointers.
class TablePaneTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    tPointer<cTablePane> pane = new cTablePane();
    tPointer<cTableLog> log = new cTableLog();
};

} // namespace

TEST_F(TablePaneTest, ANewPaneHoldsEmptyListsSingleSelectionAndTheDefaultFormatter)
{
    EXPECT_EQ(pane->getColumnDescriptors()->size(), 0);
    // Unlike the column and selection lists, the row list starts as null and not as an empty list.
    // Asking for a row then gives null too.
    EXPECT_EQ(pane->getRows(), nullptr);
    EXPECT_EQ(pane->getSelectedRows()->size(), 0);
    EXPECT_EQ(pane->getSelectionType(), cSelectionType::SINGLE.get());
    EXPECT_NE(dynamic_cast<zebCore::cObjectToStringFormatter*>(pane->getStringFormatter()), nullptr);
    EXPECT_NE(dynamic_cast<zebUI::cNativeTablePane*>(pane->getNativeComponent()), nullptr);
    EXPECT_EQ(pane->getRowAt(0), nullptr);
    // The class must also be reachable by its registered name, and the object made that way must
    // really be a cTablePane.
    tPointer<zebCore::cObject> made(zebCore::cClass::getClassForName("zebUI::cTablePane")->createInstance());
    EXPECT_NE(dynamic_cast<cTablePane*>(made.get()), nullptr);
}

TEST_F(TablePaneTest, NullIsRefusedForTheMandatoryListsAndTheTypeAndTheFormatterIsReplaced)
{
    log->setSelectionTypeListenerEnabled(true);
    log->setStringFormatterListenerEnabled(true);
    log->setTablePane(pane.get());
    EXPECT_FALSE(pane->setColumnDescriptors(nullptr));
    EXPECT_FALSE(pane->setSelectedRows(nullptr));
    EXPECT_FALSE(pane->setSelectionType(nullptr));
    // Null is accepted here, unlike in the three setters above: a formatter is in place afterwards
    // and the change is reported.
    EXPECT_TRUE(pane->setStringFormatter(nullptr));
    EXPECT_NE(pane->getStringFormatter(), nullptr);
    EXPECT_TRUE(pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get()));
    // Switching the flag off while attached takes effect at once, so the return to SINGLE adds no
    // second "selection type" line.
    log->setSelectionTypeListenerEnabled(false);
    pane->setSelectionType(cSelectionType::SINGLE.get());
    // Replacing the descriptors reaches no callback.
    pane->setColumnDescriptors(new cArrayList<zebUI::cTableColumnDescriptor*>(0));
    EXPECT_EQ(log->names, (Log{"formatter", "selection type"}));
}

TEST_F(TablePaneTest, ReplacedRowListsReadAsRemovalsAndInsertionsEmptyOnesWithAnEmptyRange)
{
    log->setRowsChangedListenerEnabled(true);
    log->setRowsChangingListenerEnabled(true);
    // Set before the log is attached, so this insertion is not recorded.
    pane->setRows(rowsOf({"a", "b"}).get());
    log->setTablePane(pane.get());
    pane->setRows(nullptr);
    EXPECT_EQ(log->names, (Log{"rows changing remove 0..1", "rows changed remove 0..1"}));
    log->names.clear();
    // The range runs from 0 to the count minus one, so a list of no rows reads as 0..-1; the event
    // is still sent.
    pane->setRows(rowsOf({}).get());
    pane->setRows(pane->getRows()); // the same list: nothing
    EXPECT_EQ(log->names, (Log{"rows changing add 0..-1", "rows changed add 0..-1"}));
}

TEST_F(TablePaneTest, TheRowsSubscriptionLastsWhileEitherOfItsBitsIsSet)
{
    pane->setRows(rowsOf({"a"}).get());
    log->setTablePane(pane.get());
    // Both flags share one subscription to the row list. With "changed" cleared, adding "b" at
    // index 1 still logs its "changing" line; with both cleared, adding "c" logs nothing.
    log->setRowsChangedListenerEnabled(true);
    log->setRowsChangingListenerEnabled(true);
    log->setRowsChangedListenerEnabled(false);
    pane->getRows()->add(textRow("b"));
    log->setRowsChangingListenerEnabled(false);
    pane->getRows()->add(textRow("c"));
    EXPECT_EQ(log->names, (Log{"rows changing add 1..1"}));
    // Bit 2 set while attached follows the selected rows at once.
    log->setSelectedRowsChangedListenerEnabled(true);
    // The range gives the position in the selected list, which was empty, hence 0..0.
    pane->getSelectedRows()->add(pane->getRows()->get(0));
    EXPECT_EQ(log->names.back(), "selected changed add 0..0");
    // Bits of the row list on a pane without one change only the bits.
    tPointer<cTablePane> bare(new cTablePane());
    tPointer<cTableLog> other(new cTableLog());
    other->setTablePane(bare.get());
    other->setRowsChangedListenerEnabled(true);
    EXPECT_TRUE(other->isRowsChangedListenerEnabled());
}

TEST_F(TablePaneTest, AReplacedRowListIsNoLongerFollowedAndADestroyedPaneIsForgotten)
{
    log->setRowsChangedListenerEnabled(true);
    // Held here so that the list outlives its replacement and can be altered afterwards.
    tPointer<cArrayList<cRow*>> old = rowsOf({"x"});
    pane->setRows(old.get());
    log->setTablePane(pane.get());
    pane->setRows(rowsOf({}).get());
    // The replacement itself is logged; clearing leaves only what the old list might still report.
    log->names.clear();
    old->add(textRow("y"));
    EXPECT_TRUE(log->names.empty());
    // This was the test's pointer to the pane. Recycling the pool completes the destruction, after
    // which the log must answer null and not keep a dangling pointer.
    pane = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log->getTablePane(), nullptr);
}
