/*
 * Feeds XML texts to the reader of term databases and checks what it makes of them, from whole
 * documents down to odd ids, names and nesting. The fixture's helpers wrap a fragment in the root
 * element, so that a case states just the part it is about. The text then passes through the
 * shared reading helpers, which give back the database or null when no handler takes the root.
 * Lookups by id go through nameOf, which gives "-" when the database has no such term.
 */
#include <gtest/gtest.h>

#include <string>

#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;
using termsTest::nameOf;
using termsTest::readObject;
using termsTest::readResults;

namespace {

class TermDatabaseXMLTest : public termsTest::PoolFixture
{
protected:
    // The attributes are put straight after the element's name, so they must begin with a space,
    // as in " xml:lang=\"ja\"".
    static cAnatomicalTermDatabase* read(const std::string& body, const std::string& attributes = "")
    {
        return readObject<cAnatomicalTermDatabase>("<AnatomicalTermDatabase" + attributes + ">" + body +
                                                   "</AnatomicalTermDatabase>");
    }
    // The database's term for one "AnatomicalTerm" with the given children.
    static cAnatomicalTerm* readTerm(const std::string& children)
    {
        // Null comes back if the document gave no database; otherwise the list's first term is
        // returned, found by position because some cases have no usable id.
        cAnatomicalTermDatabase* database =
            read("<AnatomicalTerms><AnatomicalTerm>" + children + "</AnatomicalTerm></AnatomicalTerms>");
        return database != nullptr ? database->getAnatomicalTerms()->get(0) : nullptr;
    }
};

// Three terms, of which 1111 alone has an extended name.
const char* const ENGLISH = R"(<?xml version="1.0" encoding="UTF-8"?>
<AnatomicalTermDatabase xml:lang="en">
  <Name>Somadex terms</Name>
  <Identifier>net.halvane.somadex.synthetic</Identifier>
  <Left>Left</Left>
  <Right>Right</Right>
  <AnatomicalTerms>
    <AnatomicalTerm><Id>1106</Id><Name>Lung</Name></AnatomicalTerm>
    <AnatomicalTerm><Id>1111</Id><Name>Femur</Name><ExtendedName>Femur (thigh bone)</ExtendedName></AnatomicalTerm>
    <AnatomicalTerm><Id>1139</Id><Name>Lumbar vertebra L1</Name></AnatomicalTerm>
  </AnatomicalTerms>
</AnatomicalTermDatabase>)";

// Leaves out the name, the identifier and term 1139, so that the join has something to take from
// English.
const char* const SPANISH = R"(<?xml version="1.0" encoding="UTF-8"?>
<AnatomicalTermDatabase xml:lang="es">
  <Left>izquierdo</Left><Right>derecho</Right>
  <AnatomicalTerms>
    <AnatomicalTerm><Id>1106</Id><Name>Pulmón</Name></AnatomicalTerm>
    <AnatomicalTerm><Id>1111</Id><Name>Fémur</Name></AnatomicalTerm>
  </AnatomicalTerms>
</AnatomicalTermDatabase>)";

TEST_F(TermDatabaseXMLTest, ReadsATermsFile)
{
    // readResults gives the list of named objects as the reader returns it, so the name given to
    // the result can be checked along with its content.
    cList<zebIO::cNamedObject*>* results = readResults(ENGLISH);
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->get(0)->getName()->toStdString(), "anatomical term database");
    EXPECT_EQ(results->get(0)->getCertificate(), nullptr);
    auto* database = dynamic_cast<cAnatomicalTermDatabase*>(results->get(0)->getObject());
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->getName()->toStdString(), "Somadex terms");
    EXPECT_EQ(database->getIdentifier()->toStdString(), "net.halvane.somadex.synthetic");
    EXPECT_EQ(database->getLeft()->toStdString(), "Left");
    EXPECT_EQ(database->getLanguage(), cLanguage::ENGLISH.get());
    EXPECT_EQ(nameOf(database, 1111), "Femur");
    EXPECT_EQ(database->getAnatomicalTerm(1111)->getExtendedName()->toStdString(), "Femur (thigh bone)");
    // A term without an ExtendedName element has an empty text there, not null.
    EXPECT_TRUE(database->getAnatomicalTerm(1106)->getExtendedName()->isEmpty());
}

