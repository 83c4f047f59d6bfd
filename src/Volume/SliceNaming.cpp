/*
 * Turns a slice list into number ranges by one left-to-right scan, and builds a slice's file name
 * by putting its number in place of the pattern's '#' run.
 */
#include "Volume/SliceNaming.h"

namespace zebImaging::slices {

bool parseSliceList(const std::string& text, std::vector<std::pair<int, int>>& ranges)
{
    // On a false result the ranges parsed before the fault are still in here.
    ranges.clear();
    std::size_t i = 0;
    auto number = [&](int& value) {
        const std::size_t start = i;
        long long v = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + (text[i] - '0');
            // Tested after each digit, so v stays below 1000000000 and the cast to int cannot
            // overflow.
            if (v > MAXIMUM_NUMBER)
                return false;
            ++i;
        }
        value = static_cast<int>(v);
        // Without a digit the number is refused, which rejects "", "5-" and "1,".
        return i > start;
    };
    while (true) {
        int first = 0;
        if (!number(first))
            return false;
        int last = first;
        if (i < text.size() && text[i] == '-') {
            ++i;
            if (!number(last) || last < first)
                return false;
        }
        if (!ranges.empty() && first <= ranges.back().second)
            return false;
        ranges.emplace_back(first, last);
        if (i == text.size())
            break;
        if (text[i] != ',')
            return false;
        ++i;
    }
    // Gaps count towards the span: "0-119,121-239" gives 239 - 0 + 1 = 240.
    return static_cast<long long>(ranges.back().second) - ranges.front().first + 1 <= MAXIMUM_SPAN;
}

std::string sliceFileName(const std::string& pattern, int n)
{
    const std::size_t start = pattern.find('#');
    if (start == std::string::npos)
        return {};
    std::size_t end = start;
    while (end < pattern.size() && pattern[end] == '#')
        ++end;
    if (pattern.find('#', end) != std::string::npos)
        return {};
    std::string digits = std::to_string(n);
    if (digits.size() < end - start)
        digits.insert(0, end - start - digits.size(), '0');
    return pattern.substr(0, start) + digits + pattern.substr(end);
}

} // namespace zebImaging::slices
