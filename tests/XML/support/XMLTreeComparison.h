/*
 * Walks two DOM trees in step and answers with a text naming the first place where they part, or
 * an empty text when they match. The comparison calls itself for attributes and children,
 * extending the path as it descends, and the first text that is not empty travels straight back
 * up. The links are checked in the first tree alone, so the arguments are not interchangeable: the
 * tree under test goes first, the reference second. A separate class parses bytes with Xerces to
 * supply such a reference and counts what the parser reported.
 */
#pragma once

// Compares two documents of the XML library node for node, for the tests and the fuzz targets
// that check that a document is built as the library's own parser builds it.

#include <string>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLString.hpp>

namespace xmlTest {

namespace treeComparison {

// For messages only: each UTF-16 unit outside ASCII becomes one '?', so two different names can
// read alike in a report. The comparison itself works on the original text.
inline std::string utf8Of(const XMLCh* text)
{
    if (text == nullptr)
        return "(null)";
    std::string ascii;
    for (; *text != 0; ++text)
        ascii += *text < 0x80 ? static_cast<char>(*text) : '?';
    return ascii;
}

// Null and the empty string count as different here, since DOM getters use null for "has none".
// With path "/0:Manifest/@version" and values 1 and 2 the answer is "/0:Manifest/@version: value 1
// against 2".
inline std::string differs(const std::string& path, const char* what, const XMLCh* ours, const XMLCh* theirs)
{
    const bool same = (ours == nullptr) == (theirs == nullptr)
                      && (ours == nullptr || xercesc::XMLString::equals(ours, theirs));
    return same ? std::string() : path + ": " + what + " " + utf8Of(ours) + " against " + utf8Of(theirs);
}

} // namespace treeComparison

// "" when both trees are alike in every node's names, value and links (read both ways), and
// for documents in what their declaration said; else where and how they first differ.
inline std::string firstDifference(const xercesc::DOMNode* ours, const xercesc::DOMNode* theirs,
                                   const std::string& path = "")
{
    using namespace treeComparison;
    using xercesc::DOMNode;
    // Must come first: the casts to document and attribute further down look only at the type of
    // our node and rely on the other having the same.
    if (ours->getNodeType() != theirs->getNodeType())
        return path + ": node types differ";
    std::string found;
    // The chain stops at the first text that is not empty, so a later comparison never overwrites
    // the difference already found.
    if ((found = differs(path, "name", ours->getNodeName(), theirs->getNodeName())).empty()
        && (found = differs(path, "namespace", ours->getNamespaceURI(), theirs->getNamespaceURI())).empty()
        && (found = differs(path, "local name", ours->getLocalName(), theirs->getLocalName())).empty()
        && (found = differs(path, "prefix", ours->getPrefix(), theirs->getPrefix())).empty())
        found = differs(path, "value", ours->getNodeValue(), theirs->getNodeValue());
    if (!found.empty())
        return found;
    if (ours->getNodeType() == DOMNode::DOCUMENT_NODE) {
        const auto* document = static_cast<const xercesc::DOMDocument*>(ours);
        const auto* other = static_cast<const xercesc::DOMDocument*>(theirs);
        if ((found = differs(path, "version", document->getXmlVersion(), other->getXmlVersion())).empty()
            && (found = differs(path, "encoding", document->getXmlEncoding(), other->getXmlEncoding())).empty()
            && (found = differs(path, "input encoding", document->getInputEncoding(), other->getInputEncoding())).empty())
            found = differs(path, "URI", document->getDocumentURI(), other->getDocumentURI());
        if (!found.empty())
            return found;
        if (document->getXmlStandalone() != other->getXmlStandalone())
            return path + ": standalone differs";
    }
    if (ours->getNodeType() == DOMNode::ATTRIBUTE_NODE) {
        const auto* attribute = static_cast<const xercesc::DOMAttr*>(ours);
        const auto* other = static_cast<const xercesc::DOMAttr*>(theirs);
        if (attribute->getSpecified() != other->getSpecified() || attribute->isId() != other->isId())
            return path + ": specified or ID differs";
        // In the DOM an attribute is no child of its element: it has an owner element and a null
        // parent. An attribute attached to no element is therefore reported too.
        if (attribute->getParentNode() != nullptr || attribute->getOwnerElement() == nullptr)
            return path + ": the attribute's links are wrong";
    }
    const xercesc::DOMNamedNodeMap* attributes = ours->getAttributes();
    const xercesc::DOMNamedNodeMap* otherAttributes = theirs->getAttributes();
    if ((attributes == nullptr) != (otherAttributes == nullptr))
        return path + ": attributes on one side only";
    if (attributes != nullptr) {
        if (attributes->getLength() != otherAttributes->getLength())
            return path + ": attribute counts differ";
        // Attributes are paired by index, so the same attributes held in another order count as a
        // difference.
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const xercesc::DOMNode* owner = static_cast<xercesc::DOMAttr*>(attributes->item(i))->getOwnerElement();
            if (owner != ours)
                return path + ": an attribute's owner is wrong";
            found = firstDifference(attributes->item(i), otherAttributes->item(i),
                                    path + "/@" + utf8Of(attributes->item(i)->getNodeName()));
            if (!found.empty())
                return found;
        }
    }
    const DOMNode* child = ours->getFirstChild();
    const DOMNode* otherChild = theirs->getFirstChild();
    const DOMNode* previous = nullptr;
    // Runs while either side still has a child, so a longer list on one side is caught at the
    // first index the other lacks.
    for (int i = 0; child != nullptr || otherChild != nullptr; ++i) {
        const std::string at = path + "/" + std::to_string(i);
        if (child == nullptr || otherChild == nullptr)
            return at + ": a child on one side only";
        // A document's own getOwnerDocument() is null, so for its direct children the expected
        // owner is the document itself.
        if (child->getParentNode() != ours || child->getPreviousSibling() != previous
            || child->getOwnerDocument() != (ours->getNodeType() == DOMNode::DOCUMENT_NODE
                                                 ? static_cast<const xercesc::DOMDocument*>(ours)
                                                 : ours->getOwnerDocument()))
            return at + ": the child's links are wrong";
        found = firstDifference(child, otherChild, at + ":" + utf8Of(child->getNodeName()));
        if (!found.empty())
            return found;
        previous = child;
        child = child->getNextSibling();
        otherChild = otherChild->getNextSibling();
    }
    // After the loop this is the last child visited, or null for a node without children, whose
    // last child must then be null as well.
    if (ours->getLastChild() != previous)
        return path + ": the last child is wrong";
    return {};
}

