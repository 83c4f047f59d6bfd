// The model web engine's anchor scanner on arbitrary page text: it reads any bytes whole, and
// never finds more anchors than the text has "<a".
#include <cstdint>
#include <string>

#include "Platform/Web/HTMLAnchorScanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char*>(data), size);
    const auto anchors = zebPlatform::scanHTMLAnchors(html);
    std::size_t opens = 0;
    for (std::size_t i = 0; i + 1 < html.size(); ++i)
        if (html[i] == '<' && (html[i + 1] == 'a' || html[i + 1] == 'A'))
            ++opens;
    if (anchors.size() > opens)
        __builtin_trap();
    for (const auto& href : anchors)
        if (href && href->size() > html.size() * 4)
            __builtin_trap(); // a reference decodes to at most four bytes
    return 0;
}
