#include "Utilities/Operators/cTimedBoolean.h"

#include "Core/Events/cEvent.h"

namespace zebUtilities {

cTimedBoolean::cTimedBoolean()
    : mDelay(new zebCore::cNumber<int>(0))
{
}

cTimedBoolean::cTimedBoolean(const zebCore::cBoolean& other)
    : cObjectBase()
    , cObject()
    , cBoolean(other.get())
    , mDelay(new zebCore::cNumber<int>(0))
{
}

cTimedBoolean::cTimedBoolean(const cTimedBoolean& other)
    : cObjectBase()
    , cObject()
    , cBoolean(other.get())
    , cPropertyChangeListener()
    , cTimerEventListener()
    , mDelay(new zebCore::cNumber<int>(0))
{
}

cTimedBoolean::cTimedBoolean(const bool& value)
    : cBoolean(value)
    , mDelay(new zebCore::cNumber<int>(0))
{
}

cTimedBoolean::cTimedBoolean(zebCore::cBoolean* source, const int& delay)
    : mSource(source)
    , mDelay(new zebCore::cNumber<int>(delay < 0 ? 0 : delay))
{
    if (mSource)
        mSource->addPropertyChangeListener(this);
}

cTimedBoolean::~cTimedBoolean()
{
    // The timer may outlive this object in a pool: it must not tick on.
    stopTimer();
    if (mTimer)
        mTimer->removeTimerEventListener(this);
    if (mSource)
        mSource->removePropertyChangeListener(this);
}

bool cTimedBoolean::setSource(zebCore::cBoolean* source)
{
    if (source == mSource.get())
        return true;
    if (mSource)
        mSource->removePropertyChangeListener(this);
    mSource = source;
    if (mSource)
        mSource->addPropertyChangeListener(this);
    return true;
}

bool cTimedBoolean::setDelay(zebCore::cNumber<int>* delay)
{
    if (delay == nullptr)
        return false;
    mDelay = delay;
    return true;
}

bool cTimedBoolean::set(const bool& value)
{
    if (mSource)
        return mSource->set(value);
    return cBoolean::set(value);
}

void cTimedBoolean::stopTimer()
{
    if (mTimer)
        mTimer->stop();
}

void cTimedBoolean::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (!mSource || event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(mSource.get()))
        return;
    if (mSource->get()) {
        stopTimer();
        cBoolean::set(true);
        return;
    }
    // Hold the value: it follows the source only if the source stays false for the delay.
    if (!mTimer) {
        const int delay = mDelay->get();
        mTimer = new cTimer(delay < 0 ? 0LL : static_cast<long long>(delay), -1LL);
        mTimer->addTimerEventListener(this);
    } else {
        mTimer->stop();
    }
    mTimer->start();
}

void cTimedBoolean::timerEventOccurred()
{
    if (!mSource || !mTimer)
        return;
    // Held: a listener of the new value may let go of this object.
    zebTypes::tPointer<cTimer> timer(mTimer.get());
    cBoolean::set(mSource->get());
    timer->stop();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cTimedBoolean, ZEB_FACTORY(zebUtilities::cTimedBoolean), zebCore::cBoolean,
                 zebCore::cPropertyChangeListener, zebUtilities::cTimerEventListener)
