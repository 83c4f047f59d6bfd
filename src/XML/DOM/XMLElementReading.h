#pragma once

// The walking of the readers of small fixed vocabularies (terms, colour tables, bounding
// boxes) over a parsed document: element names compared exactly (a prefix is part of the
// name, as parsed) and the texts of value elements. Plain library nodes: no wrappers made.

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/XMLString.hpp>

#include "Core/Text/cString.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMDocument.h"

namespace zebXML {

// The root element of a parsed document, or null.
inline const xercesc::DOMElement* rootElement(cDOMDocument* document)
{
    if (document == nullptr || document->getXercesDocument() == nullptr)
        return nullptr;
    return document->getXercesDocument()->getDocumentElement();
}

// Whether the node is an element of exactly that name.
inline bool isElement(const xercesc::DOMNode* node, const char16_t* name)
{
    return node != nullptr && node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE &&
           xercesc::XMLString::equals(node->getNodeName(), name);
}

// An attribute node's value: read straight from its one text child where it has just that,
// which spares the library's own lookup (a costly cast per call).
inline const XMLCh* attributeValue(const xercesc::DOMNode* attribute)
{
    const xercesc::DOMNode* child = attribute->getFirstChild();
    if (child == nullptr)
        return u"";
    if (child->getNextSibling() == nullptr && child->getNodeType() == xercesc::DOMNode::TEXT_NODE)
        return child->getNodeValue();
    return attribute->getNodeValue();
}

// The value of the element's first child text node, unchanged; "" without one. CDATA
// sections and the text of nested elements do not count.
inline zebCore::cString firstChildText(const xercesc::DOMNode* element)
{
    for (const xercesc::DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (child->getNodeType() == xercesc::DOMNode::TEXT_NODE)
            return toString(child->getNodeValue());
    return zebCore::cString();
}

// The values of all the element's direct child text nodes, in document order.
inline zebCore::cString childTexts(const xercesc::DOMNode* element)
{
    zebCore::cString text;
    for (const xercesc::DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (child->getNodeType() == xercesc::DOMNode::TEXT_NODE)
            text.append(toString(child->getNodeValue()));
    return text;
}

} // namespace zebXML
