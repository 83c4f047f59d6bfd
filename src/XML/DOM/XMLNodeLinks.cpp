/*
 * Links freshly made nodes into a Xerces-C tree by writing the library's own sibling, owner and
 * attribute members directly. Small selectors turn a node into its node, parent or child part by
 * node type, and the linking functions then set the pointers and flags that the library reads back
 * later. Nothing here checks hierarchy, owner document or earlier attachment, so the caller must
 * have settled those.
 */
#include "XML/DOM/XMLNodeLinks.h"

#if ZEB_XML_FAST_PATH

#include <xercesc/dom/impl/DOMAttrImpl.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMCasts.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMNodeVector.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>

using xercesc::DOMNode;

namespace zebXML {

namespace {

// Elements, attributes and text are of one implementation class each (the namespace-aware
// element and attribute classes derive from these): their parts are members at known places.
// Any other kind of node goes through the library's own cast.

xercesc::DOMNodeImpl* nodePart(DOMNode* node)
{
    // The first cast reaches the interface the node type promises, the second the implementation
    // behind it; the compiler applies the base offsets, so these cases need no run-time type
    // lookup.
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE:
        return &static_cast<xercesc::DOMElementImpl*>(static_cast<xercesc::DOMElement*>(node))->fNode;
    case DOMNode::ATTRIBUTE_NODE:
        return &static_cast<xercesc::DOMAttrImpl*>(static_cast<xercesc::DOMAttr*>(node))->fNode;
    case DOMNode::TEXT_NODE:
        return &static_cast<xercesc::DOMTextImpl*>(static_cast<xercesc::DOMText*>(node))->fNode;
    default:
        return xercesc::castToNodeImpl(node);
    }
}

xercesc::DOMParentNode* parentPart(DOMNode* node)
{
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE:
        return &static_cast<xercesc::DOMElementImpl*>(static_cast<xercesc::DOMElement*>(node))->fParent;
    case DOMNode::ATTRIBUTE_NODE:
        return &static_cast<xercesc::DOMAttrImpl*>(static_cast<xercesc::DOMAttr*>(node))->fParent;
    default:
        return xercesc::castToParentImpl(node);
    }
}

xercesc::DOMChildNode* childPart(DOMNode* node)
{
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE:
        return &static_cast<xercesc::DOMElementImpl*>(static_cast<xercesc::DOMElement*>(node))->fChild;
    case DOMNode::TEXT_NODE:
        return &static_cast<xercesc::DOMTextImpl*>(static_cast<xercesc::DOMText*>(node))->fChild;
    default:
        return xercesc::castToChildImpl(node);
    }
}

// The attribute map's vector of nodes, which the library keeps to its own classes.
struct cAttributeMapParts : xercesc::DOMAttrMapImpl
{
    static xercesc::DOMNodeVector* nodes(xercesc::DOMAttrMapImpl* map) { return map->*&cAttributeMapParts::fNodes; }
};

} // namespace

void appendNewChild(DOMNode* parent, DOMNode* child)
{
    xercesc::DOMParentNode* links = parentPart(parent);
    xercesc::DOMNodeImpl* childNode = nodePart(child);
    xercesc::DOMChildNode* childLinks = childPart(child);
    childNode->fOwnerNode = links->fContainingNode;
    childNode->isOwned(true);
    // The first child's previous sibling is the last child.
    if (links->fFirstChild != nullptr) {
        // With children a and b, a's previousSibling is b. Appending c finds b through it, sets
        // b's next to c and c's previous to b, then points a at c, so no append walks the list.
        xercesc::DOMChildNode* first = childPart(links->fFirstChild);
        DOMNode* last = first->previousSibling;
        childPart(last)->nextSibling = child;
        childLinks->previousSibling = last;
        first->previousSibling = child;
    } else {
        // A lone child is its own last child, so it points back at itself; the flag lets the
        // library hide that link and report no previous sibling.
        links->fFirstChild = child;
        childNode->isFirstChild(true);
        childLinks->previousSibling = child;
    }
}

void addNewAttribute(DOMNode* element, DOMNode* attribute)
{
    xercesc::DOMAttrMapImpl* map =
        static_cast<xercesc::DOMElementImpl*>(static_cast<xercesc::DOMElement*>(element))->fAttributes;
    xercesc::DOMNodeImpl* node = nodePart(attribute);
    node->fOwnerNode = element;
    node->isOwned(true);
    // Must come before the vector is read, as an element without attributes may have no vector
    // yet.
    map->reserve(1);
    xercesc::DOMNodeVector* nodes = cAttributeMapParts::nodes(map);
    int place = map->findNamePoint(attribute->getNamespaceURI(), attribute->getLocalName());
    if (place >= 0) {
        nodes->setElementAt(attribute, static_cast<XMLSize_t>(place));
        return;
    }
    // A miss comes back as -1 minus the insertion place: for b among a and c the place is 1, the
    // answer -2, and -1 - (-2) gives 1 again.
    place = map->findNamePoint(attribute->getNodeName());
    nodes->insertElementAt(attribute, static_cast<XMLSize_t>(place < 0 ? -1 - place : place));
}

DOMNode* parentOf(DOMNode* node)
{
    if (node->getNodeType() == DOMNode::ATTRIBUTE_NODE)
        return nullptr;
    // Until a node is attached, fOwnerNode refers to its document, so the owned flag decides
    // whether it is a parent.
    const xercesc::DOMNodeImpl* part = nodePart(node);
    return part->isOwned() ? part->fOwnerNode : nullptr;
}

} // namespace zebXML

#endif
