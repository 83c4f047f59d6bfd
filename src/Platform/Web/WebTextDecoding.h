#pragma once

#include <string>

namespace zebPlatform {

// The bytes as UTF-8 text, read in the character set a page names ("UTF-8", "windows-1252",
// "Shift_JIS", ...); an empty or unknown name reads them as UTF-8. Bytes that do not belong to
// the character set become U+FFFD.
std::string decodeToUTF8(const std::string& bytes, const std::string& characterSet);

} // namespace zebPlatform
