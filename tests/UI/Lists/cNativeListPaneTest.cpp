/*
 * Checks the list pane together with the native table it shows, using simulated clicks, drags and
 * keys on a test window. Changes run both ways: a selection made in the table ends up in the
 * pane's selected list, and a change to the pane, its lists or its switches ends up in the table,
 * without one echoing the other. A test fills the pane, calls show() and then reaches the table
 * through table(). Time is advanced by hand between clicks that must not count as a double click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cString.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacListTableDataSource.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using listsTest::objectsOf;
using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cString;
using zebPlatform::KitIndexSet;
using zebTypes::tPointer;
using zebUI::cListPane;
using zebUI::cMacTableView;
using zebUI::cNativeListPane;
using zebUI::cSelectionType;
using V = std::vector<int>;
using S = std::vector<std::string>;

namespace {

// An element with a name, the property an edit in place changes.
class cItem : public zebCore::cEventProducer
{
public:
    explicit cItem(const char* name)
        : mName(new cString(name))
    {
    }
    // Gives out the name itself, not a copy, so an edit that writes into the returned string
    // renames the item. Other properties are answered with null.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        return property == zebCore::cEnumerationBase::NAME_PROPERTY ? mName.get() : nullptr;
    }
    zebCore::cStringBase toString() const override { return *mName; }
    tPointer<cString> mName;
};

// Counts the event pairs of a list.
class cPairs : public zebCore::cListEventListener<cObject*>
{
public:
    // Left empty, so that a pair of events counts once, through its second half.
    void listChanging(zebCore::cListEvent<cObject*>*) override {}
    void listChanged(zebCore::cListEvent<cObject*>* e) override { seen.push_back(e->getType()->getName()->toStdString()); }
    S seen;
};

class cListRed : public zebUI::cColorModel
{
public:
    zebMath::cColor4<float> getColor(const cObject*) override { return {1, 0, 0, 1}; }
};

class cCounting : public zebUI::cClipboard
{
public:
    void cut() override { calls.push_back("cut"); }
    void copy() override { calls.push_back("copy"); }
    void paste() override { calls.push_back("paste"); }
    void selectAll() override { calls.push_back("select all"); }
    S calls;
};

class NativeListPaneTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: makePane adds the pane to root, which has to exist by then.
        UiFixture::SetUp();
        pane = makePane(0);
    }
    void TearDown() override
    {
        pane = nullptr;
        other = nullptr;
        UiFixture::TearDown();
    }
    // Each pane is 100 wide, so one made at 0 and one at 100 lie side by side and a drag can go
    // from one to the other.
    tPointer<cListPane> makePane(int x)
    {
        tPointer<cListPane> made(new cListPane());
        setBounds(made.get(), x, 0, 100, 100);
        add(root.get(), made.get());
        return made;
    }
    // Null stands for the fixture's own pane, here and in the helpers below. The table is looked
    // up afresh through the native component, and the tests ask for it after show().
    cMacTableView* table(cListPane* of = nullptr) const
    {
        return dynamic_cast<cNativeListPane*>((of != nullptr ? of : pane.get())->getNativeComponent())->getTableView();
    }
    V tableRows(cListPane* of = nullptr) const { return table(of)->selectedRowIndexes().indexes(); }
    S selectedTexts(cListPane* of = nullptr) const
    {
        S texts;
        cListPane::tList* selected = (of != nullptr ? of : pane.get())->getSelectedList();
        for (int i = 0; i < selected->size(); ++i)
            texts.push_back(selected->get(i)->toString().toStdString());
        return texts;
    }
    S listTexts(cListPane* of = nullptr) const
    {
        S texts;
        cListPane::tList* list = (of != nullptr ? of : pane.get())->getList();
        for (int i = 0; i < list->size(); ++i)
            texts.push_back(list->get(i)->toString().toStdString());
        return texts;
    }
    // The middle of the row, converted from the table's coordinates to the window's, which the
    // input calls take.
    KitPoint rowPoint(int row, cListPane* of = nullptr) const
    {
        cMacTableView* t = table(of);
        const KitRect r = t->rectOfRow(row);
        return t->convertPointToView({20, r.minY() + r.size.height / 2}, nullptr);
    }
    // A drag from one row's middle to just below the top of another.
    void dragRows(int from, int to, cListPane* source, cListPane* target)
    {
        cMacTableView* t = table(target);
        const KitPoint start = rowPoint(from, source);
        // One point below the top edge lies in the upper half of the row, so the drop goes before
        // it.
        const KitPoint end = t->convertPointToView({20, t->rectOfRow(to).minY() + 1}, nullptr);
        zebPlatform::KitInput::mouseDown(*window, start);
        // A short move of 6 first, still near the start, then the jump to the target: the drag
        // begins on the row that was pressed.
        zebPlatform::KitInput::mouseDragged(*window, {start.x, start.y - 6});
        zebPlatform::KitInput::mouseDragged(*window, end);
        zebPlatform::KitInput::mouseUp(*window, end);
        // Without the pause the next press could count as the second click of a double click.
        advance(std::chrono::seconds(1));
    }

    tPointer<cListPane> pane;
    tPointer<cListPane> other;
};

} // namespace

TEST_F(NativeListPaneTest, TheTableIsOneHeaderlessColumnInABorderedScrollViewAsThePaneSays)
{
    pane->setList(objectsOf({"a", "b", "c"}).get());
    // Switched on before the table is shown, so the column has to pick up the state it finds;
    // further down the same switch is changed while the table shows.
    pane->getInPlaceEditingEnabled()->set(true);
    show();
    cMacTableView* t = table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->headerView(), nullptr);
    ASSERT_EQ(t->tableColumns().size(), 1u);
    EXPECT_EQ(t->tableColumns()[0]->identifier(), "");
    EXPECT_TRUE(t->tableColumns()[0]->isEditable());
    EXPECT_FALSE(t->allowsMultipleSelection());
    EXPECT_FALSE(t->allowsColumnResizing());
    EXPECT_EQ(t->numberOfRows(), 3);
    // The pane's native view is the scroll view; the table sits inside it as the document view.
    auto* scroll = dynamic_cast<zebPlatform::KitScrollView*>(pane->getNativeComponent()->getNativeView().get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->borderType(), zebPlatform::KitBorderType::BEZEL_BORDER);
    EXPECT_EQ(scroll->documentView(), t);
    // The column fills the room.
    EXPECT_DOUBLE_EQ(t->tableColumns()[0]->width() + t->intercellSpacing().width,
                     scroll->contentView()->bounds().size.width);
    EXPECT_TRUE(t->registeredDraggedTypes().empty());
    pane->getInPlaceEditingEnabled()->set(false);
    EXPECT_FALSE(t->tableColumns()[0]->isEditable());
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    EXPECT_TRUE(t->allowsMultipleSelection());
}

TEST_F(NativeListPaneTest, TheUsersSelectionReachesThePaneInRowOrderWithOneEventPair)
{
    pane->setList(objectsOf({"r0", "r1", "r2", "r3", "r4"}).get());
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    show();
    tPointer<cPairs> pairs(new cPairs());
    pane->getSelectedList()->addListEventListener(pairs.get());
    zebPlatform::KitInput::click(*window, rowPoint(3));
    advance(std::chrono::seconds(1));
    // The first click found the selection empty and gave one add; this one empties it and adds
    // both rows, hence a remove and an add. The pane's list comes out in row order, r1 before r3,
    // although r3 was clicked first.
    zebPlatform::KitInput::click(*window, rowPoint(1), zebPlatform::KitModifier::COMMAND);
    EXPECT_EQ(selectedTexts(), (S{"r1", "r3"}));
    // Each selection: the list emptied, then filled in one step; nothing echoed.
    EXPECT_EQ(pairs->seen, (S{"add", "remove", "add"}));
    EXPECT_EQ(tableRows(), (V{1, 3}));
}

TEST_F(NativeListPaneTest, TheProgramsSelectionSelectsTheRowsOfItsElements)
{
    tPointer<cArrayList<cObject*>> list = objectsOf({"r0", "r1", "r2", "r3"});
    pane->setList(list.get());
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    show();
    tPointer<cString> stranger(new cString("elsewhere"));
    // This element is in the list and so has a row; the stranger added next has none and leaves
    // the table's selection as it is.
    pane->getSelectedList()->add(list->get(2));
    pane->getSelectedList()->add(stranger.get());
    EXPECT_EQ(tableRows(), (V{2}));
    // The element that is no row stays until the table's selection next changes.
    EXPECT_EQ(selectedTexts(), (S{"r2", "elsewhere"}));
    tPointer<cArrayList<cObject*>> chosen(new cArrayList<cObject*>(0));
    chosen->add(list->get(0));
    chosen->add(list->get(3));
    pane->setSelectedList(chosen.get());
    EXPECT_EQ(tableRows(), (V{0, 3}));
    // Single selection: the table keeps one; switching allows several again.
    pane->setSelectionType(cSelectionType::SINGLE.get());
    EXPECT_FALSE(table()->allowsMultipleSelection());
    // Two rows were selected; the narrower type leaves one in the table, and the pane's list
    // shrinks with it.
    EXPECT_EQ(table()->numberOfSelectedRows(), 1);
    EXPECT_EQ(pane->getSelectedList()->size(), 1);
}

TEST_F(NativeListPaneTest, SelectedElementsStaySelectedWhereverChangesOfTheListMoveThem)
{
    tPointer<cArrayList<cObject*>> list = objectsOf({"r0", "r1", "r2", "r3", "r4", "r5"});
    pane->setList(list.get());
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    show();
    KitIndexSet rows;
    rows.addIndex(2);
    rows.addIndex(4);
    // False replaces the selection instead of extending it. Set on the table, it still arrives in
    // the pane.
    table()->selectRowIndexes(rows, false);
    EXPECT_EQ(selectedTexts(), (S{"r2", "r4"}));
    // The rows below move up by one, so r2 and r4 are now rows 1 and 3 while the selected elements
    // stay the same.
    list->removeAt(0);
    EXPECT_EQ(selectedTexts(), (S{"r2", "r4"}));
    EXPECT_EQ(tableRows(), (V{1, 3}));
    list->insert(0, new cString("new"));
    EXPECT_EQ(selectedTexts(), (S{"r2", "r4"}));
    // A removed selected element leaves the selection before the rows go.
    list->remove(list->get(2));
    // The list is now new, r1, r3, r4, r5, with r4 in row 3; the row replaced next is row 1, which
    // was not selected.
    EXPECT_EQ(selectedTexts(), (S{"r4"}));
    // A replaced row ends up the only one selected, with the new element.
    list->set(1, new cString("replaced"));
    EXPECT_EQ(selectedTexts(), (S{"replaced"}));
    EXPECT_EQ(tableRows(), (V{1}));
    // A new list: nothing of the old one stays selected.
    pane->setList(objectsOf({"x", "y"}).get());
    EXPECT_TRUE(selectedTexts().empty());
    EXPECT_EQ(table()->numberOfRows(), 2);
}

TEST_F(NativeListPaneTest, KeysMoveTheSelectionTypingSelectsByTheFormattersText)
{
    pane->setList(objectsOf({"Apple", "banana", "Cherry", "date"}).get());
    show();
    // The keys below go to the window's first responder, so the table has to be it.
    window->makeFirstResponder(table());
    zebPlatform::KitInput::keyDown(*window, std::u16string(1, char16_t(0xF701)));
    EXPECT_EQ(selectedTexts(), (S{"Apple"}));
    zebPlatform::KitInput::keyDown(*window, std::u16string(1, char16_t(0xF72B)));
    EXPECT_EQ(selectedTexts(), (S{"date"}));
    // The lower case letters find "Cherry", so case does not count, and the search reaches a row
    // above the selected last one.
    zebPlatform::KitInput::keyDown(*window, std::string("ch"));
    EXPECT_EQ(selectedTexts(), (S{"Cherry"}));
}

TEST_F(NativeListPaneTest, AnEditInPlaceSetsTheEditablePropertyOrTheElementItself)
{
    tPointer<cArrayList<cObject*>> list(new cArrayList<cObject*>(0));
    tPointer<cItem> item(new cItem("first"));
    list->add(item.get());
    list->add(new cString("plain"));
    pane->setList(list.get());
    pane->getInPlaceEditingEnabled()->set(true);
    show();
    pane->setEditableProperty(zebCore::cEnumerationBase::NAME_PROPERTY);
    // Finds the element's row itself, here 0, and starts the editor there, as editRow does for a
    // row number.
    pane->editObject(item.get());
    zebPlatform::KitFieldEditor* editor = table()->currentEditor();
    ASSERT_NE(editor, nullptr);
    // All five letters of "first" are selected, so the typing replaces the name instead of adding
    // to it.
    EXPECT_EQ(editor->selectedRange().length, 5);
    zebPlatform::KitInput::keyDown(*window, std::string("renamed"));
    zebPlatform::KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(item->mName->toStdString(), "renamed");
    EXPECT_EQ(item.get(), list->get(0));
    // Without an editable property the element itself takes the text.
    pane->setEditableProperty(nullptr);
    pane->editRow(1);
    zebPlatform::KitInput::keyDown(*window, std::string("edited"));
    zebPlatform::KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(list->get(1)->toString().toStdString(), "edited");
    // A double click edits; with editing off it only selects.
    advance(std::chrono::seconds(1));
    // Two clicks on one spot with no time between them make a double click.
    zebPlatform::KitInput::click(*window, rowPoint(1));
    zebPlatform::KitInput::click(*window, rowPoint(1));
    EXPECT_EQ(table()->editedRow(), 1);
    // Escape ends this edit, so that the check with editing switched off starts without an editor.
    zebPlatform::KitInput::keyDown(*window, std::u16string(u"\x1b"));
    pane->getInPlaceEditingEnabled()->set(false);
    advance(std::chrono::seconds(1));
    zebPlatform::KitInput::click(*window, rowPoint(0));
    zebPlatform::KitInput::click(*window, rowPoint(0));
    EXPECT_EQ(table()->editedRow(), -1);
}

TEST_F(NativeListPaneTest, RowsDraggedInAPaneMoveBeforeTheRowPointedAtDropsFromElsewhereAreRefused)
{
    tPointer<cArrayList<cObject*>> list = objectsOf({"a", "b", "c", "d", "e"});
    pane->setList(list.get());
    pane->getDragDropEnabled()->set(true);
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    other = makePane(100);
    other->setList(objectsOf({"x", "y", "z"}).get());
    other->getDragDropEnabled()->set(true);
    show();
    // Switching drag and drop on registers the table for its own row type and nothing else.
    EXPECT_EQ(table()->registeredDraggedTypes(), (S{zebPlatform::KitPasteboardType::TABLE_ROWS}));
    // Rows b and c dropped above e land between d and e.
    KitIndexSet rows;
    // Start and count: rows 1 and 2, which are b and c.
    rows.addRange(1, 2);
    table()->selectRowIndexes(rows, false);
    // Dragging one selected row takes the whole selection along. Without b and c the list is a, d,
    // e, and they go in before e, giving a, d, b, c, e.
    dragRows(1, 4, pane.get(), pane.get());
    EXPECT_EQ(listTexts(), (S{"a", "d", "b", "c", "e"}));
    EXPECT_EQ(selectedTexts(), (S{"b", "c"}));
    EXPECT_EQ(tableRows(), (V{2, 3}));
    // Dragged down to the end.
    table()->selectRowIndexes(KitIndexSet(0), false);
    const KitRect last = table()->rectOfRow(4);
    const KitPoint start = rowPoint(0);
    // Two points below the last row, so the row goes to the end rather than before e.
    const KitPoint end = table()->convertPointToView({20, last.maxY() + 2}, nullptr);
    zebPlatform::KitInput::mouseDown(*window, start);
    zebPlatform::KitInput::mouseDragged(*window, {start.x, start.y - 6});
    zebPlatform::KitInput::mouseDragged(*window, end);
    zebPlatform::KitInput::mouseUp(*window, end);
    advance(std::chrono::seconds(1));
    EXPECT_EQ(listTexts(), (S{"d", "b", "c", "e", "a"}));
    // From the other pane: refused, both lists as they were.
    dragRows(0, 2, other.get(), pane.get());
    // Both panes have drag and drop switched on, so the refusal depends on where the drag began.
    EXPECT_EQ(listTexts(), (S{"d", "b", "c", "e", "a"}));
    EXPECT_EQ(listTexts(other.get()), (S{"x", "y", "z"}));
    // From another program (file names, text): refused.
    auto files = std::make_shared<zebPlatform::KitPasteboard>();
    files->setFilenames({"/tmp/0", "/tmp/1"});
    auto text = std::make_shared<zebPlatform::KitPasteboard>();
    text->setString("1");
    const KitPoint over = table()->convertPointToView({20, table()->rectOfRow(3).minY() + 1}, nullptr);
    for (const auto& outside : {files, text}) {
        EXPECT_EQ(zebPlatform::KitInput::dragMoved(*window, over, outside), zebPlatform::KitDragOperation::NONE);
        EXPECT_FALSE(zebPlatform::KitInput::drop(*window, over, outside));
    }
    EXPECT_EQ(listTexts(), (S{"d", "b", "c", "e", "a"}));
    // With the switch off, a drag selects instead.
    pane->getDragDropEnabled()->set(false);
    const KitPoint from = rowPoint(1);
    zebPlatform::KitInput::mouseDown(*window, from);
    zebPlatform::KitInput::mouseDragged(*window, rowPoint(3));
    zebPlatform::KitInput::mouseUp(*window, rowPoint(3));
    EXPECT_EQ(listTexts(), (S{"d", "b", "c", "e", "a"}));
    EXPECT_EQ(selectedTexts(), (S{"b", "c", "e"}));
}

TEST_F(NativeListPaneTest, RowsTakeTheColourModelsColoursAndTheSelectionsTextColour)
{
    pane->setList(objectsOf({"a", "b"}).get());
    show();
    cMacTableView* t = table();
    zebPlatform::KitTextFieldCell cell;
    auto* delegate = t->delegate().get();
    // Called directly with a cell of the test's own, so the colour can be read without drawing.
    delegate->willDisplayCell(*t, cell, t->tableColumns()[0].get(), 0);
    EXPECT_EQ(cell.textColor(), zebPlatform::KitTheme::current().text);
    tPointer<cListRed> red(new cListRed());
    pane->setColorModel(red.get());
    delegate->willDisplayCell(*t, cell, t->tableColumns()[0].get(), 0);
    EXPECT_EQ(cell.textColor(), (zebPlatform::KitColor{1, 0, 0, 1}));
    t->selectRowIndexes(KitIndexSet(0), false);
    // Row 0 is selected and the cell emphasised, and then the theme's selection colour wins over
    // the model's red.
    cell.setBackgroundStyle(zebPlatform::KitBackgroundStyle::EMPHASIZED);
    delegate->willDisplayCell(*t, cell, t->tableColumns()[0].get(), 0);
    EXPECT_EQ(cell.textColor(), zebPlatform::KitTheme::current().selectionText);
    EXPECT_TRUE(cell.isEnabled());
    // A colour change draws the rows again.
    window->display();
    // Counted after a full display, so that no earlier change is still waiting to be drawn and the
    // one extra draw belongs to the colour event.
    const int drawn = t->drawCount();
    red->fireColorsChanged();
    window->displayIfNeeded();
    EXPECT_EQ(t->drawCount(), drawn + 1);
}

TEST_F(NativeListPaneTest, AListColouredByAModelKeepsTheLightLookItsColoursAreMadeFor)
{
    tPointer<cListRed> red(new cListRed());
    pane->setColorModel(red.get());
    pane->setList(objectsOf({"a", "b"}).get());
    show();
    zebPlatform::KitView* scroll = pane->getNativeComponent()->getNativeView().get();
    ASSERT_NE(scroll, nullptr);
    // Its background and selection with it, as far as the scroll view reaches.
    EXPECT_TRUE(scroll->keepsLightLook());
    pane->setColorModel(nullptr);
    EXPECT_FALSE(scroll->keepsLightLook());
    pane->setColorModel(red.get());
    EXPECT_TRUE(scroll->keepsLightLook());
}

TEST_F(NativeListPaneTest, TheEditCommandsGoToThePanesClipboard)
{
    pane->setList(objectsOf({"a", "b"}).get());
    show();
    using A = zebPlatform::KitEditAction;
    cMacTableView* t = table();
    EXPECT_FALSE(t->validateEditAction(A::COPY));
    EXPECT_FALSE(t->validateEditAction(A::SELECT_ALL)); // one row at a time
    tPointer<cCounting> clipboard(new cCounting());
    pane->setClipboard(clipboard.get());
    // A clipboard alone is not enough: its copy switch starts off.
    EXPECT_FALSE(t->validateEditAction(A::COPY));
    clipboard->getCopyEnabled()->set(true);
    EXPECT_TRUE(t->validateEditAction(A::COPY));
    t->performEditAction(A::COPY);
    // Adds no call: the clipboard has cut, copy, paste and select all, but no delete.
    t->performEditAction(A::DELETE);
    EXPECT_EQ(clipboard->calls, (S{"copy"}));
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    // With no clipboard, the table handles select all itself, provided the selection type allows
    // several rows.
    pane->setClipboard(nullptr);
    EXPECT_TRUE(t->validateEditAction(A::SELECT_ALL));
    t->performEditAction(A::SELECT_ALL);
    EXPECT_EQ(selectedTexts(), (S{"a", "b"}));
}

TEST_F(NativeListPaneTest, ThePaneScrollsToARowOnlyWhileItsTableShows)
{
    tPointer<cArrayList<cObject*>> list(new cArrayList<cObject*>(0));
    for (int i = 0; i < 200; ++i)
        list->add(new cString(std::to_string(i).c_str()));
    pane->setList(list.get());
    EXPECT_FALSE(pane->scrollToRow(150));
    show();
    // The pane is 100 high and the list has 200 rows, so row 150 does not start out in view.
    EXPECT_TRUE(pane->scrollToObject(list->get(150)));
    const auto [first, last] = table()->visibleRows();
    EXPECT_LE(first, 150);
    EXPECT_GE(last, 150);
    tPointer<cString> stranger(new cString("none"));
    EXPECT_FALSE(pane->scrollToObject(stranger.get()));
}
