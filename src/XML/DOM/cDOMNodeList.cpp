/*
 * Both classes put an int-indexed interface over Xerces collections and wrap each item through
 * createDOMNode on every call. Lengths are read from the library each time, so they follow changes
 * to the tree.
 */
#include "XML/DOM/cDOMNodeList.h"

#include "XML/DOM/XMLText.h"

namespace zebXML {

cDOMNodeList::cDOMNodeList(xercesc::DOMNodeList* list)
    : mList(list)
{
}

int cDOMNodeList::getLength() const
{
    return mList != nullptr ? static_cast<int>(mList->getLength()) : 0;
}

cDOMNode* cDOMNodeList::item(const int& index) const
{
    // Stopped before the cast, since -1 would turn into a huge unsigned index. An index past the
    // end gives a null node, which createDOMNode passes on.
    if (mList == nullptr || index < 0)
        return nullptr;
    return createDOMNode(mList->item(static_cast<XMLSize_t>(index)));
}

cDOMNamedNodeMap::cDOMNamedNodeMap(xercesc::DOMNamedNodeMap* map)
    : mMap(map)
{
}

int cDOMNamedNodeMap::getLength() const
{
    return mMap != nullptr ? static_cast<int>(mMap->getLength()) : 0;
}

cDOMNode* cDOMNamedNodeMap::item(const int& index) const
{
    if (mMap == nullptr || index < 0)
        return nullptr;
    return createDOMNode(mMap->item(static_cast<XMLSize_t>(index)));
}

cDOMNode* cDOMNamedNodeMap::getNamedItem(const zebCore::cString& name) const
{
    return mMap != nullptr ? createDOMNode(mMap->getNamedItem(toXMLCh(name))) : nullptr;
}

xercesc::DOMNode* cDOMNamedNodeMap::setNamedItem(cDOMNode* node)
{
    if (mMap == nullptr || node == nullptr)
        return nullptr;
    xercesc::DOMNode* replaced = mMap->setNamedItem(node->getXercesNode());
    // Reached only if the library accepted the node; after a throw the wrapper keeps its
    // ownership.
    node->setOwnsNode(false);
    return replaced;
}

void cDOMNamedNodeMap::removeNamedItem(const zebCore::cString& name)
{
    if (mMap == nullptr)
        return;
    // Xerces throws when the name is absent.
    if (xercesc::DOMNode* removed = mMap->removeNamedItem(toXMLCh(name)))
        removed->release();
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMNodeList, ZEB_NO_FACTORY, zebXML::cXercesObject)
ZEB_DEFINE_CLASS(zebXML::cDOMNamedNodeMap, ZEB_NO_FACTORY, zebXML::cXercesObject)
