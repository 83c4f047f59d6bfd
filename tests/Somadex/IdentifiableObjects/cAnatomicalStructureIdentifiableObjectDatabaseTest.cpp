/*
 * Checks how a label database finds its labels by identifier and by structure and side, how it
 * collects them over a subtree, and how these lookups follow changes to its list. The fixture
 * builds a new body with makeBody for each test, and the tests work on its labels and structures.
 * They change the list, the bound structure database or a structure's flag and then read the
 * lookups back. Expected texts such as "10,11,12" therefore depend on the identifiers and the
 * order that makeBody sets up.
 */
#include <gtest/gtest.h>

#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

using tLabelList = zebCore::cArrayList<tLabel*>;

// The identifiers of the objects collected for the structure, in order.
std::string collected(const cAnatomicalStructureIdentifiableObjectDatabase* database, const cAnatomicalObject* object,
                      int mask, bool allSidesForUnilateral = false, const bool* filter = nullptr)
{
    tPointer<tLabelList> result(new tLabelList(0));
    database->getIdentifiableObjects(object, mask, result.get(), false, true, allSidesForUnilateral, filter);
    std::string out;
    // The identifiers are joined as they come, neither sorted nor freed of repeats, so a test can
    // check order and duplicates. An empty result gives the empty text.
    for (int i = 0; i < result->size(); ++i)
        out += (out.empty() ? "" : ",") + std::to_string(result->get(i)->getId()->get());
    return out;
}

class IdentifiableObjectDatabaseTest : public ::testing::Test
{
protected:
    // Members are constructed in the order of their declaration and destroyed in reverse, so the
    // pool exists before makeBody runs and outlasts the body.
    cPoolTest pool;
    sBody body = makeBody();
};

} // namespace

TEST_F(IdentifiableObjectDatabaseTest, LabelsResolveToTheirObjectsAndStructures)
{
    tLabel* lung = body.labels->getIdentifiableObject(10);
    ASSERT_NE(lung, nullptr);
    EXPECT_EQ(lung->getAnatomicalStructure(), body.structure(2));
    EXPECT_EQ(body.labels->getIdentifiableObject(-1), nullptr);
    EXPECT_EQ(body.labels->getIdentifiableObject(99999), nullptr);
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(2, tLabel::LEFT_SIDE), lung);
    // Structure 2 has label 10 on the left and 11 on the right. Asking for both sides gives the
    // left one rather than null.
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(2, tLabel::BOTH_SIDES), lung);
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(2, tLabel::RIGHT_SIDE)->getId()->get(), 11);
    // Finding a single object needs a definite side: neither 0 nor ALL_SIDES picks one, although
    // both mean all sides when collecting.
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(2, 0), nullptr);
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(2, tLabel::ALL_SIDES), nullptr);
    EXPECT_EQ(body.labels->toString(), "cAnatomicalStructureIdentifiableObjectDatabase");
}

TEST_F(IdentifiableObjectDatabaseTest, AnObjectForBothSidesStandsInTheLeftAndTheRightIndex)
{
    tLabel* ribs = body.labels->getIdentifiableObject(13);
    for (int side : {tLabel::LEFT_SIDE, tLabel::RIGHT_SIDE, tLabel::BOTH_SIDES})
        EXPECT_EQ(body.labels->getStructureIdentifiableObject(4, side), ribs);
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(4, tLabel::UNILATERAL_SIDE), nullptr);
    EXPECT_FALSE(body.labels->hasStructureIdentifiableObject(4, tLabel::UNILATERAL_SIDE));
    // The yes-or-no query does take 0 and ALL_SIDES as any side, so it can be true where the
    // lookup with the same argument gives null.
    EXPECT_TRUE(body.labels->hasStructureIdentifiableObject(4, 0));
    EXPECT_TRUE(body.labels->hasStructureIdentifiableObject(4, tLabel::ALL_SIDES));
    // Collecting reads the left and the right index in turn, so the one label 13 comes out twice.
    // A caller that needs distinct objects has to drop the repeat.
    EXPECT_EQ(collected(body.labels.get(), body.structure(4), tLabel::ALL_SIDES), "13,13");
}

