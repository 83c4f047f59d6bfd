#pragma once

#include <utility>
#include <vector>

#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebUtilities {

// A range whose valid values are a union of sub-ranges, each with the model's interval (the
// slice range of a volume of separate slice files, where missing slices are gaps). The
// minimum and maximum are the first sub-range's start and the last one's end; the index and
// value look-ups step over the gaps.
template <class T>
class cNoncontiguousBoundedRangeModel : public cBoundedRangeModel<T>
{
public:
    ZEB_DECLARE_CLASS(cNoncontiguousBoundedRangeModel)

    cNoncontiguousBoundedRangeModel() = default;

    // The sub-ranges [first, last], ascending and apart; others are refused (false, nothing
    // changed). The bounds follow them.
    bool setSubRanges(const std::vector<std::pair<T, T>>& ranges)
    {
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (ranges[i].second < ranges[i].first || (i > 0 && ranges[i].first <= ranges[i - 1].second))
                return false;
        mRanges = ranges;
        if (!mRanges.empty()) {
            this->getMinimum()->set(mRanges.front().first);
            this->getMaximum()->set(mRanges.back().second);
        }
        return true;
    }

    const std::vector<std::pair<T, T>>& getSubRanges() const { return mRanges; }

    // Whether the value is one of the valid values.
    bool containsValue(const T& value) const
    {
        for (const auto& r : mRanges)
            if (value >= r.first && value <= r.second)
                return ((value - r.first) / step()) * step() == value - r.first;
        return false;
    }

    int getValueCount() const override
    {
        if (mRanges.empty())
            return cBoundedRangeModel<T>::getValueCount();
        int count = 0;
        for (const auto& r : mRanges)
            count += countOf(r);
        return count;
    }

    // A value in a gap counts as the last valid value below it.
    int indexOfValue(const T& value) const override
    {
        if (mRanges.empty())
            return cBoundedRangeModel<T>::indexOfValue(value);
        int before = 0;
        for (const auto& r : mRanges) {
            if (value < r.first)
                return before > 0 ? before - 1 : 0;
            if (value <= r.second)
                return before + static_cast<int>((value - r.first) / step());
            before += countOf(r);
        }
        return before - 1;
    }

    T valueAtIndex(const int& index) const override
    {
        if (mRanges.empty())
            return cBoundedRangeModel<T>::valueAtIndex(index);
        int i = index < 0 ? 0 : index;
        for (const auto& r : mRanges) {
            const int n = countOf(r);
            if (i < n)
                return static_cast<T>(r.first + static_cast<T>(i) * step());
            i -= n;
        }
        const auto& last = mRanges.back();
        return static_cast<T>(last.first + static_cast<T>(countOf(last) - 1) * step());
    }

private:
    T step() const { return this->getInterval()->get() > T(0) ? this->getInterval()->get() : T(1); }
    int countOf(const std::pair<T, T>& r) const { return static_cast<int>((r.second - r.first) / step()) + 1; }

    std::vector<std::pair<T, T>> mRanges;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cNoncontiguousBoundedRangeModel<T>),
                          ZEB_FACTORY(zebUtilities::cNoncontiguousBoundedRangeModel<T>),
                          zebUtilities::cBoundedRangeModel<T>)
