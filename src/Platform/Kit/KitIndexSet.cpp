/*
 * Edits and queries a sorted list of inclusive runs that never touch: at least one missing index
 * lies between neighbours. Searches rely on that order, and the defaulted equality relies on each
 * set having only one such form. Adding merges runs in place, while removing and shifting build a
 * new list and swap it in.
 */
#include "Platform/Kit/KitIndexSet.h"

#include <algorithm>
#include <climits>

namespace zebPlatform {

KitIndexSet KitIndexSet::withRange(int first, int length)
{
    KitIndexSet set;
    set.addRange(first, length);
    return set;
}

std::size_t KitIndexSet::count() const
{
    std::size_t n = 0;
    // Widening before the + 1 keeps a run from 0 to INT_MAX from overflowing int.
    for (const Run& run : mRuns)
        n += static_cast<std::size_t>(run.last - run.first) + 1;
    return n;
}

bool KitIndexSet::containsIndex(int index) const
{
    // Finds the first run starting above the index; only the run before it can hold the index.
    auto it = std::upper_bound(mRuns.begin(), mRuns.end(), index, [](int i, const Run& r) { return i < r.first; });
    return it != mRuns.begin() && std::prev(it)->last >= index;
}

int KitIndexSet::indexGreaterThan(int index) const
{
    for (const Run& run : mRuns) {
        if (run.last <= index)
            continue;
        // With runs 2-4 and 8-9, 2 gives 3 and 4 gives 8. The sum can't overflow, as run.last is
        // above index.
        return std::max(run.first, index + 1);
    }
    return -1;
}

int KitIndexSet::indexLessThan(int index) const
{
    for (auto it = mRuns.rbegin(); it != mRuns.rend(); ++it) {
        if (it->first >= index)
            continue;
        return std::min(it->last, index - 1);
    }
    return -1;
}

void KitIndexSet::addRange(int first, int length)
{
    if (length <= 0)
        return;
    // Clips the part below zero: first -2 with length 5 becomes 0-2.
    if (first < 0) {
        length += first;
        first = 0;
        if (length <= 0)
            return;
    }
    const int last = length > INT_MAX - first ? INT_MAX : first + length - 1;
    // The runs that touch or overlap [first, last] merge with it.
    auto begin = std::lower_bound(mRuns.begin(), mRuns.end(), first,
                                  [](const Run& r, int i) { return r.last < i - 1 && r.last != INT_MAX; });
    auto end = begin;
    Run merged{first, last};
    // Adjacent runs join too: adding 5-6 to 2-4 gives 2-6. The INT_MAX test comes first so that
    // last + 1 can't overflow.
    while (end != mRuns.end() && (last == INT_MAX || end->first <= last + 1)) {
        merged.first = std::min(merged.first, end->first);
        merged.last = std::max(merged.last, end->last);
        ++end;
    }
    begin = mRuns.erase(begin, end);
    mRuns.insert(begin, merged);
}

void KitIndexSet::removeRange(int first, int length)
{
    if (length <= 0)
        return;
    const int last = length > INT_MAX - first ? INT_MAX : first + length - 1;
    std::vector<Run> kept;
    // One range can split at most one run in two, hence the spare entry.
    kept.reserve(mRuns.size() + 1);
    for (const Run& run : mRuns) {
        if (run.last < first || run.first > last) {
            kept.push_back(run);
            continue;
        }
        // Both ends may survive: taking 4-5 out of 2-9 leaves 2-3 and 6-9.
        if (run.first < first)
            kept.push_back({run.first, first - 1});
        if (run.last > last)
            kept.push_back({last + 1, run.last});
    }
    mRuns.swap(kept);
}

void KitIndexSet::addIndexes(const KitIndexSet& other)
{
    for (const Run& run : other.mRuns)
        addRange(run.first, run.last - run.first + 1);
}

void KitIndexSet::shiftIndexesStartingAtIndex(int index, int delta)
{
    if (delta == 0)
        return;
    // Moving down, the indexes the moved ones land on are gone first.
    if (delta < 0)
        removeRange(std::max(0, index + delta), index - std::max(0, index + delta));
    KitIndexSet shifted;
    for (const Run& run : mRuns) {
        if (run.last < index) {
            shifted.mRuns.push_back(run);
            continue;
        }
        // A run straddling index splits: 2-6 shifted at 4 by 3 becomes 2-3 and 7-9.
        if (run.first < index)
            shifted.mRuns.push_back({run.first, index - 1});
        // The wider type lets results past INT_MAX be cut off or dropped instead of overflowing.
        const long long from = std::max<long long>(0, static_cast<long long>(std::max(run.first, index)) + delta);
        const long long to = std::min<long long>(INT_MAX, static_cast<long long>(run.last) + delta);
        // addRange rejoins what now touches: 1-3 and 6-8 shifted at 6 by -2 become 1-6.
        if (to >= from)
            shifted.addRange(static_cast<int>(from), static_cast<int>(to - from + 1));
    }
    mRuns.swap(shifted.mRuns);
}

std::vector<int> KitIndexSet::indexes() const
{
    std::vector<int> out;
    out.reserve(count());
    forEach([&](int i) { out.push_back(i); });
    return out;
}

} // namespace zebPlatform
