#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"

namespace Pelorin {

// The holder of the structure, object and term databases. Its work comes with its own area of the
// program; until then it holds what start-up reads.
class cDatabaseManager : public virtual zebCore::cObject
{
public:
    using tObjectDatabases = zebCore::cArrayList<zebSomadex::cAnatomicalObjectDatabase*>;

    zebSomadex::cAnatomicalStructureDatabase* getStructureDatabase() const { return mStructureDatabase.get(); }
    void setStructureDatabase(zebSomadex::cAnatomicalStructureDatabase* database) { mStructureDatabase = database; }
    tObjectDatabases* getObjectDatabases() const { return mObjectDatabases.get(); }
    void setObjectDatabases(tObjectDatabases* databases) { mObjectDatabases = databases; }
    zebSomadex::cAnatomicalTermDatabase* getTermDatabase() const { return mTermDatabase.get(); }
    void setTermDatabase(zebSomadex::cAnatomicalTermDatabase* database) { mTermDatabase = database; }

private:
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureDatabase> mStructureDatabase;
    zebTypes::tPointer<tObjectDatabases> mObjectDatabases;
    zebTypes::tPointer<zebSomadex::cAnatomicalTermDatabase> mTermDatabase;
};

} // namespace Pelorin
