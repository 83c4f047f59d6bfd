#pragma once

#include <string>
#include <utility>
#include <vector>

// The naming of volumes of one file per slice: the slice list and the file-name pattern.
namespace zebImaging::slices {

inline constexpr int MAXIMUM_NUMBER = 99999999;
inline constexpr int MAXIMUM_SPAN = 8192;

// Parses a slice list such as "0-119,121-239": ascending, non-overlapping ranges "N" or
// "N-M" of digits, "-" and "," only, numbers from 0 to 99999999, last - first + 1 at most
// 8192. False on anything else (an empty text included).
bool parseSliceList(const std::string& text, std::vector<std::pair<int, int>>& ranges);

// The file name of slice n: the one run of '#' in the pattern replaced by n, zero-padded to
// the run's length (longer numbers written in full). Empty when the pattern has no run of
// '#' or more than one.
std::string sliceFileName(const std::string& pattern, int n);

} // namespace zebImaging::slices
