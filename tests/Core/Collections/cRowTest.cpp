#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Collections/cRow.h"
#include "Core/Text/cString.h"

using namespace zebCore;

namespace {

class RowTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// A row whose cell values are the texts of their column indexes.
class cTextRow : public cRow
{
public:
    cObject* getValue(const int& columnIndex) override { return new cString(columnIndex); }
};

// Leaves freed memory of these sizes full of a pattern, so that growth that does not clear
// the new columns would hand out that pattern as pointers.
void dirtyFreedMemory()
{
    for (std::size_t bytes = 8; bytes <= 128; bytes += 8) {
        void* block = std::malloc(bytes);
        std::memset(block, 0xAB, bytes);
        std::free(block);
    }
}

} // namespace

TEST_F(RowTest, ColumnObjectsAreStoredByIndex)
{
    cTextRow row;
    int first = 1, second = 2;
    EXPECT_EQ(row.getColumnObject(0), nullptr); // nothing stored yet

    dirtyFreedMemory();
    row.setColumnObject(3, &first);
    EXPECT_EQ(row.getColumnObject(3), &first);
    // The columns skipped by growing hold nothing.
    EXPECT_EQ(row.getColumnObject(0), nullptr);
    EXPECT_EQ(row.getColumnObject(1), nullptr);
    EXPECT_EQ(row.getColumnObject(2), nullptr);
    EXPECT_EQ(row.getColumnObject(4), nullptr);
    EXPECT_EQ(row.getColumnObject(5), nullptr);
    EXPECT_EQ(row.getColumnObject(-1), nullptr);

    dirtyFreedMemory();
    row.setColumnObject(9, &second);
    for (int column = 4; column < 9; ++column)
        EXPECT_EQ(row.getColumnObject(column), nullptr) << column;
    EXPECT_EQ(row.getColumnObject(9), &second);
    EXPECT_EQ(row.getColumnObject(3), &first);

    row.setColumnObject(1, &second);
    EXPECT_EQ(row.getColumnObject(1), &second);
    EXPECT_EQ(row.getColumnObject(9), &second);
}

TEST_F(RowTest, NullObjectsAndNegativeIndexesAreIgnored)
{
    cTextRow row;
    int object = 0;
    row.setColumnObject(0, &object);
    row.setColumnObject(0, nullptr);
    EXPECT_EQ(row.getColumnObject(0), &object);
    row.setColumnObject(-1, &object);
    row.setColumnObject(4, nullptr);
    EXPECT_EQ(row.getColumnObject(4), nullptr);
    EXPECT_EQ(row.getColumnObject(1), nullptr);
}

TEST_F(RowTest, StoredObjectsAreNotRetained)
{
    cTextRow row;
    auto* text = new cString("cell");
    row.setColumnObject(0, text);
    EXPECT_EQ(text->getRetainCount(), 1);
}

TEST_F(RowTest, CellsAreEnabledAndValuesComeFromTheRow)
{
    cTextRow row;
    EXPECT_TRUE(row.isColumnObjectEnabled(0));
    EXPECT_TRUE(row.isColumnObjectEnabled(42));
    auto* value = dynamic_cast<cString*>(row.getValue(7));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->toStdString(), "7");
}

TEST_F(RowTest, ClassAndPropertiesAreRegistered)
{
    const cClass* rowClass = cClass::getClassForName("zebCore::cRow");
    ASSERT_EQ(rowClass, cRow::ZEB_CLASS);
    EXPECT_FALSE(rowClass->isInstantiable());
    EXPECT_TRUE(rowClass->isKindOf(cEventProducer::ZEB_CLASS));
    EXPECT_EQ(cRow::COLUMN_OBJECT_ENABLED_PROPERTY->getName(), "column object enabled");
    EXPECT_EQ(cRow::COLUMN_OBJECT_ENABLED_PROPERTY->getValueClass(), cBoolean::ZEB_CLASS);
    EXPECT_EQ(cRow::COLUMN_CHANGED_PROPERTY->getName(), "column changed");
    EXPECT_EQ(cRow::COLUMN_CHANGED_PROPERTY->getValueClass(), cBoolean::ZEB_CLASS);
    EXPECT_EQ(rowClass->getProperty("column changed"), cRow::COLUMN_CHANGED_PROPERTY);
}
