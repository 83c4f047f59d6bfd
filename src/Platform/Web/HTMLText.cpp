#include "Platform/Web/HTMLText.h"

#include "Platform/Web/HTMLNamedReferences.h"
#include "Platform/Web/WebTextDecoding.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

namespace zebPlatform {

namespace htmlText {

// The most of a document read: libxml2 counts its input in int.
constexpr std::size_t MAX_DOCUMENT_BYTES = std::size_t(64) << 20;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string lowerTrimmed(const std::string& text)
{
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && isSpace(text[from]))
        ++from;
    while (to > from && isSpace(text[to - 1]))
        --to;
    std::string out = text.substr(from, to - from);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What a browser makes of a numeric reference the parser would drop or read as a C1 control:
// no character becomes U+FFFD, 128 to 159 the windows-1252 characters of those bytes.
std::uint32_t browserCodePoint(std::uint32_t code)
{
    static const std::uint16_t windows1252[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    if (code >= 0x80 && code <= 0x9F)
        return windows1252[code - 0x80];
    return code;
}

void appendNumericReference(std::string& out, std::uint32_t code)
{
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(code));
    out += reference;
}

// Reads the numeric reference at `at` (its "&#"): what it stands for as a browser reads it,
// written as the parser reads it the same; none for "&#" without digits. `at` ends after it.
bool readNumericReference(const std::string& html, std::size_t& at, std::string& out)
{
    std::size_t j = at + 2;
    const bool hexadecimal = j < html.size() && (html[j] == 'x' || html[j] == 'X');
    if (hexadecimal)
        ++j;
    const std::size_t digitsStart = j;
    std::uint32_t code = 0;
    while (j < html.size() && (hexadecimal ? std::isxdigit(static_cast<unsigned char>(html[j])) != 0
                                           : std::isdigit(static_cast<unsigned char>(html[j])) != 0)) {
        const unsigned char c = static_cast<unsigned char>(html[j]);
        const std::uint32_t digit =
            std::isdigit(c) != 0 ? std::uint32_t(c - '0') : std::uint32_t(std::tolower(c) - 'a' + 10);
        // Past the last code point the value stays there: it is no character whatever follows.
        code = code > 0x10FFFF ? code : code * (hexadecimal ? 16 : 10) + digit;
        ++j;
    }
    if (j == digitsStart)
        return false;
    const std::uint32_t shown = browserCodePoint(code);
    if (shown == code) {
        out.append(html, at, j - at);
    } else {
        if (j < html.size() && html[j] == ';')
            ++j;
        appendNumericReference(out, shown);
    }
    at = j;
    return true;
}

// Reads the named reference at `at` (its "&") as numeric references: the parser knows only the
// names of an older HTML, some of them for other characters, and none without its semicolon.
// False for a name HTML does not have; `at` ends after it.
bool readNamedReference(const std::string& html, std::size_t& at, std::string& out)
{
    // The longest name HTML has is 31 letters and digits.
    std::size_t j = at + 1;
    while (j < html.size() && j - at <= 32 && std::isalnum(static_cast<unsigned char>(html[j])) != 0)
        ++j;
    const std::string_view name = std::string_view(html).substr(at + 1, j - at - 1);
    char32_t first = 0;
    char32_t second = 0;
    std::size_t end = 0;
    if (!name.empty() && j < html.size() && html[j] == ';' && htmlNamedReference(name, first, second)) {
        end = j + 1;
    } else if ((j >= html.size() || html[j] != '=') && htmlNamedReference(name, first, second, true)) {
        // An older page's name without its semicolon, where no letter, digit or "=" follows it:
        // "&copy 2026", never the "&copy=" of an address.
        end = j;
    }
    if (end == 0)
        return false;
    appendNumericReference(out, first);
    if (second != 0)
        appendNumericReference(out, second);
    at = end;
    return true;
}

// The document with each character reference the parser would not read as a browser does
// rewritten to the character the browser shows; every other byte as it stands.
std::string withBrowserReferences(const std::string& html)
{
    std::string out;
    out.reserve(html.size());
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t amp = html.find('&', at);
        if (amp == std::string::npos) {
            out.append(html, at, std::string::npos);
            break;
        }
        out.append(html, at, amp - at);
        at = amp;
        const bool numeric = amp + 1 < html.size() && html[amp + 1] == '#';
        if (!(numeric ? readNumericReference(html, at, out) : readNamedReference(html, at, out))) {
            out += '&';
            at = amp + 1;
        }
    }
    return out;
}

// The character set a document names, in lower case: by its byte-order mark, else in a meta
// element near its start (where browsers look for it); "" when it names none.
std::string declaredCharacterSet(const std::string& html)
{
    if (html.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return "utf-8";
    if (html.compare(0, 2, "\xFF\xFE") == 0 || html.compare(0, 2, "\xFE\xFF") == 0)
        return "utf-16";
    std::string start = html.substr(0, 4096);
    for (char& c : start)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t meta = start.find("<meta"); meta != std::string::npos; meta = start.find("<meta", meta + 5)) {
        const std::size_t end = std::min(start.find('>', meta), start.size());
        const std::size_t name = start.find("charset", meta);
        if (name == std::string::npos || name >= end)
            continue;
        std::size_t at = name + 7;
        while (at < end && (isSpace(start[at]) || start[at] == '=' || start[at] == '"' || start[at] == '\''))
            ++at;
        std::size_t stop = at;
        while (stop < end && (std::isalnum(static_cast<unsigned char>(start[stop])) != 0 ||
                              std::strchr("-_.:", start[stop]) != nullptr))
            ++stop;
        if (stop > at)
            return start.substr(at, stop - at);
    }
    return {};
}

bool isUTF8(const std::string& text)
{
    return decodeToUTF8(text, "UTF-8") == text;
}

bool hasAttribute(xmlNode* node, const char* name)
{
    return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

std::string attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr)
        return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// Whether an inline style sets "display: none" (its last display declaration wins).
bool styleHides(const std::string& style)
{
    bool hidden = false;
    std::size_t at = 0;
    while (at <= style.size()) {
        std::size_t end = style.find(';', at);
        if (end == std::string::npos)
            end = style.size();
        const std::string declaration = style.substr(at, end - at);
        const std::size_t colon = declaration.find(':');
        if (colon != std::string::npos && lowerTrimmed(declaration.substr(0, colon)) == "display") {
            std::string value = lowerTrimmed(declaration.substr(colon + 1));
            const std::size_t important = value.find('!');
            if (important != std::string::npos)
                value = lowerTrimmed(value.substr(0, important));
            hidden = value == "none";
        }
        at = end + 1;
    }
    return hidden;
}

bool isOneOf(const char* name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(name, n) == 0)
            return true;
    return false;
}

