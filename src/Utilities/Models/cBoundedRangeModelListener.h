/*
 * Sorts the change events of a range model into five virtual callbacks that a subclass overrides.
 * One inner listener object is registered on the model and on those of its five parts whose flag
 * is set. It forwards what it hears to dispatch, which tells by the event's source whether a part
 * changed its content or the model swapped the part for another. setBoundedRangeModel, setFlag and
 * dispatch go through the watch methods, so that the held part pointers, the flag word and the
 * registrations agree.
 */
#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebUtilities {

// The adaptor through which an object follows one bounded range model without keeping it
// alive: switches choose which callbacks run (interval, maximum, minimum, value, adjusting),
// and the registrations on the model's value number and adjusting flag move with them when
// the model replaces those objects.
template <class T>
class cBoundedRangeModelListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cBoundedRangeModelListener)

    static constexpr int INTERVAL_CHANGED = 0x1;
    static constexpr int MAXIMUM_CHANGED = 0x2;
    static constexpr int MINIMUM_CHANGED = 0x4;
    static constexpr int VALUE_CHANGED = 0x8;
    static constexpr int VALUE_IS_ADJUSTING_CHANGED = 0x10;

    // Hears the followed model, its value number and its adjusting flag.
    class cBoundedRangeModelChangeListener : public zebCore::cObjectListener, public zebCore::cPropertyChangeListener
    {
    public:
        explicit cBoundedRangeModelChangeListener(cBoundedRangeModelListener* owner)
            : mOwner(owner)
        {
        }
        const zebCore::cClass* getClass() const override
        {
            return zebCore::cClass::classOf<cBoundedRangeModelChangeListener>(nullptr);
        }
        void objectReleased(zebCore::cObject* object) override
        {
            if (mOwner != nullptr && object != nullptr && object == static_cast<zebCore::cObject*>(mOwner->mModel))
                mOwner->modelReleased(object);
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->dispatch(event);
        }
        void detachOwner() { mOwner = nullptr; }

    private:
        // A plain back pointer, tested before use because this object is held through a tPointer
        // and may outlive its owner.
        cBoundedRangeModelListener* mOwner;
    };

    cBoundedRangeModelListener()
        : mChangeListener(new cBoundedRangeModelChangeListener(this))
    {
    }
    cBoundedRangeModelListener(const cBoundedRangeModelListener&) = delete;
    cBoundedRangeModelListener& operator=(const cBoundedRangeModelListener&) = delete;
    ~cBoundedRangeModelListener() override
    {
        // Takes the registrations back while the members still exist; the back pointer is cut
        // afterwards, in case something else still holds the listener object.
        setBoundedRangeModel(nullptr);
        mChangeListener->detachOwner();
    }

    cBoundedRangeModel<T>* getBoundedRangeModel() const { return mModel; }
    int getListeningFlags() const { return mFlags; }

    // Follows the model (null: none); no callback is made.
    bool setBoundedRangeModel(cBoundedRangeModel<T>* model)
    {
        // The same model again leaves the registrations as they are, so nothing is registered
        // twice.
        if (model == mModel)
            return true;
        if (mModel != nullptr) {
            mModel->removeObjectListener(mChangeListener.get());
            mModel->removePropertyChangeListener(mChangeListener.get());
        }
        mModel = model;
        if (model != nullptr) {
            model->addObjectListener(mChangeListener.get());
            model->addPropertyChangeListener(mChangeListener.get());
        }
        // A watch call takes the registration off the old part and, if the flag is set, puts it on
        // the new one. Without a model the null arguments empty the held pointers.
        watchBound(mWatchedInterval, INTERVAL_CHANGED, model != nullptr ? model->getInterval() : nullptr);
        watchBound(mWatchedMaximum, MAXIMUM_CHANGED, model != nullptr ? model->getMaximum() : nullptr);
        watchBound(mWatchedMinimum, MINIMUM_CHANGED, model != nullptr ? model->getMinimum() : nullptr);
        watchValue(model != nullptr ? model->getValue() : nullptr);
        watchAdjusting(model != nullptr ? model->getValueIsAdjusting() : nullptr);
        return true;
    }

    void setListeningToInterval(const bool& listening) { setFlag(INTERVAL_CHANGED, listening); }
    void setListeningToMaximum(const bool& listening) { setFlag(MAXIMUM_CHANGED, listening); }
    void setListeningToMinimum(const bool& listening) { setFlag(MINIMUM_CHANGED, listening); }
    void setListeningToValue(const bool& listening) { setFlag(VALUE_CHANGED, listening); }
    void setListeningToValueIsAdjusting(const bool& listening) { setFlag(VALUE_IS_ADJUSTING_CHANGED, listening); }

    // The event may come from the part itself, whose content changed, or from the model, which put
    // another object in its place; an override that reads the source must expect both.
    virtual void intervalChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void maximumChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void minimumChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void valueChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void valueIsAdjustingChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    // Moves the registration of one of the bound numbers to a number (the model's own, or the one
    // that replaced it).
    void watchBound(zebTypes::tPointer<zebCore::cNumber<T>>& held, int bit, zebCore::cNumber<T>* number)
    {
        // Removal comes before the assignment, which may drop the last hold on the old number. It
        // does not depend on the flag, since setFlag has already cleared the bit when it calls
        // here to switch off.
        if (held)
            held->removePropertyChangeListener(mChangeListener.get());
        // The number is held even with its flag off, so that setFlag can register on it later
        // without asking the model.
        held = number;
        if (number != nullptr && (mFlags & bit))
            number->addPropertyChangeListener(mChangeListener.get());
    }

    void watchValue(zebCore::cNumber<T>* value)
    {
        if (mWatchedValue)
            mWatchedValue->removePropertyChangeListener(mChangeListener.get());
        mWatchedValue = value;
        if (value != nullptr && (mFlags & VALUE_CHANGED))
            value->addPropertyChangeListener(mChangeListener.get());
    }

    void watchAdjusting(zebCore::cBoolean* flag)
    {
        if (mWatchedAdjusting)
            mWatchedAdjusting->removePropertyChangeListener(mChangeListener.get());
        mWatchedAdjusting = flag;
        if (flag != nullptr && (mFlags & VALUE_IS_ADJUSTING_CHANGED))
            flag->addPropertyChangeListener(mChangeListener.get());
    }

    void setFlag(int bit, bool on)
    {
        // Comparing with zero first turns the masked bit, such as 0x10, into a true or false that
        // can be compared with the wanted state.
        if (((mFlags & bit) != 0) == on)
            return;
        // The flag word changes first because the watch methods read it. From 0x8, switching the
        // maximum on gives 0xA, and switching the value off then gives 0x2.
        mFlags = on ? (mFlags | bit) : (mFlags & ~bit);
        if (bit == INTERVAL_CHANGED)
            watchBound(mWatchedInterval, bit, mWatchedInterval.get());
        else if (bit == MAXIMUM_CHANGED)
            watchBound(mWatchedMaximum, bit, mWatchedMaximum.get());
        else if (bit == MINIMUM_CHANGED)
            watchBound(mWatchedMinimum, bit, mWatchedMinimum.get());
        else if (bit == VALUE_CHANGED)
            watchValue(mWatchedValue.get());
        else
            watchAdjusting(mWatchedAdjusting.get());
    }

    void dispatch(zebCore::cPropertyChangeEvent* event)
    {
        const zebCore::cEventProducer* source = event->getSource();
        // An empty held pointer is null as well, so a null source would match it below and be
        // reported as a value change.
        if (source == nullptr)
            return;
        if (source == mWatchedValue.get()) {
            if (mFlags & VALUE_CHANGED)
                valueChanged(event);
            return;
        }
        if (source == mWatchedAdjusting.get()) {
            if (mFlags & VALUE_IS_ADJUSTING_CHANGED)
                valueIsAdjustingChanged(event);
            return;
        }
        if (source == mWatchedInterval.get()) {
            if (mFlags & INTERVAL_CHANGED)
                intervalChanged(event);
            return;
        }
        if (source == mWatchedMaximum.get()) {
            if (mFlags & MAXIMUM_CHANGED)
                maximumChanged(event);
            return;
        }
        if (source == mWatchedMinimum.get()) {
            if (mFlags & MINIMUM_CHANGED)
                minimumChanged(event);
            return;
        }
        cBoundedRangeModel<T>* model = mModel;
        // What remains is an event from the model itself; a source that is neither a held part nor
        // the followed model is dropped, for example a part that has been replaced.
        if (model == nullptr || source != static_cast<const zebCore::cEventProducer*>(model))
            return;
        // The model replaced one of its objects: the registrations move, then the callback.
        if (event->getProperty() == cBoundedRangeModel<T>::VALUE_PROPERTY) {
            // The held pointer moves even when the flag is off, or switching it on later would
            // register on the object the model has given up. The callback comes last, so it finds
            // the new registration in place.
            watchValue(model->getValue());
            if (mFlags & VALUE_CHANGED)
                valueChanged(event);
        } else if (event->getProperty() == cBoundedRangeModel<T>::VALUE_IS_ADJUSTING_PROPERTY) {
            watchAdjusting(model->getValueIsAdjusting());
            if (mFlags & VALUE_IS_ADJUSTING_CHANGED)
                valueIsAdjustingChanged(event);
        } else if (event->getProperty() == cBoundedRangeModel<T>::INTERVAL_PROPERTY) {
            watchBound(mWatchedInterval, INTERVAL_CHANGED, model->getInterval());
            if (mFlags & INTERVAL_CHANGED)
                intervalChanged(event);
        } else if (event->getProperty() == cBoundedRangeModel<T>::MAXIMUM_PROPERTY) {
            watchBound(mWatchedMaximum, MAXIMUM_CHANGED, model->getMaximum());
            if (mFlags & MAXIMUM_CHANGED)
                maximumChanged(event);
        } else if (event->getProperty() == cBoundedRangeModel<T>::MINIMUM_PROPERTY) {
            watchBound(mWatchedMinimum, MINIMUM_CHANGED, model->getMinimum());
            if (mFlags & MINIMUM_CHANGED)
                minimumChanged(event);
        }
    }

    // The followed model is going away. A counted one tells this before any of its
    // destructors ran; one that is not counted from its last destructor, when only its object
    // core is left to touch.
    void modelReleased(zebCore::cObject* object)
    {
        if (object->isCounted()) {
            setBoundedRangeModel(nullptr);
            return;
        }
        object->removeObjectListener(mChangeListener.get());
        // The parts are reached through the held pointers and not through the model's getters, so
        // they can be unregistered even now.
        watchBound(mWatchedInterval, INTERVAL_CHANGED, nullptr);
        watchBound(mWatchedMaximum, MAXIMUM_CHANGED, nullptr);
        watchBound(mWatchedMinimum, MINIMUM_CHANGED, nullptr);
        watchValue(nullptr);
        watchAdjusting(nullptr);
        mModel = nullptr;
    }

    cBoundedRangeModel<T>* mModel = nullptr;
    // The bits of the switches that are on. With 0 the model is still followed and the held parts
    // are kept up to date, but no callback runs.
    int mFlags = 0;
    zebTypes::tPointer<cBoundedRangeModelChangeListener> mChangeListener;
    // What the value and adjusting registrations are on; held so that they can always be taken back.
    zebTypes::tPointer<zebCore::cNumber<T>> mWatchedValue;
    zebTypes::tPointer<zebCore::cBoolean> mWatchedAdjusting;
    zebTypes::tPointer<zebCore::cNumber<T>> mWatchedInterval;
    zebTypes::tPointer<zebCore::cNumber<T>> mWatchedMaximum;
    zebTypes::tPointer<zebCore::cNumber<T>> mWatchedMinimum;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBoundedRangeModelListener<T>), ZEB_NO_FACTORY,
                          zebCore::cEventListener)
