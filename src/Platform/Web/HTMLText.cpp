#include "Platform/Web/HTMLText.h"

#include "Platform/UTF8.h"
#include "Platform/Web/HTMLBrowserTokens.h"
#include "Platform/Web/WebTextDecoding.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace zebPlatform {

namespace htmlText {

// The most of a document read: libxml2 counts its input in int, and the document's tokens
// written again as UTF-8 text take at most six times its bytes.
constexpr std::size_t MAX_DOCUMENT_BYTES = std::size_t(64) << 20;
// How deep elements may nest: the parser's own bound, as each element closed by a tag takes a
// look at all those open.
constexpr int MAX_DEPTH = 256;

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

// The encoding a document names by a byte-order mark; "" when it has none.
std::string byteOrderEncoding(const std::string& bytes)
{
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return "UTF-8";
    if (bytes.compare(0, 2, "\xFF\xFE") == 0)
        return "UTF-16LE";
    if (bytes.compare(0, 2, "\xFE\xFF") == 0)
        return "UTF-16BE";
    return {};
}

// The most of a document the prescan for a meta element reads, as browsers are told to.
constexpr std::size_t PRESCAN_BYTES = 1024;

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isASCIILetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The encoding a meta element's content attribute names after "charset="; "" when it names none.
std::string encodingOfContent(std::string_view content)
{
    for (std::size_t from = 0;;) {
        const std::size_t name = content.find("charset", from);
        if (name == std::string_view::npos)
            return {};
        std::size_t at = name + 7;
        while (at < content.size() && isSpace(content[at]))
            ++at;
        if (at >= content.size() || content[at] != '=') {
            from = at;
            continue;
        }
        ++at;
        while (at < content.size() && isSpace(content[at]))
            ++at;
        if (at >= content.size())
            return {};
        if (content[at] == '"' || content[at] == '\'') {
            const std::size_t end = content.find(content[at], at + 1);
            return end == std::string_view::npos ? std::string() : webEncodingOfLabel(content.substr(at + 1, end - at - 1));
        }
        std::size_t end = at;
        while (end < content.size() && !isSpace(content[end]) && content[end] != ';')
            ++end;
        return webEncodingOfLabel(content.substr(at, end - at));
    }
}

// The prescan of a document's first bytes for the encoding a meta element names, as a browser
// reads them before the document: comments and the attributes of other tags are passed over,
// and the bytes ending within a tag end it with no encoding.
class EncodingPrescan
{
public:
    explicit EncodingPrescan(std::string_view bytes) : mIn(bytes.substr(0, PRESCAN_BYTES)) {}

    // The encoding named, "" when none is.
    std::string encoding()
    {
        const std::size_t n = mIn.size();
        while (mAt < n) {
            if (mIn.compare(mAt, 4, "<!--") == 0) {
                // Up to the first "-->", whose dashes may be those of "<!--".
                const std::size_t end = mIn.find("-->", mAt + 2);
                if (end == std::string_view::npos)
                    return {};
                mAt = end + 3;
                continue;
            }
            if (isMetaTag()) {
                mAt += 5;
                std::string encoding;
                if (!meta(encoding))
                    return {};
                if (!encoding.empty())
                    return encoding;
            } else if (mIn[mAt] == '<' && mAt + 1 < n &&
                       (isASCIILetter(mIn[mAt + 1]) ||
                        (mIn[mAt + 1] == '/' && mAt + 2 < n && isASCIILetter(mIn[mAt + 2])))) {
                // Another tag: its attributes, that no meta element hides in.
                while (mAt < n && !isSpace(mIn[mAt]) && mIn[mAt] != '>')
                    ++mAt;
                std::string name;
                std::string value;
                Read read = Read::ATTRIBUTE;
                while (read == Read::ATTRIBUTE)
                    read = attribute(name, value);
                if (read == Read::RAN_OUT)
                    return {};
            } else if (mIn[mAt] == '<' && mAt + 1 < n &&
                       (mIn[mAt + 1] == '!' || mIn[mAt + 1] == '/' || mIn[mAt + 1] == '?')) {
                mAt = mIn.find('>', mAt + 1);
                if (mAt == std::string_view::npos)
                    return {};
            }
            ++mAt;
        }
        return {};
    }

private:
    enum class Read
    {
        ATTRIBUTE,
        NONE, // at the tag's ">"
        RAN_OUT,
    };