xmlNode* nextElement(xmlNode* node)
{
    for (node = node->next; node != nullptr; node = node->next)
        if (node->type == XML_ELEMENT_NODE)
            return node;
    return nullptr;
}

bool isCell(xmlNode* node)
{
    return node != nullptr && isOneOf(reinterpret_cast<const char*>(node->name), {"td", "th"});
}

// How an element stands in the text.
enum class Role
{
    INLINE,
    HIDDEN,
    LINE,      // a block on lines of its own
    PARAGRAPH, // a block apart from the text around it by an empty line
    LIST,
    ITEM,
    ROW,
    CELL,
    PREFORMATTED,
    BREAK,
    IMAGE,
};

Role roleOf(xmlNode* element)
{
    const char* name = reinterpret_cast<const char*>(element->name);
    if (hasAttribute(element, "hidden") || styleHides(attribute(element, "style")))
        return Role::HIDDEN;
    if (isOneOf(name, {"head", "title", "script", "style", "template", "noembed", "noframes", "iframe",
                       "datalist", "meta", "link", "base"}))
        return Role::HIDDEN;
    if (isOneOf(name, {"ul", "ol", "menu", "dir"}))
        return Role::LIST;
    if (std::strcmp(name, "li") == 0)
        return Role::ITEM;
    if (std::strcmp(name, "tr") == 0)
        return Role::ROW;
    if (isOneOf(name, {"td", "th"}))
        return Role::CELL;
    if (isOneOf(name, {"pre", "listing", "xmp", "plaintext"}))
        return Role::PREFORMATTED;
    if (std::strcmp(name, "br") == 0)
        return Role::BREAK;
    if (std::strcmp(name, "img") == 0 ||
        (std::strcmp(name, "input") == 0 && lowerTrimmed(attribute(element, "type")) == "image"))
        return Role::IMAGE;
    if (isOneOf(name, {"p", "h1", "h2", "h3", "h4", "h5", "h6", "dl", "table", "blockquote", "hr", "address",
                       "figure"}))
        return Role::PARAGRAPH;
    if (isOneOf(name, {"div", "section", "article", "header", "footer", "nav", "aside", "main", "center",
                       "form", "fieldset", "legend", "figcaption", "details", "summary", "dt", "dd",
                       "caption", "option", "body", "html"}))
        return Role::LINE;
    return Role::INLINE;
}

