#pragma once

#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNodeList.hpp>

#include "XML/DOM/cDOMNode.h"

namespace zebXML {

// A node list of a document (never released by the wrapper: the document owns it).
class cDOMNodeList : public cXercesObject
{
public:
    ZEB_DECLARE_CLASS(cDOMNodeList)

    explicit cDOMNodeList(xercesc::DOMNodeList* list);

    int getLength() const;
    // Null out of range.
    cDOMNode* item(const int& index) const;

private:
    xercesc::DOMNodeList* mList;
};

// The attributes of an element (owned by the document).
class cDOMNamedNodeMap : public cXercesObject
{
public:
    ZEB_DECLARE_CLASS(cDOMNamedNodeMap)

    explicit cDOMNamedNodeMap(xercesc::DOMNamedNodeMap* map);

    int getLength() const;
    cDOMNode* item(const int& index) const;
    cDOMNode* getNamedItem(const zebCore::cString& name) const;
    // The node replaced (null when none); the argument's wrapper stops owning.
    xercesc::DOMNode* setNamedItem(cDOMNode* node);
    // Removes and releases the item.
    void removeNamedItem(const zebCore::cString& name);

private:
    xercesc::DOMNamedNodeMap* mMap;
};

} // namespace zebXML
