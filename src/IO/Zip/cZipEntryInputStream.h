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
// checks the CRC-32 (unless the entry is AE-2) and the authentication code, and fails when
// either is wrong, when the data ends early or when it would inflate beyond its size.
class cZipEntryInputStream : public cInputStream
{
public:
    ZEB_DECLARE_CLASS(cZipEntryInputStream)

    cZipEntryInputStream(cZipFile* archive, const cZipEntry* entry, zip::sEntryRead read,
                         std::unique_ptr<zebCrypto::fcrypt_ctx> cipher);
    ~cZipEntryInputStream() override;

    long long available() override;
    int read(unsigned char* buffer, const int& length) override;
    void close() override;

    // Whether the data was found damaged (or the stream closed before its end).
    bool hasFailed() const { return mFailed; }

private:
    cZipEntryInputStream(const cZipEntryInputStream&) = delete;
    cZipEntryInputStream& operator=(const cZipEntryInputStream&) = delete;

    // Reads up to count payload bytes (decrypted) into out; the count, 0 at its end, -1 on failure.
    long long readPayload(unsigned char* out, std::size_t count);
    int inflateInto(unsigned char* out, std::size_t count);
    bool finish();
    int fail(const char* reason);

    zebTypes::tPointer<cZipFile> mArchive;
    zebTypes::tPointer<const cZipEntry> mEntry;
    zip::sEntryRead mRead;
    std::unique_ptr<zebCrypto::fcrypt_ctx> mCipher;
    std::unique_ptr<z_stream> mInflater;
    bool mStreamEnded = false;
    std::vector<unsigned char> mInput;
    std::uint64_t mPayloadRead = 0;
    std::uint64_t mProduced = 0;
    std::uint32_t mCRC = 0;
    bool mFailed = false;
    bool mFinished = false;
};

} // namespace zebIO
