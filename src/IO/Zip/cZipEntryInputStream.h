#pragma once

#include <memory>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Zip/ZipFormat.h"

typedef struct z_stream_s z_stream;

namespace zebIO {

class cZipFile;
class cZipEntry;

// The uncompressed bytes of one zip entry: stored or inflated, decrypted when the entry is
// AES-encrypted. Never more than the declared size comes out; the read that reaches the end
// checks the CRC-32 (unless the entry is AE-2), and fails when it is wrong, when the data ends
// early or when it would inflate beyond its size. The authentication code of an encrypted
// entry of at most WHOLE_CHECK_LIMIT bytes is checked by the first read, over the whole entry,
// before any byte goes out; that of a larger one by the read that reaches its end.
class cZipEntryInputStream : public cInputStream
{
public:
    ZEB_DECLARE_CLASS(cZipEntryInputStream)

    // Encrypted data up to this size is held in memory and authenticated before it is used.
    static constexpr std::uint64_t WHOLE_CHECK_LIMIT = std::uint64_t(16) << 20;

    cZipEntryInputStream(cZipFile* archive, const cZipEntry* entry, zip::sEntryRead read,
                         std::unique_ptr<zebCrypto::fcrypt_ctx> cipher);
    ~cZipEntryInputStream() override;

    long long available() override;
    int read(unsigned char* buffer, const int& length) override;
    void close() override;

    // Whether the data was found damaged.
    bool hasFailed() const override { return mFailed; }

private:
    cZipEntryInputStream(const cZipEntryInputStream&) = delete;
    cZipEntryInputStream& operator=(const cZipEntryInputStream&) = delete;

    // Reads up to count payload bytes (decrypted) into out; the count, 0 at its end, -1 on failure.
    long long readPayload(unsigned char* out, std::size_t count);
    int inflateInto(unsigned char* out, std::size_t count);
    // Reads, decrypts and authenticates the whole encrypted payload into mPayload.
    bool authenticateWhole();
    // Compares the authentication code of everything decrypted with the stored one; the cipher
    // is finished afterwards.
    bool checkCode();
    bool finish();
    int fail(const char* reason);

    zebTypes::tPointer<cZipFile> mArchive;
    zebTypes::tPointer<const cZipEntry> mEntry;
    zip::sEntryRead mRead;
    std::unique_ptr<zebCrypto::fcrypt_ctx> mCipher;
    std::unique_ptr<z_stream> mInflater;
    bool mStreamEnded = false;
    std::vector<unsigned char> mInput;
    std::vector<unsigned char> mPayload; // the decrypted payload, once authenticated whole
    bool mAuthenticated = false;
    std::uint64_t mPayloadRead = 0;
    std::uint64_t mProduced = 0;
    std::uint32_t mCRC = 0;
    bool mFailed = false;
    bool mFinished = false;
};

} // namespace zebIO
