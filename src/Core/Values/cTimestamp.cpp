#include "Core/Values/cTimestamp.h"

#include "Core/Events/cEventProducer.h"

namespace zebCore {

namespace {

int sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

cTimestamp::cTimestamp() = default;

cTimestamp::cTimestamp(cTime* time, cDate* date)
    : mTime(time)
    , mDate(date)
{
}

cTimestamp::cTimestamp(const cTimestamp& other)
    : cObjectBase()
    , cObject(other)
    , mTime(other.mTime ? new cTime(*other.mTime) : nullptr)
    , mDate(other.mDate ? new cDate(*other.mDate) : nullptr)
{
}

cTimestamp::~cTimestamp() = default;

cTimestamp* cTimestamp::createCurrentTimestamp()
{
    return new cTimestamp(cTime::createCurrentTime(), cDate::createToday());
}

bool cTimestamp::setTime(cTime* time)
{
    return cEventProducer::setNonNullObjectProperty(this, TIME_PROPERTY, mTime, time);
}

bool cTimestamp::setDate(cDate* date)
{
    return cEventProducer::setNonNullObjectProperty(this, DATE_PROPERTY, mDate, date);
}

int cTimestamp::compare(const cTimestamp& other) const
{
    if (mDate && other.mDate) {
        if (const int dates = sign(mDate->compare(*other.mDate)))
            return dates;
    } else if (mDate || other.mDate) {
        return mDate ? 1 : -1;
    }
    if (mTime && other.mTime)
        return sign(mTime->toMilliseconds() - other.mTime->toMilliseconds());
    if (mTime || other.mTime)
        return mTime ? 1 : -1;
    return 0;
}

bool cTimestamp::equalsObject(const cObject* other) const
{
    if (other == this)
        return true;
    const auto* timestamp = dynamic_cast<const cTimestamp*>(other);
    return timestamp != nullptr && compare(*timestamp) == 0;
}

long long cTimestamp::differenceInMilliseconds(const cTimestamp& other) const
{
    if (compare(other) == 0)
        return 0;
    const long long days = mDate && other.mDate ? mDate->daysSince(*other.mDate) : 0;
    const long long mine = mTime ? mTime->toMilliseconds() : 0;
    const long long theirs = other.mTime ? other.mTime->toMilliseconds() : 0;
    return days * 86400000LL + mine - theirs;
}

void cTimestamp::add(const cTime* time, const cDate* duration)
{
    if (time != nullptr && mTime)
        mTime->add(*time);
    if (duration != nullptr && mDate)
        mDate->add(*duration);
}

cStringBase cTimestamp::toString() const
{
    if (!mTime || !mDate)
        return cStringBase("");
    return mDate->format(cDate::DEFAULT_FORMAT) + "_" + mTime->toString();
}

bool cTimestamp::parse(const cStringBase& text)
{
    const int separator = text.indexOf(static_cast<unsigned short>('_'), 1);
    if (separator < 1)
        return false;
    auto* date = new cDate(text.substring(0, separator - 1), cDate::DEFAULT_FORMAT);
    auto* time = new cTime(text.substring(separator + 1), cTime::DEFAULT_FORMAT);
    if (date->getNative() == nullptr || time->getNative() == nullptr)
        return false;
    setDate(date);
    setTime(time);
    return true;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cTimestamp, ZEB_FACTORY(zebCore::cTimestamp), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebCore::cTimestamp, TIME_PROPERTY, "time", zebCore::cTime, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cTimestamp, DATE_PROPERTY, "date", zebCore::cDate, nullptr, nullptr)
