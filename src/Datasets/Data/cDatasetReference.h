#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cVersion.h"

namespace zebImaging {

// Names a dataset by identifier and version. Two references are equal when both identifiers
// are set and equal ignoring case and both versions are set and compare equal.
class cDatasetReference : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDatasetReference)
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* VERSION_PROPERTY;

    cDatasetReference();
    cDatasetReference(const cDatasetReference& other);
    cDatasetReference(const zebCore::cStringBase& identifier, const zebCore::cVersion& version);
    cDatasetReference& operator=(const cDatasetReference&) = delete;
    ~cDatasetReference() override;

    bool equals(const zebCore::cObject* other) const override;
    using zebCore::cObject::equals;

    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    bool setIdentifier(zebCore::cString* identifier);
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    bool setVersion(zebCore::cVersion* version);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
};

} // namespace zebImaging
