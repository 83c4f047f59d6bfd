#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"

namespace Pelorin {

// The holder of the structure, object and term databases. Its work comes with its own area of the
// program; until then it holds the structure database that saved states bind to.
class cDatabaseManager : public virtual zebCore::cObject
{
public:
    zebSomadex::cAnatomicalStructureDatabase* getStructureDatabase() const { return mStructureDatabase.get(); }
    bool setStructureDatabase(zebSomadex::cAnatomicalStructureDatabase* database)
    {
        mStructureDatabase = database;
        return true;
    }

private:
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureDatabase> mStructureDatabase;
};

} // namespace Pelorin
