#include "Utilities/Text/cMLParser.h"

#include <algorithm>
#include <vector>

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

// Every start and closing tag of one name in a text, found in one pass, with the closing tag
// of each start tag worked out once. The element searches walk this index instead of searching
// the text again from every nested tag, so hostile nesting costs n log n, not n^3.
//
// The matching is the one a walk from a start tag makes: from just past its ">" the next tag
// of the name, start or closing, whichever comes first; a start tag moves the walk past its own
// ">" and (unless it is an empty-element tag) one level deeper, a closing tag moves it to its
// ">" and one level up; the closing tag that brings the walk back to the start tag's level is
// the element's end. A nested start tag's own walk covers the same tags, so once its closing
// tag is known, an outer walk jumps over it.
class cTagIndex
{
public:
    cTagIndex(const zebCore::cString& text, const zebCore::cString& name)
    {
        const int length = text.length();
        int nextClose = -1; // the first ">" at or after the current "<", -1 when none is left
        for (int at = 0; at < length; ++at) {
            if (text.charAt(at) != '<')
                continue;
            bool isClosing = false;
            if (!isTagName(text, name, at + 1)) {
                if (at + 1 >= length || text.charAt(at + 1) != '/' || !isTagName(text, name, at + 2))
                    continue;
                isClosing = true;
            }
            if (nextClose < at) {
                nextClose = text.indexOf(static_cast<unsigned short>('>'), at);
                if (nextClose == -1)
                    break; // no ">" follows: neither this tag nor any later one counts
            }
            sTag tag{at, nextClose, isClosing, false};
            tag.empty = !isClosing && nextClose - 1 > at && text.charAt(nextClose - 1) == '/';
            mTags.push_back(tag);
        }
        mClose.assign(mTags.size(), UNKNOWN);
    }

    // The first start tag at or after the position; -1 when none.
    int firstStartAt(int position) const
    {
        for (int i = firstAt(position); i < static_cast<int>(mTags.size()); ++i)
            if (!mTags[static_cast<std::size_t>(i)].closing)
                return i;
        return -1;
    }

    const auto& tag(int index) const { return mTags[static_cast<std::size_t>(index)]; }

    // The closing tag of the start tag at the index (the start tag itself for an empty-element
    // tag); -1 when the element is never closed.
    int closeOf(int index)
    {
        if (tag(index).empty)
            return index;
        if (mClose[static_cast<std::size_t>(index)] != UNKNOWN)
            return mClose[static_cast<std::size_t>(index)];
        std::vector<int> open{index}; // start tags whose walks are under way, innermost last
        int next = firstAt(tag(index).end + 1);
        while (!open.empty()) {
            if (next >= static_cast<int>(mTags.size())) {
                for (int unclosed : open)
                    mClose[static_cast<std::size_t>(unclosed)] = NONE;
                break;
            }
            const sTag& t = tag(next);
            if (t.closing) {
                mClose[static_cast<std::size_t>(open.back())] = next;
                open.pop_back();
                next = firstAt(t.end);
            } else if (t.empty) {
                next = firstAt(t.end + 1);
            } else if (mClose[static_cast<std::size_t>(next)] == UNKNOWN) {
                open.push_back(next);
                next = firstAt(t.end + 1);
            } else if (mClose[static_cast<std::size_t>(next)] == NONE) {
                for (int unclosed : open)
                    mClose[static_cast<std::size_t>(unclosed)] = NONE;
                break;
            } else {
                next = firstAt(tag(mClose[static_cast<std::size_t>(next)]).end);
            }
        }
        return mClose[static_cast<std::size_t>(index)];
    }

private:
    struct sTag
    {
        int start;    // the "<"
        int end;      // the first ">" after it
        bool closing; // "</name"
        bool empty;   // a start tag ending in "/>"
    };
    static constexpr int UNKNOWN = -2;
    static constexpr int NONE = -1;

    // The name stands at the position and ends there ("<a" must not match "<abbr").
    static bool isTagName(const zebCore::cString& text, const zebCore::cString& name, int at)
    {
        const int nameLength = name.length();
        if (at + nameLength >= text.length())
            return false;
        for (int k = 0; k < nameLength; ++k)
            if (text.charAt(at + k) != name.charAt(k))
                return false;
        return endsTagName(text.charAt(at + nameLength));
    }

    // The first tag whose "<" is at or after the position.
    int firstAt(int position) const
    {
        const auto it = std::lower_bound(mTags.begin(), mTags.end(), position,
                                         [](const sTag& t, int p) { return t.start < p; });
        return static_cast<int>(it - mTags.begin());
    }

    std::vector<sTag> mTags;
    std::vector<int> mClose;
};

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

namespace {

// Fills the four positions of the element whose start tag is at the index; false when it is
// never closed (the start tag's positions are still given).
bool elementAt(cTagIndex& tags, int index, int& start, int& end, int& closeStart, int& closeEnd)
{
    start = tags.tag(index).start;
    end = tags.tag(index).end;
    closeStart = -1;
    closeEnd = -1;
    const int close = tags.closeOf(index);
    if (close == -1)
        return false;
    closeStart = close == index ? end : tags.tag(close).start;
    closeEnd = tags.tag(close).end;
    return true;
}

} // namespace

bool cMLParser::findElement(const zebCore::cString& text, const zebCore::cString& name, int& start, int& end,
                            int& closeStart, int& closeEnd)
{
    cTagIndex tags(text, name);
    const int first = tags.firstStartAt(start < 0 ? 0 : start);
    if (first == -1) {
        start = -1;
        end = -1;
        return false;
    }
    return elementAt(tags, first, start, end, closeStart, closeEnd);
}

bool cMLParser::findElementWithAttribute(const zebCore::cString& text, const zebCore::cString& name,
                                         const zebCore::cString& attributeName,
                                         const zebCore::cString& attributeValue, int& start, int& end,
                                         int& closeStart, int& closeEnd)
{
    cTagIndex tags(text, name);
    int from = start < 0 ? 0 : start;
    for (;;) {
        const int index = tags.firstStartAt(from);
        int elementStart = -1;
        int elementEnd = -1;
        int elementCloseStart = -1;
        int elementCloseEnd = -1;
        if (index == -1 || !elementAt(tags, index, elementStart, elementEnd, elementCloseStart, elementCloseEnd))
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
