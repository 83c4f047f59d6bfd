#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Application/cProgress.h"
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
#include "Platform/Kit/KitProgressIndicator.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Dialogs/cColorChooser.h"
#include "UI/Dialogs/cNativeColorChooser.h"
#include "UI/Lists/MacTableColorCell.h"
#include "UI/Lists/MacTableProgressCell.h"
#include "UI/Lists/cMacTableDataSource.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeTablePane.h"
#include "UI/Lists/cTablePane.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/Collections/cSortedList.h"
#include "Utilities/Errors/cConcreteProgress.h"

using namespace uiTest;
using listsTest::cTestRow;
using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cRow;
using zebCore::cString;
using zebPlatform::KitIndexSet;
using zebTypes::tPointer;
using zebUI::cMacTableDataSource;
using zebUI::cMacTableView;
using zebUI::cNativeTablePane;
using zebUI::cSelectionType;
using zebUI::cSortDirectionType;
using zebUI::cTableColumnDescriptor;
using zebUI::cTableColumnType;
using zebUI::cTablePane;
using S = std::vector<std::string>;
using tSorted = zebUtilities::cSortedList<cRow*>;

// Apart from the helpers of the test files compiled with this one.
namespace nativeTablePaneTestFile {
namespace {

class cPairs : public zebCore::cListEventListener<cRow*>
{
public:
    void listChanging(zebCore::cListEvent<cRow*>*) override {}
    void listChanged(zebCore::cListEvent<cRow*>* e) override { seen.push_back(e->getType()->getName()->toStdString()); }
    S seen;
};

class NativeTablePaneTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The colour panel's dialog is answered by a script.
        answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
        pane = new cTablePane();
        setBounds(pane.get(), 0, 0, 200, 100);
        add(root.get(), pane.get());
    }
    void TearDown() override
    {
        pane = nullptr;
        zebPlatform::KitColorPanel::releaseSharedColorPanel();
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        UiFixture::TearDown();
    }
    cTableColumnDescriptor* column(const cTableColumnType* type, const char* title, bool sortable = false)
    {
        auto* d = new cTableColumnDescriptor(type, cString(title), sortable, false);
        pane->getColumnDescriptors()->add(d);
        return d;
    }
    // Rows of a text and a number's text, behind a sorted list when asked.
    void rowsOf(std::vector<std::pair<const char*, const char*>> values, bool sorted)
    {
        source = new cArrayList<cRow*>(0);
        for (const auto& [a, b] : values)
            source->add(new cTestRow({new cString(a), new cString(b)}));
        if (sorted)
            pane->setRows(new tSorted(source.get()));
        else
            pane->setRows(source.get());
    }
    cMacTableView* table() const { return dynamic_cast<cNativeTablePane*>(pane->getNativeComponent())->getTableView(); }
    cMacTableDataSource* dataSource() const { return dynamic_cast<cNativeTablePane*>(pane->getNativeComponent())->getDataSource(); }
    std::any valueAt(int row, int column) const
    {
        return dataSource()->objectValue(*table(), table()->tableColumns()[column].get(), row);
    }
    S columnTexts(int column) const
    {
        S texts;
        for (int i = 0; i < pane->getRows()->size(); ++i)
            texts.push_back(pane->getRows()->get(i)->getValue(column)->toString().toStdString());
        return texts;
    }
    void clickHeader(int column)
    {
        zebPlatform::KitTableHeaderView* header = table()->headerView();
        const KitRect r = header->headerRectOfColumn(column);
        zebPlatform::KitInput::click(*window, header->convertPointToView({r.minX() + r.size.width / 2, 5}, nullptr));
        advance(std::chrono::seconds(1));
    }
    void clickCell(int row, int column)
    {
        const KitRect cell = table()->frameOfCellAtColumn(column, row);
        zebPlatform::KitInput::click(*window, table()->convertPointToView({cell.minX() + cell.size.width / 2,
                                                                           cell.minY() + cell.size.height / 2},
                                                                          nullptr));
        advance(std::chrono::seconds(1));
    }
    std::string indicatorOf(int column) const
    {
        auto picture = table()->indicatorImage(table()->tableColumns()[column].get());
        return picture ? picture->name() : "none";
    }

