#include "Somadex/Databases/cAnatomicalStructureDatabaseStore.h"

#include <vector>

#include "Core/Objects/tPointer.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cMutex.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"

namespace zebSomadex {

namespace {

// Databases are made on the start-up thread and looked up from the main thread. The store
// lives for the run: releasing it at exit would destroy databases after the framework they
// stand on.
struct sStore
{
    zebCore::cMutex mutex;
    std::vector<zebTypes::tPointer<cAnatomicalStructureDatabase>> databases;
};

sStore& store()
{
    static auto* instance = new sStore();
    return *instance;
}

} // namespace

void cAnatomicalStructureDatabaseStore::addAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database)
{
    if (database == nullptr)
        return;
    sStore& s = store();
    zebCore::cLockGuard guard(&s.mutex);
    s.databases.emplace_back(database);
}

cAnatomicalStructureDatabase* cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(
    const zebCore::cString* identifier)
{
    if (identifier == nullptr)
        return nullptr;
    sStore& s = store();
    std::vector<zebTypes::tPointer<cAnatomicalStructureDatabase>> databases;
    {
        zebCore::cLockGuard guard(&s.mutex);
        databases = s.databases;
    }
    for (const auto& database : databases) {
        const zebCore::cString* own = database->getIdentifier();
        if (own != nullptr && own->equals(*identifier))
            return database.get();
    }
    return nullptr;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureDatabaseStore, ZEB_NO_FACTORY, zebCore::cObject)
