#include "Platform/Web/HTMLAnchorScanner.h"

#include "Platform/UTF8.h"

#include <cctype>
#include <cstdint>

namespace zebPlatform {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool startsWithNoCase(const std::string& text, std::size_t at, const char* word)
{
    for (std::size_t i = 0; word[i] != 0; ++i)
        if (at + i >= text.size() || lower(text[at + i]) != word[i])
            return false;
    return true;
}

// A decoded character reference: what is no character becomes U+FFFD.
void appendReference(std::string& out, std::uint32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    appendUTF8(out, char32_t(code));
}

// The attribute value with the common named and the numeric character references decoded.
std::string decodeReferences(const std::string& text)
{
    static const struct
    {
        const char* name;
        char value;
    } named[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        bool done = false;
        for (const auto& n : named) {
            if (text.compare(i + 1, std::char_traits<char>::length(n.name), n.name) == 0) {
                out += n.value;
                i += 1 + std::char_traits<char>::length(n.name);
                done = true;
                break;
            }
        }
        if (!done && i + 2 < text.size() && text[i + 1] == '#') {
            std::size_t j = i + 2;
            const bool hexadecimal = j < text.size() && (text[j] == 'x' || text[j] == 'X');
            if (hexadecimal)
                ++j;
            std::uint32_t code = 0;
            std::size_t digits = 0;
            while (j < text.size() && digits < 8 &&
                   (hexadecimal ? std::isxdigit(static_cast<unsigned char>(text[j])) != 0
                                : std::isdigit(static_cast<unsigned char>(text[j])) != 0)) {
                const char c = text[j];
                const std::uint32_t digit =
                    std::isdigit(static_cast<unsigned char>(c)) != 0 ? std::uint32_t(c - '0') : std::uint32_t(lower(c) - 'a' + 10);
                code = code * (hexadecimal ? 16 : 10) + digit;
                ++j;
                ++digits;
            }
            if (digits > 0) {
                if (j < text.size() && text[j] == ';')
                    ++j;
                appendReference(out, code);
                i = j;
                done = true;
            }
        }
        if (!done)
            out += text[i++];
    }
    return out;
}

// Reads the attributes of a tag from `at` (after its name) to its ">", answering the value of
// the first one named `wanted`; `at` ends after the tag.
std::optional<std::string> readAttributes(const std::string& html, std::size_t& at, const char* wanted)
{
    std::optional<std::string> found;
    const std::size_t n = html.size();
    while (at < n) {
        while (at < n && (isSpace(html[at]) || html[at] == '/'))
            ++at;
        if (at >= n)
            break;
        if (html[at] == '>') {
            ++at;
            break;
        }
        const std::size_t nameStart = at;
        while (at < n && !isSpace(html[at]) && html[at] != '>' && html[at] != '=' && html[at] != '/')
            ++at;
        // A lone "=" or other stray character still moves the scan on.
        if (at == nameStart)
            ++at;
        std::string name = html.substr(nameStart, at - nameStart);
        for (char& c : name)
            c = lower(c);
        std::size_t look = at;
        while (look < n && isSpace(html[look]))
            ++look;
        std::optional<std::string> value;
        if (look < n && html[look] == '=') {
            at = look + 1;
            while (at < n && isSpace(html[at]))
                ++at;
            if (at < n && (html[at] == '"' || html[at] == '\'')) {
                const char quote = html[at++];
                const std::size_t end = html.find(quote, at);
                const std::size_t stop = end == std::string::npos ? n : end;
                value = html.substr(at, stop - at);
                at = end == std::string::npos ? n : end + 1;
            } else {
                const std::size_t valueStart = at;
                while (at < n && !isSpace(html[at]) && html[at] != '>')
                    ++at;
                value = html.substr(valueStart, at - valueStart);
            }
        }
        if (!found && name == wanted)
            found = value ? decodeReferences(*value) : std::string();
    }
    return found;
}

// Skips the raw text of a script or style element up to its end tag.
void skipRawText(const std::string& html, std::size_t& at, const char* endTag)
{
    while (at < html.size()) {
        const std::size_t lt = html.find("</", at);
        if (lt == std::string::npos) {
            at = html.size();
            return;
        }
        if (startsWithNoCase(html, lt + 2, endTag)) {
            at = lt + 2;
            return;
        }
        at = lt + 2;
    }
}

// A piece of markup: a comment, an end tag, a declaration or processing instruction, or a start
// tag with its href; NONE where a "<" opens no markup.
struct sTag
{
    enum class Kind
    {
        NONE,
        COMMENT,
        END,
        OTHER,
        START
    } kind = Kind::NONE;
    std::string name; // in lower case
    std::optional<std::string> href;
};

// Skips an element's text and its end tag.
void skipElementText(const std::string& html, std::size_t& at, const char* name)
{
    skipRawText(html, at, name);
    const std::size_t end = html.find('>', at);
    at = end == std::string::npos ? html.size() : end + 1;
}

std::string lowerName(const std::string& html, std::size_t from, std::size_t& at)
{
    at = from;
    while (at < html.size() && std::isalnum(static_cast<unsigned char>(html[at])) != 0)
        ++at;
    std::string name = html.substr(from, at - from);
    for (char& c : name)
        c = lower(c);
    return name;
}

// Reads the markup from just after its "<" (`at`) to just after its end (where `at` ends), the
// attributes of a start tag and the raw text of a script or style element with it.
sTag readTag(const std::string& html, std::size_t& at)
{
    sTag tag;
    const std::size_t n = html.size();
    if (html.compare(at, 3, "!--") == 0) {
        const std::size_t end = html.find("-->", at + 3);
        at = end == std::string::npos ? n : end + 3;
        tag.kind = sTag::Kind::COMMENT;
        return tag;
    }
    if (at < n && (html[at] == '/' || html[at] == '!' || html[at] == '?')) {
        tag.kind = html[at] == '/' ? sTag::Kind::END : sTag::Kind::OTHER;
        std::size_t nameEnd = at;
        tag.name = lowerName(html, at + 1, nameEnd);
        const std::size_t end = html.find('>', at);
        at = end == std::string::npos ? n : end + 1;
        return tag;
    }
    const std::size_t nameStart = at;
    tag.name = lowerName(html, nameStart, at);
    if (tag.name.empty())
        return tag;
    tag.kind = sTag::Kind::START;
    tag.href = readAttributes(html, at, "href");
    if (tag.name == "script" || tag.name == "style")
        skipElementText(html, at, tag.name.c_str());
    return tag;
}

} // namespace

std::vector<std::optional<std::string>> scanHTMLAnchors(const std::string& html)
{
    std::vector<std::optional<std::string>> anchors;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t lt = html.find('<', at);
        if (lt == std::string::npos)
            break;
        at = lt + 1;
        const sTag tag = readTag(html, at);
        if (tag.kind == sTag::Kind::START && tag.name == "a")
            anchors.push_back(tag.href);
    }
    return anchors;
}

} // namespace zebPlatform
