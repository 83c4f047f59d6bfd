#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "XML/DOM/XMLFastPath.h"

#if ZEB_XML_FAST_PATH

namespace zebXML {

// The links a parse makes between the nodes of the document it builds, made as the library's
// own parser makes them, but reaching each node's parts by its node type instead of by the
// library's cross casts: those cost more than all the rest of a parse together. They are the
// fast path's, for use only while isXMLFastPathOn() answers true.

// Links a new child as the last child of the parent. The child is new, not attached, of the
// parent's document, and may go under the parent.
void appendNewChild(xercesc::DOMNode* parent, xercesc::DOMNode* child);

// Adds a new attribute to the element's attributes, as the library's parser adds one by
// namespace: owned by the element, kept in the order of names.
void addNewAttribute(xercesc::DOMNode* element, xercesc::DOMNode* attribute);

// The node's parent, or null.
xercesc::DOMNode* parentOf(xercesc::DOMNode* node);

} // namespace zebXML

#endif
