#pragma once

#include "Core/Text/cString.h"
#include "XML/DOM/cDOMDocument.h"
#include "IO/Streams/cTextEncodingType.h"
#include "XML/DOM/cDOMNodeList.h"

namespace zebXML {

// Helpers of the document readers. Every one answers an empty text or null for missing nodes,
// attributes and documents.

// The value of the node's attribute of that name.
zebCore::cString getAttributeValue(const cDOMNode* node, const zebCore::cString& name);
zebCore::cString getAttributeValue(const cDOMNamedNodeMap* map, const zebCore::cString& name);
// The "value" attribute of the last child whose "property" attribute equals the name.
zebCore::cString getPropertyValue(const cDOMNode* node, const zebCore::cString& propertyName);
// The value of the first text child; with recurse, every text child and, of each element
// child, its first text child.
zebCore::cString getNodeText(const cDOMNode* node, const bool& recurse);
void appendTextNode(cDOMDocument* document, cDOMNode* node, const zebCore::cString& text);
// The first node in depth-first order whose name equals the name ignoring case.
cDOMNode* findElement(const cDOMDocument* document, const zebCore::cString& name);
cDOMNode* findElement(const cDOMDocument* document, cDOMNode* start, const zebCore::cString& name);
// The first child whose name equals the name exactly.
cDOMNode* findChild(const cDOMNode* node, const zebCore::cString& name);
// Removes the node and the blank text nodes around it; the node's wrapper must not be used
// afterwards.
void removeNode(cDOMNode* node);
// The document written as pretty-printed text in the encoding, Base64-encoded; with
// spacesForPlus every "+" becomes " ".
zebCore::cString toBase64Text(cDOMDocument* document, const bool& spacesForPlus,
                              const zebIO::cTextEncodingType* encoding);
// True when the texts are equal, or when their characters of the Base64 alphabet are.
bool equalsIgnoringWhitespace(const zebCore::cString& a, const zebCore::cString& b);

} // namespace zebXML
