/*
 * Stores three kinds of databases and gives them out in two ways: through typed getters and
 * setters, and through the generic property methods, which lead to the same fields. A generic
 * write goes through the typed setter, so both ways store a value alike. Object databases can also
 * be looked up by name in the stored list.
 */
#include "Pelorin/Identification/cDatabaseManager.h"

#include "Core/Events/cEventProducer.h"

namespace Pelorin {

cDatabaseManager::cDatabaseManager() = default;

cDatabaseManager::~cDatabaseManager() = default;

bool cDatabaseManager::setStructureDatabase(zebSomadex::cAnatomicalStructureDatabase* database)
{
    return zebCore::cEventProducer::setObjectProperty(this, STRUCTURE_DATABASE_PROPERTY, mStructureDatabase, database);
}

bool cDatabaseManager::setTermDatabase(zebSomadex::cAnatomicalTermDatabase* database)
{
    return zebCore::cEventProducer::setObjectProperty(this, TERM_DATABASE_PROPERTY, mTermDatabase, database);
}

bool cDatabaseManager::setObjectDatabases(tObjectDatabases* databases)
{
    return zebCore::cEventProducer::setObjectProperty(this, OBJECT_DATABASES_PROPERTY, mObjectDatabases, databases);
}

// Searches in list order, so of two databases with the same name the earlier one is found. Null
// entries are skipped, and a missing list gives null. A null name is compared as a
// default-constructed string instead of being refused.
zebSomadex::cAnatomicalObjectDatabase* cDatabaseManager::getObjectDatabase(const zebCore::cString* name) const
{
    if (!mObjectDatabases)
        return nullptr;
    for (int i = 0; i < mObjectDatabases->size(); ++i) {
        zebSomadex::cAnatomicalObjectDatabase* database = mObjectDatabases->get(i);
        if (database == nullptr)
            continue;
        const zebCore::cString own = database->getName();
        if (own.equals(name != nullptr ? *name : zebCore::cString()))
            return database;
    }
    return nullptr;
}

// Properties are matched by the address of their record, not by their text; one that is not among
// the three is left to the base class.
zebCore::cObject* cDatabaseManager::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == STRUCTURE_DATABASE_PROPERTY)
        return mStructureDatabase.get();
    if (property == TERM_DATABASE_PROPERTY)
        return mTermDatabase.get();
    if (property == OBJECT_DATABASES_PROPERTY)
        return mObjectDatabases.get();
    return zebCore::cObject::getPropertyValue(property);
}

// A failed cast yields null and is still passed to the setter, so a value of the wrong class
// empties the field instead of leaving the old database in place.
bool cDatabaseManager::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == STRUCTURE_DATABASE_PROPERTY)
        return setStructureDatabase(dynamic_cast<zebSomadex::cAnatomicalStructureDatabase*>(value));
    if (property == TERM_DATABASE_PROPERTY)
        return setTermDatabase(dynamic_cast<zebSomadex::cAnatomicalTermDatabase*>(value));
    if (property == OBJECT_DATABASES_PROPERTY)
        return setObjectDatabases(dynamic_cast<tObjectDatabases*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

// Defines the records that the two property methods compare against; a further property needs a
// record here and a branch in both of them.
ZEB_DEFINE_CLASS(Pelorin::cDatabaseManager, ZEB_FACTORY(Pelorin::cDatabaseManager), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cDatabaseManager, OBJECT_DATABASES_PROPERTY, "object databases",
                    zebCore::cList<zebSomadex::cAnatomicalObjectDatabase*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cDatabaseManager, STRUCTURE_DATABASE_PROPERTY, "structure database",
                    zebSomadex::cAnatomicalStructureDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cDatabaseManager, TERM_DATABASE_PROPERTY, "term database",
                    zebSomadex::cAnatomicalTermDatabase, nullptr, nullptr)