    bool isMetaTag() const
    {
        if (mAt + 5 >= mIn.size() || mIn[mAt] != '<')
            return false;
        for (std::size_t i = 0; i < 4; ++i)
            if (asciiLower(mIn[mAt + 1 + i]) != "meta"[i])
                return false;
        return isSpace(mIn[mAt + 5]) || mIn[mAt + 5] == '/';
    }

    // The next attribute of a tag, its name and value in lower case.
    Read attribute(std::string& name, std::string& value)
    {
        const std::size_t n = mIn.size();
        name.clear();
        value.clear();
        while (mAt < n && (isSpace(mIn[mAt]) || mIn[mAt] == '/'))
            ++mAt;
        if (mAt >= n)
            return Read::RAN_OUT;
        if (mIn[mAt] == '>')
            return Read::NONE;
        // An "=" that begins the name is a character of it.
        for (;; ++mAt) {
            if (mAt >= n)
                return Read::RAN_OUT;
            const char c = mIn[mAt];
            if (c == '=' && !name.empty())
                break;
            if (c == '/' || c == '>')
                return Read::ATTRIBUTE;
            if (isSpace(c)) {
                while (mAt < n && isSpace(mIn[mAt]))
                    ++mAt;
                if (mAt >= n)
                    return Read::RAN_OUT;
                if (mIn[mAt] != '=')
                    return Read::ATTRIBUTE;
                break;
            }
            name += asciiLower(c);
        }
        ++mAt;
        while (mAt < n && isSpace(mIn[mAt]))
            ++mAt;
        if (mAt >= n)
            return Read::RAN_OUT;
        const char quote = mIn[mAt];
        if (quote == '"' || quote == '\'') {
            const std::size_t end = mIn.find(quote, mAt + 1);
            if (end == std::string_view::npos)
                return Read::RAN_OUT;
            for (std::size_t i = mAt + 1; i < end; ++i)
                value += asciiLower(mIn[i]);
            mAt = end + 1;
            return Read::ATTRIBUTE;
        }
        for (; mAt < n && !isSpace(mIn[mAt]) && mIn[mAt] != '>'; ++mAt)
            value += asciiLower(mIn[mAt]);
        return mAt < n ? Read::ATTRIBUTE : Read::RAN_OUT;
    }

    // From after "<meta": the encoding it names in `encoding` ("" when none); false when the
    // bytes end within it. Its first attribute of a name counts; a content attribute names an
    // encoding only with an http-equiv of "content-type", and a charset attribute wins over it.
    bool meta(std::string& encoding)
    {
        std::vector<std::string> names;
        bool gotPragma = false;
        bool fromContent = false;
        bool named = false;
        std::string charset;
        std::string name;
        std::string value;
        for (;;) {
            const Read read = attribute(name, value);
            if (read == Read::RAN_OUT)
                return false;
            if (read == Read::NONE)
                break;
            if (std::find(names.begin(), names.end(), name) != names.end())
                continue;
            names.push_back(name);
            if (name == "http-equiv") {
                gotPragma = gotPragma || value == "content-type";
            } else if (name == "content" && !named) {
                charset = encodingOfContent(value);
                named = fromContent = !charset.empty();
            } else if (name == "charset") {
                charset = webEncodingOfLabel(value);
                named = true;
                fromContent = false;
            }
        }
        if (!named || charset.empty() || (fromContent && !gotPragma))
            return true;
        // A page whose meta element reads as ASCII is in no UTF-16, whatever it says: browsers
        // read it as UTF-8 then, and "x-user-defined" as windows-1252.
        if (charset == "UTF-16LE" || charset == "UTF-16BE")
            encoding = "UTF-8";
        else if (charset == "x-user-defined")
            encoding = "windows-1252";
        else
            encoding = charset;
        return true;
    }

