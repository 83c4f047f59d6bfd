#pragma once

#include <cstdint>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/EventBase.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cProgress;

// A typed event of a progress: its first subscriber makes the progress watch the value.
template <class... Args>
class cProgressEvent : public EventBase<Args...>
{
public:
    cProgressEvent(cProgress* owner, int member)
        : mOwner(owner)
        , mMember(member)
    {
    }
    template <class T>
    void connect(T* target, void (T::*method)(Args...));
    template <class F>
    std::uint8_t connect(F&& callable);

private:
    cProgress* mOwner;
    int mMember;
};

// The observable state of a long operation: current and maximum value, status text,
// whether its extent is unknown and whether the user may cancel it. The five values are
// objects of their own so that views can watch them and progresses can share them.
//
// Each value also has a typed event, fired with the new value whenever it changes (in place or
// by a replaced object that holds another value), on the thread that changed it; progresses
// that mirror or combine others subscribe to these. A value is watched from its event's first
// subscriber on; until then nothing listens to it.
class cProgress : public cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cProgress)
    static const cProperty* CURRENT_VALUE_PROPERTY;
    static const cProperty* MAX_VALUE_PROPERTY;
    static const cProperty* STATUS_STRING_PROPERTY;
    static const cProperty* INDETERMINATE_PROPERTY;
    static const cProperty* CANCELABLE_PROPERTY;

    cProgress();
    ~cProgress() override;

    // Subclasses stop their work; nothing here.
    virtual void cancel();
    // How much this progress counts when several are combined.
    virtual int getWeight() const;

    cNumber<int>* getCurrentValue() const { return mCurrentValue.get(); }
    cNumber<int>* getMaxValue() const { return mMaxValue.get(); }
    cString* getStatusString() const { return mStatusString.get(); }
    cBoolean* getIndeterminate() const { return mIndeterminate.get(); }
    cBoolean* getCancelable() const { return mCancelable.get(); }

    // Replace the member object: false for null, true otherwise (a change is fired when
    // the object differs).
    bool setCurrentValue(cNumber<int>* value);
    bool setMaxValue(cNumber<int>* value);
    bool setStatusString(cString* value);
    bool setIndeterminate(cBoolean* value);
    bool setCancelable(cBoolean* value);

    // Takes the other progress's five value objects, so both show the same state.
    void shareValues(const cProgress* other);

    // Not while indeterminate; otherwise whether the current value reached the maximum.
    bool isComplete() const;

    // Turns the changes of the five value objects into the typed events.
    class cValueEvents : public cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cValueEvents)

        explicit cValueEvents(cProgress* owner)
            : mOwner(owner)
        {
        }
        void propertyChange(cPropertyChangeEvent* event) override;

    private:
        cProgress* mOwner;
    };

    cProgressEvent<int> currentValueChanged{this, 0};
    cProgressEvent<int> maxValueChanged{this, 1};
    cProgressEvent<const cString&> statusStringChanged{this, 2};
    cProgressEvent<bool> indeterminateChanged{this, 3};
    cProgressEvent<bool> cancelableChanged{this, 4};

    // Starts watching the value of a member (0 to 4, in the order of the events).
    void watchValue(int member);

private:
    cProgress(const cProgress&) = delete;
    cProgress& operator=(const cProgress&) = delete;

    // Moves the value listener from the old member object to the new one and fires the typed
    // event when the value differs.
    void valueReplaced(const cProperty* property, cEventProducer* oldValue, cEventProducer* newValue);
    void fireValueEvent(const cEventProducer* source);
    cEventProducer* valueOf(int member) const;
    static int memberOf(const cProperty* property);

    zebTypes::tPointer<cNumber<int>> mCurrentValue;
    zebTypes::tPointer<cNumber<int>> mMaxValue;
    zebTypes::tPointer<cString> mStatusString;
    zebTypes::tPointer<cBoolean> mIndeterminate;
    zebTypes::tPointer<cBoolean> mCancelable;
    zebTypes::tPointer<cValueEvents> mValueEvents;
    unsigned mWatched = 0;
};

template <class... Args>
template <class T>
void cProgressEvent<Args...>::connect(T* target, void (T::*method)(Args...))
{
    mOwner->watchValue(mMember);
    EventBase<Args...>::connect(target, method);
}

template <class... Args>
template <class F>
std::uint8_t cProgressEvent<Args...>::connect(F&& callable)
{
    mOwner->watchValue(mMember);
    return EventBase<Args...>::connect(std::forward<F>(callable));
}

