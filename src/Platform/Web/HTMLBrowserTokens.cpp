#include "Platform/Web/HTMLBrowserTokens.h"

#include "Platform/UTF8.h"
#include "Platform/Web/HTMLNamedReferences.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zebPlatform {

namespace htmlBrowserTokens {

// The longest name a reference has, and the longest an older page may write without ";".
constexpr std::size_t LONGEST_NAME = 31;
constexpr std::size_t LONGEST_NAME_WITHOUT_SEMICOLON = 6;
// libxml2 reads at most this much of a tag name.
constexpr std::size_t LONGEST_PARSER_NAME = 100;

constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";

bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f';
}

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAlnum(char c)
{
    return isAlpha(c) || isDigit(c);
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word)
{
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i])
            return false;
    return true;
}

// Line ends as browsers read them before their tokenizer: CR LF and a lone CR are one LF.
std::string withLineFeeds(const std::string& text)
{
    if (text.find('\r') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

// What a numeric reference stands for in a browser: no character is U+FFFD, 128 to 159 the
// windows-1252 characters of those bytes.
char32_t browserCodePoint(std::uint32_t code)
{
    static const std::uint16_t windows1252[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    if (code >= 0x80 && code <= 0x9F)
        return windows1252[code - 0x80];
    return char32_t(code);
}

// Reads the character reference at `at` (its "&") as a browser does, in an attribute's value
// or not, appending the characters it stands for to `out`; `at` ends after it. False (nothing
// read) where the "&" begins none and is a character of its own.
bool readReference(std::string_view in, std::size_t& at, bool inAttribute, std::string& out)
{
    const std::size_t n = in.size();
    std::size_t j = at + 1;
    if (j < n && in[j] == '#') {
        ++j;
        const bool hexadecimal = j < n && (in[j] == 'x' || in[j] == 'X');
        if (hexadecimal)
            ++j;
        const std::size_t digits = j;
        std::uint32_t code = 0;
        while (j < n && (hexadecimal ? isHexDigit(in[j]) : isDigit(in[j]))) {
            const std::uint32_t digit = isDigit(in[j]) ? std::uint32_t(in[j] - '0') : std::uint32_t(lower(in[j]) - 'a' + 10);
            // Past the last code point the value stays there: it is no character whatever follows.
            code = code > 0x10FFFF ? code : code * (hexadecimal ? 16 : 10) + digit;
            ++j;
        }
        if (j == digits)
            return false;
        if (j < n && in[j] == ';')
            ++j;
        appendUTF8(out, browserCodePoint(code));
        at = j;
        return true;
    }
    // The longest name of the table the text goes on with: a name with its ";", else the
    // longest of the names older pages wrote without it ("&copy2026", "&notit;" is "&not" "it;").
    std::size_t end = j;
    while (end < n && end - j <= LONGEST_NAME && isAlnum(in[end]))
        ++end;
    char32_t first = 0;
    char32_t second = 0;
    if (end > j && end < n && in[end] == ';' && htmlNamedReference(in.substr(j, end - j), first, second)) {
        at = end + 1;
    } else {
        std::size_t length = std::min(end - j, LONGEST_NAME_WITHOUT_SEMICOLON);
        while (length > 0 && !htmlNamedReference(in.substr(j, length), first, second, true))
            --length;
        if (length == 0)
            return false;
        // In a value, such a name before a letter, a digit or "=" is left as it stands: the
        // "&copy=1" of an address.
        const std::size_t after = j + length;
        if (inAttribute && after < n && (isAlnum(in[after]) || in[after] == '='))
            return false;
        at = after;
    }
    appendUTF8(out, first);
    if (second != 0)
        appendUTF8(out, second);
    return true;
}

// Text as the parser reads it back: markup characters as references.
void appendEscaped(std::string& out, std::string_view text, bool inAttribute)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += inAttribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
}

// A character of a tag's or an attribute's name, as a browser reads it.
void appendNameCharacter(std::string& name, char c)
{
    if (c == 0)
        name += REPLACEMENT;
    else
        name += lower(c);
}

// An element's name as the parser reads it whole: another character is "-" (such an element
// is one the parser does not know either way), and it is cut where the parser cuts it.
std::string parserElementName(std::string_view name)
{
    std::string out(name.substr(0, LONGEST_PARSER_NAME));
    for (char& c : out)
        if (!(isAlnum(c) || c == '_' || c == ':' || c == '.' || c == '-'))
            c = '-';
    return out;
}

// How an element's text is read after its start tag.
enum class Content
{
    MARKUP,
    RAW,              // text up to its end tag
    RAW_WITH_REFERENCES,
    SCRIPT,           // text up to its end tag, but not one within an escaped "<script>"
    ALL_TEXT,         // all that follows is text
};

Content contentOf(std::string_view name)
{
    for (const char* raw : {"style", "xmp", "iframe", "noembed", "noframes"})
        if (name == raw)
            return Content::RAW;
    if (name == "title" || name == "textarea")
        return Content::RAW_WITH_REFERENCES;
    if (name == "script")
        return Content::SCRIPT;
    if (name == "plaintext")
        return Content::ALL_TEXT;
    return Content::MARKUP;
}

struct sAttribute
{
    std::string name;
    std::string value;
};

struct sTag
{
    bool end = false;
    std::string name;
    std::vector<sAttribute> attributes;
};

class Tokenizer
{
public:
    Tokenizer(std::string text, std::span<const std::string_view> kept) : mIn(std::move(text)), mKept(kept)
    {
        mOut.reserve(mIn.size() + mIn.size() / 8);
    }

    std::string run()
    {
        const std::size_t n = mIn.size();
        while (mAt < n) {
            const std::size_t special = mIn.find_first_of(std::string_view("&<>\0", 4), mAt);
            const std::size_t stop = special == std::string::npos ? n : special;
            mOut.append(mIn, mAt, stop - mAt);
            mAt = stop;
            if (mAt >= n)
                break;
            switch (mIn[mAt]) {
            case '&':
                reference();
                break;
            case '<':
                tagOpen();
                break;
            case '>':
                mOut += "&gt;";
                ++mAt;
                break;
            default:
                // A browser's tree leaves NUL out of the text.
                ++mAt;
            }
        }
        return std::move(mOut);
    }

private:
    // At a "&" of text.
    void reference()
    {
        std::string decoded;
        if (readReference(mIn, mAt, false, decoded)) {
            appendEscaped(mOut, decoded, false);
        } else {
            mOut += "&amp;";
            ++mAt;
        }
    }

    // At a "<".
    void tagOpen()
    {
        const std::size_t n = mIn.size();
        const std::size_t next = mAt + 1;
        if (next < n && mIn[next] == '!') {
            if (mIn.compare(next + 1, 2, "--") == 0)
                comment(next + 3);
            else
                bogusComment(next + 1);
        } else if (next < n && mIn[next] == '/') {
            if (next + 1 < n && isAlpha(mIn[next + 1])) {
                mAt = next + 1;
                tag(true);
            } else if (next + 1 < n && mIn[next + 1] == '>') {
                mAt = next + 2;
            } else if (next + 1 < n) {
                bogusComment(next + 1);
            } else {
                mOut += "&lt;/";
                mAt = n;
            }
        } else if (next < n && isAlpha(mIn[next])) {
            mAt = next;
            tag(false);
        } else if (next < n && mIn[next] == '?') {
            bogusComment(next);
        } else {
            mOut += "&lt;";
            mAt = next;
        }
    }

    // From just after "<!--": it ends at "-->" or "--!>", or at once as "<!-->" and "<!--->".
    void comment(std::size_t from)
    {
        const std::size_t n = mIn.size();
        std::size_t end = n;
        if (from < n && mIn[from] == '>') {
            end = from + 1;
        } else if (mIn.compare(from, 2, "->") == 0) {
            end = from + 2;
        } else {
            // "--!>" is looked for only before the first "-->" (the two never overlap): a
            // comment costs its own length, not the rest of the document's.
            const std::size_t dashes = mIn.find("-->", from);
            const std::size_t bang = std::string_view(mIn).substr(0, dashes).find("--!>", from);
            if (bang != std::string::npos)
                end = bang + 4;
            else if (dashes != std::string::npos)
                end = dashes + 3;
        }
        mOut += "<!---->";
        mAt = end;
    }

    // Up to the first ">".
    void bogusComment(std::size_t from)
    {
        const std::size_t end = mIn.find('>', from);
        mOut += "<!---->";
        mAt = end == std::string::npos ? mIn.size() : end + 1;
    }

    // At the tag's name.
    void tag(bool end)
    {
        sTag tag;
        tag.end = end;
        if (!readTag(tag))
            return;
        if (tag.end) {
            mOut += tag.name == "br" ? "<br>" : "</" + parserElementName(tag.name) + ">";
            return;
        }
        mOut += '<';
        mOut += parserElementName(tag.name);
        std::vector<std::string_view> written;
        for (const sAttribute& attribute : tag.attributes) {
            bool seen = false;
            for (const std::string_view name : written)
                seen = seen || name == attribute.name;
            // The first of the same name counts, and only the names kept.
            if (seen || std::find(mKept.begin(), mKept.end(), attribute.name) == mKept.end())
                continue;
            written.push_back(attribute.name);
            mOut += ' ';
            mOut += attribute.name;
            mOut += "=\"";
            appendEscaped(mOut, attribute.value, true);
            mOut += '"';
        }
        mOut += '>';
        const Content content = contentOf(tag.name);
        if (content != Content::MARKUP)
            text(tag.name, content);
    }

    // Reads a tag from its name (at mAt) to after its ">"; false when the document ends within
    // it (mAt at the end).
    bool readTag(sTag& tag)
    {
        enum class State
        {
            NAME,
            BEFORE_ATTRIBUTE,
            ATTRIBUTE,
            AFTER_ATTRIBUTE,
            BEFORE_VALUE,
            QUOTED_VALUE,
            VALUE,
        };
        const std::size_t n = mIn.size();
        State state = State::NAME;
        char quote = 0;
        std::size_t& i = mAt;
        while (i < n) {
            const char c = mIn[i];
            // A ">" ends the tag wherever it stands but in a quoted value.
            if (c == '>' && state != State::QUOTED_VALUE) {
                ++i;
                return true;
            }
            switch (state) {
            case State::NAME:
                if (isWhitespace(c) || c == '/')
                    state = State::BEFORE_ATTRIBUTE;
                else
                    appendNameCharacter(tag.name, c);
                ++i;
                break;
            case State::BEFORE_ATTRIBUTE:
                // A "/" that no ">" follows stands between attributes as a blank does; any
                // other character, "=" too, begins a name.
                if (!isWhitespace(c) && c != '/') {
                    tag.attributes.push_back({});
                    appendNameCharacter(tag.attributes.back().name, c);
                    state = State::ATTRIBUTE;
                }
                ++i;
                break;
            case State::ATTRIBUTE:
                if (isWhitespace(c))
                    state = State::AFTER_ATTRIBUTE;
                else if (c == '/')
                    state = State::BEFORE_ATTRIBUTE;
                else if (c == '=')
                    state = State::BEFORE_VALUE;
                else
                    appendNameCharacter(tag.attributes.back().name, c);
                ++i;
                break;
            case State::AFTER_ATTRIBUTE:
                if (c == '=') {
                    state = State::BEFORE_VALUE;
                    ++i;
                } else if (isWhitespace(c)) {
                    ++i;
                } else {
                    state = State::BEFORE_ATTRIBUTE;
                }
                break;
            case State::BEFORE_VALUE:
                if (c == '"' || c == '\'') {
                    quote = c;
                    state = State::QUOTED_VALUE;
                    ++i;
                } else if (isWhitespace(c)) {
                    ++i;
                } else {
                    state = State::VALUE;
                }
                break;
            case State::QUOTED_VALUE:
            case State::VALUE: {
                std::string& value = tag.attributes.back().value;
                if (state == State::QUOTED_VALUE ? c == quote : isWhitespace(c)) {
                    state = State::BEFORE_ATTRIBUTE;
                    ++i;
                } else if (c != '&' || !readReference(mIn, i, true, value)) {
                    if (c == 0)
                        value += REPLACEMENT;
                    else
                        value += c;
                    ++i;
                }
                break;
            }
            }
        }
        return false;
    }

    // Whether an end tag of the element `name` begins at `at` ("</name" and then a blank, "/"
    // or ">").
    bool isEndTagOf(std::size_t at, std::string_view name) const
    {
        if (mIn.compare(at, 2, "</") != 0 || !startsWithNoCase(mIn, at + 2, name))
            return false;
        const std::size_t after = at + 2 + name.size();
        return after < mIn.size() && (isWhitespace(mIn[after]) || mIn[after] == '/' || mIn[after] == '>');
    }

    // Where a script's text ends: at its end tag, but not at one inside "<!--<script>" that
    // is still open (as a browser reads a script).
    std::size_t scriptEnd(std::size_t from) const
    {
        enum class Escape
        {
            NONE,
            ESCAPED,
            DOUBLE,
        };
        const std::size_t n = mIn.size();
        Escape escape = Escape::NONE;
        // Dashes just before, in an escaped part: "-->" (or "<!--->") ends it.
        std::size_t dashes = 0;
        const auto isTagOf = [this, n](std::size_t at, std::string_view open) {
            const std::size_t after = at + open.size();
            return startsWithNoCase(mIn, at, open) && after < n &&
                   (isWhitespace(mIn[after]) || mIn[after] == '/' || mIn[after] == '>');
        };
        for (std::size_t i = from; i < n;) {
            if (escape != Escape::DOUBLE && isEndTagOf(i, "script"))
                return i;
            const char c = mIn[i];
            if (escape == Escape::NONE) {
                if (mIn.compare(i, 4, "<!--") == 0) {
                    escape = Escape::ESCAPED;
                    dashes = 2;
                    i += 4;
                    continue;
                }
            } else if (c == '-') {
                ++dashes;
                ++i;
                continue;
            } else if (c == '>' && dashes >= 2) {
                escape = Escape::NONE;
            } else if (escape == Escape::ESCAPED && isTagOf(i, "<script")) {
                escape = Escape::DOUBLE;
                i += 7;
                dashes = 0;
                continue;
            } else if (escape == Escape::DOUBLE && isTagOf(i, "</script")) {
                escape = Escape::ESCAPED;
                i += 8;
                dashes = 0;
                continue;
            }
            dashes = 0;
            ++i;
        }
        return n;
    }

    // The text of an element read as text up to its end tag (or to the document's end), written
    // as text; mAt ends at that end tag.
    void text(const std::string& name, Content content)
    {
        const std::size_t n = mIn.size();
        std::size_t end = n;
        if (content == Content::SCRIPT) {
            end = scriptEnd(mAt);
        } else if (content != Content::ALL_TEXT) {
            for (std::size_t lt = mIn.find("</", mAt); lt != std::string::npos; lt = mIn.find("</", lt + 1)) {
                if (isEndTagOf(lt, name)) {
                    end = lt;
                    break;
                }
            }
        }
        while (mAt < end) {
            const char c = mIn[mAt];
            if (c == '&' && content == Content::RAW_WITH_REFERENCES) {
                std::string decoded;
                if (readReference(std::string_view(mIn).substr(0, end), mAt, false, decoded)) {
                    appendEscaped(mOut, decoded, false);
                    continue;
                }
            }
            if (c == 0)
                mOut += REPLACEMENT;
            else if (c == '&' || c == '<' || c == '>')
                appendEscaped(mOut, std::string_view(&c, 1), false);
            else
                mOut += c;
            ++mAt;
        }
    }

    const std::string mIn;
    const std::span<const std::string_view> mKept;
    std::string mOut;
    std::size_t mAt = 0;
};

} // namespace htmlBrowserTokens

std::string withBrowserTokens(const std::string& document, std::span<const std::string_view> kept)
{
    return htmlBrowserTokens::Tokenizer(htmlBrowserTokens::withLineFeeds(document), kept).run();
}

} // namespace zebPlatform
