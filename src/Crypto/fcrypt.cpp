/*
 * Encrypts, decrypts and authenticates data with keys derived from a password. fcrypt_init builds
 * the state, fcrypt_encrypt or fcrypt_decrypt then take the data in order, in pieces of any size,
 * and fcrypt_end gives the code and drops the state. Both directions XOR the same key stream, made
 * by encrypting numbered blocks with AES, and differ in whether the authentication code is updated
 * after or before the XOR. fcrypt_decrypt_at works out the stream position from an offset instead
 * and leaves the running state alone.
 */
#include "Crypto/fcrypt.h"

#include <cstring>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

namespace zebCrypto {

namespace {

// Part of the format: another count would derive other keys, and existing entries would no longer
// open.
constexpr int PBKDF2_ITERATIONS = 1000;
constexpr std::size_t BLOCK = 16;
// Counter blocks made and encrypted in one call.
constexpr std::size_t BATCH_BLOCKS = 1024;

// ECB encrypts each counter block by itself, which leaves the counter layout to writeCounter;
// OpenSSL's own CTR mode counts big-endian.
const EVP_CIPHER* cipherFor(int keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    default:
        return EVP_aes_256_ecb();
    }
}

// Low byte first whatever the host's byte order: counter 258 gives 02 01 and fourteen zero bytes.
void writeCounter(unsigned char* block, std::uint64_t counter)
{
    for (int i = 0; i < 8; ++i)
        block[i] = static_cast<unsigned char>(counter >> (8 * i));
    std::memset(block + 8, 0, 8);
}

void xorInto(unsigned char* data, const unsigned char* stream, std::size_t length)
{
    std::size_t i = 0;
    // Whole 8-byte words first, then single bytes: 20 bytes take two words and four bytes. The
    // memcpy calls allow any alignment.
    for (; i + 8 <= length; i += 8) {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, data + i, 8);
        std::memcpy(&b, stream + i, 8);
        a ^= b;
        std::memcpy(data + i, &a, 8);
    }
    for (; i < length; ++i)
        data[i] ^= stream[i];
}

} // namespace

struct fcrypt_state
{
    ~fcrypt_state()
    {
        // Both free functions accept null, so a state left half built by fcrypt_init can be
        // destroyed.
        EVP_CIPHER_CTX_free(aes);
        EVP_MAC_CTX_free(mac);
        OPENSSL_cleanse(key, sizeof(key));
        OPENSSL_cleanse(keystream, sizeof(keystream));
    }

    // Encrypts count counter blocks from the first counter into out.
    bool makeKeystream(EVP_CIPHER_CTX* context, std::uint64_t first, std::size_t count, unsigned char* out) const
    {
        for (std::size_t i = 0; i < count; ++i)
            writeCounter(out + i * BLOCK, first + i);
        int written = 0;
        return EVP_EncryptUpdate(context, out, &written, out, static_cast<int>(count * BLOCK)) == 1;
    }

    // XORs the key stream from the running position into the data.
    void crypt(unsigned char* data, std::size_t length)
    {
        while (length > 0) {
            if (used == available) {
                // Refilled only when used up, so unused bytes serve the next call. A first call
                // with 20 bytes makes 2 blocks (32 bytes) and leaves counter at 3; a following
                // call with 5 takes stream bytes 20 to 24.
                const std::size_t blocks = std::min(BATCH_BLOCKS, (length + BLOCK - 1) / BLOCK);
                if (!makeKeystream(aes, counter, blocks, keystream)) {
                    failed = true;
                    std::memset(data, 0, length); // never plaintext that was not decrypted
                    return;
                }
                counter += blocks;
                available = blocks * BLOCK;
                used = 0;
            }
            const std::size_t take = std::min(length, available - used);
            xorInto(data, keystream + used, take);
            used += take;
            data += take;
            length -= take;
        }
    }

    EVP_CIPHER_CTX* aes = nullptr;
    EVP_MAC_CTX* mac = nullptr;
    unsigned char key[32] = {};
    int keyLength = 0;
    std::uint64_t counter = 1;
    unsigned char keystream[BATCH_BLOCKS * BLOCK] = {};
    // Bytes made in keystream, and below it how many of them are spent. used never exceeds
    // available, and equal values ask for a refill, as at the start.
    std::size_t available = 0;
    std::size_t used = 0;
    bool failed = false;
};

// Defined here because destroying the unique_ptr needs the full fcrypt_state, which the header
// only declares.
fcrypt_ctx::fcrypt_ctx() = default;
fcrypt_ctx::~fcrypt_ctx() = default;

