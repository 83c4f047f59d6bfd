/*
 * Implements the identifier and version pair by which a dataset is named. Either part may be
 * missing: a default-constructed reference has neither, and equals then answers false. Typed
 * setters and generic property access reach the same two members.
 */
#include "Datasets/Data/cDatasetReference.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

cDatasetReference::cDatasetReference() = default;

// Makes new string and version objects, so the copy does not share them with the source; a missing
// part stays missing. The bases are default-constructed by name, so no base state is taken from
// the source.
cDatasetReference::cDatasetReference(const cDatasetReference& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mIdentifier(other.mIdentifier ? new zebCore::cString(*other.mIdentifier) : nullptr)
    , mVersion(other.mVersion ? new zebCore::cVersion(*other.mVersion) : nullptr)
{
}

cDatasetReference::cDatasetReference(const zebCore::cStringBase& identifier, const zebCore::cVersion& version)
    : mIdentifier(new zebCore::cString(identifier))
    , mVersion(new zebCore::cVersion(version))
{
}

cDatasetReference::~cDatasetReference() = default;

bool cDatasetReference::equals(const zebCore::cObject* other) const
{
    // The cast gives null for a null argument as well as for another class, so one test covers
    // both. It has to be dynamic because cObject is a virtual base, from which static_cast can't
    // go down.
    const auto* reference = dynamic_cast<const cDatasetReference*>(other);
    // A reference lacking a part equals nothing, not even itself.
    if (reference == nullptr || !mIdentifier || !reference->mIdentifier || !mVersion || !reference->mVersion)
        return false;
    // With equal versions, "Head" and "HEAD" name the same dataset.
    return mIdentifier->equalsIgnoreCase(*reference->mIdentifier) && mVersion->equals(*reference->mVersion);
}

bool cDatasetReference::setIdentifier(zebCore::cString* identifier)
{
    return tSetter::setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

bool cDatasetReference::setVersion(zebCore::cVersion* version)
{
    return tSetter::setObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

zebCore::cObject* cDatasetReference::getPropertyValue(const zebCore::cProperty* property)
{
    // The null test keeps a null property from matching a constant that is still null; such a
    // request ends in cObject.
    if (property != nullptr && property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    if (property != nullptr && property == VERSION_PROPERTY)
        return mVersion.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cDatasetReference::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == IDENTIFIER_PROPERTY)
        return setIdentifier(castElement<zebCore::cString*>(value));
    if (property != nullptr && property == VERSION_PROPERTY)
        return setVersion(castElement<zebCore::cVersion*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cDatasetReference, ZEB_FACTORY(zebImaging::cDatasetReference), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebImaging::cDatasetReference, IDENTIFIER_PROPERTY, "identifier", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cDatasetReference, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
