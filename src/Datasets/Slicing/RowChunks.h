#pragma once

#include <algorithm>
#include <atomic>
#include <memory>

// The rows of one slice shared out among the workers of a slicer in small chunks. Each worker
// starts on its own band and, when that is done, takes the chunks left in the others' bands:
// rows that cost more (inside the volume rather than outside it) or a worker that the system
// runs late no longer leave the other workers waiting at the end of a run. Plain C++: reset
// before the workers are woken, then used by all of them at once.
namespace zebImaging::slicing {

class RowChunks
{
public:
    // count bands, band i from firstRow(i) for rowCount(i) rows; chunks of chunk rows.
    template <class Band>
    void reset(int count, int chunk, Band band)
    {
        if (count > mCapacity) {
            mBands = std::make_unique<sBand[]>(static_cast<std::size_t>(count));
            mCapacity = count;
        }
        mCount = count;
        mChunk = std::max(chunk, 1);
        for (int i = 0; i < count; ++i) {
            int first = 0;
            int rows = 0;
            band(i, first, rows);
            mBands[i].next.store(first, std::memory_order_relaxed);
            mBands[i].end = first + std::max(rows, 0);
        }
    }

    // The next chunk worker takes, into first and rows; false when none is left. position
    // (0 for a worker's first call of a run) tells the band it looks at.
    bool next(int worker, int& position, int& first, int& rows)
    {
        for (; position < mCount; ++position) {
            sBand& band = mBands[(worker + position) % mCount];
            const int taken = band.next.fetch_add(mChunk, std::memory_order_relaxed);
            if (taken < band.end) {
                first = taken;
                rows = std::min(mChunk, band.end - taken);
                return true;
            }
        }
        return false;
    }

    // Calls cut(firstRow, rowCount) for each chunk worker takes, until none is left.
    template <class Cut>
    void work(int worker, Cut cut)
    {
        int position = 0;
        int first = 0;
        int rows = 0;
        while (next(worker, position, first, rows))
            cut(first, rows);
    }

private:
    // Each band's counter on a cache line of its own: workers taking chunks of different
    // bands do not slow one another.
    struct alignas(64) sBand
    {
        std::atomic<int> next{0};
        int end = 0;
    };

    std::unique_ptr<sBand[]> mBands;
    int mCapacity = 0;
    int mCount = 0;
    int mChunk = 1;
};

} // namespace zebImaging::slicing
