/*
 * Reinterprets the same 16-bit units between the two string types: towards the framework they are
 * copied, towards Xerces-C merely lent.
 */
#include "XML/DOM/XMLText.h"

static_assert(sizeof(XMLCh) == sizeof(unsigned short), "Xerces-C text is UTF-16");

namespace zebXML {

zebCore::cString toString(const XMLCh* text)
{
    if (text == nullptr)
        return zebCore::cString();
    return zebCore::cString(reinterpret_cast<const unsigned short*>(text));
}

const XMLCh* toXMLCh(const zebCore::cString& text)
{
    return reinterpret_cast<const XMLCh*>(text.getCharacters());
}

} // namespace zebXML