    static std::shared_ptr<zebPlatform::KitColorPanel> panel() { return zebPlatform::KitColorPanel::sharedColorPanel(); }
    static std::vector<float> valuesOf(const zebMath::cColor4<float>* color)
    {
        const float* c = color->getValues();
        return {c[0], c[1], c[2], c[3]};
    }

    std::shared_ptr<zebPlatform::KitScriptedAnswers> answers;
    tPointer<cTablePane> pane;
    tPointer<cArrayList<cRow*>> source;
};

} // namespace

TEST_F(NativeTablePaneTest, OneColumnPerDescriptorNamedByItsPlaceWithACellAndWidthByItsType)
{
    column(cTableColumnType::CHECK_BOX_TYPE.get(), "On");
    column(cTableColumnType::COLOR_TYPE.get(), "Colour");
    column(cTableColumnType::IMAGE_TYPE.get(), "Image");
    column(cTableColumnType::PROGRESS_TYPE.get(), "Progress");
    column(cTableColumnType::STRING_TYPE.get(), "Name");
    setBounds(pane.get(), 0, 0, 300, 100);
    window->setFrame({0, 0, 300, 100});
    setBounds(root.get(), 0, 0, 300, 100);
    show();
    cMacTableView* t = table();
    ASSERT_NE(t, nullptr);
    const auto& columns = t->tableColumns();
    ASSERT_EQ(columns.size(), 5u);
    S ids, titles;
    for (const auto& c : columns) {
        ids.push_back(c->identifier());
        titles.push_back(c->headerCell()->stringValue());
    }
    EXPECT_EQ(ids, (S{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(titles, (S{"On", "Colour", "Image", "Progress", "Name"}));
    auto* box = dynamic_cast<zebPlatform::KitButtonCell*>(columns[0]->dataCell().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->buttonType(), zebPlatform::KitButtonType::SWITCH);
    EXPECT_EQ(columns[0]->width(), 20);
    EXPECT_EQ(columns[0]->maxWidth(), 20);
    EXPECT_NE(dynamic_cast<zebUI::MacTableColorCell*>(columns[1]->dataCell().get()), nullptr);
    // Without a least width of their own these two give way a little when the columns share
    // the room alike.
    EXPECT_NEAR(columns[1]->width(), 20, 1);
    EXPECT_EQ(columns[1]->maxWidth(), 20);
    EXPECT_NE(dynamic_cast<zebPlatform::KitImageCell*>(columns[2]->dataCell().get()), nullptr);
    EXPECT_NEAR(columns[2]->width(), 23, 1);
    EXPECT_EQ(columns[2]->maxWidth(), 23);
    EXPECT_NE(dynamic_cast<zebUI::MacTableProgressCell*>(columns[3]->dataCell().get()), nullptr);
    EXPECT_EQ(columns[3]->width(), 100);
    EXPECT_FALSE(columns[4]->isEditable());
    EXPECT_FALSE(t->allowsColumnResizing());
    EXPECT_EQ(t->columnAutoresizingStyle(), zebPlatform::KitTableColumnAutoresizing::UNIFORM);
    auto* scroll = dynamic_cast<zebPlatform::KitScrollView*>(pane->getNativeComponent()->getNativeView().get());
    EXPECT_EQ(scroll->headerView(), t->headerView());
    EXPECT_FALSE(scroll->hasHorizontalScroller());
}

TEST_F(NativeTablePaneTest, APaneWithoutDescriptorsShowsATableWithoutColumns)
{
    show();
    EXPECT_TRUE(table()->tableColumns().empty());
}

TEST_F(NativeTablePaneTest, EachTypeOfColumnShowsItsRowsValueItsOwnWay)
{
    column(cTableColumnType::STRING_TYPE.get(), "Text");
    column(cTableColumnType::CHECK_BOX_TYPE.get(), "Box");
    column(cTableColumnType::COLOR_TYPE.get(), "Colour");
    column(cTableColumnType::IMAGE_TYPE.get(), "Image");
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(0));
    rows->add(new cTestRow({new cString("first"), new zebCore::cBoolean(true), new zebMath::cColor4<float>(1, 0.5f, 0, 0.2f),
                            new cString("Speaker")}));
    rows->add(new cTestRow({nullptr, new zebCore::cIndeterminateBoolean(zebCore::cIndeterminateBoolean::STATE_INDETERMINATE),
                            new zebMath::cColor3<float>(1, 1, 1), new cString("no such picture")}));
    pane->setRows(rows.get());
    show();
    EXPECT_EQ(std::any_cast<std::string>(valueAt(0, 0)), "first");
    EXPECT_EQ(std::any_cast<std::string>(valueAt(1, 0)), ""); // the formatter's text for null
    EXPECT_EQ(std::any_cast<int>(valueAt(0, 1)), zebPlatform::KitCellState::ON);
    EXPECT_EQ(std::any_cast<int>(valueAt(1, 1)), zebPlatform::KitCellState::MIXED);
    // The one colour class is shown, opaque; any other value shows no swatch.
    EXPECT_EQ(std::any_cast<zebPlatform::KitColor>(valueAt(0, 2)), (zebPlatform::KitColor{1, 0.5, 0, 1}));
    EXPECT_FALSE(valueAt(1, 2).has_value());
    // A picture is read once for its row and column and kept, whatever the name says later.
    auto picture = std::any_cast<std::shared_ptr<const zebPlatform::KitPicture>>(valueAt(0, 3));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "Speaker");
    static_cast<cTestRow*>(rows->get(0))->setValue(3, new cString("DisabledSpeaker"));
    EXPECT_EQ(std::any_cast<std::shared_ptr<const zebPlatform::KitPicture>>(valueAt(0, 3)), picture);
    EXPECT_FALSE(valueAt(1, 3).has_value());
    // Outside the rows: nothing.
    EXPECT_FALSE(valueAt(5, 0).has_value());
}

TEST_F(NativeTablePaneTest, AProgressColumnShowsOneBarPerRowOrTheRowsTextInItsPlace)
{
    column(cTableColumnType::PROGRESS_TYPE.get(), "Progress");
    tPointer<zebUtilities::cConcreteProgress> progress(new zebUtilities::cConcreteProgress());
    progress->getIndeterminate()->set(true);
    tPointer<cTestRow> row(new cTestRow({progress.get()}));
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(0));
    rows->add(row.get());
    pane->setRows(rows.get());
    show();
    auto value = std::any_cast<std::shared_ptr<zebUI::cMacTableProgressValue>>(valueAt(0, 0));
    ASSERT_TRUE(value && value->control);
    EXPECT_TRUE(value->control->isIndeterminate());
    EXPECT_TRUE(value->control->isAnimating());
    progress->getIndeterminate()->set(false);
    progress->getMaxValue()->set(10);
    progress->getCurrentValue()->set(4);
    auto again = std::any_cast<std::shared_ptr<zebUI::cMacTableProgressValue>>(valueAt(0, 0));
    EXPECT_EQ(again->control, value->control);
    EXPECT_FALSE(value->control->isAnimating());
    EXPECT_EQ(value->control->maxValue(), 10);
    EXPECT_EQ(value->control->doubleValue(), 4);
    EXPECT_FALSE(value->string);
    // Drawn: the bar lies on the table over the lower two thirds of the cell.
    window->display();
    ASSERT_EQ(value->control->superview(), table());
    const KitRect cell = table()->frameOfCellAtColumn(0, 0);
    EXPECT_EQ(value->control->frame(), (KitRect{cell.minX(), cell.minY() + cell.size.height / 3, cell.size.width,
                                                cell.size.height / 1.5}));
    // A text takes the bar off; a progress again puts the same bar back.
    row->setValue(0, new cString("waiting"));
    window->display();
    EXPECT_EQ(value->string.value_or(""), "waiting");
    EXPECT_EQ(value->control->superview(), nullptr);
    row->setValue(0, progress.get());
    window->display();
    EXPECT_EQ(value->control->superview(), table());
    // A row that leaves takes its bar with it.
    rows->removeAt(0);
    EXPECT_EQ(value->control->superview(), nullptr);
}

