/*
 * Translates between numeric algorithm choices and the URI texts of the signature library, in both
 * directions. Constant tables pair the numbers with the URIs: going from number to URI takes one
 * shared linear search, and going back walks the same tables comparing text. Input without a row
 * ends in null or 0, so a caller has to check the result before using it.
 */
#include "XML/Crypto/XSecAlgorithms.h"

#include <xercesc/util/XMLString.hpp>
#include <xsec/dsig/DSIGConstants.hpp>

namespace zebXML {

namespace {

// One table row. The second number is 0 where the first alone picks the algorithm, which is why
// those look-ups pass 0 for it.
struct cAlgorithm
{
    int first;
    int second;
    // The library makes its URI texts when it is initialised: the table holds where they are.
    const XMLCh* const* uri;
};

// Numbers of the library's enumerations: canonicalizationMethod, hashMethod, signatureMethod.
const cAlgorithm CANONICALIZATIONS[] = {
    {1, 0, &DSIGConstants::s_unicodeStrURIC14N_NOC},   {2, 0, &DSIGConstants::s_unicodeStrURIC14N_COM},
    {3, 0, &DSIGConstants::s_unicodeStrURIEXC_C14N_NOC}, {4, 0, &DSIGConstants::s_unicodeStrURIEXC_C14N_COM},
    {5, 0, &DSIGConstants::s_unicodeStrURIC14N11_NOC}, {6, 0, &DSIGConstants::s_unicodeStrURIC14N11_COM},
};

const cAlgorithm HASHES[] = {
    {1, 0, &DSIGConstants::s_unicodeStrURISHA1},   {2, 0, &DSIGConstants::s_unicodeStrURIMD5},
    {3, 0, &DSIGConstants::s_unicodeStrURISHA224}, {4, 0, &DSIGConstants::s_unicodeStrURISHA256},
    {5, 0, &DSIGConstants::s_unicodeStrURISHA384}, {6, 0, &DSIGConstants::s_unicodeStrURISHA512},
};

// Keyed by signature method and hash method together. Not every pair has a row: signatureURI(3, 4)
// gives the RSA SHA-256 URI, but signatureURI(1, 3) gives null.
const cAlgorithm SIGNATURES[] = {
    {1, 1, &DSIGConstants::s_unicodeStrURIDSA_SHA1},      {1, 4, &DSIGConstants::s_unicodeStrURIDSA_SHA256},
    {2, 1, &DSIGConstants::s_unicodeStrURIHMAC_SHA1},     {2, 3, &DSIGConstants::s_unicodeStrURIHMAC_SHA224},
    {2, 4, &DSIGConstants::s_unicodeStrURIHMAC_SHA256},   {2, 5, &DSIGConstants::s_unicodeStrURIHMAC_SHA384},
    {2, 6, &DSIGConstants::s_unicodeStrURIHMAC_SHA512},   {3, 1, &DSIGConstants::s_unicodeStrURIRSA_SHA1},
    {3, 2, &DSIGConstants::s_unicodeStrURIRSA_MD5},       {3, 3, &DSIGConstants::s_unicodeStrURIRSA_SHA224},
    {3, 4, &DSIGConstants::s_unicodeStrURIRSA_SHA256},    {3, 5, &DSIGConstants::s_unicodeStrURIRSA_SHA384},
    {3, 6, &DSIGConstants::s_unicodeStrURIRSA_SHA512},    {4, 1, &DSIGConstants::s_unicodeStrURIECDSA_SHA1},
    {4, 3, &DSIGConstants::s_unicodeStrURIECDSA_SHA224},  {4, 4, &DSIGConstants::s_unicodeStrURIECDSA_SHA256},
    {4, 5, &DSIGConstants::s_unicodeStrURIECDSA_SHA384},  {4, 6, &DSIGConstants::s_unicodeStrURIECDSA_SHA512},
};

// The row count comes from the array's type, so a new row needs no other change here. The result
// is the library's own text, not a copy.
template <std::size_t N>
const XMLCh* find(const cAlgorithm (&table)[N], int first, int second)
{
    for (const cAlgorithm& algorithm : table)
        if (algorithm.first == first && algorithm.second == second)
            return *algorithm.uri;
    return nullptr;
}

} // namespace

const XMLCh* canonicalizationURI(int method)
{
    return find(CANONICALIZATIONS, method, 0);
}

const XMLCh* hashURI(int method)
{
    return find(HASHES, method, 0);
}

const char* digestNameForURI(const XMLCh* uri)
{
    // Ordered by the numbers in HASHES, which start at 1: the SHA-256 row has number 4, so index 3
    // gives "SHA256". A new hash row needs its name at the matching place.
    static const char* const NAMES[] = {"SHA1", "MD5", "SHA224", "SHA256", "SHA384", "SHA512"};
    if (uri == nullptr)
        return nullptr;
    for (const cAlgorithm& algorithm : HASHES)
        if (xercesc::XMLString::equals(*algorithm.uri, uri))
            return NAMES[algorithm.first - 1];
    return nullptr;
}

const XMLCh* signatureURI(int signatureMethod, int hashMethod)
{
    return find(SIGNATURES, signatureMethod, hashMethod);
}

int rsaHashForSignatureURI(const XMLCh* uri)
{
    if (uri == nullptr)
        return 0;
    // The test for 3 keeps out other methods with the same hash: {3, 4} gives 4, while the HMAC
    // row {2, 4} gives 0.
    for (const cAlgorithm& algorithm : SIGNATURES)
        if (algorithm.first == 3 && xercesc::XMLString::equals(*algorithm.uri, uri))
            return algorithm.second;
    return 0;
}

} // namespace zebXML
