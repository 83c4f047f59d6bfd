#pragma once

// The zip container as this reader needs it; private to IO/Zip.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/FileSystem.h"

namespace zebIO::zip {

constexpr std::uint32_t LOCAL_HEADER = 0x04034b50;
constexpr std::uint32_t CENTRAL_HEADER = 0x02014b50;
constexpr std::uint32_t END_OF_DIRECTORY = 0x06054b50;
constexpr std::uint32_t ZIP64_END_OF_DIRECTORY = 0x06064b50;
constexpr std::uint32_t ZIP64_LOCATOR = 0x07064b50;
constexpr std::size_t LOCAL_HEADER_SIZE = 30;
constexpr std::size_t CENTRAL_HEADER_SIZE = 46;
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t MAX_COMMENT = 65535;
constexpr std::uint16_t ZIP64_EXTRA = 0x0001;
constexpr std::uint16_t AES_EXTRA = 0x9901;
constexpr std::uint16_t UNICODE_PATH_EXTRA = 0x7075;
// General-purpose flag: the name and comment are UTF-8.
constexpr int UTF8_NAME_FLAG = 0x800;
// No entry may declare more than this: a limit on what any reader is asked to take.
constexpr std::uint64_t MAX_ENTRY_SIZE = std::uint64_t(1) << 36; // 64 GiB
// No central directory is read into memory beyond this.
constexpr std::uint64_t MAX_DIRECTORY_SIZE = std::uint64_t(64) << 20;
// Nor more entries than this.
constexpr std::uint64_t MAX_ENTRIES = std::uint64_t(1) << 18;
// Deflate cannot expand by more than this factor (plus a small constant).
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;
constexpr int AES_MAC_LENGTH = 10;

inline std::uint16_t u16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t u32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
           | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint64_t u64(const unsigned char* p)
{
    return static_cast<std::uint64_t>(u32(p)) | (static_cast<std::uint64_t>(u32(p + 4)) << 32);
}

// The open archive file shared by the archive object and its entry streams. It is only ever
// read (pread), never mapped.
struct sArchiveFile
{
    std::string path;
    zebPlatform::FileHandle handle;
    std::uint64_t size = 0;
    std::uint64_t directoryStart = 0; // where the central directory begins in the file
};

} // namespace zebIO::zip

#include "Crypto/fcrypt.h"

namespace zebIO::zip {

// Where an entry's data is and how to read it, checked against the archive.
struct sEntryRead
{
    std::shared_ptr<sArchiveFile> archive;
    std::uint64_t dataStart = 0;   // the first byte of the (encrypted) compressed data
    std::uint64_t payloadSize = 0; // compressed bytes, salt, verifier and code not counted
    std::uint64_t size = 0;        // the declared uncompressed size
    int method = 0;                // STORED or DEFLATED
    bool checkCRC = true;
    std::uint32_t crc = 0;
    int aesStrength = 0;
    std::uint64_t macOffset = 0; // where the authentication code is
};

} // namespace zebIO::zip
