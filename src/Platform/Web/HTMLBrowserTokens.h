#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zebPlatform {

// An HTML document (UTF-8 text) written again token by token as a browser's tokenizer reads it
// with scripts off, in a form libxml2's HTML parser reads the same:
// - a start tag as `<name attribute="value" ...>`, names in lower case, of its attributes only
//   those `kept` names (the parser compares each attribute of a tag with all before it, so a tag
//   of many would cost their square), each once (its first), its value's character references
//   decoded as a browser decodes them in an attribute; "/>" does not end an element (browsers
//   ignore it on HTML elements);
// - an end tag as `</name>` ("</br>" as a line break, as browsers read it); "</>" is nothing;
// - every comment an empty comment, ended where a browser ends it ("<!-->" included), and so
//   every markup declaration, doctype, processing instruction and CDATA section, which a
//   browser reads as a comment up to the first ">";
// - text with its character references decoded, "&", "<" and ">" written as references and NUL
//   characters left out;
// - the text of script, style, xmp, iframe, noembed, noframes, title and textarea elements up
//   to their own end tag, and all after a plaintext tag, as text (references decoded in a title
//   or textarea alone); NUL is U+FFFD there and in values.
// Line ends are line feeds. A tag the document ends in is left out, as browsers leave it.
std::string withBrowserTokens(const std::string& document, std::span<const std::string_view> kept);

} // namespace zebPlatform
