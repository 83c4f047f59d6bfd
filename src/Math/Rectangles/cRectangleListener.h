#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cRectangle.h"

namespace zebMath {

// An adapter that follows one rectangle and its member tuples and calls overridable hooks.
// Each subscription is selected by a bit of the mask; the rectangle is not retained (the
// adapter stops following it when it goes away).
template <class T>
class cRectangleListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cRectangleListener)

    static constexpr int LOCATION_CHANGED = 1;
    static constexpr int LOCATION_CHANGING = 2;
    static constexpr int SIZE_CHANGED = 4;
    static constexpr int SIZE_CHANGING = 8;
    static constexpr int CHANGING_CHANGED = 16;

    // Hears the rectangle, its members and its end on behalf of the adapter.
    class cRectangleListenerChangeListener : public zebCore::cObjectListener,
                                             public zebCore::cModifiableChangeListener,
                                             public zebCore::cPropertyChangeListener
    {
    public:
        explicit cRectangleListenerChangeListener(cRectangleListener* owner)
            : mOwner(owner)
        {
        }

        void objectReleased(zebCore::cObject* object) override
        {
            if (mOwner != nullptr && object != nullptr && object == mOwner->mRectangleObject)
                mOwner->rectangleReleased(object);
        }

        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr || mOwner->mRectangle == nullptr)
                return false;
            return mOwner->dispatchModifiableChange(event);
        }

        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr || mOwner->mRectangle == nullptr)
                return;
            mOwner->dispatchPropertyChange(event);
        }

        void detachOwner() { mOwner = nullptr; }

    private:
        cRectangleListener* mOwner;
    };

    cRectangleListener()
        : mChangeListener(new cRectangleListenerChangeListener(this))
    {
    }
    cRectangleListener(const cRectangleListener&) = delete;
    cRectangleListener& operator=(const cRectangleListener&) = delete;
    ~cRectangleListener() override
    {
        detachRectangle();
        if (mChangeListener)
            mChangeListener->detachOwner();
    }

    // Stops following the old rectangle and follows the new one (null: none).
    virtual void setRectangle(cRectangle<T>* rectangle)
    {
        if (rectangle == mRectangle)
            return;
        detachRectangle();
        mRectangle = rectangle;
        mRectangleObject = rectangle;
        if (mRectangle != nullptr) {
            mRectangle->addObjectListener(mChangeListener.get());
            mRectangle->addPropertyChangeListener(mChangeListener.get());
            attachMembers(mMask);
        }
    }

    virtual void locationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool locationChanging(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void sizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool sizeChanging(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void changingChanged(zebCore::cPropertyChangeEvent* event) {}

    cRectangle<T>* getRectangle() const { return mRectangle; }
    int getListenerMask() const { return mMask; }

    void setLocationListenerEnabled(bool enabled) { setListenerBits(LOCATION_CHANGED, enabled); }
    void setSizeListenerEnabled(bool enabled) { setListenerBits(SIZE_CHANGED, enabled); }

protected:
    // Sets or clears the given bits and changes the subscriptions at once.
    void setListenerBits(int bits, bool enabled)
    {
        const int next = enabled ? (mMask | bits) : (mMask & ~bits);
        const int added = next & ~mMask;
        const int removed = mMask & ~next;
        mMask = next;
        if (mRectangle != nullptr) {
            detachMembers(removed);
            attachMembers(added);
        }
    }

    zebCore::cEventListener* getChangeListener() const { return mChangeListener.get(); }

    // The subscriptions of the members that the bits select. A deriving adapter that
    // follows more members extends both.
    virtual void attachMembers(int bits)
    {
        subscribe(mRectangle->getLocation(), bits & LOCATION_CHANGED, bits & LOCATION_CHANGING);
        subscribe(mRectangle->getSize(), bits & SIZE_CHANGED, bits & SIZE_CHANGING);
        subscribe(mRectangle->getChanging(), bits & CHANGING_CHANGED, 0);
    }
    virtual void detachMembers(int bits)
    {
        unsubscribe(mRectangle->getLocation(), bits & LOCATION_CHANGED, bits & LOCATION_CHANGING);
        unsubscribe(mRectangle->getSize(), bits & SIZE_CHANGED, bits & SIZE_CHANGING);
        unsubscribe(mRectangle->getChanging(), bits & CHANGING_CHANGED, 0);
    }

    // A change whose source is none of the members this adapter knows.
    virtual bool dispatchOtherModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void dispatchOtherPropertyChange(zebCore::cPropertyChangeEvent* event) {}

    void subscribe(zebCore::cEventProducer* member, int propertyBit, int modifiableBit)
    {
        if (member == nullptr)
            return;
        if (propertyBit != 0)
            member->addPropertyChangeListener(mChangeListener.get());
        if (modifiableBit != 0)
            member->addModifiableChangeListener(mChangeListener.get());
    }
    void unsubscribe(zebCore::cEventProducer* member, int propertyBit, int modifiableBit)
    {
        if (member == nullptr)
            return;
        if (propertyBit != 0)
            member->removePropertyChangeListener(mChangeListener.get());
        if (modifiableBit != 0)
            member->removeModifiableChangeListener(mChangeListener.get());
    }
    static bool isSource(const zebCore::cEvent* event, const zebCore::cEventProducer* producer)
    {
        return producer != nullptr && event->getSource() == producer;
    }

private:
    bool dispatchModifiableChange(zebCore::cModifiableChangeEvent* event)
    {
        if (isSource(event, mRectangle->getLocation()))
            return locationChanging(event);
        if (isSource(event, mRectangle->getSize()))
            return sizeChanging(event);
        return dispatchOtherModifiableChange(event);
    }

    void dispatchPropertyChange(zebCore::cPropertyChangeEvent* event)
    {
        if (isSource(event, mRectangle->getLocation())) {
            locationChanged(event);
        } else if (isSource(event, mRectangle->getSize())) {
            sizeChanged(event);
        } else if (isSource(event, mRectangle->getChanging())) {
            changingChanged(event);
        } else if (isSource(event, mRectangle)) {
            // A member object was replaced: move its subscriptions to the new one and tell
            // the hook of that member.
            const zebCore::cProperty* property = event->getProperty();
            auto* oldMember = dynamic_cast<zebCore::cEventProducer*>(event->getOldValue());
            auto* newMember = dynamic_cast<zebCore::cEventProducer*>(event->getNewValue());
            if (property != nullptr && property == cRectangle<T>::LOCATION_PROPERTY) {
                unsubscribe(oldMember, mMask & LOCATION_CHANGED, mMask & LOCATION_CHANGING);
                subscribe(newMember, mMask & LOCATION_CHANGED, mMask & LOCATION_CHANGING);
                if (mMask & LOCATION_CHANGED)
                    locationChanged(event);
            } else if (property != nullptr && property == cRectangle<T>::SIZE_PROPERTY) {
                unsubscribe(oldMember, mMask & SIZE_CHANGED, mMask & SIZE_CHANGING);
                subscribe(newMember, mMask & SIZE_CHANGED, mMask & SIZE_CHANGING);
                if (mMask & SIZE_CHANGED)
                    sizeChanged(event);
            }
        } else {
            dispatchOtherPropertyChange(event);
        }
    }

    void detachRectangle()
    {
        if (mRectangle == nullptr)
            return;
        detachMembers(mMask);
        mRectangle->removePropertyChangeListener(mChangeListener.get());
        mRectangle->removeObjectListener(mChangeListener.get());
        mRectangle = nullptr;
        mRectangleObject = nullptr;
    }

    // The followed rectangle is going away. A counted one tells this before any of its
    // destructors ran, so it can still be detached from; one that is not counted tells it
    // from its last destructor, when only its object core is left.
    void rectangleReleased(zebCore::cObject* object)
    {
        if (object->isCounted()) {
            detachRectangle();
            return;
        }
        object->removeObjectListener(mChangeListener.get());
        mRectangle = nullptr;
        mRectangleObject = nullptr;
    }

    cRectangle<T>* mRectangle = nullptr;
    // The rectangle's object identity, taken while it is alive: a rectangle that is not
    // counted reports its end when only its object core is left to convert to.
    zebCore::cObject* mRectangleObject = nullptr;
    int mMask = 0;
    zebTypes::tPointer<cRectangleListenerChangeListener> mChangeListener;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cRectangleListener<T>), ZEB_NO_FACTORY,
                          zebCore::cEventListener)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cRectangleListener<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cRectangleListener<float>)
