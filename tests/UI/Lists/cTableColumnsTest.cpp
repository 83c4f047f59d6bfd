/*
 * Checks how a table column is described and how two rows are ordered by the text in one column.
 * The ordering tests share a path: a cObjectTableComparator gets a column index and a direction,
 * rows are built from short texts, and the name of the returned result is compared with an
 * expected word. One comparator serves a whole run of cases and keeps its column and direction
 * between calls. A result already takes the direction into account, so "less than" means "comes
 * first" in either direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Lists/cTableColumnDescriptor.h"
#include "UI/support/ListsTestSupport.h"

using listsTest::cTestRow;
using listsTest::textRow;
using zebCore::cComparatorResult;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cObjectTableComparator;
using zebUI::cSortDirectionType;
using zebUI::cTableColumnDescriptor;
using zebUI::cTableColumnType;

namespace {

// The pool is recycled on both sides of each test, so that objects still waiting in it from one
// test do not reach the next.
class TableColumnsTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Gives the result as a word, so that a failed expectation prints "less than" and not an address.
// The pointer is followed unchecked and must not be null.
std::string nameOf(const cComparatorResult* result)
{
    return result->getName()->toStdString();
}

} // namespace

TEST_F(TableColumnsTest, ADescriptorStartsAsATextColumnThatDoesNotSortAndRefusesANullType)
{
    tPointer<cTableColumnDescriptor> d(new cTableColumnDescriptor());
    EXPECT_EQ(d->getTitle()->length(), 0);
    EXPECT_EQ(d->getType(), cTableColumnType::STRING_TYPE.get());
    EXPECT_EQ(d->getEditor(), nullptr);
    EXPECT_EQ(d->getComparator(), nullptr);
    EXPECT_FALSE(d->isSortable());
    EXPECT_FALSE(d->isOutlineColumn());
    EXPECT_TRUE(d->getEnabled()->get());
    // Both refusals return false, and the type is read again afterwards to show that the refused
    // null left STRING_TYPE in place.
    EXPECT_FALSE(d->setType(nullptr));
    EXPECT_FALSE(d->setEnabled(nullptr));
    EXPECT_EQ(d->getType(), cTableColumnType::STRING_TYPE.get());
    // The caller's string is changed after construction; the descriptor still answers "Name", so
    // it keeps a text of its own.
    cString title("Name");
    tPointer<cTableColumnDescriptor> named(new cTableColumnDescriptor(cTableColumnType::COLOR_TYPE.get(), title, true, false));
    title.set("changed");
    EXPECT_EQ(named->getTitle()->toStdString(), "Name");
    EXPECT_TRUE(named->isSortable());
    // The column types in their order, each a field of the class by its constant name.
    std::vector<std::string> names;
    for (int i = 0; i < cTableColumnType::getValues()->getCount(); ++i)
        names.push_back(cTableColumnType::getValues()->get(i)->getName()->toStdString());
    // The order matters as well as the names: "check box" is at index 0 and "progress" at index 4.
    EXPECT_EQ(names, (std::vector<std::string>{"check box", "color", "image", "string", "progress"}));
    // The field found by name must hold the very same object as the constant, since the two
    // pointers are compared.
    EXPECT_EQ(cTableColumnType::ZEB_CLASS->getField("PROGRESS_TYPE")->getObject(), cTableColumnType::PROGRESS_TYPE.get());
}

TEST_F(TableColumnsTest, RowsCompareByTheirTextsIgnoringCaseUnitByUnit)
{
    struct Case
    {
        const char* a;
        const char* b;
        const cSortDirectionType* direction;
        const char* expected;
    };
    const cSortDirectionType* up = cSortDirectionType::ASCENDING.get();
    const cSortDirectionType* down = cSortDirectionType::DESCENDING.get();
    // The first unit that differs after folding decides, so "10" comes before "9" because '1' is
    // 0x31 and '9' is 0x39; numbers get no special treatment. "Apple" and "apples" agree for five
    // letters, and the shorter one is less. Descending swaps the outcome: "b" against "a" is "less
    // than".
    const Case cases[] = {
        {"apple", "Apple", up, "equal"},
        {"Apple", "apples", up, "less than"},
        {"", "a", up, "less than"},
        {"10", "9", up, "less than"},
        {"b", "a", down, "less than"},
        {"same", "SAME", down, "equal"},
        {"a", "b", nullptr, "less than"}, // no direction reads as ascending
    };
    tPointer<cObjectTableComparator> comparator(new cObjectTableComparator());
    // getColumn hands out the comparator's own number object, so setting it changes the comparator
    // directly.
    comparator->getColumn()->set(0);
    for (const Case& c : cases) {
        // Set anew for each case because the comparator remembers it. The null case follows a
        // descending one, so it also shows that null replaces the old direction.
        comparator->setSortDirection(c.direction);
        tPointer<cTestRow> a(textRow(c.a));
        tPointer<cTestRow> b(textRow(c.b));
        EXPECT_EQ(nameOf(comparator->compare(a.get(), b.get())), c.expected) << c.a << " / " << c.b;
    }
}

TEST_F(TableColumnsTest, OnlyAsciiLettersFoldOtherLettersCompareByTheirUnits)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* expected;
    };
    // Where no case folding applies, plain unit values decide: Ä is 0xC4 and b is 0x62, hence
    // "greater than" for "Ärger".
    const Case cases[] = {
        {"Zoë", "zoë", "equal"},          // the Z folds
        {"zoe", "zoë", "less than"},      // e is 0x65, ë 0xEB
        {"Émile", "émile", "less than"},  // É is 0xC9, é 0xE9: they do not fold
        {"ZOË", "zoë", "less than"},      // nor do Ë and ë
        {"Étienne", "émile", "less than"}, // so every É sorts before every é
        {"Ärger", "b", "greater than"},   // and after every ASCII letter
        {"eve", "Émile", "less than"},
    };
    tPointer<cObjectTableComparator> comparator(new cObjectTableComparator());
    comparator->getColumn()->set(0);
    comparator->setSortDirection(cSortDirectionType::ASCENDING.get());
    for (const Case& c : cases) {
        tPointer<cTestRow> a(textRow(c.a));
        tPointer<cTestRow> b(textRow(c.b));
        EXPECT_EQ(nameOf(comparator->compare(a.get(), b.get())), c.expected) << c.a << " / " << c.b;
    }
    // Sorted ascending and descending by the comparator.
    const std::vector<std::string> ascending = {"eve", "zoe", "Zoë", "Étienne", "émile"};
    // Both passes start from the same mixed order. The first units give eve (0x65), the two z
    // words (0x7A), É (0xC9), é (0xE9); the z words are told apart at their third unit, 0x65
    // against 0xEB.
    for (const cSortDirectionType* direction : {cSortDirectionType::ASCENDING.get(), cSortDirectionType::DESCENDING.get()}) {
        comparator->setSortDirection(direction);
        std::vector<tPointer<cTestRow>> rows;
        for (const char* text : {"émile", "Étienne", "eve", "Zoë", "zoe"})
            rows.emplace_back(textRow(text));
        // A sort needs a strict "comes before", so an equal result must answer false. The results
        // are shared constants, which is why comparing pointers is enough.
        std::stable_sort(rows.begin(), rows.end(), [&](const tPointer<cTestRow>& a, const tPointer<cTestRow>& b) {
            return comparator->compare(a.get(), b.get()) == cComparatorResult::LESS_THAN.get();
        });
        std::vector<std::string> texts;
        for (const auto& row : rows)
            texts.push_back(row->getValue(0)->toString().toStdString());
        // One expected list serves both directions. Reversing works because no two of these texts
        // compare as equal; a stable sort would keep equal ones in their input order both times.
        if (direction == cSortDirectionType::DESCENDING.get())
            std::reverse(texts.begin(), texts.end());
        EXPECT_EQ(texts, ascending) << direction->getName()->toStdString();
    }
}

TEST_F(TableColumnsTest, CellsWithoutValuesComeFirstAndBooleansCompareByTheirTexts)
{
    tPointer<cObjectTableComparator> comparator(new cObjectTableComparator());
    // Column 1 is past the end of the first row, which has one cell, and holds the boolean in the
    // other two.
    comparator->getColumn()->set(1);
    tPointer<cTestRow> none(new cTestRow({new cString("x")}));
    tPointer<cTestRow> on(new cTestRow({new cString("x"), new zebCore::cBoolean(true)}));
    tPointer<cTestRow> off(new cTestRow({new cString("x"), new zebCore::cBoolean(false)}));
    // The row without a cell comes before the one holding false, and false comes before true, as
    // the words do alphabetically.
    EXPECT_EQ(nameOf(comparator->compare(none.get(), off.get())), "less than");
    EXPECT_EQ(nameOf(comparator->compare(off.get(), on.get())), "less than");
    // Column -1 reaches the rows as it is.
    comparator->getColumn()->set(-1);
    // The earlier comparisons may have read this row too, so the counter starts again at zero and
    // the one read counted belongs to the next call.
    none->reads = 0;
    comparator->compare(none.get(), on.get());
    EXPECT_EQ(none->reads, 1);
    EXPECT_FALSE(comparator->setColumn(nullptr));
    EXPECT_FALSE(comparator->setStringFormatter(nullptr));
    EXPECT_NE(comparator->getStringFormatter(), nullptr);
}
