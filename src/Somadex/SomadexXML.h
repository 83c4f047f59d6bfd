#pragma once

// The walking of the document readers of this area: element names compared exactly (prefix
// included, as parsed) and the text of a value element.

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/XMLString.hpp>

#include "Core/Text/cString.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMDocument.h"

namespace zebSomadex::xmlDetail {

// The root element of a parsed document, or null.
inline const xercesc::DOMElement* rootElement(zebXML::cDOMDocument* document)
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

// The value of the element's first child text node, unchanged; "" without one.
inline zebCore::cString elementText(const xercesc::DOMNode* element)
{
    zebXML::cDOMNode wrapper(const_cast<xercesc::DOMNode*>(element));
    return zebXML::getNodeText(&wrapper, false);
}

} // namespace zebSomadex::xmlDetail
