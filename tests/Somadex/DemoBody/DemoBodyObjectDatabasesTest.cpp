/*
 * These tests read the demo body's regions, systems, tissues and terms and check them against the
 * structures and labels of the fixture. The first walks each object database down to its groups
 * and their proxies, and shows that a proxy answers with its structure's own objects and takes
 * over the links of that structure's children. The second switches the term database of the
 * structures and follows the effect on the names of regions and labels. Terms reach the names
 * through the structure database, so a switch there is enough for the names, while the formatter
 * has to be given the database again to pick up new side words.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "Somadex/support/DemoBodySupport.h"

using namespace demoBodyTest;

namespace {

// Resolving proxies links the structures to them: the fixture gives the tree its own links back
// for the state tests, which climb it.
using DemoBodyObjectDatabasesTest = DemoBodyFixture;

} // namespace

TEST_F(DemoBodyObjectDatabasesTest, RegionsSystemsAndTissuesCoverEveryLabelledStructureThroughProxies)
{
    std::set<int> labelled;
    // The labels of the left and the right side share one structure, as 5 and 6 share 105, so a
    // set is used and holds fewer ids than there are labels.
    for (int i = 0; i < labels->getAnatomicalStructureIdentifiableObjects()->size(); ++i)
        labelled.insert(labels->getAnatomicalStructureIdentifiableObjects()->get(i)->getAnatomicalStructureId()->get());
    const std::map<std::string, int> files = {
        {"SomadexRegions.xml", 1900}, {"SomadexSystems.xml", 1901}, {"SomadexTissues.xml", 1902}};
    for (const auto& [file, nameId] : files) {
        SCOPED_TRACE(file);
        // The cast gives null when the file's first object is of another type, and the assertion
        // then ends the test before the pointer is used.
        tPointer<cAnatomicalObjectDatabase> database(dynamic_cast<cAnatomicalObjectDatabase*>(readFirst(file)));
        ASSERT_TRUE(database);
        // The test does not set this link: it is in place when readFirst returns.
        EXPECT_EQ(database->getAnatomicalStructureDatabase(), structures.get());
        EXPECT_EQ(database->getNameId()->get(), nameId);
        std::vector<int> ids;
        collectIds(database.get(), ids);
        // Every labelled structure appears once, as itself or below the proxy of a group.
        std::map<int, int> seen;
        for (int id : ids)
            ++seen[id];
        for (int id : labelled) {
            SCOPED_TRACE(id);
            // The map answers 0 for an id it has not met, so a structure that is left out fails
            // here with 0 and one listed in two groups fails with 2. Ids without a label are
            // counted but not checked.
            EXPECT_EQ(seen[id], 1);
        }
        // Every group's members are resolved proxies that answer for their structures.
        for (int g = 0; g < database->getAnatomicalObjects()->size(); ++g) {
            cAnatomicalObject* group = database->getAnatomicalObjects()->get(g);
            EXPECT_EQ(group->getParentContainer(), database.get());
            for (int m = 0; m < group->getAnatomicalObjects()->size(); ++m) {
                auto* proxy = dynamic_cast<cAnatomicalStructureProxy*>(group->getAnatomicalObjects()->get(m));
                ASSERT_NE(proxy, nullptr);
                cAnatomicalStructure* structure = proxy->getAnatomicalStructure();
                ASSERT_NE(structure, nullptr);
                // Pointers are compared, here and for the term id: the proxy has to hand out the
                // structure's own object and not an equal copy.
                EXPECT_EQ(proxy->getId(), structure->getId());
                EXPECT_EQ(proxy->isUnilateral(), structure->isUnilateral());
                EXPECT_EQ(proxy->getAnatomicalTermId(), structure->getAnatomicalTermId());
                // The extended name setting is the exception: it is compared with the database
                // that holds the group and not with the structure.
                EXPECT_EQ(proxy->getUseExtendedName(), database->getUseExtendedName());
                // The proxy presents its structure's children, each parented to the proxy.
                const int children = structure->getAnatomicalObjects()->size();
                EXPECT_EQ(proxy->getAnatomicalObjects()->size(), children);
                for (int c = 0; c < children; ++c) {
                    EXPECT_EQ(proxy->getAnatomicalObjects()->get(c), structure->getAnatomicalObjects()->get(c));
                    // The children are the structure's own objects, and each has one parent
                    // container, so resolving a proxy takes them away from their former parent.
                    // The three files are read in turn, and each one moves the links to its own
                    // proxies.
                    EXPECT_EQ(proxy->getAnatomicalObjects()->get(c)->getParentContainer(), proxy);
                }
            }
        }
    }
}

// The structures, their regions and their labels are named through the body's terms, in the
// language the term database is switched to.
TEST_F(DemoBodyObjectDatabasesTest, NamesFollowTheTermsAndTheirLanguage)
{
    // The handler is registered before the first term file is read, because the deserializer needs
    // it to turn that file into a term database.
    zebXML::cXMLDeserializer::registerHandler(new cAnatomicalTermDatabaseXMLDeserializerHandler());
    tPointer<cAnatomicalTermDatabase> english(
        dynamic_cast<cAnatomicalTermDatabase*>(readFirst("English.lproj/SomadexTerms.xml")));
    tPointer<cAnatomicalTermDatabase> spanish(
        dynamic_cast<cAnatomicalTermDatabase*>(readFirst("es.lproj/SomadexTerms.xml")));
    ASSERT_TRUE(english);
    ASSERT_TRUE(spanish);
    tPointer<cAnatomicalObjectDatabase> regions(
        dynamic_cast<cAnatomicalObjectDatabase*>(readFirst("SomadexRegions.xml")));
    ASSERT_TRUE(regions);
    // The regions are not given the terms themselves. Their names below show that they get them
    // through the structure database.
    structures->setAnatomicalTermDatabase(english.get());

    EXPECT_EQ(regions->toString().toStdString(), "Regions");
    EXPECT_EQ(regions->getAnatomicalObjects()->get(0)->toString().toStdString(), "Head");
    tPointer<cAnatomicalStructureIdentifiableObjectStringFormatter> formatter(
        new cAnatomicalStructureIdentifiableObjectStringFormatter());
    formatter->setAnatomicalTermDatabase(structures->getAnatomicalTermDatabase());
    // Label 16 covers both sides and 1 and 43 are unilateral, so these three names carry no side
    // word.
    const std::map<int, std::string> named = {
        {1, "Skin"}, {7, "Lung - Left"}, {8, "Lung - Right"}, {15, "Femur (thigh bone) - Right"}, {16, "Ribs"},
        {43, "Lumbar vertebra L5"}};
    for (const auto& [id, name] : named) {
        SCOPED_TRACE(id);
        const tLabel* label = labels->getIdentifiableObject(id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(formatter->format(label).toStdString(), name);
    }
    // The labels' own text form has fixed English side words.
    EXPECT_EQ(labels->getIdentifiableObject(14)->toString().toStdString(), "Femur (thigh bone) - Left");

    // The joined languages, each with its side word; L5 has no Spanish term.
    tPointer<cMultilingualAnatomicalTermDatabase> joined(
        new cMultilingualAnatomicalTermDatabase(spanish.get(), english.get()));
    // The order of the constructor's arguments decides the order of the languages, so Spanish
    // comes first in the names below.
    structures->setAnatomicalTermDatabase(joined.get());
    // The formatter is given the database again so that it takes the side words of both languages.
    // The earlier call gave it the English words.
    formatter->setAnatomicalTermDatabase(structures->getAnatomicalTermDatabase());
    EXPECT_EQ(formatter->format(labels->getIdentifiableObject(7)).toStdString(), "Pulmón - izquierdo - Lung - Left");
    // The text of a region itself, unlike a label's text from the formatter, does not contain the
    // " - " that joins the languages.
    EXPECT_EQ(regions->getAnatomicalObjects()->get(0)->toString().toStdString().find(" - "), std::string::npos);
    structures->setAnatomicalTermDatabase(nullptr);
    // The formatter is not told of the removal, yet the name is gone at once because the term is
    // looked up when formatting. Without a term the side word is left out as well.
    EXPECT_EQ(formatter->format(labels->getIdentifiableObject(7)).toStdString(), "");
}