int fcrypt_init(int mode, const unsigned char pwd[], unsigned int pwd_len, const unsigned char salt[],
                unsigned char pwd_ver[FCRYPT_PWD_VER_LENGTH], fcrypt_ctx cx[1])
{
    if (mode < 1 || mode > 3 || salt == nullptr || cx == nullptr)
        return FCRYPT_BAD_MODE;
    if (pwd == nullptr || pwd_len == 0)
        return FCRYPT_BAD_PASSWORD;
    const int keyLength = fcrypt_key_length(mode);
    // Holds the AES key, the HMAC key, then the verifier: mode 1 uses bytes 0-15, 16-31 and 32-33,
    // and mode 3 fills all 66.
    unsigned char derived[2 * 32 + FCRYPT_PWD_VER_LENGTH];
    const int derivedLength = 2 * keyLength + FCRYPT_PWD_VER_LENGTH;
    if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(pwd), static_cast<int>(pwd_len), salt,
                               fcrypt_salt_length(mode), PBKDF2_ITERATIONS, derivedLength, derived) != 1)
        return FCRYPT_BAD_MODE;

    auto state = std::make_unique<fcrypt_state>();
    state->keyLength = keyLength;
    std::memcpy(state->key, derived, static_cast<std::size_t>(keyLength));
    state->aes = EVP_CIPHER_CTX_new();
    EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    state->mac = hmac != nullptr ? EVP_MAC_CTX_new(hmac) : nullptr;
    EVP_MAC_free(hmac);
    char digest[] = "SHA1";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
    const bool ok = state->aes != nullptr && state->mac != nullptr
                    && EVP_EncryptInit_ex(state->aes, cipherFor(keyLength), nullptr, state->key, nullptr) == 1
                    && EVP_CIPHER_CTX_set_padding(state->aes, 0) == 1
                    && EVP_MAC_init(state->mac, derived + keyLength, static_cast<std::size_t>(keyLength), params) == 1;
    if (pwd_ver != nullptr)
        std::memcpy(pwd_ver, derived + 2 * keyLength, FCRYPT_PWD_VER_LENGTH);
    OPENSSL_cleanse(derived, sizeof(derived));
    if (!ok)
        return FCRYPT_BAD_MODE;
    // Replaced only after everything worked; a failed call leaves an earlier state in place.
    cx->state = std::move(state);
    return FCRYPT_GOOD_RETURN;
}

void fcrypt_encrypt(unsigned char data[], unsigned int data_len, fcrypt_ctx cx[1])
{
    if (cx == nullptr || !cx->state || data == nullptr)
        return;
    // The code covers the encrypted bytes, so the XOR comes first here and last in fcrypt_decrypt.
    cx->state->crypt(data, data_len);
    if (EVP_MAC_update(cx->state->mac, data, data_len) != 1)
        cx->state->failed = true;
}

void fcrypt_decrypt(unsigned char data[], unsigned int data_len, fcrypt_ctx cx[1])
{
    if (cx == nullptr || !cx->state || data == nullptr)
        return;
    if (EVP_MAC_update(cx->state->mac, data, data_len) != 1)
        cx->state->failed = true;
    cx->state->crypt(data, data_len);
}

int fcrypt_end(unsigned char mac[FCRYPT_MAC_LENGTH], fcrypt_ctx cx[1])
{
    if (cx == nullptr || !cx->state || mac == nullptr)
        return 0;
    unsigned char full[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    const bool ok = EVP_MAC_final(cx->state->mac, full, &length, sizeof(full)) == 1 && length >= FCRYPT_MAC_LENGTH;
    const bool good = ok && !cx->state->failed;
    if (good)
        std::memcpy(mac, full, FCRYPT_MAC_LENGTH);
    // Until fcrypt_init is called again, further calls find no state: encrypting and decrypting do
    // nothing and fcrypt_end answers 0.
    cx->state.reset();
    // A context that failed on the way answers no code at all.
    return good ? FCRYPT_MAC_LENGTH : 0;
}

bool fcrypt_decrypt_at(const fcrypt_ctx cx[1], std::uint64_t offset, unsigned char data[], std::size_t data_len)
{
    if (cx == nullptr || !cx->state || (data == nullptr && data_len > 0))
        return false;
    const fcrypt_state& state = *cx->state;
    // A cipher context and stream buffer of its own let calls run side by side. fcrypt_init and
    // fcrypt_end must not run on cx meanwhile, as they replace or drop the state read here.
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    bool ok = context != nullptr
              && EVP_EncryptInit_ex(context, cipherFor(state.keyLength), nullptr, state.key, nullptr) == 1
              && EVP_CIPHER_CTX_set_padding(context, 0) == 1;
    unsigned char keystream[64 * BLOCK];
    // Block numbers start at 1: offset 40 gives block 3 and skip 8, and 20 bytes from there need
    // (8 + 20 + 15) / 16 = 2 blocks.
    std::uint64_t block = offset / BLOCK + 1;
    std::size_t skip = static_cast<std::size_t>(offset % BLOCK);
    while (ok && data_len > 0) {
        const std::size_t blocks = std::min<std::size_t>(64, (skip + data_len + BLOCK - 1) / BLOCK);
        ok = state.makeKeystream(context, block, blocks, keystream);
        const std::size_t take = std::min(data_len, blocks * BLOCK - skip);
        if (ok)
            xorInto(data, keystream + skip, take);
        data += take;
        data_len -= take;
        block += blocks;
        skip = 0;
    }
    OPENSSL_cleanse(keystream, sizeof(keystream));
    EVP_CIPHER_CTX_free(context);
    return ok;
}

// A null pointer on either side answers false, even for length 0.
bool fcrypt_equal(const unsigned char* a, const unsigned char* b, std::size_t length)
{
    return a != nullptr && b != nullptr && CRYPTO_memcmp(a, b, length) == 0;
}

} // namespace zebCrypto
