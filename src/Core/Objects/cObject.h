#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Core/Objects/cObjectBase.h"

namespace zebCore {

class cClass;
class cProperty;
class cObjectListener;
template <class T> class cRawArray;

// Virtual base of nearly every framework class: an intrusive reference count,
// automatic release through the thread's autorelease pools, object listeners told
// before the object goes, the class query and the generic property hooks.
//
// Objects made with `new` are counted: they start with a count of 1 held by the
// current pool of the creating thread and die at its next drain unless retained.
// Objects on the stack, in static storage or inside another object are not counted:
// their count is the marker NOT_COUNTED and retain/release do nothing.
class cObject : public virtual cObjectBase
{
public:
    static constexpr std::int32_t NOT_COUNTED = -2147483647; // 0x80000001

    static void* operator new(std::size_t size);
    // Sized: the block goes back to the releasing thread's manager by its size class.
    static void operator delete(void* block, std::size_t size);

    cObject();
    explicit cObject(std::int32_t initialCount);
    // Copies are new objects: counting, pooling and listeners are never copied.
    cObject(const cObject& other);
    cObject& operator=(const cObject&) { return *this; }
    ~cObject() override;

    // cObjectBase
    cStringBase toString() const override;

    static const cClass* ZEB_CLASS;
    virtual const cClass* getClass() const;
    virtual bool equals(const cObject* other) const;
    using cObjectBase::equals;

    virtual cObject* getPropertyValue(const cProperty* property);
    virtual const cObject* getConstPropertyValue(const cProperty* property) const;
    virtual bool setPropertyValue(const cProperty* property, cObject* value);
    virtual bool setConstPropertyValue(const cProperty* property, const cObject* value);
    virtual void firePropertyChange(const cProperty* property, const cObject* oldValue, const cObject* newValue);

    // Inline: containers retain and release on every change.
    void retain() const
    {
        if (mCount.load(std::memory_order_relaxed) != NOT_COUNTED)
            mCount.fetch_add(1, std::memory_order_seq_cst);
    }
    void release() const
    {
        const std::int32_t count = mCount.load(std::memory_order_acquire);
        if (count == NOT_COUNTED)
            return;
        // A count of 1 is the caller's own reference, the last one: no other thread can reach
        // the object to change it, so the locked decrement is skipped (most objects go this
        // way, at the drain of the pool that made them). The acquire load sees the other
        // holders' releases complete.
        if (count == 1 || mCount.fetch_sub(1, std::memory_order_seq_cst) == 1)
            destroyReleased();
    }
    int getRetainCount() const { return mCount.load(std::memory_order_relaxed); }
    bool isCounted() const { return getRetainCount() != NOT_COUNTED; }

    void addObjectListener(cObjectListener* listener) const;
    void removeObjectListener(cObjectListener* listener) const;

    bool isInstanceOf(const cClass* c) const;

private:
    void claimOrMarkNotCounted();
    // The last reference went: tells the object listeners and destroys the object.
    void destroyReleased() const;
    void notifyObjectListeners() const;

    mutable std::atomic<std::int32_t> mCount;
    mutable std::atomic<cRawArray<cObjectListener*>*> mObjectListeners;
};

// Empty base of every listener interface of the system.
class cEventListener : public virtual cObject
{
public:
    static const cClass* ZEB_CLASS;
    const cClass* getClass() const override;
};

// Told that a watched object is going away (before any of its destructors ran for a
// counted object; from the cObject destructor for one that is not counted).
class cObjectListener : public virtual cEventListener
{
public:
    static const cClass* ZEB_CLASS;
    const cClass* getClass() const override;
    virtual void objectReleased(cObject* object) = 0;
};

// Objects whose native resources must be freed on a particular thread or context.
class cReleasable : public virtual cObject
{
public:
    static const cClass* ZEB_CLASS;
    const cClass* getClass() const override;
    virtual void releaseResources() = 0;
};

// Something that can be cancelled.
class cCancelable : public virtual cObject
{
public:
    static const cClass* ZEB_CLASS;
    const cClass* getClass() const override;
    virtual void cancel() = 0;
};

} // namespace zebCore
