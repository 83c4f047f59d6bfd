#include "XML/Crypto/XMLCanonicalizer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <openssl/evp.h>
#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

using xercesc::DOMNode;

namespace zebXML {

namespace {

using tText = std::u16string;

tText textOf(const XMLCh* units)
{
    return units != nullptr ? tText(units) : tText();
}

// Writes UTF-8 into a sink in large pieces.
class cCanonicalWriter
{
public:
    explicit cCanonicalWriter(std::function<void(const char*, std::size_t)> sink)
        : mSink(std::move(sink))
    {
        mBuffer.reserve(CHUNK + 8);
    }
    ~cCanonicalWriter() { flush(); }

    void ascii(const char* text)
    {
        while (*text != 0)
            byte(*text++);
    }
    // Units escaped for text (element content) or for an attribute value.
    void escaped(const XMLCh* units, bool attribute)
    {
        if (units == nullptr)
            return;
        for (const XMLCh* unit = units; *unit != 0; ++unit) {
            const char16_t c = *unit;
            switch (c) {
            case u'&': ascii("&amp;"); break;
            case u'<': ascii("&lt;"); break;
            case u'>': attribute ? byte('>') : ascii("&gt;"); break;
            case u'"': attribute ? ascii("&quot;") : byte('"'); break;
            case u'\t': attribute ? ascii("&#x9;") : byte('\t'); break;
            case u'\n': attribute ? ascii("&#xA;") : byte('\n'); break;
            case u'\r': ascii("&#xD;"); break;
            default: unit = character(unit); break;
            }
        }
    }
    void plain(const XMLCh* units)
    {
        if (units == nullptr)
            return;
        for (const XMLCh* unit = units; *unit != 0; ++unit)
            unit = character(unit);
    }
    void flush()
    {
        if (!mBuffer.empty())
            mSink(mBuffer.data(), mBuffer.size());
        mBuffer.clear();
    }

private:
    static constexpr std::size_t CHUNK = 1 << 16;

