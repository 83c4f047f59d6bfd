// The element searches of the markup parser against a plain re-statement of their rules
// (search the next start and closing tag again from every position) on small inputs: the
// one-pass tag index must find the same elements. The first byte chooses the tag name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Core/Objects/cPoolScope.h"
#include "Core/Text/cString.h"
#include "Utilities/Text/cMLParser.h"

using zebCore::cString;
using zebUtilities::cMLParser;

namespace {

// The rules as first written: quadratic, but plainly what they say.
bool referenceElement(const cString& text, const cString& name, int& start, int& end, int& closeStart, int& closeEnd)
{
    cMLParser::findTag(text, name, start, end);
    if (start == -1 || end == -1)
        return false;
    if (cMLParser::isEmptyElementTag(text.substring(start, end))) {
        closeStart = end;
        closeEnd = end;
        return true;
    }
    closeStart = -1;
    closeEnd = -1;
    const cString closingName = cString("/") + name;
    int depth = 1;
    int position = end + 1;
    while (depth > 0) {
        int nestedStart = position, nestedEnd = -1;
        cMLParser::findTag(text, name, nestedStart, nestedEnd);
        int closingStart = position, closingEnd = -1;
        cMLParser::findTag(text, closingName, closingStart, closingEnd);
        if (closingStart == -1)
            return false;
        if (nestedStart != -1 && nestedStart < closingStart) {
            position = nestedEnd + 1;
            if (!cMLParser::isEmptyElementTag(text.substring(nestedStart, nestedEnd)))
                ++depth;
        } else {
            position = closingEnd;
            if (depth == 1) {
                closeStart = closingStart;
                closeEnd = closingEnd;
            }
            --depth;
        }
    }
    return closeStart != -1 && closeEnd != -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 2048)
        return 0;
    zebCore::cPoolScope pool;
    static const char* const names[] = {"a", "div", "x", ""};
    const cString name(names[data[0] % 4]);
    const std::string raw(reinterpret_cast<const char*>(data + 1), size - 1);
    const cString text(raw.c_str());
    for (int from = 0; from <= text.length(); from += 1 + text.length() / 8) {
        int s1 = from, e1 = -1, cs1 = -1, ce1 = -1;
        int s2 = from, e2 = -1, cs2 = -1, ce2 = -1;
        const bool found = cMLParser::findElement(text, name, s1, e1, cs1, ce1);
        const bool expected = referenceElement(text, name, s2, e2, cs2, ce2);
        if (found != expected || s1 != s2 || (found && (e1 != e2 || cs1 != cs2 || ce1 != ce2)))
            std::abort();
        int a = from, b = -1, c = -1, d = -1;
        cMLParser::findElementWithAttribute(text, name, cString("id"), cString("x"), a, b, c, d);
        if (a != -1 && (a < from || b < a || c < b || d < c))
            std::abort();
    }
    cMLParser::getElementContent(text, name);
    return 0;
}
