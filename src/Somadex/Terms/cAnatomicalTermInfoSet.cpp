/*
 * Stores a name and two info databases in three independent properties. Typed setters and generic
 * property calls meet in the same setters, and properties not known here are passed to cObject. No
 * lookup takes place in this class: a caller fetches one of the databases and searches it there.
 */
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

// All three pointers start null, so a new set has neither a name nor databases, and callers must
// check what the getters return.
cAnatomicalTermInfoSet::cAnatomicalTermInfoSet() = default;

cAnatomicalTermInfoSet::~cAnatomicalTermInfoSet() = default;

bool cAnatomicalTermInfoSet::setName(zebCore::cString* name)
{
    return tSetter::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

// Replaces only this database; the extended one is left alone, and the two are not compared, so
// one database may fill both places.
bool cAnatomicalTermInfoSet::setAnatomicalTermInfoDatabase(cAnatomicalTermInfoDatabase* database)
{
    return tSetter::setObjectProperty(this, ANATOMICAL_TERM_INFO_DATABASE_PROPERTY, mAnatomicalTermInfoDatabase,
                                      database);
}

bool cAnatomicalTermInfoSet::setExtendedAnatomicalTermInfoDatabase(cAnatomicalTermInfoDatabase* database)
{
    return tSetter::setObjectProperty(this, EXTENDED_ANATOMICAL_TERM_INFO_DATABASE_PROPERTY,
                                      mExtendedAnatomicalTermInfoDatabase, database);
}

zebCore::cObject* cAnatomicalTermInfoSet::getPropertyValue(const zebCore::cProperty* property)
{
    // The null test keeps a null property from matching a descriptor that is itself null.
    if (property != nullptr && property == NAME_PROPERTY)
        return mName.get();
    if (property != nullptr && property == ANATOMICAL_TERM_INFO_DATABASE_PROPERTY)
        return mAnatomicalTermInfoDatabase.get();
    // Returns the held database or null; the normal database does not stand in for a missing
    // extended one.
    if (property != nullptr && property == EXTENDED_ANATOMICAL_TERM_INFO_DATABASE_PROPERTY)
        return mExtendedAnatomicalTermInfoDatabase.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cAnatomicalTermInfoSet::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == NAME_PROPERTY)
        return setName(castElement<zebCore::cString*>(value));
    if (property != nullptr && property == ANATOMICAL_TERM_INFO_DATABASE_PROPERTY)
        return setAnatomicalTermInfoDatabase(castElement<cAnatomicalTermInfoDatabase*>(value));
    // Both databases have the same value type, so the descriptor alone decides which of the two is
    // replaced. Keep each descriptor paired with its own setter, as a mix-up would still compile.
    if (property != nullptr && property == EXTENDED_ANATOMICAL_TERM_INFO_DATABASE_PROPERTY)
        return setExtendedAnatomicalTermInfoDatabase(castElement<cAnatomicalTermInfoDatabase*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermInfoSet, ZEB_FACTORY(zebSomadex::cAnatomicalTermInfoSet), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoSet, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoSet, ANATOMICAL_TERM_INFO_DATABASE_PROPERTY,
                    "anatomical term info database", zebSomadex::cAnatomicalTermInfoDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoSet, EXTENDED_ANATOMICAL_TERM_INFO_DATABASE_PROPERTY,
                    "extended anatomical term info database", zebSomadex::cAnatomicalTermInfoDatabase, nullptr,
                    nullptr)
