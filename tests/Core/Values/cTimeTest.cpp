/*
 * Checks a time that is at once a set of fields, a total in milliseconds and a text. The helpers
 * build a time from its total and read the separate number fields back, so an error in the split
 * or the sum shows up. Times may run past 24 hours, and a time whose text did not parse has no
 * native value and an empty text until it is set again. Objects made with new are left to the
 * pool, which the fixture recycles after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Values/cCalendarDate.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cTime.h"

using namespace zebCore;

namespace {

class TimeTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// Starts from a text that parses and then sets the total, so fields beyond their range carry over:
// 9 hours and 60 minutes come out as 10:0. The LL factors keep the sum in 64 bits. The result
// belongs to the pool and must not be deleted.
cTime* makeTime(int hour, int minute, int second, int millisecond)
{
    auto* time = new cTime(cStringBase("00:00:00:0"), cTime::DEFAULT_FORMAT);
    time->setMilliseconds(millisecond + second * 1000LL + minute * 60000LL + hour * 3600000LL);
    return time;
}

// Reads the field objects and not the text, so it also works for a time whose text is empty.
// Nothing is padded: 5 milliseconds show as .5.
std::string fieldsOf(const cTime& time)
{
    return std::to_string(time.getHour()->get()) + ":" + std::to_string(time.getMinute()->get()) + ":" +
           std::to_string(time.getSecond()->get()) + "." + std::to_string(time.getMillisecond()->get());
}

} // namespace

TEST_F(TimeTest, TotalAndSplitAreInverse)
{
    cTime* time = makeTime(2, 3, 4, 5);
    EXPECT_EQ(fieldsOf(*time), "2:3:4.5");
    EXPECT_EQ(time->toMilliseconds(), 2 * 3600000LL + 3 * 60000LL + 4 * 1000LL + 5);
    time->setMilliseconds(2 * 3600000LL + 3 * 60000LL + 4 * 1000LL + 5);
    EXPECT_EQ(fieldsOf(*time), "2:3:4.5");
    time->setMilliseconds(100 * 3600000LL + 59 * 60000LL + 999);
    EXPECT_EQ(fieldsOf(*time), "100:59:0.999"); // hours are not wrapped
}

TEST_F(TimeTest, AddAndSubtractDoNotWrapAtMidnight)
{
    cTime* late = makeTime(23, 0, 0, 0);
    late->add(*makeTime(2, 0, 0, 0));
    EXPECT_EQ(fieldsOf(*late), "25:0:0.0");

    cTime* stop = makeTime(14, 5, 9, 7);
    stop->subtract(*makeTime(13, 59, 10, 500));
    // The borrowing across fields follows from the totals: 50709007 - 50350500 = 358507 ms, which
    // is 5 minutes and 58.507 seconds.
    EXPECT_EQ(fieldsOf(*stop), "0:5:58.507");
}

TEST_F(TimeTest, Comparisons)
{
    cTime* a = makeTime(10, 0, 0, 1);
    cTime* b = makeTime(10, 0, 0, 2);
    EXPECT_TRUE(a->isLess(*b));
    EXPECT_TRUE(b->isGreater(*a));
    EXPECT_FALSE(a->isEqual(*b));
    EXPECT_TRUE(a->isEqual(*makeTime(10, 0, 0, 1)));
    // The same total written with other fields is the same time.
    cTime* c = makeTime(9, 60, 0, 1);
    EXPECT_TRUE(a->equalsObject(c));
    EXPECT_TRUE(a->equalsObject(a));
    EXPECT_FALSE(a->equalsObject(b));
    EXPECT_FALSE(a->equalsObject(nullptr));
    EXPECT_FALSE(a->equalsObject(new cString("10:00:00:1")));
}

TEST_F(TimeTest, FormatsWithTheFrameworkCodes)
{
    cTime* afternoon = makeTime(14, 5, 9, 7);
    EXPECT_EQ(afternoon->format("HH:mm").toStdString(), "14:05");
    EXPECT_EQ(afternoon->format("hh:mm:ss").toStdString(), "02:05:09");
    EXPECT_EQ(afternoon->format("h:mm tt").toStdString(), "2:05 PM");
    EXPECT_EQ(makeTime(9, 0, 0, 0)->format("H").toStdString(), "9");
    // Hour 0 is shown as 12 on the twelve-hour clock, and a single t still gives both letters.
    EXPECT_EQ(makeTime(0, 7, 0, 0)->format("hh:mm t").toStdString(), "12:07 AM");
}

TEST_F(TimeTest, TextFormIsTwentyFourHourAndReadsBack)
{
    cTime* afternoon = makeTime(14, 5, 9, 7);
    EXPECT_EQ(afternoon->toString().toStdString(), "14:05:09:7");
    // The last part of the text is a plain count of milliseconds, so :7 reads back as 7 ms and not
    // as 700.
    cTime back(afternoon->toString(), cTime::DEFAULT_FORMAT);
    EXPECT_EQ(fieldsOf(back), "14:5:9.7");
    EXPECT_TRUE(back.isEqual(*afternoon));
}

TEST_F(TimeTest, TextShowsTheTimesOwnMilliseconds)
{
    cTime* time = makeTime(1, 2, 3, 450);
    EXPECT_EQ(time->format("ll").toStdString(), "450");
    cTime copy(*time);
    EXPECT_EQ(copy.format("ss:ll").toStdString(), "03:450");
}

TEST_F(TimeTest, TextFollowsFieldsSetOneByOneAndAssignment)
{
    cTime* time = makeTime(10, 20, 30, 0);
    time->getHour()->set(11);
    time->getMinute()->set(45);
    EXPECT_EQ(time->format("HH:mm:ss").toStdString(), "11:45:30");

    cTime* other = makeTime(1, 1, 1, 1);
    *other = *time;
    EXPECT_EQ(fieldsOf(*other), "11:45:30.0");
    EXPECT_EQ(other->toString().toStdString(), "11:45:30:0");
    // Assignment copies values into separate field objects; a shared hour would make a later
    // change to one time appear in the other.
    EXPECT_NE(other->getHour(), time->getHour());
}

TEST_F(TimeTest, ParsingConstructor)
{
    cTime parsed(cStringBase("2:05 PM"), "h:mm tt");
    EXPECT_EQ(fieldsOf(parsed), "14:5:0.0");

    cTime bad(cStringBase("25:61"), "HH:mm");
    // The null native value is what tells a failed text from midnight, as the fields are 0 in both
    // cases.
    EXPECT_EQ(bad.getNative(), nullptr);
    EXPECT_EQ(fieldsOf(bad), "0:0:0.0");
    EXPECT_EQ(bad.toString().toStdString(), "");

    cTime badCopy(bad);
    EXPECT_EQ(badCopy.getNative(), nullptr);
    EXPECT_EQ(badCopy.toString().toStdString(), "");

    // Setting a value gives a text again.
    bad.setMilliseconds(3600000);
    EXPECT_EQ(bad.toString().toStdString(), "01:00:00:0");
}

TEST_F(TimeTest, CurrentTimeAndNative)
{
    const long long before = cTime::currentTimeOfDayInMilliseconds();
    cTime* now = cTime::createCurrentTime();
    const long long after = cTime::currentTimeOfDayInMilliseconds();
    // The milliseconds come off so that the time is compared in whole seconds. The bounds are sure
    // to hold only if the readings are whole seconds too: a time cut to 5.000 s would fall below a
    // reading of 5.400 s.
    const long long seconds = now->toMilliseconds() - now->getMillisecond()->get();
    // Across midnight the later reading is the smaller one.
    if (before <= after) {
        EXPECT_LE(before, seconds);
        EXPECT_LE(seconds, after);
    }
    EXPECT_EQ(now->getRetainCount(), 1);

    EXPECT_EQ(cTime::fromNative(nullptr), nullptr);
    const cCalendarDate value = cCalendarDate::fromFields(2012, 7, 4, 14, 5, 9, 7);
    cTime* fromValue = cTime::fromNative(&value);
    ASSERT_NE(fromValue, nullptr);
    EXPECT_EQ(fieldsOf(*fromValue), "14:5:9.7");
    ASSERT_NE(fromValue->getNative(), nullptr);
    // The native value keeps the date it came with, although the time shows only the fields of the
    // day.
    EXPECT_EQ(*fromValue->getNative(), value);
}

TEST_F(TimeTest, IsRegisteredWithItsFactory)
{
    EXPECT_EQ(cClass::getClassForName("zebCore::cTime"), cTime::ZEB_CLASS);
    EXPECT_NE(dynamic_cast<cTime*>(cTime::ZEB_CLASS->createInstance()), nullptr);
}
