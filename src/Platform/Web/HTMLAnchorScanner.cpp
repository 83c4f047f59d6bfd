#include "Platform/Web/HTMLAnchorScanner.h"

#include "Platform/UTF8.h"

#include <algorithm>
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

// Elements that stand as blocks of their own.
bool isBlock(const std::string& name)
{
    static const char* const blocks[] = {"p",  "div", "h1", "h2", "h3", "h4",         "h5",     "h6",    "ul",     "ol",
                                         "li", "dl",  "dt", "dd", "tr", "table",      "blockquote", "pre", "section",
                                         "article", "header", "footer", "hr", "address"};
    for (const char* block : blocks)
        if (name == block)
            return true;
    return false;
}

} // namespace

std::string textOfHTML(const std::string& html)
{
    std::string out;
    // What comes before the next word: 0 nothing, 1 a blank, 2 a line break, 3 an empty line.
    int pending = 0;
    const auto separate = [&](int wanted) { pending = std::max(pending, wanted); };
    const auto put = [&](const std::string& text) {
        for (const char c : text) {
            if (isSpace(c)) {
                separate(1);
                continue;
            }
            if (!out.empty())
                out += pending >= 3 ? "\n\n" : pending == 2 ? "\n" : pending == 1 ? " " : "";
            pending = 0;
            out += c;
        }
    };
    std::size_t at = 0;
    const std::size_t n = html.size();
    while (at < n) {
        const std::size_t lt = html.find('<', at);
        put(decodeReferences(html.substr(at, (lt == std::string::npos ? n : lt) - at)));
        if (lt == std::string::npos)
            break;
        at = lt + 1;
        if (html.compare(at, 3, "!--") == 0) {
            const std::size_t end = html.find("-->", at + 3);
            at = end == std::string::npos ? n : end + 3;
            continue;
        }
        const bool closing = at < n && html[at] == '/';
        if (at < n && (closing || html[at] == '!' || html[at] == '?')) {
            const std::size_t nameStart = at + 1;
            std::size_t nameEnd = nameStart;
            while (nameEnd < n && std::isalnum(static_cast<unsigned char>(html[nameEnd])) != 0)
                ++nameEnd;
            std::string name = html.substr(nameStart, nameEnd - nameStart);
            for (char& c : name)
                c = lower(c);
            if (closing)
                separate(name == "li" ? 2 : isBlock(name) ? 3 : 0);
            const std::size_t end = html.find('>', at);
            at = end == std::string::npos ? n : end + 1;
            continue;
        }
        const std::size_t nameStart = at;
        while (at < n && std::isalnum(static_cast<unsigned char>(html[at])) != 0)
            ++at;
        if (at == nameStart) {
            put("<"); // a "<" that opens no tag
            continue;
        }
        std::string name = html.substr(nameStart, at - nameStart);
        for (char& c : name)
            c = lower(c);
        readAttributes(html, at, "");
        if (name == "script" || name == "style" || name == "title") {
            skipRawText(html, at, name.c_str());
            const std::size_t end = html.find('>', at);
            at = end == std::string::npos ? n : end + 1;
        } else if (name == "br") {
            separate(2);
        } else if (name == "li") {
            separate(2);
            put("\u2022");
            separate(1);
        } else if (isBlock(name)) {
            separate(3);
        }
    }
    return out;
}

std::vector<std::optional<std::string>> scanHTMLAnchors(const std::string& html)
{
    std::vector<std::optional<std::string>> anchors;
    std::size_t at = 0;
    const std::size_t n = html.size();
    while (at < n) {
        const std::size_t lt = html.find('<', at);
        if (lt == std::string::npos)
            break;
        at = lt + 1;
        if (html.compare(at, 3, "!--") == 0) {
            const std::size_t end = html.find("-->", at + 3);
            at = end == std::string::npos ? n : end + 3;
            continue;
        }
        if (at < n && (html[at] == '/' || html[at] == '!' || html[at] == '?')) {
            const std::size_t end = html.find('>', at);
            at = end == std::string::npos ? n : end + 1;
            continue;
        }
        const std::size_t nameStart = at;
        while (at < n && std::isalnum(static_cast<unsigned char>(html[at])) != 0)
            ++at;
        if (at == nameStart)
            continue; // a "<" that opens no tag
        std::string name = html.substr(nameStart, at - nameStart);
        for (char& c : name)
            c = lower(c);
        std::optional<std::string> href = readAttributes(html, at, "href");
        if (name == "a")
            anchors.push_back(href);
        else if (name == "script" || name == "style")
            skipRawText(html, at, name.c_str());
    }
    return anchors;
}

} // namespace zebPlatform
