// The filtered list (rebuilds in one step, single source changes followed one by one, nothing
// while disabled), the inverted list (mirrored positions) and the size boolean.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Utilities/Collections/cFilteredList.h"
#include "Utilities/Collections/cInvertedList.h"
#include "Utilities/Controllers/cBooleanSizeController.h"
#include "Utilities/Filters/cStringObjectFilter.h"

using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;

namespace filteredListTest {

// "<type> <from>-<to>" of each list event after the change, and the contents read then.
class cListLog : public zebCore::cListEventListener<cObject*>
{
public:
    void listChanging(zebCore::cListEvent<cObject*>*) override {}
    void listChanged(zebCore::cListEvent<cObject*>* e) override
    {
        seen.push_back(e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) + "-" +
                       std::to_string(e->getToIndex()));
    }
    std::string text() const
    {
        std::string out;
        for (const std::string& s : seen)
            out += (out.empty() ? "" : ", ") + s;
        return out;
    }
    std::vector<std::string> seen;
};

// Dereferences every element, so the list passed in must hold no null.
std::string contents(const zebCore::cList<cObject*>* list)
{
    std::string out;
    for (int i = 0; i < list->size(); ++i)
        out += (i > 0 ? " " : "") + list->get(i)->toString().toStdString();
    return out;
}

class FilteredListTest : public ::testing::Test
{
protected:
    // The member initialisers have already created source, search and filter when this runs. The
    // listener is registered after the source is filled, so the log does not start with the five
    // initial elements.
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        for (const char* t : {"Pear", "apple", "fig", "Grape", "papaya"})
            source->add(new cString(t));
        filtered = new zebUtilities::cFilteredList<cObject*>(source);
        filtered->addListEventListener(&log);
    }
    void TearDown() override
    {
        // log is the last member and is destroyed first, so it is unregistered while both it and
        // the list still exist.
        filtered->removeListEventListener(&log);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }

    tPointer<cArrayList<cObject*>> source{new cArrayList<cObject*>(0)};
    // The filter keeps following this one string. Tests therefore assign to *search; putting
    // another string into the pointer would not reach the filter.
    tPointer<cString> search{new cString()};
    tPointer<zebUtilities::cStringObjectFilter> filter{new zebUtilities::cStringObjectFilter(search)};
    tPointer<zebUtilities::cFilteredList<cObject*>> filtered;
    cListLog log;
};

TEST_F(FilteredListTest, TheFilterNarrowsInOneStepAsTheTextChanges)
{
    EXPECT_EQ(contents(filtered), "Pear apple fig Grape papaya");
    filtered->setFilter(filter);
    EXPECT_EQ(contents(filtered), "Pear apple fig Grape papaya") << "an empty text is not active";
    // Drops whatever setting the filter reported, so that the text compared below stems from the
    // new search text alone.
    log.seen.clear();
    *search = cString("AP");
    EXPECT_EQ(contents(filtered), "apple Grape papaya");
    // "AP" is found in any letter case and anywhere in the text, which keeps three of the five.
    // All five leave as 0-4 and three come back as 0-2, instead of one event for each element.
    EXPECT_EQ(log.text(), "remove 0-4, add 0-2");
    *search = cString("");
    EXPECT_EQ(filtered->size(), 5);
    // The size is also offered as a number object, which has to keep up with size().
    EXPECT_EQ(filtered->getSize()->get(), 5);
}

TEST_F(FilteredListTest, SingleSourceChangesAreFollowedInPlace)
{
    *search = cString("p");
    filtered->setFilter(filter);
    EXPECT_EQ(contents(filtered), "Pear apple Grape papaya");
    log.seen.clear();
    // plum enters the source at 2, with Pear and apple listed before it, so it is also at 2 in the
    // filtered list. kiwi contains no "p" and causes no event, though it moves every source
    // position up by one.
    source->insert(2, new cString("plum"));
    source->insert(0, new cString("kiwi"));
    EXPECT_EQ(contents(filtered), "Pear apple plum Grape papaya");
    EXPECT_EQ(log.text(), "add 2-2");
    // With kiwi in front, Pear is at 1 in the source but at 0 in the filtered list, hence "remove
    // 0-0".
    source->removeAt(1); // Pear
    source->removeAt(3); // fig: not listed
    EXPECT_EQ(contents(filtered), "apple plum Grape papaya");
    EXPECT_EQ(log.text(), "add 2-2, remove 0-0");
    // Replacing an unlisted element by a matching one has to act as an insertion in the filtered
    // list.
    source->set(0, new cString("peach")); // kiwi becomes listed
    EXPECT_EQ(contents(filtered), "peach apple plum Grape papaya");
    tPointer<cArrayList<cObject*>> more(new cArrayList<cObject*>(0));
    more->add(new cString("lime"));
    more->add(new cString("pomelo"));
    // Of two elements added at once, lime is left out and pomelo is listed.
    source->addAll(more);
    EXPECT_EQ(contents(filtered), "peach apple plum Grape papaya pomelo");
    source->clear();
    EXPECT_EQ(contents(filtered), "");
}

