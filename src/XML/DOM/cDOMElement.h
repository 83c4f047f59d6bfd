#pragma once

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include "XML/DOM/cDOMNode.h"

namespace zebXML {

class cDOMAttribute;

class cDOMElement : public cDOMNode
{
public:
    ZEB_DECLARE_CLASS(cDOMElement)

    explicit cDOMElement(xercesc::DOMElement* element);

    zebCore::cString getTagName() const;
    // "" when absent.
    zebCore::cString getAttribute(const zebCore::cString& name) const;
    void setAttribute(const zebCore::cString& name, const zebCore::cString& value);
    void removeAttribute(const zebCore::cString& name);
    // Not owning; null when absent.
    cDOMAttribute* getAttributeNode(const zebCore::cString& name) const;
    // The attribute node replaced (null when none), still allocated.
    xercesc::DOMAttr* setAttributeNode(cDOMAttribute* attribute);
    // As setAttributeNode, then releases the replaced node.
    void replaceAttributeNode(cDOMAttribute* attribute);
    // Null when nothing matches.
    cDOMNodeList* getElementsByTagName(const zebCore::cString& name) const;

    xercesc::DOMElement* getXercesElement() const { return static_cast<xercesc::DOMElement*>(mNode); }
};

class cDOMAttribute : public cDOMNode
{
public:
    ZEB_DECLARE_CLASS(cDOMAttribute)

    explicit cDOMAttribute(xercesc::DOMAttr* attribute);

    zebCore::cString getName() const;
    zebCore::cString getValue() const;
    bool getSpecified() const;
    void setValue(const zebCore::cString& value);

    xercesc::DOMAttr* getXercesAttribute() const { return static_cast<xercesc::DOMAttr*>(mNode); }
};

} // namespace zebXML
