/*
 * Checks a filter that accepts objects by searching their text, and the events that tell others to
 * filter again. The search text is a shared, observable cString: the filter listens to it, so an
 * edit made by any holder comes out of the filter as a "filter changed" event. Replacing the
 * string moves that listener to the new one. A formatter, when set, supplies the text that is
 * searched instead of the object's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Filters/cFilterBase.h"
#include "Utilities/Filters/cObjectFilter.h"
#include "Utilities/Filters/cStringObjectFilter.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace zebUtilities;

namespace {

// Records the property changes of a filter by display name, with whether the values are null.
class cFilterChangeLog : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        std::string entry = event->getProperty()->getName().toStdString();
        // The suffix needs both values to be null, so an event that sets or clears one object is
        // logged under its bare name.
        if (event->getOldValue() == nullptr && event->getNewValue() == nullptr)
            entry += " (no values)";
        entries.push_back(entry);
        // Plain pointers that keep nothing alive; they serve only to compare identity while the
        // test still holds the objects.
        oldValue = event->getOldValue();
        newValue = event->getNewValue();
    }

    std::vector<std::string> entries;
    const cObject* oldValue = nullptr;
    const cObject* newValue = nullptr;
};

// Formats every object as "item " followed by its own text.
class cItemFormatter : public cStringFormatter
{
public:
    // Puts text in front that the object itself does not contain, so a match on "item" proves that
    // the formatter was used.
    cString format(const cObject* object) const override { return cString("item ") + cString(object->toString()); }
};

class StringObjectFilterTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(StringObjectFilterTest, AcceptsObjectsWhoseTextContainsTheSearchTextIgnoringCase)
{
    struct sCase
    {
        const char* search;
        const char* object; // nullptr: a null object
        bool formatter;
        bool active;
        bool accepted;
    };
    // An empty search text makes the filter inactive, but accept still turns a null object away.
    // "m ner" matches only across the seam of "item Nerve", so the search runs over the whole
    // formatted text, and "vessels of" fails because the search text is longer than the object's.
    const sCase cases[] = {
        {"", "Vessels", false, false, true},
        {"", nullptr, false, false, false},
        {"ves", "Vessels", false, true, true},
        {"ves", "Nerve", false, true, false},
        {"SELS", "Vessels", false, true, true},
        {"ves", nullptr, false, true, false},
        {"vessels of", "Vessels", false, true, false},
        {"item", "Nerve", false, true, false},
        {"item", "Nerve", true, true, true},
        {"m ner", "Nerve", true, true, true},
        {"\xc3\xa4r", "\xc3\x84rmel \xc3\xa4rmel", false, true, true},
    };
    for (const sCase& c : cases) {
        // The null object is given a name here because a std::string cannot be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.search) + " / " + (c.object != nullptr ? c.object : "null"));
        zebTypes::tPointer<cStringObjectFilter> filter(new cStringObjectFilter(new cString(c.search)));
        if (c.formatter)
            filter->setStringFormatter(new cItemFormatter());
        EXPECT_EQ(filter->isActive(), c.active);
        zebTypes::tPointer<cString> object(c.object != nullptr ? new cString(c.object) : nullptr);
        EXPECT_EQ(filter->accept(object.get()), c.accepted);
    }
}

TEST_F(StringObjectFilterTest, EveryEditOfTheSharedSearchTextReFilters)
{
    zebTypes::tPointer<cString> search(new cString());
    zebTypes::tPointer<cStringObjectFilter> filter(new cStringObjectFilter(search.get()));
    // The filter holds the very string it was given, not a copy, which is what lets the edits
    // below reach it.
    EXPECT_EQ(filter->getStringFilter(), search.get());
    cFilterChangeLog log;
    filter->addPropertyChangeListener(&log);
    zebTypes::tPointer<cString> nerve(new cString("Nerve"));
    // "ner" is found in "Nerve"; after the append the search text is "nerx" and the same object is
    // rejected. The filter needs no call in between.
    search->set(cString("ner"));
    EXPECT_TRUE(filter->accept(nerve.get()));
    search->append("x");
    EXPECT_FALSE(filter->accept(nerve.get()));
    search->set(cString("nerx")); // equal: the string fires nothing, so neither does the filter
    EXPECT_EQ(log.entries, (std::vector<std::string>{"filter changed (no values)", "filter changed (no values)"}));
    filter->removePropertyChangeListener(&log);
}

TEST_F(StringObjectFilterTest, ReplacingTheStringMovesTheListener)
{
    zebTypes::tPointer<cString> first(new cString("a"));
    zebTypes::tPointer<cString> second(new cString("b"));
    zebTypes::tPointer<cStringObjectFilter> filter(new cStringObjectFilter(first.get()));
    cFilterChangeLog log;
    filter->addPropertyChangeListener(&log);

    // Null is refused before anything changes, so the old string stays and no event is fired.
    EXPECT_FALSE(filter->setStringFilter(nullptr));
    EXPECT_EQ(filter->getStringFilter(), first.get());
    EXPECT_TRUE(log.entries.empty());

    // The same string given again still asks for a new filter run, but the property itself did not
    // change, so there is no "string filter" entry.
    EXPECT_TRUE(filter->setStringFilter(first.get()));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"filter changed (no values)"}));

    log.entries.clear();
    // The property event comes before the request to filter again, so whoever reacts to the second
    // already finds the new string in place.
    EXPECT_TRUE(filter->setStringFilter(second.get()));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"string filter", "filter changed (no values)"}));
    EXPECT_FALSE(first->hasPropertyChangeListeners());
    EXPECT_TRUE(second->hasPropertyChangeListeners());

    log.entries.clear();
    // The old string no longer has the filter as a listener, so editing it must stay silent, while
    // an edit of the new one is passed on.
    first->set(cString("changed"));
    EXPECT_TRUE(log.entries.empty());
    second->set(cString("changed"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"filter changed (no values)"}));
    filter->removePropertyChangeListener(&log);

    // A filter that goes leaves no listener on a string that others still hold.
    filter = nullptr;
    // Emptying the pool lets go of anything it still holds of the filter, so its listener must be
    // off the string by the next line.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(second->hasPropertyChangeListeners());
}

TEST_F(StringObjectFilterTest, TheStringFilterPropertyReadsAndWritesTheHeldString)
{
    zebTypes::tPointer<cStringObjectFilter> filter(new cStringObjectFilter());
    ASSERT_NE(filter->getStringFilter(), nullptr);
    EXPECT_TRUE(filter->getStringFilter()->isEmpty());
    // Generic access by property returns the same object as the getter.
    EXPECT_EQ(filter->getPropertyValue(cStringObjectFilter::STRING_FILTER_PROPERTY), filter->getStringFilter());
    zebTypes::tPointer<cString> search(new cString("x"));
    EXPECT_TRUE(filter->setPropertyValue(cStringObjectFilter::STRING_FILTER_PROPERTY, search.get()));
    EXPECT_EQ(filter->getStringFilter(), search.get());
    zebTypes::tPointer<cStringObjectFilter> notAString(new cStringObjectFilter());
    // An object of the wrong type is refused just like null: the call returns false and the string
    // set before stays in place.
    EXPECT_FALSE(filter->setPropertyValue(cStringObjectFilter::STRING_FILTER_PROPERTY, notAString.get()));
    EXPECT_FALSE(filter->setPropertyValue(cStringObjectFilter::STRING_FILTER_PROPERTY, nullptr));
    EXPECT_EQ(filter->getStringFilter(), search.get());
    // A null string given to the constructor leaves the filter with an empty one of its own.
    zebTypes::tPointer<cStringObjectFilter> fromNull(new cStringObjectFilter(nullptr));
    ASSERT_NE(fromNull->getStringFilter(), nullptr);
    EXPECT_FALSE(fromNull->isActive());
}

TEST_F(StringObjectFilterTest, TheFormatterAndTheFilterChangedAnnouncements)
{
    zebTypes::tPointer<cStringObjectFilter> filter(new cStringObjectFilter());
    cFilterChangeLog log;
    filter->addPropertyChangeListener(&log);
    EXPECT_EQ(filter->getStringFormatter(), nullptr);
    // Unlike the search string, the formatter may be null. Null over null counts as no change and
    // fires nothing.
    EXPECT_TRUE(filter->setStringFormatter(nullptr));
    EXPECT_TRUE(log.entries.empty());

    zebTypes::tPointer<cItemFormatter> formatter(new cItemFormatter());
    EXPECT_TRUE(filter->setStringFormatter(formatter.get()));
    // The repeated call succeeds but adds no entry. The single entry also shows that a new
    // formatter does not announce "filter changed" by itself.
    EXPECT_TRUE(filter->setStringFormatter(formatter.get()));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"string formatter"}));
    EXPECT_EQ(log.newValue, formatter.get());
    EXPECT_TRUE(filter->setStringFormatter(nullptr));
    // Clearing the formatter reports the old object against null, so the log has one null value
    // here, not two.
    EXPECT_EQ(log.oldValue, formatter.get());
    EXPECT_EQ(log.newValue, nullptr);

    log.entries.clear();
    // Both calls must be heard although old and new value are null each time; this event is a
    // signal and is not dropped for carrying equal values.
    filter->fireFilterChanged();
    filter->fireFilterChanged();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"filter changed (no values)", "filter changed (no values)"}));
    filter->removePropertyChangeListener(&log);
}

TEST_F(StringObjectFilterTest, TheFilterClassesAreRegistered)
{
    // Together the records spell out the chain of base classes, from the string filter up to the
    // event producer.
    const recordCheck::sRecord records[] = {
        {"zebUtilities::cFilterBase", false, {"zebCore::cEventProducer"}},
        {"zebUtilities::cFilter<zebCore::cObject*>", false, {"zebUtilities::cFilterBase"}},
        {"zebUtilities::cObjectFilter", false, {"zebUtilities::cFilter<zebCore::cObject*>"}},
        {"zebUtilities::cStringObjectFilter", true, {"zebUtilities::cObjectFilter", "zebCore::cPropertyChangeListener"}},
    };
    for (const recordCheck::sRecord& r : records)
        recordCheck::expectRecord(r);
    struct sProperty
    {
        const cProperty* property;
        const char* name;
        const cClass* valueClass;
    };
    // "filter changed" has no value class, which fits its events carrying no values. The other two
    // name the type that their setters take.
    const sProperty properties[] = {
        {cFilterBase::FILTER_CHANGED_PROPERTY, "filter changed", nullptr},
        {cObjectFilter::STRING_FORMATTER_PROPERTY, "string formatter", cStringFormatter::ZEB_CLASS},
        {cStringObjectFilter::STRING_FILTER_PROPERTY, "string filter", cString::ZEB_CLASS},
    };
    for (const sProperty& p : properties) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.property->getName().toStdString(), p.name);
        EXPECT_EQ(p.property->getValueClass(), p.valueClass);
    }
    zebTypes::tPointer<cObject> made(cStringObjectFilter::ZEB_CLASS->createInstance());
    auto* filter = dynamic_cast<cStringObjectFilter*>(made.get());
    ASSERT_NE(filter, nullptr);
    // An instance made through the class record starts with an empty search text and is therefore
    // inactive.
    EXPECT_FALSE(filter->isActive());
}
