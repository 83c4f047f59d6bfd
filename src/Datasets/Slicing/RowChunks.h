#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The rows of one slice shared out among the workers of a slicer in small chunks. Each worker
// starts on its own band and, when that is done, takes the chunks left in the others' bands
// from their ends (the owner goes on from the front, and each keeps to rows next to its last):
// rows that cost more (inside the volume rather than outside it) or a worker that the system
// runs late no longer leave the other workers waiting at the end of a run. Plain C++: reset
// before the workers are woken, then used by all of them at once.
//
// The rows are cut into pieces of chunk rows from each start of a grid (the bands' first rows
// unless another grid is given); a take never crosses a piece's border. With a smallest take
// below chunk, a take is a share of what is left of the band (whole pieces while much is left,
// down to smallest rows at its end): the last takes of a run are short, so the workers end it
// together instead of waiting for the one that took the last whole piece.
namespace zebImaging::slicing {

class RowChunks
{
public:
    // count bands, band i from firstRow(i) for rowCount(i) rows; pieces of chunk rows, taken
    // whole (smallest 0) or in takes down to smallest rows; grid, when given, the ascending
    // rows the pieces start from (its first at most the first band's first row).
    template <class Band>
    void reset(int count, int chunk, Band band, int smallest = 0, const std::vector<int>* grid = nullptr)
    {
        if (count > mCapacity) {
            mBands = std::make_unique<sBand[]>(static_cast<std::size_t>(count));
            mCapacity = count;
        }
        mCount = count;
        mChunk = std::max(chunk, 1);
        mSmallest = smallest > 0 ? std::min(smallest, mChunk) : mChunk;
        for (int i = 0; i < count; ++i) {
            int first = 0;
            int rows = 0;
            band(i, first, rows);
            mBands[i].left.store(pack(first, first + std::max(rows, 0)), std::memory_order_relaxed);
        }
        mGrid.clear();
        if (grid != nullptr) {
            mGrid = *grid;
        } else {
            for (int i = 0; i < count; ++i)
                mGrid.push_back(front(mBands[i].left.load(std::memory_order_relaxed)));
        }
    }

    // The next take of worker, into first and rows, and the first row of the piece it lies in
    // (base); false when none is left. position (0 for a worker's first call of a run) tells
    // the band it looks at.
    bool next(int worker, int& position, int& first, int& rows, int& base)
    {
        for (; position < mCount; ++position) {
            sBand& band = mBands[(worker + position) % mCount];
            const bool own = position == 0;
            std::uint64_t range = band.left.load(std::memory_order_relaxed);
            while (front(range) < back(range)) {
                const int from = front(range);
                const int to = back(range);
                const int share = std::clamp((to - from) / mCount, mSmallest, mChunk);
                int pieceEnd = 0;
                const int pieceFirst = piece(own ? from : to - 1, pieceEnd);
                const int size = own ? std::min({share, to - from, pieceEnd - from}) : std::min({share, to - from, to - pieceFirst});
                const std::uint64_t rest = own ? pack(from + size, to) : pack(from, to - size);
                if (band.left.compare_exchange_weak(range, rest, std::memory_order_relaxed)) {
                    first = own ? from : to - size;
                    rows = size;
                    base = pieceFirst;
                    return true;
                }
            }
        }
        return false;
    }

    // Calls cut(firstRow, rowCount) for each take of worker, until none is left.
    template <class Cut>
    void work(int worker, Cut cut)
    {
        int position = 0;
        int first = 0;
        int rows = 0;
        int base = 0;
        while (next(worker, position, first, rows, base))
            cut(first, rows);
    }

private:
    // The first row of the piece row lies in, and the row after it in end.
    int piece(int row, int& end) const
    {
        std::size_t g = 0;
        while (g + 1 < mGrid.size() && mGrid[g + 1] <= row)
            ++g;
        const int from = mGrid.empty() || mGrid[g] > row ? row : mGrid[g];
        const int first = from + (row - from) / mChunk * mChunk;
        end = first + mChunk;
        if (g + 1 < mGrid.size())
            end = std::min(end, mGrid[g + 1]);
        return first;
    }

    // The rows left of a band, [front, back), in one word: the owner takes from the front,
    // the others from the back.
    static std::uint64_t pack(int from, int to)
    {
        return static_cast<std::uint32_t>(from) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(to)) << 32;
    }
    static int front(std::uint64_t range) { return static_cast<int>(static_cast<std::uint32_t>(range)); }
    static int back(std::uint64_t range) { return static_cast<int>(static_cast<std::uint32_t>(range >> 32)); }

    // Each band's rows on a cache line of their own: workers taking chunks of different bands
    // do not slow one another.
    struct alignas(64) sBand
    {
        std::atomic<std::uint64_t> left{0};
    };

    std::unique_ptr<sBand[]> mBands;
    int mCapacity = 0;
    int mCount = 0;
    int mChunk = 1;
    int mSmallest = 1;
    std::vector<int> mGrid;
};

} // namespace zebImaging::slicing
