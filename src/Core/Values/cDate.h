#pragma once

#include <optional>

#include "Core/Values/cCalendarDate.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A calendar date with its weekday: file and download dates, dated texts. The fields are
// observable numbers; the date listens to them and keeps its calendar value (and so its
// weekday) in step whenever one of them is set. A date is also read as a duration by `add`
// (its year, month and day counts).
//
// Formats use the framework's letter codes: "dddd" weekday name, "ddd" its abbreviation,
// "dd" day 01-31, "d" 1-31; "MMMM" month name, "MMM" its abbreviation, "MM" month 01-12,
// "M" 1-12; "yyyy" year, "yy" year of the century, "y" the same without leading zero. Only
// one code of each group is translated (the longest that occurs); other characters stand
// for themselves.
class cDate : public virtual cObject, public cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cDate)

    static constexpr const char* DEFAULT_FORMAT = "MM/dd/yyyy";

    // Today.
    cDate();
    cDate(const cDate& other);
    // The date read from text in a format; when the text does not match, the date has the
    // fields 0 and no calendar value: getNative answers null and its text is empty.
    cDate(const cStringBase& text, const cStringBase& format);
    ~cDate() override;

    // Sets the year, month and day to the other's.
    cDate& operator=(const cDate& other);

    static cDate* createToday();
    // A new date holding that calendar value and its fields; null for null.
    static cDate* fromNative(const cCalendarDate* calendarDate);
    // The calendar value behind the date (null when it has none).
    const cCalendarDate* getNative() const { return mCalendarDate ? &*mCalendarDate : nullptr; }

    cNumber<int>* getYear() const { return mYear.get(); }
    cNumber<int>* getMonth() const { return mMonth.get(); }
    cNumber<int>* getDay() const { return mDay.get(); }
    // 0 Sunday to 6 Saturday.
    cNumber<int>* getWeekday() const { return mWeekday.get(); }

    // The difference of the first differing field, year first, then month, then day (this
    // minus other); 0 for the same date.
    int compare(const cDate& other) const;
    bool isEqual(const cDate& other) const { return compare(other) == 0; }
    bool isLess(const cDate& other) const { return compare(other) < 0; }
    bool isGreater(const cDate& other) const { return compare(other) > 0; }
    // The same object, or another date with compare 0.
    virtual bool equalsObject(const cObject* other) const;

    // Whole days from the other date to this one.
    int daysSince(const cDate& other) const;
    // Advances the date by the duration's years and months, then its days (see
    // cCalendarDate::addYearsMonthsDays). Nothing happens for a date without calendar value.
    void add(const cDate& duration);

    // The text of the date in a format; empty without a calendar value.
    cString format(const cStringBase& format) const;
    // The text in DEFAULT_FORMAT.
    cStringBase toString() const override;

    // English full names; empty for a month outside 1-12 or a weekday outside 0-6.
    cString getMonthName() const;
    cString getWeekdayName() const;
    // 1-12 for "Jan" or "January" ... "Dec" or "December" (ignoring case), -1 otherwise.
    static int parseMonthName(const cStringBase& name);
    // 0-6 for "Sun" or "Sunday" ... "Sat" or "Saturday" (ignoring case), -1 otherwise.
    static int parseWeekdayName(const cStringBase& name);

    // One of the numbers changed: the calendar value follows, and the weekday with it.
    void propertyChange(cPropertyChangeEvent* event) override;

private:
    explicit cDate(const cCalendarDate& calendarDate);
    void createNumbers(int year, int month, int day, int weekday);
    void readFields(const cCalendarDate& calendarDate);
    void rebuildCalendarDate();
    long long dayNumber() const;

    zebTypes::tPointer<cNumber<int>> mYear;
    zebTypes::tPointer<cNumber<int>> mMonth;
    zebTypes::tPointer<cNumber<int>> mDay;
    zebTypes::tPointer<cNumber<int>> mWeekday;
    std::optional<cCalendarDate> mCalendarDate;
    bool mUpdating = false;
};

} // namespace zebCore
