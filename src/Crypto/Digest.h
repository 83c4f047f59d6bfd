#pragma once

#include <cstddef>

namespace zebCrypto {

constexpr std::size_t SHA256_LENGTH = 32;

// Writes the SHA-256 digest of the bytes to digest; false (and digest zeroed) when the digest
// could not be made.
bool sha256(const unsigned char* data, std::size_t length, unsigned char digest[SHA256_LENGTH]);

} // namespace zebCrypto
