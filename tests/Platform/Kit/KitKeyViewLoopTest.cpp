// Keyboard focus as a desktop user moves it: Tab and Shift+Tab through a window's controls in
// reading order (or along a loop set by code), Space, Return and Escape on what has the focus,
// and the focus ring of a text field drawn where no clip cuts it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTabView.h"
#include "Platform/Kit/KitTableColumn.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"

using namespace zebPlatform;

namespace keyViewLoopTest {

// A window that counts its cancel operations (Escape that nothing else took).
class cCancelWindow : public KitWindow
{
public:
    cCancelWindow(const KitRect& content, unsigned style)
        : KitWindow(content, style)
    {
    }
    void cancelOperation() override { ++cancels; }
    int cancels = 0;
};

// Counts the clicks of each button it is the target of.
class cClicks : public KitTarget
{
public:
    void actionPerformed(KitControl& sender) override { clicked.push_back(static_cast<KitButton&>(sender).title()); }
    std::vector<std::string> clicked;
};

class cRowsSource : public KitTableViewDataSource
{
public:
    int numberOfRowsInTableView(KitTableView&) override { return 3; }
    std::any objectValue(KitTableView&, KitTableColumn*, int row) override { return "Row " + std::to_string(row); }
};

// A window laid out as a dialog (y up): a label and a field beside a taller button on the top
// row, a field and a disabled button below, a hidden field, and a table in a scroll view.
class KitKeyViewLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KitApplication::shared().setPresenter(std::make_shared<NullPresenter>());
        window = KitWindow::make<cCancelWindow>(KitRect(0, 0, 300, 200), KitWindowStyle::TITLED);
        label = std::make_shared<KitTextField>(KitRect(10, 160, 60, 17));
        label->setEditable(false);
        label->setSelectable(false);
        label->setBezeled(false);
        first = std::make_shared<KitTextField>(KitRect(80, 160, 100, 22));
        first->setStringValue("first");
        button = makeButton("Apply", {190, 158, 100, 26});
        second = std::make_shared<KitTextField>(KitRect(10, 110, 120, 22));
        second->setStringValue("hello");
        disabled = makeButton("Disabled", {150, 110, 80, 24});
        disabled->setEnabled(false);
        hidden = std::make_shared<KitTextField>(KitRect(10, 80, 100, 22));
        hidden->setHidden(true);
        scroll = std::make_shared<KitScrollView>(KitRect(10, 10, 280, 60));
        table = std::make_shared<KitTableView>(KitRect(0, 0, 280, 60));
        table->addTableColumn(std::make_shared<KitTableColumn>("name"));
        table->setDataSource(rows);
        scroll->setDocumentView(table);
        // Added out of reading order: the loop goes by place, not by age.
        for (const std::shared_ptr<KitView>& v : std::vector<std::shared_ptr<KitView>>{
                 scroll, second, button, hidden, disabled, first, label})
            window->contentView()->addSubview(v);
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        window.reset();
        KitApplication::shared().setPresenter(nullptr);
    }
    std::shared_ptr<KitButton> makeButton(const std::string& title, const KitRect& frame)
    {
        auto b = std::make_shared<KitButton>(frame);
        b->setTitle(title);
        b->setTarget(clicks);
        b->setAction(&KitTarget::actionPerformed);
        return b;
    }
    void tab() { KitInput::keyDown(*window, u"\t"); }
    // Shift+Tab as the presenter sends it (the back-tab character) and as a test may.
    void backTab(bool asCharacter = true)
    {
        if (asCharacter)
            KitInput::keyDown(*window, u"\x19", KitModifier::SHIFT);
        else
            KitInput::keyDown(*window, u"\t", KitModifier::SHIFT);
    }
    // The view the focus stands for (a field for its field editor).
    KitView* focused() const
    {
        KitView* v = window->firstResponder();
        return v != nullptr && dynamic_cast<KitFieldEditor*>(v) != nullptr ? v->superview() : v;
    }

    std::shared_ptr<cCancelWindow> window;
    std::shared_ptr<cClicks> clicks = std::make_shared<cClicks>();
    std::shared_ptr<cRowsSource> rows = std::make_shared<cRowsSource>();
    std::shared_ptr<KitTextField> label, first, second, hidden;
    std::shared_ptr<KitButton> button, disabled;
    std::shared_ptr<KitScrollView> scroll;
    std::shared_ptr<KitTableView> table;
};

