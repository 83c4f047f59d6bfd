#pragma once

#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/dom/DOMText.hpp>

#include "XML/DOM/cDOMNode.h"

namespace zebXML {

// The character-data nodes and processing instructions.

class cDOMText : public cDOMNode
{
public:
    ZEB_DECLARE_CLASS(cDOMText)

    explicit cDOMText(xercesc::DOMText* text);

    // The library's new node (placed after this one when it has a parent), not owned; null
    // when the library gives none.
    cDOMText* splitText(const short& offset);
};

// Derives from cDOMNode directly, not from cDOMText.
class cDOMCDATASection : public cDOMNode
{
public:
    ZEB_DECLARE_CLASS(cDOMCDATASection)

    explicit cDOMCDATASection(xercesc::DOMCDATASection* section);
};

class cDOMComment : public cDOMNode
{
public:
    ZEB_DECLARE_CLASS(cDOMComment)

    explicit cDOMComment(xercesc::DOMComment* comment);
};

class cDOMProcessingInstruction : public cDOMNode
{
public:
    ZEB_DECLARE_CLASS(cDOMProcessingInstruction)

    explicit cDOMProcessingInstruction(xercesc::DOMProcessingInstruction* instruction);

    zebCore::cString getTarget() const;
    zebCore::cString getData() const;
    void setData(const zebCore::cString& data);
};

} // namespace zebXML