TEST_F(NativeTablePaneTest, TheUsersSelectionReplacesTheSelectedRowsOneAddAtATime)
{
    column(cTableColumnType::STRING_TYPE.get(), "Name");
    rowsOf({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, false);
    pane->setSelectionType(cSelectionType::MULTIPLE_INTERVAL.get());
    show();
    EXPECT_TRUE(table()->allowsMultipleSelection());
    tPointer<cPairs> pairs(new cPairs());
    pane->getSelectedRows()->add(source->get(0));
    pane->getSelectedRows()->addListEventListener(pairs.get());
    // The table's own selection is not changed from the pane's side.
    EXPECT_EQ(table()->numberOfSelectedRows(), 0);
    KitIndexSet rows;
    rows.addIndex(1);
    rows.addIndex(3);
    table()->selectRowIndexes(rows, false);
    ASSERT_EQ(pane->getSelectedRows()->size(), 2);
    EXPECT_EQ(pane->getSelectedRows()->get(0), source->get(1));
    EXPECT_EQ(pane->getSelectedRows()->get(1), source->get(3));
    EXPECT_EQ(pairs->seen, (S{"remove", "add", "add"}));
    // Rows removed leave the selection first; rows that stay stay selected where they move.
    source->removeAt(1);
    ASSERT_EQ(pane->getSelectedRows()->size(), 1);
    EXPECT_EQ(pane->getSelectedRows()->get(0), source->get(2));
    EXPECT_EQ(table()->selectedRowIndexes().indexes(), (std::vector<int>{2}));
    pane->setSelectionType(cSelectionType::SINGLE.get());
    EXPECT_FALSE(table()->allowsMultipleSelection());
}

TEST_F(NativeTablePaneTest, AChangedRowAloneIsReadAgainOtherChangesOfARowAreIgnored)
{
    using V = std::vector<int>;
    column(cTableColumnType::STRING_TYPE.get(), "Name");
    column(cTableColumnType::STRING_TYPE.get(), "Size");
    rowsOf({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}, {"g", "7"}}, false);
    show();
    table()->setRowHeight(18);
    window->display();
    const auto [first, last] = table()->visibleRows();
    ASSERT_EQ(first, 0);
    ASSERT_LT(last, 5);
    auto row = [&](int i) { return static_cast<cTestRow*>(source->get(i)); };
    // The values each row gave since the last look, two a row drawn.
    auto reads = [&] {
        V counts;
        for (int i = 0; i < source->size(); ++i) {
            counts.push_back(row(i)->reads);
            row(i)->reads = 0;
        }
        return counts;
    };
    auto only = [&](const V& drawn) {
        V counts(source->size(), 0);
        for (int i : drawn)
            counts[i] = 2;
        return counts;
    };
    V shown;
    for (int i = first; i <= last; ++i)
        shown.push_back(i);
    reads();
    struct Case
    {
        const char* change;
        std::function<void()> make;
        V read;
    };
    const Case cases[] = {
        {"a cell of row 1", [&] { row(1)->setValue(0, new cString("bb")); }, only({1})},
        {"the enabled state of row 2",
         [&] { row(2)->firePropertyChange(cRow::COLUMN_OBJECT_ENABLED_PROPERTY, nullptr, nullptr); }, only({2})},
        {"another property of row 1", [&] { row(1)->firePropertyChange(cTablePane::ROWS_PROPERTY, nullptr, nullptr); },
         only({})},
        {"a cell of row 6, out of sight", [&] { row(6)->setValue(1, new cString("77")); }, only({})},
        {"every row that shows, by the pane", [&] { pane->updateRows(); }, only(shown)},
    };
    for (const Case& c : cases) {
        c.make();
        window->displayIfNeeded();
        EXPECT_EQ(reads(), c.read) << c.change;
    }
    EXPECT_EQ(std::any_cast<std::string>(valueAt(1, 0)), "bb");
    reads();
    // A row that left the pane is no longer followed.
    tPointer<cRow> gone(source->get(0));
    source->removeAt(0);
    window->display();
    static_cast<cTestRow*>(gone.get())->setValue(0, new cString("x"));
    EXPECT_FALSE(table()->needsDisplay());
}

