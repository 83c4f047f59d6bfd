/*
 * Exercises the fcrypt calls in their required order: init sets up a context from mode, password
 * and salt and fills a verifier, encrypt or decrypt then work in place on successive pieces, and
 * end writes the authentication code. A helper seals data this way, and the tests open it with a
 * fresh context and compare plaintext, verifier and code. Random access, a wrong password, an
 * altered byte and refused arguments are covered as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Crypto/fcrypt.h"

using namespace zebCrypto;

namespace {

std::vector<unsigned char> bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The added i >> 8 keeps blocks of 256 bytes from repeating: byte 0 is 0 and byte 256 is 1, so
// output shifted by a whole block would be noticed.
std::vector<unsigned char> pattern(std::size_t size)
{
    std::vector<unsigned char> data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>(i * 7 + (i >> 8));
    return data;
}

// What sealing produces; opening it also takes the mode, password and salt.
struct sSealed
{
    std::vector<unsigned char> data;
    unsigned char verifier[2];
    unsigned char mac[10];
};

// Takes the data by value because encryption overwrites it. The piece size must be above 0, or the
// loop would never advance.
sSealed seal(int mode, const std::string& password, const unsigned char* salt, std::vector<unsigned char> data,
             std::size_t piece)
{
    sSealed sealed;
    fcrypt_ctx cx[1];
    const std::vector<unsigned char> pwd = bytes(password);
    EXPECT_EQ(fcrypt_init(mode, pwd.data(), static_cast<unsigned>(pwd.size()), salt, sealed.verifier, cx),
              FCRYPT_GOOD_RETURN);
    // The last piece is cut to what remains: 100003 bytes in pieces of 4096 make 24 full ones and
    // a last one of 1699.
    for (std::size_t at = 0; at < data.size(); at += piece)
        fcrypt_encrypt(data.data() + at, static_cast<unsigned>(std::min(piece, data.size() - at)), cx);
    EXPECT_EQ(fcrypt_end(sealed.mac, cx), FCRYPT_MAC_LENGTH);
    sealed.data = std::move(data);
    return sealed;
}

} // namespace

TEST(FcryptTest, RoundTripsInAnyPieceSizesForEveryStrength)
{
    const unsigned char salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // This size leaves 3 bytes over after the last full 16-byte AES block, so the end of the
    // stream falls inside a block.
    const std::vector<unsigned char> plain = pattern(100003);
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        const sSealed sealed = seal(mode, "secret", salt, plain, 4096);
        EXPECT_NE(sealed.data, plain);
        // Other piece sizes give the same bytes: the counter runs across calls.
        EXPECT_EQ(seal(mode, "secret", salt, plain, 7).data, sealed.data);
        EXPECT_EQ(seal(mode, "secret", salt, plain, 100003).data, sealed.data);

        std::vector<unsigned char> data = sealed.data;
        fcrypt_ctx cx[1];
        unsigned char verifier[2];
        ASSERT_EQ(fcrypt_init(mode, bytes("secret").data(), 6, salt, verifier, cx), FCRYPT_GOOD_RETURN);
        EXPECT_EQ(std::memcmp(verifier, sealed.verifier, 2), 0);
        // Random access at odd offsets agrees with the stream.
        for (std::size_t offset : {0u, 1u, 15u, 16u, 17u, 5000u, 100000u}) {
            // Works on a copy so that data stays sealed for the stream pass below. At offset
            // 100000 just 3 bytes remain, hence the minimum.
            std::vector<unsigned char> piece(data.begin() + static_cast<long>(offset),
                                             data.begin() + static_cast<long>(std::min<std::size_t>(offset + 1500, data.size())));
            // Shares the context with the stream pass that follows, so it must leave the stream
            // position and the running code untouched, or the later checks would fail.
            ASSERT_TRUE(fcrypt_decrypt_at(cx, offset, piece.data(), piece.size()));
            EXPECT_TRUE(std::equal(piece.begin(), piece.end(), plain.begin() + static_cast<long>(offset)));
        }
        // 33 bytes are two blocks and one byte, which makes the next call start in the middle of a
        // block.
        fcrypt_decrypt(data.data(), 33, cx);
        fcrypt_decrypt(data.data() + 33, static_cast<unsigned>(data.size() - 33), cx);
        EXPECT_EQ(data, plain);
        unsigned char mac[10];
        ASSERT_EQ(fcrypt_end(mac, cx), FCRYPT_MAC_LENGTH);
        EXPECT_TRUE(fcrypt_equal(mac, sealed.mac, 10));
    }
}

TEST(FcryptTest, WrongPasswordsAndAlteredDataAreDetected)
{
    const unsigned char salt[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const sSealed sealed = seal(3, "right", salt, pattern(1000), 1000);
    unsigned char verifier[2];
    fcrypt_ctx wrong[1];
    ASSERT_EQ(fcrypt_init(3, bytes("wrong").data(), 5, salt, verifier, wrong), FCRYPT_GOOD_RETURN);
    // Two bytes can coincide for a wrong password, about once in 65536; the fixed salt and
    // passwords keep the result here repeatable.
    EXPECT_NE(std::memcmp(verifier, sealed.verifier, 2), 0);

    std::vector<unsigned char> altered = sealed.data;
    altered[500] ^= 1;
    fcrypt_ctx cx[1];
    ASSERT_EQ(fcrypt_init(3, bytes("right").data(), 5, salt, verifier, cx), FCRYPT_GOOD_RETURN);
    // The password is right and decryption reports nothing, so the single flipped bit shows only
    // when the codes are compared.
    fcrypt_decrypt(altered.data(), static_cast<unsigned>(altered.size()), cx);
    unsigned char mac[10];
    ASSERT_EQ(fcrypt_end(mac, cx), FCRYPT_MAC_LENGTH);
    EXPECT_FALSE(fcrypt_equal(mac, sealed.mac, 10));

    fcrypt_ctx bad[1];
    // Modes 1 to 3 are accepted, so 0 and 4 probe both sides of the range.
    EXPECT_EQ(fcrypt_init(0, bytes("x").data(), 1, salt, verifier, bad), FCRYPT_BAD_MODE);
    EXPECT_EQ(fcrypt_init(4, bytes("x").data(), 1, salt, verifier, bad), FCRYPT_BAD_MODE);
    EXPECT_EQ(fcrypt_init(1, nullptr, 0, salt, verifier, bad), FCRYPT_BAD_PASSWORD);
    EXPECT_EQ(fcrypt_end(mac, bad), 0); // never initialised: no code
    // After the failed inits the context refuses random access too, even for a single byte.
    EXPECT_FALSE(fcrypt_decrypt_at(bad, 0, mac, 1));
}