// The library's own parser, set as cDOMParser sets it, without cDOMParser's guards: what the
// library builds of the bytes, and what it found wrong with them.
class cLibraryParse : private xercesc::ErrorHandler
{
public:
    // The parse is over when the constructor returns, so the bytes need not outlive it. Xerces
    // must already be initialised.
    cLibraryParse(const std::string& bytes, const XMLCh* systemId)
    {
        // Validates only when the document brings a grammar; validity errors are counted but still
        // leave a document to compare.
        mParser.setValidationScheme(xercesc::XercesDOMParser::Val_Auto);
        // Without namespace processing, local names and namespace URIs would not be filled in for
        // the comparison.
        mParser.setDoNamespaces(true);
        // Entity references stay in the tree as nodes of their own, so the comparison sees them.
        mParser.setCreateEntityReferenceNodes(true);
        mParser.setLoadExternalDTD(false);
        mParser.setDisableDefaultEntityResolution(true);
        mParser.setErrorHandler(this);
        xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), systemId);
        // An exception counts as a fatal error, so whatever tree was built so far is not handed
        // out.
        try {
            mParser.parse(input);
        } catch (...) {
            ++mFatalErrors;
        }
    }
    // Null when the bytes are not well-formed.
    xercesc::DOMDocument* document() { return mFatalErrors == 0 ? mParser.getDocument() : nullptr; }
    // Whether the library found nothing to say at all: no error, no validity error, no warning.
    bool flawless() const { return mFatalErrors == 0 && mErrors == 0 && mWarnings == 0; }

private:
    // The handlers only count and return; none throws to stop the parse.
    void warning(const xercesc::SAXParseException&) override { ++mWarnings; }
    void error(const xercesc::SAXParseException&) override { ++mErrors; }
    void fatalError(const xercesc::SAXParseException&) override { ++mFatalErrors; }
    void resetErrors() override {}

    // Owns the document it built: a pointer from document() is valid only while this object lives.
    xercesc::XercesDOMParser mParser;
    int mWarnings = 0;
    int mErrors = 0;
    int mFatalErrors = 0;
};

} // namespace xmlTest
