#include "IO/Zip/cZipEntryInputStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <zlib.h>

#include "IO/Zip/cZipEntry.h"
#include "IO/Zip/cZipFile.h"

namespace zebIO {

namespace {
// Compressed bytes read from the archive at a time.
constexpr std::size_t INPUT_SIZE = 256 * 1024;
} // namespace

cZipEntryInputStream::cZipEntryInputStream(cZipFile* archive, const cZipEntry* entry, zip::sEntryRead read,
                                           std::unique_ptr<zebCrypto::fcrypt_ctx> cipher)
    : mArchive(archive)
    , mEntry(entry)
    , mRead(std::move(read))
    , mCipher(std::move(cipher))
{
    if (mRead.method == cZipEntry::DEFLATED) {
        mInflater = std::make_unique<z_stream>();
        *mInflater = z_stream {};
        if (inflateInit2(mInflater.get(), -15) != Z_OK) {
            mInflater.reset();
            mFailed = true;
        }
        mInput.resize(static_cast<std::size_t>(std::min<std::uint64_t>(INPUT_SIZE, std::max<std::uint64_t>(mRead.payloadSize, 1))));
    }
}

cZipEntryInputStream::~cZipEntryInputStream()
{
    if (mInflater)
        inflateEnd(mInflater.get());
}

long long cZipEntryInputStream::available()
{
    if (mFailed || mFinished)
        return 0;
    return static_cast<long long>(mRead.size - mProduced);
}

int cZipEntryInputStream::fail(const char* reason)
{
    if (!mFailed) {
        mFailed = true;
        if (mArchive)
            mArchive->reportEntryError(mEntry.get(), reason);
    }
    return -1;
}

long long cZipEntryInputStream::readPayload(unsigned char* out, std::size_t count)
{
    const std::uint64_t left = mRead.payloadSize - mPayloadRead;
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, left));
    if (n == 0)
        return 0;
    if (mAuthenticated) {
        std::memcpy(out, mPayload.data() + mPayloadRead, n);
    } else {
        if (mRead.archive->handle.readAt(mRead.dataStart + mPayloadRead, out, n) != static_cast<long long>(n))
            return fail("the archive is cut short");
        if (mCipher)
            zebCrypto::fcrypt_decrypt(out, static_cast<unsigned int>(n), mCipher.get());
    }
    mPayloadRead += n;
    return static_cast<long long>(n);
}

bool cZipEntryInputStream::authenticateWhole()
{
    mPayload.resize(static_cast<std::size_t>(mRead.payloadSize));
    const bool read = mRead.archive->handle.readAt(mRead.dataStart, mPayload.data(), mPayload.size())
                      == static_cast<long long>(mPayload.size());
    if (!read)
        fail("the archive is cut short");
    else
        zebCrypto::fcrypt_decrypt(mPayload.data(), static_cast<unsigned int>(mPayload.size()), mCipher.get());
    if (!read || !checkCode()) {
        // Nothing of it is ever used.
        mPayload.clear();
        mPayload.shrink_to_fit();
        return false;
    }
    mAuthenticated = true;
    return true;
}

bool cZipEntryInputStream::checkCode()
{
    unsigned char stored[zip::AES_MAC_LENGTH];
    unsigned char computed[zebCrypto::FCRYPT_MAC_LENGTH];
    const bool haveStored =
        mRead.archive->handle.readAt(mRead.macOffset, stored, sizeof(stored)) == static_cast<long long>(sizeof(stored));
    const bool haveComputed = zebCrypto::fcrypt_end(computed, mCipher.get()) == zebCrypto::FCRYPT_MAC_LENGTH;
    mCipher.reset();
    if (!haveStored) {
        fail("the archive is cut short");
        return false;
    }
    if (!haveComputed || !zebCrypto::fcrypt_equal(stored, computed, sizeof(stored))) {
        fail("the authentication code does not match (a wrong key or altered data)");
        return false;
    }
    return true;
}

