#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabaseStore.h"

using namespace zebSomadex;

// Structure databases are made on the start-up thread while the main thread may already look
// databases up: the store loses none. (A database is named on the thread that made it, before
// it is shared; here that happens after the threads are done.)
TEST(AnatomicalStructureDatabaseStoreThreadsTest, DatabasesMadeOnThreadsAreFoundFromAnother)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    constexpr int threads = 3;
    constexpr int perThread = 50;
    std::atomic<bool> done{false};
    std::vector<std::thread> makers;
    std::vector<cAnatomicalStructureDatabase*> made(threads * perThread);
    for (int t = 0; t < threads; ++t)
        makers.emplace_back([t, &made] {
            zebCore::cPoolScope scope;
            for (int i = 0; i < perThread; ++i)
                made[static_cast<std::size_t>(t * perThread + i)] = new cAnatomicalStructureDatabase();
        });
    std::thread looker([&done] {
        zebCore::cPoolScope scope;
        zebTypes::tPointer<zebCore::cString> wanted(new zebCore::cString("threads.0"));
        while (!done.load())
            (void)cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(wanted.get());
    });
    for (auto& maker : makers)
        maker.join();
    done = true;
    looker.join();
    zebCore::cPoolScope scope;
    for (int n = 0; n < threads * perThread; ++n)
        made[static_cast<std::size_t>(n)]->setIdentifier(new zebCore::cString("threads." + std::to_string(n)));
    for (int n = 0; n < threads * perThread; ++n) {
        zebTypes::tPointer<zebCore::cString> identifier(new zebCore::cString("threads." + std::to_string(n)));
        cAnatomicalStructureDatabase* found = cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(identifier.get());
        EXPECT_EQ(found, made[static_cast<std::size_t>(n)]) << n;
    }
}
