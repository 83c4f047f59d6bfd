#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMNode.h"

namespace zebSomadex {

// What the readers of the anatomy documents share: an element's value is the value of its
// first text child, a number is read from it as a decimal int (0 when there is none).
namespace anatomyDocuments {

inline zebCore::cString textOf(const zebXML::cDOMNode* element)
{
    return zebXML::getNodeText(element, false);
}

inline int numberOf(const zebXML::cDOMNode* element)
{
    return zebCore::cString::toNumber<int>(textOf(element), false);
}

// Visits the children of a node in document order with their names; the walk ends at a node
// of a kind the document layer does not wrap.
template <class F>
void forEachChild(const zebXML::cDOMNode* node, F&& visit)
{
    zebTypes::tPointer<zebXML::cDOMNode> child(node->getFirstChild());
    while (child) {
        visit(child.get(), child->getNodeName());
        child = child->getNextSibling();
    }
}

} // namespace anatomyDocuments

} // namespace zebSomadex