int cZipEntryInputStream::inflateInto(unsigned char* out, std::size_t count)
{
    z_stream& z = *mInflater;
    z.next_out = out;
    z.avail_out = static_cast<uInt>(count);
    while (z.avail_out > 0) {
        if (mStreamEnded)
            return fail("the data is shorter than its declared size");
        if (z.avail_in == 0) {
            const long long n = readPayload(mInput.data(), mInput.size());
            if (n < 0)
                return -1;
            if (n == 0)
                return fail("the compressed data ends early");
            z.next_in = mInput.data();
            z.avail_in = static_cast<uInt>(n);
        }
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            mStreamEnded = true;
        else if (result != Z_OK && !(result == Z_BUF_ERROR && z.avail_in == 0))
            return fail("the compressed data is damaged");
    }
    return static_cast<int>(count);
}

int cZipEntryInputStream::read(unsigned char* buffer, const int& length)
{
    if (buffer == nullptr || length < 0 || mFailed || mFinished)
        return -1;
    // An encrypted entry that fits in memory is authenticated whole before its first byte
    // goes out; a larger one is checked as its end is reached.
    if (mCipher && mPayloadRead == 0 && mRead.payloadSize <= WHOLE_CHECK_LIMIT && !authenticateWhole())
        return -1;
    if (length == 0)
        return 0;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(length, mRead.size - mProduced));
    if (want == 0) {
        finish();
        return -1;
    }
    int done = 0;
    if (mRead.method == cZipEntry::DEFLATED) {
        done = inflateInto(buffer, want);
        if (done < 0)
            return -1;
    } else {
        const long long n = readPayload(buffer, want);
        if (n < 0)
            return -1;
        if (static_cast<std::size_t>(n) != want)
            return fail("the data ends early");
        done = static_cast<int>(n);
    }
    if (mRead.checkCRC)
        mCRC = static_cast<std::uint32_t>(crc32_z(mCRC, buffer, static_cast<z_size_t>(done)));
    mProduced += static_cast<std::uint64_t>(done);
    if (mProduced == mRead.size && !finish())
        return -1;
    return done;
}

bool cZipEntryInputStream::finish()
{
    if (mFinished)
        return !mFailed;
    mFinished = true;
    if (mInflater && !mStreamEnded) {
        // The stream must end exactly at the declared size.
        z_stream& z = *mInflater;
        unsigned char probe[64];
        while (!mStreamEnded) {
            if (z.avail_in == 0) {
                const long long n = readPayload(mInput.data(), mInput.size());
                if (n < 0)
                    return false;
                if (n == 0) {
                    fail("the compressed data ends early");
                    return false;
                }
                z.next_in = mInput.data();
                z.avail_in = static_cast<uInt>(n);
            }
            z.next_out = probe;
            z.avail_out = sizeof(probe);
            const int result = inflate(&z, Z_NO_FLUSH);
            if (z.avail_out != sizeof(probe)) {
                fail("the data inflates beyond its declared size");
                return false;
            }
            if (result == Z_STREAM_END)
                mStreamEnded = true;
            else if (result != Z_OK && !(result == Z_BUF_ERROR && z.avail_in == 0)) {
                fail("the compressed data is damaged");
                return false;
            }
        }
    }
    if (mCipher) {
        // Everything encrypted counts for the code, also what follows the compressed stream.
        std::vector<unsigned char> rest(std::min<std::size_t>(INPUT_SIZE, 64 * 1024));
        while (mPayloadRead < mRead.payloadSize) {
            if (readPayload(rest.data(), rest.size()) <= 0)
                return false;
        }
        if (!checkCode())
            return false;
    }
    if (mRead.checkCRC && mCRC != mRead.crc) {
        fail("the CRC-32 does not match");
        return false;
    }
    return true;
}

void cZipEntryInputStream::close()
{
    mFinished = true;
    mCipher.reset();
    if (mInflater) {
        inflateEnd(mInflater.get());
        mInflater.reset();
    }
    mInput.clear();
    mInput.shrink_to_fit();
    mPayload.clear();
    mPayload.shrink_to_fit();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cZipEntryInputStream, ZEB_NO_FACTORY, zebIO::cInputStream)
