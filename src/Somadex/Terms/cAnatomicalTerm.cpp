/*
 * Stores a term's id and two names and routes each change through the static property setters of
 * cEventProducer, although the term is no producer itself. Access by property key ends in the same
 * typed getters and setters, so the rules about null hold on both paths.
 */
#include "Somadex/Terms/cAnatomicalTerm.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

cAnatomicalTerm::cAnatomicalTerm()
    : mName(new zebCore::cString())
    , mExtendedName(new zebCore::cString())
{
}

// Wraps the arguments in new objects, so the term does not share the caller's strings.
cAnatomicalTerm::cAnatomicalTerm(const int& id, const zebCore::cString& name, const zebCore::cString& extendedName)
    : mId(new zebCore::cNumber<int>(id))
    , mName(new zebCore::cString(name))
    , mExtendedName(new zebCore::cString(extendedName))
{
}

cAnatomicalTerm::~cAnatomicalTerm() = default;

bool cAnatomicalTerm::setId(zebCore::cNumber<int>* id)
{
    return tSetter::setObjectProperty(this, ID_PROPERTY, mId, id);
}

bool cAnatomicalTerm::setName(zebCore::cString* name)
{
    // The non-null form of the setter keeps mName filled, which toString relies on.
    return tSetter::setNonNullObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cAnatomicalTerm::setExtendedName(zebCore::cString* extendedName)
{
    return tSetter::setNonNullObjectProperty(this, EXTENDED_NAME_PROPERTY, mExtendedName, extendedName);
}

zebCore::cStringBase cAnatomicalTerm::toString() const
{
    // Dereferenced without a check: both constructors create a name and setName refuses null.
    return zebCore::cStringBase(*mName);
}

zebCore::cObject* cAnatomicalTerm::getPropertyValue(const zebCore::cProperty* property)
{
    // Keys are matched by address. Handling null first means that it cannot match a property
    // constant that is itself still null.
    if (property == nullptr)
        return zebCore::cObject::getPropertyValue(property);
    if (property == ID_PROPERTY)
        return mId.get();
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == EXTENDED_NAME_PROPERTY)
        return mExtendedName.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cAnatomicalTerm::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return zebCore::cObject::setPropertyValue(property, value);
    // Goes through the setter rather than the field. The value is expected to be of the property's
    // declared type, here a number.
    if (property == ID_PROPERTY)
        return setId(castElement<zebCore::cNumber<int>*>(value));
    if (property == NAME_PROPERTY)
        return setName(castElement<zebCore::cString*>(value));
    if (property == EXTENDED_NAME_PROPERTY)
        return setExtendedName(castElement<zebCore::cString*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTerm, ZEB_FACTORY(zebSomadex::cAnatomicalTerm), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTerm, ID_PROPERTY, "id", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTerm, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTerm, EXTENDED_NAME_PROPERTY, "extended name", zebCore::cString, nullptr,
                    nullptr)