TEST_F(NativeTablePaneTest, HeaderClicksSortAscendingThenDescendingAndAnotherColumnStartsAfresh)
{
    column(cTableColumnType::STRING_TYPE.get(), "Name", true);
    column(cTableColumnType::STRING_TYPE.get(), "Size", true);
    rowsOf({{"pear", "10"}, {"Apple", "9"}, {"fig", "200"}}, true);
    show();
    clickHeader(0);
    EXPECT_EQ(columnTexts(0), (S{"Apple", "fig", "pear"}));
    EXPECT_EQ(indicatorOf(0), cNativeTablePane::ASCENDING_INDICATOR);
    clickHeader(0);
    EXPECT_EQ(columnTexts(0), (S{"pear", "fig", "Apple"}));
    EXPECT_EQ(indicatorOf(0), cNativeTablePane::DESCENDING_INDICATOR);
    clickHeader(0);
    EXPECT_EQ(columnTexts(0), (S{"Apple", "fig", "pear"}));
    EXPECT_EQ(indicatorOf(0), cNativeTablePane::ASCENDING_INDICATOR);
    // Numbers sort as texts.
    clickHeader(1);
    EXPECT_EQ(columnTexts(1), (S{"10", "200", "9"}));
    EXPECT_EQ(indicatorOf(0), "none");
    EXPECT_EQ(indicatorOf(1), cNativeTablePane::ASCENDING_INDICATOR);
    zebUI::cTableComparator* first = pane->getColumnDescriptors()->get(0)->getComparator();
    EXPECT_EQ(first->getColumn()->get(), -1);
    EXPECT_EQ(first->getSortDirection(), nullptr);
    clickHeader(0);
    EXPECT_EQ(first->getSortDirection(), cSortDirectionType::ASCENDING.get());
    // The sort indicators are pictures of the bundle.
    EXPECT_NE(zebPlatform::KitPicture::named(cNativeTablePane::DESCENDING_INDICATOR), nullptr);
}

