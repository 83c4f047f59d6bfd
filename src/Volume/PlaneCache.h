#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

// Decoded planes of a volume of slice files, decoded on first use and kept within a budget.
// Each plane is decoded at most once at a time (a second reader of the same plane waits for
// the first); a plane in use is held by its reader, so eviction never frees memory in use.
// A plane that cannot be decoded becomes a gap for good. Plain C++, safe from any thread.
namespace zebImaging::planes {

using tPlane = std::vector<unsigned char>;

class PlaneCache
{
public:
    // Decodes plane z into the vector; false when it is missing or damaged.
    using tDecoder = std::function<bool(int z, tPlane& plane)>;

    PlaneCache(int depth, std::size_t budget, tDecoder decoder);

    // The plane, or null for a gap (declared, missing or damaged).
    std::shared_ptr<const tPlane> acquire(int z);

    // Marks a plane as a declared gap: it is never decoded.
    void setGap(int z);

    // The lowest plane that turned out missing or damaged, or -1.
    int firstDamagedPlane() const { return mFirstDamaged.load(std::memory_order_relaxed); }

private:
    struct sSlot
    {
        std::mutex mutex;
        std::shared_ptr<const tPlane> plane;
        bool gap = false;
        bool inOrder = false;
        std::list<int>::iterator position;
    };

    void remember(int z, std::size_t bytes);

    std::vector<sSlot> mSlots;
    std::size_t mBudget;
    tDecoder mDecoder;
    std::mutex mOrderMutex;
    std::list<int> mOrder; // most recently decoded first
    std::size_t mBytes = 0;
    std::atomic<int> mFirstDamaged{-1};
};

} // namespace zebImaging::planes
