/*
 * Checks a pair of a time and a date, either of which may be missing. The helpers parse both parts
 * from text and join them; cRecordingTimestamp takes over the firing of property changes, so the
 * tests see each replaced member with its old and new object. Comparison lets the date decide
 * before the time, a difference counts both, and parsing replaces both members or neither. Objects
 * made with new are left to the pool, which the fixture recycles after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cTimestamp.h"

using namespace zebCore;

// Apart from the helpers of the test files compiled with this one.
namespace timestampTestFile {
namespace {

class TimestampTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// Records the property changes a timestamp reports.
class cRecordingTimestamp : public cTimestamp
{
public:
    using cTimestamp::cTimestamp;
    // Records the change and does not pass it on, so listeners added to this object would hear
    // nothing of it. The pointers are stored without a retain and stay valid only while the pool
    // or the timestamp holds the objects.
    void firePropertyChange(const cProperty* property, const cObject* oldValue, const cObject* newValue) override
    {
        changes.push_back({property, oldValue, newValue});
    }
    struct Change
    {
        const cProperty* property;
        const cObject* oldValue;
        const cObject* newValue;
    };
    std::vector<Change> changes;
};

cDate* makeDate(int year, int month, int day)
{
    return new cDate(cStringBase(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day)),
                     "yyyy-M-d");
}

cTime* makeTime(int hour, int minute, int second, int millisecond)
{
    // The fields go in unpadded, such as 1:2:3:4, which the single-letter codes read; ll takes the
    // milliseconds with one digit or three.
    return new cTime(cStringBase(std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) +
                                 ":" + std::to_string(millisecond)),
                     "H:m:s:ll");
}

cTimestamp* makeTimestamp(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The constructor takes the time first and the date second, the reverse of this helper's
    // parameters.
    return new cTimestamp(makeTime(hour, minute, second, millisecond), makeDate(year, month, day));
}

} // namespace

TEST_F(TimestampTest, HoldsAndReplacesItsMembers)
{
    cRecordingTimestamp timestamp;
    EXPECT_EQ(timestamp.getTime(), nullptr);
    EXPECT_EQ(timestamp.getDate(), nullptr);

    EXPECT_FALSE(timestamp.setTime(nullptr));
    EXPECT_FALSE(timestamp.setDate(nullptr));
    EXPECT_TRUE(timestamp.changes.empty());

    cTime* time = makeTime(1, 2, 3, 4);
    EXPECT_TRUE(timestamp.setTime(time));
    EXPECT_EQ(timestamp.getTime(), time);
    EXPECT_EQ(time->getRetainCount(), 2); // the pool's and the timestamp's
    ASSERT_EQ(timestamp.changes.size(), 1u);
    EXPECT_EQ(timestamp.changes[0].property, cTimestamp::TIME_PROPERTY);
    EXPECT_EQ(timestamp.changes[0].oldValue, nullptr);
    EXPECT_EQ(timestamp.changes[0].newValue, time);

    cDate* date = makeDate(2012, 7, 4);
    cDate* later = makeDate(2012, 7, 5);
    EXPECT_TRUE(timestamp.setDate(date));
    EXPECT_TRUE(timestamp.setDate(later));
    ASSERT_EQ(timestamp.changes.size(), 3u);
    EXPECT_EQ(timestamp.changes[2].property, cTimestamp::DATE_PROPERTY);
    EXPECT_EQ(timestamp.changes[2].oldValue, date);
    EXPECT_EQ(timestamp.changes[2].newValue, later);
    // The replaced date has lost the timestamp's reference and is back to the pool's alone.
    EXPECT_EQ(date->getRetainCount(), 1);

    // Null does not clear a member that is set: the call is refused, the time stays and no change
    // is reported.
    EXPECT_FALSE(timestamp.setTime(nullptr));
    EXPECT_EQ(timestamp.getTime(), time);
    EXPECT_EQ(timestamp.changes.size(), 3u);
}

TEST_F(TimestampTest, PropertiesAreRegistered)
{
    EXPECT_EQ(cTimestamp::TIME_PROPERTY->getName(), "time");
    EXPECT_EQ(cTimestamp::TIME_PROPERTY->getValueClass(), cTime::ZEB_CLASS);
    EXPECT_EQ(cTimestamp::DATE_PROPERTY->getName(), "date");
    EXPECT_EQ(cTimestamp::DATE_PROPERTY->getValueClass(), cDate::ZEB_CLASS);
    EXPECT_EQ(cClass::getClassForName("zebCore::cTimestamp"), cTimestamp::ZEB_CLASS);
    EXPECT_NE(dynamic_cast<cTimestamp*>(cTimestamp::ZEB_CLASS->createInstance()), nullptr);
}

TEST_F(TimestampTest, CopyHasItsOwnMembers)
{
    cTimestamp* original = makeTimestamp(2012, 7, 4, 14, 5, 9, 7);
    cTimestamp copy(*original);
    ASSERT_NE(copy.getTime(), nullptr);
    ASSERT_NE(copy.getDate(), nullptr);
    EXPECT_NE(copy.getTime(), original->getTime());
    EXPECT_NE(copy.getDate(), original->getDate());
    EXPECT_EQ(copy.compare(*original), 0);
    // Changes the day inside the original's date. A copy sharing that object would still compare
    // as 0.
    original->getDate()->getDay()->set(5);
    EXPECT_EQ(copy.compare(*original), -1);

    cTimestamp empty;
    cTimestamp emptyCopy(empty);
    EXPECT_EQ(emptyCopy.getTime(), nullptr);
    EXPECT_EQ(emptyCopy.getDate(), nullptr);
}

TEST_F(TimestampTest, CompareDatesFirstThenTimes)
{
    cTimestamp* base = makeTimestamp(2012, 7, 4, 14, 0, 0, 0);
    EXPECT_EQ(base->compare(*makeTimestamp(2012, 7, 4, 14, 0, 0, 0)), 0);
    // The earlier year decides although its time, 23:00, is later than 14:00. In the next check
    // the later month decides over the smaller day.
    EXPECT_EQ(base->compare(*makeTimestamp(2011, 7, 4, 23, 0, 0, 0)), 1);
    EXPECT_EQ(base->compare(*makeTimestamp(2012, 9, 1, 0, 0, 0, 0)), -1);
    EXPECT_EQ(base->compare(*makeTimestamp(2012, 7, 4, 13, 59, 59, 999)), 1);
    EXPECT_EQ(base->compare(*makeTimestamp(2012, 7, 4, 14, 0, 0, 1)), -1);
    EXPECT_TRUE(base->isGreater(*makeTimestamp(2012, 7, 3, 14, 0, 0, 0)));
    EXPECT_TRUE(base->isLess(*makeTimestamp(2012, 7, 5, 14, 0, 0, 0)));
    EXPECT_TRUE(base->equalsObject(makeTimestamp(2012, 7, 4, 14, 0, 0, 0)));
    EXPECT_FALSE(base->equalsObject(makeTimestamp(2012, 7, 4, 14, 0, 0, 1)));
    EXPECT_FALSE(base->equalsObject(makeDate(2012, 7, 4)));

    // A missing member is less than a present one; two missing ones are equal.
    cTimestamp empty;
    cTimestamp dateOnly(nullptr, makeDate(2012, 7, 4));
    cTimestamp timeOnly(makeTime(1, 0, 0, 0), nullptr);
    EXPECT_EQ(empty.compare(cTimestamp()), 0);
    EXPECT_EQ(empty.compare(dateOnly), -1);
    EXPECT_EQ(dateOnly.compare(empty), 1);
    EXPECT_EQ(timeOnly.compare(empty), 1);
    // The missing date decides, so the time that only the left side has does not count.
    EXPECT_EQ(timeOnly.compare(dateOnly), -1);
    EXPECT_EQ(dateOnly.compare(*base), -1);
}

TEST_F(TimestampTest, DifferenceInMilliseconds)
{
    cTimestamp* after = makeTimestamp(2012, 7, 5, 1, 0, 0, 0);
    cTimestamp* before = makeTimestamp(2012, 7, 4, 23, 0, 0, 0);
    // One day minus 22 hours: 86400000 - 79200000 = 7200000 ms. The sign follows the order, left
    // minus right.
    EXPECT_EQ(after->differenceInMilliseconds(*before), 2 * 3600000LL);
    EXPECT_EQ(before->differenceInMilliseconds(*after), -2 * 3600000LL);
    EXPECT_EQ(after->differenceInMilliseconds(*makeTimestamp(2012, 7, 5, 1, 0, 0, 0)), 0);
    EXPECT_EQ(makeTimestamp(2013, 1, 1, 0, 0, 0, 5)->differenceInMilliseconds(*makeTimestamp(2012, 12, 31, 0, 0, 0, 0)),
              86400000LL + 5);
    cTimestamp empty;
    EXPECT_EQ(empty.differenceInMilliseconds(cTimestamp()), 0);
    // A missing member counts as nothing, so one second alone gives 1000.
    EXPECT_EQ(cTimestamp(makeTime(0, 0, 1, 0), nullptr).differenceInMilliseconds(empty), 1000);
}

TEST_F(TimestampTest, AddMovesTimeAndDateSeparately)
{
    cTimestamp* timestamp = makeTimestamp(2012, 12, 31, 23, 0, 0, 0);
    cDate duration;
    // The date serves as a length here and not as a calendar day. All three fields are set, so the
    // sum does not depend on what a new date starts with.
    duration.getYear()->set(0);
    duration.getMonth()->set(0);
    duration.getDay()->set(1);
    timestamp->add(makeTime(2, 0, 0, 0), &duration);
    EXPECT_EQ(timestamp->getTime()->getHour()->get(), 25); // the time does not carry into the date
    // Within the date the added day does carry: 31 December moves on to 1 January of the next
    // year.
    EXPECT_EQ(timestamp->getDate()->toString().toStdString(), "01/01/2013");

    timestamp->add(nullptr, nullptr);
    EXPECT_EQ(timestamp->getDate()->toString().toStdString(), "01/01/2013");

    cTimestamp empty;
    empty.add(makeTime(1, 0, 0, 0), &duration); // nothing to add to
    EXPECT_EQ(empty.getTime(), nullptr);
}

TEST_F(TimestampTest, TextFormReadsBack)
{
    cTimestamp* timestamp = makeTimestamp(2012, 7, 4, 14, 5, 9, 7);
    EXPECT_EQ(timestamp->toString().toStdString(), "07/04/2012_14:05:09:7");
    EXPECT_EQ(cTimestamp().toString().toStdString(), "");
    // Half a timestamp has no text either, so an empty text does not prove that both members are
    // missing.
    EXPECT_EQ(cTimestamp(makeTime(1, 0, 0, 0), nullptr).toString().toStdString(), "");

    cRecordingTimestamp back;
    EXPECT_TRUE(back.parse(timestamp->toString()));
    EXPECT_EQ(back.compare(*timestamp), 0);
    // The weekday is not in the text and has to come from the date: 4 July 2012 is a Wednesday,
    // day 3.
    EXPECT_EQ(back.getDate()->getWeekday()->get(), 3);
    EXPECT_EQ(back.changes.size(), 2u);
}

TEST_F(TimestampTest, TextThatDoesNotReadChangesNothing)
{
    cRecordingTimestamp timestamp(makeTime(1, 2, 3, 4), makeDate(2012, 7, 4));
    cTime* time = timestamp.getTime();
    cDate* date = timestamp.getDate();
    // Some texts have one good half: in 07/04/2012_25:00:00:0 the date reads and the hour does
    // not. Both halves must therefore be read before either is stored.
    const char* const texts[] = {
        "", "_", "_07/04/2012_14:05:09:7", "07/04/2012", "07/04/2012_", "02/30/2012_14:05:09:7",
        "07/04/2012_25:00:00:0", "07/04/2012_14:05", "hello_world",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(timestamp.parse(text)) << text;
        // Compares pointers, so even a replacement by an equal time would be noticed.
        EXPECT_EQ(timestamp.getTime(), time) << text;
        EXPECT_EQ(timestamp.getDate(), date) << text;
    }
    EXPECT_TRUE(timestamp.changes.empty());
}

TEST_F(TimestampTest, CurrentTimestampHasBothMembers)
{
    cTimestamp* now = cTimestamp::createCurrentTimestamp();
    ASSERT_NE(now->getTime(), nullptr);
    ASSERT_NE(now->getDate(), nullptr);
    EXPECT_EQ(now->getTime()->getRetainCount(), 2);
    cTimestamp back;
    EXPECT_TRUE(back.parse(now->toString()));
    // Holds only because the text carries the milliseconds; without them the time read back could
    // be smaller.
    EXPECT_EQ(back.compare(*now), 0);
}

}  // namespace timestampTestFile
