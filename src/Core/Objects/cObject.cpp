#include "Core/Objects/cObject.h"

#include <new>
#include <typeinfo>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Text/cStringBase.h"
#include "Platform/Demangle.h"

// --- cObjectBase --------------------------------------------------------------------------

namespace zebCore {

bool cObjectBase::equals(const cObjectBase* other) const
{
    return this == other;
}

int cObjectBase::hashCode() const
{
    return static_cast<int>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this)));
}

cStringBase cObjectBase::toString() const
{
    return cStringBase(zebPlatform::demangle(typeid(*this).name()).c_str());
}

// --- cObject ------------------------------------------------------------------------------

void* cObject::operator new(std::size_t size)
{
    return cMemoryManager::getInstance()->allocate(size);
}

void cObject::operator delete(void* block, std::size_t size)
{
    cMemoryManager* manager = cMemoryManager::peekInstance();
    if (manager == nullptr) {
        ::operator delete(block);
        return;
    }
    // A constructor that threw leaves its block's record unclaimed; drop it so that a later
    // block at the same address is not mistaken for a counted object.
    manager->claimAllocation(block);
    manager->deallocate(block, size);
}

cObject::cObject()
    : mCount(NOT_COUNTED)
    , mObjectListeners(nullptr)
{
    claimOrMarkNotCounted();
}

cObject::cObject(const cObject&)
    : cObjectBase()
    , mCount(NOT_COUNTED)
    , mObjectListeners(nullptr)
{
    claimOrMarkNotCounted();
}

cObject::cObject(std::int32_t initialCount)
    : mCount(initialCount)
    , mObjectListeners(nullptr)
{
}

void cObject::claimOrMarkNotCounted()
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    if (manager->claimAllocation(this)) {
        mCount.store(1, std::memory_order_relaxed);
        manager->autorelease(this);
    }
}

cObject::~cObject()
{
    // A counted object's listeners were told by release() before any destructor ran.
    if (mCount.load(std::memory_order_relaxed) == NOT_COUNTED)
        notifyObjectListeners();
    delete mObjectListeners.load(std::memory_order_acquire);
}

void cObject::destroyReleased() const
{
    // Listeners and destructors see the count at 0, whichever way release() came here.
    mCount.store(0, std::memory_order_relaxed);
    if (mObjectListeners.load(std::memory_order_acquire) != nullptr)
        notifyObjectListeners();
    delete this;
}

void cObject::notifyObjectListeners() const
{
    cRawArray<cObjectListener*>* listeners = mObjectListeners.load(std::memory_order_acquire);
    if (listeners == nullptr)
        return;
    // Last added first; a listener may remove itself or others while being told. Each entry
    // is read under the array's lock (another thread may be adding a listener and growing
    // the array), and the lock is free while the listener runs.
    for (int i = listeners->getCount() - 1; i >= 0; --i)
        if (cObjectListener* listener = listeners->getLocked(i))
            listener->objectReleased(const_cast<cObject*>(this));
}

void cObject::addObjectListener(cObjectListener* listener) const
{
    cRawArray<cObjectListener*>* listeners = mObjectListeners.load(std::memory_order_acquire);
    if (listeners == nullptr) {
        auto* created = new cRawArray<cObjectListener*>(0);
        if (mObjectListeners.compare_exchange_strong(listeners, created, std::memory_order_acq_rel))
            listeners = created;
        else
            delete created;
    }
    listeners->add(listener);
}

void cObject::removeObjectListener(cObjectListener* listener) const
{
    // The newest registration goes: the listeners that come and go most (weak pointers of
    // short-lived holders) sit at the end.
    if (cRawArray<cObjectListener*>* listeners = mObjectListeners.load(std::memory_order_acquire))
        listeners->removeLast(listener);
}

bool cObject::isInstanceOf(const cClass* c) const
{
    const cClass* own = getClass();
    return own != nullptr && c != nullptr && own->isKindOf(c);
}

cStringBase cObject::toString() const
{
    const cClass* c = getClass();
    return c != nullptr ? c->getShortName() : cStringBase();
}

bool cObject::equals(const cObject* other) const
{
    return other != nullptr && static_cast<const cObjectBase*>(this) == static_cast<const cObjectBase*>(other);
}

cObject* cObject::getPropertyValue(const cProperty*)
{
    return nullptr;
}

const cObject* cObject::getConstPropertyValue(const cProperty*) const
{
    return nullptr;
}

bool cObject::setPropertyValue(const cProperty*, cObject*)
{
    return false;
}

bool cObject::setConstPropertyValue(const cProperty*, const cObject*)
{
    return false;
}

void cObject::firePropertyChange(const cProperty*, const cObject*, const cObject*)
{
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cObject, ZEB_NO_FACTORY)
ZEB_DEFINE_CLASS(zebCore::cEventListener, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cObjectListener, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cReleasable, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cCancelable, ZEB_NO_FACTORY, zebCore::cObject)
