/*
 * Writes a DOM document or a single element in canonical XML form, as text or straight into an
 * OpenSSL digest. The four functions at the end pass a walk to textOf or digestOf, which wraps a
 * cCanonicalWriter around its sink; cCanonicalizer goes through the nodes and pushes their
 * characters into that writer, which escapes, encodes and buffers them. The output is complete
 * only once the writer is destroyed, as its destructor flushes the rest. Declarations and
 * attributes are held as pointers into the DOM, so the document must not change during a walk.
 */
#include "XML/Crypto/XMLCanonicalizer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <openssl/evp.h>
#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "XML/DOM/XMLElementReading.h"

using xercesc::DOMNode;

namespace zebXML {

namespace {

// The ASCII units written as they are in text, in attribute values, and where nothing is
// escaped (names, comments, processing instructions).
struct cPassing
{
    // Every ASCII unit passes unless it is listed, except 0, which is left false in each table so
    // that run stops at the end of a string.
    constexpr explicit cPassing(const char* escapedOnes)
    {
        for (int c = 1; c < 0x80; ++c)
            units[c] = true;
        for (; *escapedOnes != 0; ++escapedOnes)
            units[static_cast<unsigned char>(*escapedOnes)] = false;
    }
    bool units[0x80] = {};
};
// The lists differ because the canonical form escapes > in text only, and quotes, tabs and line
// feeds in attribute values only. The units a>b thus become a&gt;b in text and stay a>b in an
// attribute.
constexpr cPassing PASSES_IN_TEXT{"&<>\r"};
constexpr cPassing PASSES_IN_ATTRIBUTE{"&<\"\t\n\r"};
constexpr cPassing PASSES_PLAIN{""};

// Writes UTF-8 into a sink in large pieces. Runs of ASCII that pass as they are (nearly all of a
// document) are copied whole; only what is escaped or encoded goes a unit at a time.
class cCanonicalWriter
{
public:
    // The sink gets pieces of up to 64 KiB, cut anywhere, even within a UTF-8 sequence. Whatever
    // it refers to must live until the writer is destroyed.
    explicit cCanonicalWriter(std::function<void(const char*, std::size_t)> sink)
        : mSink(std::move(sink))
    {
    }
    ~cCanonicalWriter() { flush(); }

    void ascii(const char* text)
    {
        for (; *text != 0; ++text)
            byte(*text);
    }
    // Units escaped for text (element content) or for an attribute value.
    void escaped(const XMLCh* units, bool attribute)
    {
        if (units == nullptr)
            return;
        const bool* passes = attribute ? PASSES_IN_ATTRIBUTE.units : PASSES_IN_TEXT.units;
        // run copies what passes and stops at the first unit that needs work; the switch deals
        // with that one and the loop steps past it. The cases serve both tables: a quote in text,
        // for instance, has already been copied by run and does not get here.
        for (const XMLCh* unit = units;; ++unit) {
            unit = run(unit, passes);
            const char16_t c = *unit;
            if (c == 0)
                return;
            switch (c) {
            case u'&': ascii("&amp;"); break;
            case u'<': ascii("&lt;"); break;
            case u'>': ascii("&gt;"); break;
            case u'"': ascii("&quot;"); break;
            case u'\t': ascii("&#x9;"); break;
            case u'\n': ascii("&#xA;"); break;
            case u'\r': ascii("&#xD;"); break;
            default: unit = character(unit); break;
            }
        }
    }
    void plain(const XMLCh* units)
    {
        if (units == nullptr)
            return;
        for (const XMLCh* unit = units;; ++unit) {
            unit = run(unit, PASSES_PLAIN.units);
            if (*unit == 0)
                return;
            unit = character(unit);
        }
    }
    void flush()
    {
        if (mUsed > 0)
            mSink(mBuffer, mUsed);
        mUsed = 0;
    }

private:
    // The buffer is part of the object, so writers belong on the heap, where digestOf and textOf
    // put them.
    static constexpr std::size_t CHUNK = 1 << 16;

