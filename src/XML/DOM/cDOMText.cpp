/*
 * Wraps four kinds of Xerces node for the rest of the program: text, CDATA sections, comments and
 * processing instructions. Each constructor passes its node on to cDOMNode, and the methods cast
 * mNode back to the type their constructor took. A wrapper without a node answers null or empty
 * text, and setting its data does nothing.
 */
#include "XML/DOM/cDOMText.h"

#include "XML/DOM/XMLText.h"

namespace zebXML {

cDOMText::cDOMText(xercesc::DOMText* text)
    : cDOMNode(text)
{
}

cDOMText* cDOMText::splitText(const short& offset)
{
    // A negative offset has to stop here: cast to the unsigned XMLSize_t, -1 would become a huge
    // position.
    if (mNode == nullptr || offset < 0)
        return nullptr;
    // Splitting "hello" at 2 leaves "he" in this node and puts "llo" in the new one. An offset
    // past the end makes the library throw a DOMException, which is not caught here.
    xercesc::DOMText* part = static_cast<xercesc::DOMText*>(mNode)->splitText(static_cast<XMLSize_t>(offset));
    return part != nullptr ? new cDOMText(part) : nullptr;
}

cDOMCDATASection::cDOMCDATASection(xercesc::DOMCDATASection* section)
    : cDOMNode(section)
{
}

cDOMComment::cDOMComment(xercesc::DOMComment* comment)
    : cDOMNode(comment)
{
}

cDOMProcessingInstruction::cDOMProcessingInstruction(xercesc::DOMProcessingInstruction* instruction)
    : cDOMNode(instruction)
{
}

zebCore::cString cDOMProcessingInstruction::getTarget() const
{
    return mNode != nullptr ? zebXML::toString(static_cast<xercesc::DOMProcessingInstruction*>(mNode)->getTarget())
                            : zebCore::cString();
}

zebCore::cString cDOMProcessingInstruction::getData() const
{
    return mNode != nullptr ? zebXML::toString(static_cast<xercesc::DOMProcessingInstruction*>(mNode)->getData())
                            : zebCore::cString();
}

void cDOMProcessingInstruction::setData(const zebCore::cString& data)
{
    if (mNode != nullptr)
        static_cast<xercesc::DOMProcessingInstruction*>(mNode)->setData(toXMLCh(data));
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMText, ZEB_NO_FACTORY, zebXML::cDOMNode)
ZEB_DEFINE_CLASS(zebXML::cDOMCDATASection, ZEB_NO_FACTORY, zebXML::cDOMNode)
ZEB_DEFINE_CLASS(zebXML::cDOMComment, ZEB_NO_FACTORY, zebXML::cDOMNode)
ZEB_DEFINE_CLASS(zebXML::cDOMProcessingInstruction, ZEB_NO_FACTORY, zebXML::cDOMNode)
