#include "Crypto/Digest.h"

#include <cstring>

#include <openssl/evp.h>

namespace zebCrypto {

bool sha256(const unsigned char* data, std::size_t length, unsigned char digest[SHA256_LENGTH])
{
    // Fetched once for the process: a fetch per digest would cost more than a small digest.
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned int written = 0;
    if (algorithm != nullptr && (data != nullptr || length == 0)
        && EVP_Digest(data, length, digest, &written, algorithm, nullptr) == 1 && written == SHA256_LENGTH)
        return true;
    std::memset(digest, 0, SHA256_LENGTH);
    return false;
}

} // namespace zebCrypto
