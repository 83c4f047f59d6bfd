/*
 * Carries a flag from the thread that sets it to observers on the main thread. set writes the
 * source, whose change comes back through propertyChange to postValue; that packs the value into
 * an event, and threadBoundaryCallOccurred stores it in the mirror, which is the inherited value.
 * get picks between the two by comparing the calling thread with mWriter. Without a source the
 * object acts as a plain cBoolean.
 */
#include "Core/Threads/cThreadedBoolean.h"

#include "Core/Application/cSystem.h"
#include "Platform/RunLoop.h"

namespace zebCore {

namespace {

cThreadBoundaryCallEventProducer* application()
{
    return cThreadBoundaryCallEventProducer::getApplicationProducer();
}

// The boolean whose mirror the main thread is setting: the plain setter compares with get(),
// and the mirror's listeners read it, so get() answers the mirror meanwhile.
thread_local const cThreadedBoolean* tApplying = nullptr;

} // namespace

cThreadedBoolean::cThreadedBooleanThreadBoundaryCallEvent::cThreadedBooleanThreadBoundaryCallEvent(
    cEventProducer* source, const bool& value)
    : cThreadBoundaryCallEvent(source)
    , mValue(value)
{
}

cThreadBoundaryCallEvent* cThreadedBoolean::cThreadedBooleanThreadBoundaryCallEvent::clone() const
{
    return new cThreadedBooleanThreadBoundaryCallEvent(getSource(), mValue);
}

cThreadedBoolean::cThreadedBoolean()
    : cThreadedBoolean(false)
{
}

cThreadedBoolean::cThreadedBoolean(const cBoolean& other)
    : cThreadedBoolean(other.get())
{
}

cThreadedBoolean::cThreadedBoolean(const bool& value)
    : cBoolean(value)
{
    follow(zebTypes::tPointer<cBoolean>(new cBoolean(value)).get());
}

cThreadedBoolean::cThreadedBoolean(cBoolean* source)
    : cBoolean(source != nullptr && source->get())
{
    follow(source);
}

cThreadedBoolean::~cThreadedBoolean()
{
    if (mSource)
        mSource->removePropertyChangeListener(this);
}

// The constructing thread counts as the writer until another one calls set. Nothing is posted,
// because the constructors have already given the mirror the source's value.
void cThreadedBoolean::follow(cBoolean* source)
{
    mWriter.store(cSystem::getCurrentThread(), std::memory_order_release);
    mSource = source;
    if (!mSource)
        return;
    if (cThreadBoundaryCallEventProducer* app = application())
        app->addThreadBoundaryCallListener(this);
    mSource->addPropertyChangeListener(this);
}

bool cThreadedBoolean::get() const
{
    if (mSource && tApplying != this && mWriter.load(std::memory_order_acquire) == cSystem::getCurrentThread())
        return mSource->get();
    return cBoolean::get();
}

bool cThreadedBoolean::set(const bool& value)
{
    if (!mSource)
        return cBoolean::set(value);
    // Claimed before the source is set, so that a listener the source calls on this thread already
    // reads the new value through get().
    mWriter.store(cSystem::getCurrentThread(), std::memory_order_release);
    return mSource->set(value);
}

bool cThreadedBoolean::setSource(cBoolean* source)
{
    // Keeps the former source alive while mSource is replaced.
    const zebTypes::tPointer<cBoolean> old(mSource.get());
    if (source != old.get()) {
        if (old)
            old->removePropertyChangeListener(this);
        mSource = source;
        if (mSource)
            mSource->addPropertyChangeListener(this);
    }
    if (mSource) {
        if (!old)
            if (cThreadBoundaryCallEventProducer* app = application())
                app->addThreadBoundaryCallListener(this);
        postValue();
    } else if (cThreadBoundaryCallEventProducer* app = application()) {
        app->removeThreadBoundaryCallListener(this);
    }
    return true;
}

void cThreadedBoolean::propertyChange(cPropertyChangeEvent* event)
{
    if (event != nullptr && mSource && event->getSource() == static_cast<cEventProducer*>(mSource.get()))
        postValue();
}

void cThreadedBoolean::postValue()
{
    const zebTypes::tPointer<cThreadedBooleanThreadBoundaryCallEvent> event(
        new cThreadedBooleanThreadBoundaryCallEvent(this, mSource->get()));
    if (cThreadBoundaryCallEventProducer* app = application()) {
        // Joined already but for a boolean made before the application was.
        app->addThreadBoundaryCallListener(this);
        app->sendThreadBoundaryCallEvent(event.get(), false);
        return;
    }
    // The captured pointers keep the boolean and its event alive until the main loop runs the
    // call.
    const zebTypes::tPointer<cThreadedBoolean> held(this);
    zebPlatform::RunLoop::main().post([held, event] { held->threadBoundaryCallOccurred(event.get()); });
}

void cThreadedBoolean::threadBoundaryCallOccurred(cThreadBoundaryCallEvent* event)
{
    const auto* change = dynamic_cast<const cThreadedBooleanThreadBoundaryCallEvent*>(event);
    if (change == nullptr || change->getSource() != static_cast<cEventProducer*>(this))
        return;
    const cThreadedBoolean* outer = tApplying;
    // With the main thread as writer, the source may already hold true when the event carrying
    // true arrives. If get() still answered the source, cBoolean::set would find the values equal
    // and leave the mirror false.
    tApplying = this;
    // Qualified, to store in the mirror; the virtual set would write to the source again.
    cBoolean::set(change->getValue());
    tApplying = outer;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cThreadedBoolean, ZEB_FACTORY(zebCore::cThreadedBoolean), zebCore::cBoolean,
                 zebCore::cPropertyChangeListener, zebCore::cThreadBoundaryCallListener)
ZEB_DEFINE_CLASS(zebCore::cThreadedBoolean::cThreadedBooleanThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)