TEST_F(TermDatabaseXMLTest, SpanishJoinedWithEnglishFallsBackToEnglish)
{
    zebTypes::tPointer<cAnatomicalTermDatabase> spanish(readObject<cAnatomicalTermDatabase>(SPANISH));
    zebTypes::tPointer<cAnatomicalTermDatabase> english(readObject<cAnatomicalTermDatabase>(ENGLISH));
    ASSERT_NE(spanish.get(), nullptr);
    EXPECT_EQ(spanish->getLanguage(), cLanguage::SPANISH.get());
    // A name missing from the file stays null on the database, unlike the texts of a term.
    EXPECT_EQ(spanish->getName(), nullptr);
    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> joined(
        new cMultilingualAnatomicalTermDatabase(spanish.get(), english.get()));
    // A joined term's toString shows both names, first database first, while its getName gives the
    // first one alone. For 1139, which Spanish lacks, both give the English name without a
    // separator.
    EXPECT_EQ(joined->getAnatomicalTerm(1106)->toString().toStdString(), "Pulmón - Lung");
    EXPECT_EQ(nameOf(joined.get(), 1111), "Fémur");
    EXPECT_EQ(nameOf(joined.get(), 1139), "Lumbar vertebra L1");
    EXPECT_EQ(joined->getAnatomicalTerm(1139)->toString().toStdString(), "Lumbar vertebra L1");
    EXPECT_EQ(joined->getAnatomicalTermDatabase1()->getLeft()->toStdString(), "izquierdo");
}

TEST_F(TermDatabaseXMLTest, AnEmptyDocumentGivesAnEmptyEnglishDatabase)
{
    // With nothing in the root the database is still made: texts are null, the list is empty but
    // not null, and the language is English.
    cAnatomicalTermDatabase* database = read("");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->getLanguage(), cLanguage::ENGLISH.get());
    EXPECT_EQ(database->getName(), nullptr);
    EXPECT_EQ(database->getRight(), nullptr);
    EXPECT_EQ(database->getAnatomicalTerms()->size(), 0);
}

TEST_F(TermDatabaseXMLTest, OnlyTheExactRootIsAccepted)
{
    // The root must match in case and carry no namespace prefix, even one properly declared. A
    // refused root gives null instead of an empty result list.
    for (const char* text : {"<anatomicalTermDatabase/>", "<ANATOMICALTERMDATABASE/>",
                             "<s:AnatomicalTermDatabase xmlns:s=\"urn:x\"/>", "<ColorTables/>"})
        EXPECT_EQ(readResults(text), nullptr) << text;
    zebTypes::tPointer<cAnatomicalTermDatabaseXMLDeserializerHandler> handler(
        new cAnatomicalTermDatabaseXMLDeserializerHandler());
    // Called directly, the handler answers null input with false and null.
    EXPECT_FALSE(handler->accepts(nullptr));
    EXPECT_EQ(handler->deserialize(nullptr, nullptr, false, nullptr), nullptr);
}

TEST_F(TermDatabaseXMLTest, LanguageCodes)
{
    struct Case
    {
        const char* attributes;
        const cLanguage* language;
    };
    // Case does not matter in a code, so EN is English, and a region gives a language of its own,
    // as en-US does. An unknown code, an empty one and a missing attribute all end as English.
    const Case cases[] = {{" xml:lang=\"ja\"", cLanguage::JAPANESE.get()},
                          {" xml:lang=\"en-US\"", cLanguage::ENGLISH_US.get()},
                          {" xml:lang=\"es-MX\"", cLanguage::SPANISH_MEXICO.get()},
                          {" xml:lang=\"EN\"", cLanguage::ENGLISH.get()},
                          {" xml:lang=\"xx\"", cLanguage::ENGLISH.get()},
                          {" xml:lang=\"\"", cLanguage::ENGLISH.get()},
                          {"", cLanguage::ENGLISH.get()}};
    for (const Case& c : cases) {
        cAnatomicalTermDatabase* database = read("", c.attributes);
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->getLanguage(), c.language) << c.attributes;
    }
}

