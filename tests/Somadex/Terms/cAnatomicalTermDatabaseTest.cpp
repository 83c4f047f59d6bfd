/*
 * Checks the term, the term database and its proxy as plain objects, without XML. A database keeps
 * a list of terms and a map from id to term, and listens to the list so that the map follows later
 * changes. Much of what is checked here is when the two agree and when they may differ. The proxy
 * passes calls on to a target database but has a language of its own. Generic property access must
 * give the same results as the named setters.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cNumber.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseProxy.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;
using termsTest::nameOf;
using termsTest::term;
using termsTest::termList;

namespace {

class AnatomicalTermDatabaseTest : public termsTest::PoolFixture
{
};

TEST_F(AnatomicalTermDatabaseTest, ANewTermHasNoIdAndEmptyNamesThatRefuseNull)
{
    zebTypes::tPointer<cAnatomicalTerm> made(new cAnatomicalTerm());
    EXPECT_EQ(made->getId(), nullptr);
    EXPECT_TRUE(made->getName()->isEmpty());
    EXPECT_TRUE(made->getExtendedName()->isEmpty());
    EXPECT_TRUE(made->toString().isEmpty());
    // Null is refused with false and the old text stays, so a term's names can be used without a
    // null check.
    EXPECT_FALSE(made->setName(nullptr));
    EXPECT_FALSE(made->setExtendedName(nullptr));
    EXPECT_NE(made->getName(), nullptr);

    made->setName(new cString("Femur"));
    EXPECT_EQ(made->toString().toStdString(), "Femur");
    // A number is no name: refused; a string is no id: the id is cleared.
    made->setId(new cNumber<int>(4));
    EXPECT_FALSE(made->setPropertyValue(cAnatomicalTerm::NAME_PROPERTY, new cNumber<int>(3)));
    EXPECT_EQ(made->getName()->toStdString(), "Femur");
    // The two properties treat a wrong type differently: a name refuses it, while the id takes it
    // as null and reports success.
    EXPECT_TRUE(made->setPropertyValue(cAnatomicalTerm::ID_PROPERTY, new cString("x")));
    EXPECT_EQ(made->getId(), nullptr);
    EXPECT_EQ(made->getPropertyValue(cAnatomicalTerm::NAME_PROPERTY), made->getName());
}

TEST_F(AnatomicalTermDatabaseTest, ANewDatabaseIsEnglishEmptyAndFindsNothing)
{
    zebTypes::tPointer<cAnatomicalTermDatabase> database(new cAnatomicalTermDatabase());
    // Unlike a term's names, these texts start as null. The list exists from the start but is
    // empty.
    EXPECT_EQ(database->getName(), nullptr);
    EXPECT_EQ(database->getIdentifier(), nullptr);
    EXPECT_EQ(database->getLeft(), nullptr);
    EXPECT_EQ(database->getRight(), nullptr);
    EXPECT_EQ(database->getLanguage(), cLanguage::ENGLISH.get());
    EXPECT_EQ(database->getAnatomicalTerms()->size(), 0);
    EXPECT_EQ(database->getAnatomicalTerm(0), nullptr);
    EXPECT_TRUE(database->toString().isEmpty());

    // Terms added to the constructor's list are not followed.
    database->getAnatomicalTerms()->add(term(3, "Skull"));
    // The term is in the list, yet the lookup fails, because the database starts to listen when a
    // list is installed with setAnatomicalTerms.
    EXPECT_EQ(nameOf(database.get(), 3), "-");

    // A name and a language cannot be cleared, whereas the texts for left and right and the
    // identifier can.
    EXPECT_FALSE(database->setName(nullptr));
    EXPECT_FALSE(database->setLanguage(nullptr));
    EXPECT_EQ(database->getLanguage(), cLanguage::ENGLISH.get());
    database->setLeft(new cString("Left"));
    EXPECT_TRUE(database->setLeft(nullptr));
    EXPECT_EQ(database->getLeft(), nullptr);
    EXPECT_TRUE(database->setIdentifier(nullptr));
}

TEST_F(AnatomicalTermDatabaseTest, TheLastTermOfAnIdIsFiledAndTheMapFollowsTheList)
{
    zebTypes::tPointer<cAnatomicalTermDatabase> database(new cAnatomicalTermDatabase());
    cAnatomicalTerm* firstFive = term(5, "five a");
    // Neither a term without an id nor a null entry can be filed; both may stand in the list and
    // are passed over.
    cAnatomicalTerm* noId = new cAnatomicalTerm();
    zebTypes::tPointer<cArrayList<cAnatomicalTerm*>> list(
        termList({firstFive, term(7, "seven"), nullptr, noId, term(5, "five b")}));
    database->setAnatomicalTerms(list.get());
    // Filing runs in list order, so the second term with id 5 replaces the first in the map.
    EXPECT_EQ(nameOf(database.get(), 5), "five b");
    EXPECT_EQ(nameOf(database.get(), 7), "seven");
    EXPECT_EQ(nameOf(database.get(), 6), "-");

    list->add(term(9, "nine"));
    EXPECT_EQ(nameOf(database.get(), 9), "nine");
    // A replacement drops the old term's entry and files the new one.
    list->set(1, term(8, "eight"));
    // Index 1 held "seven", so its entry goes and 8 takes its place.
    EXPECT_EQ(nameOf(database.get(), 7), "-");
    EXPECT_EQ(nameOf(database.get(), 8), "eight");
    // Removing the first 5 drops the entry under 5 although "five b" still carries it.
    list->removeAt(0);
    // The entry is dropped by id, without a search for another term that has it. Installing the
    // list again, as below, files "five b" anew.
    EXPECT_EQ(nameOf(database.get(), 5), "-");

    // A term keeps the value it was filed under.
    database->setAnatomicalTerms(list.get());
    // Changing the number inside the id sends no list event, so the map still has this term under
    // 9 and knows nothing of 19.
    database->getAnatomicalTerm(9)->getId()->set(19);
    EXPECT_EQ(nameOf(database.get(), 9), "nine");
    EXPECT_EQ(nameOf(database.get(), 19), "-");

    // Null leaves the database without a list and with an empty map.
    database->setAnatomicalTerms(nullptr);
    EXPECT_EQ(database->getAnatomicalTerms(), nullptr);
    EXPECT_EQ(nameOf(database.get(), 8), "-");
    // No longer followed.
    list->add(term(30, "thirty"));
    EXPECT_EQ(nameOf(database.get(), 30), "-");
}

// Counts how often the database hears of one change.
class cCountingDatabase : public cAnatomicalTermDatabase
{
public:
    // Counts first, then passes the event on; without the call to the base class the map would not
    // learn of the new term.
    void listChanged(cListEvent<cAnatomicalTerm*>* event) override
    {
        ++changes;
        cAnatomicalTermDatabase::listChanged(event);
    }
    int changes = 0;
};

TEST_F(AnatomicalTermDatabaseTest, InstallingTheSameListAgainKeepsOneRegistration)
{
    zebTypes::tPointer<cCountingDatabase> database(new cCountingDatabase());
    zebTypes::tPointer<cArrayList<cAnatomicalTerm*>> list(termList({term(1, "one")}));
    database->setAnatomicalTerms(list.get());
    // Were the database registered twice, the one add below would be counted as 2 changes.
    database->setAnatomicalTerms(list.get());
    list->add(term(2, "two"));
    EXPECT_EQ(database->changes, 1);
    EXPECT_EQ(nameOf(database.get(), 2), "two");
}

TEST_F(AnatomicalTermDatabaseTest, PropertiesReachTheVirtualAccessors)
{
    zebTypes::tPointer<cAnatomicalTermDatabase> database(new cAnatomicalTermDatabase());
    EXPECT_TRUE(database->setPropertyValue(cAnatomicalTermDatabase::NAME_PROPERTY, new cString("Terms")));
    EXPECT_EQ(database->toString().toStdString(), "Terms");
    // A number is no name, so the property refuses it just as it does for a term.
    EXPECT_FALSE(database->setPropertyValue(cAnatomicalTermDatabase::NAME_PROPERTY, new cNumber<int>(1)));
    EXPECT_TRUE(database->setPropertyValue(cAnatomicalTermDatabase::ANATOMICAL_TERMS_PROPERTY,
                                           termList({term(4, "four")})));
    // Setting the list by property files its terms as well, so the lookup works at once.
    EXPECT_EQ(nameOf(database.get(), 4), "four");
    EXPECT_TRUE(database->setPropertyValue(cAnatomicalTermDatabase::RIGHT_PROPERTY, new cString("derecho")));
    EXPECT_EQ(dynamic_cast<cString*>(database->getPropertyValue(cAnatomicalTermDatabase::RIGHT_PROPERTY))
                  ->toStdString(),
              "derecho");
}

TEST_F(AnatomicalTermDatabaseTest, AProxyForwardsToItsTargetButKeepsItsLanguage)
{
    // Without a target the proxy finds nothing, and its setters return false because there is
    // nowhere to store the value.
    zebTypes::tPointer<cAnatomicalTermDatabaseProxy> proxy(new cAnatomicalTermDatabaseProxy());
    EXPECT_EQ(proxy->getAnatomicalTerm(1), nullptr);
    EXPECT_EQ(proxy->getName(), nullptr);
    EXPECT_FALSE(proxy->setName(new cString("x")));
    EXPECT_FALSE(proxy->setPropertyValue(cAnatomicalTermDatabase::NAME_PROPERTY, new cString("x")));
    EXPECT_TRUE(proxy->toString().isEmpty());

    zebTypes::tPointer<cAnatomicalTermDatabase> spanish(new cAnatomicalTermDatabase());
    spanish->setLanguage(cLanguage::SPANISH.get());
    spanish->setLeft(new cString("izquierdo"));
    spanish->setAnatomicalTerms(termList({term(1106, "Pulmón")}));
    proxy->setAnatomicalTermDatabase(spanish.get());
    EXPECT_EQ(nameOf(proxy.get(), 1106), "Pulmón");
    // The same object comes back, not an equal text.
    EXPECT_EQ(proxy->getLeft(), spanish->getLeft());
    // The language is not passed on in either direction: the proxy stays English over a Spanish
    // target, and setting it to Japanese leaves the target Spanish.
    EXPECT_EQ(proxy->getLanguage(), cLanguage::ENGLISH.get());
    proxy->setName(new cString("Términos"));
    EXPECT_EQ(spanish->getName()->toStdString(), "Términos");
    EXPECT_EQ(proxy->toString().toStdString(), "Términos");
    proxy->setLanguage(cLanguage::JAPANESE.get());
    EXPECT_EQ(spanish->getLanguage(), cLanguage::SPANISH.get());
    // The proxy answers this property itself, with its target; the name property below is passed
    // on to that target.
    EXPECT_EQ(proxy->getPropertyValue(cAnatomicalTermDatabaseProxy::ANATOMICAL_TERM_DATABASE_PROPERTY),
              spanish.get());
    EXPECT_EQ(proxy->getPropertyValue(cAnatomicalTermDatabase::NAME_PROPERTY), spanish->getName());

    // A proxy of a proxy answers as the database at the end of the chain.
    zebTypes::tPointer<cAnatomicalTermDatabaseProxy> outer(new cAnatomicalTermDatabaseProxy());
    outer->setAnatomicalTermDatabase(proxy.get());
    // The lookup goes from outer to proxy to the Spanish database, one step per proxy.
    EXPECT_EQ(nameOf(outer.get(), 1106), "Pulmón");
    // A chain back to the proxy itself would forward for ever: refused.
    EXPECT_FALSE(proxy->setAnatomicalTermDatabase(outer.get()));
    // Refused both through outer, which already leads to this proxy, and directly. A refusal
    // leaves the earlier target in place.
    EXPECT_FALSE(proxy->setAnatomicalTermDatabase(proxy.get()));
    EXPECT_EQ(proxy->getAnatomicalTermDatabase(), spanish.get());

    // Something that is no database clears the target.
    EXPECT_TRUE(proxy->setPropertyValue(cAnatomicalTermDatabaseProxy::ANATOMICAL_TERM_DATABASE_PROPERTY,
                                        new cString("x")));
    // As with a term's id, a value of the wrong type counts as null and the call succeeds.
    EXPECT_EQ(proxy->getAnatomicalTermDatabase(), nullptr);
}

} // namespace
