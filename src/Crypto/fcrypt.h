#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Password-based AES encryption of zip entries (WinZip AES): PBKDF2-HMAC-SHA1 with 1000
// iterations turns the password and salt into an AES key, an HMAC-SHA1 key and a two-byte
// password verifier; the data is encrypted with AES in counter mode (a little-endian block
// counter starting at 1) and authenticated by the first 10 bytes of HMAC-SHA1 over the
// encrypted bytes.
namespace zebCrypto {

// Key strengths: 1 = AES-128, 2 = AES-192, 3 = AES-256.
constexpr int FCRYPT_PWD_VER_LENGTH = 2;
constexpr int FCRYPT_MAC_LENGTH = 10;
constexpr int FCRYPT_MAX_SALT_LENGTH = 16;
constexpr int fcrypt_salt_length(int mode) { return 4 * (mode & 3) + 4; }
constexpr int fcrypt_key_length(int mode) { return 8 * (mode & 3) + 8; }

// Answers of fcrypt_init.
constexpr int FCRYPT_GOOD_RETURN = 0;
constexpr int FCRYPT_BAD_MODE = -1;
constexpr int FCRYPT_BAD_PASSWORD = -2; // empty

struct fcrypt_state;

// One entry's cipher state. The key material is wiped when it goes.
struct fcrypt_ctx
{
    fcrypt_ctx();
    ~fcrypt_ctx();
    fcrypt_ctx(const fcrypt_ctx&) = delete;
    fcrypt_ctx& operator=(const fcrypt_ctx&) = delete;

    std::unique_ptr<fcrypt_state> state;
};

// Derives the keys from the password and the salt (fcrypt_salt_length(mode) bytes) and writes
// the password verifier to pwd_ver.
int fcrypt_init(int mode, const unsigned char pwd[], unsigned int pwd_len, const unsigned char salt[],
                unsigned char pwd_ver[FCRYPT_PWD_VER_LENGTH], fcrypt_ctx cx[1]);
// Encrypts in place and adds the result to the authentication code.
void fcrypt_encrypt(unsigned char data[], unsigned int data_len, fcrypt_ctx cx[1]);
// Adds the bytes to the authentication code and decrypts them in place.
void fcrypt_decrypt(unsigned char data[], unsigned int data_len, fcrypt_ctx cx[1]);
// Writes the authentication code of everything encrypted or decrypted; answers its length, or
// 0 (and no code) when the context failed on the way. The context is finished afterwards.
int fcrypt_end(unsigned char mac[FCRYPT_MAC_LENGTH], fcrypt_ctx cx[1]);

// Decrypts bytes found at offset of the encrypted data, without touching the running state or
// the authentication code: several threads may call it at once on one context.
bool fcrypt_decrypt_at(const fcrypt_ctx cx[1], std::uint64_t offset, unsigned char data[], std::size_t data_len);

// Compares two byte strings in a time that does not depend on where they differ.
bool fcrypt_equal(const unsigned char* a, const unsigned char* b, std::size_t length);

} // namespace zebCrypto
