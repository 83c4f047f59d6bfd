#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zebPlatform {

// The href of every anchor element ("a" in any case) of an HTML text, in document order, as
// its value reads with the character references decoded; none for an anchor without one.
// Comments and the contents of script and style elements are skipped. Any text is read
// whole, however malformed.
std::vector<std::optional<std::string>> scanHTMLAnchors(const std::string& html);

} // namespace zebPlatform