TEST_F(KitKeyViewLoopTest, TabAndShiftTabWalkTheControlsInReadingOrder)
{
    // The label, the disabled button and the hidden field are passed over; the table takes
    // the focus like the others.
    const std::vector<KitView*> order{first.get(), button.get(), second.get(), table.get()};
    std::vector<KitView*> forward;
    for (std::size_t i = 0; i < order.size() + 1; ++i) {
        tab();
        forward.push_back(focused());
    }
    std::vector<KitView*> expected = order;
    expected.push_back(first.get());
    EXPECT_EQ(forward, expected);

    std::vector<KitView*> backward;
    for (bool asCharacter : {true, false, true, true, false}) {
        backTab(asCharacter);
        backward.push_back(focused());
    }
    EXPECT_EQ(backward, (std::vector<KitView*>{table.get(), second.get(), button.get(), first.get(), table.get()}));

    // The table's keys are its own once it has the focus; Tab goes on from it.
    KitInput::keyDown(*window, u"\uF701");
    EXPECT_EQ(table->selectedRow(), 0);
    tab();
    EXPECT_EQ(focused(), first.get());
    EXPECT_EQ(first->nextValidKeyView(), button.get());
    EXPECT_EQ(first->previousValidKeyView(), table.get());
}

TEST_F(KitKeyViewLoopTest, AFieldTakesNoTabAndSelectsItsTextWhenTabbedInto)
{
    ASSERT_TRUE(window->makeFirstResponder(first.get()));
    KitInput::keyDown(*window, "x");
    EXPECT_EQ(first->stringValue(), "x");
    tab();
    tab();
    // The text field kept its text, and the one tabbed into has all of its text selected.
    EXPECT_EQ(first->stringValue(), "x");
    ASSERT_EQ(focused(), second.get());
    ASSERT_NE(second->currentEditor(), nullptr);
    EXPECT_EQ(second->currentEditor()->selectedRange(), (KitTextRange{0, 5}));
    backTab();
    EXPECT_EQ(focused(), button.get());
    EXPECT_EQ(second->stringValue(), "hello");

    // A field alone in its window: Tab selects its text again.
    auto lone = KitWindow::create({0, 0, 200, 50});
    auto field = std::make_shared<KitTextField>(KitRect(10, 10, 150, 22));
    field->setStringValue("alone");
    lone->contentView()->addSubview(field);
    lone->makeKeyAndOrderFront();
    KitInput::keyDown(*lone, u"\t");
    ASSERT_NE(field->currentEditor(), nullptr);
    KitInput::keyDown(*lone, u"\uF703");
    EXPECT_EQ(field->currentEditor()->selectedRange(), (KitTextRange{5, 0}));
    KitInput::keyDown(*lone, u"\t");
    ASSERT_NE(field->currentEditor(), nullptr);
    EXPECT_EQ(field->currentEditor()->selectedRange(), (KitTextRange{0, 5}));
    EXPECT_EQ(field->stringValue(), "alone");
}

TEST_F(KitKeyViewLoopTest, TheComputedLoopFollowsViewsAsTheyChange)
{
    // A view added at the top comes first.
    auto top = std::make_shared<KitTextField>(KitRect(200, 185, 60, 12));
    window->contentView()->addSubview(top);
    tab();
    EXPECT_EQ(focused(), top.get());
    // Hidden, it is passed over; taken away, it is gone from the loop.
    top->setHidden(true);
    tab();
    EXPECT_EQ(focused(), first.get());
    top->setHidden(false);
    EXPECT_EQ(table->nextValidKeyView(), top.get());
    top->removeFromSuperview();
    EXPECT_EQ(table->nextValidKeyView(), first.get());
    EXPECT_EQ(top->nextKeyView(), nullptr);
    // A field moved below the table reads last.
    second->setFrame({10, 2, 120, 6});
    EXPECT_EQ(table->nextValidKeyView(), second.get());
    EXPECT_EQ(second->nextValidKeyView(), first.get());
    // The disabled button takes its turn once enabled.
    disabled->setEnabled(true);
    EXPECT_EQ(button->nextValidKeyView(), disabled.get());
}

