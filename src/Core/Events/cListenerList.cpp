#include "Core/Events/cListenerList.h"

namespace zebCore {

cListenerListCore::cListenerListCore()
    : mIdentities(0)
{
}

void cListenerListCore::detachAll(cObjectListener* self)
{
    for (int i = 0; i < mIdentities.getCount(); ++i)
        if (auto* identity = static_cast<cObject*>(mIdentities.get(i)))
            identity->removeObjectListener(self);
}

bool cListenerListCore::add(cPointerArray& raw, void* listener, cObject* identity, cObjectListener* self)
{
    std::lock_guard<std::mutex> lock(mSync);
    if (listener == nullptr || raw.indexOf(listener) >= 0)
        return false;
    raw.add(listener);
    mIdentities.add(identity);
    identity->addObjectListener(self);
    return true;
}

bool cListenerListCore::insert(cPointerArray& raw, int index, void* listener, cObject* identity,
                               cObjectListener* self)
{
    std::lock_guard<std::mutex> lock(mSync);
    if (listener == nullptr || raw.indexOf(listener) >= 0)
        return false;
    if (!raw.insert(index, listener))
        return false;
    mIdentities.insert(index, identity);
    identity->addObjectListener(self);
    return true;
}

bool cListenerListCore::addAll(cPointerArray& raw, const cPointerArray& other, const std::vector<cObject*>& identities,
                               cObjectListener* self)
{
    std::lock_guard<std::mutex> lock(mSync);
    const bool added = raw.addAll(other);
    for (cObject* identity : identities) {
        mIdentities.add(identity);
        if (identity != nullptr)
            identity->addObjectListener(self);
    }
    return added;
}

bool cListenerListCore::remove(cPointerArray& raw, void* listener, cObjectListener* self)
{
    if (listener == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(mSync);
    return removeAtLocked(raw, raw.indexOf(listener), self);
}

bool cListenerListCore::removeAt(cPointerArray& raw, int index, cObjectListener* self)
{
    std::lock_guard<std::mutex> lock(mSync);
    return removeAtLocked(raw, index, self);
}

bool cListenerListCore::set(cPointerArray& raw, int index, void* listener, cObject* identity, cObjectListener* self)
{
    std::lock_guard<std::mutex> lock(mSync);
    if (listener != nullptr && raw.indexOf(listener) >= 0)
        return false;
    auto* old = static_cast<cObject*>(mIdentities.get(index));
    if (!raw.set(index, listener))
        return false;
    mIdentities.set(index, identity);
    if (old != nullptr)
        old->removeObjectListener(self);
    if (identity != nullptr)
        identity->addObjectListener(self);
    return true;
}

void cListenerListCore::released(cPointerArray& raw, cObject* object, cObjectListener* self)
{
    std::lock_guard<std::mutex> lock(mSync);
    removeAtLocked(raw, mIdentities.indexOf(object), self);
}

bool cListenerListCore::removeAtLocked(cPointerArray& raw, int index, cObjectListener* self)
{
    if (index >= 0 && index < raw.getCount())
        if (auto* identity = static_cast<cObject*>(mIdentities.get(index)))
            identity->removeObjectListener(self);
    if (!raw.removeAt(index))
        return false;
    mIdentities.removeAt(index);
    return true;
}

cListenerListCore::cSnapshot::cSnapshot(const cPointerArray& raw, const cListenerListCore& core)
    : mRaw(raw)
    , mCore(core)
{
    std::lock_guard<std::mutex> lock(core.mSync);
    const int n = raw.getCount();
    mItems = mInline;
    if (n > INLINE_COUNT) {
        mHeap.resize(static_cast<std::size_t>(n));
        mItems = mHeap.data();
    }
    for (int i = 0; i < n; ++i)
        if (void* listener = raw.get(i))
            mItems[mCount++] = listener;
}

void* cListenerListCore::cSnapshot::live(int i) const
{
    std::lock_guard<std::mutex> lock(mCore.mSync);
    return mRaw.indexOf(mItems[i]) >= 0 ? mItems[i] : nullptr;
}

} // namespace zebCore
