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

} // namespace zebXML