TEST_F(KitKeyViewLoopTest, ALoopSetByCodeIsKeptUntilRecalculated)
{
    first->setNextKeyView(second.get());
    second->setNextKeyView(table.get());
    table->setNextKeyView(first.get());
    EXPECT_EQ(second->previousKeyView(), first.get());
    window->makeFirstResponder(first.get());
    tab();
    EXPECT_EQ(focused(), second.get());
    tab();
    EXPECT_EQ(focused(), table.get());
    tab();
    EXPECT_EQ(focused(), first.get());
    // Views that change leave it as it is; views that cannot take the focus are passed over.
    auto added = std::make_shared<KitButton>(KitRect(10, 185, 40, 12));
    window->contentView()->addSubview(added);
    second->setEnabled(false);
    EXPECT_EQ(first->nextValidKeyView(), table.get());
    EXPECT_EQ(table->previousValidKeyView(), first.get());
    second->setEnabled(true);

    // Recalculated, the loop goes by place again, and code may ask for that on every change.
    window->recalculateKeyViewLoop();
    EXPECT_EQ(first->nextValidKeyView(), button.get());
    EXPECT_EQ(added->nextValidKeyView(), first.get());
    first->setNextKeyView(table.get());
    window->setAutorecalculatesKeyViewLoop(true);
    added->removeFromSuperview();
    EXPECT_EQ(first->nextValidKeyView(), button.get());
}

TEST_F(KitKeyViewLoopTest, SpacePressesTheFocusedButtonReturnTheDefaultOne)
{
    // Tabbed to, the button takes Space; Return presses no button while none is the default.
    tab();
    tab();
    ASSERT_EQ(focused(), button.get());
    KitInput::keyDown(*window, " ");
    KitInput::keyDown(*window, " ", KitModifier::COMMAND);
    KitInput::keyDown(*window, "\r");
    EXPECT_EQ(clicks->clicked, (std::vector<std::string>{"Apply"}));
    // The default button takes Return wherever the focus is; Space stays the focused one's.
    disabled->setEnabled(true);
    window->setDefaultButtonCell(disabled->buttonCell());
    KitInput::keyDown(*window, "\r");
    KitInput::keyDown(*window, " ");
    window->makeFirstResponder(disabled.get());
    KitInput::keyDown(*window, " ");
    EXPECT_EQ(clicks->clicked, (std::vector<std::string>{"Apply", "Disabled", "Apply", "Disabled"}));
}

TEST_F(KitKeyViewLoopTest, EscapeClicksTheCancelButtonElseCancelsTheWindow)
{
    // Without a cancel button: from a field being edited, and from a button.
    window->makeFirstResponder(first.get());
    KitInput::keyDown(*window, u"\x1b");
    EXPECT_EQ(window->cancels, 1);
    EXPECT_EQ(first->stringValue(), "first");
    window->makeFirstResponder(button.get());
    KitInput::keyDown(*window, u"\x1b");
    EXPECT_EQ(window->cancels, 2);
    // A button whose key is Escape takes it first, from a field too.
    auto cancel = makeButton("Cancel", {200, 110, 80, 24});
    cancel->setKeyEquivalent("\x1b");
    window->contentView()->addSubview(cancel);
    window->makeFirstResponder(second.get());
    KitInput::keyDown(*window, u"\x1b");
    EXPECT_EQ(clicks->clicked, std::vector<std::string>{"Cancel"});
    EXPECT_EQ(window->cancels, 2);
}

TEST_F(KitKeyViewLoopTest, TheFocusedFieldsRingIsDrawnInsideIt)
{
    // The field's left edge, half-way up, in the image (rows from the top).
    const KitRect f = second->frame();
    const int row = static_cast<int>(window->contentRect().size.height - (f.minY() + f.size.height / 2));
    const int insideX = static_cast<int>(f.minX()) + 1;
    window->makeFirstResponder(first.get());
    const KitPixel before = window->snapshot()->pixel(insideX, row);
    window->makeFirstResponder(second.get());
    const KitPixel ring = window->snapshot()->pixel(insideX, row);
    // Inside the field's frame the ring's blue lies over the white face.
    EXPECT_EQ(before.red, 255);
    EXPECT_LT(ring.red, 200);
    EXPECT_GT(ring.blue, ring.red + 60);
}

