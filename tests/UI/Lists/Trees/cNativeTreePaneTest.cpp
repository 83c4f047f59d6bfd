/*
 * Drives a tree pane through its native outline and checks both what the outline shows and what
 * the pane reports back. The fixture builds one small tree, a root over a to d with children under
 * a and b, and hands it to the pane; each test calls show() before it reaches for the peer. Row
 * texts are asked from the peer's delegate, and selections, keys and clicks are put in on the Kit
 * side. Their effect is then read from the pane's selected nodes and its has-selection flag, so a
 * test covers the way in and the way back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Text/cString.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Lists/Trees/cMacTreePaneDelegate.h"
#include "UI/Lists/Trees/cNativeTreePane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/support/TreesTestSupport.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cObject;
using zebCore::cString;
using zebPlatform::KitOutlineView;
using zebTypes::tPointer;
using zebUI::cNativeTreePane;
using zebUI::cSelectionType;
using zebUI::cTreePane;
using S = std::vector<std::string>;
using tTree = treesTest::cTestTree<cObject*>;

namespace {

// The private-use code points that AppKit gives its arrow keys; key() sends one as a one-character
// string.
constexpr char16_t LEFT = 0xF702;
constexpr char16_t RIGHT = 0xF703;
constexpr char16_t DOWN = 0xF701;

// A text that tells when it is destroyed.
class cTracked : public cString
{
public:
    // The flag has to outlive the object, because the destructor writes through this pointer.
    cTracked(const char* text, bool* gone)
        : cString(text)
        , mGone(gone)
    {
    }
    ~cTracked() override { *mGone = true; }

private:
    bool* mGone;
};

// Makes the formatter's work visible: an element "a" that shows as "A" must have gone through
// here.
class cUpper : public zebCore::cStringFormatter
{
public:
    cString format(const cObject* object) const override
    {
        // A null object gives an empty text.
        std::string text = object != nullptr ? object->toString().toStdString() : "";
        // The inner cast matters: std::toupper is undefined for negative values other than EOF,
        // and a plain char may be negative for bytes above 127.
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return cString(text.c_str());
    }
};

// The alpha of 0.25 is there to be told apart from the full opacity the cell is expected to end up
// with.
class cRed : public zebUI::cColorModel
{
public:
    zebMath::cColor4<float> getColor(const cObject*) override { return {1, 0, 0, 0.25f}; }
};

// Counts the changes of a boolean and keeps their new values.
class cFlagLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* e) override
    {
        // The value is read from the source and not from the event, so it is what the boolean
        // holds while the listener runs. A source of another type is logged as false.
        auto* value = dynamic_cast<zebCore::cBoolean*>(e->getSource());
        values.push_back(value != nullptr && value->get());
    }
    std::vector<bool> values;
};

class NativeTreePaneTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        pane = new cTreePane();
        setBounds(pane.get(), 0, 0, 200, 100);
        add(root.get(), pane.get());
        top = new cString("root");
        // The tree is filled before the pane gets it, so the first rows come from reading a
        // finished tree. Tests that want the event path change the tree after show().
        tree = new tTree(top.get());
        a = new cString("a");
        b = new cString("b");
        tree->add(top.get(), {a.get(), b.get(), new cString("c"), new cString("d")});
        tree->add(a.get(), {new cString("a1"), new cString("a2"), new cString("a3")});
        tree->add(b.get(), {new cString("b1")});
        pane->setTree(tree.get());
    }
    void TearDown() override
    {
        // Lets go of the pane before the base fixture takes its own objects down, so this field
        // doesn't keep it alive past them.
        pane = nullptr;
        UiFixture::TearDown();
    }
    // Gives null if the pane's component is missing or of another class. outline() dereferences
    // the result without a check.
    cNativeTreePane* peer() const { return dynamic_cast<cNativeTreePane*>(pane->getNativeComponent()); }
    KitOutlineView* outline() const { return peer()->getOutlineView(); }
    std::string textAt(int row) const
    {
        // Asks the delegate directly, so a formatter set on the pane shows in the result. The
        // any_cast below throws if the cell's value isn't a std::string.
        const std::any value = peer()->getDelegate()->objectValue(*outline(), outline()->tableColumns()[0].get(),
                                                                   outline()->itemAtRow(row));
        return std::any_cast<std::string>(value);
    }
    S rows() const
    {
        // Each text is led by as many spaces as its level: "a" at level 0, " a1" at level 1. One
        // comparison thus covers order, text and depth.
        S texts;
        for (int i = 0; i < outline()->numberOfRows(); ++i)
            texts.push_back(std::string(outline()->levelForRow(i), ' ') + textAt(i));
        return texts;
    }
    S selectedTexts()
    {
        S texts;
        // Each call refills the pane's one list, so the texts are copied out here and stay as they
        // were when the selection changes later.
        zebCore::cList<zebCore::cEventProducer*>* nodes = pane->getSelectedNodes();
        for (int i = 0; i < nodes->size(); ++i)
            texts.push_back(nodes->get(i)->toString().toStdString());
        return texts;
    }
    KitPoint centreOf(const KitRect& r) const
    {
        // With a null target view the point is converted to window coordinates, which is what a
        // click on the window needs.
        return outline()->convertPointToView({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}, nullptr);
    }
    void select(std::initializer_list<int> indexes)
    {
        zebPlatform::KitIndexSet set;
        for (int i : indexes)
            set.addIndex(i);
        // The false replaces the current selection instead of extending it, so select({5}) leaves
        // row 5 alone selected.
        outline()->selectRowIndexes(set, false);
    }
    void key(char16_t c, std::uint64_t modifiers = 0)
    {
        // The key goes to the window, so it reaches the outline once that has been made first
        // responder.
        zebPlatform::KitInput::keyDown(*window, std::u16string(1, c), modifiers);
    }

    tPointer<cTreePane> pane;
    tPointer<cString> top, a, b;
    tPointer<tTree> tree;
};

} // namespace

TEST_F(NativeTreePaneTest, TheTopLevelRowsAreTheRootsChildrenWhateverTheDisplayRoot)
{
    show();
    ASSERT_NE(outline(), nullptr);
    EXPECT_EQ(outline()->headerView(), nullptr);
    EXPECT_EQ(outline()->outlineTableColumn(), outline()->tableColumns()[0].get());
    EXPECT_EQ(rows(), (S{"a", "b", "c", "d"}));
    pane->getDisplayRoot()->set(false);
    EXPECT_EQ(rows(), (S{"a", "b", "c", "d"}));
    EXPECT_TRUE(outline()->isExpandable(outline()->itemAtRow(0).get()));
    EXPECT_FALSE(outline()->isExpandable(outline()->itemAtRow(2).get()));
    // The same element keeps its item across reloads.
    const zebPlatform::KitOutlineItemPtr first = outline()->itemAtRow(0);
    // The check after this compares pointers, so an equal item made anew for "a" would fail it.
    outline()->reloadData();
    EXPECT_EQ(outline()->itemAtRow(0), first);
    // A pane without a tree shows nothing.
    pane->setTree(nullptr);
    EXPECT_EQ(outline()->numberOfRows(), 0);
}

TEST_F(NativeTreePaneTest, ExpandingAndCollapsingKeepTheHasSelectionFlagTrueExactlyWhileARowIsSelected)
{
    show();
    pane->expandTopLevel();
    EXPECT_EQ(rows(), (S{"a", " a1", " a2", " a3", "b", " b1", "c", "d"}));
    // Rows 0 and 2 are a and a2 while everything is expanded.
    select({0, 2});
    EXPECT_TRUE(pane->getHasSelection()->get());
    // The parent stays selected; its child leaves the rows and the selection.
    pane->collapseAll();
    EXPECT_EQ(rows(), (S{"a", "b", "c", "d"}));
    EXPECT_EQ(selectedTexts(), (S{"a"}));
    EXPECT_TRUE(pane->getHasSelection()->get());
    pane->expandTopLevel();
    // Row 5 is b1. Its parent b isn't selected, so this collapse leaves nothing selected and the
    // flag has to drop.
    select({5});
    pane->collapseAll();
    EXPECT_EQ(outline()->numberOfSelectedRows(), 0);
    EXPECT_FALSE(pane->getHasSelection()->get());
    EXPECT_TRUE(selectedTexts().empty());
}

TEST_F(NativeTreePaneTest, EverySelectionChangeChangesTheFlagAtLeastOnceAndNothingComesBack)
{
    show();
    pane->expandTopLevel();
    tPointer<cFlagLog> log(new cFlagLog());
    pane->getHasSelection()->addPropertyChangeListener(log.get());
    select({5});
    EXPECT_EQ(log->values, (std::vector<bool>{true}));
    // Extending a selection leaves the flag true in the end, yet listeners must hear of it, so it
    // goes to false and back. Two extensions add false, true, false, true to the first true.
    outline()->selectRowIndexes(zebPlatform::KitIndexSet(2), true);
    outline()->selectRowIndexes(zebPlatform::KitIndexSet(7), true);
    EXPECT_EQ(log->values, (std::vector<bool>{true, false, true, false, true}));
    // In row order, into one list refilled on each call; the view's selection stays.
    zebCore::cList<zebCore::cEventProducer*>* first = pane->getSelectedNodes();
    EXPECT_EQ(selectedTexts(), (S{"a2", "b1", "d"}));
    // The same pointer as before, although selectedTexts() has called the getter in between.
    EXPECT_EQ(pane->getSelectedNodes(), first);
    EXPECT_EQ(outline()->selectedRowIndexes().indexes(), (std::vector<int>{2, 5, 7}));
    outline()->deselectAll();
    EXPECT_EQ(log->values.back(), false);
    // Five values so far, and clearing the selection adds a single false.
    EXPECT_EQ(log->values.size(), 6u);
    pane->getHasSelection()->removePropertyChangeListener(log.get());
}

TEST_F(NativeTreePaneTest, FormatterColourModelAndSelectionTypeReachTheOutline)
{
    show();
    tPointer<cUpper> upper(new cUpper());
    pane->setStringFormatter(upper.get());
    EXPECT_EQ(rows(), (S{"A", "B", "C", "D"}));
    // A fresh cell, so the colours found on it were set by willDisplayCell.
    auto cell = std::dynamic_pointer_cast<zebPlatform::KitTextFieldCell>(KitOutlineView::makeTextDataCell());
    ASSERT_TRUE(cell);
    tPointer<cRed> red(new cRed());
    pane->setColorModel(red.get());
    peer()->getDelegate()->willDisplayCell(*outline(), *cell, nullptr, outline()->itemAtRow(1));
    // The model's colour at full opacity; a selected row in the selection's text colour.
    EXPECT_EQ(cell->textColor(), (zebPlatform::KitColor{1, 0, 0, 1}));
    // The outline isn't made first responder in this test, hence the unfocused colour below. It
    // has to win over the model's red, which is still set.
    select({1});
    peer()->getDelegate()->willDisplayCell(*outline(), *cell, nullptr, outline()->itemAtRow(1));
    EXPECT_EQ(cell->textColor(), zebPlatform::KitTheme::current().unfocusedSelectionText);
    EXPECT_TRUE(outline()->allowsMultipleSelection());
    pane->setSelectionType(cSelectionType::SINGLE.get());
    EXPECT_FALSE(outline()->allowsMultipleSelection());
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    EXPECT_TRUE(outline()->allowsMultipleSelection());
}

TEST_F(NativeTreePaneTest, ATreeColouredByAModelKeepsTheLightLookItsColoursAreMadeFor)
{
    show();
    // The light look is read from the component's own native view, not from the outline.
    zebPlatform::KitView* scroll = pane->getNativeComponent()->getNativeView().get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->keepsLightLook());
    tPointer<cRed> red(new cRed());
    pane->setColorModel(red.get());
    EXPECT_TRUE(scroll->keepsLightLook());
    pane->setColorModel(nullptr);
    EXPECT_FALSE(scroll->keepsLightLook());
}

TEST_F(NativeTreePaneTest, TheTreesEventsReloadAndARemovedElementLivesWhileAnItemHoldsIt)
{
    show();
    pane->expandTopLevel();
    // A child added under a shown node shows at once.
    tree->add(b.get(), {new cString("b2")});
    EXPECT_EQ(rows(), (S{"a", " a1", " a2", " a3", "b", " b1", " b2", "c", "d"}));
    bool gone = false;
    tree->add(top.get(), {new cTracked("e", &gone)});
    // With a and b expanded, e is row 9 of ten. Among the root's children it has index 4, and that
    // is the number remove() takes, as first and last.
    const int last = outline()->numberOfRows() - 1;
    zebPlatform::KitOutlineItemPtr held = outline()->itemAtRow(last);
    select({last});
    // Removed from the tree, its only holder: the rows are read again at once, and the item
    // still names a whole element.
    tree->remove(top.get(), 4, 4);
    EXPECT_EQ(outline()->rowForItem(held.get()), -1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(dynamic_cast<zebUI::cMacTreePaneNode&>(*held).description(nullptr), "e");
    EXPECT_FALSE(pane->getHasSelection()->get());
    held.reset();
    // The element isn't expected to be gone until the pool has been recycled, so the flag is read
    // after this call.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_TRUE(gone);
    // A replaced tree is no longer followed.
    tPointer<tTree> other(new tTree(new cString("other")));
    pane->setTree(other.get());
    EXPECT_FALSE(tree->hasTreeEventListeners());
    EXPECT_TRUE(other->hasTreeEventListeners());
}

TEST_F(NativeTreePaneTest, RightExpandsLeftCollapsesOrGoesToTheParentAndArrowsMove)
{
    show();
    window->makeFirstResponder(outline());
    select({0});
    // Row a is closed, so Right opens it and leaves it selected. Down then moves to a1, Left on
    // that leaf goes up to a, and a second Left closes a.
    key(RIGHT);
    EXPECT_EQ(rows(), (S{"a", " a1", " a2", " a3", "b", "c", "d"}));
    key(DOWN);
    EXPECT_EQ(selectedTexts(), (S{"a1"}));
    key(LEFT);
    EXPECT_EQ(selectedTexts(), (S{"a"}));
    key(LEFT);
    EXPECT_EQ(rows(), (S{"a", "b", "c", "d"}));
    EXPECT_EQ(selectedTexts(), (S{"a"}));
    // Option with Right expands the descendants too.
    select({1});
    // Row 1 is b, since a has been closed again.
    key(RIGHT, zebPlatform::KitModifier::OPTION);
    EXPECT_EQ(rows(), (S{"a", "b", " b1", "c", "d"}));
}

TEST_F(NativeTreePaneTest, AClickOnATriangleExpandsWithoutSelectingAndAClickOnARowSelectsIt)
{
    show();
    zebPlatform::KitInput::click(*window, centreOf(outline()->frameOfOutlineCellAtRow(1)));
    EXPECT_EQ(rows(), (S{"a", "b", " b1", "c", "d"}));
    EXPECT_EQ(outline()->numberOfSelectedRows(), 0);
    // Keeps the clicks far enough apart in time not to count as a double click.
    advance(std::chrono::seconds(1));
    // Row 2 is b1 now that b is open. The column comes first in this call, then the row.
    zebPlatform::KitInput::click(*window, centreOf(outline()->frameOfCellAtColumn(0, 2)));
    EXPECT_EQ(selectedTexts(), (S{"b1"}));
    EXPECT_TRUE(pane->getHasSelection()->get());
    // Cells of deeper rows start further right.
    EXPECT_GT(outline()->frameOfCellAtColumn(0, 2).minX(), outline()->frameOfCellAtColumn(0, 1).minX());
    advance(std::chrono::seconds(1));
    // Closing b takes the selected b1 out of the rows, so the flag falls along with it.
    zebPlatform::KitInput::click(*window, centreOf(outline()->frameOfOutlineCellAtRow(1)));
    EXPECT_EQ(rows(), (S{"a", "b", "c", "d"}));
    EXPECT_FALSE(pane->getHasSelection()->get());
}
