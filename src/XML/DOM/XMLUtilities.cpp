/*
 * Reads, searches and edits documents through their wrappers, dropping to the Xerces-C nodes
 * underneath so that walking over children makes no wrapper per node. Lookups check the wrapper
 * for null, follow the library's child and sibling links, and return copied text or wrap just the
 * node found. Attribute names match exactly, while the depth-first element search ignores case.
 * removeNode ends the life of nodes, so pointers to them must be dropped.
 */
#include "XML/DOM/XMLUtilities.h"

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include "XML/DOM/XMLText.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMText.h"
#include "XML/DOM/cDOMWriter.h"

using xercesc::DOMNode;

namespace zebXML {

namespace {

zebCore::cString attributeOf(const DOMNode* node, const zebCore::cString& name)
{
    if (node == nullptr || name.isEmpty())
        return zebCore::cString();
    // Of the DOM's nodes only elements have an attribute map; for text, comments and the rest the
    // library answers null.
    const xercesc::DOMNamedNodeMap* map = node->getAttributes();
    if (map == nullptr)
        return zebCore::cString();
    const DOMNode* item = map->getNamedItem(toXMLCh(name));
    return item != nullptr ? toString(item->getNodeValue()) : zebCore::cString();
}

// An empty text node does not count as blank, nor does a CDATA section, whose node type differs;
// either one ends removeNode's sweep.
bool isBlankText(const DOMNode* node)
{
    if (node == nullptr || node->getNodeType() != DOMNode::TEXT_NODE)
        return false;
    const XMLCh* value = node->getNodeValue();
    if (value == nullptr || *value == 0)
        return false;
    for (; *value != 0; ++value)
        if (!zebCore::cStringBase::isWhitespace(static_cast<unsigned short>(*value)))
            return false;
    return true;
}

DOMNode* findFrom(DOMNode* start, const zebCore::cString& name)
{
    // Depth first without recursion: deep documents cannot exhaust the stack.
    DOMNode* node = start;
    while (node != nullptr) {
        if (toString(node->getNodeName()).equalsIgnoreCase(name))
            return node;
        if (DOMNode* child = node->getFirstChild()) {
            node = child;
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a next sibling, but not above
        // start. With b and d under a, and c under b, a search from a visits a, b, c, d; one from
        // b ends after c, since the climb reaches start before d is considered.
        while (node != nullptr && node != start && node->getNextSibling() == nullptr)
            node = node->getParentNode();
        if (node == nullptr || node == start)
            return nullptr;
        node = node->getNextSibling();
    }
    return nullptr;
}

// The padding sign is left out, so equalsIgnoringWhitespace passes over it as it does over a line
// break.
bool isBase64Character(unsigned short unit)
{
    return (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') || (unit >= '0' && unit <= '9') || unit == '+'
           || unit == '/';
}

} // namespace

zebCore::cString getAttributeValue(const cDOMNode* node, const zebCore::cString& name)
{
    return node != nullptr ? attributeOf(node->getXercesNode(), name) : zebCore::cString();
}

zebCore::cString getAttributeValue(const cDOMNamedNodeMap* map, const zebCore::cString& name)
{
    if (map == nullptr || name.isEmpty())
        return zebCore::cString();
    zebTypes::tPointer<cDOMNode> item(map->getNamedItem(name));
    return item ? item->getNodeValue() : zebCore::cString();
}

zebCore::cString getPropertyValue(const cDOMNode* node, const zebCore::cString& propertyName)
{
    if (node == nullptr || node->getXercesNode() == nullptr || propertyName.isEmpty())
        return zebCore::cString();
    zebCore::cString value;
    static const zebCore::cString PROPERTY("property");
    static const zebCore::cString VALUE("value");
    for (DOMNode* child = node->getXercesNode()->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const xercesc::DOMNamedNodeMap* map = child->getAttributes();
        // A child without the attribute reads as empty text here; the check for an empty
        // propertyName above keeps such children from matching.
        if (map == nullptr || !(attributeOf(child, PROPERTY) == propertyName))
            continue;
        // The loop runs on after a match, so a later one overrides: values 1 then 2 give 2. A
        // later match without a value attribute leaves the earlier value in place.
        if (const DOMNode* item = map->getNamedItem(toXMLCh(VALUE)))
            value = toString(item->getNodeValue());
    }
    return value;
}

zebCore::cString getNodeText(const cDOMNode* node, const bool& recurse)
{
    zebCore::cString text;
    if (node == nullptr || node->getXercesNode() == nullptr)
        return text;
    // Take a text x, an element holding the texts y and z around a nested element, then a text w.
    // With recurse the result is xyw: z is a second text child, and the nested element is not
    // entered. Without recurse it is x.
    for (DOMNode* child = node->getXercesNode()->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeType() == DOMNode::TEXT_NODE) {
            text.append(toString(child->getNodeValue()));
            if (!recurse)
                return text;
        } else if (recurse && child->getNodeType() == DOMNode::ELEMENT_NODE) {
            for (DOMNode* grandchild = child->getFirstChild(); grandchild != nullptr;
                 grandchild = grandchild->getNextSibling())
                if (grandchild->getNodeType() == DOMNode::TEXT_NODE) {
                    text.append(toString(grandchild->getNodeValue()));
                    break;
                }
        }
    }
    return text;
}

void appendTextNode(cDOMDocument* document, cDOMNode* node, const zebCore::cString& text)
{
    if (document == nullptr || node == nullptr)
        return;
    zebTypes::tPointer<cDOMNode> child(document->createTextNode(text));
    node->appendChild(child.get());
}

cDOMNode* findElement(const cDOMDocument* document, const zebCore::cString& name)
{
    if (document == nullptr || name.isEmpty() || document->getXercesDocument() == nullptr)
        return nullptr;
    DOMNode* root = document->getXercesDocument()->getDocumentElement();
    return root != nullptr ? createDOMNode(findFrom(root, name)) : nullptr;
}

cDOMNode* findElement(const cDOMDocument* document, cDOMNode* start, const zebCore::cString& name)
{
    if (document == nullptr || name.isEmpty())
        return nullptr;
    // No start means the whole document; otherwise the search covers start itself and its
    // descendants, not its siblings.
    if (start == nullptr)
        return findElement(document, name);
    return createDOMNode(findFrom(start->getXercesNode(), name));
}

cDOMNode* findChild(const cDOMNode* node, const zebCore::cString& name)
{
    if (node == nullptr || node->getXercesNode() == nullptr || name.isEmpty())
        return nullptr;
    for (DOMNode* child = node->getXercesNode()->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (toString(child->getNodeName()) == name)
            return createDOMNode(child);
    return nullptr;
}

void removeNode(cDOMNode* node)
{
    if (node == nullptr || node->getXercesNode() == nullptr)
        return;
    DOMNode* own = node->getXercesNode();
    // An attribute or a detached node has no parent and is left as it is.
    DOMNode* parent = own->getParentNode();
    if (parent == nullptr)
        return;
    for (DOMNode* sibling = own->getPreviousSibling(); isBlankText(sibling);) {
        // The next neighbour is read before the release, which ends the current node along with
        // its links.
        DOMNode* previous = sibling->getPreviousSibling();
        parent->removeChild(sibling)->release();
        sibling = previous;
    }
    for (DOMNode* sibling = own->getNextSibling(); isBlankText(sibling);) {
        DOMNode* next = sibling->getNextSibling();
        parent->removeChild(sibling)->release();
        sibling = next;
    }
    // Ownership is given up before the release; otherwise the wrapper would still count as owner
    // of a node that is gone.
    node->setOwnsNode(false);
    parent->removeChild(own)->release();
}

zebCore::cString toBase64Text(cDOMDocument* document, const bool& spacesForPlus,
                              const zebIO::cTextEncodingType* encoding)
{
    if (document == nullptr)
        return zebCore::cString();
    zebCore::cString text;
    {
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document));
        writer->writeToString(text, encoding, false);
    }
    zebTypes::tPointer<cBase64> codec(new cBase64());
    const char* utf8 = text.getCString();
    // A document that writes no text ends here, since the codec refuses zero bytes, and gives an
    // empty result.
    if (!codec->encode(reinterpret_cast<const unsigned char*>(utf8), text.getCStringLength()))
        return zebCore::cString();
    // Copies the text out while the codec that holds it is still alive.
    zebCore::cString result(*codec->getResult());
    return spacesForPlus ? result.replace('+', ' ') : result;
}

bool equalsIgnoringWhitespace(const zebCore::cString& a, const zebCore::cString& b)
{
    if (a == b)
        return true;
    int i = 0;
    int j = 0;
    const int n = a.length();
    const int m = b.length();
    while (true) {
        while (i < n && !isBase64Character(a.charAt(i)))
            ++i;
        while (j < m && !isBase64Character(b.charAt(j)))
            ++j;
        // Equal if both texts ran out together: QUI= with a line feed matches QUI, while QUIx
        // against QUI leaves x over and differs.
        if (i >= n || j >= m)
            return i >= n && j >= m;
        if (a.charAt(i) != b.charAt(j))
            return false;
        ++i;
        ++j;
    }
}

} // namespace zebXML