TEST_F(NativeTablePaneTest, HeaderClicksSortEveryTypeOfColumnByTheTextsOfItsValues)
{
    column(cTableColumnType::STRING_TYPE.get(), "Name", true);
    column(cTableColumnType::CHECK_BOX_TYPE.get(), "On", true);
    column(cTableColumnType::IMAGE_TYPE.get(), "Image", true);
    column(cTableColumnType::COLOR_TYPE.get(), "Colour", true);
    column(cTableColumnType::PROGRESS_TYPE.get(), "Progress", true);
    auto row = [](const char* name, bool on, const char* image, float red, const char* progress) {
        return new cTestRow({new cString(name), new zebCore::cBoolean(on), new cString(image),
                             new zebMath::cColor4<float>(red, 0, 0, 1), new cString(progress)});
    };
    source = new cArrayList<cRow*>(0);
    source->add(row("pear", true, "b.png", 0.5f, "Waiting"));
    source->add(row("Apple", false, "C.png", 0.25f, "done"));
    source->add(row("fig", true, "a.png", 0.75f, "copying"));
    pane->setRows(new tSorted(source.get()));
    setBounds(pane.get(), 0, 0, 300, 100);
    window->setFrame({0, 0, 300, 100});
    setBounds(root.get(), 0, 0, 300, 100);
    show();
    // Each column's values in ascending order of their texts, compared ignoring case.
    const std::vector<S> ascending = {
        {"Apple", "fig", "pear"},
        {"false", "true", "true"},
        {"a.png", "b.png", "C.png"},
        {"( 0.250000, 0.000000, 0.000000, 1.000000 )", "( 0.500000, 0.000000, 0.000000, 1.000000 )",
         "( 0.750000, 0.000000, 0.000000, 1.000000 )"},
        {"copying", "done", "Waiting"},
    };
    for (int c = 0; c < static_cast<int>(ascending.size()); ++c) {
        clickHeader(c);
        EXPECT_EQ(columnTexts(c), ascending[c]) << "column " << c;
        clickHeader(c);
        EXPECT_EQ(columnTexts(c), S(ascending[c].rbegin(), ascending[c].rend())) << "column " << c;
    }
}

