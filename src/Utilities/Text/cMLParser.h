#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace zebUtilities {

// Finds tags, elements and attributes in HTML-like markup by plain text search. Not a
// validating parser: it knows start and closing tags, nesting of equal names, empty-element
// tags and quoted attribute values, and nothing else. Positions are 0-based UTF-16 unit
// indexes, -1 for "not found"; position arguments are read as start positions and
// written as results. A tag ends at its first ">", also inside a quoted value.
class cMLParser : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cMLParser)

    // The next start tag of the name at or after `start`: "<" and the name, followed by
    // white space or ">". `start` becomes the "<", `end` the first ">" after it; both -1
    // when there is no such tag or no ">" follows. A closing tag is found with the name
    // preceded by "/", a comment opening with "!--".
    static void findTag(const zebCore::cString& text, const zebCore::cString& name, int& start, int& end);
    static void findTag(const zebCore::cString& text, const zebCore::cString& name, int& start);

    // A tag text that begins with "<" and ends with "/>".
    static bool isEmptyElementTag(const zebCore::cString& tag);

    // The next element of the name: its start tag (`start`, `end`) and its closing tag
    // (`closeStart`, `closeEnd`, both the start tag's end for an empty-element tag).
    // Nested elements of the same name are skipped. False when no such element is closed.
    static bool findElement(const zebCore::cString& text, const zebCore::cString& name, int& start, int& end,
                            int& closeStart, int& closeEnd);
    // As findElement, for the first element whose attribute has exactly the wanted value;
    // elements nested in a missed one are examined too. All four positions are -1 when
    // there is none.
    static bool findElementWithAttribute(const zebCore::cString& text, const zebCore::cString& name,
                                         const zebCore::cString& attributeName,
                                         const zebCore::cString& attributeValue, int& start, int& end,
                                         int& closeStart, int& closeEnd);

    // The quoted value of the attribute in a tag text; empty when the tag text is not a
    // tag, the attribute is absent, or its value is not in quotes or holds a space.
    static zebCore::cString getAttribute(const zebCore::cString& tag, const zebCore::cString& attributeName);

    // The text between the first element's start and closing tag; empty when there is none.
    static zebCore::cString getElementContent(const zebCore::cString& text, const zebCore::cString& name);

    // Replaces the first start tag of the name (not the element) through the string's own
    // setter; false, with the text unchanged, when there is no such tag.
    static bool replaceStartTag(zebCore::cString& text, const zebCore::cString& name,
                                const zebCore::cString& replacement);

private:
    cMLParser() = delete;
};

} // namespace zebUtilities
