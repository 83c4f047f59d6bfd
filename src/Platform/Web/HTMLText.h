#pragma once

#include <string>

namespace zebPlatform {

// The text an HTML document shows, as a browser shows it with scripts off, without its markup.
// The document is read by the HTML parser of libxml2 in its own character set (a byte-order
// mark, a declared charset, else UTF-8), every named and numeric character reference decoded.
// Runs of white space are one blank, but a pre element keeps its blanks and lines. Each block
// (paragraph, heading, list, table, ...) is a paragraph of its own, a division, list item,
// table row or line break a line; list items are marked with a bullet (a number in an ordered
// list), the cells of a row are apart by a tab, and an image shows its alt text. Nothing
// hidden is shown: the head, scripts, styles and templates, elements with the hidden attribute
// or an inline "display: none". Any bytes are read, however malformed; no network, no external
// entity. A document is read to the parser's bounds (its first 64 MiB, elements nested at most
// 256 deep).
std::string textOfHTML(const std::string& html);

} // namespace zebPlatform