    // Copies the units from there that pass as they are; answers the first that does not (the
    // terminating 0 among them).
    const XMLCh* run(const XMLCh* unit, const bool* passes)
    {
        // Another round is needed only when the buffer has filled up. A string that ends just as
        // it fills takes one more round, which copies nothing and returns.
        while (true) {
            char* out = mBuffer + mUsed;
            char* const room = mBuffer + CHUNK;
            // The range test must come before the lookup, as the table has only 0x80 entries.
            while (out != room && *unit < 0x80 && passes[*unit])
                *out++ = static_cast<char>(*unit++);
            mUsed = static_cast<std::size_t>(out - mBuffer);
            if (out != room)
                return unit;
            flush();
        }
    }

    // There is room for one more byte on entry: byte and run both flush as soon as the buffer is
    // full, so mUsed is below CHUNK between calls.
    void byte(char c)
    {
        mBuffer[mUsed++] = c;
        if (mUsed == CHUNK)
            flush();
    }
    // One character as UTF-8; answers the last unit used (a surrogate pair takes two).
    const XMLCh* character(const XMLCh* unit)
    {
        unsigned long code = *unit;
        if (code < 0x80) {
            byte(static_cast<char>(code));
            return unit;
        }
        // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98
        // 80. Looking at unit[1] stays within the string, since it is the terminating 0 at the
        // latest.
        if (code >= 0xD800 && code < 0xDC00 && unit[1] >= 0xDC00 && unit[1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit[1] - 0xDC00);
            ++unit;
        }
        // The number of bytes follows from the code: U+00E9 takes two, C3 A9, and U+20AC three, E2
        // 82 AC.
        if (code < 0x800) {
            byte(static_cast<char>(0xC0 | (code >> 6)));
            byte(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            byte(static_cast<char>(0xE0 | (code >> 12)));
            byte(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            byte(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            byte(static_cast<char>(0xF0 | (code >> 18)));
            byte(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            byte(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            byte(static_cast<char>(0x80 | (code & 0x3F)));
        }
        return unit;
    }

    std::function<void(const char*, std::size_t)> mSink;
    char mBuffer[CHUNK];
    std::size_t mUsed = 0;
};

const XMLCh NO_TEXT[] = {0};

// The document's own units, never null: the canonical form reads null as empty.
const XMLCh* unitsOf(const XMLCh* units)
{
    return units != nullptr ? units : NO_TEXT;
}

// Orders by unit value, independent of the locale, so the sorted output is the same everywhere.
bool less(const XMLCh* a, const XMLCh* b)
{
    return xercesc::XMLString::compareString(a, b) < 0;
}

// A namespace declaration, as units of the document (which stays unchanged meanwhile).
struct cDeclaration
{
    const XMLCh* prefix;
    const XMLCh* uri;
};

// An attribute with its two sort keys. Neither key is null; an attribute in no namespace has an
// empty URI and therefore sorts first.
struct cAttribute
{
    const XMLCh* namespaceURI;
    const XMLCh* localName;
    const DOMNode* node;
};

// Goes by the namespace, not the name, so the attributes must have been created with namespace
// support.
bool isNamespaceDeclaration(const DOMNode* attribute)
{
    return xercesc::XMLString::equals(attribute->getNamespaceURI(), xercesc::XMLUni::fgXMLNSURIName);
}

// The prefix a declaration binds ("" for the default namespace).
const XMLCh* declaredPrefix(const DOMNode* attribute)
{
    // xmlns="u" has no prefix and binds "", while xmlns:p="u" has the prefix xmlns and the local
    // name p, which is the prefix it binds.
    return *unitsOf(attribute->getPrefix()) == 0 ? NO_TEXT : unitsOf(attribute->getLocalName());
}

bool isXMLAttribute(const DOMNode* attribute)
{
    return xercesc::XMLString::equals(attribute->getNamespaceURI(), xercesc::XMLUni::fgXMLURIName);
}

// What an element takes from its ancestors when it is canonicalised without them (a document
// subset): the namespace declarations in scope and the xml: attributes, the nearest of each.
struct cInherited
{
    std::vector<cDeclaration> declarations;
    std::vector<const DOMNode*> xmlAttributes;
};

cInherited inheritedBy(const DOMNode* element)
{
    cInherited inherited;
    // Climbs outwards from the parent, so the first declaration met for a prefix is the nearest
    // and later ones are ignored. One with an empty URI is recorded too, because it must hide
    // those further out: with xmlns="u" on the grandparent and xmlns="" on the parent, the element
    // inherits no default namespace.
    for (const DOMNode* up = element->getParentNode(); up != nullptr && up->getNodeType() == DOMNode::ELEMENT_NODE;
         up = up->getParentNode()) {
        const xercesc::DOMNamedNodeMap* map = up->getAttributes();
        const XMLSize_t count = map != nullptr ? map->getLength() : 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const DOMNode* attribute = map->item(i);
            if (isNamespaceDeclaration(attribute)) {
                const XMLCh* prefix = declaredPrefix(attribute);
                const bool nearer = std::any_of(inherited.declarations.begin(), inherited.declarations.end(),
                                                [&](const cDeclaration& d) { return xercesc::XMLString::equals(d.prefix, prefix); });
                if (!nearer)
                    inherited.declarations.push_back({prefix, unitsOf(attribute->getNodeValue())});
            } else if (isXMLAttribute(attribute)) {
                const bool nearer = std::any_of(inherited.xmlAttributes.begin(), inherited.xmlAttributes.end(), [&](const DOMNode* a) {
                    return xercesc::XMLString::equals(a->getLocalName(), attribute->getLocalName());
                });
                if (!nearer)
                    inherited.xmlAttributes.push_back(attribute);
            }
        }
    }
    return inherited;
}

// Walks the DOM and writes its canonical form. The writer is held by reference and must outlive
// this object; a null skipped node leaves nothing out.
class cCanonicalizer
{
public:
    cCanonicalizer(cCanonicalWriter& writer, const DOMNode* skipped, bool comments = false)
        : mWriter(writer)
        , mSkipped(skipped)
        , mComments(comments)
    {
    }

    // One element and its content, as a document subset: what it inherits is rendered on it.
    void subset(const DOMNode* apex)
    {
        // Needed before the walk starts, because startTag compares each element with mApex to know
        // where to call applyInherited. For a whole document mApex stays null and no element
        // matches.
        mApex = apex;
        mInherited = inheritedBy(apex);
        element(apex);
    }

    void document(const DOMNode* document)
    {
        bool afterRoot = false;
        // A line feed follows each instruction before the root element and precedes each one after
        // it, so the root's own tags stay free of them. Comments at this level are not written,
        // whatever mComments says.
        for (const DOMNode* child = document->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            if (child->getNodeType() == DOMNode::ELEMENT_NODE) {
                element(child);
                afterRoot = true;
            } else if (child->getNodeType() == DOMNode::PROCESSING_INSTRUCTION_NODE) {
                if (afterRoot)
                    mWriter.ascii("\n");
                instruction(child);
                if (!afterRoot)
                    mWriter.ascii("\n");
            }
        }
    }

private:
    // Elements are walked without recursion: deep documents cannot exhaust the stack. The
    // open nodes are kept here rather than asked of the DOM, whose parent lookup is costly.
    void element(const DOMNode* root)
    {
        mRendered.clear();
        mScopeStarts.clear();
        mOpen.clear();
        const DOMNode* node = root;
        // Each round handles one node and then picks the next: its first child, else its next
        // sibling, else the next sibling of the closest open node that has one.
        while (node != nullptr) {
            bool descend = false;
            switch (node->getNodeType()) {
            case DOMNode::ELEMENT_NODE:
                // The skipped element is passed over with all its content, while the text around
                // it, white space included, is still written.
                if (node != mSkipped) {
                    // Taken before startTag adds declarations, so that end can cut mRendered back
                    // to what the ancestors rendered. With one declaration on a parent and another
                    // on its child the starts are 0 and 1, and leaving the child shrinks mRendered
                    // to 1.
                    mScopeStarts.push_back(mRendered.size());
                    startTag(node);
                    descend = true;
                }
                break;
            case DOMNode::TEXT_NODE:
            // A CDATA section comes out as ordinary escaped text, without its markers.
            case DOMNode::CDATA_SECTION_NODE:
                mWriter.escaped(node->getNodeValue(), false);
                break;
            case DOMNode::PROCESSING_INSTRUCTION_NODE:
                instruction(node);
                break;
            case DOMNode::COMMENT_NODE:
                if (mComments) {
                    mWriter.ascii("<!--");
                    mWriter.plain(node->getNodeValue());
                    mWriter.ascii("-->");
                }
                break;
            case DOMNode::ENTITY_REFERENCE_NODE:
                // A reference has no tags of its own: its children are written in its place, and
                // end ignores it.
                descend = true;
                break;
            default:
                break;
            }
            if (descend && node->getFirstChild() != nullptr) {
                mOpen.push_back(node);
                node = node->getFirstChild();
                continue;
            }
            // A node without children is closed at once, so an empty element is written as a start
            // tag and an end tag.
            if (descend)
                end(node);
            // Up until a next sibling, closing what is left behind.
            while (node != root && node->getNextSibling() == nullptr) {
                // Each node entered was pushed before its first child was visited, so the top of
                // mOpen is the parent of the node being left.
                node = mOpen.back();
                mOpen.pop_back();
                end(node);
            }
            // Tested before the step sideways, as the root may have siblings that are not part of
            // this walk.
            if (node == root)
                return;
            node = node->getNextSibling();
        }
    }

    void end(const DOMNode* node)
    {
        if (node->getNodeType() != DOMNode::ELEMENT_NODE)
            return;
        mWriter.ascii("</");
        mWriter.plain(node->getNodeName());
        mWriter.ascii(">");
        mRendered.resize(mScopeStarts.back());
        mScopeStarts.pop_back();
    }

    // The URI the ancestors rendered for a prefix ("" for the default namespace), "" if none.
    const XMLCh* renderedURI(const XMLCh* prefix, std::size_t below) const
    {
        // Searches from the innermost declaration outwards, so the nearest one wins; below keeps
        // out those the current element has just added.
        for (std::size_t i = below; i-- > 0;)
            if (xercesc::XMLString::equals(mRendered[i].prefix, prefix))
                return mRendered[i].uri;
        // Answering empty for a prefix without a declaration makes xmlns="" compare equal when no
        // default namespace is in force, so it is written only where it cancels one.
        return NO_TEXT;
    }

    void startTag(const DOMNode* node)
    {
        mWriter.ascii("<");
        mWriter.plain(node->getNodeName());
        // Marks where this element's own declarations start in mRendered: entries before it belong
        // to the ancestors, and those from it on are sorted and written below.
        const std::size_t inherited = mRendered.size();
        mAttributes.clear();
        if (const xercesc::DOMNamedNodeMap* map = node->getAttributes()) {
            const XMLSize_t count = map->getLength();
            for (XMLSize_t i = 0; i < count; ++i) {
                const DOMNode* attribute = map->item(i);
                if (isNamespaceDeclaration(attribute)) {
                    const XMLCh* prefix = declaredPrefix(attribute);
                    const XMLCh* uri = attributeValue(attribute);
                    // Rendered only where it changes what the ancestors rendered.
                    if (!xercesc::XMLString::equals(uri, renderedURI(prefix, inherited)))
                        mRendered.push_back({prefix, uri});
                } else {
                    // The local name is null for an attribute created without namespace support;
                    // its whole name then serves as the sort key.
                    const XMLCh* local = attribute->getLocalName();
                    mAttributes.push_back({unitsOf(attribute->getNamespaceURI()),
                                           unitsOf(local != nullptr ? local : attribute->getNodeName()), attribute});
                }
            }
        }
        // Has to come before the sorting, as it can add to both lists.
        if (node == mApex)
            applyInherited(node, inherited);
        if (mRendered.size() > inherited) {
            // The default namespace has the empty prefix and so comes first.
            std::sort(mRendered.begin() + static_cast<std::ptrdiff_t>(inherited), mRendered.end(),
                      [](const cDeclaration& a, const cDeclaration& b) {
                          return !xercesc::XMLString::equals(a.prefix, b.prefix) ? less(a.prefix, b.prefix)
                                                                                 : less(a.uri, b.uri);
                      });
            for (std::size_t i = inherited; i < mRendered.size(); ++i) {
                mWriter.ascii(*mRendered[i].prefix == 0 ? " xmlns" : " xmlns:");
                mWriter.plain(mRendered[i].prefix);
                mWriter.ascii("=\"");
                mWriter.escaped(mRendered[i].uri, true);
                mWriter.ascii("\"");
            }
        }
        // The namespace URI decides before the local name, and the prefix does not count: with b
        // bound to urn:1 and a to urn:2, the order is y, b:x, a:x.
        std::sort(mAttributes.begin(), mAttributes.end(), [](const cAttribute& a, const cAttribute& b) {
            return !xercesc::XMLString::equals(a.namespaceURI, b.namespaceURI) ? less(a.namespaceURI, b.namespaceURI)
                                                                               : less(a.localName, b.localName);
        });
        for (const cAttribute& attribute : mAttributes) {
            mWriter.ascii(" ");
            mWriter.plain(attribute.node->getNodeName());
            mWriter.ascii("=\"");
            mWriter.escaped(attributeValue(attribute.node), true);
            mWriter.ascii("\"");
        }
        mWriter.ascii(">");
    }

    // The apex of a subset renders the declarations in scope that it does not make itself (an
    // empty default namespace is never rendered there), and the ancestors' xml: attributes that it
    // does not have.
    void applyInherited(const DOMNode* apex, std::size_t own)
    {
        // Ends the range of the apex's own declarations, since the loop appends to the same
        // vector. The iterators are formed anew in each round because push_back may move the
        // elements.
        const std::size_t declared = mRendered.size();
        for (const cDeclaration& d : mInherited.declarations) {
            const bool redeclared = std::any_of(mRendered.begin() + static_cast<std::ptrdiff_t>(own),
                                                mRendered.begin() + static_cast<std::ptrdiff_t>(declared),
                                                [&](const cDeclaration& o) { return xercesc::XMLString::equals(o.prefix, d.prefix); });
            // An xmlns="" on the apex is missing from mRendered, as startTag found nothing for it
            // to change. Without this test the default namespace of an ancestor would be put back
            // on the apex.
            const bool ownEmptyDefault = *d.prefix == 0 && apexDeclaresEmptyDefault(apex);
            if (!redeclared && !ownEmptyDefault && *d.uri != 0)
                mRendered.push_back(d);
        }
        for (const DOMNode* attribute : mInherited.xmlAttributes) {
            const bool own = std::any_of(mAttributes.begin(), mAttributes.end(), [&](const cAttribute& a) {
                return xercesc::XMLString::equals(a.namespaceURI, xercesc::XMLUni::fgXMLURIName)
                       && xercesc::XMLString::equals(a.localName, attribute->getLocalName());
            });
            if (!own)
                mAttributes.push_back({xercesc::XMLUni::fgXMLURIName, unitsOf(attribute->getLocalName()), attribute});
        }
    }

    static bool apexDeclaresEmptyDefault(const DOMNode* apex)
    {
        const xercesc::DOMNamedNodeMap* map = apex->getAttributes();
        const XMLSize_t count = map != nullptr ? map->getLength() : 0;
        for (XMLSize_t i = 0; i < count; ++i)
            if (isNamespaceDeclaration(map->item(i)) && *declaredPrefix(map->item(i)) == 0)
                return true;
        return false;
    }

    void instruction(const DOMNode* node)
    {
        const auto* pi = static_cast<const xercesc::DOMProcessingInstruction*>(node);
        mWriter.ascii("<?");
        mWriter.plain(pi->getTarget());
        const XMLCh* data = pi->getData();
        // The separating space is written only when there is data, so an instruction with just a
        // target ends right after it.
        if (data != nullptr && *data != 0) {
            mWriter.ascii(" ");
            mWriter.plain(data);
        }
        mWriter.ascii("?>");
    }

    cCanonicalWriter& mWriter;
    const DOMNode* mSkipped;
    bool mComments;
    // The element canonicalised as a subset, and what it inherits; none for a whole document.
    const DOMNode* mApex = nullptr;
    cInherited mInherited;
    // The declarations rendered by the open elements, each element's after its ancestors'.
    std::vector<cDeclaration> mRendered;
    // The size of mRendered when each open element was entered: pushed in element, popped in end,
    // one entry per open element.
    std::vector<std::size_t> mScopeStarts;
    // The elements and entity references entered and not yet left.
    std::vector<const DOMNode*> mOpen;
    // The current element's attributes; kept to spare an allocation per element.
    std::vector<cAttribute> mAttributes;
};

// The digest of what the walk writes, streamed; empty on failure.
template <class Walk>
std::vector<unsigned char> digestOf(const char* digestName, Walk walk)
{
    // A null or unknown digest name ends here, before the walk runs.
    const EVP_MD* algorithm = digestName != nullptr ? EVP_get_digestbyname(digestName) : nullptr;
    if (algorithm == nullptr)
        return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), algorithm, nullptr) != 1)
        return {};
    {
        // The block destroys the writer before the digest is finished: the destructor hands over
        // the last buffered bytes, which would otherwise be missing from the digest.
        auto writer = std::make_unique<cCanonicalWriter>([&](const char* bytes, std::size_t count) {
            EVP_DigestUpdate(context.get(), bytes, count);
        });
        walk(*writer);
    }
    // Room for the longest digest, cut afterwards to the real length, which is 32 bytes for
    // SHA-256.
    std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        return {};
    digest.resize(length);
    return digest;
}

// What the walk writes, as text.
template <class Walk>
std::string textOf(Walk walk)
{
    std::string text;
    {
        // Here too the block makes the writer flush its rest into text before text is returned.
        auto writer =
            std::make_unique<cCanonicalWriter>([&](const char* bytes, std::size_t count) { text.append(bytes, count); });
        walk(*writer);
    }
    return text;
}

bool isElement(const DOMNode* node)
{
    return node != nullptr && node->getNodeType() == DOMNode::ELEMENT_NODE;
}

} // namespace

// Digests the bytes that canonicalDocument returns for the same arguments, without holding the
// whole text in memory; that function therefore shows what was digested. Comments are left out. A
// null document gives an empty vector.
std::vector<unsigned char> digestCanonicalDocument(const DOMNode* document, const DOMNode* skipped,
                                                   const char* digestName)
{
    if (document == nullptr)
        return {};
    return digestOf(digestName, [&](cCanonicalWriter& writer) { cCanonicalizer(writer, skipped).document(document); });
}

std::string canonicalDocument(const DOMNode* document, const DOMNode* skipped)
{
    if (document == nullptr)
        return {};
    return textOf([&](cCanonicalWriter& writer) { cCanonicalizer(writer, skipped).document(document); });
}

// The element is treated as a subset, with namespaces and xml: attributes taken over from its
// ancestors, so its bytes can differ from its part of the whole document's form. Null or a node of
// another kind gives an empty vector.
std::vector<unsigned char> digestCanonicalElement(const DOMNode* element, bool comments, const char* digestName)
{
    if (!isElement(element))
        return {};
    return digestOf(digestName, [&](cCanonicalWriter& writer) { cCanonicalizer(writer, nullptr, comments).subset(element); });
}

// The text that digestCanonicalElement digests for the same element and comments setting.
std::string canonicalElement(const DOMNode* element, bool comments)
{
    if (!isElement(element))
        return {};
    return textOf([&](cCanonicalWriter& writer) { cCanonicalizer(writer, nullptr, comments).subset(element); });
}

} // namespace zebXML
