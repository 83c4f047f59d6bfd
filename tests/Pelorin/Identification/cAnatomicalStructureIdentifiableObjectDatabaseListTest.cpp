// The structure list: the chain over the current dataset's identifiable objects (concatenated,
// filtered by the enabled flags, sorted by display text in a pinned locale), the parent entries
// and how the list follows the current dataset.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "Core/Collections/cListEventListener.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseList.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/support/IdentificationTestSupport.h"
#include "Platform/Locale.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"

using namespace Pelorin;
using namespace identificationTest;
using anatomyTest::objects;

namespace structureListTest {

using tList = cAnatomicalStructureIdentifiableObjectDatabaseList;

// Terms 1000 + id naming the structures, and side words.
zebSomadex::cAnatomicalTermDatabase* terms(const std::vector<std::pair<int, std::string>>& names)
{
    auto* list = new zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>(0);
    for (const auto& [id, name] : names)
        list->add(new zebSomadex::cAnatomicalTerm(1000 + id, zebCore::cString(name.c_str()), zebCore::cString()));
    auto* database = new zebSomadex::cAnatomicalTermDatabase();
    database->setAnatomicalTerms(list);
    database->setLeft(new zebCore::cString("Left"));
    database->setRight(new zebCore::cString("Right"));
    return database;
}

// Counts the list events of the shown list.
class cEventCount : public zebCore::cListEventListener<zebCore::cObject*>
{
public:
    void listChanging(zebCore::cListEvent<zebCore::cObject*>*) override {}
    void listChanged(zebCore::cListEvent<zebCore::cObject*>*) override { ++count; }
    int count = 0;
};

class StructureListTest : public BodyFixture
{
protected:
    void SetUp() override
    {
        BodyFixture::SetUp();
        zebPlatform::setPreferredLanguages({"en-US"});
        body.structures->setAnatomicalTermDatabase(terms({{1, "Trunk"}, {2, "lung"}, {3, "Heart"}, {4, "Ribs"},
                                                           {5, "column"}, {6, "C1"}, {7, "C2"}, {8, "Eye"}}));
    }
    void TearDown() override
    {
        zebPlatform::restoreSystemPreferredLanguages();
        BodyFixture::TearDown();
    }
    static std::string texts(const tList* list)
    {
        std::string out;
        zebCore::cList<zebCore::cObject*>* shown = list->getObjectList();
        for (int i = 0; i < shown->size(); ++i)
            out += (i > 0 ? "|" : "") + list->getStringFormatter()->format(shown->get(i)).toStdString();
        return out;
    }
    // "<structure id><L|R|U>" of every listed entry without an identifier, in id order.
    static std::string parents(const tList* list)
    {
        std::set<std::string> found;
        zebCore::cList<zebCore::cObject*>* shown = list->getObjectList();
        for (int i = 0; i < shown->size(); ++i) {
            const auto* entry = dynamic_cast<const tLabel*>(shown->get(i));
            if (entry == nullptr || entry->getId() != nullptr)
                continue;
            const int side = entry->getSide();
            found.insert(std::to_string(entry->getAnatomicalStructureId()->get()) +
                         (side == 1 ? "L" : side == 2 ? "R" : "U"));
        }
        std::string out;
        for (const std::string& s : found)
            out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

TEST_F(StructureListTest, ListsTheEnabledObjectsByTextIgnoringCaseWithParentEntries)
{
    makeCurrent();
    tPointer<tList> list(new tList(true, false));
    EXPECT_EQ(texts(list), "C1|C2|column|Eye - Left|Eye - Right|Heart|lung - Left|lung - Right|Ribs|Trunk");
    EXPECT_EQ(parents(list), "1U 5U");
    EXPECT_EQ(list->getColorModel()->getAnatomicalStructureStateModel(), structureModel());

    // Without parents, exactly the objects of enabled structures.
    settings.setFeature(cFeatureType::SHOW_PARENTS_IN_INDEX, false);
    structure(8)->setEnabled(false, false);
    list->setAnatomicalStructureIdentifiableObjectDatabase(body.labels);
    EXPECT_EQ(texts(list), "C1|C2|Heart|lung - Left|lung - Right|Ribs");
    structure(8)->setEnabled(true, false);

    // A line separator between the two languages of a name.
    tPointer<tList> broken(new tList(false, true));
    EXPECT_EQ(broken->getColorModel(), nullptr);
    EXPECT_EQ(broken->getStringFormatter()->getSeparator()->toStdString(), "\n");
}

TEST_F(StructureListTest, FollowsTheCurrentDatasetFromTheFirstOneOn)
{
    tPointer<tList> list(new tList(true, false));
    EXPECT_EQ(list->getObjectList()->size(), 0);
    cEventCount events;
    list->getObjectList()->addListEventListener(&events);
    makeCurrent();
    EXPECT_EQ(list->getObjectList()->size(), 10);
    EXPECT_EQ(events.count, 1) << "one refill";

    // The same database again: parent entries made anew.
    const tLabel* before = list->getParentEntries()->get(0);
    events.count = 0;
    list->setAnatomicalStructureIdentifiableObjectDatabase(body.labels);
    EXPECT_NE(list->getParentEntries()->get(0), before);
    EXPECT_EQ(events.count, 2) << "one emptying, one refill";

    // No dataset: the entries stay; a dataset without a database: empty.
    hideDatasets();
    EXPECT_EQ(list->getObjectList()->size(), 10);
    tPointer<cPelorinDataset> bare(new cPelorinDataset());
    showDataset(bare);
    EXPECT_EQ(list->getObjectList()->size(), 0);
    EXPECT_EQ(list->getParentEntries(), nullptr);
    list->getObjectList()->removeListEventListener(&events);
}

TEST_F(StructureListTest, ParentEntriesStandForSeveralChildrenOrAnOnlyChild)
{
    // 20 (bi): 21 L R, 22 L R         -> 20 L R
    // 30 (bi): 31 L R, 32 none        -> none
    // 40 (bi): 41 L R only child      -> 40 L R
    // 50 (uni): 51 (bi) L R only      -> 50 U
    // 60 (uni): 61 U, 62 U            -> 60 U
    // 70 (bi): 71 U, 72 U             -> none
    // 80 (bi): 81 L R disabled, 82 L R -> 80 L R; 81 not listed
    // 90 (bi) disabled: 91 L R, 92 L R -> counted but not listed
    // 100 (uni): 101 (uni) with 102 U, 103 U -> 101 U and 100 U (only child with an entry)
    anatomyTest::sBody tree = anatomyTest::makeBody(
        objects({anatomyTest::structure(20, true, {anatomyTest::structure(21, true), anatomyTest::structure(22, true)}),
                 anatomyTest::structure(30, true, {anatomyTest::structure(31, true), anatomyTest::structure(32, true)}),
                 anatomyTest::structure(40, true, {anatomyTest::structure(41, true)}),
                 anatomyTest::structure(50, false, {anatomyTest::structure(51, true)}),
                 anatomyTest::structure(60, false, {anatomyTest::structure(61, false), anatomyTest::structure(62, false)}),
                 anatomyTest::structure(70, true, {anatomyTest::structure(71, false), anatomyTest::structure(72, false)}),
                 anatomyTest::structure(80, true, {anatomyTest::structure(81, true), anatomyTest::structure(82, true)}),
                 anatomyTest::structure(90, true, {anatomyTest::structure(91, true), anatomyTest::structure(92, true)}),
                 anatomyTest::structure(100, false, {anatomyTest::structure(101, false, {anatomyTest::structure(102, false), anatomyTest::structure(103, false)})})}),
        {anatomyTest::label(1, 21, 1), anatomyTest::label(2, 21, 2), anatomyTest::label(3, 22, 1), anatomyTest::label(4, 22, 2), anatomyTest::label(5, 31, 1), anatomyTest::label(6, 31, 2),
         anatomyTest::label(7, 41, 1), anatomyTest::label(8, 41, 2), anatomyTest::label(9, 51, 1), anatomyTest::label(10, 51, 2), anatomyTest::label(11, 61, 4), anatomyTest::label(12, 62, 4),
         anatomyTest::label(13, 71, 4), anatomyTest::label(14, 72, 4), anatomyTest::label(15, 81, 1), anatomyTest::label(16, 81, 2), anatomyTest::label(17, 82, 1), anatomyTest::label(18, 82, 2),
         anatomyTest::label(19, 91, 1), anatomyTest::label(20, 91, 2), anatomyTest::label(21, 92, 1), anatomyTest::label(22, 92, 2), anatomyTest::label(23, 102, 4), anatomyTest::label(24, 103, 4)});
    tree.structure(81)->setEnabled(false, false);
    tree.structure(90)->setEnabled(false, false);
    tPointer<cPelorinDataset> other(makeDataset(tree));
    showDataset(other);
    tPointer<tList> list(new tList(false, false));
    EXPECT_EQ(parents(list), "100U 101U 20L 20R 40L 40R 50U 60U 80L 80R");
    // Everything made, whether listed or not: the disabled 90 had its entries too.
    EXPECT_EQ(list->getParentEntries()->size(), 12);
    int listed81 = 0;
    for (int i = 0; i < list->getObjectList()->size(); ++i)
        if (const auto* entry = dynamic_cast<const tLabel*>(list->getObjectList()->get(i)))
            listed81 += entry->getAnatomicalStructureId()->get() == 81 ? 1 : 0;
    EXPECT_EQ(listed81, 0);
    hideDatasets();
}

TEST_F(StructureListTest, TenThousandEntriesSortAsTheLocaleDoes)
{
    // Words of mixed case and accents, some equal but for case.
    std::mt19937 random(7);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::vector<std::pair<int, std::string>> names;
    auto* list = new zebCore::cArrayList<zebSomadex::cAnatomicalObject*>(0);
    for (int id = 1; id <= 10000; ++id) {
        std::string word;
        const int length = 3 + static_cast<int>(random() % 8);
        for (int k = 0; k < length; ++k) {
            char c = letters[random() % letters.size()];
            if (random() % 3 == 0)
                c = static_cast<char>(c - 32);
            word += c;
        }
        if (id % 97 == 0)
            word = "\xc3\xa9" + word; // é
        names.emplace_back(id, word);
        list->add(anatomyTest::structure(id, false));
    }
    anatomyTest::sBody big = anatomyTest::makeBody(list, {});
    auto* labelList = new zebCore::cArrayList<tLabel*>(0);
    for (int id = 1; id <= 10000; ++id)
        labelList->add(anatomyTest::label(id, id, 4));
    big.labels->setAnatomicalStructureIdentifiableObjects(labelList);
    big.structures->setAnatomicalTermDatabase(terms(names));
    tPointer<cPelorinDataset> other(makeDataset(big));
    showDataset(other);
    tPointer<tList> sorted(new tList(false, false));
    zebCore::cList<zebCore::cObject*>* shown = sorted->getObjectList();
    ASSERT_EQ(shown->size(), 10000);
    tPointer<zebCore::cNativeLocalizedComparator> locale(new zebCore::cNativeLocalizedComparator());
    for (int i = 1; i < shown->size(); ++i) {
        zebCore::cString a = sorted->getStringFormatter()->format(shown->get(i - 1));
        zebCore::cString b = sorted->getStringFormatter()->format(shown->get(i));
        ASSERT_NE(locale->compare(&a, &b), zebCore::cComparatorResult::GREATER_THAN.get())
            << a.toStdString() << " before " << b.toStdString();
    }
    // Case does not count, accents do: "Abc" and "abc" compare equal, "é" sorts with the e's.
    zebCore::cString upper("Abc"), lower("abc"), accented("\xc3\xa9t"), plain("f");
    EXPECT_EQ(locale->compare(&upper, &lower), zebCore::cComparatorResult::EQUAL.get());
    EXPECT_EQ(locale->compare(&accented, &plain), zebCore::cComparatorResult::LESS_THAN.get());
    hideDatasets();
}

TEST_F(StructureListTest, ActionsOnTheChosenEntries)
{
    makeCurrent();
    tPointer<tList> list(new tList(true, false));
    tPointer<zebCore::cArrayList<zebCore::cObject*>> chosen(new zebCore::cArrayList<zebCore::cObject*>(0));
    // The trunk's parent entry: everything below it on every side.
    for (int i = 0; i < list->getObjectList()->size(); ++i)
        if (list->getStringFormatter()->format(list->getObjectList()->get(i)).toStdString() == "Trunk")
            chosen->add(list->getObjectList()->get(i));
    ASSERT_EQ(chosen->size(), 1);
    list->performRenderingAction(cRenderingAction::ADD_AND_HIGHLIGHT, chosen);
    EXPECT_EQ(statesOf(states(), {10, 11, 12, 13, 14}), "HHHhh");
    EXPECT_FALSE(list->setName(nullptr));
    list->setName(new zebCore::cString("Index"));
    EXPECT_EQ(list->toString().toStdString(), "Index");
}

} // namespace structureListTest