// The text as it is written: what stands between two words is decided when the second comes,
// so that separators never lead or trail and the widest one between two words wins.
class Writer
{
public:
    // Line breaks wanted before what comes next (blocks: at least that many).
    void breakLines(int count) { mLines = std::max(mLines, count); }
    // One more line break (a line break element, a line of preformatted text).
    void addLine() { ++mLines; }
    // A tab after a cell that another follows: an empty cell keeps its column.
    void addTab() { ++mTabs; }

    void text(const char* text, bool preformatted)
    {
        for (const char* c = text; *c != 0; ++c) {
            if (preformatted && (*c == '\n' || *c == '\r')) {
                // A carriage return and line feed are one line break.
                if (*c == '\r' && c[1] == '\n')
                    ++c;
                addLine();
            } else if (!preformatted && isSpace(*c)) {
                mSpace = true;
            } else {
                put(*c);
            }
        }
    }

    void word(const std::string& word)
    {
        for (const char c : word)
            put(c);
    }

    std::string take() { return std::move(mOut); }

private:
    void put(char c)
    {
        if (!mOut.empty()) {
            mOut.append(std::size_t(mLines), '\n');
            mOut.append(std::size_t(mTabs), '\t');
            if (mLines == 0 && mTabs == 0 && mSpace)
                mOut += ' ';
        }
        mLines = 0;
        mTabs = 0;
        mSpace = false;
        mOut += c;
    }

    std::string mOut;
    int mLines = 0;
    int mTabs = 0;
    bool mSpace = false;
};

// Walks the tree without recursion: the parser bounds its depth, the walk needs no stack.
class TextWalk
{
public:
    std::string read(xmlDoc* document)
    {
        xmlNode* node = document->children;
        while (node != nullptr) {
            const bool descend = enter(node);
            if (descend && node->children != nullptr) {
                node = node->children;
                continue;
            }
            if (descend)
                leave(node);
            while (node != nullptr && node->next == nullptr) {
                node = node->parent;
                if (node == nullptr || node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE)
                    return mWriter.take();
                leave(node);
            }
            if (node != nullptr)
                node = node->next;
        }
        return mWriter.take();
    }

private:
    struct sList
    {
        bool ordered;
        long long next;
    };