TEST_F(FilteredListTest, WhileDisabledNothingIsRebuiltUntilEnabledAgain)
{
    filtered->setFilter(filter);
    tPointer<zebCore::cBoolean> visible(new zebCore::cBoolean(false));
    // The list follows the flag object it is given, so changing the flag's value later is enough
    // to switch it.
    filtered->setEnabled(visible);
    log.seen.clear();
    *search = cString("fig");
    source->add(new cString("figure"));
    // Both the new search text and the added "figure" are held back: contents stay as they were
    // and no event is sent.
    EXPECT_EQ(contents(filtered), "Pear apple fig Grape papaya");
    EXPECT_TRUE(log.seen.empty());
    visible->set(true);
    EXPECT_EQ(contents(filtered), "fig figure");
    // Enabling makes up for both changes in a single rebuild: the five old elements leave as 0-4
    // and the two matches arrive as 0-1.
    EXPECT_EQ(log.text(), "remove 0-4, add 0-1");
    // A missing flag is refused, whereas a missing source is accepted and leaves the list empty.
    EXPECT_FALSE(filtered->setEnabled(nullptr));
    filtered->setSource(nullptr);
    EXPECT_EQ(filtered->size(), 0);
}

TEST_F(FilteredListTest, TheInvertedListShowsTheLastFirstAndMirrorsChanges)
{
    tPointer<zebUtilities::cInvertedList<cObject*>> inverted(new zebUtilities::cInvertedList<cObject*>(source));
    cListLog mirrored;
    inverted->addListEventListener(&mirrored);
    EXPECT_EQ(contents(inverted), "papaya Grape fig apple Pear");
    source->add(new cString("kiwi"));
    source->insert(0, new cString("lime"));
    EXPECT_EQ(contents(inverted), "kiwi papaya Grape fig apple Pear lime");
    source->removeAt(1); // Pear
    EXPECT_EQ(contents(inverted), "kiwi papaya Grape fig apple lime");
    // Source index i is mirrored to size - 1 - i. kiwi, at 5 of 6, gives 0, and lime, at 0 of 7,
    // gives 6. A removal counts with the size before it, so Pear, at 1 of 7, gives 5.
    EXPECT_EQ(mirrored.text(), "add 0-0, add 6-6, remove 5-5");
    EXPECT_EQ(inverted->indexOf(source->get(0)), 5);
    // The inverted list takes no insertions of its own; they have to go to the source.
    EXPECT_FALSE(inverted->add(new cString("x")));
    inverted->setUnderlyingList(nullptr);
    EXPECT_EQ(inverted->size(), 0);
    // mirrored is destroyed before inverted, being declared later, so it must be unregistered
    // first.
    inverted->removeListEventListener(&mirrored);
}

TEST_F(FilteredListTest, TheSizeBooleanFollowsItsNumber)
{
    // Built on the size number of the filtered list, so it turns false once the filter leaves
    // nothing, without being told separately.
    tPointer<zebUtilities::cBooleanSizeController<int>> notEmpty(
        new zebUtilities::cBooleanSizeController<int>(filtered->getSize()));
    EXPECT_TRUE(notEmpty->get());
    filtered->setFilter(filter);
    *search = cString("nothing like it");
    EXPECT_FALSE(notEmpty->get());
    // Without a number to follow, the value is false.
    tPointer<zebUtilities::cBooleanSizeController<int>> without(new zebUtilities::cBooleanSizeController<int>());
    EXPECT_FALSE(without->get());
}

} // namespace filteredListTest
