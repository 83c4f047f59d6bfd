// The database manager: its three databases held by setter and by record, and the object
// databases by name.

#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace databaseManagerTest {

// The name has to be made of digits: atoi turns "7" into the id 7, which reads back as "7", while
// a word would become 0. The caller takes over the new database.
zebSomadex::cAnatomicalObjectDatabase* named(const char* name)
{
    // A database's name is the term of its name id: without a structure database, the id's digits.
    auto* database = new zebSomadex::cAnatomicalObjectDatabase();
    database->setNameId(new zebCore::cNumber<int>(std::atoi(name)));
    return database;
}

TEST(DatabaseManagerTest, HoldsItsDatabasesBySetterAndByRecord)
{
    // Declared first, so it is destroyed after the pointers that follow.
    anatomyTest::cPoolTest pool;
    tPointer<cDatabaseManager> manager(new cDatabaseManager());
    EXPECT_EQ(manager->getStructureDatabase(), nullptr);
    tPointer<zebSomadex::cAnatomicalStructureDatabase> structures(new zebSomadex::cAnatomicalStructureDatabase());
    EXPECT_TRUE(manager->setStructureDatabase(structures));
    // Setting the same database again also gives true, so the result does not tell whether
    // anything changed.
    EXPECT_TRUE(manager->setStructureDatabase(structures));
    EXPECT_EQ(manager->getPropertyValue(cDatabaseManager::STRUCTURE_DATABASE_PROPERTY), structures.get());
    // A value of another class counts as null.
    EXPECT_TRUE(manager->setPropertyValue(cDatabaseManager::STRUCTURE_DATABASE_PROPERTY, new zebCore::cString("x")));
    // The call reported true, yet the database held until now is gone: a value of the wrong class
    // clears the property, it is not refused.
    EXPECT_EQ(manager->getStructureDatabase(), nullptr);
    tPointer<zebSomadex::cAnatomicalTermDatabase> terms(new zebSomadex::cAnatomicalTermDatabase());
    manager->setPropertyValue(cDatabaseManager::TERM_DATABASE_PROPERTY, terms);
    EXPECT_EQ(manager->getTermDatabase(), terms.get());
    manager->setTermDatabase(nullptr);
    // Written by record and cleared by setter, the term database shows that both ways act on the
    // same value.
    EXPECT_EQ(manager->getPropertyValue(cDatabaseManager::TERM_DATABASE_PROPERTY), nullptr);
    const zebCore::cClass* c = zebCore::cClass::getClassForName(zebCore::cStringBase("Pelorin::cDatabaseManager"));
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->getProperty(zebCore::cStringBase("object databases")), nullptr);
}

TEST(DatabaseManagerTest, FindsTheFirstObjectDatabaseOfAName)
{
    anatomyTest::cPoolTest pool;
    tPointer<cDatabaseManager> manager(new cDatabaseManager());
    EXPECT_EQ(manager->getObjectDatabase(new zebCore::cString("7")), nullptr) << "no list";
    auto* list = new zebCore::cArrayList<zebSomadex::cAnatomicalObjectDatabase*>(0);
    tPointer<zebSomadex::cAnatomicalObjectDatabase> first(named("7"));
    tPointer<zebSomadex::cAnatomicalObjectDatabase> second(named("7"));
    tPointer<zebSomadex::cAnatomicalObjectDatabase> third(named("8"));
    // The order of adding matters: it alone decides which of the two databases named "7" is found.
    list->add(first);
    list->add(second);
    list->add(third);
    manager->setObjectDatabases(list);
    // Pointers are compared because the names are equal and could not tell the first database from
    // the second.
    EXPECT_EQ(manager->getObjectDatabase(new zebCore::cString("7")), first.get());
    EXPECT_EQ(manager->getObjectDatabase(new zebCore::cString("8")), third.get());
    EXPECT_EQ(manager->getObjectDatabase(new zebCore::cString("9")), nullptr);
}

} // namespace databaseManagerTest
