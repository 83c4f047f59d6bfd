/*
 * Checks the list pane without showing it, so without a native table: its defaults, its setters
 * and the adaptor that passes its events on. The adaptor listens both to the pane and to objects
 * the pane holds, namely the list, the selected list, the colour model and the two booleans, and
 * has to move along when one is replaced. The log turns a callback into a line of text, and a test
 * compares the whole sequence. What happens before setListPane, or before the matching switch is
 * on, goes unrecorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cListPaneListener.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/support/CallbackLog.h"

using zebCore::cArrayList;
using zebCore::cBoolean;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cListPane;
using zebUI::cListPaneListener;
using zebUI::cSelectionType;
using Log = std::vector<std::string>;
using Event = zebCore::cPropertyChangeEvent;
using ListEvent = cListPaneListener::tEvent;

namespace {

// Writes every callback down, list events with their type and range.
class cListLog : public cListPaneListener, public uiTest::sCallbackLog
{
public:
    void colorChanged(zebUI::cColorEvent*) override { add("color"); }
    void colorModelChanged(Event*) override { add("color model"); }
    void dragDropEnabledChanged(Event*) override { add("drag drop"); }
    // While the vetoes flag is true, the answer refuses the change: set() on the boolean returns
    // false and the value stays.
    bool dragDropEnabledChanging(Event*) override { return veto("drag drop changing"); }
    void dragDropEnabledChangeCancelled(Event*) override { add("drag drop cancelled"); }
    void inPlaceEditingEnabledChanged(Event*) override { add("editing"); }
    bool inPlaceEditingEnabledChanging(Event*) override { return veto("editing changing"); }
    void listChanged(ListEvent* e) override { list("list changed", e); }
    // Has no return value: a change of the list is announced beforehand but cannot be refused
    // here, unlike the two switches.
    void listChanging(ListEvent* e) override { list("list changing", e); }
    void selectedListChanged(ListEvent* e) override { list("selected changed", e); }
    void selectedListChanging(ListEvent* e) override { list("selected changing", e); }
    void selectionTypeChanged(Event*) override { add("selection type"); }
    void stringFormatterChanged(Event*) override { add("formatter"); }
    void clipboardChanged(Event*) override { add("clipboard"); }
    void checkColumnPropertyChanged(Event*) override { add("check column"); }

private:
    // Both ends of the range belong to it, so an empty list reads as 0..-1 and a lone element at
    // index 1 as 1..1.
    void list(const std::string& what, ListEvent* e)
    {
        names.push_back(what + " " + e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) +
                        ".." + std::to_string(e->getToIndex()));
    }
};

class cListGrey : public zebUI::cColorModel
{
public:
    zebMath::cColor4<float> getColor(const cObject*) override { return {0.5f, 0.5f, 0.5f, 1}; }
};

class cNoClipboard : public zebUI::cClipboard
{
public:
    void cut() override {}
    void copy() override {}
    void paste() override {}
    void selectAll() override {}
};

tPointer<cArrayList<cObject*>> listOf(std::initializer_list<const char*> texts)
{
    tPointer<cArrayList<cObject*>> list(new cArrayList<cObject*>(0));
    for (const char* t : texts)
        list->add(new cString(t));
    return list;
}

class ListPaneTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    tPointer<cListPane> pane = new cListPane();
    tPointer<cListLog> log = new cListLog();
};

} // namespace

TEST_F(ListPaneTest, ANewPaneHasNoListAnEmptySelectionSingleSelectionAndBothSwitchesOff)
{
    // No list at all is null, while the selected list exists from the start and is merely empty.
    EXPECT_EQ(pane->getList(), nullptr);
    EXPECT_EQ(pane->getSelectedList()->size(), 0);
    EXPECT_EQ(pane->getSelectionType(), cSelectionType::SINGLE.get());
    EXPECT_FALSE(pane->getDragDropEnabled()->get());
    EXPECT_FALSE(pane->getInPlaceEditingEnabled()->get());
    EXPECT_NE(dynamic_cast<zebCore::cObjectToStringFormatter*>(pane->getStringFormatter()), nullptr);
    EXPECT_EQ(pane->getClipboard(), nullptr);
    EXPECT_NE(dynamic_cast<zebUI::cNativeListPane*>(pane->getNativeComponent()), nullptr);
    // The table's keys stand in for the pane's key listeners.
    EXPECT_FALSE(pane->getKeyEventsEnabled()->get());
    // Made by class name.
    tPointer<cObject> made(zebCore::cClass::getClassForName("zebUI::cListPane")->createInstance());
    EXPECT_NE(dynamic_cast<cListPane*>(made.get()), nullptr);
    EXPECT_EQ(cSelectionType::getValues()->getCount(), 2);
    EXPECT_EQ(cSelectionType::MULTIPLE_INTERVAL->getName()->toStdString(), "multiple interval");
}

TEST_F(ListPaneTest, SettersRefuseNullWhereASettingIsMandatoryAndAnnounceEveryReplacement)
{
    log->setSelectionTypeListenerEnabled(true);
    log->setStringFormatterListenerEnabled(true);
    log->setClipboardListenerEnabled(true);
    log->setCheckColumnPropertyListenerEnabled(true);
    log->setDragDropEnabledListenerEnabled(true);
    log->setColorModelListenerEnabled(true);
    log->setListPane(pane.get());
    EXPECT_FALSE(pane->setSelectionType(nullptr));
    EXPECT_FALSE(pane->setSelectedList(nullptr));
    EXPECT_FALSE(pane->setDragDropEnabled(nullptr));
    EXPECT_FALSE(pane->setInPlaceEditingEnabled(nullptr));
    EXPECT_TRUE(pane->setSelectionType(cSelectionType::SINGLE.get())); // held already: nothing
    EXPECT_TRUE(log->names.empty());
    EXPECT_TRUE(pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get()));
    zebCore::cStringFormatter* before = pane->getStringFormatter();
    // Null is answered with another formatter rather than with none, and the change is announced.
    EXPECT_TRUE(pane->setStringFormatter(nullptr));
    EXPECT_NE(pane->getStringFormatter(), before);
    EXPECT_NE(pane->getStringFormatter(), nullptr);
    tPointer<cNoClipboard> clipboard(new cNoClipboard());
    EXPECT_TRUE(pane->setClipboard(clipboard.get()));
    EXPECT_EQ(pane->getClipboard(), clipboard.get());
    EXPECT_TRUE(pane->setDragDropEnabled(new cBoolean(true)));
    // The first "drag drop" came from the new boolean, the second comes from this change of its
    // value.
    pane->getDragDropEnabled()->set(false);
    tPointer<cListGrey> grey(new cListGrey());
    EXPECT_TRUE(pane->setColorModel(grey.get()));
    // Null is allowed for the colour model and announced like the replacement before it.
    EXPECT_TRUE(pane->setColorModel(nullptr));
    // The two property pointers are only stored.
    pane->setCheckColumnProperty(cListPane::LIST_PROPERTY);
    pane->setEditableProperty(cListPane::LIST_PROPERTY);
    EXPECT_EQ(pane->getEditableProperty(), cListPane::LIST_PROPERTY);
    EXPECT_EQ(log->names, (Log{"selection type", "formatter", "clipboard", "drag drop", "drag drop", "color model",
                               "color model"}));
}

TEST_F(ListPaneTest, ReplacingTheListReadsAsTheRemovalOfTheOldRowsAndTheInsertionOfTheNew)
{
    log->setListChangedListenerEnabled(true);
    log->setListChangingListenerEnabled(true);
    // The temporary pointer is gone after this statement, so from here on the pane itself keeps
    // the list alive.
    pane->setList(listOf({"a", "b"}).get());
    log->setListPane(pane.get());
    // The old list's two rows go as 0..1, then the new one's three come as 0..2, each step with
    // its event before and after.
    pane->setList(listOf({"c", "d", "e"}).get());
    EXPECT_EQ(log->names, (Log{"list changing remove 0..1", "list changed remove 0..1", "list changing add 0..2",
                               "list changed add 0..2"}));
    log->names.clear();
    // Null and empty differ: null gives just the removal pair, and the empty list that follows
    // gives an add pair with 0..-1 but no removal, as there was no list before it.
    pane->setList(nullptr);
    pane->setList(listOf({}).get());
    EXPECT_EQ(log->names, (Log{"list changing remove 0..2", "list changed remove 0..2", "list changing add 0..-1",
                               "list changed add 0..-1"}));
    log->names.clear();
    pane->getList()->add(new cString("f"));
    EXPECT_EQ(log->names, (Log{"list changing add 0..0", "list changed add 0..0"}));
}

TEST_F(ListPaneTest, TheListSubscriptionFollowsItsPairOfBitsAndTheSelectedListItsReplacement)
{
    pane->setList(listOf({"a"}).get());
    log->setListPane(pane.get());
    log->setListChangedListenerEnabled(true);
    log->setListChangingListenerEnabled(true);
    // One of the pair stays on, so the list is still followed, but now the "changing" entry alone
    // is written.
    log->setListChangedListenerEnabled(false);
    pane->getList()->add(new cString("b"));
    EXPECT_EQ(log->names, (Log{"list changing add 1..1"}));
    log->setListChangingListenerEnabled(false);
    pane->getList()->add(new cString("c"));
    EXPECT_EQ(log->names.size(), 1u);

    log->names.clear();
    log->setSelectedListChangedListenerEnabled(true);
    // Keeps the replaced selection alive for the addition to it below.
    tPointer<cListPane::tList> old(pane->getSelectedList());
    pane->setSelectedList(listOf({"x"}).get());
    pane->getSelectedList()->add(new cString("y"));
    old->add(new cString("z")); // no longer followed
    // The empty first selection still counts as a removal, 0..-1; then "x" arrives at 0 and "y" at
    // 1. The "changing" switch is off, so each step shows once.
    EXPECT_EQ(log->names, (Log{"selected changed remove 0..-1", "selected changed add 0..0",
                               "selected changed add 1..1"}));
}

TEST_F(ListPaneTest, SwitchesAreFollowedThroughTheirValuesAndMayBeVetoed)
{
    log->setDragDropEnabledListenerEnabled(true);
    log->setDragDropEnabledVetoListenerEnabled(true);
    log->setInPlaceEditingEnabledVetoListenerEnabled(true);
    log->setListPane(pane.get());
    pane->getDragDropEnabled()->set(true);
    log->vetoes = true;
    // The question is recorded and answered with a veto, so set() reports failure.
    EXPECT_FALSE(pane->getInPlaceEditingEnabled()->set(true));
    EXPECT_FALSE(pane->getInPlaceEditingEnabled()->get());
    // A replaced boolean is followed from then on, the old one no longer.
    tPointer<cBoolean> old(pane->getDragDropEnabled());
    log->vetoes = false;
    // Replacing the boolean is announced without the question that a change of its value brings,
    // hence the lone "drag drop" before the last pair.
    pane->setDragDropEnabled(new cBoolean(false));
    old->set(false);
    pane->getDragDropEnabled()->set(true);
    EXPECT_EQ(log->names, (Log{"drag drop changing", "drag drop", "editing changing", "drag drop", "drag drop changing",
                               "drag drop"}));
}

TEST_F(ListPaneTest, ColourEventsComeFromTheModelThePaneHoldsNow)
{
    tPointer<cListGrey> first(new cListGrey());
    tPointer<cListGrey> second(new cListGrey());
    pane->setColorModel(first.get());
    log->setListPane(pane.get());
    // The colour switch is still off. Of the five calls in this test, the two made on the held
    // model while it is on are recorded.
    first->fireColorsChanged();
    log->setColorListenerEnabled(true);
    first->fireColorsChanged();
    pane->setColorModel(second.get());
    first->fireColorsChanged();
    second->fireColorsChanged();
    log->setColorListenerEnabled(false);
    second->fireColorsChanged();
    EXPECT_EQ(log->names, (Log{"color", "color"}));
}

TEST_F(ListPaneTest, ADestroyedPaneTellsItsRowsLeaveAndLeavesTheAdaptorWithNothing)
{
    log->setListChangedListenerEnabled(true);
    log->setSelectedListChangedListenerEnabled(true);
    tPointer<cArrayList<cObject*>> list = listOf({"a", "b", "c"});
    pane->setList(list.get());
    log->setListPane(pane.get());
    pane = nullptr;
    // Events of the pane in the pool hold it until the pool drains.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // On its way out the pane reports its three rows as removed. The selected list, whose switch
    // is on too, was empty and gives no entry.
    EXPECT_EQ(log->names, (Log{"list changed remove 0..2"}));
    EXPECT_EQ(log->getListPane(), nullptr);
    list->add(new cString("d"));
    // The list lives on through the test's pointer, but the adaptor has left it, so the count
    // stays at one.
    EXPECT_EQ(log->names.size(), 1u);
}

TEST_F(ListPaneTest, WithoutATableThePaneScrollsAndEditsNothing)
{
    pane->setList(listOf({"a", "b"}).get());
    tPointer<cString> stranger(new cString("z"));
    EXPECT_FALSE(pane->scrollToObject(stranger.get()));
    // Even an element of the list is not scrolled to, since no table shows it.
    EXPECT_FALSE(pane->scrollToObject(pane->getList()->get(1)));
    EXPECT_FALSE(pane->scrollToRow(0));
    pane->editRow(0);
    // Both ends lie outside the two rows, 0 and 1; without a table such a range may be passed.
    pane->updateRows(-1, 3);
}
