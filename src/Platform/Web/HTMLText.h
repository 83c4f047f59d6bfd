#pragma once

#include <string>

namespace zebPlatform {

// The text an HTML document shows, as a browser shows it with scripts off, without its markup.
// The document is read in its own encoding (a byte-order mark, else the one a meta element
// names as a browser's prescan reads it, in the first 1,024 bytes and outside comments and other
// tags, else UTF-8 where it is that and windows-1252 where not), and
// its tokens as a browser's tokenizer reads them (withBrowserTokens: every character reference
// decoded, comments and declarations left out), and then by the HTML parser of libxml2.
// Runs of white space are one blank, but a pre element keeps its blanks and lines. Each block
// (paragraph, heading, list, table, ...) is a paragraph of its own, a division, list item,
// table row or line break a line; list items are marked with a bullet (a number in an ordered
// list), the cells of a row are apart by a tab (an empty first cell keeps its column), and an
// image shows its alt text. Nothing hidden is shown: the head, scripts, styles and templates,
// elements with the hidden attribute or an inline "display: none". Any bytes are read, however
// malformed; no network, no external entity. A document is read to its first 64 MiB: what lies
// past is not in the text. Its elements are read to 256 deep: from the first deeper on, the rest
// is flat text where it stands (words in a run, blocks apart by their breaks, nothing of a hidden
// element up to its end, its end tag or where the HTML rules end it), and none within a hidden
// element. `cut` (when given) tells whether some of the document is not in the text: past the
// bound on its length, or where the parser gave up.
std::string textOfHTML(const std::string& html, bool* cut = nullptr);

} // namespace zebPlatform
