#include "Utilities/Text/cMLParser.h"

#include "Core/Text/cStringTokenizer.h"

namespace zebUtilities {

namespace {

bool endsTagName(unsigned short unit)
{
    return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n' || unit == '>';
}

bool isQuote(unsigned short unit)
{
    return unit == '"' || unit == '\'';
}

int indexOfQuote(const zebCore::cString& text, int from)
{
    for (int i = from < 0 ? 0 : from; i < text.length(); ++i)
        if (isQuote(text.charAt(i)))
            return i;
    return -1;
}

// The tag text from "<" to ">" inclusive.
zebCore::cString tagText(const zebCore::cString& text, int start, int end)
{
    return text.substring(start, end);
}

} // namespace

void cMLParser::findTag(const zebCore::cString& text, const zebCore::cString& name, int& start, int& end)
{
    const zebCore::cString pattern = zebCore::cString("<") + name;
    int at = text.indexOf(pattern, start);
    // "<a" must not match "<abbr": the name has to end right after the pattern.
    while (at != -1 && !endsTagName(text.charAt(at + pattern.length())))
        at = text.indexOf(pattern, at + 1);
    if (at == -1) {
        start = -1;
        end = -1;
        return;
    }
    const int close = text.indexOf(static_cast<unsigned short>('>'), at);
    start = close == -1 ? -1 : at;
    end = close;
}

void cMLParser::findTag(const zebCore::cString& text, const zebCore::cString& name, int& start)
{
    int end = -1;
    findTag(text, name, start, end);
}

bool cMLParser::isEmptyElementTag(const zebCore::cString& tag)
{
    return tag.startsWith(static_cast<unsigned short>('<')) && tag.endsWith(zebCore::cStringBase("/>"));
}

bool cMLParser::findElement(const zebCore::cString& text, const zebCore::cString& name, int& start, int& end,
                            int& closeStart, int& closeEnd)
{
    findTag(text, name, start, end);
    if (start == -1 || end == -1)
        return false;
    if (isEmptyElementTag(tagText(text, start, end))) {
        closeStart = end;
        closeEnd = end;
        return true;
    }
    closeStart = -1;
    closeEnd = -1;
    const zebCore::cString closingName = zebCore::cString("/") + name;
    int depth = 1;
    int position = end + 1;
    while (depth > 0) {
        int nestedStart = position;
        int nestedEnd = -1;
        findTag(text, name, nestedStart, nestedEnd);
        int closingStart = position;
        int closingEnd = -1;
        findTag(text, closingName, closingStart, closingEnd);
        if (closingStart == -1)
            return false;
        if (nestedStart != -1 && nestedStart < closingStart) {
            position = nestedEnd + 1;
            if (!isEmptyElementTag(tagText(text, nestedStart, nestedEnd)))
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

bool cMLParser::findElementWithAttribute(const zebCore::cString& text, const zebCore::cString& name,
                                         const zebCore::cString& attributeName,
                                         const zebCore::cString& attributeValue, int& start, int& end,
                                         int& closeStart, int& closeEnd)
{
    int from = start;
    for (;;) {
        int elementStart = from;
        int elementEnd = -1;
        int elementCloseStart = -1;
        int elementCloseEnd = -1;
        if (!findElement(text, name, elementStart, elementEnd, elementCloseStart, elementCloseEnd))
            break;
        if (getAttribute(tagText(text, elementStart, elementEnd), attributeName).equals(attributeValue)) {
            start = elementStart;
            end = elementEnd;
            closeStart = elementCloseStart;
            closeEnd = elementCloseEnd;
            return true;
        }
        // From inside the missed element, so that elements nested in it are examined too.
        from = elementEnd + 1;
    }
    start = -1;
    end = -1;
    closeStart = -1;
    closeEnd = -1;
    return false;
}

zebCore::cString cMLParser::getAttribute(const zebCore::cString& tag, const zebCore::cString& attributeName)
{
    if (tag.isEmpty() || !tag.startsWith(static_cast<unsigned short>('<')) ||
        !tag.endsWith(static_cast<unsigned short>('>')) || attributeName.isEmpty())
        return zebCore::cString();
    const zebCore::cString prefix = attributeName + zebCore::cString("=");
    zebCore::cStringTokenizer tokens(tag, zebCore::cString(" "), false);
    while (tokens.hasMoreTokens()) {
        const zebCore::cString token = tokens.nextToken();
        if (!token.startsWith(prefix))
            continue;
        const int open = indexOfQuote(token, 0);
        if (open == -1)
            return zebCore::cString();
        const int close = indexOfQuote(token, open + 1);
        // A value cut short by a space has no closing quote in its token.
        if (close == -1)
            return zebCore::cString();
        return token.substring(open + 1, close - 1);
    }
    return zebCore::cString();
}

zebCore::cString cMLParser::getElementContent(const zebCore::cString& text, const zebCore::cString& name)
{
    int start = 0;
    int end = -1;
    int closeStart = -1;
    int closeEnd = -1;
    if (!findElement(text, name, start, end, closeStart, closeEnd) || closeStart <= end + 1)
        return zebCore::cString();
    return text.substring(end + 1, closeStart - 1);
}

bool cMLParser::replaceStartTag(zebCore::cString& text, const zebCore::cString& name,
                                const zebCore::cString& replacement)
{
    int start = 0;
    int end = -1;
    findTag(text, name, start, end);
    if (start == -1 || end == -1)
        return false;
    const zebCore::cString replaced = text.substring(0, start - 1) + replacement + text.substring(end + 1);
    text.set(replaced);
    return true;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cMLParser, ZEB_NO_FACTORY, zebCore::cObject)
