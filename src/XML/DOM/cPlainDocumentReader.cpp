/*
 * Builds a Xerces document directly from UTF-8 bytes in one forward pass, for documents made of
 * tags, attributes, text and simple references. A quick scan turns away most others first; then
 * cReader moves a cursor over the bytes and creates each node as soon as its markup is read. Open
 * elements and namespace bindings are kept as two stacks that shrink together at an end tag.
 * Whatever the reader does not handle, well-formed or not, throws cNotPlain; the half-built
 * document is then released and the caller gets null. Null therefore means "not read here", not
 * "malformed".
 */
#include "XML/DOM/cPlainDocumentReader.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "XML/DOM/XMLFastPath.h"

#if ZEB_XML_FAST_PATH

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMAttrNSImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementNSImpl.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "XML/DOM/XMLMemory.h"
#include "XML/DOM/XMLNodeLinks.h"
#include "XML/DOM/cDOMParser.h"

#endif

namespace zebXML {

#if ZEB_XML_FAST_PATH

namespace {

// Thrown where the document stops being plain: the library's parser reads it instead.
struct cNotPlain
{
};

// declare() refuses a document that binds either of these two names itself; build() gives them to
// attributes with the prefixes xml and xmlns.
const XMLCh XML_URI[] = u"http://www.w3.org/XML/1998/namespace";
const XMLCh XMLNS_URI[] = u"http://www.w3.org/2000/xmlns/";
const XMLCh NO_PREFIX[] = u"";

// The colon is left out on purpose: name() treats it separately to find the prefix. Bytes from
// 0x80 up fail too, so a name with other letters makes the document not plain.
bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNamePart(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// A carriage return is XML white space too, but needs line-end normalisation, so it is not
// accepted here and skipSpace() refuses it.
bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The ASCII bytes that stand for themselves in text: all printable ones but for '<', '&' and
// ']' (which may begin "]]>"), and tab and line feed.
struct cTextBytes
{
    constexpr cTextBytes()
    {
        for (int c = 0x20; c < 0x7F; ++c)
            plain[c] = c != '<' && c != '&' && c != ']';
        plain[static_cast<unsigned char>('\t')] = true;
        plain[static_cast<unsigned char>('\n')] = true;
    }
    bool plain[0x100] = {};
};
// One entry for each possible byte value, so text() can index it with a byte without a range test.
constexpr cTextBytes TEXT_BYTES;

// A name in the document's bytes, with the place of its colon (0 for none).
struct cName
{
    // Points into the document's bytes and is not terminated; the bytes have to outlive the name.
    const unsigned char* begin = nullptr;
    std::size_t length = 0;
    // 0 can stand for "none" because a name cannot begin with a colon. In "a:b" it is 1.
    std::size_t colon = 0;

    bool is(const char* ascii) const { return std::strlen(ascii) == length && std::memcmp(begin, ascii, length) == 0; }
    bool prefixIs(const char* ascii) const
    {
        return colon != 0 && std::strlen(ascii) == colon && std::memcmp(begin, ascii, colon) == 0;
    }
    bool operator==(const cName& other) const
    {
        return length == other.length && std::memcmp(begin, other.begin, length) == 0;
    }
};

// An attribute as read, its value normalised into the reader's value buffer.
struct cStagedAttribute
{
    cName name;
    // An offset and not a pointer, since the value buffer may move while later attributes are
    // added to it.
    std::size_t value = 0;
    std::size_t length = 0;
    // Its namespace name, once its element's declarations are known; null for none.
    const XMLCh* uri = nullptr;
};

// One namespace declaration in force. An empty prefix stands for the default namespace, and an
// empty uri for a default namespace that was switched off.
struct cBinding
{
    std::string prefix;
    std::u16string uri;
};

struct cOpenElement
{
    xercesc::DOMElement* element;
    cName name;
    // The size of the binding stack before this element's own declarations; endTag() cuts the
    // stack back to it.
    std::size_t bindings;
};

// Reads one document, once: the cursor is not reset. The open elements keep names that point into
// the bytes, so the bytes must stay in place until read() returns.
class cReader
{
public:
    cReader(const unsigned char* bytes, std::size_t count)
        : mAt(bytes)
        , mEnd(bytes + count)
    {
    }

    void read(xercesc::DOMDocumentImpl* document, const XMLCh* systemId)
    {
        mDocument = document;
        // As the library's parser sets a document up, and its declaration's findings.
        document->setErrorChecking(false);
        document->setDocumentURI(systemId);
        document->setInputEncoding(u"UTF-8");
        // A UTF-8 byte-order mark is stepped over; the declaration, if there is one, must follow
        // directly.
        if (mEnd - mAt >= 3 && mAt[0] == 0xEF && mAt[1] == 0xBB && mAt[2] == 0xBF)
            mAt += 3;
        declaration();
        skipSpace();
        if (mAt == mEnd || *mAt != '<')
            throw cNotPlain();
        startTag();
        // text() returns with the cursor on a '<', so mAt[0] needs no test here. A '<' that is the
        // last byte falls to startTag(), where name() refuses it. For a root such as <a/> nothing
        // is open and the loop does not run.
        while (!mOpen.empty()) {
            text();
            if (mEnd - mAt >= 2 && mAt[1] == '/')
                endTag();
            else if (mEnd - mAt >= 2 && (mAt[1] == '!' || mAt[1] == '?'))
                throw cNotPlain();
            else
                startTag();
        }
        skipSpace();
        // After the root only white space may follow; a second root or stray text ends the
        // attempt.
        if (mAt != mEnd)
            throw cNotPlain();
        document->setErrorChecking(true);
    }

private:
    [[noreturn]] static void notPlain() { throw cNotPlain(); }

    // Answers whether anything was skipped, which callers use where XML demands white space, as
    // between two attributes.
    bool skipSpace()
    {
        const unsigned char* from = mAt;
        while (mAt != mEnd && isSpace(*mAt))
            ++mAt;
        if (mAt != mEnd && *mAt == '\r')
            notPlain();
        return mAt != from;
    }

    void expect(char c)
    {
        if (mAt == mEnd || *mAt != static_cast<unsigned char>(c))
            notPlain();
        ++mAt;
    }

    bool at(const char* ascii) const
    {
        const std::size_t length = std::strlen(ascii);
        // The remaining length is tested first, so that the comparison cannot run past the end.
        // The cursor does not move.
        return static_cast<std::size_t>(mEnd - mAt) >= length && std::memcmp(mAt, ascii, length) == 0;
    }

    // NCName or prefix:NCName, of ASCII only.
    cName name()
    {
        cName read;
        read.begin = mAt;
        if (mAt == mEnd || !isNameStart(*mAt))
            notPlain();
        ++mAt;
        while (mAt != mEnd && (isNamePart(*mAt) || *mAt == ':')) {
            if (*mAt == ':') {
                // A second colon is refused, and so is one without a name start after it: "a:b"
                // passes, while "a:b:c", "a:" and "a:1" do not.
                if (read.colon != 0 || mEnd - mAt < 2 || !isNameStart(mAt[1]))
                    notPlain();
                read.colon = static_cast<std::size_t>(mAt - read.begin);
            }
            ++mAt;
        }
        read.length = static_cast<std::size_t>(mAt - read.begin);
        return read;
    }

    // A quoted value of printable ASCII without references, for the declaration.
    std::string declarationValue()
    {
        skipSpace();
        expect('=');
        skipSpace();
        if (mAt == mEnd || (*mAt != '"' && *mAt != '\''))
            notPlain();
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const unsigned char quote = *mAt++;
        std::string value;
        while (mAt != mEnd && *mAt != quote) {
            if (*mAt < 0x20 || *mAt >= 0x7F || *mAt == '<' || *mAt == '&')
                notPlain();
            value.push_back(static_cast<char>(*mAt++));
        }
        expect(static_cast<char>(quote));
        return value;
    }

    void declaration()
    {
        // The white space after "<?xml" tells a declaration from an instruction whose name merely
        // begins that way. Without a declaration nothing is consumed and the settings made by
        // read() stand.
        if (!at("<?xml") || mEnd - mAt < 6 || !isSpace(mAt[5]))
            return;
        mAt += 5;
        skipSpace();
        if (!at("version"))
            notPlain();
        mAt += 7;
        if (declarationValue() != "1.0")
            notPlain();
        // Remembers whether white space came before the next part. In
        // version="1.0"encoding="UTF-8" it did not, so the part is not taken and the expected '?'
        // fails.
        bool spaced = skipSpace();
        std::u16string encoding;
        if (spaced && at("encoding")) {
            mAt += 8;
            const std::string name = declarationValue();
            // Setting bit 0x20 makes the letters lower case, so "utf-8" and "UTF-8" both pass. The
            // spelling of the document is what gets stored.
            if (name.size() != 5 || (name[0] | 0x20) != 'u' || (name[1] | 0x20) != 't' || (name[2] | 0x20) != 'f'
                || name[3] != '-' || name[4] != '8')
                notPlain();
            encoding.assign(name.begin(), name.end());
            spaced = skipSpace();
        }
        bool standalone = false;
        if (spaced && at("standalone")) {
            mAt += 10;
            const std::string value = declarationValue();
            if (value != "yes" && value != "no")
                notPlain();
            standalone = value == "yes";
            skipSpace();
        }
        expect('?');
        expect('>');
        // Reached only once the whole declaration has been accepted.
        mDocument->setXmlStandalone(standalone);
        mDocument->setXmlVersion(u"1.0");
        mDocument->setXmlEncoding(encoding.c_str());
        mDocument->setInputEncoding(encoding.empty() ? u"UTF-8" : encoding.c_str());
    }

    // One character of two to four bytes, checked to be a well-formed and allowed one; C1
    // controls are left to the library.
    void character(std::u16string& out)
    {
        const unsigned char lead = *mAt;
        unsigned long code = 0;
        int trail = 0;
        // The range allowed for the first trailing byte. Four lead bytes narrow it: 0xE0 and 0xF0
        // to shut out overlong forms, 0xED to shut out surrogates, 0xF4 to shut out codes above
        // 0x10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            code = lead & 0x1F;
            trail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code = lead & 0x0F;
            trail = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            code = lead & 0x07;
            trail = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            notPlain();
        }
        // A character cut off by the end of the input is refused before its trailing bytes are
        // read.
        if (mEnd - mAt <= trail)
            notPlain();
        for (int i = 1; i <= trail; ++i) {
            const unsigned char next = mAt[i];
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
                notPlain();
            // Each trailing byte adds six bits. For 0xE2 0x82 0xAC the code goes from 0x2 to 0x82
            // to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        mAt += trail + 1;
        if (code < 0xA0 || code == 0xFFFE || code == 0xFFFF)
            notPlain();
        unit(out, code);
    }

    static void unit(std::u16string& out, unsigned long code)
    {
        // Codes from 0x10000 up take two units: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D
        // and 0xDE00.
        if (code >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }

    // A character reference or one of the five predefined entities.
    void reference(std::u16string& out)
    {
        ++mAt;
        static const struct
        {
            // The semicolon is part of the name, so "&amp" without one does not match.
            const char* name;
            char16_t unit;
        } PREDEFINED[] = {{"amp;", u'&'}, {"lt;", u'<'}, {"gt;", u'>'}, {"quot;", u'"'}, {"apos;", u'\''}};
        if (mAt != mEnd && *mAt == '#') {
            ++mAt;
            const bool hex = mAt != mEnd && *mAt == 'x';
            if (hex)
                ++mAt;
            unsigned long code = 0;
            int digits = 0;
            for (; mAt != mEnd && *mAt != ';'; ++mAt, ++digits) {
                const unsigned char c = *mAt;
                int value = -1;
                if (c >= '0' && c <= '9')
                    value = c - '0';
                else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                    value = (c | 0x20) - 'a' + 10;
                // Seven digits at most, leading zeros included, so the code cannot overflow: even
                // seven hexadecimal digits fit in 28 bits.
                if (value < 0 || digits >= 7)
                    notPlain();
                code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
            }
            expect(';');
            const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                                 || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
            // Catches "&#;" and "&#x;", which have no digits, and codes that XML 1.0 does not
            // allow, such as 0 or a lone surrogate.
            if (digits == 0 || !allowed)
                notPlain();
            unit(out, code);
            return;
        }
        for (const auto& entity : PREDEFINED)
            if (at(entity.name)) {
                mAt += std::strlen(entity.name);
                out.push_back(entity.unit);
                return;
            }
        notPlain();
    }

    // An attribute value, normalised as for an undeclared attribute: white space characters
    // written as such become spaces, references stay what they stand for.
    void attributeValue()
    {
        if (mAt == mEnd || (*mAt != '"' && *mAt != '\''))
            notPlain();
        const unsigned char quote = *mAt++;
        while (true) {
            if (mAt == mEnd)
                notPlain();
            const unsigned char c = *mAt;
            if (c == quote) {
                ++mAt;
                break;
            }
            if (c == '&') {
                reference(mValues);
            } else if (c == '\t' || c == '\n') {
                // Only white space written as such becomes a space. A line feed given as "&#10;"
                // comes through reference() and stays a line feed.
                mValues.push_back(u' ');
                ++mAt;
            } else if (c < 0x80) {
                if (c < 0x20 || c == 0x7F || c == '<')
                    notPlain();
                mValues.push_back(static_cast<char16_t>(c));
                ++mAt;
            } else {
                character(mValues);
            }
        }
        // The terminator lets the value be passed on as a C string; startTag() leaves it out of
        // the length.
        mValues.push_back(0);
    }

    void text()
    {
        mText.clear();
        while (mAt != mEnd && *mAt != '<') {
            const unsigned char* from = mAt;
            // Runs of ordinary bytes are found first and then widened to 16-bit units in one go;
            // the slower cases below handle one character at a time.
            while (mAt != mEnd && TEXT_BYTES.plain[*mAt])
                ++mAt;
            if (mAt != from) {
                const std::size_t used = mText.size();
                mText.resize(used + static_cast<std::size_t>(mAt - from));
                char16_t* to = mText.data() + used;
                for (const unsigned char* c = from; c != mAt; ++c)
                    *to++ = *c;
            }
            if (mAt == mEnd || *mAt == '<')
                break;
            const unsigned char c = *mAt;
            if (c == '&') {
                reference(mText);
            } else if (c == ']') {
                // "]]>" is not allowed in text, but a single ']' is. As one bracket is taken at a
                // time, "]]]>" is still caught at its second bracket.
                if (at("]]>"))
                    notPlain();
                mText.push_back(u']');
                ++mAt;
            } else if (c >= 0x80) {
                character(mText);
            } else {
                notPlain();
            }
        }
        // Text is read only while an element is open, so the end of the input here means a missing
        // end tag.
        if (mAt == mEnd)
            notPlain();
        // Characters and references up to the next '<' form one text node: "a&lt;b" becomes a
        // single node "a<b". White space alone also makes a node, while nothing between two tags
        // makes none.
        if (!mText.empty()) {
            auto* node = new (mDocument, xercesc::DOMMemoryManager::TEXT_OBJECT)
                xercesc::DOMTextImpl(mDocument, mText.data(), mText.size());
            appendNewChild(mOpen.back().element, node);
        }
    }

    void endTag()
    {
        mAt += 2;
        const cName closed = name();
        skipSpace();
        expect('>');
        const cOpenElement& open = mOpen.back();
        // The names are compared as written, prefix included.
        if (!(closed == open.name))
            notPlain();
        // Drops the declarations of the closed element. This has to come before pop_back(), which
        // ends the life of the entry that "open" refers to.
        mBindings.resize(open.bindings);
        mOpen.pop_back();
    }

    void startTag()
    {
        ++mAt;
        const cName element = name();
        // Both buffers serve one start tag at a time and keep their capacity for the next. The
        // element's name is unaffected, since it points into the document's bytes.
        mAttributes.clear();
        mValues.clear();
        while (true) {
            const bool spaced = skipSpace();
            if (mAt == mEnd)
                notPlain();
            if (*mAt == '/' || *mAt == '>')
                break;
            // White space is needed before every attribute, so a="1"b="2" is refused.
            if (!spaced || mAttributes.size() >= static_cast<std::size_t>(cDOMParser::MAXIMUM_ATTRIBUTES))
                notPlain();
            cStagedAttribute attribute;
            attribute.name = name();
            skipSpace();
            expect('=');
            skipSpace();
            attribute.value = mValues.size();
            attributeValue();
            // The 1 taken off is the terminator. With the values "ab" and "c" the buffer holds 5
            // units; the second value starts at 3 and has length 5 - 1 - 3 = 1.
            attribute.length = mValues.size() - 1 - attribute.value;
            mAttributes.push_back(attribute);
        }
        const bool empty = *mAt == '/';
        if (empty)
            ++mAt;
        expect('>');
        // The new element is not on the stack yet: with MAXIMUM_DEPTH elements open, one more is
        // refused, even an empty one.
        if (mOpen.size() >= static_cast<std::size_t>(cDOMParser::MAXIMUM_DEPTH))
            notPlain();
        build(element, empty);
    }

    // The namespace name bound to a prefix ("" for the default namespace), null for none.
    const XMLCh* bound(const unsigned char* prefix, std::size_t length) const
    {
        // Searched from the newest binding back, so an inner declaration hides an outer one of the
        // same prefix. The answer points into mBindings and holds only until that vector changes.
        for (std::size_t i = mBindings.size(); i-- > 0;)
            if (mBindings[i].prefix.size() == length && std::memcmp(mBindings[i].prefix.data(), prefix, length) == 0)
                return mBindings[i].uri.empty() ? nullptr : mBindings[i].uri.c_str();
        return nullptr;
    }

    void declare(const unsigned char* prefix, std::size_t length, const char16_t* uri)
    {
        const std::string name = length > 0 ? std::string(reinterpret_cast<const char*>(prefix), length) : std::string();
        const std::u16string value(uri);
        // The reserved prefixes and names, and undeclaring a prefix, are the library's to judge.
        if (name == "xml" || name == "xmlns" || value == XML_URI || value == XMLNS_URI || (length > 0 && value.empty()))
            notPlain();
        mBindings.push_back({name, value});
    }

    // The name's units into the name buffer: the whole name, its prefix and its local part,
    // each ending in 0; answers where the three begin.
    struct cUnits
    {
        std::size_t qualified;
        std::size_t prefix;
        std::size_t local;
    };
    cUnits units(const cName& name)
    {
        // For "a:b" the buffer gets "a:b", "a" and "b", each with its 0: they begin at 0, 4 and 6
        // and take 8 units. Without a colon the prefix is an empty string and the local part is
        // the whole name.
        const std::size_t localStart = name.colon != 0 ? name.colon + 1 : 0;
        // Offsets are answered because the buffer may move when the next name is added.
        cUnits at{mNames.size(), 0, 0};
        at.prefix = at.qualified + name.length + 1;
        at.local = at.prefix + name.colon + 1;
        mNames.resize(at.local + name.length - localStart + 1);
        char16_t* to = mNames.data();
        for (std::size_t i = 0; i < name.length; ++i)
            to[at.qualified + i] = name.begin[i];
        to[at.qualified + name.length] = 0;
        for (std::size_t i = 0; i < name.colon; ++i)
            to[at.prefix + i] = name.begin[i];
        to[at.prefix + name.colon] = 0;
        for (std::size_t i = localStart; i < name.length; ++i)
            to[at.local + i - localStart] = name.begin[i];
        to[at.local + name.length - localStart] = 0;
        return at;
    }

    void build(const cName& name, bool empty)
    {
        // Taken before the declarations below are added, so that cutting back to it removes
        // exactly this element's own.
        const std::size_t scope = mBindings.size();
        const std::size_t count = mAttributes.size();
        // All declarations are collected before any prefix is looked up: in <p:a p:x="1"
        // xmlns:p="u"> the prefix is used before it is declared. It also means mBindings no longer
        // grows while pointers from bound() are in use.
        for (const cStagedAttribute& attribute : mAttributes) {
            if (attribute.name.is("xmlns"))
                declare(attribute.name.begin, 0, mValues.c_str() + attribute.value);
            else if (attribute.name.prefixIs("xmlns"))
                declare(attribute.name.begin + attribute.name.colon + 1,
                        attribute.name.length - attribute.name.colon - 1, mValues.c_str() + attribute.value);
        }
        if (name.prefixIs("xml") || name.prefixIs("xmlns"))
            notPlain();
        // Without a colon the length is 0, which looks up the default namespace. None is fine
        // then, but a prefix must be bound.
        const XMLCh* uri = bound(name.begin, name.colon);
        if (name.colon != 0 && uri == nullptr)
            notPlain();
        for (std::size_t i = 0; i < count; ++i) {
            cStagedAttribute& attribute = mAttributes[i];
            const cName& attributeName = attribute.name;
            // An attribute without a prefix keeps a null uri: the default namespace applies to
            // elements, not to attributes.
            if (attributeName.is("xmlns") || attributeName.prefixIs("xmlns"))
                attribute.uri = XMLNS_URI;
            else if (attributeName.prefixIs("xml"))
                attribute.uri = XML_URI;
            else if (attributeName.colon != 0 && (attribute.uri = bound(attributeName.begin, attributeName.colon)) == nullptr)
                notPlain();
            // Compares each attribute with those before it. The work grows with the square of the
            // count, which startTag() limits to MAXIMUM_ATTRIBUTES. With p and q bound to the same
            // name, p:x and q:x count as duplicates.
            for (std::size_t j = 0; j < i; ++j) {
                const cStagedAttribute& other = mAttributes[j];
                if (other.name == attributeName)
                    notPlain();
                // The same namespace name and local name under two prefixes.
                if (attribute.uri != nullptr && other.uri != nullptr && attributeName.colon != 0 && other.name.colon != 0
                    && std::u16string_view(attribute.uri) == std::u16string_view(other.uri)
                    && attributeName.length - attributeName.colon == other.name.length - other.name.colon
                    && std::memcmp(attributeName.begin + attributeName.colon, other.name.begin + other.name.colon,
                                   attributeName.length - attributeName.colon)
                           == 0)
                    notPlain();
            }
        }

        mNames.clear();
        const cUnits elementUnits = units(name);
        std::vector<cUnits>& attributeUnits = mAttributeUnits;
        attributeUnits.clear();
        for (const cStagedAttribute& attribute : mAttributes)
            attributeUnits.push_back(units(attribute.name));
        // Taken only after the names of the element and all its attributes are in the buffer,
        // since adding a name may move it.
        const XMLCh* names = mNames.c_str();
        xercesc::DOMElement* element = new (mDocument, xercesc::DOMMemoryManager::ELEMENT_NS_OBJECT)
            xercesc::DOMElementNSImpl(mDocument, uri, name.colon != 0 ? names + elementUnits.prefix : nullptr,
                                      names + elementUnits.local, names + elementUnits.qualified);
        if (count > 0) {
            xercesc::DOMAttrMapImpl* map = static_cast<xercesc::DOMElementImpl*>(element)->fAttributes;
            map->reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                const cStagedAttribute& attribute = mAttributes[i];
                const bool plainXmlns = attribute.name.is("xmlns");
                auto* node = new (mDocument, xercesc::DOMMemoryManager::ATTR_NS_OBJECT) xercesc::DOMAttrNSImpl(
                    mDocument, attribute.uri, plainXmlns ? NO_PREFIX : names + attributeUnits[i].prefix,
                    names + attributeUnits[i].local, names + attributeUnits[i].qualified);
                addNewAttribute(element, node);
                // The attribute's value is a text node below it, made even when the value is
                // empty.
                appendNewChild(node, new (mDocument, xercesc::DOMMemoryManager::TEXT_OBJECT) xercesc::DOMTextImpl(
                                         mDocument, mValues.c_str() + attribute.value, attribute.length));
                // Marks the attribute as written in the document, as opposed to a default supplied
                // by a DTD.
                node->fNode.isSpecified(true);
                node->setSpecified(true);
            }
        }
        if (mOpen.empty())
            mDocument->appendChild(element);
        else
            appendNewChild(mOpen.back().element, element);
        // An empty element gets no end tag, so its declarations are dropped at once. Any other
        // goes on the stack with the old size, for endTag() to restore.
        if (empty)
            mBindings.resize(scope);
        else
            mOpen.push_back({element, name, scope});
    }

    const unsigned char* mAt;
    const unsigned char* const mEnd;
    xercesc::DOMDocumentImpl* mDocument = nullptr;
    std::vector<cOpenElement> mOpen;
    std::vector<cBinding> mBindings;
    std::vector<cStagedAttribute> mAttributes;
    // Parallel to mAttributes: the same index belongs to the same attribute.
    std::vector<cUnits> mAttributeUnits;
    // The attribute values of the current start tag, one after another, each ending in 0.
    std::u16string mValues;
    std::u16string mNames;
    std::u16string mText;
};

// What makes most documents other than plain shows at a glance: a carriage return, or markup
// other than tags after the declaration. Such a document goes to the library's parser before
// any of it is built.
bool hasOtherMarkup(const unsigned char* bytes, std::size_t count)
{
    if (std::memchr(bytes, '\r', count) != nullptr)
        return true;
    const unsigned char* const end = bytes + count;
    // Where a declaration may stand: at the first byte, or right after a byte-order mark.
    const unsigned char* declaration = count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? bytes + 3 : bytes;
    for (const unsigned char* at = bytes; at != end;) {
        at = static_cast<const unsigned char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
        if (at == nullptr)
            return false;
        // A "<?" is let through only at that place; if it turns out not to be a declaration, the
        // reader itself refuses it. A '<' as the last byte ends the loop and is left to the reader
        // as well.
        if (++at != end && (*at == '!' || (*at == '?' && at - 1 != declaration)))
            return true;
    }
    return false;
}

} // namespace

xercesc::DOMDocument* cPlainDocumentReader::read(const unsigned char* bytes, std::size_t count, const XMLCh* systemId)
{
    if (!isXMLFastPathOn() || bytes == nullptr || count == 0 || hasOtherMarkup(bytes, count))
        return nullptr;
    // The caller takes over the document when it is returned; on a refusal it is released below.
    auto* document = static_cast<xercesc::DOMDocumentImpl*>(
        xercesc::DOMImplementation::getImplementation()->createDocument(documentMemoryManager()));
    // Library exceptions are treated like a refusal, so a failure while building shows up as null
    // and not as an error.
    try {
        cReader(bytes, count).read(document, systemId);
        return document;
    } catch (const cNotPlain&) {
    } catch (const xercesc::DOMException&) {
    } catch (const xercesc::XMLException&) {
    } catch (const xercesc::OutOfMemoryException&) {
    }
    document->release();
    return nullptr;
}

#else

// With the fast path compiled out the answer is null, the same as for a document that is not
// plain, so callers need no special case.
xercesc::DOMDocument* cPlainDocumentReader::read(const unsigned char*, std::size_t, const XMLCh*)
{
    return nullptr;
}

#endif

} // namespace zebXML
