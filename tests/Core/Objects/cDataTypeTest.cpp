/*
 * Pins down the cDataType constants and the ways to find them by number and by text. The constants
 * are shared objects, so lookups are checked by pointer and not by content. For each constant, its
 * place in getValues, its identifier and its field on the class record have to agree. Text lookups
 * go through the display names first and the type names second.
 */
#include <gtest/gtest.h>

#include "Core/Objects/cDataType.h"
#include "Core/Text/cString.h"

using namespace zebCore;

TEST(DataTypeTest, ConstantsInOrderWithTheirData)
{
    struct Case
    {
        const cDataType* constant;
        const char* identifier;
        const char* name;
        const char* typeName;
        // Size in bytes; Void has 0 and String has -1, so a caller cannot use the number as a
        // length unchecked.
        int size;
        // Equals the row's index, 0 to 13, so reordering the constants would break this table.
        int id;
    };
    // Type names are not unique: Int32 and Int share "int", UInt32 and UInt share "unsigned int".
    const Case cases[] = {
        {cDataType::VOID_DATA_TYPE, "VOID_DATA_TYPE", "Void", "void", 0, 0},
        {cDataType::INT8_DATA_TYPE, "INT8_DATA_TYPE", "Int8", "signed char", 1, 1},
        {cDataType::UINT8_DATA_TYPE, "UINT8_DATA_TYPE", "UInt8", "unsigned char", 1, 2},
        {cDataType::INT16_DATA_TYPE, "INT16_DATA_TYPE", "Int16", "short", 2, 3},
        {cDataType::UINT16_DATA_TYPE, "UINT16_DATA_TYPE", "UInt16", "unsigned short", 2, 4},
        {cDataType::INT32_DATA_TYPE, "INT32_DATA_TYPE", "Int32", "int", 4, 5},
        {cDataType::UINT32_DATA_TYPE, "UINT32_DATA_TYPE", "UInt32", "unsigned int", 4, 6},
        {cDataType::FLOAT_DATA_TYPE, "FLOAT_DATA_TYPE", "Float", "float", 4, 7},
        {cDataType::DOUBLE_DATA_TYPE, "DOUBLE_DATA_TYPE", "Double", "double", 8, 8},
        {cDataType::BOOLEAN_DATA_TYPE, "BOOLEAN_DATA_TYPE", "Boolean", "bool", 1, 9},
        {cDataType::STRING_DATA_TYPE, "STRING_DATA_TYPE", "String", "", -1, 10},
        {cDataType::INT_DATA_TYPE, "INT_DATA_TYPE", "Int", "int", 4, 11},
        {cDataType::INT64_DATA_TYPE, "INT64_DATA_TYPE", "Int64", "long long", 8, 12},
        {cDataType::UINT_DATA_TYPE, "UINT_DATA_TYPE", "UInt", "unsigned int", 4, 13},
    };
    const cRawArray<const cDataType*>* values = cDataType::getValues();
    ASSERT_EQ(values->getCount(), 14);
    for (int i = 0; i < 14; ++i) {
        const Case& c = cases[i];
        ASSERT_NE(c.constant, nullptr) << c.identifier;
        EXPECT_EQ(values->get(i), c.constant) << c.identifier;
        EXPECT_EQ(c.constant->toString().toStdString(), c.name);
        EXPECT_EQ(c.constant->getTypeName().toStdString(), c.typeName) << c.identifier;
        EXPECT_EQ(c.constant->getSize(), c.size) << c.identifier;
        EXPECT_EQ(c.constant->getIdentifier(), c.id) << c.identifier;
        // Fields are keyed by the C++ identifier, such as "INT8_DATA_TYPE", not by the display
        // name "Int8".
        const cField* field = cDataType::ZEB_CLASS->getField(c.identifier);
        ASSERT_NE(field, nullptr) << c.identifier;
        EXPECT_EQ(field->getObject(), c.constant) << c.identifier;
    }
}

TEST(DataTypeTest, LookUpByIdentifier)
{
    EXPECT_EQ(cDataType::getDataTypeByIdentifier(11), cDataType::INT_DATA_TYPE.get());
    EXPECT_EQ(cDataType::getDataTypeByIdentifier(0), cDataType::VOID_DATA_TYPE.get());
    EXPECT_EQ(cDataType::getDataTypeByIdentifier(13), cDataType::UINT_DATA_TYPE.get());
    // One past the last identifier and one below the first: both give null.
    EXPECT_EQ(cDataType::getDataTypeByIdentifier(14), nullptr);
    EXPECT_EQ(cDataType::getDataTypeByIdentifier(-1), nullptr);
}

TEST(DataTypeTest, LookUpByNameThenByTypeName)
{
    struct Case
    {
        const char* text;
        const cDataType* expected;
    };
    // Display names ignore case, so "FLOAT" finds Float. "int" matches the display name Int before
    // the type name of Int32 is considered. "unsigned int" is no display name, and of the two
    // constants with that type name the result is UInt (13), not UInt32 (6).
    const Case cases[] = {
        {"float", cDataType::FLOAT_DATA_TYPE},      {"FLOAT", cDataType::FLOAT_DATA_TYPE},
        {"uint8", cDataType::UINT8_DATA_TYPE},      {"String", cDataType::STRING_DATA_TYPE},
        {"int", cDataType::INT_DATA_TYPE},          {"unsigned int", cDataType::UINT_DATA_TYPE},
        {"unsigned char", cDataType::UINT8_DATA_TYPE}, {"long long", cDataType::INT64_DATA_TYPE},
        {"bool", cDataType::BOOLEAN_DATA_TYPE},     {"short", cDataType::INT16_DATA_TYPE},
        {"void", cDataType::VOID_DATA_TYPE},        {"Unsigned Int", nullptr}, // type names are exact
        {"", cDataType::STRING_DATA_TYPE}, /* its type name is empty */ {"Int 32", nullptr},
        {"number", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cDataType::getDataTypeByName(c.text), c.expected) << "'" << c.text << "'";
    EXPECT_EQ(cDataType::getDataTypeByName(cString("Double")), cDataType::DOUBLE_DATA_TYPE.get());
}

TEST(DataTypeTest, IsAnEnumeration)
{
    EXPECT_EQ(cClass::getClassForName("zebCore::cDataType"), cDataType::ZEB_CLASS);
    // The set of values is closed, so the class record offers no way to create another.
    EXPECT_FALSE(cDataType::ZEB_CLASS->isInstantiable());
    EXPECT_TRUE(cDataType::ZEB_CLASS->isKindOf(cEnumerationBase::ZEB_CLASS));
}
