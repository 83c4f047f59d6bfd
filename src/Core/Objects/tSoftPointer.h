/*
 * Follows an object without keeping it alive, by registering a listener on it that clears the
 * pointer when the object is released. Assignment moves the registration from the old object to
 * the new one. The destructor takes it off a live object, so that object is not left with a
 * listener that is gone.
 */
#pragma once

#include "Core/Objects/cObject.h"

namespace zebTypes {

// A weak pointer: holds no reference and reads null from the moment its object is
// being destroyed (it watches the object as an object listener).
template <class T>
class tSoftPointer
{
public:
    class cSoftPointerObjectListener : public zebCore::cObjectListener
    {
    public:
        explicit cSoftPointerObjectListener(tSoftPointer* owner)
            : mOwner(owner)
        {
        }
        void objectReleased(zebCore::cObject* object) override
        {
            object->removeObjectListener(this);
            mOwner->mObject = nullptr;
        }

    private:
        tSoftPointer* mOwner;
    };

    tSoftPointer()
        : mListener(this)
    {
    }
    tSoftPointer(T* object)
        : mListener(this)
    {
        *this = object;
    }
    // The copy registers a listener of its own, since mListener holds the address of the pointer
    // it serves.
    tSoftPointer(const tSoftPointer& other)
        : mListener(this)
    {
        *this = other.mObject;
    }
    virtual ~tSoftPointer()
    {
        if (mObject != nullptr)
            static_cast<const zebCore::cObject*>(mObject)->removeObjectListener(&mListener);
    }

    tSoftPointer& operator=(T* object)
    {
        // Assigning the same object again must not register the listener twice.
        if (object == mObject)
            return *this;
        if (mObject != nullptr)
            static_cast<const zebCore::cObject*>(mObject)->removeObjectListener(&mListener);
        mObject = object;
        if (mObject != nullptr)
            static_cast<const zebCore::cObject*>(mObject)->addObjectListener(&mListener);
        return *this;
    }
    tSoftPointer& operator=(const tSoftPointer& other) { return *this = other.mObject; }

    T* get() const { return mObject; }
    operator T*() const { return mObject; }
    T* operator->() const { return mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    T* mObject = nullptr;
    cSoftPointerObjectListener mListener;
};

} // namespace zebTypes
