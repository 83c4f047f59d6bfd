#pragma once

#include <string>
#include <string_view>

namespace zebPlatform {

// The name of the encoding a label names as browsers read it, by the Encoding Standard's labels
// in any case, blanks around them ignored: "latin1", "iso-8859-1" and "ascii" name
// "windows-1252", "gb2312" "GBK", "utf-16" "UTF-16LE", "iso-2022-kr" "replacement" (which reads
// any bytes as one U+FFFD). "" for a label that names none.
std::string webEncodingOfLabel(std::string_view label);

// The bytes as UTF-8 text, read in the character set a page names ("UTF-8", "windows-1252",
// "Shift_JIS", ...), a label read as browsers read it (webEncodingOfLabel), another name as the
// converter knows it; an empty or unknown name reads them as UTF-8. Bytes that do not belong to
// the character set become U+FFFD.
std::string decodeToUTF8(const std::string& bytes, const std::string& characterSet);

} // namespace zebPlatform