    void byte(char c)
    {
        mBuffer.push_back(c);
        if (mBuffer.size() >= CHUNK)
            flush();
    }
    // One character as UTF-8; answers the last unit used (a surrogate pair takes two).
    const XMLCh* character(const XMLCh* unit)
    {
        unsigned long code = *unit;
        if (code >= 0xD800 && code < 0xDC00 && unit[1] >= 0xDC00 && unit[1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit[1] - 0xDC00);
            ++unit;
        }
        if (code < 0x80) {
            byte(static_cast<char>(code));
        } else if (code < 0x800) {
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
    std::string mBuffer;
};

struct cNamespaceScope
{
    // Prefix ("" for the default namespace) to URI, as rendered by the ancestors.
    std::map<tText, tText> rendered;
};

struct cAttribute
{
    tText namespaceURI;
    tText localName;
    const DOMNode* node;
};

bool isNamespaceDeclaration(const DOMNode* attribute)
{
    return xercesc::XMLString::equals(attribute->getNamespaceURI(), xercesc::XMLUni::fgXMLNSURIName);
}

class cCanonicalizer
{
public:
    cCanonicalizer(cCanonicalWriter& writer, const DOMNode* skipped)
        : mWriter(writer)
        , mSkipped(skipped)
    {
    }

    void document(const DOMNode* document)
    {
        bool afterRoot = false;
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
    // Elements are walked without recursion: deep documents cannot exhaust the stack.
    void element(const DOMNode* root)
    {
        std::vector<cNamespaceScope> scopes{cNamespaceScope()};
        const DOMNode* node = root;
        while (node != nullptr) {
            bool descend = false;
            switch (node->getNodeType()) {
            case DOMNode::ELEMENT_NODE:
                if (node != mSkipped) {
                    scopes.push_back(scopes.back());
                    startTag(node, scopes.back());
                    descend = true;
                }
                break;
            case DOMNode::TEXT_NODE:
            case DOMNode::CDATA_SECTION_NODE:
                mWriter.escaped(node->getNodeValue(), false);
                break;
            case DOMNode::PROCESSING_INSTRUCTION_NODE:
                instruction(node);
                break;
            case DOMNode::ENTITY_REFERENCE_NODE:
                descend = true;
                break;
            default:
                break;
            }
            if (descend && node->getFirstChild() != nullptr) {
                node = node->getFirstChild();
                continue;
            }
            if (descend)
                end(node, scopes);
            // Up until a next sibling, closing what is left behind.
            while (node != root && node->getNextSibling() == nullptr) {
                node = node->getParentNode();
                end(node, scopes);
            }
            if (node == root)
                return;
            node = node->getNextSibling();
        }
    }

    void end(const DOMNode* node, std::vector<cNamespaceScope>& scopes)
    {
        if (node->getNodeType() != DOMNode::ELEMENT_NODE)
            return;
        mWriter.ascii("</");
        mWriter.plain(node->getNodeName());
        mWriter.ascii(">");
        scopes.pop_back();
    }

    void startTag(const DOMNode* node, cNamespaceScope& scope)
    {
        mWriter.ascii("<");
        mWriter.plain(node->getNodeName());
        std::vector<std::pair<tText, tText>> declarations;
        std::vector<cAttribute> attributes;
        if (const xercesc::DOMNamedNodeMap* map = node->getAttributes()) {
            const XMLSize_t count = map->getLength();
            for (XMLSize_t i = 0; i < count; ++i) {
                const DOMNode* attribute = map->item(i);
                if (isNamespaceDeclaration(attribute)) {
                    const tText prefix = textOf(attribute->getPrefix()).empty() ? tText() : textOf(attribute->getLocalName());
                    const tText uri = textOf(attribute->getNodeValue());
                    auto found = scope.rendered.find(prefix);
                    const tText inScope = found != scope.rendered.end() ? found->second : tText();
                    // Rendered only where it changes what the ancestors rendered.
                    if (uri != inScope) {
                        declarations.emplace_back(prefix, uri);
                        scope.rendered[prefix] = uri;
                    }
                } else {
                    const XMLCh* local = attribute->getLocalName();
                    attributes.push_back({textOf(attribute->getNamespaceURI()),
                                          textOf(local != nullptr ? local : attribute->getNodeName()), attribute});
                }
            }
        }
        std::sort(declarations.begin(), declarations.end());
        for (const auto& [prefix, uri] : declarations) {
            mWriter.ascii(prefix.empty() ? " xmlns" : " xmlns:");
            mWriter.plain(reinterpret_cast<const XMLCh*>(prefix.c_str()));
            mWriter.ascii("=\"");
            mWriter.escaped(reinterpret_cast<const XMLCh*>(uri.c_str()), true);
            mWriter.ascii("\"");
        }
        std::sort(attributes.begin(), attributes.end(), [](const cAttribute& a, const cAttribute& b) {
            return a.namespaceURI != b.namespaceURI ? a.namespaceURI < b.namespaceURI : a.localName < b.localName;
        });
        for (const cAttribute& attribute : attributes) {
            mWriter.ascii(" ");
            mWriter.plain(attribute.node->getNodeName());
            mWriter.ascii("=\"");
            mWriter.escaped(attribute.node->getNodeValue(), true);
            mWriter.ascii("\"");
        }
        mWriter.ascii(">");
    }

    void instruction(const DOMNode* node)
    {
        const auto* pi = static_cast<const xercesc::DOMProcessingInstruction*>(node);
        mWriter.ascii("<?");
        mWriter.plain(pi->getTarget());
        const XMLCh* data = pi->getData();
        if (data != nullptr && *data != 0) {
            mWriter.ascii(" ");
            mWriter.plain(data);
        }
        mWriter.ascii("?>");
    }

    cCanonicalWriter& mWriter;
    const DOMNode* mSkipped;
};

} // namespace

std::vector<unsigned char> digestCanonicalDocument(const DOMNode* document, const DOMNode* skipped,
                                                   const char* digestName)
{
    const EVP_MD* algorithm = EVP_get_digestbyname(digestName);
    if (document == nullptr || algorithm == nullptr)
        return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), algorithm, nullptr) != 1)
        return {};
    {
        cCanonicalWriter writer([&](const char* bytes, std::size_t count) {
            EVP_DigestUpdate(context.get(), bytes, count);
        });
        cCanonicalizer(writer, skipped).document(document);
    }
    std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        return {};
    digest.resize(length);
    return digest;
}

std::string canonicalDocument(const DOMNode* document, const DOMNode* skipped)
{
    std::string text;
    if (document == nullptr)
        return text;
    {
        cCanonicalWriter writer([&](const char* bytes, std::size_t count) { text.append(bytes, count); });
        cCanonicalizer(writer, skipped).document(document);
    }
    return text;
}

} // namespace zebXML
