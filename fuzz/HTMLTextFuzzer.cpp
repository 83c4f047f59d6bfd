// The reader of a document's text as a browser shows it, on arbitrary bytes: it reads any of
// them whole, answers valid UTF-8 and never a text far longer than the document.
#include <cstdint>
#include <string>

#include "Platform/Web/HTMLText.h"

namespace htmlTextFuzzer {

bool isUTF8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace htmlTextFuzzer

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char*>(data), size);
    const std::string text = zebPlatform::textOfHTML(html);
    if (!htmlTextFuzzer::isUTF8(text))
        __builtin_trap();
    // Each markup byte gives at most a break, a tab or a part of a list mark, each byte of text
    // at most the three bytes of a character read in another character set.
    if (text.size() > html.size() * 8 + 64)
        __builtin_trap();
    return 0;
}