TEST_F(IdentifiableObjectDatabaseTest, CollectingWalksTheSubtreeWithinTheSideMask)
{
    struct sCase
    {
        const char* name;
        int structure;
        int mask;
        bool allSidesForUnilateral;
        const char* expected;
    };
    // Structure 1 covers labels 10 (left) and 11 (right) of structure 2 and 12 (unilateral) of
    // structure 3. The mask UNILATERAL_SIDE lets just 12 through; with allSidesForUnilateral the
    // same mask gives all three.
    const sCase cases[] = {
        {"a subtree, all sides", 1, tLabel::ALL_SIDES, false, "10,11,12"},
        {"a mask of 0 is all sides", 1, 0, false, "10,11,12"},
        {"left only", 1, tLabel::LEFT_SIDE, false, "10"},
        {"unilateral only", 1, tLabel::UNILATERAL_SIDE, false, "12"},
        {"unilateral widened to all sides", 1, tLabel::UNILATERAL_SIDE, true, "10,11,12"},
        {"a leaf", 8, tLabel::RIGHT_SIDE, false, "17"},
        {"a structure without labels of its own", 5, tLabel::ALL_SIDES, false, "14,15"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(collected(body.labels.get(), body.structure(c.structure), c.mask, c.allSidesForUnilateral),
                  c.expected);
    }
    // Regions pass the walk on to their members.
    tPointer<cAnatomicalObject> region(new cAnatomicalObject());
    // The result keeps the order of the members, not of the identifiers: structure 8 comes first
    // with 16 and 17, then structure 5 with 14 and 15.
    region->setAnatomicalObjects(objects({body.structure(8), body.structure(5)}));
    EXPECT_EQ(collected(body.labels.get(), region.get(), tLabel::ALL_SIDES), "16,17,14,15");
    // The enabled filter keeps the objects of structures with that flag.
    body.structure(6)->setEnabled(false, false);
    // The filter is a pointer with three states: null collects regardless of the flag, otherwise
    // the flag must equal the value pointed to. Hence two named variables whose addresses can be
    // passed.
    const bool enabled = true, disabled = false;
    EXPECT_EQ(collected(body.labels.get(), body.structure(5), tLabel::ALL_SIDES, false, &enabled), "15");
    EXPECT_EQ(collected(body.labels.get(), body.structure(5), tLabel::ALL_SIDES, false, &disabled), "14");

    tPointer<zebCore::cSimpleArrayList<int>> ids(new zebCore::cSimpleArrayList<int>(0));
    // The call for 16 adds 16 alone, although 17 is collected for the same structure 8. The
    // unknown 99 adds nothing and leaves the list as it is.
    body.labels->addSubtreeIdentifiableObjectIds(16, ids.get());
    body.labels->addSubtreeIdentifiableObjectIds(99, ids.get());
    ASSERT_EQ(ids->size(), 1);
    EXPECT_EQ(ids->get(0), 16);
}

TEST_F(IdentifiableObjectDatabaseTest, TheIndexesFollowTheList)
{
    tLabelList* list = dynamic_cast<tLabelList*>(body.labels->getAnatomicalStructureIdentifiableObjects());
    ASSERT_NE(list, nullptr);
    // The label is used again after the list lets go of it, so a tPointer takes it before the
    // removal.
    tPointer<tLabel> removed(list->get(0));
    list->removeAt(0);
    EXPECT_EQ(body.labels->getIdentifiableObject(10), nullptr);
    // Removal also undoes the link to the structure, and adding the label again resolves it from
    // its structure identifier.
    EXPECT_EQ(removed->getAnatomicalStructure(), nullptr);
    list->add(removed.get());
    EXPECT_EQ(body.labels->getIdentifiableObject(10), removed.get());
    EXPECT_EQ(removed->getAnatomicalStructure(), body.structure(2));

    // Of two objects with one identifier the later wins; removing either frees the key.
    tPointer<tLabel> twin(label(10, 3, tLabel::UNILATERAL_SIDE));
    list->add(twin.get());
    EXPECT_EQ(body.labels->getIdentifiableObject(10), twin.get());
    list->remove(twin.get());
    // The key is cleared, not handed back: label 10 still stands in the list, as the next check
    // shows, but is no longer found by its identifier.
    EXPECT_EQ(body.labels->getIdentifiableObject(10), nullptr);
    EXPECT_EQ(list->indexOf(removed.get()) >= 0, true);

    // A replacement hands its keys to its successor.
    list->set(0, label(30, 8, tLabel::LEFT_SIDE));
    // Label 10 had moved from the front to the end of the list, so position 0 held label 11, and
    // it is that key which disappears.
    EXPECT_EQ(body.labels->getIdentifiableObject(11), nullptr);
    EXPECT_EQ(body.labels->getStructureIdentifiableObject(8, tLabel::LEFT_SIDE)->getId()->get(), 30);
}

TEST_F(IdentifiableObjectDatabaseTest, BindingAStructureDatabaseResolvesAgain)
{
    tLabel* heart = body.labels->getIdentifiableObject(12);
    // The result is false here and also below, where a database is found, so it does not tell
    // whether the binding worked. Ask getAnatomicalStructureDatabase for that.
    EXPECT_FALSE(body.labels->setAnatomicalStructureDatabaseIdentifier(new zebCore::cString("nowhere")));
    EXPECT_EQ(body.labels->getAnatomicalStructureDatabase(), nullptr);
    EXPECT_EQ(heart->getAnatomicalStructure(), body.structure(3)); // kept without a database
    // The link is cleared by hand so that the check after the binding can succeed only if the
    // label was resolved again.
    heart->setAnatomicalStructure(nullptr);
    EXPECT_FALSE(body.labels->setAnatomicalStructureDatabaseIdentifier(new zebCore::cString(body.identifier)));
    EXPECT_EQ(body.labels->getAnatomicalStructureDatabase(), body.structures.get());
    EXPECT_EQ(heart->getAnatomicalStructure(), body.structure(3));
    // A null list is accepted and empties the lookups with it.
    EXPECT_TRUE(body.labels->setAnatomicalStructureIdentifiableObjects(nullptr));
    EXPECT_EQ(body.labels->getIdentifiableObject(12), nullptr);
}

TEST_F(IdentifiableObjectDatabaseTest, KeysBeyondTheLabelRangeAreNotIndexed)
{
    // Each label tests one limit: an identifier that is too large, a structure identifier that is
    // too large, and the largest identifier that is still indexed.
    tPointer<tLabelList> list(new tLabelList(0));
    list->add(label(70000, 2, tLabel::LEFT_SIDE));
    list->add(label(20, 2000000000, tLabel::LEFT_SIDE));
    list->add(label(cAnatomicalStructureIdentifiableObjectDatabase::MAXIMUM_IDENTIFIER, 2, tLabel::RIGHT_SIDE));
    body.labels->setAnatomicalStructureIdentifiableObjects(list.get());
    EXPECT_EQ(body.labels->getIdentifiableObject(70000), nullptr);
    // The two keys are judged separately: label 20 is found by its own identifier although its
    // structure identifier is out of range.
    EXPECT_NE(body.labels->getIdentifiableObject(20), nullptr);
    EXPECT_FALSE(body.labels->hasStructureIdentifiableObject(2000000000, 0));
    EXPECT_NE(body.labels->getIdentifiableObject(cAnatomicalStructureIdentifiableObjectDatabase::MAXIMUM_IDENTIFIER),
              nullptr);
}
