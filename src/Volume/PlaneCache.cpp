#include "Volume/PlaneCache.h"

namespace zebImaging::planes {

PlaneCache::PlaneCache(int depth, std::size_t budget, tDecoder decoder)
    : mSlots(static_cast<std::size_t>(depth > 0 ? depth : 0))
    , mBudget(budget)
    , mDecoder(std::move(decoder))
{
}

void PlaneCache::setGap(int z)
{
    if (z < 0 || z >= static_cast<int>(mSlots.size()))
        return;
    std::lock_guard<std::mutex> lock(mSlots[static_cast<std::size_t>(z)].mutex);
    mSlots[static_cast<std::size_t>(z)].gap = true;
}

std::shared_ptr<const tPlane> PlaneCache::acquire(int z)
{
    if (z < 0 || z >= static_cast<int>(mSlots.size()))
        return nullptr;
    sSlot& slot = mSlots[static_cast<std::size_t>(z)];
    std::shared_ptr<const tPlane> plane;
    {
        // Held while decoding, so the plane is decoded once however many readers want it.
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (slot.gap || slot.plane)
            return slot.plane;
        auto decoded = std::make_shared<tPlane>();
        if (!mDecoder(z, *decoded)) {
            slot.gap = true;
            int seen = mFirstDamaged.load(std::memory_order_relaxed);
            while ((seen < 0 || z < seen) && !mFirstDamaged.compare_exchange_weak(seen, z, std::memory_order_relaxed)) {
            }
            return nullptr;
        }
        slot.plane = std::move(decoded);
        plane = slot.plane;
    }
    remember(z, plane->size());
    return plane;
}

void PlaneCache::remember(int z, std::size_t bytes)
{
    std::lock_guard<std::mutex> order(mOrderMutex);
    sSlot& slot = mSlots[static_cast<std::size_t>(z)];
    if (slot.inOrder)
        return;
    mOrder.push_front(z);
    slot.position = mOrder.begin();
    slot.inOrder = true;
    mBytes += bytes;
    // Evict the least recently decoded planes, keeping the newest. A plane in use stays alive
    // with its reader and is decoded again if asked for after its eviction.
    while (mBytes > mBudget && mOrder.size() > 1) {
        const int victim = mOrder.back();
        mOrder.pop_back();
        sSlot& old = mSlots[static_cast<std::size_t>(victim)];
        std::lock_guard<std::mutex> lock(old.mutex);
        if (old.plane)
            mBytes -= old.plane->size();
        old.plane.reset();
        old.inOrder = false;
    }
}

} // namespace zebImaging::planes
