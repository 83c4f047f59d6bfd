#include "Core/Values/cTime.h"

namespace zebCore {

cTime::cTime()
    : cTime(cCalendarDate::now())
{
}

cTime::cTime(const cCalendarDate& calendarDate)
    : mHour(new cNumber<int>(0))
    , mMinute(new cNumber<int>(0))
    , mSecond(new cNumber<int>(0))
    , mMillisecond(new cNumber<int>(0))
{
    readFields(calendarDate);
}

cTime::cTime(const cTime& other)
    : cObjectBase()
    , cObject(other)
    , mHour(new cNumber<int>(other.mHour->get()))
    , mMinute(new cNumber<int>(other.mMinute->get()))
    , mSecond(new cNumber<int>(other.mSecond->get()))
    , mMillisecond(new cNumber<int>(other.mMillisecond->get()))
{
    if (other.mCalendarDate)
        rebuildCalendarDate();
}

cTime::cTime(const cStringBase& text, const cStringBase& format)
    : mHour(new cNumber<int>(0))
    , mMinute(new cNumber<int>(0))
    , mSecond(new cNumber<int>(0))
    , mMillisecond(new cNumber<int>(0))
{
    const std::optional<cCalendarDate> parsed =
        cCalendarDate::parse(text.toStdString(), cCalendarDate::translateTimeFormat(format.toStdString()));
    if (parsed)
        readFields(*parsed);
}

cTime::~cTime() = default;

cTime& cTime::operator=(const cTime& other)
{
    if (&other != this) {
        mHour->set(other.mHour->get());
        mMinute->set(other.mMinute->get());
        mSecond->set(other.mSecond->get());
        mMillisecond->set(other.mMillisecond->get());
        if (other.mCalendarDate)
            rebuildCalendarDate();
        else
            mCalendarDate.reset();
    }
    return *this;
}

cTime* cTime::createCurrentTime()
{
    return new cTime();
}

cTime* cTime::fromNative(const cCalendarDate* calendarDate)
{
    return calendarDate != nullptr ? new cTime(*calendarDate) : nullptr;
}

void cTime::readFields(const cCalendarDate& calendarDate)
{
    mCalendarDate = calendarDate;
    mHour->set(calendarDate.getHour());
    mMinute->set(calendarDate.getMinute());
    mSecond->set(calendarDate.getSecond());
    mMillisecond->set(calendarDate.getMillisecond());
}

void cTime::rebuildCalendarDate()
{
    // The date part of a time's calendar value means nothing; the milliseconds are kept so
    // that the text of a time shows them.
    mCalendarDate = cCalendarDate::fromFields(0, 0, 0, mHour->get(), mMinute->get(), mSecond->get(),
                                              mMillisecond->get());
}

long long cTime::toMilliseconds() const
{
    return mMillisecond->get() + mSecond->get() * 1000LL + mMinute->get() * 60000LL + mHour->get() * 3600000LL;
}

void cTime::setMilliseconds(long long total)
{
    const long long hour = total / 3600000;
    long long rest = total - hour * 3600000;
    const long long minute = rest / 60000;
    rest -= minute * 60000;
    const long long second = rest / 1000;
    rest -= second * 1000;
    mHour->set(static_cast<int>(hour));
    mMinute->set(static_cast<int>(minute));
    mSecond->set(static_cast<int>(second));
    mMillisecond->set(static_cast<int>(rest));
    rebuildCalendarDate();
}

void cTime::add(const cTime& other)
{
    setMilliseconds(toMilliseconds() + other.toMilliseconds());
}

void cTime::subtract(const cTime& other)
{
    setMilliseconds(toMilliseconds() - other.toMilliseconds());
}

cString cTime::format(const cStringBase& format) const
{
    if (!mCalendarDate)
        return cString();
    // The fields are the value: they may have been set one by one since the calendar value
    // was made.
    const cCalendarDate current =
        cCalendarDate::fromFields(mCalendarDate->getYear(), mCalendarDate->getMonth(), mCalendarDate->getDay(),
                                  mHour->get(), mMinute->get(), mSecond->get(), mMillisecond->get());
    return cString(current.format(cCalendarDate::translateTimeFormat(format.toStdString())));
}

cStringBase cTime::toString() const
{
    return format(DEFAULT_FORMAT);
}

bool cTime::equalsObject(const cObject* other) const
{
    if (other == this)
        return true;
    const auto* time = dynamic_cast<const cTime*>(other);
    return time != nullptr && isEqual(*time);
}

long long cTime::currentTimeOfDayInMilliseconds()
{
    const cCalendarDate now = cCalendarDate::now();
    return now.getSecond() * 1000LL + now.getMinute() * 60000LL + now.getHour() * 3600000LL;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cTime, ZEB_FACTORY(zebCore::cTime), zebCore::cObject)
