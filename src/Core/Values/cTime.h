#pragma once

#include <optional>

#include "Core/Values/cCalendarDate.h"
#include "Core/Objects/cClass.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A time of day with milliseconds: timer start and stop times, download times, elapsed
// times. The four fields are observable numbers; hours are not wrapped at 24, so sums and
// differences of times are durations too.
//
// Formats use the framework's letter codes: "HH" hour 00-23, "H" 0-23, "hh" hour 01-12,
// "h" 1-12, "mm"/"m" minute, "ss"/"s" second, "ll" milliseconds, "tt"/"t" AM or PM. Any
// other character stands for itself, except that a literal "Z" is written as "H".
class cTime : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cTime)

    // The text form of times: 24-hour, so that the text reads back to the same time.
    static constexpr const char* DEFAULT_FORMAT = "HH:mm:ss:ll";

    // The current time of day.
    cTime();
    cTime(const cTime& other);
    // The time read from text in a format; when the text does not match, the time has the
    // fields 0 and no calendar value: getNative answers null and its text is empty.
    cTime(const cStringBase& text, const cStringBase& format);
    ~cTime() override;

    // Sets the four fields to the other's.
    cTime& operator=(const cTime& other);

    static cTime* createCurrentTime();
    // A new time holding that calendar value and its time of day; null for null.
    static cTime* fromNative(const cCalendarDate* calendarDate);
    // The calendar value behind the time (null when it has none).
    const cCalendarDate* getNative() const { return mCalendarDate ? &*mCalendarDate : nullptr; }

    cNumber<int>* getHour() const { return mHour.get(); }
    cNumber<int>* getMinute() const { return mMinute.get(); }
    cNumber<int>* getSecond() const { return mSecond.get(); }
    cNumber<int>* getMillisecond() const { return mMillisecond.get(); }

    long long toMilliseconds() const;
    // Splits a total into hours (not wrapped), minutes, seconds and milliseconds, each step
    // on what the previous left.
    void setMilliseconds(long long total);
    void add(const cTime& other);
    void subtract(const cTime& other);

    bool isEqual(const cTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
    bool isLess(const cTime& other) const { return toMilliseconds() < other.toMilliseconds(); }
    bool isGreater(const cTime& other) const { return toMilliseconds() > other.toMilliseconds(); }

    // The text of the time in a format; empty without a calendar value.
    cString format(const cStringBase& format) const;
    // The text in DEFAULT_FORMAT.
    cStringBase toString() const override;

    // The same object, or another time with the same total.
    virtual bool equalsObject(const cObject* other) const;

    // Hours, minutes and seconds of the current moment, in milliseconds.
    static long long currentTimeOfDayInMilliseconds();

private:
    explicit cTime(const cCalendarDate& calendarDate);
    void readFields(const cCalendarDate& calendarDate);
    void rebuildCalendarDate();

    zebTypes::tPointer<cNumber<int>> mHour;
    zebTypes::tPointer<cNumber<int>> mMinute;
    zebTypes::tPointer<cNumber<int>> mSecond;
    zebTypes::tPointer<cNumber<int>> mMillisecond;
    std::optional<cCalendarDate> mCalendarDate;
};

} // namespace zebCore