    // Answers whether the node's children are read (and the node left after them).
    bool enter(xmlNode* node)
    {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content != nullptr)
                text(node);
            return false;
        }
        if (node->type != XML_ELEMENT_NODE)
            return false;
        switch (roleOf(node)) {
        case Role::HIDDEN:
            return false;
        case Role::INLINE:
        case Role::CELL:
            // A cell is set apart from the next when it is left.
            break;
        case Role::LINE:
        case Role::ROW:
            mWriter.breakLines(1);
            break;
        case Role::PARAGRAPH:
            mWriter.breakLines(2);
            break;
        case Role::LIST: {
            // A list within an item goes on in the item's lines.
            mWriter.breakLines(mLists.empty() ? 2 : 1);
            const bool ordered = std::strcmp(reinterpret_cast<const char*>(node->name), "ol") == 0;
            long long start = 1;
            if (ordered) {
                // A start that is no whole number of at most nine digits counts from 1.
                const std::string given = lowerTrimmed(attribute(node, "start"));
                long long value = 0;
                const auto read = std::from_chars(given.data(), given.data() + given.size(), value);
                if (read.ec == std::errc() && read.ptr == given.data() + given.size() && value > -1000000000 &&
                    value < 1000000000)
                    start = value;
            }
            mLists.push_back({ordered, start});
            break;
        }
        case Role::ITEM:
            mWriter.breakLines(1);
            if (!mLists.empty() && mLists.back().ordered)
                mWriter.word(std::to_string(mLists.back().next++) + ".");
            else
                mWriter.word("\u2022");
            mWriter.text(" ", false);
            break;
        case Role::PREFORMATTED:
            mWriter.breakLines(2);
            ++mPreformatted;
            mPreformattedElement = node;
            break;
        case Role::BREAK:
            mWriter.addLine();
            return false;
        case Role::IMAGE:
            mWriter.text(attribute(node, "alt").c_str(), false);
            return false;
        }
        return true;
    }

    void leave(xmlNode* node)
    {
        if (node->type != XML_ELEMENT_NODE)
            return;
        switch (roleOf(node)) {
        case Role::LINE:
        case Role::ROW:
        case Role::ITEM:
            mWriter.breakLines(1);
            break;
        case Role::PARAGRAPH:
            mWriter.breakLines(2);
            break;
        case Role::CELL:
            if (isCell(nextElement(node)))
                mWriter.addTab();
            break;
        case Role::LIST:
            mLists.pop_back();
            mWriter.breakLines(mLists.empty() ? 2 : 1);
            break;
        case Role::PREFORMATTED:
            --mPreformatted;
            mWriter.breakLines(2);
            break;
        default:
            break;
        }
    }

    void text(xmlNode* node)
    {
        const char* content = reinterpret_cast<const char*>(node->content);
        // As in a browser, a line break right after a pre element's start tag is no line of it.
        if (node->parent == mPreformattedElement && node->prev == nullptr && content[0] == '\n')
            ++content;
        mWriter.text(content, mPreformatted > 0);
    }

    Writer mWriter;
    std::vector<sList> mLists;
    int mPreformatted = 0;
    xmlNode* mPreformattedElement = nullptr;
};

void initialiseParser()
{
    // The library's own set-up, once and not on two threads at once; never cleaned up, as the
    // web engine may use the library too.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

} // namespace htmlText

std::string textOfHTML(const std::string& html)
{
    htmlText::initialiseParser();
    std::string document =
        htmlText::withBrowserReferences(html.substr(0, std::min(html.size(), htmlText::MAX_DOCUMENT_BYTES)));
    if (document.empty())
        return {};
    // UTF-8 is read as browsers read it (a byte that is none of it is U+FFFD), as is a document
    // that does not say in which set it is written: UTF-8 when it is that, else windows-1252.
    // The parser's own guesses would be ISO-8859-1 even for UTF-8. Other sets are the parser's.
    const std::string characterSet = htmlText::declaredCharacterSet(document);
    const char* encoding = nullptr;
    if (characterSet.empty() || characterSet == "utf-8" || characterSet == "utf8") {
        if (document.compare(0, 3, "\xEF\xBB\xBF") == 0)
            document.erase(0, 3);
        if (!htmlText::isUTF8(document))
            document = decodeToUTF8(document, characterSet.empty() ? "windows-1252" : "UTF-8");
        encoding = "UTF-8";
    }
    // Not HTML_PARSE_HUGE: the parser's bounds on depth and text lengths stay. No network, no
    // messages on the error output; the HTML parser knows no entities but HTML's own.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    htmlParserCtxtPtr context = htmlNewParserCtxt();
    if (context == nullptr)
        return {};
    xmlDoc* parsed = htmlCtxtReadMemory(context, document.data(), static_cast<int>(document.size()), nullptr,
                                        encoding, options);
    std::string text;
    if (parsed != nullptr) {
        text = htmlText::TextWalk().read(parsed);
        xmlFreeDoc(parsed);
    }
    htmlFreeParserCtxt(context);
    // Bytes that do not belong to the set a document names reach the text as they stand.
    return htmlText::isUTF8(text) ? text : decodeToUTF8(text, "UTF-8");
}

} // namespace zebPlatform