    const std::string_view mIn;
    std::size_t mAt = 0;
};

// The encoding a meta element names where browsers look for it; "" when none does.
std::string declaredEncoding(const std::string& bytes)
{
    return EncodingPrescan(bytes).encoding();
}

// The document as UTF-8 text, read as browsers read its bytes: in the encoding of its
// byte-order mark (the mark left out), else in the one it names, else in UTF-8 when it is that
// and in windows-1252 when not. A byte that is none of the encoding's is U+FFFD.
std::string documentText(const std::string& bytes)
{
    std::string encoding = byteOrderEncoding(bytes);
    if (!encoding.empty())
        return decodeToUTF8(bytes.substr(encoding == "UTF-8" ? 3 : 2), encoding);
    encoding = declaredEncoding(bytes);
    if ((encoding.empty() || encoding == "UTF-8") && isUTF8(bytes))
        return bytes;
    return decodeToUTF8(bytes, encoding.empty() ? "windows-1252" : encoding);
}

// The bytes of a document that are read, when it is longer: the first MAX_DOCUMENT_BYTES, less
// a UTF-8 character the cut would split (else the document would no longer read as UTF-8).
std::string bytesRead(const std::string& html)
{
    if (html.size() <= MAX_DOCUMENT_BYTES)
        return html;
    std::size_t end = MAX_DOCUMENT_BYTES;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(html[end]) & 0xC0) == 0x80; ++back)
        --end;
    return html.substr(0, end);
}

// The attributes this reader looks at (roleOf and the walk), the only ones the parser is given.
constexpr std::string_view ATTRIBUTES_READ[] = {"hidden", "style", "type", "alt", "start"};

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

