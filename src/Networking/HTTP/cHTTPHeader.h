#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Networking/HTTP/cHTTPHeaderType.h"

namespace zebNetworking {

// One header field: a name of the vocabulary and its value. Headers are equal only to
// themselves, so a set holds two of the same name and value as two.
class cHTTPHeader : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cHTTPHeader)
    static const zebCore::cProperty* HEADER_TYPE_PROPERTY;
    static const zebCore::cProperty* VALUE_PROPERTY;

    // Holds a copy of the value.
    cHTTPHeader(const cHTTPHeaderType* type, const zebCore::cStringBase& value);
    ~cHTTPHeader() override;

    const cHTTPHeaderType* getHeaderType() const { return mHeaderType.get(); }
    // Null is refused.
    bool setHeaderType(const cHTTPHeaderType* type);
    zebCore::cString* getValue() const { return mValue.get(); }
    // Null is refused; the string itself is held.
    bool setValue(zebCore::cString* value);

    // The header line without its line end: "Name: value".
    zebCore::cStringBase toString() const override;

    // A new header from one received line ("Name: value", normally ending in CR LF): the name
    // runs from after any leading colons to the next colon and must be one of the vocabulary
    // exactly; the value is the rest with white space trimmed at both ends and must not be
    // empty. Null for any other line (a status line, a blank line, an unknown name).
    static cHTTPHeader* parse(const zebCore::cString& line);

private:
    cHTTPHeader(const cHTTPHeader&) = delete;
    cHTTPHeader& operator=(const cHTTPHeader&) = delete;

    zebTypes::tPointer<const cHTTPHeaderType> mHeaderType;
    zebTypes::tPointer<zebCore::cString> mValue;
};

} // namespace zebNetworking