TEST_F(NativeTablePaneTest, AHeaderClickSortsNothingForAColumnThatDoesNotSortOrRowsThatAreNoSortedList)
{
    column(cTableColumnType::STRING_TYPE.get(), "Name", false);
    column(cTableColumnType::STRING_TYPE.get(), "Size", true);
    rowsOf({{"pear", "1"}, {"apple", "2"}}, true);
    show();
    S before = columnTexts(0);
    clickHeader(0);
    EXPECT_EQ(columnTexts(0), before);
    EXPECT_EQ(indicatorOf(0), "none");
    rowsOf({{"pear", "1"}, {"apple", "2"}}, false);
    clickHeader(1);
    EXPECT_EQ(columnTexts(0), (S{"pear", "apple"}));
    EXPECT_EQ(indicatorOf(1), "none");
}

TEST_F(NativeTablePaneTest, AClickOnABoxSetsTheRowsBooleanAnIndeterminateOneBecomesTrue)
{
    column(cTableColumnType::CHECK_BOX_TYPE.get(), "On");
    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(false));
    tPointer<zebCore::cIndeterminateBoolean> mixed(
        new zebCore::cIndeterminateBoolean(zebCore::cIndeterminateBoolean::STATE_INDETERMINATE));
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(0));
    rows->add(new cTestRow({flag.get()}));
    rows->add(new cTestRow({mixed.get()}));
    tPointer<cTestRow> disabled(new cTestRow({new zebCore::cBoolean(false)}));
    disabled->disabledColumn = 0;
    rows->add(disabled.get());
    pane->setRows(rows.get());
    show();
    clickCell(0, 0);
    EXPECT_TRUE(flag->get());
    clickCell(0, 0);
    EXPECT_FALSE(flag->get());
    clickCell(1, 0);
    EXPECT_TRUE(mixed->isTrue());
    // A cell the row disables takes no click.
    window->display();
    clickCell(2, 0);
    EXPECT_FALSE(dynamic_cast<zebCore::cBoolean*>(disabled->getValue(0))->get());
}

