/*
 * Reads the terms and info-set files of the demo body from disk and checks that they parse and fit
 * together. The files go through the same reading helpers as the texts written out in other tests,
 * so a failure here can come from the data as well as from the reader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;
using termsTest::nameOf;

namespace {

// Gives the whole file as a string. Binary mode keeps its bytes as they are, and a file that
// cannot be opened gives an empty string instead of an error, so a wrong path shows up later, in
// the callers' assertions.
std::string fileText(const std::string& relative)
{
    std::ifstream in(std::string(ZEB_DEMOBODY_TINY_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoBodyTermsTest : public termsTest::PoolFixture
{
};

// The synthetic body's terms files, read by this area's reader and joined as at start-up.
TEST_F(DemoBodyTermsTest, SpanishTermsJoinWithEnglish)
{
    zebTypes::tPointer<cAnatomicalTermDatabase> spanish(
        termsTest::readObject<cAnatomicalTermDatabase>(fileText("es.lproj/SomadexTerms.xml")));
    zebTypes::tPointer<cAnatomicalTermDatabase> english(
        termsTest::readObject<cAnatomicalTermDatabase>(fileText("English.lproj/SomadexTerms.xml")));
    ASSERT_NE(spanish.get(), nullptr);
    ASSERT_NE(english.get(), nullptr);
    EXPECT_EQ(spanish->getLanguage(), cLanguage::SPANISH.get());
    EXPECT_EQ(english->getLanguage(), cLanguage::ENGLISH.get());
    EXPECT_EQ(spanish->getLeft()->toStdString(), "izquierdo");
    EXPECT_EQ(nameOf(english.get(), 1106), "Lung");

    zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> joined(
        new cMultilingualAnatomicalTermDatabase(spanish.get(), english.get()));
    EXPECT_EQ(joined->getAnatomicalTerm(1106)->toString().toStdString(), "Pulmón - Lung");
    // L1 to L5 exist in English only.
    for (int id = 1139; id <= 1143; ++id) {
        ASSERT_NE(joined->getAnatomicalTerm(id), nullptr) << id;
        // The pointers are compared, not the texts: for a term found in English alone, the joined
        // term hands out the English term's own name object.
        EXPECT_EQ(joined->getAnatomicalTerm(id)->getName(), english->getAnatomicalTerm(id)->getName());
    }
    // The sizes agree if ids found in both languages are joined into one term and Spanish brings
    // none that English lacks.
    EXPECT_EQ(joined->getAnatomicalTerms()->size(), english->getAnatomicalTerms()->size());
}

TEST_F(DemoBodyTermsTest, TermInfoSetsRead)
{
    cList<zebIO::cNamedObject*>* results = termsTest::readResults(fileText("TermInfoSets.xml"));
    ASSERT_NE(results, nullptr);
    // The order of the results counts: the set named Overview has to come first.
    ASSERT_EQ(results->size(), 2);
    auto* overview = dynamic_cast<cAnatomicalTermInfoSet*>(results->get(0)->getObject());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->getName()->toStdString(), "Overview");
    ASSERT_NE(overview->getAnatomicalTermInfoDatabase(), nullptr);
    ASSERT_NE(overview->getExtendedAnatomicalTermInfoDatabase(), nullptr);
    const cAnatomicalTermInfo* skin = overview->getAnatomicalTermInfoDatabase()->getAnatomicalTermInfo(1101);
    ASSERT_NE(skin, nullptr);
    // With 0 as the start, rfind can match at the very beginning alone, so this tests for a
    // prefix; the rest of the text is left open.
    EXPECT_EQ(skin->toString().toStdString().rfind("Skin", 0), 0u);
}

} // namespace
