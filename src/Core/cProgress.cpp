/*
 * Keeps a progress as five observable objects and lets a listener follow them through one binding.
 * The progress announces that a member object was replaced, while a member announces changes
 * inside itself, so the inner change listener registers with both and sorts events by their
 * source. Ten flag bits say which callbacks are wanted, two per member: the even bit for property
 * changes, the odd one for modifiable changes. setBit and setProgress keep the registrations in
 * step with these bits, and the release of the progress ends the binding.
 */
#include "Core/cProgress.h"

#include "Core/cEvent.h"

namespace zebCore {

// Starts at 0 of 100, so not complete. All five objects exist from the start because isComplete
// uses them without a null check.
cProgress::cProgress()
    : mCurrentValue(new cNumber<int>(0))
    , mMaxValue(new cNumber<int>(100))
    , mStatusString(new cString())
    , mIndeterminate(new cBoolean(false))
    , mCancelable(new cBoolean(false))
{
}

cProgress::~cProgress() = default;

void cProgress::cancel()
{
}

int cProgress::getWeight() const
{
    return 1;
}

bool cProgress::setCurrentValue(cNumber<int>* value)
{
    return setNonNullObjectProperty(this, CURRENT_VALUE_PROPERTY, mCurrentValue, value);
}

bool cProgress::setMaxValue(cNumber<int>* value)
{
    return setNonNullObjectProperty(this, MAX_VALUE_PROPERTY, mMaxValue, value);
}

bool cProgress::setStatusString(cString* value)
{
    return setNonNullObjectProperty(this, STATUS_STRING_PROPERTY, mStatusString, value);
}

bool cProgress::setIndeterminate(cBoolean* value)
{
    return setNonNullObjectProperty(this, INDETERMINATE_PROPERTY, mIndeterminate, value);
}

bool cProgress::setCancelable(cBoolean* value)
{
    return setNonNullObjectProperty(this, CANCELABLE_PROPERTY, mCancelable, value);
}

// Passes on the other's member objects themselves, not copies: where a setter accepts one, both
// progresses refer to the same object and a later change inside it concerns both.
void cProgress::shareValues(const cProgress* other)
{
    if (other == nullptr)
        return;
    setCurrentValue(other->getCurrentValue());
    setMaxValue(other->getMaxValue());
    setStatusString(other->getStatusString());
    setIndeterminate(other->getIndeterminate());
    setCancelable(other->getCancelable());
}

// An indeterminate progress is not complete whatever its numbers; otherwise 100 of 100 and 120 of
// 100 both are.
bool cProgress::isComplete() const
{
    if (mIndeterminate->get())
        return false;
    return mCurrentValue->get() >= mMaxValue->get();
}

// --- cProgressListener ---------------------------------------------------------------------

cProgressListener::cProgressListenerChangeListener::cProgressListenerChangeListener(cProgressListener* owner)
    : mOwner(owner)
{
}

void cProgressListener::cProgressListenerChangeListener::objectReleased(cObject* object)
{
    // Compared as stored object pointers, so nothing is cast on an object that may be partly
    // destroyed.
    if (mOwner != nullptr && object != nullptr && object == mOwner->mProgressObject)
        mOwner->progressReleased();
}

void cProgressListener::cProgressListenerChangeListener::propertyChange(cPropertyChangeEvent* event)
{
    cProgressListener* owner = mOwner;
    cProgress* progress = owner != nullptr ? owner->mProgress : nullptr;
    if (progress == nullptr || event == nullptr)
        return;
    cEventProducer* source = event->getSource();
    if (source == nullptr)
        return;
    // A member reports here because its even bit had this listener registered with it, so these
    // branches check no bit.
    if (source == progress->getCurrentValue()) {
        owner->currentValueChanged(event);
    } else if (source == progress->getMaxValue()) {
        owner->maxValueChanged(event);
    } else if (source == progress->getStatusString()) {
        owner->statusStringChanged(event);
    } else if (source == progress->getIndeterminate()) {
        owner->indeterminateChanged(event);
    } else if (source == progress->getCancelable()) {
        owner->cancelableChanged(event);
    } else if (source == progress) {
        // A member object was replaced: move to the new one.
        const cProperty* property = event->getProperty();
        // The even bit of the replaced member; bit + 1 is its modifiable bit. -1 stands for some
        // other property of the progress, which is ignored.
        int bit = -1;
        if (property == cProgress::CURRENT_VALUE_PROPERTY)
            bit = 0;
        else if (property == cProgress::MAX_VALUE_PROPERTY)
            bit = 2;
        else if (property == cProgress::STATUS_STRING_PROPERTY)
            bit = 4;
        else if (property == cProgress::INDETERMINATE_PROPERTY)
            bit = 6;
        else if (property == cProgress::CANCELABLE_PROPERTY)
            bit = 8;
        if (bit < 0)
            return;
        if (auto* old = dynamic_cast<cEventProducer*>(event->getOldValue())) {
            // Both registrations are taken off without asking the bits; the new object then gets
            // just those that are wanted.
            old->removePropertyChangeListener(this);
            old->removeModifiableChangeListener(this);
        }
        if (auto* added = dynamic_cast<cEventProducer*>(event->getNewValue())) {
            if (owner->hasBit(bit))
                added->addPropertyChangeListener(this);
            if (owner->hasBit(bit + 1))
                added->addModifiableChangeListener(this);
        }
        // The listener on the progress itself is attached whatever the bits say, so the wish for
        // the callback is checked here. With bit 4 off and bit 5 on, a new status string gets its
        // modifiable listener but statusStringChanged is not called.
        if (!owner->hasBit(bit))
            return;
        switch (bit) {
        case 0:
            owner->currentValueChanged(event);
            break;
        case 2:
            owner->maxValueChanged(event);
            break;
        case 4:
            owner->statusStringChanged(event);
            break;
        case 6:
            owner->indeterminateChanged(event);
            break;
        default:
            owner->cancelableChanged(event);
            break;
        }
    }
}

// The callback's answer goes back to the member's dispatch, where true starts another pass over
// its listeners. The progress itself is not tested as a source, since it is given no modifiable
// listener.
bool cProgressListener::cProgressListenerChangeListener::modifiableChange(cModifiableChangeEvent* event)
{
    cProgressListener* owner = mOwner;
    cProgress* progress = owner != nullptr ? owner->mProgress : nullptr;
    if (progress == nullptr || event == nullptr)
        return false;
    cEventProducer* source = event->getSource();
    if (source == nullptr)
        return false;
    if (source == progress->getCurrentValue())
        return owner->currentValueModifiableChange(event);
    if (source == progress->getMaxValue())
        return owner->maxValueModifiableChange(event);
    if (source == progress->getStatusString())
        return owner->statusStringModifiableChange(event);
    if (source == progress->getIndeterminate())
        return owner->indeterminateModifiableChange(event);
    if (source == progress->getCancelable())
        return owner->cancelableModifiableChange(event);
    return false;
}

cProgressListener::cProgressListener()
    : mChangeListener(new cProgressListenerChangeListener(this))
{
}

cProgressListener::~cProgressListener()
{
    // Unbinding comes first, as it still needs mChangeListener. Clearing mOwner then covers a
    // change listener that outlives its owner: its callbacks find null and return.
    setProgress(nullptr);
    mChangeListener->mOwner = nullptr;
}

// Halving the bit gives the member: 4 and 5 both give 2, the status string. The order must match
// the bits chosen in propertyChange.
cEventProducer* cProgressListener::memberOf(int bit) const
{
    if (mProgress == nullptr)
        return nullptr;
    switch (bit / 2) {
    case 0:
        return mProgress->getCurrentValue();
    case 1:
        return mProgress->getMaxValue();
    case 2:
        return mProgress->getStatusString();
    case 3:
        return mProgress->getIndeterminate();
    case 4:
        return mProgress->getCancelable();
    default:
        return nullptr;
    }
}

void cProgressListener::attachTo(cEventProducer* member, int bit)
{
    if (member == nullptr)
        return;
    if (bit % 2 == 0)
        member->addPropertyChangeListener(mChangeListener.get());
    else
        member->addModifiableChangeListener(mChangeListener.get());
}

void cProgressListener::detachFrom(cEventProducer* member, int bit)
{
    if (member == nullptr)
        return;
    if (bit % 2 == 0)
        member->removePropertyChangeListener(mChangeListener.get());
    else
        member->removeModifiableChangeListener(mChangeListener.get());
}

// Asking for the present state does nothing, so one bit does not register twice. setBit(3, true)
// sets mask 8 and adds a modifiable listener to the max value. Without a progress the bit is just
// stored, and setProgress applies it later.
void cProgressListener::setBit(int bit, bool on)
{
    if (hasBit(bit) == on)
        return;
    if (on)
        mFlags |= 1u << bit;
    else
        mFlags &= ~(1u << bit);
    if (mProgress == nullptr)
        return;
    if (on)
        attachTo(memberOf(bit), bit);
    else
        detachFrom(memberOf(bit), bit);
}

bool cProgressListener::setProgress(cProgress* progress)
{
    if (progress == mProgress)
        return true;
    if (mProgress != nullptr) {
        // Detaching has to come before mProgress is assigned, because memberOf reads the members
        // through it.
        mProgressObject->removeObjectListener(mChangeListener.get());
        mProgress->removePropertyChangeListener(mChangeListener.get());
        for (int bit = 0; bit < 10; ++bit)
            if (hasBit(bit))
                detachFrom(memberOf(bit), bit);
    }
    mProgress = progress;
    mProgressObject = progress;
    if (progress == nullptr)
        return true;
    // Brings the objectReleased call that drops both pointers when the progress goes first.
    mProgressObject->addObjectListener(mChangeListener.get());
    progress->addPropertyChangeListener(mChangeListener.get());
    for (int bit = 0; bit < 10; ++bit)
        if (hasBit(bit))
            attachTo(memberOf(bit), bit);
    return true;
}

void cProgressListener::progressReleased()
{
    // A counted progress tells before any of its destructors ran: unbind normally. One that
    // is not counted tells from its last destructor, when its members are gone already.
    if (mProgressObject->isCounted()) {
        setProgress(nullptr);
        return;
    }
    // Just the object listener is taken off, as memberOf would reach for members already
    // destroyed. With both pointers null, a later setProgress skips the detaching.
    mProgressObject->removeObjectListener(mChangeListener.get());
    mProgress = nullptr;
    mProgressObject = nullptr;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cProgress, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, CURRENT_VALUE_PROPERTY, "current value", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, MAX_VALUE_PROPERTY, "max value", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, STATUS_STRING_PROPERTY, "status string", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, INDETERMINATE_PROPERTY, "indeterminate", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, CANCELABLE_PROPERTY, "cancelable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebCore::cProgressListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cProgressListener::cProgressListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