// How an element of that name stands in the text, whatever its attributes.
Role roleOfName(const char* name)
{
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
    if (std::strcmp(name, "img") == 0)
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

Role roleOf(xmlNode* element)
{
    const char* name = reinterpret_cast<const char*>(element->name);
    if (hasAttribute(element, "hidden") || styleHides(attribute(element, "style")))
        return Role::HIDDEN;
    if (std::strcmp(name, "input") == 0 && lowerTrimmed(attribute(element, "type")) == "image")
        return Role::IMAGE;
    return roleOfName(name);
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
    // No tab wanted: the cells that wanted it ended without more text in their row.
    void dropTabs() { mTabs = 0; }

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
        // Lines and blanks never lead, but a tab does: it keeps an empty first cell's column.
        if (!mOut.empty()) {
            mOut.append(std::size_t(mLines), '\n');
            if (mLines == 0 && mTabs == 0 && mSpace)
                mOut += ' ';
        }
        mOut.append(std::size_t(mTabs), '\t');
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

// The text of tokens as it reads: "&", "<" and ">" are written as references there.
void appendUnescaped(std::string& out, std::string_view text)
{
    constexpr std::pair<std::string_view, char> references[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
    for (std::size_t at = 0; at < text.size(); ++at) {
        bool read = false;
        for (const auto& [reference, character] : references) {
            if (!read && text.compare(at, reference.size(), reference) == 0) {
                out += character;
                at += reference.size() - 1;
                read = true;
            }
        }
        if (!read)
            out += text[at];
    }
}

// Where the parse stopped at the bound on depth: the element open there, and where in the
// tokens the parser was.
struct sDepthCut
{
    xmlNode* element = nullptr;
    long at = -1;
};

// Walks the tree without recursion: the parser bounds its depth, the walk needs no stack.
class TextWalk
{
public:
    // The tokens the parser left unread at `cut` are read where it stopped, as flat text.
    TextWalk(const sDepthCut& cut, std::string_view unread) : mCutElement(cut.element), mUnread(unread)
    {
        for (xmlNode* open = cut.element; open != nullptr && open->type == XML_ELEMENT_NODE; open = open->parent)
            countOpen(mOpenAround, reinterpret_cast<const char*>(open->name), 1);
    }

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
        if (node == mCutElement)
            flatText(mUnread);
        if (node->type != XML_ELEMENT_NODE)
            return;
        // Tabs stand between the cells of a row, never after its last text.
        if (node == mTabbedRow) {
            mWriter.dropTabs();
            mTabbedRow = nullptr;
        }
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
            if (isCell(nextElement(node))) {
                mWriter.addTab();
                mTabbedRow = node->parent;
            }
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

    // Tokens as flat text: their text in a run, blocks apart by the breaks the tree gives them
    // (a paragraph by an empty line, a line, item or row by a line break), without the text of
    // a hidden element (a script, a style, one with the hidden attribute, ...).
    void flatText(std::string_view tokens)
    {
        std::string text;
        for (std::size_t at = 0; at < tokens.size();) {
            if (tokens[at] != '<') {
                const std::size_t end = std::min(tokens.find('<', at), tokens.size());
                appendUnescaped(text, tokens.substr(at, end - at));
                at = end;
                continue;
            }
            const sTag read = readTag(tokens, at);
            at = read.after;
            const std::string& name = read.name;
            const std::string_view tag = read.tag;
            const bool endTag = read.endTag;
            if (name.empty() || name[0] == '!')
                continue;
            const Role role = roleOfName(name.c_str());
            if (!endTag && (role == Role::HIDDEN || tagHides(tag))) {
                // Nothing of a hidden element shows, up to its end (a script's text, all of it
                // text, included).
                if (!isEmptyElement(name))
                    at = afterHiddenElement(tokens, at, name);
                continue;
            }
            if (!isEmptyElement(name))
                countOpen(mOpenAround, name, endTag ? -1 : 1);
            // The end of a choice ends its last option, whose end tag is mostly left out.
            const bool choiceEnd = endTag && isOneOf(name.c_str(), {"select", "optgroup"});
            if (!choiceEnd && (role == Role::HIDDEN || role == Role::INLINE || role == Role::IMAGE))
                continue;
            mWriter.text(text.c_str(), false);
            text.clear();
            switch (choiceEnd ? Role::LINE : role) {
            case Role::PARAGRAPH:
            case Role::PREFORMATTED:
                mWriter.breakLines(2);
                break;
            case Role::BREAK:
                mWriter.addLine();
                break;
            case Role::CELL:
                mWriter.text(" ", false);
                break;
            default:
                mWriter.breakLines(1);
                break;
            }
        }
        mWriter.text(text.c_str(), false);
    }

    // A tag of the tokens, or a comment (its name "!"): its values hold no ">".
    struct sTag
    {
        std::string_view tag; // its name and attributes, without the "/" of an end tag
        std::string name;
        bool endTag = false;
        std::size_t after = 0; // where the tokens go on
    };

    // The tag whose "<" stands at `at`.
    static sTag readTag(std::string_view tokens, std::size_t at)
    {
        sTag read;
        const std::size_t end = std::min(tokens.find('>', at), tokens.size());
        read.tag = tokens.substr(at + 1, end - at - 1);
        read.after = std::min(end + 1, tokens.size());
        read.endTag = !read.tag.empty() && read.tag[0] == '/';
        if (read.endTag)
            read.tag.remove_prefix(1);
        read.name = std::string(read.tag.substr(0, read.tag.find(' ')));
        return read;
    }

    // Whether a start tag of the tokens (its name and its attributes, each `name="value"`, a
    // quote in a value written as a reference) hides its element, as roleOf tells of the tree's.
    static bool tagHides(std::string_view tag)
    {
        if (tag.find(" hidden=\"") != std::string_view::npos)
            return true;
        constexpr std::string_view STYLE = " style=\"";
        const std::size_t style = tag.find(STYLE);
        if (style == std::string_view::npos)
            return false;
        const std::size_t from = style + STYLE.size();
        std::string value;
        appendUnescaped(value, tag.substr(from, tag.find('"', from) - from));
        return styleHides(value);
    }

    // Whether the parser reads an element of that name as one without content.
    static bool isEmptyElement(const std::string& name)
    {
        const htmlElemDesc* description = htmlTagLookup(reinterpret_cast<const xmlChar*>(name.c_str()));
        return description != nullptr && description->empty != 0;
    }

    // Elements open, by name: only those of the names HTML knows, and the name given, are
    // counted (so that the count stays small whatever the tokens), never below none.
    static void countOpen(std::map<std::string, int>& open, const std::string& name, int by,
                          const std::string& alsoCounted = std::string())
    {
        if (name != alsoCounted && htmlTagLookup(reinterpret_cast<const xmlChar*>(name.c_str())) == nullptr)
            return;
        int& count = open[name];
        count = std::max(0, count + by);
    }

    static int openCount(const std::map<std::string, int>& open, const std::string& name)
    {
        const auto found = open.find(name);
        return found != open.end() ? found->second : 0;
    }

    // Whether, by the HTML rules, a start tag of `next` ends an open element of `name` whose
    // end tag was left out (a paragraph ended by the next block, an item by the next item).
    static bool startEnds(const std::string& name, const std::string& next)
    {
        const char* n = next.c_str();
        if (name == "p")
            return isOneOf(n, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir",
                               "div", "dl", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3",
                               "h4", "h5", "h6", "header", "hgroup", "hr", "li", "dd", "dt", "listing", "main",
                               "menu", "nav", "ol", "p", "plaintext", "pre", "search", "section", "summary",
                               "table", "ul", "xmp"});
        if (name == "li")
            return next == "li";
        if (name == "dt" || name == "dd")
            return isOneOf(n, {"dt", "dd"});
        if (name == "option")
            return isOneOf(n, {"option", "optgroup", "hr"});
        if (name == "optgroup")
            return isOneOf(n, {"optgroup", "hr"});
        if (isOneOf(name.c_str(), {"rb", "rt", "rp"}))
            return isOneOf(n, {"rb", "rt", "rtc", "rp"});
        if (name == "rtc")
            return isOneOf(n, {"rb", "rtc"});
        if (name == "tr")
            return isOneOf(n, {"tr", "tbody", "thead", "tfoot"});
        if (name == "td" || name == "th")
            return isOneOf(n, {"td", "th", "tr", "tbody", "thead", "tfoot"});
        if (isOneOf(name.c_str(), {"thead", "tbody", "tfoot"}))
            return isOneOf(n, {"tbody", "thead", "tfoot"});
        return false;
    }

    // Where the tokens go on after the element whose start tag of that name ends before `at`:
    // after its end tag (the elements of its name within it counted); before a start tag that
    // ends it by the HTML rules, unless it stands within a list, table or the like of the
    // element's own; before the end tag of an element open around it; at their end when none
    // comes.
    std::size_t afterHiddenElement(std::string_view tokens, std::size_t at, const std::string& name) const
    {
        std::map<std::string, int> within;
        // The elements within it that keep a start tag from ending it: a table's parts are
        // held only by a table of their own.
        const bool tablePart = isOneOf(name.c_str(), {"tr", "td", "th", "thead", "tbody", "tfoot"});
        const auto nested = [&] {
            for (const char* container : {"table", "ul", "ol", "dl", "menu", "dir", "td", "th", "caption", "select",
                                          "datalist", "object", "button", "template"}) {
                if (openCount(within, container) > 0)
                    return true;
                if (tablePart)
                    return false;
            }
            return false;
        };
        while ((at = tokens.find('<', at)) != std::string_view::npos) {
            const std::size_t from = at;
            const sTag read = readTag(tokens, at);
            at = read.after;
            const std::string& next = read.name;
            if (next.empty() || next[0] == '!')
                continue;
            if (!read.endTag) {
                if (!nested() && startEnds(name, next))
                    return from;
                if (!isEmptyElement(next))
                    countOpen(within, next, 1, name);
                continue;
            }
            if (openCount(within, next) > 0) {
                countOpen(within, next, -1);
            } else if (next == name) {
                return at;
            } else if (next != "body" && next != "html" && openCount(mOpenAround, next) > 0) {
                return from;
            }
        }
        return tokens.size();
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
    // The row whose cells want a tab not yet written.
    xmlNode* mTabbedRow = nullptr;
    xmlNode* const mCutElement;
    const std::string_view mUnread;
    // The elements open where the flat text is read, by name: those of the tree around the cut
    // and those the flat text opened and has not closed.
    std::map<std::string, int> mOpenAround;
};

void initialiseParser()
{
    // The library's own set-up, once and not on two threads at once; never cleaned up, as the
    // web engine may use the library too.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// The tree's start of an element, within the depth the parser is held to: deeper, the parse
// stops (the text read so far stays), and tells where (its context's private data).
void startElementWithinDepth(void* userData, const xmlChar* name, const xmlChar** attributes)
{
    auto* context = static_cast<htmlParserCtxtPtr>(userData);
    if (context->nodeNr >= MAX_DEPTH) {
        auto* cut = static_cast<sDepthCut*>(context->_private);
        cut->element = context->node;
        cut->at = xmlByteConsumed(context);
        xmlStopParser(context);
        return;
    }
    xmlSAX2StartElement(userData, name, attributes);
}

} // namespace htmlText

std::string textOfHTML(const std::string& html, bool* cut)
{
    htmlText::initialiseParser();
    if (cut != nullptr)
        *cut = html.size() > htmlText::MAX_DOCUMENT_BYTES;
    std::string document = withBrowserTokens(htmlText::documentText(htmlText::bytesRead(html)), htmlText::ATTRIBUTES_READ);
    if (document.empty())
        return {};
    // The parser reads text that has no markup left it could read otherwise than a browser, in
    // UTF-8, whatever a meta element says. No bound on the length of a text (the document's is
    // bounded): the one on depth is held by the tree's start of an element. No network, no
    // messages on the error output.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                        HTML_PARSE_IGNORE_ENC | XML_PARSE_HUGE;
    htmlParserCtxtPtr context = htmlNewParserCtxt();
    if (context == nullptr) {
        if (cut != nullptr)
            *cut = true;
        return {};
    }
    htmlText::sDepthCut depthCut;
    context->_private = &depthCut;
    context->sax->startElement = htmlText::startElementWithinDepth;
    xmlDoc* parsed = htmlCtxtReadMemory(context, document.data(), static_cast<int>(document.size()), nullptr,
                                        "UTF-8", options);
    // Past the bound on depth the tokens are read from the start tag the parser stopped in (the
    // last "<" before where it was: none stands in a value or a text); else none is needed.
    bool readFlat = false;
    if (depthCut.at > 0 && static_cast<std::size_t>(depthCut.at) <= document.size()) {
        const std::size_t start = document.rfind('<', static_cast<std::size_t>(depthCut.at) - 1);
        readFlat = start != std::string::npos;
        document = readFlat ? document.substr(start) : std::string();
    } else {
        std::string().swap(document);
    }
    std::string text;
    if (parsed != nullptr) {
        text = htmlText::TextWalk(depthCut, document).read(parsed);
        xmlFreeDoc(parsed);
    }
    // A parse that stopped otherwise than at the bound on depth (out of memory, say) left the
    // rest of the document unread; past that bound it was read as flat text.
    if (cut != nullptr && (parsed == nullptr || (context->disableSAX != 0 && !readFlat)))
        *cut = true;
    htmlFreeParserCtxt(context);
    return text;
}

} // namespace zebPlatform