TEST_F(TermDatabaseXMLTest, IdTexts)
{
    struct Case
    {
        const char* text;
        int id;
    };
    // Surrounding blanks and a plus sign are accepted, and reading stops at the first character
    // that is no digit: "12abc" gives 12 and "0x1F" gives 0. Values beyond the range of int are
    // held at its limits. The lowest int is written as a subtraction because 2147483648 alone does
    // not fit in an int.
    const Case cases[] = {{"12", 12},       {" 12 ", 12},         {"+12", 12},          {"12abc", 12},
                          {"-3", -3},       {"", 0},              {"   ", 0},           {"abc", 0},
                          {"0x1F", 0},      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases) {
        cAnatomicalTerm* found = readTerm(std::string("<Id>") + c.text + "</Id>");
        ASSERT_NE(found, nullptr);
        // An Id element that is empty or has no digits still gives an id object, with the value 0.
        // The id stays null when the element is missing, as the last check shows.
        ASSERT_NE(found->getId(), nullptr) << c.text;
        EXPECT_EQ(found->getId()->get(), c.id) << c.text;
    }
    cAnatomicalTerm* noId = readTerm("<Name>x</Name>");
    ASSERT_NE(noId, nullptr);
    EXPECT_EQ(noId->getId(), nullptr);
}

TEST_F(TermDatabaseXMLTest, NameTexts)
{
    struct Case
    {
        const char* element;
        const char* name;
    };
    // The name is the element's first direct piece of text, with its blanks kept. A comment ends
    // that piece, so "Lu" is left of "Lung"; CDATA does not count as text; and text inside a child
    // element is passed over. Of two Name elements the later one wins.
    const Case cases[] = {{"<Name>  Lung  </Name>", "  Lung  "},
                          {"<Name/>", ""},
                          {"<Name>Lu<!-- c -->ng</Name>", "Lu"},
                          {"<Name><![CDATA[Lung]]></Name>", ""},
                          {"<Name><b>x</b>Lung</Name>", "Lung"},
                          {"<Name>first</Name><Name>second</Name>", "second"}};
    for (const Case& c : cases) {
        cAnatomicalTerm* found = readTerm(c.element);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getName()->toStdString(), c.name) << c.element;
    }
    cAnatomicalTermDatabase* database = read("<Name>one</Name><Name>two</Name>");
    EXPECT_EQ(database->getName()->toStdString(), "two");
}

TEST_F(TermDatabaseXMLTest, StructureRules)
{
    // Terms count only as direct children of an AnatomicalTerms element that is itself a child of
    // the root. The loose term 2 and the nested term 6 are therefore skipped, leaving 5, 7 and 5
    // in the second list.
    cAnatomicalTermDatabase* database = read(
        "<AnatomicalTerms><AnatomicalTerm><Id>1</Id><Name>a</Name></AnatomicalTerm></AnatomicalTerms>"
        "<AnatomicalTerm><Id>2</Id><Name>loose</Name></AnatomicalTerm>"
        "<AnatomicalTerms><AnatomicalTerm><Id>5</Id><Name>five a</Name></AnatomicalTerm>"
        "<Other><AnatomicalTerm><Id>6</Id></AnatomicalTerm></Other><Name>not read</Name>"
        "<AnatomicalTerm><Id>7</Id><Name>seven</Name></AnatomicalTerm>"
        "<AnatomicalTerm><Id>5</Id><Name>five b</Name></AnatomicalTerm></AnatomicalTerms>");
    ASSERT_NE(database, nullptr);
    // The second list replaced the first; document order kept; the last 5 filed.
    EXPECT_EQ(database->getAnatomicalTerms()->size(), 3);
    EXPECT_EQ(nameOf(database, 1), "-");
    EXPECT_EQ(nameOf(database, 2), "-");
    EXPECT_EQ(nameOf(database, 6), "-");
    EXPECT_EQ(nameOf(database, 5), "five b");
    // The one Name outside a term stands inside the list, where it is not taken for the database's
    // name.
    EXPECT_EQ(database->getName(), nullptr);
}

} // namespace
