/*
 * Checks the calendar value cCalendarDate, with its field arithmetic, format codes and parsing,
 * and then cDate, which offers the year, month, day and weekday as observable numbers. The
 * calendar tests mostly build a value from fields or text and compare it as text written with
 * percent codes. Codes such as "yyyy" have to pass through translateDateFormat or
 * translateTimeFormat before a calendar value can use them, while cDate takes them directly. Many
 * cDate tests build dates with makeDate and compare all four numbers as one string from fieldsOf.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cCalendarDate.h"
#include "Core/Values/cDate.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"

using namespace zebCore;

namespace {

// The tests create dates with new and don't release them, so clearing up is left to the memory
// manager's pool. It is recycled after the test body, when the pointers are no longer used.
class DateTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// Wednesday 4 July 2012, 14:05:09.007.
const cCalendarDate SUMMER = cCalendarDate::fromFields(2012, 7, 4, 14, 5, 9, 7);
// Sunday 9 January 2005, 09:03:02.045.
const cCalendarDate WINTER = cCalendarDate::fromFields(2005, 1, 9, 9, 3, 2, 45);

// Goes through text: 2012, 7, 4 becomes "2012-7-4", and the one-letter codes accept numbers
// without padding. A date that the calendar refuses has no native value and is reported here, but
// the object is still returned and the test goes on.
cDate* makeDate(int year, int month, int day)
{
    auto* date = new cDate(cStringBase(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day)),
                           "yyyy-M-d");
    EXPECT_NE(date->getNative(), nullptr) << year << "-" << month << "-" << day;
    return date;
}

// Reads the number objects and not the calendar value behind them, so a comparison shows whether
// the numbers followed a change. 4 July 2012 gives "2012-7-4 w3"; weekdays count from Sunday as 0.
std::string fieldsOf(const cDate& date)
{
    return std::to_string(date.getYear()->get()) + "-" + std::to_string(date.getMonth()->get()) + "-" +
           std::to_string(date.getDay()->get()) + " w" + std::to_string(date.getWeekday()->get());
}

// A duration read by cDate::add: its year, month and day counts.
void setDuration(cDate& duration, int years, int months, int days)
{
    // The numbers serve as plain counts here, so 0 months or -365 days are valid although no
    // calendar date has such fields.
    duration.getYear()->set(years);
    duration.getMonth()->set(months);
    duration.getDay()->set(days);
}

// Counts notifications and ignores what they say, enough to show that a number changed and how
// often.
class cDateListener : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override { ++count; }
    int count = 0;
};

} // namespace

// --- the calendar value ------------------------------------------------------------------

TEST(CalendarDateTest, FieldsAndWeekdays)
{
    // A value made without arguments is day 0 of the count, 1 January 1970.
    const cCalendarDate epoch;
    EXPECT_EQ(epoch.getDayNumber(), 0);
    EXPECT_EQ(epoch.getYear(), 1970);
    EXPECT_EQ(epoch.getWeekday(), 4); // Thursday

    EXPECT_EQ(SUMMER.getYear(), 2012);
    EXPECT_EQ(SUMMER.getMonth(), 7);
    EXPECT_EQ(SUMMER.getDay(), 4);
    EXPECT_EQ(SUMMER.getWeekday(), 3);
    EXPECT_EQ(SUMMER.getHour(), 14);
    EXPECT_EQ(SUMMER.getMinute(), 5);
    EXPECT_EQ(SUMMER.getSecond(), 9);
    EXPECT_EQ(SUMMER.getMillisecond(), 7);
    // Counts from 1: the six months before July have 31 + 29 + 31 + 30 + 31 + 30 = 182 days in a
    // leap year, and 4 more make 186.
    EXPECT_EQ(SUMMER.getDayOfYear(), 186);
    EXPECT_EQ(WINTER.getWeekday(), 0);
}

TEST(CalendarDateTest, FieldsBeyondTheirRangeCarryOver)
{
    struct Case
    {
        // Wide integers, so that fields far out of range can be passed on without being cut.
        long long year, month, day, hour, minute, second, millisecond;
        const char* expected;
    };
    // Each excess moves up to the next larger field. In the last row 1001 ms is 1 s and 1 ms, 59 +
    // 1 seconds is a full minute, and the result is 00:01:00.001. It works downwards too: month 0
    // is December of the year before, and day 0 the last day of the month before.
    const Case cases[] = {
        {2012, 7, 4, 25, 0, 0, 0, "2012-07-05 01:00:00.000"},   // hour 25 is 1 the next day
        {2012, 12, 31, 24, 0, 0, 0, "2013-01-01 00:00:00.000"}, // across the year end
        {2012, 13, 1, 0, 0, 0, 0, "2013-01-01 00:00:00.000"},   // month 13
        {2012, 3, 0, 0, 0, 0, 0, "2012-02-29 00:00:00.000"},    // day 0: the last day before
        {2013, 3, 0, 0, 0, 0, 0, "2013-02-28 00:00:00.000"},
        {2012, 2, 30, 0, 0, 0, 0, "2012-03-01 00:00:00.000"},
        {2012, 1, 1, 0, 0, 0, -1, "2011-12-31 23:59:59.999"},   // negative milliseconds
        {2012, 0, 1, 0, 0, 0, 0, "2011-12-01 00:00:00.000"},
        {2012, 1, 1, 0, 0, 59, 1001, "2012-01-01 00:01:00.001"},
    };
    for (const Case& c : cases) {
        const cCalendarDate date =
            cCalendarDate::fromFields(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(date.format("%Y-%m-%d %H:%M:%S.%F"), c.expected)
            << c.year << "/" << c.month << "/" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second << "."
            << c.millisecond;
    }
}

TEST(CalendarDateTest, YearsStayWithinTheCalendarRange)
{
    // Years beyond the range stop at its ends instead of wrapping round.
    EXPECT_EQ(cCalendarDate::fromFields(99999, 1, 1, 0, 0, 0, 0).getYear(), 32767);
    EXPECT_EQ(cCalendarDate::fromFields(-99999, 1, 1, 0, 0, 0, 0).getYear(), -32767);
    // About 86 billion days, or some 235 million years. The LL suffix makes the multiplication
    // itself run in the wide type, as the product does not fit an int.
    EXPECT_EQ(cCalendarDate::fromFields(2000, 1, 2147483647LL * 40, 0, 0, 0, 0).getYear(), 32767);
}

TEST(CalendarDateTest, AddingMonthsKeepsTheDayAndOverflowsShortMonths)
{
    struct Case
    {
        int years, months, days;
        const char* from;
        const char* expected;
    };
    // The day number is kept while the month moves, and what the shorter month can't hold runs
    // into the next one: 31 January 2012 plus a month is day 31 of a February with 29 days, so 2
    // March. With all three counts, 31 December 2012 plus 1, 1, 1 becomes month 13 and day 32 of
    // 2013, which is day 32 of January 2014, or 1 February.
    const Case cases[] = {
        {0, 0, 1, "2012-12-31", "2013-01-01"},  {0, 0, 1, "2012-02-28", "2012-02-29"},
        {0, 0, 1, "2013-02-28", "2013-03-01"},  {0, 0, -1, "2012-03-01", "2012-02-29"},
        {0, 0, -1, "2013-01-01", "2012-12-31"}, {0, 1, 0, "2011-12-15", "2012-01-15"},
        {0, 1, 0, "2012-01-31", "2012-03-02"},  {0, 1, 0, "2013-01-31", "2013-03-03"},
        {0, -1, 0, "2012-03-31", "2012-03-02"}, {0, 13, 0, "2012-05-10", "2013-06-10"},
        {1, 0, 0, "2012-02-29", "2013-03-01"},  {0, 0, 366, "2012-01-01", "2013-01-01"},
        {1, 1, 1, "2012-12-31", "2014-02-01"},  {-1, -1, -1, "2012-01-01", "2010-11-30"},
    };
    for (const Case& c : cases) {
        const std::optional<cCalendarDate> from = cCalendarDate::parse(c.from, "%Y-%m-%d");
        // parse() gives an empty optional for text it can't read, so this must stop the test
        // before from is dereferenced.
        ASSERT_TRUE(from.has_value()) << c.from;
        EXPECT_EQ(from->addYearsMonthsDays(c.years, c.months, c.days).format("%Y-%m-%d"), c.expected)
            << c.from << " + " << c.years << "y " << c.months << "m " << c.days << "d";
    }
}

// --- format codes: translation and text ---------------------------------------------------

TEST(CalendarDateTest, DateCodesTranslateAndWrite)
{
    struct Case
    {
        const char* format;
        const char* translated;
        const char* summer; // Wednesday 4 July 2012
        const char* winter; // Sunday 9 January 2005
    };
    // Day, month and year codes form three groups, and one code of each group is translated,
    // longer codes first. In "d/dd" the two-letter code wins and the single d stays a plain
    // letter; in "dddd d" the weekday takes the day group's turn, so the day number can't be
    // written. The 1 in codes such as %1m drops the leading zero: July is 7 instead of 07.
    const Case cases[] = {
        {"dddd", "%A", "Wednesday", "Sunday"},
        {"ddd", "%a", "Wed", "Sun"},
        {"dd", "%d", "04", "09"},
        {"d", "%e", "4", "9"},
        {"MMMM", "%B", "July", "January"},
        {"MMM", "%b", "Jul", "Jan"},
        {"MM", "%m", "07", "01"},
        {"M", "%1m", "7", "1"},
        {"yyyy", "%Y", "2012", "2005"},
        {"yy", "%y", "12", "05"},
        {"y", "%1y", "12", "5"},
        {"MM/dd/yyyy", "%m/%d/%Y", "07/04/2012", "01/09/2005"},
        {"dddd, MMMM yyyy", "%A, %B %Y", "Wednesday, July 2012", "Sunday, January 2005"},
        {"MMMM d, yyyy", "%B %e, %Y", "July 4, 2012", "January 9, 2005"},
        {"dddd d", "%A d", "Wednesday d", "Sunday d"},                    // one code per group
        {"ddd d MMM yy", "%a d %b %y", "Wed d Jul 12", "Sun d Jan 05"}, // one code per group
        {"dd.MM.yy", "%d.%m.%y", "04.07.12", "09.01.05"},
        {"d/dd", "d/%d", "d/04", "d/09"},                                // only the first code found
        {"Year yyyy", "Year %Y", "Year 2012", "Year 2005"},
        {"100%", "100%", "100%", "100%"},
    };
    for (const Case& c : cases) {
        // The translated text is used to write both dates, so a row checks the translation and the
        // output together.
        const std::string translated = cCalendarDate::translateDateFormat(c.format);
        EXPECT_EQ(translated, c.translated) << c.format;
        EXPECT_EQ(SUMMER.format(translated), c.summer) << c.format;
        EXPECT_EQ(WINTER.format(translated), c.winter) << c.format;
    }
}

TEST(CalendarDateTest, TimeCodesTranslateAndWrite)
{
    struct Case
    {
        const char* format;
        const char* translated;
        const char* summer; // 14:05:09.007
        const char* winter; // 09:03:02.045
    };
    // Milliseconds are written as a plain count without padding: 7 ms after 9 s gives "09:7",
    // which must not be read as seven tenths. One t and two give the same two letters.
    const Case cases[] = {
        {"HH", "%H", "14", "09"},
        {"H", "%1H", "14", "9"},
        {"hh", "%I", "02", "09"},
        {"h", "%1I", "2", "9"},
        {"mm", "%M", "05", "03"},
        {"m", "%1M", "5", "3"},
        {"ss", "%S", "09", "02"},
        {"s", "%1S", "9", "2"},
        {"ll", "%1F", "7", "45"},
        {"tt", "%p", "PM", "AM"},
        {"t", "%1p", "PM", "AM"},
        {"HH:mm", "%H:%M", "14:05", "09:03"},
        {"hh:mm:ss:ll", "%I:%M:%S:%1F", "02:05:09:7", "09:03:02:45"},
        {"HH:mm:ss:ll", "%H:%M:%S:%1F", "14:05:09:7", "09:03:02:45"},
        {"h:mm tt", "%1I:%M %p", "2:05 PM", "9:03 AM"},
        {"Z", "H", "H", "H"}, // a literal Z is changed by the placeholder step
    };
    for (const Case& c : cases) {
        const std::string translated = cCalendarDate::translateTimeFormat(c.format);
        EXPECT_EQ(translated, c.translated) << c.format;
        EXPECT_EQ(SUMMER.format(translated), c.summer) << c.format;
        EXPECT_EQ(WINTER.format(translated), c.winter) << c.format;
    }
}

// Hours 0 and 12 are both written as 12, so the AM or PM mark alone tells midnight from noon.
// Later hours lose 12: 23 becomes 11.
TEST(CalendarDateTest, TwelveHourClockAtMidnightAndNoon)
{
    const std::string format = cCalendarDate::translateTimeFormat("hh:mm tt");
    EXPECT_EQ(cCalendarDate::fromFields(2012, 1, 1, 0, 30, 0, 0).format(format), "12:30 AM");
    EXPECT_EQ(cCalendarDate::fromFields(2012, 1, 1, 12, 30, 0, 0).format(format), "12:30 PM");
    EXPECT_EQ(cCalendarDate::fromFields(2012, 1, 1, 23, 59, 0, 0).format(format), "11:59 PM");
}

TEST(CalendarDateTest, ParsingReadsWhatFormattingWrites)
{
    struct Case
    {
        const char* text;
        const char* format; // the framework's codes
        bool date;
        const char* expected; // "%Y-%m-%d %H:%M:%S.%F"
    };
    // Fields missing from the text come from 1 January 1970, 00:00, so a time alone lands on that
    // day and a month without a day on its first. A weekday name is read but doesn't choose the
    // day: "Wednesday July 2012" gives 1 July, a Sunday. Two-digit years may fall in either
    // century: 12 is 2012 and 99 is 1999.
    const Case cases[] = {
        {"07/04/2012", "MM/dd/yyyy", true, "2012-07-04 00:00:00.000"},
        {"7/4/12", "M/d/yy", true, "2012-07-04 00:00:00.000"},
        {"1/9/99", "M/d/yy", true, "1999-01-09 00:00:00.000"},
        {"July 4, 2012", "MMMM d, yyyy", true, "2012-07-04 00:00:00.000"},
        {"Wednesday July 2012", "dddd MMMM yyyy", true, "2012-07-01 00:00:00.000"},
        {"wed jul 2012", "ddd MMM yyyy", true, "2012-07-01 00:00:00.000"},
        {"september 2012", "MMMM yyyy", true, "2012-09-01 00:00:00.000"},
        {"29.02.2012", "dd.MM.yyyy", true, "2012-02-29 00:00:00.000"},
        {"14:05:09:7", "HH:mm:ss:ll", false, "1970-01-01 14:05:09.007"},
        {"02:05:09:7", "hh:mm:ss:ll", false, "1970-01-01 02:05:09.007"},
        {"2:05 PM", "h:mm tt", false, "1970-01-01 14:05:00.000"},
        {"12:00 am", "hh:mm tt", false, "1970-01-01 00:00:00.000"},
        {"12:30 PM", "hh:mm tt", false, "1970-01-01 12:30:00.000"},
        {"9:3:2:450", "H:m:s:ll", false, "1970-01-01 09:03:02.450"},
    };
    for (const Case& c : cases) {
        // The two translators know different codes, so each row says which one its format needs.
        const std::string format =
            c.date ? cCalendarDate::translateDateFormat(c.format) : cCalendarDate::translateTimeFormat(c.format);
        const std::optional<cCalendarDate> parsed = cCalendarDate::parse(c.text, format);
        ASSERT_TRUE(parsed.has_value()) << c.text << " as " << c.format;
        EXPECT_EQ(parsed->format("%Y-%m-%d %H:%M:%S.%F"), c.expected) << c.text << " as " << c.format;
    }
}

TEST(CalendarDateTest, TextThatDoesNotMatchGivesNothing)
{
    struct Case
    {
        const char* text;
        const char* calendarFormat;
    };
    // Parsing checks ranges where fromFields carries over: 02/30/2012 is refused and doesn't
    // become 1 March. The text must be used up ("07/04/2012x" fails) and so must the format
    // ("07/04" fails). Hours of the twelve-hour clock run from 1 to 12, so both 13 and 00 are
    // refused, and 1000 is one more than the milliseconds allow.
    const Case cases[] = {
        {"", "%m/%d/%Y"},           {"13/04/2012", "%m/%d/%Y"}, {"02/30/2012", "%m/%d/%Y"},
        {"02/29/2013", "%m/%d/%Y"}, {"00/10/2012", "%m/%d/%Y"}, {"07/04/2012x", "%m/%d/%Y"},
        {"07-04-2012", "%m/%d/%Y"}, {"07/04", "%m/%d/%Y"},      {"ab/cd/efgh", "%m/%d/%Y"},
        {"24:00", "%H:%M"},         {"12:60", "%H:%M"},         {"13:00 PM", "%I:%M %p"},
        {"00:10 AM", "%I:%M %p"},   {"10:00 XM", "%I:%M %p"},   {"Julember 2012", "%B %Y"},
        {"1:2:3:1000", "%1H:%1M:%1S:%1F"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(cCalendarDate::parse(c.text, c.calendarFormat).has_value()) << c.text << " as " << c.calendarFormat;
}

TEST(CalendarDateTest, PercentSignsAndUnknownCodesStandForThemselves)
{
    // A doubled percent sign writes one. An unknown code is written as it stands, digit included,
    // and so is a single percent sign at the end.
    EXPECT_EQ(SUMMER.format("%% %Q %1Q %"), "% %Q %1Q %");
    // Reading follows the same rule: the doubled sign in the format matches one in the text.
    const std::optional<cCalendarDate> parsed = cCalendarDate::parse("50% of 2012", "50%% of %Y");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->getYear(), 2012);
}

// --- cDate -----------------------------------------------------------------------------------

TEST_F(DateTest, DefaultIsTodayInTheLocalCalendar)
{
    // The clock is read on both sides of the call, because midnight may pass in between; the date
    // then has to match one of the two readings in all four fields.
    const cCalendarDate before = cCalendarDate::now();
    cDate* today = cDate::createToday();
    const cCalendarDate after = cCalendarDate::now();
    const bool matchesBefore = today->getYear()->get() == before.getYear() && today->getMonth()->get() == before.getMonth() &&
                               today->getDay()->get() == before.getDay() && today->getWeekday()->get() == before.getWeekday();
    const bool matchesAfter = today->getYear()->get() == after.getYear() && today->getMonth()->get() == after.getMonth() &&
                              today->getDay()->get() == after.getDay() && today->getWeekday()->get() == after.getWeekday();
    EXPECT_TRUE(matchesBefore || matchesAfter);
    EXPECT_EQ(today->getRetainCount(), 1);
}

TEST_F(DateTest, FromNativeCopiesTheCalendarValue)
{
    // Null is passed on as null, unlike unreadable text, which gives a date object without a
    // native value.
    EXPECT_EQ(cDate::fromNative(nullptr), nullptr);
    cDate* date = cDate::fromNative(&SUMMER);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(fieldsOf(*date), "2012-7-4 w3");
    EXPECT_EQ(date->toString().toStdString(), "07/04/2012");
}

TEST_F(DateTest, TextFormAndNames)
{
    cDate* date = makeDate(2012, 7, 4);
    EXPECT_EQ(date->toString().toStdString(), "07/04/2012");
    EXPECT_EQ(date->format("dddd, MMMM").toStdString(), "Wednesday, July");
    EXPECT_EQ(date->format("dddd d").toStdString(), "Wednesday d"); // one day code only
    EXPECT_EQ(date->getMonthName().toStdString(), "July");
    EXPECT_EQ(date->getWeekdayName().toStdString(), "Wednesday");
    // A month number without a name gives an empty text. It is not carried over to January, as
    // fromFields would do with month 13.
    date->getMonth()->set(13);
    EXPECT_EQ(date->getMonthName().toStdString(), "");
    date->getWeekday()->set(9);
    // The weekday follows the calendar; an impossible one cannot stay.
    EXPECT_NE(date->getWeekdayName().toStdString(), "");
}

TEST_F(DateTest, ParsingConstructor)
{
    cDate parsed(cStringBase("July 4, 2012"), "MMMM d, yyyy");
    EXPECT_EQ(fieldsOf(parsed), "2012-7-4 w3");

    // A constructor can't return null, so failed parsing shows in the object: no native value, all
    // numbers 0, and empty text whatever the format. Callers have to test getNative() before they
    // use it.
    cDate bad(cStringBase("02/30/2012"), cDate::DEFAULT_FORMAT);
    EXPECT_EQ(bad.getNative(), nullptr);
    EXPECT_EQ(fieldsOf(bad), "0-0-0 w0");
    EXPECT_EQ(bad.toString().toStdString(), "");
    EXPECT_EQ(bad.format("yyyy").toStdString(), "");
}

TEST_F(DateTest, MonthAndWeekdayNamesParse)
{
    struct Case
    {
        const char* text;
        int month;
        int weekday;
    };
    // The full name and its three-letter form are accepted in any case; forms in between, such as
    // "Sept" or "Satur", are not. Months count from 1 but weekdays from 0, so a caller must test
    // for -1 and not for zero: Sunday is a valid 0.
    const Case cases[] = {
        {"Jan", 1, -1},      {"january", 1, -1}, {"sep", 9, -1},     {"Sept", -1, -1},  {"SEPTEMBER", 9, -1},
        {"Dec", 12, -1},     {"December", 12, -1}, {"Sun", -1, 0},   {"sunday", -1, 0}, {"SAT", -1, 6},
        {"Saturday", -1, 6}, {"Satur", -1, -1},  {"", -1, -1},       {"May", 5, -1},    {"Wed", -1, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cDate::parseMonthName(c.text), c.month) << c.text;
        EXPECT_EQ(cDate::parseWeekdayName(c.text), c.weekday) << c.text;
    }
}

TEST_F(DateTest, CompareAnswersTheFirstFieldDifference)
{
    cDate* march = makeDate(2012, 3, 1);
    // Year, month and day are compared in that order, and the first difference is the answer.
    // Against 31 January 2012 that is 3 - 1 = 2, and the days 1 and 31 no longer matter. The sign
    // gives the order, but the size is not a number of days.
    EXPECT_EQ(march->compare(*makeDate(2011, 12, 31)), 1);
    EXPECT_EQ(march->compare(*makeDate(2012, 1, 31)), 2);
    EXPECT_EQ(march->compare(*makeDate(2012, 3, 5)), -4);
    EXPECT_EQ(march->compare(*makeDate(2012, 3, 1)), 0);
    EXPECT_TRUE(march->isGreater(*makeDate(2011, 12, 31)));
    EXPECT_TRUE(march->isLess(*makeDate(2012, 3, 2)));
    EXPECT_TRUE(march->isEqual(*makeDate(2012, 3, 1)));
    EXPECT_TRUE(march->equalsObject(makeDate(2012, 3, 1)));
    EXPECT_TRUE(march->equalsObject(march));
    EXPECT_FALSE(march->equalsObject(makeDate(2012, 3, 2)));
    EXPECT_FALSE(march->equalsObject(nullptr));
    // The string holds just what toString() would write for this date, but an object of another
    // class is not equal.
    EXPECT_FALSE(march->equalsObject(new cString("03/01/2012")));
}

TEST_F(DateTest, DaysSinceCountsCalendarDays)
{
    // 29 February 2012 lies before the first start date, so this span has 365 days. The next one
    // starts two days earlier, on 28 February, and takes the leap day in: 367.
    EXPECT_EQ(makeDate(2013, 3, 1)->daysSince(*makeDate(2012, 3, 1)), 365);
    EXPECT_EQ(makeDate(2013, 3, 1)->daysSince(*makeDate(2012, 2, 28)), 367);
    EXPECT_EQ(makeDate(2012, 1, 1)->daysSince(*makeDate(2011, 12, 31)), 1);
    EXPECT_EQ(makeDate(2011, 12, 31)->daysSince(*makeDate(2012, 1, 1)), -1);
    EXPECT_EQ(makeDate(2012, 7, 4)->daysSince(*makeDate(2012, 7, 4)), 0);
    // 100 years of 365 days plus the 25 leap days from 1904 to 2000 make 36525. The year 2000
    // counts as a leap year.
    EXPECT_EQ(makeDate(2000, 3, 1)->daysSince(*makeDate(1900, 3, 1)), 36525);
}

TEST_F(DateTest, AddCrossesMonthAndYearEnds)
{
    struct Case
    {
        int year, month, day;
        int years, months, days;
        const char* expected;
    };
    // The numbers must come out normalized and the weekday recomputed. July plus 18 months is
    // month 25, two years on and January, so 4 January 2014, a Saturday. The 366 days from 1
    // January 2012 fill that leap year exactly.
    const Case cases[] = {
        {2012, 12, 31, 0, 0, 1, "2013-1-1 w2"},   {2012, 2, 28, 0, 0, 1, "2012-2-29 w3"},
        {2013, 2, 28, 0, 0, 1, "2013-3-1 w5"},    {2012, 3, 1, 0, 0, -1, "2012-2-29 w3"},
        {2012, 1, 31, 0, 1, 0, "2012-3-2 w5"},    {2011, 12, 15, 0, 1, 0, "2012-1-15 w0"},
        {2012, 1, 1, 0, 0, 366, "2013-1-1 w2"},   {2012, 2, 29, 1, 0, 0, "2013-3-1 w5"},
        {2012, 7, 4, 0, 0, -31, "2012-6-3 w0"},   {2012, 7, 4, 0, 18, 0, "2014-1-4 w6"},
        {2012, 1, 1, 0, 0, -365, "2011-1-1 w6"},
    };
    for (const Case& c : cases) {
        cDate* date = makeDate(c.year, c.month, c.day);
        cDate duration;
        // All three counts are set, zeros included, so that nothing the duration held when it was
        // made enters the sum.
        setDuration(duration, c.years, c.months, c.days);
        // add() changes the date itself; the duration is just read.
        date->add(duration);
        EXPECT_EQ(fieldsOf(*date), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " + " << c.years << "/" << c.months << "/" << c.days;
    }
}

TEST_F(DateTest, SettingAFieldMovesTheCalendarAndTheWeekday)
{
    cDate* date = makeDate(2012, 7, 4);
    cDateListener weekdayListener;
    // Watches the weekday, which the test doesn't set itself: a notification here shows that the
    // date reacted to its day number and updated another one.
    date->getWeekday()->addPropertyChangeListener(&weekdayListener);

    date->getDay()->set(5);
    EXPECT_EQ(fieldsOf(*date), "2012-7-5 w4");
    EXPECT_EQ(date->toString().toStdString(), "07/05/2012");
    EXPECT_EQ(date->format("dddd").toStdString(), "Thursday");
    // One change of the day must give exactly one weekday change, with no step in between reported
    // to listeners.
    EXPECT_EQ(weekdayListener.count, 1);

    // The same day falls on another weekday in 2013, so a new year has to update the weekday as
    // well.
    date->getYear()->set(2013);
    EXPECT_EQ(fieldsOf(*date), "2013-7-5 w5");
    EXPECT_EQ(date->format("MMMM d, yyyy").toStdString(), "July 5, 2013");
    EXPECT_EQ(date->format("dddd").toStdString(), "Friday");
}

TEST_F(DateTest, CopyAndAssignmentTakeTheValueNotTheNumbers)
{
    cDate* original = makeDate(2012, 7, 4);
    cDate copy(*original);
    EXPECT_EQ(fieldsOf(copy), "2012-7-4 w3");
    // Each date needs number objects of its own. With shared ones, setting the original's day to
    // 10 below would move the copy too.
    EXPECT_NE(copy.getYear(), original->getYear());
    original->getDay()->set(10);
    EXPECT_EQ(copy.toString().toStdString(), "07/04/2012");

    cDate* other = makeDate(1999, 12, 31);
    *other = *original;
    EXPECT_EQ(fieldsOf(*other), "2012-7-10 w2");
    EXPECT_EQ(other->toString().toStdString(), "07/10/2012");
    // Assignment takes over the values and leaves other with its own numbers, still separate from
    // the original's.
    EXPECT_NE(other->getDay(), original->getDay());

    cDate bad(cStringBase("nonsense"), cDate::DEFAULT_FORMAT);
    // Copying must also work for a date without a native value, and the copy has none either.
    cDate badCopy(bad);
    EXPECT_EQ(badCopy.getNative(), nullptr);
}

TEST_F(DateTest, NumbersThatOutliveTheirDateDoNotCallIt)
{
    cNumber<int>* year = nullptr;
    {
        cDate date;
        year = date.getYear();
        // The extra reference keeps the number alive after its date is destroyed at the end of the
        // block. The date listens to its numbers, so it must stop listening when it goes;
        // otherwise the set() below would call a destroyed object.
        year->retain();
    }
    year->set(1990); // the date is gone: nobody may be told
    EXPECT_EQ(year->get(), 1990);
    // Gives back the reference taken inside the block.
    year->release();
}

TEST_F(DateTest, IsRegisteredWithItsBasesAndFactory)
{
    const cClass* dateClass = cClass::getClassForName("zebCore::cDate");
    ASSERT_NE(dateClass, nullptr);
    EXPECT_EQ(dateClass, cDate::ZEB_CLASS);
    EXPECT_TRUE(dateClass->isInstantiable());
    // A date is a property change listener itself, which lets it hear when one of its numbers is
    // set. This base is looked up by its C++ type instead of its registered name.
    EXPECT_TRUE(dateClass->isKindOf(cClass::getClassForType(typeid(cPropertyChangeListener))));
    cObject* created = dateClass->createInstance();
    EXPECT_NE(dynamic_cast<cDate*>(created), nullptr);
}
