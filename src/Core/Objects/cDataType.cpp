/*
 * Defines the primitive type constants and the linear searches over them. The constants join the
 * list of values in the order written at the end, and that order matters where two share a C++
 * type: int belongs to Int32 and Int, unsigned int to UInt32 and UInt.
 */
#include "Core/Objects/cDataType.h"

#include <typeinfo>

#include "Platform/Demangle.h"

namespace zebCore {

namespace {

// Uses the same demangler as the class registry, so both write a type's name alike.
template <class T>
cStringBase typeNameOf()
{
    return cStringBase(zebPlatform::demangle(typeid(T).name()));
}

} // namespace

cDataType::cDataType(const cStringBase& name, const cStringBase& typeName, int size, int identifier)
    : cEnumeration(name)
    , mTypeName(typeName)
    , mSize(size)
    , mIdentifier(identifier)
{
}

// Scans forward, so an earlier constant would win if an identifier were used twice.
const cDataType* cDataType::getDataTypeByIdentifier(int identifier)
{
    const cRawArray<const cDataType*>* values = getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const cDataType* type = values->get(i); type != nullptr && type->mIdentifier == identifier)
            return type;
    return nullptr;
}

const cDataType* cDataType::getDataTypeByName(const cStringBase& name)
{
    // Display names come first: "int" already matches "Int" here, ignoring case, and never reaches
    // the type names. "short" is no display name, so it goes on to the second search and gives
    // INT16_DATA_TYPE.
    if (const cDataType* type = findByName(name))
        return type;
    const cRawArray<const cDataType*>* values = getValues();
    // Runs backwards so that the later of two constants with the same type name is found.
    for (int i = values->getCount() - 1; i >= 0; --i)
        if (const cDataType* type = values->get(i); type != nullptr && type->mTypeName.equals(name))
            return type;
    return nullptr;
}

} // namespace zebCore

// A new constant placed after an existing one with the same type name takes over the lookup by
// that type name.
ZEB_DEFINE_CLASS(zebCore::cDataType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cDataType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, VOID_DATA_TYPE, "Void", zebCore::typeNameOf<void>(), 0, 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, INT8_DATA_TYPE, "Int8", zebCore::typeNameOf<signed char>(), 1, 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, UINT8_DATA_TYPE, "UInt8", zebCore::typeNameOf<unsigned char>(), 1, 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, INT16_DATA_TYPE, "Int16", zebCore::typeNameOf<short>(), 2, 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, UINT16_DATA_TYPE, "UInt16", zebCore::typeNameOf<unsigned short>(), 2, 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, INT32_DATA_TYPE, "Int32", zebCore::typeNameOf<int>(), 4, 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, UINT32_DATA_TYPE, "UInt32", zebCore::typeNameOf<unsigned int>(), 4, 6)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, FLOAT_DATA_TYPE, "Float", zebCore::typeNameOf<float>(), 4, 7)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, DOUBLE_DATA_TYPE, "Double", zebCore::typeNameOf<double>(), 8, 8)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, BOOLEAN_DATA_TYPE, "Boolean", zebCore::typeNameOf<bool>(), 1, 9)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, STRING_DATA_TYPE, "String", zebCore::cStringBase(""), -1, 10)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, INT_DATA_TYPE, "Int", zebCore::typeNameOf<int>(), 4, 11)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, INT64_DATA_TYPE, "Int64", zebCore::typeNameOf<long long>(), 8, 12)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cDataType, UINT_DATA_TYPE, "UInt", zebCore::typeNameOf<unsigned int>(), 4, 13)
