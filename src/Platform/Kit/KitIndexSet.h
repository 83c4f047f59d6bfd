#pragma once

#include <cstddef>
#include <vector>

namespace zebPlatform {

// A set of non-negative indexes (the selected rows of a table, say), kept as ascending runs of
// consecutive indexes, so that a range of any length costs one entry.
class KitIndexSet
{
public:
    KitIndexSet() = default;
    explicit KitIndexSet(int index) { addIndex(index); }
    // The indexes from `first` on, `length` of them.
    static KitIndexSet withRange(int first, int length);

    bool operator==(const KitIndexSet&) const = default;

    std::size_t count() const;
    bool empty() const { return mRuns.empty(); }
    bool containsIndex(int index) const;
    // The smallest and largest index, -1 when empty.
    int firstIndex() const { return mRuns.empty() ? -1 : mRuns.front().first; }
    int lastIndex() const { return mRuns.empty() ? -1 : mRuns.back().last; }
    // The next index above or below the given one, -1 when there is none.
    int indexGreaterThan(int index) const;
    int indexLessThan(int index) const;

    // Negative indexes and empty ranges are ignored.
    void addIndex(int index) { addRange(index, 1); }
    void addRange(int first, int length);
    void removeIndex(int index) { removeRange(index, 1); }
    void removeRange(int first, int length);
    void addIndexes(const KitIndexSet& other);
    void clear() { mRuns.clear(); }
    // Indexes at or above `index` move by `delta`: rows inserted (delta above 0) or removed
    // (below 0: the indexes from index + delta up to index go) before them.
    void shiftIndexesStartingAtIndex(int index, int delta);

    // Every index in ascending order.
    std::vector<int> indexes() const;
    template <class F>
    void forEach(F&& visit) const
    {
        for (const Run& run : mRuns)
            for (int i = run.first; i <= run.last; ++i)
                visit(i);
    }

    // The runs themselves (inclusive bounds), ascending and apart.
    struct Run
    {
        int first;
        int last;
        bool operator==(const Run&) const = default;
    };
    const std::vector<Run>& runs() const { return mRuns; }

private:
    std::vector<Run> mRuns;
};

} // namespace zebPlatform
