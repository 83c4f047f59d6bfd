/*
 * Checks the database that joins two term databases by id, normally a localised one as database 1
 * and the English one as database 2. Each joined entry keeps a term from either side: its id and
 * name come from term 1, and its text shows both names with " - " between them. The join is made
 * on construction and again when either database is set, so the tests look at the entries after
 * each such step. The last test takes a single joined term through its text forms without any
 * database.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Collections/cArrayList.h"
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;
using termsTest::nameOf;
using termsTest::term;
using termsTest::termList;

namespace {

class MultilingualTermsTest : public termsTest::PoolFixture
{
protected:
    static cAnatomicalTermDatabase* database(const cLanguage* language,
                                             std::initializer_list<cAnatomicalTerm*> terms)
    {
        auto* made = new cAnatomicalTermDatabase();
        made->setLanguage(language);
        made->setAnatomicalTerms(termList(terms));
        return made;
    }
    static std::string textOf(const cAnatomicalTermDatabase* joined, int id)
    {
        // "-" stands for an id that is not in the join, as opposed to a term with an empty text.
        const cAnatomicalTerm* found = joined->getAnatomicalTerm(id);
        return found != nullptr ? found->toString().toStdString() : "-";
    }
};

TEST_F(MultilingualTermsTest, JoinsByIdWithEnglishFallback)
{
    // These two are kept by pointer to show that the joined term refers to the given terms and not
    // to copies.
    cAnatomicalTerm* pulmon = term(1106, "Pulmón");
    cAnatomicalTerm* lung = term(1106, "Lung");
    // The sides share ids 1101 and 1106, while 1900 is only Spanish and 1139 only English, which
    // makes four entries. The Spanish list is out of order, so the ascending order checked below
    // has to come from the join.
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> joined(new cMultilingualAnatomicalTermDatabase(
        database(cLanguage::SPANISH.get(), {term(1900, "Regiones"), pulmon, term(1101, "Piel")}),
        database(cLanguage::ENGLISH.get(), {term(1101, "Skin"), lung, term(1139, "L1 vertebra")})));

    // The lookup is declared to return a plain term; the cast shows that the entry really is a
    // joined one with two sides.
    auto* both = dynamic_cast<cMultilingualAnatomicalTerm*>(joined->getAnatomicalTerm(1106));
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->getAnatomicalTerm1(), pulmon);
    EXPECT_EQ(both->getAnatomicalTerm2(), lung);
    // The id and names are term 1's own objects.
    EXPECT_EQ(both->getName(), pulmon->getName());
    EXPECT_EQ(both->getId(), pulmon->getId());
    EXPECT_EQ(textOf(joined.get(), 1106), "Pulmón - Lung");
    // Only in English: the English term stands as term 1.
    EXPECT_EQ(nameOf(joined.get(), 1139), "L1 vertebra");
    // With one side only, the text is that name alone, without a separator.
    EXPECT_EQ(textOf(joined.get(), 1139), "L1 vertebra");
    // Only in Spanish: no term 2.
    EXPECT_EQ(textOf(joined.get(), 1900), "Regiones");
    EXPECT_EQ(nameOf(joined.get(), 1101), "Piel");

    // One term per id, in ascending id order.
    std::string ids;
    for (auto it = joined->getAnatomicalTerms()->begin(); it.isValid(); it.next())
        ids += std::to_string(it.current()->getId()->get()) + " ";
    EXPECT_EQ(ids, "1101 1106 1139 1900 ");
    EXPECT_EQ(joined->getName(), nullptr);
    EXPECT_EQ(joined->getLeft(), nullptr);
    // The joined database reports English although database 1 is Spanish; it doesn't take over the
    // language of database 1.
    EXPECT_EQ(joined->getLanguage(), cLanguage::ENGLISH.get());
}

TEST_F(MultilingualTermsTest, RepeatedIdsEmptyNamesAndEmptyDatabases)
{
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> joined(new cMultilingualAnatomicalTermDatabase(
        database(cLanguage::SPANISH.get(), {term(5, "cinco a"), term(5, "cinco b"), term(6, "")}),
        database(cLanguage::ENGLISH.get(), {term(5, "five a"), term(5, "five b"), term(6, "six")})));
    // Within one database the last term of a repeated id wins, so "cinco a" and "five a" are
    // dropped and one entry is left. The info database does the opposite and returns the first.
    EXPECT_EQ(textOf(joined.get(), 5), "cinco b - five b");
    // An empty localised name is still the name: no fallback.
    EXPECT_EQ(nameOf(joined.get(), 6), "");
    // Term 1 exists, so the separator is written even after its empty name: "" then " - " then
    // "six".
    EXPECT_EQ(textOf(joined.get(), 6), " - six");

    // An empty database 1 still allows the join, unlike a missing one, and the English term stands
    // alone.
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> english(new cMultilingualAnatomicalTermDatabase(
        new cAnatomicalTermDatabase(), database(cLanguage::ENGLISH.get(), {term(3, "Skull")})));
    EXPECT_EQ(textOf(english.get(), 3), "Skull");

    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> empty(
        new cMultilingualAnatomicalTermDatabase(new cAnatomicalTermDatabase(), new cAnatomicalTermDatabase()));
    // Joining nothing gives an empty list, not a null one.
    EXPECT_EQ(empty->getAnatomicalTerms()->size(), 0);
    EXPECT_EQ(empty->getAnatomicalTerm(3), nullptr);
}

TEST_F(MultilingualTermsTest, TheLocalisedDatabaseIsNeverJoinedWithItself)
{
    cAnatomicalTermDatabase* spanish = database(cLanguage::SPANISH.get(), {term(1106, "Pulmón")});
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> same(
        new cMultilingualAnatomicalTermDatabase(spanish, spanish));
    // Joined with itself, the term would read "Pulmón - Pulmón".
    EXPECT_EQ(textOf(same.get(), 1106), "Pulmón");
    // The same file read twice: two objects of one language.
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> twice(new cMultilingualAnatomicalTermDatabase(
        spanish, database(cLanguage::SPANISH.get(), {term(1106, "Pulmón")})));
    // The check has to compare languages, since two separate objects would pass a comparison of
    // addresses.
    EXPECT_EQ(textOf(twice.get(), 1106), "Pulmón");
    // A US English file is joined with the English one.
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> us(new cMultilingualAnatomicalTermDatabase(
        database(cLanguage::ENGLISH_US.get(), {term(1, "Color")}),
        database(cLanguage::ENGLISH.get(), {term(1, "Colour")})));
    // US English and English are different languages to this check, so both names appear.
    EXPECT_EQ(textOf(us.get(), 1), "Color - Colour");
}

TEST_F(MultilingualTermsTest, SettingEitherDatabaseJoinsAnew)
{
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> joined(new cMultilingualAnatomicalTermDatabase());
    EXPECT_EQ(joined->getAnatomicalTerms()->size(), 0);
    cAnatomicalTermDatabase* english = database(cLanguage::ENGLISH.get(), {term(1, "one")});
    joined->setAnatomicalTermDatabase2(english);
    // Database 2 alone gives no entries, not even English ones; the join waits for database 1.
    EXPECT_EQ(joined->getAnatomicalTerm(1), nullptr);
    joined->setAnatomicalTermDatabase1(database(cLanguage::SPANISH.get(), {term(1, "uno")}));
    cAnatomicalTerm* first = joined->getAnatomicalTerm(1);
    EXPECT_EQ(first->toString().toStdString(), "uno - one");

    // The database already held joins again, with new term objects.
    english->getAnatomicalTerms()->add(term(2, "two"));
    // The pointer is the one already held, but its list has grown by id 2. A setter that skipped
    // an unchanged value would leave that term out of the join.
    joined->setAnatomicalTermDatabase2(english);
    EXPECT_NE(joined->getAnatomicalTerm(1), first);
    EXPECT_EQ(nameOf(joined.get(), 2), "two");
    EXPECT_EQ(joined->getPropertyValue(cMultilingualAnatomicalTermDatabase::ANATOMICAL_TERM_DATABASE_2), english);

    // Without database 1 the last join stays.
    joined->setAnatomicalTermDatabase1(nullptr);
    EXPECT_EQ(nameOf(joined.get(), 2), "two");
    // Setting by property joins too, and it uses the database 2 still held: id 2 now has "dos"
    // from the new database and "two" from the term added above.
    EXPECT_TRUE(joined->setPropertyValue(cMultilingualAnatomicalTermDatabase::ANATOMICAL_TERM_DATABASE_1,
                                         database(cLanguage::SPANISH.get(), {term(2, "dos")})));
    EXPECT_EQ(textOf(joined.get(), 2), "dos - two");
}

TEST_F(MultilingualTermsTest, TermTextForms)
{
    zebTypes::tPointer<cMultilingualAnatomicalTerm> none(new cMultilingualAnatomicalTerm());
    EXPECT_EQ(none->getAnatomicalTerm1(), nullptr);
    EXPECT_TRUE(none->toString().isEmpty());
    none->setAnatomicalTerm2(term(4, "Brain"));
    // Term 2 alone gives the text without a separator, yet the id below stays null because it is
    // taken from term 1 only.
    EXPECT_EQ(none->toString().toStdString(), "Brain");
    EXPECT_EQ(none->getId(), nullptr);
    none->setPropertyValue(cMultilingualAnatomicalTerm::ANATOMICAL_TERM_1, term(4, "Encéfalo"));
    EXPECT_EQ(none->toString().toStdString(), "Encéfalo - Brain");
    // The id appears as soon as term 1 is set, and it goes again when term 1 does.
    EXPECT_EQ(none->getId()->get(), 4);
    // Something that is no term: no term 1, no id, empty names.
    none->setPropertyValue(cMultilingualAnatomicalTerm::ANATOMICAL_TERM_1, new cString("x"));
    EXPECT_EQ(none->getAnatomicalTerm1(), nullptr);
    EXPECT_EQ(none->getId(), nullptr);
    // The name is an empty string object and not null, whereas the id is null.
    EXPECT_TRUE(none->getName()->isEmpty());
}

} // namespace
