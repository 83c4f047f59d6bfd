/*
 * Checks that fcrypt_decrypt_at() returns the right plaintext when four threads use one context at
 * the same time. The data is sealed through a separate context, and the shared one is initialised
 * before any thread starts. Each thread decrypts copies in its own buffer and counts successes in
 * its own slot, which is read after the joins, so the test needs no lock.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Crypto/fcrypt.h"

using namespace zebCrypto;

namespace {

std::vector<unsigned char> pattern(std::size_t size)
{
    std::vector<unsigned char> data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>(i * 7 + (i >> 8));
    return data;
}

} // namespace

TEST(FcryptTest, RandomAccessFromManyThreads)
{
    const unsigned char salt[8] = {1, 1, 2, 3, 5, 8, 13, 21};
    const std::vector<unsigned char> plain = pattern(1 << 16);
    std::vector<unsigned char> sealed = plain;
    fcrypt_ctx cx[1];
    unsigned char verifier[2];
    const unsigned char pw[] = {'p', 'w'};
    {
        fcrypt_ctx writer[1];
        ASSERT_EQ(fcrypt_init(1, pw, 2, salt, verifier, writer), FCRYPT_GOOD_RETURN);
        fcrypt_encrypt(sealed.data(), static_cast<unsigned>(sealed.size()), writer);
    }
    ASSERT_EQ(fcrypt_init(1, pw, 2, salt, verifier, cx), FCRYPT_GOOD_RETURN);
    std::vector<std::thread> threads;
    std::vector<int> good(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Starts of 0, 13, 26 and 39 with steps of 4001 give each thread 17 reads of 777
            // bytes, at varying positions within a block.
            for (std::size_t offset = static_cast<std::size_t>(t) * 13; offset + 777 < plain.size(); offset += 4001) {
                std::vector<unsigned char> piece(sealed.begin() + static_cast<long>(offset),
                                                 sealed.begin() + static_cast<long>(offset + 777));
                if (fcrypt_decrypt_at(cx, offset, piece.data(), piece.size())
                    && std::equal(piece.begin(), piece.end(), plain.begin() + static_cast<long>(offset)))
                    ++good[static_cast<std::size_t>(t)];
                else
                    good[static_cast<std::size_t>(t)] = -1000;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // A clean thread reaches 17. One failure sets its count to -1000, which the remaining reads
    // cannot lift above 10.
    for (int count : good)
        EXPECT_GT(count, 10);
}
