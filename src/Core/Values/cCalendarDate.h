#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zebCore {

// The calendar value behind cTime and cDate: a civil date and time of day in the process's
// local time zone, on the proleptic Gregorian calendar, with milliseconds. Values are always
// normalised: fields beyond their range carry into the next larger field (hour 25 is 01:00 of
// the next day, month 13 is January of the next year, day 0 is the last day of the month
// before). Years are kept within -32767 to 32767.
//
// Formats use the calendar codes that cTime and cDate translate their own letter codes to:
//   %Y year (at least 4 digits)     %y year of the century (00-99)
//   %m month (01-12)                %b / %B abbreviated / full English month name
//   %d day of the month (01-31)     %e day of the month without leading zero
//   %a / %A abbreviated / full English weekday name
//   %H hour (00-23)                 %I hour on the 12-hour clock (01-12)
//   %M minute (00-59)               %S second (00-59)
//   %F milliseconds (000-999)       %p "AM" or "PM"
//   %% a percent sign
// A "1" between "%" and the letter drops the leading zeros ("%1m" writes 1 to 12). Any other
// character, and a "%" that starts no known code, stands for itself.
class cCalendarDate
{
public:
    // 1 January 1970, 00:00:00.000.
    cCalendarDate();

    // The current moment in the process's local time zone.
    static cCalendarDate now();

    // The moment with these fields, normalised as described above.
    static cCalendarDate fromFields(long long year, long long month, long long day, long long hour, long long minute,
                                    long long second, long long millisecond);

    // Reads text written in a calendar format. Every character of the text must be matched by
    // the format; numbers take at most their field's width in digits (4 for %Y, 3 for %F, 2 for
    // the others), names are matched ignoring case. Fields the format does not name take the
    // fields of 1 January 1970, 00:00:00.000. Nothing is answered when the text does not match
    // or a field is out of range (month 13, 30 February, minute 60 ...).
    static std::optional<cCalendarDate> parse(std::string_view text, std::string_view calendarFormat);

    // The text of this moment in a calendar format (UTF-8; other characters pass through).
    std::string format(std::string_view calendarFormat) const;

    // Years and months first (the day is kept and overflows into the next month when the
    // month is shorter: 31 January + 1 month is 3 March, or 2 March in a leap year), then days.
    // The time of day is kept.
    cCalendarDate addYearsMonthsDays(long long years, long long months, long long days) const;

    int getYear() const { return mYear; }
    int getMonth() const { return mMonth; }
    int getDay() const { return mDay; }
    int getWeekday() const { return mWeekday; } // 0 Sunday to 6 Saturday
    int getHour() const { return mMillisecondOfDay / 3600000; }
    int getMinute() const { return mMillisecondOfDay / 60000 % 60; }
    int getSecond() const { return mMillisecondOfDay / 1000 % 60; }
    int getMillisecond() const { return mMillisecondOfDay % 1000; }
    int getDayOfYear() const;

    // Days since 1 January 1970 (negative before it).
    long long getDayNumber() const { return mDayNumber; }
    int getMillisecondOfDay() const { return mMillisecondOfDay; }

    bool operator==(const cCalendarDate& other) const
    {
        return mDayNumber == other.mDayNumber && mMillisecondOfDay == other.mMillisecondOfDay;
    }
    bool operator!=(const cCalendarDate& other) const { return !(*this == other); }

    // The translations of the framework's letter codes into calendar codes.
    //
    // Time: every step replaces all occurrences, literally, in this order: "hh" %I, "h" %1I,
    // "HH" %Z (a placeholder), "H" %1H, "Z" H (the placeholder becomes %H, and so does any
    // literal Z), "mm" %M, "m" %1M, "ss" %S, "s" %1S, "ll" %1F, "tt" %p, "t" %1p.
    static std::string translateTimeFormat(std::string_view format);
    // Date: three groups, day ("dddd" %A, "ddd" %a, "dd" %d, "d" %e), month ("MMMM" %B,
    // "MMM" %b, "MM" %m, "M" %1m) and year ("yyyy" %Y, "yy" %y, "y" %1y); in each group only
    // the first code that occurs is replaced (all its occurrences).
    static std::string translateDateFormat(std::string_view format);

    // English names: month 1 to 12, weekday 0 (Sunday) to 6; empty out of range.
    static const char* getMonthName(int month);
    static const char* getWeekdayName(int weekday);
    // 1 to 12 for a month's three-letter abbreviation or full name (ignoring case), else -1;
    // 0 to 6 for a weekday's, else -1.
    static int parseMonthName(std::string_view name);
    static int parseWeekdayName(std::string_view name);

    static int getDaysInMonth(long long year, int month);

private:
    cCalendarDate(long long dayNumber, int millisecondOfDay);

    long long mDayNumber = 0;
    int mMillisecondOfDay = 0;
    int mYear = 1970;
    int mMonth = 1;
    int mDay = 1;
    int mWeekday = 4;
};

} // namespace zebCore
