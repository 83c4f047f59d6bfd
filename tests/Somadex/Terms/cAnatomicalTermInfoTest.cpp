/*
 * Checks the infos of anatomical terms, the database that finds them by id and the set that holds
 * such databases. The tests go from the state of new objects through lookup and property access to
 * a whole set read from XML. Property calls are checked by their return value and by the state
 * they leave, because a refused value and a cleared one differ in both.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventProducer.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;

namespace {

class TermInfoTest : public termsTest::PoolFixture
{
protected:
    static cAnatomicalTermInfo* info(int id, const char* text) { return new cAnatomicalTermInfo(id, cString(text)); }
    static std::string textOf(const cAnatomicalTermInfoDatabase* database, int id)
    {
        // "-" stands for no info found, which keeps it apart from an info whose text is empty.
        const cAnatomicalTermInfo* found = database->getAnatomicalTermInfo(id);
        return found != nullptr ? found->toString().toStdString() : "-";
    }
};

TEST_F(TermInfoTest, NewObjects)
{
    zebTypes::tPointer<cAnatomicalTermInfo> made(new cAnatomicalTermInfo());
    // A new info has no id object at all, while its text is an empty string object that can be
    // called without a null check.
    EXPECT_EQ(made->getId(), nullptr);
    EXPECT_TRUE(made->getInfo()->isEmpty());
    zebTypes::tPointer<cAnatomicalTermInfoDatabase> database(new cAnatomicalTermInfoDatabase());
    EXPECT_EQ(database->getName(), nullptr);
    // Languages are compared by address: the getter is expected to return the shared constant
    // itself.
    EXPECT_EQ(database->getLanguage(), cLanguage::ENGLISH.get());
    EXPECT_EQ(database->getAnatomicalTermInfos()->size(), 0);
    EXPECT_EQ(database->getAnatomicalTermInfo(1), nullptr);
    EXPECT_EQ(info(3, "The skull.")->toString().toStdString(), "The skull.");
}

TEST_F(TermInfoTest, TheFirstInfoOfAnIdIsFound)
{
    zebTypes::tPointer<cAnatomicalTermInfoDatabase> database(new cAnatomicalTermInfoDatabase());
    auto* list = new cArrayList<cAnatomicalTermInfo*>(0);
    // A null entry and an info without an id stand ahead of the others, so the search has to step
    // over both before it reaches a match.
    list->add(nullptr);
    list->add(new cAnatomicalTermInfo());
    list->add(info(3, "first three"));
    list->add(info(8, "eight"));
    list->add(info(3, "second three"));
    database->setAnatomicalTermInfos(list);
    // Id 3 is at index 2 and again at index 4; the entry at index 2 is returned.
    EXPECT_EQ(textOf(database.get(), 3), "first three");
    EXPECT_EQ(textOf(database.get(), 8), "eight");
    EXPECT_EQ(textOf(database.get(), 5), "-");
    // Without a list the lookup finds nothing, as with an unknown id.
    database->setAnatomicalTermInfos(nullptr);
    EXPECT_EQ(textOf(database.get(), 3), "-");
}

TEST_F(TermInfoTest, LanguageIsAConstantProperty)
{
    zebTypes::tPointer<cAnatomicalTermInfoDatabase> database(new cAnatomicalTermInfoDatabase());
    // The language can't be cleared: null is refused and the current value stays.
    EXPECT_FALSE(database->setLanguage(nullptr));
    EXPECT_FALSE(database->setConstPropertyValue(cAnatomicalTermInfoDatabase::LANGUAGE_PROPERTY, new cString("es")));
    // Even a real language is refused here, because the property takes its value only through the
    // const setter. The cast is needed just to make the call compile.
    EXPECT_FALSE(database->setPropertyValue(cAnatomicalTermInfoDatabase::LANGUAGE_PROPERTY,
                                            const_cast<cLanguage*>(cLanguage::SPANISH.get())));
    EXPECT_EQ(database->getLanguage(), cLanguage::ENGLISH.get());
    EXPECT_TRUE(database->setConstPropertyValue(cAnatomicalTermInfoDatabase::LANGUAGE_PROPERTY,
                                                cLanguage::SPANISH.get()));
    EXPECT_EQ(database->getConstPropertyValue(cAnatomicalTermInfoDatabase::LANGUAGE_PROPERTY),
              cLanguage::SPANISH.get());
    // The non-const getter returns null although a language is set, so a caller can't get a
    // modifiable pointer to the shared constant.
    EXPECT_EQ(database->getPropertyValue(cAnatomicalTermInfoDatabase::LANGUAGE_PROPERTY), nullptr);
}

TEST_F(TermInfoTest, SetPropertiesAndWrongClasses)
{
    zebTypes::tPointer<cAnatomicalTermInfoSet> set(new cAnatomicalTermInfoSet());
    auto* normal = new cAnatomicalTermInfoDatabase();
    EXPECT_TRUE(set->setPropertyValue(cAnatomicalTermInfoSet::ANATOMICAL_TERM_INFO_DATABASE_PROPERTY, normal));
    EXPECT_EQ(set->getAnatomicalTermInfoDatabase(), normal);
    // A value of the wrong class is not refused as it is for the language: the call returns true
    // and the database held before is replaced by null.
    EXPECT_TRUE(set->setPropertyValue(cAnatomicalTermInfoSet::ANATOMICAL_TERM_INFO_DATABASE_PROPERTY,
                                      new cString("x")));
    EXPECT_EQ(set->getAnatomicalTermInfoDatabase(), nullptr);
    EXPECT_EQ(set->getExtendedAnatomicalTermInfoDatabase(), nullptr);
}

// Term-information sets come through the generic object XML.
TEST_F(TermInfoTest, ReadsATermInfoSetsDocument)
{
    // The language is written as the name of a constant in a source element, not as an object of
    // its own. The other values are child elements matched to their owner by the property
    // attribute.
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<SerializedObjects>
  <AnatomicalTermInfoSet namespace="Somadex" property="Overview">
    <String namespace="Core" property="name" value="Overview"/>
    <AnatomicalTermInfoDatabase namespace="Somadex" property="anatomical term info database">
      <String namespace="Core" property="name" value="Overview"/>
      <source property="language" value="zebCore::Language::SPANISH"/>
      <ArrayList namespace="Core" property="anatomical term infos" template="zebSomadex::cAnatomicalTermInfo*">
        <AnatomicalTermInfo namespace="Somadex">
          <Number namespace="Core" property="id" template="Int" value="1104"/>
          <String namespace="Core" property="info" value="The brain."/>
        </AnatomicalTermInfo>
      </ArrayList>
    </AnatomicalTermInfoDatabase>
  </AnatomicalTermInfoSet>
</SerializedObjects>)";
    cList<zebIO::cNamedObject*>* results = termsTest::readResults(text);
    // The ASSERT checks end the test at once, so a failed read is reported and not followed by a
    // null dereference below.
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->size(), 1);
    auto* set = dynamic_cast<cAnatomicalTermInfoSet*>(results->get(0)->getObject());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getName()->toStdString(), "Overview");
    ASSERT_NE(set->getAnatomicalTermInfoDatabase(), nullptr);
    // A new database is English, so Spanish here proves that the source element was read.
    EXPECT_EQ(set->getAnatomicalTermInfoDatabase()->getLanguage(), cLanguage::SPANISH.get());
    EXPECT_EQ(textOf(set->getAnatomicalTermInfoDatabase(), 1104), "The brain.");
}

} // namespace
