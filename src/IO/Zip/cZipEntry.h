#pragma once

#include <cstdint>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"

namespace zebIO {

// One entry of a zip archive's central directory. Names use "/"; a name that ends with "/"
// is a folder. Entries whose directory record is unusable stay listed but cannot be opened
// (getDamage tells why).
class cZipEntry : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cZipEntry)

    // Compression methods of the directory record.
    static constexpr int STORED = 0;
    static constexpr int DEFLATED = 8;
    static constexpr int AES_ENCRYPTED = 99;

    cZipEntry();

    // The entry's name as the archive gives it (UTF-8 when flagged, else code page 437).
    zebCore::cString getName() const { return mName; }
    // The name's bytes as the directory stores them.
    const std::string& getRawName() const { return mRawName; }
    // Whether the archive declares the name UTF-8 (by the entry's flag or a Unicode path
    // record) while its bytes are no UTF-8; the name then reads as code page 437.
    bool hasMisencodedName() const { return mMisencodedName; }
    // The last component of the entry's path, name and extension; "" when it has no path.
    zebCore::cString getFilename() const;
    // The entry's folder: the whole path for a folder entry, the path without its last
    // component for a file entry, an empty path when it has no path.
    cPath getFolderPath() const;
    // The normalised path of the entry ("\" read as "/", "." and ".." resolved, no leading "/").
    const cPath& getPath() const { return mPath; }
    bool isDirectory() const;

    // The uncompressed size from the central directory.
    std::uint64_t getUncompressedSize() const { return mUncompressedSize; }
    std::uint64_t getSize() const { return mUncompressedSize; }
    std::uint64_t getCompressedSize() const { return mCompressedSize; }
    std::uint32_t getCRC() const { return mCRC; }
    // STORED or DEFLATED: the method of the data (inside the encryption for AES entries).
    int getMethod() const { return mAESStrength != 0 ? mActualMethod : mMethod; }
    bool isEncrypted() const { return (mFlags & 1) != 0; }
    // 1, 2 or 3 for AES-128, -192 or -256; 0 when the entry is not AES-encrypted.
    int getAESStrength() const { return mAESStrength; }
    // 1 (AE-1, with CRC) or 2 (AE-2, without); 0 when not AES-encrypted.
    int getAESVersion() const { return mAESVersion; }
    // Why the entry cannot be read; empty when its record is usable.
    const std::string& getDamage() const { return mDamage; }

    zebCore::cStringBase toString() const override { return mName; }

private:
    friend class cZipFile;

    zebCore::cString mName;
    std::string mRawName;
    cPath mPath;
    int mFlags = 0;
    bool mMisencodedName = false;
    int mMethod = 0;
    std::uint32_t mCRC = 0;
    std::uint64_t mCompressedSize = 0;
    std::uint64_t mUncompressedSize = 0;
    std::uint64_t mLocalOffset = 0; // in the file, the archive's prefix included
    int mAESStrength = 0;
    int mAESVersion = 0;
    int mActualMethod = 0;
    std::string mDamage;
};

} // namespace zebIO
