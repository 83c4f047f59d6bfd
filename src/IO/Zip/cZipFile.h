#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cRandomAccessSource.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Zip/cZipEntry.h"

namespace zebCrypto {
class cEncryptionKey;
struct fcrypt_ctx;
}

namespace zebIO {

namespace zip {
struct sArchiveFile;
}
class cZipFileInputStreamProducer;

// A zip archive read from a file: its central directory is read when it is made, and its
// entries are opened as streams of their uncompressed bytes (stored, deflated, and WinZip-AES
// encrypted with 128-, 192- or 256-bit keys).
//
// Nothing the archive declares is trusted: sizes are checked against the file and fixed
// limits, each entry's local header against its directory record, inflation stops at the
// declared size, the CRC-32 is checked when an entry's data ends and the AES authentication
// code before the first byte of an entry goes out (at its end for a large entry): a stream
// whose check fails fails. Every failure is reported as an
// error of this archive, with the entry and the reason. A file that is no zip archive gives
// an archive without entries (with an error when it looks like a damaged or cut one).
// Entry streams may be opened and read on several threads at once.
class cZipFile : public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cZipFile)

    cZipFile();
    explicit cZipFile(const cFile& file);
    ~cZipFile() override;

    const cFile& getFile() const { return mFile; }
    // Whether the file was read as a zip archive.
    bool isZipArchive() const { return mIsArchive; }
    // Why the file is no usable archive; empty when it is one.
    const std::string& getProblem() const { return mProblem; }
    // The entries in central-directory order.
    zebCore::cArrayList<cZipEntry*>* getEntries() const { return mEntries.get(); }

    // The entry whose file name and folder both match, ignoring letter case; null when absent.
    cZipEntry* findEntry(const zebCore::cStringBase& filename, const cPath& folder) const;
    // The entry at the path (normalised, compared ignoring case); null when absent.
    cZipEntry* findEntry(const cPath& path) const;

    // A new stream (left to the current pool) over the entry's uncompressed bytes, positioned
    // at its start; null (with an error) for a null entry, one not in this archive, a damaged
    // one, or an encrypted one without the right key.
    cInputStream* getInputStream(cZipEntry* entry);
    cInputStream* getInputStream(cZipEntry* entry, const zebCrypto::cEncryptionKey* key);
    // The entry's bytes for reading at any offset, for a stored entry; null for a deflated or
    // damaged entry or a wrong key. A plain entry is read from the file after a CRC pass. An
    // AES entry is authenticated in one pass first, then read from the file again and
    // decrypted where asked, every block compared with a digest taken in that pass. The file is
    // read, never mapped: an archive cut meanwhile fails the read.
    std::shared_ptr<cRandomAccessSource> openRandomAccess(cZipEntry* entry, const zebCrypto::cEncryptionKey* key);

    // A new producer (left to the current pool) of this archive's entries, with no key.
    cZipFileInputStreamProducer* createInputStreamProducer();

    // Reports an entry's failure as an error of this archive (streams call it too).
    void reportEntryError(const cZipEntry* entry, const std::string& reason);

private:
    cZipFile(const cZipFile&) = delete;
    cZipFile& operator=(const cZipFile&) = delete;
    void read();
    bool readDirectory(std::string& problem);
    void fail(const std::string& problem, bool report);
    struct sLocated;
    bool locate(const cZipEntry* entry, sLocated& located, std::string& problem) const;
    // The cipher of an AES entry for the key, its password checked; false (with an error)
    // without a key or with a wrong one.
    bool openCipher(const cZipEntry* entry, const sLocated& located, const zebCrypto::cEncryptionKey* key,
                    std::unique_ptr<zebCrypto::fcrypt_ctx>& cipher);
    bool owns(const cZipEntry* entry) const;

    cFile mFile;
    std::shared_ptr<zip::sArchiveFile> mArchive;
    zebTypes::tPointer<zebCore::cArrayList<cZipEntry*>> mEntries;
    std::unordered_map<std::string, int> mIndex; // lower-case path -> first entry
    bool mIsArchive = false;
    std::string mProblem;
};

} // namespace zebIO
