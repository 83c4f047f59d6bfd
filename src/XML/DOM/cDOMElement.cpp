/*
 * Passes element and attribute calls on to the Xerces-C node behind each wrapper, converting names
 * and values on the way and answering empty, null or false when there is no node. The point to
 * watch is ownership: an attribute placed in an element belongs to that element, and the one it
 * pushes out is left to the caller.
 */
#include "XML/DOM/cDOMElement.h"

#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMNodeList.h"

namespace zebXML {

cDOMElement::cDOMElement(xercesc::DOMElement* element)
    : cDOMNode(element)
{
}

zebCore::cString cDOMElement::getTagName() const
{
    return mNode != nullptr ? zebXML::toString(getXercesElement()->getTagName()) : zebCore::cString();
}

zebCore::cString cDOMElement::getAttribute(const zebCore::cString& name) const
{
    // The library answers an empty string for a missing attribute, so it looks like one set to
    // nothing; getAttributeNode tells the two apart.
    return mNode != nullptr ? zebXML::toString(getXercesElement()->getAttribute(toXMLCh(name))) : zebCore::cString();
}

void cDOMElement::setAttribute(const zebCore::cString& name, const zebCore::cString& value)
{
    if (mNode != nullptr)
        getXercesElement()->setAttribute(toXMLCh(name), toXMLCh(value));
}

void cDOMElement::removeAttribute(const zebCore::cString& name)
{
    // The library releases the attribute it removes, so a wrapper got from getAttributeNode must
    // not be used after this.
    if (mNode != nullptr)
        getXercesElement()->removeAttribute(toXMLCh(name));
}

cDOMAttribute* cDOMElement::getAttributeNode(const zebCore::cString& name) const
{
    if (mNode == nullptr)
        return nullptr;
    xercesc::DOMAttr* attribute = getXercesElement()->getAttributeNode(toXMLCh(name));
    return attribute != nullptr ? new cDOMAttribute(attribute) : nullptr;
}

xercesc::DOMAttr* cDOMElement::setAttributeNode(cDOMAttribute* attribute)
{
    if (mNode == nullptr || attribute == nullptr)
        return nullptr;
    xercesc::DOMAttr* replaced = getXercesElement()->setAttributeNode(attribute->getXercesAttribute());
    // Comes after the library call: if that throws, for instance because another element holds the
    // attribute, the wrapper keeps its ownership.
    attribute->setOwnsNode(false);
    return replaced;
}

void cDOMElement::replaceAttributeNode(cDOMAttribute* attribute)
{
    // Without this release the attribute pushed out would take up the document's memory until the
    // document goes.
    if (xercesc::DOMAttr* replaced = setAttributeNode(attribute))
        replaced->release();
}

cDOMNodeList* cDOMElement::getElementsByTagName(const zebCore::cString& name) const
{
    if (mNode == nullptr)
        return nullptr;
    xercesc::DOMNodeList* list = getXercesElement()->getElementsByTagName(toXMLCh(name));
    // Unlike the document's method of this name, no match gives null instead of an empty list.
    if (list == nullptr || list->getLength() == 0)
        return nullptr;
    return new cDOMNodeList(list);
}

cDOMAttribute::cDOMAttribute(xercesc::DOMAttr* attribute)
    : cDOMNode(attribute)
{
}

zebCore::cString cDOMAttribute::getName() const
{
    return mNode != nullptr ? zebXML::toString(getXercesAttribute()->getName()) : zebCore::cString();
}

zebCore::cString cDOMAttribute::getValue() const
{
    return mNode != nullptr ? zebXML::toString(getXercesAttribute()->getValue()) : zebCore::cString();
}

bool cDOMAttribute::getSpecified() const
{
    // False for a wrapper without an attribute, and for a value that came from a default in the
    // document type.
    return mNode != nullptr && getXercesAttribute()->getSpecified();
}

void cDOMAttribute::setValue(const zebCore::cString& value)
{
    if (mNode != nullptr)
        getXercesAttribute()->setValue(toXMLCh(value));
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMElement, ZEB_NO_FACTORY, zebXML::cDOMNode)
ZEB_DEFINE_CLASS(zebXML::cDOMAttribute, ZEB_NO_FACTORY, zebXML::cDOMNode)
