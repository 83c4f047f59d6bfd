/*
 * Library nodes reach callers as freshly made wrappers: navigation asks Xerces for a raw node and
 * passes it to createDOMNode, which picks the wrapper class from the node type. No wrapper is
 * cached, so two calls for one node give two objects sharing it. The ownership flag ties the rest
 * together: cloneNode sets it, the methods that insert or remove a node clear it, and the
 * destructor acts on it. With no node held, getters return empty values and modifiers do nothing.
 */
#include "XML/DOM/cDOMNode.h"

#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMNodeList.h"
#include "XML/DOM/cDOMText.h"

using xercesc::DOMNode;

namespace zebXML {

// The casts below are unchecked, so the type passed must be the node's real one.
cDOMNode* createDOMNode(DOMNode* node, const short& type)
{
    if (node == nullptr)
        return nullptr;
    switch (type) {
    case DOMNode::ELEMENT_NODE:
        return new cDOMElement(static_cast<xercesc::DOMElement*>(node));
    case DOMNode::ATTRIBUTE_NODE:
        return new cDOMAttribute(static_cast<xercesc::DOMAttr*>(node));
    case DOMNode::TEXT_NODE:
        return new cDOMText(static_cast<xercesc::DOMText*>(node));
    case DOMNode::CDATA_SECTION_NODE:
        return new cDOMCDATASection(static_cast<xercesc::DOMCDATASection*>(node));
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        return new cDOMProcessingInstruction(static_cast<xercesc::DOMProcessingInstruction*>(node));
    case DOMNode::COMMENT_NODE:
        return new cDOMComment(static_cast<xercesc::DOMComment*>(node));
    case DOMNode::DOCUMENT_NODE:
        return new cDOMDocument(static_cast<xercesc::DOMDocument*>(node));
    default:
        return nullptr;
    }
}

cDOMNode* createDOMNode(DOMNode* node)
{
    return node != nullptr ? createDOMNode(node, static_cast<short>(node->getNodeType())) : nullptr;
}

cDOMNode::cDOMNode() = default;

cDOMNode::cDOMNode(DOMNode* node)
    : mNode(node)
{
}

cDOMNode::~cDOMNode()
{
    // Xerces refuses to release a node that still has a parent, so the flag must be off once the
    // node is linked into a tree.
    if (mOwnsNode && mNode != nullptr)
        mNode->release();
}

zebCore::cString cDOMNode::getNodeName() const
{
    return mNode != nullptr ? zebXML::toString(mNode->getNodeName()) : zebCore::cString();
}

zebCore::cString cDOMNode::getNodeValue() const
{
    return mNode != nullptr ? zebXML::toString(mNode->getNodeValue()) : zebCore::cString();
}

short cDOMNode::getNodeType() const
{
    // DOM node types start at 1, so 0 can only mean that no node is held.
    return mNode != nullptr ? static_cast<short>(mNode->getNodeType()) : 0;
}

cDOMNode* cDOMNode::getParentNode() const
{
    return mNode != nullptr ? createDOMNode(mNode->getParentNode()) : nullptr;
}

cDOMNodeList* cDOMNode::getChildNodes() const
{
    if (mNode == nullptr)
        return nullptr;
    xercesc::DOMNodeList* list = mNode->getChildNodes();
    // An empty list becomes null here, so callers test the pointer rather than expect a length of
    // 0. getAttributes differs: an element without attributes still gets a map.
    if (list == nullptr || list->getLength() == 0)
        return nullptr;
    return new cDOMNodeList(list);
}

cDOMNode* cDOMNode::getFirstChild() const
{
    return mNode != nullptr ? createDOMNode(mNode->getFirstChild()) : nullptr;
}

cDOMNode* cDOMNode::getLastChild() const
{
    return mNode != nullptr ? createDOMNode(mNode->getLastChild()) : nullptr;
}

cDOMNode* cDOMNode::getPreviousSibling() const
{
    return mNode != nullptr ? createDOMNode(mNode->getPreviousSibling()) : nullptr;
}

cDOMNode* cDOMNode::getNextSibling() const
{
    return mNode != nullptr ? createDOMNode(mNode->getNextSibling()) : nullptr;
}

cDOMNamedNodeMap* cDOMNode::getAttributes() const
{
    if (mNode == nullptr)
        return nullptr;
    xercesc::DOMNamedNodeMap* map = mNode->getAttributes();
    return map != nullptr ? new cDOMNamedNodeMap(map) : nullptr;
}

cDOMDocument* cDOMNode::getOwnerDocument() const
{
    // A document has no owner document in the DOM, so calling this on a document's wrapper gives
    // null.
    if (mNode == nullptr)
        return nullptr;
    xercesc::DOMDocument* document = mNode->getOwnerDocument();
    return document != nullptr ? new cDOMDocument(document) : nullptr;
}

bool cDOMNode::hasChildNodes() const
{
    return mNode != nullptr && mNode->hasChildNodes();
}

void cDOMNode::insertBefore(cDOMNode* newChild, cDOMNode* refChild)
{
    if (mNode == nullptr || newChild == nullptr)
        return;
    // A null refChild puts the new child last. Nothing is imported here, unlike in appendChild: a
    // node of another document makes the library throw.
    mNode->insertBefore(newChild->mNode, refChild != nullptr ? refChild->mNode : nullptr);
    // Cleared only after the call: if the library throws, an owning wrapper keeps its node and
    // still releases it.
    newChild->mOwnsNode = false;
}

void cDOMNode::replaceChild(cDOMNode* newChild, cDOMNode* oldChild)
{
    if (mNode == nullptr || newChild == nullptr || oldChild == nullptr)
        return;
    // Only newChild's flag changes; oldChild's wrapper goes on pointing at the detached node.
    mNode->replaceChild(newChild->mNode, oldChild->mNode);
    newChild->mOwnsNode = false;
}

void cDOMNode::removeChild(cDOMNode* oldChild)
{
    if (mNode == nullptr || oldChild == nullptr || oldChild->mNode == nullptr)
        return;
    DOMNode* removed = mNode->removeChild(oldChild->mNode);
    // The wrapper must not release the node a second time.
    oldChild->mOwnsNode = false;
    if (removed != nullptr)
        removed->release();
}

void cDOMNode::removeChildren()
{
    if (mNode == nullptr)
        return;
    DOMNode* child = mNode->getLastChild();
    while (child != nullptr) {
        // Read before the removal, which unlinks the child and loses its siblings. With children
        // a, b, c, the loop releases c, then b, then a.
        DOMNode* previous = child->getPreviousSibling();
        mNode->removeChild(child)->release();
        child = previous;
    }
}

void cDOMNode::appendChild(cDOMNode* newChild)
{
    if (mNode == nullptr || newChild == nullptr || newChild->mNode == nullptr)
        return;
    // A document reports no owner, so it stands for itself; otherwise a foreign node appended to a
    // document would skip the import and be refused.
    xercesc::DOMDocument* ownDocument = mNode->getNodeType() == DOMNode::DOCUMENT_NODE
                                            ? static_cast<xercesc::DOMDocument*>(mNode)
                                            : mNode->getOwnerDocument();
    if (newChild->mNode->getOwnerDocument() != ownDocument && ownDocument != nullptr) {
        DOMNode* copy = ownDocument->importNode(newChild->mNode, true);
        // The original stays in its own document; an owned original is freed with its wrapper's
        // ownership passing to the copy.
        if (newChild->mOwnsNode)
            newChild->mNode->release();
        newChild->mNode = copy;
    }
    // An owning wrapper still has its flag set here, so a refused append leaves the node, or its
    // imported copy, to be released by the wrapper.
    mNode->appendChild(newChild->mNode);
    newChild->mOwnsNode = false;
}

void cDOMNode::setNodeValue(const zebCore::cString& value)
{
    if (mNode != nullptr)
        mNode->setNodeValue(toXMLCh(value));
}

cDOMNode* cDOMNode::cloneNode(const bool& deep) const
{
    if (mNode == nullptr)
        return nullptr;
    DOMNode* copy = mNode->cloneNode(deep);
    cDOMNode* wrapper = createDOMNode(copy);
    // Without a wrapper nobody could reach the copy, so it is released at once; cloning a document
    // fragment ends here.
    if (wrapper == nullptr) {
        if (copy != nullptr)
            copy->release();
        return nullptr;
    }
    wrapper->mOwnsNode = true;
    return wrapper;
}

bool cDOMNode::isEqualNode(const cDOMNode* other) const
{
    if (mNode == nullptr || other == nullptr)
        return false;
    // Compares content, not identity: separate nodes with equal names, values, attributes and
    // children match.
    return mNode->isEqualNode(other->mNode);
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMNode, ZEB_NO_FACTORY, zebXML::cXercesObject)
