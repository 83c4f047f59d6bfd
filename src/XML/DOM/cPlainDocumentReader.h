#pragma once

#include <cstddef>

#include <xercesc/dom/DOMDocument.hpp>

namespace zebXML {

// Reads the plainest documents, the bulk of what the programs read, straight from their bytes
// into the library's document, built node for node as the library's own parser builds it, at a
// fraction of its cost. Plain means: UTF-8, at most an XML declaration of version 1.0 (encoding
// UTF-8) before the root, no DTD, no comment, processing instruction or CDATA section, names of
// ASCII letters, digits and "._-" (with namespace prefixes), no carriage return, only the five
// predefined entities and character references, namespaces declared plainly, and the nesting
// and attribute bounds of cDOMParser kept. Anything else, well-formed or not, answers null
// before the reader has looked at all of it: the library's parser reads such a document and
// gives its verdict, so the two never disagree on what is accepted. The reader is the fast
// path's (XMLFastPath.h): while that is off, every document answers null.
class cPlainDocumentReader
{
public:
    // A new document owned by the caller (made with the documents' memory manager), or null.
    // The XML libraries are up meanwhile (a cXercesObject lives).
    static xercesc::DOMDocument* read(const unsigned char* bytes, std::size_t count, const XMLCh* systemId);
};

} // namespace zebXML