TEST_F(KitKeyViewLoopTest, APanelsViewsAreReadTogetherBeforeItsNeighbours)
{
    // Two sides in a fresh window: on the left a tab view above a column of fields, on the
    // right a list as tall as the window. Reading the window as one page would put the list
    // between the left column's fields; each side is read whole, the left one first, its tab
    // row before its page.
    auto sides = KitWindow::make<cCancelWindow>(KitRect(0, 0, 400, 300), KitWindowStyle::TITLED);
    auto left = std::make_shared<KitView>(KitRect(0, 0, 200, 300));
    auto right = std::make_shared<KitView>(KitRect(200, 0, 200, 300));
    auto tabs = std::make_shared<KitTabView>(KitRect(-7, -10, 214, 316));
    tabs->addTabViewItem(std::make_shared<KitTabViewItem>());
    tabs->addTabViewItem(std::make_shared<KitTabViewItem>());
    std::vector<std::shared_ptr<KitTextField>> fields;
    for (int i = 0; i < 3; ++i) {
        fields.push_back(std::make_shared<KitTextField>(KitRect(20, 220 - 40 * i, 150, 22)));
        tabs->addSubview(fields.back());
    }
    left->addSubview(tabs);
    auto list = std::make_shared<KitScrollView>(KitRect(0, 0, 200, 290));
    auto rowsView = std::make_shared<KitTableView>(KitRect(0, 0, 200, 290));
    rowsView->addTableColumn(std::make_shared<KitTableColumn>("name"));
    rowsView->setDataSource(rows);
    list->setDocumentView(rowsView);
    right->addSubview(list);
    sides->contentView()->addSubview(right);
    sides->contentView()->addSubview(left);
    sides->makeKeyAndOrderFront();
    std::vector<KitView*> order;
    for (int i = 0; i < 6; ++i) {
        KitInput::keyDown(*sides, u"\t");
        KitView* v = sides->firstResponder();
        order.push_back(v != nullptr && dynamic_cast<KitFieldEditor*>(v) != nullptr ? v->superview() : v);
    }
    EXPECT_EQ(order, (std::vector<KitView*>{tabs.get(), fields[0].get(), fields[1].get(), fields[2].get(), rowsView.get(),
                                            tabs.get()}));

    // With the focus, the tab row's arrows, Home and End choose the tab; the ring shows on it.
    sides->makeFirstResponder(tabs.get());
    struct sKey
    {
        const char16_t* key;
        int selected;
    };
    for (const sKey& k : {sKey{u"\uF703", 1}, sKey{u"\uF703", 1}, sKey{u"\uF702", 0}, sKey{u"\uF72B", 1},
                          sKey{u"\uF729", 0}, sKey{u"\uF701", 1}, sKey{u"\uF700", 0}}) {
        KitInput::keyDown(*sides, k.key);
        EXPECT_EQ(tabs->indexOfTabViewItem(tabs->selectedTabViewItem()), k.selected);
    }
    // The ring's blue inside the first tab's rectangle (its bottom bar of the accent left out).
    const KitRect tab = tabs->tabRectAtIndex(0);
    auto ringPixels = [&] {
        const std::unique_ptr<KitImage> shot = sides->snapshot();
        int n = 0;
        for (int x = int(tabs->frame().minX() + tab.minX()); x < int(tabs->frame().minX() + tab.maxX()); ++x)
            for (int y = int(300 - (tabs->frame().minY() + tab.maxY())); y < int(300 - (tabs->frame().minY() + tab.minY())) - 4; ++y) {
                const KitPixel p = shot->pixel(x, y);
                n += p.blue > p.red + 60;
            }
        return n;
    };
    const int ringed = ringPixels();
    sides->makeFirstResponder(fields[0].get());
    EXPECT_GT(ringed, 20);
    EXPECT_EQ(ringPixels(), 0);
}

TEST_F(KitKeyViewLoopTest, F10OpensTheMenuBarOfItsWindow)
{
    auto presenter = std::make_shared<NullPresenter>();
    KitApplication::shared().setPresenter(presenter);
    auto menu = std::make_shared<KitMenu>();
    auto fileItem = std::make_shared<KitMenuItem>();
    fileItem->title = "File";
    fileItem->submenu = std::make_shared<KitMenu>();
    auto open = std::make_shared<KitMenuItem>();
    open->title = "Open";
    fileItem->submenu->addItem(open);
    menu->addItem(fileItem);
    KitApplication::shared().setMainMenu(menu);
    KitApplication::shared().setMenuBarWindow(window.get());
    window->makeFirstResponder(second.get());
    KitInput::keyDown(*window, u"\uF70D");
    EXPECT_EQ(presenter->count("opened File"), 1);
    // Not with a modifier, and not in a window without the bar.
    KitInput::keyDown(*window, u"\uF70D", KitModifier::SHIFT);
    KitApplication::shared().setMenuBarWindow(nullptr);
    KitInput::keyDown(*window, u"\uF70D");
    EXPECT_EQ(presenter->count("opened File"), 1);
    KitApplication::shared().setMenuBarWindow(nullptr);
    KitApplication::shared().setMainMenu(nullptr);
}

} // namespace keyViewLoopTest
