/*
 * Keeps the state of a long operation in five replaceable value objects and reports their changes
 * on two paths. In cProgress, one inner listener sits on the watched values and turns each change
 * into a typed event; a setter swaps the object, then valueReplaced moves that listener along.
 * cProgressListener follows a progress from outside: its flags select the registrations, and its
 * inner change listener passes what it hears to the virtual handlers. Both inner listeners point
 * back to their owner without counting it, so each owner's destructor has to cut that link.
 */
#include "Core/Application/cProgress.h"

#include "Core/Events/cEvent.h"

namespace zebCore {

// Starts at 0 of 100, with known extent and not cancelable. The five members are filled here and
// the setters refuse null, which is why other methods dereference them unchecked. The inner
// listener is created but registered on no value until watchValue asks for it.
cProgress::cProgress()
    : mCurrentValue(new cNumber<int>(0))
    , mMaxValue(new cNumber<int>(100))
    , mStatusString(new cString())
    , mIndeterminate(new cBoolean(false))
    , mCancelable(new cBoolean(false))
    , mValueEvents(new cValueEvents(this))
{
}

cProgress::~cProgress()
{
    // Shared value objects outlive this progress: they must not call it any more.
    for (int member = 0; member < 5; ++member)
        if ((mWatched & (1u << member)) != 0)
            if (cEventProducer* value = valueOf(member))
                value->removePropertyChangeListener(mValueEvents.get());
}

// Returns the value as its common base, so a listener can be added or removed whatever its type.
// The numbers must agree with memberOf, the bits of mWatched and the member numbers given to the
// typed events: 2, for example, is the status string in all of them.
cEventProducer* cProgress::valueOf(int member) const
{
    switch (member) {
    case 0: return mCurrentValue.get();
    case 1: return mMaxValue.get();
    case 2: return mStatusString.get();
    case 3: return mIndeterminate.get();
    case 4: return mCancelable.get();
    default: return nullptr;
    }
}

// Anything but the first four properties yields 4, so pass only the five progress properties.
int cProgress::memberOf(const cProperty* property)
{
    if (property == CURRENT_VALUE_PROPERTY)
        return 0;
    if (property == MAX_VALUE_PROPERTY)
        return 1;
    if (property == STATUS_STRING_PROPERTY)
        return 2;
    if (property == INDETERMINATE_PROPERTY)
        return 3;
    return 4;
}

// Registers at most once per value: the bit in mWatched makes later subscribers of the same event
// return early, so a change is not heard twice. Member 2 sets mask 4. A bit is not cleared again;
// valueReplaced and the destructor rely on it to know where the listener sits.
void cProgress::watchValue(int member)
{
    if (member < 0 || member > 4 || (mWatched & (1u << member)) != 0)
        return;
    mWatched |= 1u << member;
    if (cEventProducer* value = valueOf(member))
        value->addPropertyChangeListener(mValueEvents.get());
}

void cProgress::cValueEvents::propertyChange(cPropertyChangeEvent* event)
{
    // The event's source tells which value changed, so one listener object serves all five.
    if (event != nullptr)
        mOwner->fireValueEvent(event->getSource());
}

// Matches the source against the objects held now, so a value that has been replaced fires
// nothing. This is also why the setters swap the member before they call valueReplaced.
void cProgress::fireValueEvent(const cEventProducer* source)
{
    if (source == nullptr)
        return;
    if (source == mCurrentValue.get())
        currentValueChanged.fire(mCurrentValue->get());
    else if (source == mMaxValue.get())
        maxValueChanged.fire(mMaxValue->get());
    else if (source == mStatusString.get())
        statusStringChanged.fire(*mStatusString);
    else if (source == mIndeterminate.get())
        indeterminateChanged.fire(mIndeterminate->get());
    else if (source == mCancelable.get())
        cancelableChanged.fire(mCancelable->get());
}

void cProgress::valueReplaced(const cProperty* property, cEventProducer* oldValue, cEventProducer* newValue)
{
    // An unwatched value has no registration to move and no typed subscriber to tell.
    if (oldValue == newValue || (mWatched & (1u << memberOf(property))) == 0)
        return;
    if (oldValue != nullptr)
        oldValue->removePropertyChangeListener(mValueEvents.get());
    newValue->addPropertyChangeListener(mValueEvents.get());
    // A new object alone is no change for the typed events: replacing a 40 by another object
    // holding 40 moves the listener but fires nothing, while 40 replaced by 55 fires 55. The casts
    // hold because each setter passes its property together with objects of that property's type.
    bool same = false;
    if (oldValue != nullptr) {
        if (property == CURRENT_VALUE_PROPERTY || property == MAX_VALUE_PROPERTY)
            same = static_cast<cNumber<int>*>(oldValue)->get() == static_cast<cNumber<int>*>(newValue)->get();
        else if (property == STATUS_STRING_PROPERTY)
            same = static_cast<cString*>(oldValue)->equals(*static_cast<cString*>(newValue));
        else
            same = static_cast<cBoolean*>(oldValue)->get() == static_cast<cBoolean*>(newValue)->get();
    }
    if (!same)
        fireValueEvent(newValue);
}

void cProgress::cancel()
{
}

int cProgress::getWeight() const
{
    return 1;
}

bool cProgress::setCurrentValue(cNumber<int>* value)
{
    if (value == nullptr)
        return false;
    // Keeps the old object alive across the swap: valueReplaced still has to unregister from it
    // and read its value. The other setters do the same.
    const zebTypes::tPointer<cEventProducer> old(mCurrentValue.get());
    setNonNullObjectProperty(this, CURRENT_VALUE_PROPERTY, mCurrentValue, value);
    valueReplaced(CURRENT_VALUE_PROPERTY, old.get(), value);
    return true;
}

bool cProgress::setMaxValue(cNumber<int>* value)
{
    if (value == nullptr)
        return false;
    const zebTypes::tPointer<cEventProducer> old(mMaxValue.get());
    setNonNullObjectProperty(this, MAX_VALUE_PROPERTY, mMaxValue, value);
    valueReplaced(MAX_VALUE_PROPERTY, old.get(), value);
    return true;
}

bool cProgress::setStatusString(cString* value)
{
    if (value == nullptr)
        return false;
    const zebTypes::tPointer<cEventProducer> old(mStatusString.get());
    setNonNullObjectProperty(this, STATUS_STRING_PROPERTY, mStatusString, value);
    valueReplaced(STATUS_STRING_PROPERTY, old.get(), value);
    return true;
}

bool cProgress::setIndeterminate(cBoolean* value)
{
    if (value == nullptr)
        return false;
    const zebTypes::tPointer<cEventProducer> old(mIndeterminate.get());
    setNonNullObjectProperty(this, INDETERMINATE_PROPERTY, mIndeterminate, value);
    valueReplaced(INDETERMINATE_PROPERTY, old.get(), value);
    return true;
}

bool cProgress::setCancelable(cBoolean* value)
{
    if (value == nullptr)
        return false;
    const zebTypes::tPointer<cEventProducer> old(mCancelable.get());
    setNonNullObjectProperty(this, CANCELABLE_PROPERTY, mCancelable, value);
    valueReplaced(CANCELABLE_PROPERTY, old.get(), value);
    return true;
}

// The values move one at a time, so a listener called during the first step sees the new current
// value beside the old maximum. Afterwards both progresses hold the same objects, and a change
// made through either shows in both.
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

bool cProgress::isComplete() const
{
    if (mIndeterminate->get())
        return false;
    // Overshooting counts as complete: 100 of 100 and 120 of 100 are, 99 of 100 is not. A maximum
    // of 0 is complete at once with a current value of 0.
    return mCurrentValue->get() >= mMaxValue->get();
}

// --- cProgressListener ---------------------------------------------------------------------

cProgressListener::cProgressListenerChangeListener::cProgressListenerChangeListener(cProgressListener* owner)
    : mOwner(owner)
{
}

void cProgressListener::cProgressListenerChangeListener::objectReleased(cObject* object)
{
    if (mOwner != nullptr && object != nullptr && object == mOwner->mProgressObject)
        mOwner->progressReleased();
}

// Handles two kinds of source. A value object that changed in place goes straight to its handler;
// the progress itself reports that a value object was replaced, and then the registrations have to
// follow. A handler can therefore get an event whose source is the progress and whose old and new
// values are the objects.
void cProgressListener::cProgressListenerChangeListener::propertyChange(cPropertyChangeEvent* event)
{
    cProgressListener* owner = mOwner;
    cProgress* progress = owner != nullptr ? owner->mProgress : nullptr;
    if (progress == nullptr || event == nullptr || event->getSource() == nullptr)
        return;
    cEventProducer* source = event->getSource();
    // Steps over the even bits, one for each member; memberOf gives the same object for the odd
    // neighbour.
    for (int bit = 0; bit < BIT_COUNT; bit += 2) {
        if (source == owner->memberOf(bit)) {
            owner->memberChanged(bit, event);
            return;
        }
    }
    if (source != progress)
        return;
    // A member object was replaced: move to the new one.
    const int bit = bitOf(event->getProperty());
    if (bit < 0)
        return;
    if (auto* old = dynamic_cast<cEventProducer*>(event->getOldValue())) {
        old->removePropertyChangeListener(this);
        old->removeModifiableChangeListener(this);
    }
    if (auto* added = dynamic_cast<cEventProducer*>(event->getNewValue())) {
        // Only the wanted registrations go to the new object: for the maximum, bit 2 decides on
        // changes and bit 3 on modifiable changes.
        if (owner->hasBit(bit))
            added->addPropertyChangeListener(this);
        if (owner->hasBit(bit + 1))
            added->addModifiableChangeListener(this);
    }
    if (owner->hasBit(bit))
        owner->memberChanged(bit, event);
}

// Hands back the handler's answer for the matching member, and false when there is no progress or
// the source is none of its values.
bool cProgressListener::cProgressListenerChangeListener::modifiableChange(cModifiableChangeEvent* event)
{
    cProgressListener* owner = mOwner;
    if (owner == nullptr || owner->mProgress == nullptr || event == nullptr || event->getSource() == nullptr)
        return false;
    for (int bit = 0; bit < BIT_COUNT; bit += 2)
        if (event->getSource() == owner->memberOf(bit))
            return owner->memberModifiableChange(bit, event);
    return false;
}

int cProgressListener::cProgressListenerChangeListener::bitOf(const cProperty* property)
{
    // Built on each call, so it reads the property pointers as they are then. The order fixes the
    // bits: the status string is in slot 2 and gives bit 4.
    const cProperty* const properties[] = {cProgress::CURRENT_VALUE_PROPERTY, cProgress::MAX_VALUE_PROPERTY,
                                           cProgress::STATUS_STRING_PROPERTY, cProgress::INDETERMINATE_PROPERTY,
                                           cProgress::CANCELABLE_PROPERTY};
    for (int slot = 0; slot < BIT_COUNT / 2; ++slot)
        if (property == properties[slot])
            return slot * 2;
    return -1;
}

cProgressListener::cProgressListener()
    : mChangeListener(new cProgressListenerChangeListener(this))
{
}

cProgressListener::~cProgressListener()
{
    // Unbinds while the change listener can still be removed everywhere. In a destructor this
    // virtual call reaches this class's own setProgress, not an override.
    setProgress(nullptr);
    // Others may still hold the change listener; with a null owner its callbacks do nothing.
    mChangeListener->mOwner = nullptr;
}

cEventProducer* cProgressListener::memberOf(int bit) const
{
    if (mProgress == nullptr)
        return nullptr;
    // Both bits of a pair lead to one member: 4 and 5 give 2, the status string.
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

void cProgressListener::memberChanged(int bit, cPropertyChangeEvent* event)
{
    switch (bit / 2) {
    case 0:
        currentValueChanged(event);
        break;
    case 1:
        maxValueChanged(event);
        break;
    case 2:
        statusStringChanged(event);
        break;
    case 3:
        indeterminateChanged(event);
        break;
    default:
        cancelableChanged(event);
        break;
    }
}

bool cProgressListener::memberModifiableChange(int bit, cModifiableChangeEvent* event)
{
    switch (bit / 2) {
    case 0:
        return currentValueModifiableChange(event);
    case 1:
        return maxValueModifiableChange(event);
    case 2:
        return statusStringModifiableChange(event);
    case 3:
        return indeterminateModifiableChange(event);
    default:
        return cancelableModifiableChange(event);
    }
}

void cProgressListener::attachTo(cEventProducer* member, int bit)
{
    if (member == nullptr)
        return;
    // Even bits stand for changes, odd bits for modifiable changes; detachFrom must mirror this.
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

void cProgressListener::setBit(int bit, bool on)
{
    // Without this check, switching on twice would register the listener twice.
    if (hasBit(bit) == on)
        return;
    if (on)
        mFlags |= 1u << bit;
    else
        mFlags &= ~(1u << bit);
    // With no progress bound, the flag is only remembered; setProgress registers it later.
    if (mProgress == nullptr)
        return;
    if (on)
        attachTo(memberOf(bit), bit);
    else
        detachFrom(memberOf(bit), bit);
}

// Binds without counting the progress, so its release has to be heard through the object listener.
// Null unbinds, binding the same progress again changes nothing, and the result is true in every
// case.
bool cProgressListener::setProgress(cProgress* progress)
{
    if (progress == mProgress)
        return true;
    if (mProgress != nullptr) {
        mProgressObject->removeObjectListener(mChangeListener.get());
        mProgress->removePropertyChangeListener(mChangeListener.get());
        // Must run before mProgress changes, because memberOf looks the values up through it.
        for (int bit = 0; bit < BIT_COUNT; ++bit)
            if (hasBit(bit))
                detachFrom(memberOf(bit), bit);
    }
    mProgress = progress;
    mProgressObject = progress;
    if (progress == nullptr)
        return true;
    mProgressObject->addObjectListener(mChangeListener.get());
    // Registered whatever the flags say, since replaced value objects are noticed only through the
    // progress itself.
    progress->addPropertyChangeListener(mChangeListener.get());
    for (int bit = 0; bit < BIT_COUNT; ++bit)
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
    mProgressObject->removeObjectListener(mChangeListener.get());
    // The flags stay set, so the next progress bound gets the same registrations.
    mProgress = nullptr;
    mProgressObject = nullptr;
}

} // namespace zebCore

// The code above tells properties apart by these pointers, not by their texts.
ZEB_DEFINE_CLASS(zebCore::cProgress, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, CURRENT_VALUE_PROPERTY, "current value", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, MAX_VALUE_PROPERTY, "max value", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, STATUS_STRING_PROPERTY, "status string", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, INDETERMINATE_PROPERTY, "indeterminate", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCore::cProgress, CANCELABLE_PROPERTY, "cancelable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebCore::cProgress::cValueEvents, ZEB_NO_FACTORY, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebCore::cProgressListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cProgressListener::cProgressListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
