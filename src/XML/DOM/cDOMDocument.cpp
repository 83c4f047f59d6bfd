/*
 * Creates or wraps a Xerces-C document and offers it both as a factory of nodes and as an indexed
 * tree. mNode and mDocument refer to the same document, and mOwnsNode records whether this wrapper
 * owns it. Nodes from the create methods start out owned by their wrappers, as they are not yet
 * attached to the tree, while the document element is wrapped without taking ownership. Child
 * positions count the library's children as they stand, and the tree methods must agree on them.
 */
#include "XML/DOM/cDOMDocument.h"

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "XML/DOM/XMLMemory.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMNodeList.h"
#include "XML/DOM/cDOMText.h"

namespace zebXML {

namespace {
// Spelled out unit by unit and ended by 0, since XMLCh need not be the type of a wide literal.
const XMLCh CORE_FEATURE[] = {'C', 'o', 'r', 'e', 0};
}

cDOMDocument::cDOMDocument(const zebCore::cString& rootElementName)
{
    xercesc::DOMImplementation* implementation =
        xercesc::DOMImplementationRegistry::getDOMImplementation(CORE_FEATURE);
    if (implementation == nullptr)
        return;
    // The nulls stand for no namespace and no document type. The memory manager must outlive the
    // document, which the process-long one does.
    mDocument = implementation->createDocument(nullptr, toXMLCh(rootElementName), nullptr, documentMemoryManager());
    mNode = mDocument;
    mOwnsNode = true;
}

cDOMDocument::cDOMDocument(xercesc::DOMDocument* document)
    : cDOMNode(document)
    , mDocument(document)
{
}

cDOMElement* cDOMDocument::getDocumentElement() const
{
    if (mDocument == nullptr)
        return nullptr;
    xercesc::DOMElement* element = mDocument->getDocumentElement();
    return element != nullptr ? new cDOMElement(element) : nullptr;
}

namespace {
// The library node is made before this is entered, so a DOMException for an illegal name leaves
// the create method before any wrapper exists.
template <class W, class N>
W* owning(N* node)
{
    W* wrapper = new W(node);
    wrapper->setOwnsNode(true);
    return wrapper;
}
} // namespace

cDOMElement* cDOMDocument::createElement(const zebCore::cString& name)
{
    return mDocument != nullptr ? owning<cDOMElement>(mDocument->createElement(toXMLCh(name))) : nullptr;
}

cDOMText* cDOMDocument::createTextNode(const zebCore::cString& text)
{
    return mDocument != nullptr ? owning<cDOMText>(mDocument->createTextNode(toXMLCh(text))) : nullptr;
}

cDOMComment* cDOMDocument::createComment(const zebCore::cString& text)
{
    return mDocument != nullptr ? owning<cDOMComment>(mDocument->createComment(toXMLCh(text))) : nullptr;
}

cDOMCDATASection* cDOMDocument::createCDATASection(const zebCore::cString& text)
{
    return mDocument != nullptr ? owning<cDOMCDATASection>(mDocument->createCDATASection(toXMLCh(text)))
                                : nullptr;
}

cDOMProcessingInstruction* cDOMDocument::createProcessingInstruction(const zebCore::cString& target,
                                                                     const zebCore::cString& data)
{
    return mDocument != nullptr ? owning<cDOMProcessingInstruction>(
                                      mDocument->createProcessingInstruction(toXMLCh(target), toXMLCh(data)))
                                : nullptr;
}

cDOMAttribute* cDOMDocument::createAttribute(const zebCore::cString& name)
{
    return mDocument != nullptr ? owning<cDOMAttribute>(mDocument->createAttribute(toXMLCh(name))) : nullptr;
}

cDOMNodeList* cDOMDocument::getElementsByTagName(const zebCore::cString& name) const
{
    if (mDocument == nullptr)
        return nullptr;
    // The list is live: its length and items follow later changes to the document.
    xercesc::DOMNodeList* list = mDocument->getElementsByTagName(toXMLCh(name));
    return list != nullptr ? new cDOMNodeList(list) : nullptr;
}

cDOMNode* cDOMDocument::importNode(const cDOMNode* node, const bool& deep)
{
    if (node == nullptr || node->getXercesNode() == nullptr || mDocument == nullptr)
        return nullptr;
    xercesc::DOMNode* copy = mDocument->importNode(node->getXercesNode(), deep);
    cDOMNode* wrapper = createDOMNode(copy);
    if (wrapper == nullptr) {
        // A copy that gets no wrapper has no other holder, so it goes back to the library here.
        if (copy != nullptr)
            copy->release();
        return nullptr;
    }
    wrapper->setOwnsNode(true);
    return wrapper;
}

cDOMDocument* cDOMDocument::cloneDocument() const
{
    if (mDocument == nullptr)
        return nullptr;
    auto* copy = static_cast<xercesc::DOMDocument*>(mDocument->cloneNode(true));
    auto* wrapper = new cDOMDocument(copy);
    // Without a copy the caller still gets a wrapper, but one with no document and nothing to own.
    wrapper->setOwnsNode(copy != nullptr);
    return wrapper;
}

// The tree starts at the document element; comments or a document type beside it lie outside.
cDOMNode* cDOMDocument::getRoot() const
{
    return getDocumentElement();
}

cDOMNode* cDOMDocument::getParent(cDOMNode* node) const
{
    return node != nullptr ? node->getParentNode() : nullptr;
}

int cDOMDocument::getChildCount(cDOMNode* node) const
{
    if (node == nullptr || node->getXercesNode() == nullptr)
        return 0;
    xercesc::DOMNodeList* children = node->getXercesNode()->getChildNodes();
    return children != nullptr ? static_cast<int>(children->getLength()) : 0;
}

cDOMNode* cDOMDocument::getChild(const int& index, cDOMNode* parent) const
{
    // getChildCount gives 0 for a wrapper without a node, so the range check also keeps the line
    // below from dereferencing null.
    if (parent == nullptr || index < 0 || index >= getChildCount(parent))
        return nullptr;
    // The library counts and finds children by following sibling links, so visiting all of them by
    // index takes time that grows with the square of their number.
    return createDOMNode(parent->getXercesNode()->getChildNodes()->item(static_cast<XMLSize_t>(index)));
}

int cDOMDocument::getIndexOfChild(cDOMNode* node) const
{
    if (node == nullptr || node->getXercesNode() == nullptr)
        return -1;
    // Attributes and detached nodes have no parent and thus no index.
    xercesc::DOMNode* parent = node->getXercesNode()->getParentNode();
    if (parent == nullptr)
        return -1;
    // Walks the library's own list: a child without a wrapper class (a document type) is
    // skipped without making wrappers for the others.
    int index = 0;
    for (xercesc::DOMNode* child = parent->getFirstChild(); child != nullptr; child = child->getNextSibling(), ++index) {
        const short type = static_cast<short>(child->getNodeType());
        // Skipping still advances index, in the loop header. With a document type first and the
        // root element second, the root gets 1, the very index getChild takes to return it; the
        // document type itself gets -1.
        if (type == xercesc::DOMNode::ENTITY_REFERENCE_NODE || type == xercesc::DOMNode::ENTITY_NODE
            || type == xercesc::DOMNode::DOCUMENT_TYPE_NODE || type == xercesc::DOMNode::DOCUMENT_FRAGMENT_NODE
            || type == xercesc::DOMNode::NOTATION_NODE)
            continue;
        if (child->isSameNode(node->getXercesNode()))
            return index;
    }
    return -1;
}

cDOMNode* cDOMDocument::removeChild(const int&, cDOMNode*)
{
    return nullptr;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMDocument, ZEB_NO_FACTORY, zebXML::cDOMNode, zebCore::cTree<zebXML::cDOMNode*>)
