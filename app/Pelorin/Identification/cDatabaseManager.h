#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"

namespace Pelorin {

// Where the application keeps its loaded anatomy databases: the structure database, the term
// database of the user's language and the object databases (regions, systems, tissues). It
// only holds them; being no event producer, it announces no change. Filled once at start-up,
// then read.
class cDatabaseManager : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDatabaseManager)
    static const zebCore::cProperty* OBJECT_DATABASES_PROPERTY;
    static const zebCore::cProperty* STRUCTURE_DATABASE_PROPERTY;
    static const zebCore::cProperty* TERM_DATABASE_PROPERTY;

    using tObjectDatabases = zebCore::cList<zebSomadex::cAnatomicalObjectDatabase*>;

    cDatabaseManager();
    ~cDatabaseManager() override;

    // Each setter stores a different value (null allowed); true.
    zebSomadex::cAnatomicalStructureDatabase* getStructureDatabase() const { return mStructureDatabase.get(); }
    bool setStructureDatabase(zebSomadex::cAnatomicalStructureDatabase* database);
    zebSomadex::cAnatomicalTermDatabase* getTermDatabase() const { return mTermDatabase.get(); }
    bool setTermDatabase(zebSomadex::cAnatomicalTermDatabase* database);
    tObjectDatabases* getObjectDatabases() const { return mObjectDatabases.get(); }
    bool setObjectDatabases(tObjectDatabases* databases);

    // The first object database whose name is exactly the text; null when none is.
    zebSomadex::cAnatomicalObjectDatabase* getObjectDatabase(const zebCore::cString* name) const;

    // The three databases by record (a value of another class counts as null).
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cDatabaseManager(const cDatabaseManager&) = delete;
    cDatabaseManager& operator=(const cDatabaseManager&) = delete;

    zebTypes::tPointer<zebSomadex::cAnatomicalStructureDatabase> mStructureDatabase;
    zebTypes::tPointer<zebSomadex::cAnatomicalTermDatabase> mTermDatabase;
    zebTypes::tPointer<tObjectDatabases> mObjectDatabases;
};

} // namespace Pelorin
