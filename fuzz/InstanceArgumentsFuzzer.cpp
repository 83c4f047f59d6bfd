// The launch arguments another start of the program hands to the running one, from any bytes:
// every text ended by a zero byte is one argument (what follows the last zero is none: it is
// the start's startup notification when it is a valid one), the arguments written again with
// that notification read as the same number of texts (the same texts when they were
// well-formed UTF-8) and the same notification, and a link is taken exactly when an argument is
// "-url".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Application/cApplication.h"

namespace {

bool wellFormedUTF8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (more < 0 || i + more >= text.size() + (more == 0))
            return false;
        std::uint32_t code = more == 0 ? c : c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        static const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    const std::vector<unsigned char> block(data, data + size);
    const std::vector<std::string> texts = zebUI::applicationInstances::decode(block);
    std::size_t zeros = 0;
    for (const unsigned char byte : block)
        zeros += byte == 0;
    if (texts.size() != zeros)
        std::abort();

    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    bool marked = false;
    for (const std::string& text : texts) {
        arguments->add(new zebCore::cString(text.c_str()));
        marked = marked || text == "-url";
    }
    const std::string notification = zebUI::applicationInstances::startupNotificationOf(block);
    const std::vector<unsigned char> written = zebUI::applicationInstances::encode(arguments, notification);
    const std::vector<std::string> again = zebUI::applicationInstances::decode(written);
    if (again.size() != texts.size() || zebUI::applicationInstances::startupNotificationOf(written) != notification)
        std::abort();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (wellFormedUTF8(texts[i]) && again[i] != texts[i])
            std::abort();

    const zebTypes::tPointer<zebIO::cURI> link(Pelorin::cPelorin::linkFromArguments(arguments));
    if (bool(link) != marked)
        std::abort();
    if (link)
        (void)link->toString();
    return 0;
}