TEST_F(NativeTablePaneTest, AColourCellOpensItsColumnsEditorOnTheRowsOwnColour)
{
    using tValues = std::vector<float>;
    zebUI::cTableColumnDescriptor* colour = column(cTableColumnType::COLOR_TYPE.get(), "Colour");
    tPointer<zebMath::cColor4<float>> red(new zebMath::cColor4<float>(1, 0, 0, 1));
    tPointer<zebMath::cColor4<float>> green(new zebMath::cColor4<float>(0, 1, 0, 1));
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(0));
    rows->add(new cTestRow({red.get()}));
    rows->add(new cTestRow({}));
    rows->add(new cTestRow({green.get()}));
    pane->setRows(rows.get());
    show();
    // Without a colour chooser as editor a click opens nothing and changes nothing.
    clickCell(0, 0);
    colour->setEditor(new cString("no chooser"));
    clickCell(0, 0);
    EXPECT_TRUE(answers->panels().empty());
    EXPECT_EQ(valuesOf(red.get()), (tValues{1, 0, 0, 1}));

    tPointer<zebUI::cColorChooser> chooser(new zebUI::cColorChooser());
    colour->setEditor(chooser.get());
    answers->pushColor({0, 0, 1, 1});
    clickCell(0, 0);
    EXPECT_EQ(answers->panels(), S{"color panel"});
    EXPECT_EQ(chooser->getCurrentColor(), red.get());
    auto* cell = dynamic_cast<zebUI::MacTableColorCell*>(table()->tableColumns()[0]->dataCell().get());
    EXPECT_EQ(cell->getRowIndex(), 0);
    EXPECT_EQ(cell->getColumnIndex(), 0);
    EXPECT_EQ(cell->getColorChooser(), chooser.get());
    EXPECT_EQ(chooser->getNativeColorChooser()->getColorTarget(), cell);
    // The pick changed the row's colour object itself, and the table shows it.
    EXPECT_EQ(valuesOf(red.get()), (tValues{0, 0, 1, 1}));
    EXPECT_EQ(std::any_cast<zebPlatform::KitColor>(valueAt(0, 0)), (zebPlatform::KitColor{0, 0, 1, 1}));
    // Every further pick is shown again.
    window->display();
    panel()->chooseColor({0, 1, 1, 1});
    EXPECT_TRUE(table()->needsDisplay());
    EXPECT_EQ(std::any_cast<zebPlatform::KitColor>(valueAt(0, 0)), (zebPlatform::KitColor{0, 1, 1, 1}));

    // Was: a row without a colour opened the chooser still on the colour of the row clicked
    // before, and the pick changed that row. It opens on a colour of its own now.
    answers->pushColor({1, 1, 0, 1});
    clickCell(1, 0);
    EXPECT_EQ(answers->panels().size(), 2u);
    ASSERT_NE(chooser->getCurrentColor(), nullptr);
    EXPECT_NE(chooser->getCurrentColor(), red.get());
    EXPECT_EQ(valuesOf(chooser->getCurrentColor()), (tValues{1, 1, 0, 1}));
    EXPECT_EQ(valuesOf(red.get()), (tValues{0, 1, 1, 1}));
    EXPECT_EQ(valuesOf(green.get()), (tValues{0, 1, 0, 1}));
    EXPECT_FALSE(valueAt(1, 0).has_value());
    // Another row's colour: the pick goes to it alone.
    answers->pushColor({0.5, 0.5, 0.5, 1});
    clickCell(2, 0);
    EXPECT_EQ(chooser->getCurrentColor(), green.get());
    EXPECT_EQ(valuesOf(green.get()), (tValues{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(valuesOf(red.get()), (tValues{0, 1, 1, 1}));
    // Another chooser for the column: the cell is the former one's target no more.
    tPointer<zebUI::cColorChooser> next(new zebUI::cColorChooser());
    colour->setEditor(next.get());
    clickCell(0, 0);
    EXPECT_EQ(cell->getColorChooser(), next.get());
    EXPECT_EQ(next->getNativeColorChooser()->getColorTarget(), cell);
    EXPECT_EQ(chooser->getNativeColorChooser()->getColorTarget(), nullptr);
    EXPECT_EQ(next->getCurrentColor(), red.get());
}

namespace {

// Rows shown last first, as a view whose rows are not the list's (an outline) shows them: what
// a colour cell needs of a pane that is not a table pane.
class cReversedRows : public zebUI::cTableRowSource
{
public:
    zebCore::cList<cTableColumnDescriptor*>* getColumnDescriptors() const override { return descriptors.get(); }
    cRow* getRowAt(const int& viewRow) const override { return rows->get(rows->size() - 1 - viewRow); }
    tPointer<cArrayList<cTableColumnDescriptor*>> descriptors{new cArrayList<cTableColumnDescriptor*>(0)};
    tPointer<cArrayList<cRow*>> rows{new cArrayList<cRow*>(0)};
};

class cTwoRows : public zebPlatform::KitTableViewDataSource
{
public:
    int numberOfRowsInTableView(zebPlatform::KitTableView&) override { return 2; }
};

} // namespace

TEST_F(NativeTablePaneTest, AColourCellReadsAnyRowSourceNotOnlyATablePane)
{
    using tValues = std::vector<float>;
    tPointer<cReversedRows> rows(new cReversedRows());
    tPointer<zebUI::cColorChooser> chooser(new zebUI::cColorChooser());
    auto* descriptor = new cTableColumnDescriptor(cTableColumnType::COLOR_TYPE.get(), cString("Colour"), false, false);
    descriptor->setEditor(chooser.get());
    rows->descriptors->add(descriptor);
    tPointer<zebMath::cColor4<float>> first(new zebMath::cColor4<float>(1, 0, 0, 1));
    tPointer<zebMath::cColor4<float>> second(new zebMath::cColor4<float>(0, 1, 0, 1));
    rows->rows->add(new cTestRow({first.get()}));
    rows->rows->add(new cTestRow({second.get()}));
    auto scroll = std::make_shared<zebPlatform::KitScrollView>(KitRect(0, 0, 200, 100));
    auto view = std::make_shared<zebPlatform::KitTableView>(KitRect(0, 0, 200, 100));
    auto colour = std::make_shared<zebPlatform::KitTableColumn>("0");
    auto cell = std::make_shared<zebUI::MacTableColorCell>(rows.get());
    cell->setEditable(true);
    cell->setTarget(cell.get());
    cell->setAction(&zebPlatform::KitTarget::actionPerformed);
    colour->setDataCell(cell);
    colour->setWidth(20);
    view->addTableColumn(colour);
    view->setDataSource(std::make_shared<cTwoRows>());
    scroll->setDocumentView(view);
    window->contentView()->addSubview(scroll);
    window->orderFront();
    window->display();
    const KitRect frame = view->frameOfCellAtColumn(0, 0);
    const KitPoint middle = view->convertPointToView({frame.minX() + frame.size.width / 2,
                                                      frame.minY() + frame.size.height / 2},
                                                     nullptr);
    answers->pushColor({0, 0, 1, 1});
    zebPlatform::KitInput::click(*window, middle);
    advance(std::chrono::seconds(1));
    // View row 0 is the source's last row: the pick changes it alone.
    EXPECT_EQ(answers->panels(), S{"color panel"});
    EXPECT_EQ(chooser->getCurrentColor(), second.get());
    EXPECT_EQ(valuesOf(second.get()), (tValues{0, 0, 1, 1}));
    EXPECT_EQ(valuesOf(first.get()), (tValues{1, 0, 0, 1}));
    // The source gone, a click opens nothing.
    rows = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::KitInput::click(*window, middle);
    advance(std::chrono::seconds(1));
    EXPECT_EQ(answers->panels().size(), 1u);
    // Was: the chooser kept telling the cell after it was gone.
    EXPECT_EQ(chooser->getNativeColorChooser()->getColorTarget(), cell.get());
    scroll->removeFromSuperview();
    scroll.reset();
    view.reset();
    colour.reset();
    std::weak_ptr<zebUI::MacTableColorCell> gone = cell;
    cell.reset();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(chooser->getNativeColorChooser()->getColorTarget(), nullptr);
    panel()->chooseColor({1, 1, 1, 1});
    EXPECT_EQ(valuesOf(second.get()), (tValues{1, 1, 1, 1}));
}

TEST_F(NativeTablePaneTest, TheSwatchIsASquareCentredAlongTheCellsLongerSide)
{
    using zebUI::MacTableColorCell;
    EXPECT_EQ(MacTableColorCell::squareForFrame({10, 0, 40, 16}), (KitRect{23, 0.5, 15, 15}));
    EXPECT_EQ(MacTableColorCell::swatchForFrame({10, 0, 40, 16}), (KitRect{25, 2.5, 11, 11}));
    // Taller than wide: the side is the inset width, moved along by half the difference.
    EXPECT_EQ(MacTableColorCell::squareForFrame({0, 0, 16, 40}), (KitRect{0.5, 13, 15, 15}));
}

}  // namespace nativeTablePaneTestFile
