#pragma once

#include <string>
#include <vector>

#include <xercesc/dom/DOMNode.hpp>

namespace zebXML {

// The digest of a whole document in inclusive Canonical XML 1.0 without comments, leaving out
// one subtree (an enveloped signature): what an enveloped-signature reference with an empty URI
// digests. The canonical form streams into the digest; nothing is built in memory.
// `digestName` is an OpenSSL digest name ("SHA1", "SHA256"); empty on failure.
std::vector<unsigned char> digestCanonicalDocument(const xercesc::DOMNode* document, const xercesc::DOMNode* skipped,
                                                   const char* digestName);

// The canonical form itself, for tests.
std::string canonicalDocument(const xercesc::DOMNode* document, const xercesc::DOMNode* skipped);

// The digest of one element and its content canonicalised as a document subset (inclusive
// Canonical XML 1.0, with or without comments): the namespace declarations in scope and the xml:
// attributes of its ancestors are rendered on it. What a SignedInfo element is signed by.
std::vector<unsigned char> digestCanonicalElement(const xercesc::DOMNode* element, bool comments,
                                                  const char* digestName);
// That canonical form itself, for tests.
std::string canonicalElement(const xercesc::DOMNode* element, bool comments);

} // namespace zebXML
