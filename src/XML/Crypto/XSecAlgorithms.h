#pragma once

#include <xercesc/util/XercesDefs.hpp>

namespace zebXML {

// The signature library names its algorithms by URI; this layer's callers give them by the
// enumerated numbers of the library's earlier interface. This one table maps the numbers.

// Canonicalisation methods: 1 inclusive Canonical XML 1.0, 2 the same with comments,
// 3 and 4 exclusive without and with comments, 5 and 6 Canonical XML 1.1 without and with.
const XMLCh* canonicalizationURI(int method);
// Hash methods: 1 SHA-1, 2 MD5, 3 SHA-224, 4 SHA-256, 5 SHA-384, 6 SHA-512.
const XMLCh* hashURI(int method);
// The OpenSSL name of the digest a hash URI names ("SHA1"); null for others.
const char* digestNameForURI(const XMLCh* uri);
// Signature methods: 1 DSA, 2 HMAC, 3 RSA, 4 ECDSA, each with a hash method.
const XMLCh* signatureURI(int signatureMethod, int hashMethod);
// The hash method of an RSA signature URI; 0 for any other signature method.
int rsaHashForSignatureURI(const XMLCh* uri);

} // namespace zebXML
