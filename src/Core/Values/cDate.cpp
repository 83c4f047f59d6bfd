/*
 * Keeps a date in two forms, four observable numbers and an optional calendar value, and carries
 * changes between them. A calendar value flows into the numbers through readFields; a number set
 * from outside comes back through propertyChange into rebuildCalendarDate. Both directions raise
 * mUpdating while they write, so the date ignores the events it causes itself. Comparisons and
 * names read the numbers, while format and add need the calendar value.
 */
#include "Core/Values/cDate.h"

#include "Core/Events/cEvent.h"

namespace zebCore {

cDate::cDate()
    : cDate(cCalendarDate::now())
{
}

cDate::cDate(const cCalendarDate& calendarDate)
{
    createNumbers(0, 0, 0, 0);
    readFields(calendarDate);
}

cDate::cDate(const cDate& other)
    : cObjectBase()
    , cObject(other)
    , cEventListener()
    , cPropertyChangeListener()
{
    // The copy gets numbers of its own, so setting a field of one date does not reach the other.
    // Rebuilding from the fields drops the time of day.
    createNumbers(other.mYear->get(), other.mMonth->get(), other.mDay->get(), other.mWeekday->get());
    if (other.mCalendarDate)
        rebuildCalendarDate();
}

cDate::cDate(const cStringBase& text, const cStringBase& format)
{
    createNumbers(0, 0, 0, 0);
    const std::optional<cCalendarDate> parsed =
        cCalendarDate::parse(text.toStdString(), cCalendarDate::translateDateFormat(format.toStdString()));
    // Without a match the calendar value stays empty until a number is set: setting the year to
    // 2024 then gives fromFields(2024, 0, 0), which is 30 November 2023.
    if (parsed)
        readFields(*parsed);
}

cDate::~cDate()
{
    // The numbers may outlive the date when someone else holds them.
    for (cNumber<int>* number : {mYear.get(), mMonth.get(), mDay.get(), mWeekday.get()})
        if (number != nullptr)
            number->removePropertyChangeListener(this);
}

cDate& cDate::operator=(const cDate& other)
{
    if (&other != this) {
        mYear->set(other.mYear->get());
        mMonth->set(other.mMonth->get());
        mDay->set(other.mDay->get());
        // Setting an equal number fires no event, so the rebuild is explicit; the reset undoes any
        // rebuild the sets above triggered.
        if (other.mCalendarDate)
            rebuildCalendarDate();
        else
            mCalendarDate.reset();
    }
    return *this;
}

cDate* cDate::createToday()
{
    return new cDate();
}

cDate* cDate::fromNative(const cCalendarDate* calendarDate)
{
    return calendarDate != nullptr ? new cDate(*calendarDate) : nullptr;
}

void cDate::createNumbers(int year, int month, int day, int weekday)
{
    mYear = new cNumber<int>(year);
    mMonth = new cNumber<int>(month);
    mDay = new cNumber<int>(day);
    mWeekday = new cNumber<int>(weekday);
    for (cNumber<int>* number : {mYear.get(), mMonth.get(), mDay.get(), mWeekday.get()})
        number->addPropertyChangeListener(this);
}

void cDate::readFields(const cCalendarDate& calendarDate)
{
    mCalendarDate = calendarDate;
    const bool wasUpdating = mUpdating;
    // Without the flag, each set that changes a number would rebuild from half-written fields and
    // lose the time of day.
    mUpdating = true;
    mYear->set(calendarDate.getYear());
    mMonth->set(calendarDate.getMonth());
    mDay->set(calendarDate.getDay());
    mWeekday->set(calendarDate.getWeekday());
    mUpdating = wasUpdating;
}

void cDate::rebuildCalendarDate()
{
    // Year, month and day stay as they were set: 2023, 2, 31 gives the calendar value 3 March 2023
    // while mDay still holds 31.
    mCalendarDate = cCalendarDate::fromFields(mYear->get(), mMonth->get(), mDay->get(), 0, 0, 0, 0);
    // The weekday is the calendar's: it follows every change of the date.
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    mWeekday->set(mCalendarDate->getWeekday());
    mUpdating = wasUpdating;
}

void cDate::propertyChange(cPropertyChangeEvent* event)
{
    // A weekday set from outside also arrives here, and the rebuild puts the calendar's weekday
    // back.
    if (!mUpdating)
        rebuildCalendarDate();
}

long long cDate::dayNumber() const
{
    return cCalendarDate::fromFields(mYear->get(), mMonth->get(), mDay->get(), 0, 0, 0, 0).getDayNumber();
}

int cDate::compare(const cDate& other) const
{
    // Compares the fields as stored, not normalised: 2023, 13, 1 is less than 2024, 1, 1, although
    // daysSince gives 0 for them.
    if (mYear->get() != other.mYear->get())
        return mYear->get() - other.mYear->get();
    if (mMonth->get() != other.mMonth->get())
        return mMonth->get() - other.mMonth->get();
    return mDay->get() - other.mDay->get();
}

bool cDate::equalsObject(const cObject* other) const
{
    if (other == this)
        return true;
    const auto* date = dynamic_cast<const cDate*>(other);
    return date != nullptr && compare(*date) == 0;
}

int cDate::daysSince(const cDate& other) const
{
    return static_cast<int>(dayNumber() - other.dayNumber());
}

void cDate::add(const cDate& duration)
{
    if (!mCalendarDate)
        return;
    // The duration's raw numbers are the counts, so 0, 1, 0 means one month. readFields then
    // stores the normalised result in the numbers.
    readFields(mCalendarDate->addYearsMonthsDays(duration.mYear->get(), duration.mMonth->get(), duration.mDay->get()));
}

cString cDate::format(const cStringBase& format) const
{
    if (!mCalendarDate)
        return cString();
    return cString(mCalendarDate->format(cCalendarDate::translateDateFormat(format.toStdString())));
}

cStringBase cDate::toString() const
{
    return format(DEFAULT_FORMAT);
}

cString cDate::getMonthName() const
{
    return cString(cCalendarDate::getMonthName(mMonth->get()));
}

cString cDate::getWeekdayName() const
{
    return cString(cCalendarDate::getWeekdayName(mWeekday->get()));
}

int cDate::parseMonthName(const cStringBase& name)
{
    return cCalendarDate::parseMonthName(name.toStdString());
}

int cDate::parseWeekdayName(const cStringBase& name)
{
    return cCalendarDate::parseWeekdayName(name.toStdString());
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cDate, ZEB_FACTORY(zebCore::cDate), zebCore::cObject, zebCore::cPropertyChangeListener)
