#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {

// The primitive types of image samples, volumes, vectors and serialised numbers, with the
// name of the C++ type each stands for, its size in bytes and a numeric identifier.
class cDataType : public cEnumeration<cDataType>
{
public:
    ZEB_DECLARE_CLASS(cDataType)

    static tConstant VOID_DATA_TYPE;
    static tConstant INT8_DATA_TYPE;
    static tConstant UINT8_DATA_TYPE;
    static tConstant INT16_DATA_TYPE;
    static tConstant UINT16_DATA_TYPE;
    static tConstant INT32_DATA_TYPE;
    static tConstant UINT32_DATA_TYPE;
    static tConstant FLOAT_DATA_TYPE;
    static tConstant DOUBLE_DATA_TYPE;
    static tConstant BOOLEAN_DATA_TYPE;
    static tConstant STRING_DATA_TYPE;
    static tConstant INT_DATA_TYPE;
    static tConstant INT64_DATA_TYPE;
    static tConstant UINT_DATA_TYPE;

    // The C++ type's name as the class registry writes type names ("unsigned int"); empty
    // for STRING_DATA_TYPE.
    const cStringBase& getTypeName() const { return mTypeName; }
    // Bytes per element; 0 for VOID_DATA_TYPE, -1 for STRING_DATA_TYPE.
    int getSize() const { return mSize; }
    int getIdentifier() const { return mIdentifier; }

    // The first constant with that identifier, or null.
    static const cDataType* getDataTypeByIdentifier(int identifier);
    // The constant whose name equals the text ignoring case; else the last constant whose
    // type name equals the text exactly ("unsigned int" gives UINT_DATA_TYPE); else null.
    static const cDataType* getDataTypeByName(const cStringBase& name);

private:
    cDataType(const cStringBase& name, const cStringBase& typeName, int size, int identifier);

    cStringBase mTypeName;
    int mSize;
    int mIdentifier;
};

} // namespace zebCore