// Follows one progress and turns the changes of its five value objects into typed calls.
// Set the bits first, then bind with setProgress; rebinding moves every registration.
class cProgressListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cProgressListener)

    // Listens on the owner's behalf; refers back to it without counting it.
    class cProgressListenerChangeListener : public cObjectListener,
                                            public cPropertyChangeListener,
                                            public cModifiableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cProgressListenerChangeListener)

        explicit cProgressListenerChangeListener(cProgressListener* owner);

        void objectReleased(cObject* object) override;
        void propertyChange(cPropertyChangeEvent* event) override;
        bool modifiableChange(cModifiableChangeEvent* event) override;

    private:
        friend class cProgressListener;
        // The listening bit of the member a progress property names, or -1.
        static int bitOf(const cProperty* property);
        cProgressListener* mOwner;
    };

    cProgressListener();
    ~cProgressListener() override;

    virtual cProgress* getProgress() const { return mProgress; }
    virtual bool setProgress(cProgress* progress);

    virtual void currentValueChanged(cPropertyChangeEvent* event) {}
    virtual bool currentValueModifiableChange(cModifiableChangeEvent* event) { return false; }
    virtual void maxValueChanged(cPropertyChangeEvent* event) {}
    virtual bool maxValueModifiableChange(cModifiableChangeEvent* event) { return false; }
    virtual void statusStringChanged(cPropertyChangeEvent* event) {}
    virtual bool statusStringModifiableChange(cModifiableChangeEvent* event) { return false; }
    virtual void indeterminateChanged(cPropertyChangeEvent* event) {}
    virtual bool indeterminateModifiableChange(cModifiableChangeEvent* event) { return false; }
    virtual void cancelableChanged(cPropertyChangeEvent* event) {}
    virtual bool cancelableModifiableChange(cModifiableChangeEvent* event) { return false; }

    void listenToCurrentValue(const bool& on) { setBit(0, on); }
    void listenToCurrentValueModifiable(const bool& on) { setBit(1, on); }
    void listenToMaxValue(const bool& on) { setBit(2, on); }
    void listenToMaxValueModifiable(const bool& on) { setBit(3, on); }
    void listenToStatusString(const bool& on) { setBit(4, on); }
    void listenToStatusStringModifiable(const bool& on) { setBit(5, on); }
    void listenToIndeterminate(const bool& on) { setBit(6, on); }
    void listenToIndeterminateModifiable(const bool& on) { setBit(7, on); }
    void listenToCancelable(const bool& on) { setBit(8, on); }
    void listenToCancelableModifiable(const bool& on) { setBit(9, on); }

    bool isListeningToCurrentValue() const { return hasBit(0); }
    bool isListeningToCurrentValueModifiable() const { return hasBit(1); }
    bool isListeningToMaxValue() const { return hasBit(2); }
    bool isListeningToMaxValueModifiable() const { return hasBit(3); }
    bool isListeningToStatusString() const { return hasBit(4); }
    bool isListeningToStatusStringModifiable() const { return hasBit(5); }
    bool isListeningToIndeterminate() const { return hasBit(6); }
    bool isListeningToIndeterminateModifiable() const { return hasBit(7); }
    bool isListeningToCancelable() const { return hasBit(8); }
    bool isListeningToCancelableModifiable() const { return hasBit(9); }

private:
    cProgressListener(const cProgressListener&) = delete;
    cProgressListener& operator=(const cProgressListener&) = delete;

    // Two bits a member (changes, modifiable changes), in the order of the properties.
    static constexpr int BIT_COUNT = 10;

    bool hasBit(int bit) const { return (mFlags >> bit) & 1u; }
    void setBit(int bit, bool on);
    // The member object of the watched progress that a bit is about (bits 2k and 2k+1).
    cEventProducer* memberOf(int bit) const;
    // The typed call for the member a bit is about.
    void memberChanged(int bit, cPropertyChangeEvent* event);
    bool memberModifiableChange(int bit, cModifiableChangeEvent* event);
    void attachTo(cEventProducer* member, int bit);
    void detachFrom(cEventProducer* member, int bit);
    // The watched progress is being destroyed: forget it (and leave its members when they
    // can still be reached).
    void progressReleased();

    cProgress* mProgress = nullptr;
    // The same object as its cObject part, for comparisons while it is being destroyed.
    cObject* mProgressObject = nullptr;
    std::uint32_t mFlags = 0;
    zebTypes::tPointer<cProgressListenerChangeListener> mChangeListener;
};

} // namespace zebCore
