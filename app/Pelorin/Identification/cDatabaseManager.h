#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"

namespace Pelorin {

// The holder of the structure, object and term databases. Its work comes with its own area of the
// program; until then it holds the list of object databases (regions, systems, tissues) and the
// structure database that saved states bind to.
class cDatabaseManager : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDatabaseManager)

    using tObjectDatabases = zebCore::cList<zebSomadex::cAnatomicalObjectDatabase*>;

    cDatabaseManager();
    ~cDatabaseManager() override;

    // The object databases, or null before they are read.
    tObjectDatabases* getObjectDatabases() const { return mObjectDatabases.get(); }
    void setObjectDatabases(tObjectDatabases* databases) { mObjectDatabases = databases; }
    zebSomadex::cAnatomicalStructureDatabase* getStructureDatabase() const { return mStructureDatabase.get(); }
    bool setStructureDatabase(zebSomadex::cAnatomicalStructureDatabase* database)
    {
        mStructureDatabase = database;
        return true;
    }

private:
    zebTypes::tPointer<tObjectDatabases> mObjectDatabases;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureDatabase> mStructureDatabase;
};

} // namespace Pelorin
