/*
 * Opens a zip archive, loads its central directory into a list of entries with a lookup index, and
 * hands out readers for single entries. The file constructor runs read(), where readDirectory()
 * finds the end record, works out how far offsets are shifted and builds the entries; an
 * unreadable entry stays listed with the reason in mDamage. A request for data passes owns(), then
 * locate(), which holds the local header against the directory, then openCipher() for AES entries.
 * The result is a sequential stream or a random access source. Failures of the whole archive empty
 * the list through fail(), while those of one entry are reported and give a null pointer.
 */
#include "IO/Zip/cZipFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorType.h"
#include "Crypto/Digest.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Zip/ZipFormat.h"
#include "IO/Zip/cZipEntryInputStream.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"

namespace zebIO {

using namespace zip;

namespace {

// Code page 437 above 0x7F, the encoding of names without the UTF-8 flag.
const unsigned short CP437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
    0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310,
    0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF,
    0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x2208, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2,
    0x25A0, 0x00A0};

// Names are UTF-8 when flagged so, and also when they read as UTF-8: archivers on this
// system write UTF-8 names without the flag. Anything else is code page 437; valid is false
// then.
zebCore::cString decodeName(const std::string& raw, bool& valid)
{
    {
        // Zero units from non-empty bytes count as a failed decoding, while an empty name is valid
        // UTF-8 with zero units. The array belongs to this function and is deleted on both paths,
        // after the name has been built from it.
        int units = 0;
        unsigned short* decoded = zebCore::cStringBase::decodeUTF8(raw.data(), static_cast<int>(raw.size()), units);
        valid = decoded != nullptr && (units > 0 || raw.empty());
        if (valid) {
            zebCore::cString name(decoded, 0, units);
            delete[] decoded;
            return name;
        }
        delete[] decoded;
    }
    std::vector<unsigned short> units;
    units.reserve(raw.size() + 1);
    // Each byte gives exactly one unit, so the length passed below is raw.size(). ASCII bytes stay
    // as they are; 0x81, for example, becomes CP437[1], which is 0x00FC.
    for (unsigned char c : raw)
        units.push_back(c < 0x80 ? c : CP437[c - 0x80]);
    units.push_back(0);
    return zebCore::cString(units.data(), 0, static_cast<int>(raw.size()));
}

std::string lowerKey(const cPath& path)
{
    return cPath(path).toString().toLowerCase().toStdString();
}

// The form under which entries are indexed and looked up. Both sides must go through it, or
// lookups miss. Case, the directory mark and one leading slash are dropped, so a path with the
// text "/Docs/A.txt" gets the key "docs/a.txt".
std::string keyOf(const cPath& path)
{
    cPath copy(path);
    copy.setDirectory(false);
    std::string text = lowerKey(copy);
    if (!text.empty() && text.front() == '/')
        text.erase(0, 1);
    return text;
}

} // namespace

// What locate() finds out about an entry. For an AES entry read.dataStart lies behind the salt and
// the password verifier, so saltStart keeps the place where the salt begins for openCipher(); for
// other entries it stays 0 and is not used.
struct cZipFile::sLocated
{
    sEntryRead read;
    std::uint64_t saltStart = 0; // AES entries
};

// Leaves an archive without a file: the list is empty and mArchive unset, so owns() turns every
// entry away before the file handle would be needed.
cZipFile::cZipFile()
    : mEntries(new zebCore::cArrayList<cZipEntry*>())
{
}

// A file that cannot be read does not make the constructor throw on its own account: read()
// records the outcome in mIsArchive and mProblem.
cZipFile::cZipFile(const cFile& file)
    : mFile(file)
    , mEntries(new zebCore::cArrayList<cZipEntry*>())
{
    read();
}

cZipFile::~cZipFile() = default;

// Puts the object into the state of no archive. readDirectory() may have added entries before it
// met the damage, and mIndex holds positions in mEntries, so both are cleared together. With
// report false the reason is only kept in mProblem.
void cZipFile::fail(const std::string& problem, bool report)
{
    mProblem = problem;
    mIsArchive = false;
    mEntries->clear();
    mIndex.clear();
    if (report)
        fireError(zebCore::cString("Cannot read zip archive \"" + mFile.toFileSystemPath() + "\": " + problem + "."),
                  zebCore::cErrorType::ZEB_ERROR);
}

void cZipFile::read()
{
    // Shared, because the random access sources keep the open file through this pointer and may
    // outlive the cZipFile that made them.
    auto archive = std::make_shared<sArchiveFile>();
    archive->path = mFile.toFileSystemPath();
    archive->handle = zebPlatform::FileHandle::openForReading(archive->path);
    if (!archive->handle.isOpen()) {
        fail("the file cannot be opened", false);
        return;
    }
    // A negative size, as well as an empty file, becomes 0, which readDirectory() turns away as
    // too short for an end record.
    const long long size = archive->handle.getSize();
    archive->size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    // Must be set before readDirectory(), which works on mArchive.
    mArchive = archive;
    std::string problem;
    if (readDirectory(problem)) {
        mIsArchive = true;
        return;
    }
    // A file that starts like an archive but has no usable directory is a damaged or cut
    // archive: reported. Anything else is simply no archive.
    unsigned char head[4] = {};
    // An archive without entries begins directly with its end record, so that signature counts as
    // well as a local header.
    const bool looksLikeArchive =
        archive->handle.readAt(0, head, 4) == 4 && (u32(head) == LOCAL_HEADER || u32(head) == END_OF_DIRECTORY);
    // The text is compared with the one readDirectory() sets at its start, so the two strings must
    // stay identical. A file that got as far as a more specific problem is reported even when its
    // first bytes are something else, as with a program stub in front.
    fail(problem, looksLikeArchive || problem != "it is no zip archive");
}

// Fills mEntries and mIndex from the central directory, working backwards from the end of the
// file: end record, ZIP64 record if there is one, directory, entries. On false, problem holds the
// reason and the list may be partly filled; read() then clears it through fail().
bool cZipFile::readDirectory(std::string& problem)
{
    sArchiveFile& archive = *mArchive;
    const std::uint64_t size = archive.size;
    problem = "it is no zip archive";
    if (size < END_SIZE)
        return false;
    // The end record lies in the last 22 + 65535 bytes.
    const std::uint64_t tailSize = std::min<std::uint64_t>(size, END_SIZE + MAX_COMMENT);
    std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
    if (archive.handle.readAt(size - tailSize, tail.data(), tail.size()) != static_cast<long long>(tail.size())) {
        problem = "the file cannot be read";
        return false;
    }
    long long endAt = -1;
    // Searches from the back, since the end record is the last structure of an archive. Starting
    // END_SIZE before the end keeps the fixed part of the record, with the comment length at
    // offset 20, inside the buffer. In a 100-byte file with a 22-byte record and no comment the
    // first try is i = 78, and 78 + 22 + 0 = 100 accepts it.
    for (long long i = static_cast<long long>(tail.size() - END_SIZE); i >= 0; --i) {
        const unsigned char* p = tail.data() + i;
        if (u32(p) != END_OF_DIRECTORY)
            continue;
        // The comment must reach exactly to the end of the file.
        if (static_cast<std::uint64_t>(i) + END_SIZE + u16(p + 20) == tail.size()) {
            endAt = i;
            break;
        }
        // Only the first candidate met, the one nearest the end of the file, is kept. A later
        // match whose comment fits exactly still replaces it, because a signature may also occur
        // by chance inside a comment.
        if (endAt < 0)
            endAt = i; // the last record found, in case trailing bytes follow it
    }
    if (endAt < 0) {
        unsigned char head[4] = {};
        if (archive.handle.readAt(0, head, 4) == 4 && u32(head) == LOCAL_HEADER)
            problem = "the archive is cut short or damaged (no end of directory)";
        return false;
    }
    const unsigned char* end = tail.data() + endAt;
    const std::uint64_t endOffset = size - tailSize + static_cast<std::uint64_t>(endAt);
    std::uint64_t count = u16(end + 10);
    std::uint64_t directorySize = u32(end + 12);
    std::uint64_t directoryOffset = u32(end + 16);
    // The directory is taken to end where the end record begins; with a ZIP64 record it ends at
    // that record instead, and this value is moved below.
    std::uint64_t directoryEnd = endOffset;
    // 0xFFFF is let through because it is the placeholder for a value held in the ZIP64 record.
    if (u16(end + 4) != 0 && u16(end + 4) != 0xFFFF) {
        problem = "archives split over several disks are not supported";
        return false;
    }
    // A ZIP64 end record, found through its locator just before the end record, holds the
    // directory's place whenever it is there: writers that stream their input add one even when
    // the plain fields have room for the values.
    const bool saturated = count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF;
    unsigned char locator[20];
    const bool haveLocator =
        endOffset >= 20 && archive.handle.readAt(endOffset - 20, locator, 20) == 20 && u32(locator) == ZIP64_LOCATOR;
    if (!haveLocator && saturated) {
        problem = "the archive's directory is damaged (no ZIP64 locator)";
        return false;
    }
    if (haveLocator) {
        const std::uint64_t recordOffset = u64(locator + 8);
        unsigned char record[56];
        // The record may have moved by a prefix: it ends where the locator begins.
        std::uint64_t at = recordOffset;
        // The order of the tests matters: the values are unsigned, so the offset is first shown to
        // be at or before the locator and only then subtracted. haveLocator already guarantees
        // that endOffset is at least 20.
        bool found = at <= endOffset - 20 && endOffset - 20 - at >= 56 && archive.handle.readAt(at, record, 56) == 56
                     && u32(record) == ZIP64_END_OF_DIRECTORY;
        // Second try for an archive with data in front of it, where the offset in the locator is
        // too small. A record of the plain 56 bytes then begins 56 bytes before the locator.
        if (!found && endOffset - 20 >= 56) {
            at = endOffset - 20 - 56;
            found = archive.handle.readAt(at, record, 56) == 56 && u32(record) == ZIP64_END_OF_DIRECTORY;
        }
        if (found) {
            count = u64(record + 32);
            directorySize = u64(record + 40);
            directoryOffset = u64(record + 48);
            directoryEnd = at;
        } else if (saturated) {
            problem = "the archive's directory is damaged (no ZIP64 end record)";
            return false;
        }
        // Otherwise the bytes before the end record only look like a locator: the plain
        // fields hold.
    }
    // Comes before the subtraction that gives directoryStart, which would wrap otherwise, and
    // bounds the buffer allocated for the directory.
    if (directorySize > directoryEnd || directorySize > MAX_DIRECTORY_SIZE) {
        problem = "the archive's directory is damaged (its size does not fit the file)";
        return false;
    }
    // Dividing instead of multiplying keeps a huge ZIP64 count from overflowing the comparison.
    // Each entry takes at least one fixed header, so a larger count cannot be true.
    if (count > directorySize / CENTRAL_HEADER_SIZE || count > MAX_ENTRIES) {
        problem = "the archive's directory is damaged (more entries than it can hold)";
        return false;
    }
    // Data before the archive (a program stub) moves every offset by the same amount.
    const std::uint64_t directoryStart = directoryEnd - directorySize;
    if (directoryOffset > directoryStart) {
        problem = "the archive is cut short or damaged (its directory lies outside the file)";
        return false;
    }
    // The directory's real start less its recorded offset. If it ends at 5000 and is 300 bytes
    // long, it starts at 4700; a recorded offset of 4200 then gives a prefix of 500, and an entry
    // recorded at 100 is found at 600.
    const std::uint64_t prefix = directoryStart - directoryOffset;
    // Kept for locate(), which uses it as the upper bound of entry data.
    archive.directoryStart = directoryStart;

    std::vector<unsigned char> directory(static_cast<std::size_t>(directorySize));
    if (archive.handle.readAt(directoryStart, directory.data(), directory.size()) != static_cast<long long>(directory.size())) {
        problem = "the file cannot be read";
        return false;
    }
    std::size_t at = 0;
    // Walks the entries by their own lengths. One that does not begin with the signature or runs
    // past the buffer fails the whole directory, since the place of the next one can no longer be
    // known.
    for (std::uint64_t n = 0; n < count; ++n) {
        if (at + CENTRAL_HEADER_SIZE > directory.size() || u32(directory.data() + at) != CENTRAL_HEADER) {
            problem = "the archive's directory is damaged (entry " + std::to_string(n + 1) + ")";
            return false;
        }
        const unsigned char* h = directory.data() + at;
        const std::size_t nameLength = u16(h + 28);
        const std::size_t extraLength = u16(h + 30);
        const std::size_t commentLength = u16(h + 32);
        if (at + CENTRAL_HEADER_SIZE + nameLength + extraLength + commentLength > directory.size()) {
            problem = "the archive's directory is damaged (entry " + std::to_string(n + 1) + ")";
            return false;
        }
        auto* entry = new cZipEntry();
        entry->mFlags = u16(h + 8);
        entry->mMethod = u16(h + 10);
        entry->mCRC = u32(h + 16);
        entry->mCompressedSize = u32(h + 20);
        entry->mUncompressedSize = u32(h + 24);
        std::uint64_t localOffset = u32(h + 42);
        const unsigned char* name = h + CENTRAL_HEADER_SIZE;
        entry->mRawName.assign(reinterpret_cast<const char*>(name), nameLength);
        bool utf8 = true;
        entry->mName = decodeName(entry->mRawName, utf8);
        // Set only when the entry claims UTF-8 and its bytes are not; an unflagged name in code
        // page 437 is normal.
        entry->mMisencodedName = !utf8 && (entry->mFlags & UTF8_NAME_FLAG) != 0;
        entry->mPath = cPath(entry->mName);

        // Extra fields: ZIP64 sizes and offset, the AES record.
        const unsigned char* extra = name + nameLength;
        std::size_t e = 0;
        while (e + 4 <= extraLength) {
            const std::uint16_t id = u16(extra + e);
            const std::size_t length = u16(extra + e + 2);
            // A record longer than what is left ends the walk without failing the entry; what was
            // read before it stays in force.
            if (e + 4 + length > extraLength)
                break;
            const unsigned char* data = extra + e + 4;
            if (id == ZIP64_EXTRA) {
                // The ZIP64 record holds only the values whose 32-bit field is 0xFFFFFFFF, in this
                // fixed order, so d advances only for those present. If just the compressed size
                // and the offset are saturated, they are at bytes 0 to 7 and 8 to 15.
                std::size_t d = 0;
                if (entry->mUncompressedSize == 0xFFFFFFFF && d + 8 <= length)
                    entry->mUncompressedSize = u64(data + d), d += 8;
                if (entry->mCompressedSize == 0xFFFFFFFF && d + 8 <= length)
                    entry->mCompressedSize = u64(data + d), d += 8;
                if (localOffset == 0xFFFFFFFF && d + 8 <= length)
                    localOffset = u64(data + d), d += 8;
            } else if (id == UNICODE_PATH_EXTRA && length > 5 && data[0] == 1
                       && u32(data + 1) == static_cast<std::uint32_t>(crc32(0, name, static_cast<uInt>(nameLength)))) {
                // The UTF-8 form of the name, valid while it belongs to this raw name.
                entry->mName = decodeName(std::string(reinterpret_cast<const char*>(data + 5), length - 5), utf8);
                entry->mMisencodedName = !utf8;
                entry->mPath = cPath(entry->mName);
            } else if (id == AES_EXTRA && length >= 7) {
                entry->mAESVersion = u16(data);
                entry->mAESStrength = data[4];
                entry->mActualMethod = u16(data + 5);
                // A strength of -1 falls outside 1 to 3, so the tests below mark the entry as
                // damaged.
                if (data[2] != 'A' || data[3] != 'E')
                    entry->mAESStrength = -1;
            }
            e += 4 + length;
        }
        entry->mLocalOffset = localOffset + prefix;

        // An AES record on an entry that is not AES-encrypted is ignored. Left in place, its
        // version could make locate() skip the CRC comparison.
        if (entry->mMethod != cZipEntry::AES_ENCRYPTED) {
            entry->mAESStrength = 0;
            entry->mAESVersion = 0;
        }
        // What no reader may be asked to trust.
        std::string& damage = entry->mDamage;
        const int method = entry->getMethod();
        if (entry->mRawName.find('\0') != std::string::npos)
            damage = "its name holds a NUL character";
        else if (entry->mMethod == cZipEntry::AES_ENCRYPTED
                 && (entry->mAESStrength < 1 || entry->mAESStrength > 3 || entry->mAESVersion < 1 || entry->mAESVersion > 2))
            damage = "its encryption record is damaged or unsupported";
        else if (entry->isEncrypted() && entry->mMethod != cZipEntry::AES_ENCRYPTED)
            damage = "it uses an encryption that is not supported";
        else if (damage.empty() && method != cZipEntry::STORED && method != cZipEntry::DEFLATED)
            damage = "its compression method (" + std::to_string(method) + ") is not supported";
        else if (damage.empty() && (entry->mCompressedSize > size || localOffset + prefix >= directoryStart))
            damage = "its data lies outside the archive";
        else if (damage.empty() && entry->mUncompressedSize > MAX_ENTRY_SIZE)
            damage = "its declared size is beyond the limit";
        else if (damage.empty() && method == cZipEntry::DEFLATED
                 && entry->mUncompressedSize > entry->mCompressedSize * MAX_DEFLATE_RATIO + 1024)
            damage = "its declared size is more than its data can hold";

        mEntries->add(entry);
        // The index stores the position in mEntries, so the entry is added first. emplace does not
        // replace an entry already indexed under the same key, as happens with names that differ
        // only in case.
        mIndex.emplace(keyOf(entry->mPath), mEntries->size() - 1);
        at += CENTRAL_HEADER_SIZE + nameLength + extraLength + commentLength;
    }
    return true;
}

// Looks for the pointer itself, not for an equal entry. This turns away null, entries of another
// archive and entries dropped by fail(), and it comes before the entry is dereferenced or mArchive
// is used.
bool cZipFile::owns(const cZipEntry* entry) const
{
    return entry != nullptr && mEntries->indexOf(const_cast<cZipEntry*>(entry)) >= 0;
}

// Joins folder and filename to one path and leaves the rest to the other overload, so the same
// rules on case and slashes hold. An empty filename finds nothing, rather than the folder itself.
cZipEntry* cZipFile::findEntry(const zebCore::cStringBase& filename, const cPath& folder) const
{
    if (filename.isEmpty())
        return nullptr;
    return findEntry(cPath(folder, zebCore::cStringBase()).append(cPath(filename)));
}

cZipEntry* cZipFile::findEntry(const cPath& path) const
{
    auto found = mIndex.find(keyOf(path));
    return found != mIndex.end() ? mEntries->get(found->second) : nullptr;
}

// Finds an entry's data and refuses it where the local header and the directory disagree. The
// caller must have passed owns() first. Nothing is reported here: on false, problem holds the
// reason, and located may be partly filled and must not be used.
bool cZipFile::locate(const cZipEntry* entry, sLocated& located, std::string& problem) const
{
    if (!entry->mDamage.empty()) {
        problem = entry->mDamage;
        return false;
    }
    const sArchiveFile& archive = *mArchive;
    unsigned char header[LOCAL_HEADER_SIZE];
    if (archive.handle.readAt(entry->mLocalOffset, header, sizeof(header)) != static_cast<long long>(sizeof(header))
        || u32(header) != LOCAL_HEADER) {
        problem = "its local header is missing or damaged";
        return false;
    }
    // The extra field may differ in length between the local header and the directory, so the
    // start of the data has to be worked out from the lengths given here.
    const std::size_t nameLength = u16(header + 26);
    const std::size_t extraLength = u16(header + 28);
    std::string name(nameLength, '\0');
    // Compares the raw bytes, not the decoded names, so the result does not depend on the
    // encoding.
    if (archive.handle.readAt(entry->mLocalOffset + LOCAL_HEADER_SIZE, name.data(), nameLength)
            != static_cast<long long>(nameLength)
        || name != entry->mRawName) {
        problem = "its local header names another entry";
        return false;
    }
    if (u16(header + 8) != entry->mMethod) {
        problem = "its local header disagrees with the directory (method)";
        return false;
    }
    // Sizes and CRC are in the local header unless a data descriptor follows the data.
    const bool descriptor = (u16(header + 6) & 8) != 0;
    if (!descriptor) {
        const std::uint32_t crc = u32(header + 14);
        const std::uint32_t compressed = u32(header + 18);
        const std::uint32_t uncompressed = u32(header + 22);
        // An AE-2 entry does not carry a meaningful CRC, so it is left out of the comparison. A
        // size of 0xFFFFFFFF says the real value is in a ZIP64 record, and the directory's value
        // is used then.
        if ((entry->mAESVersion != 2 && crc != entry->mCRC)
            || (compressed != 0xFFFFFFFF && compressed != entry->mCompressedSize)
            || (uncompressed != 0xFFFFFFFF && uncompressed != entry->mUncompressedSize)) {
            problem = "its local header disagrees with the directory (sizes or CRC)";
            return false;
        }
    }
    const std::uint64_t dataStart = entry->mLocalOffset + LOCAL_HEADER_SIZE + nameLength + extraLength;
    // The data must end before the directory begins. The first test keeps the subtraction from
    // wrapping, and subtracting avoids a sum that could overflow with a large compressed size.
    if (dataStart > archive.directoryStart || entry->mCompressedSize > archive.directoryStart - dataStart) {
        problem = "its data lies outside the archive";
        return false;
    }
    sEntryRead& read = located.read;
    read.archive = mArchive;
    read.size = entry->mUncompressedSize;
    read.method = entry->getMethod();
    read.crc = entry->mCRC;
    read.checkCRC = entry->mAESVersion != 2;
    read.dataStart = dataStart;
    read.payloadSize = entry->mCompressedSize;
    if (entry->mMethod == cZipEntry::AES_ENCRYPTED) {
        // An AES entry is laid out as salt, two verifier bytes, payload, authentication code, and
        // its compressed size covers all four. With a 16-byte salt and a 10-byte code the overhead
        // is 28: of 128 bytes, 100 are payload, which begins 18 bytes in, and the code follows at
        // 118.
        const std::uint64_t overhead =
            static_cast<std::uint64_t>(zebCrypto::fcrypt_salt_length(entry->mAESStrength)) + 2 + AES_MAC_LENGTH;
        if (entry->mCompressedSize < overhead) {
            problem = "its encrypted data is too short";
            return false;
        }
        read.aesStrength = entry->mAESStrength;
        located.saltStart = dataStart;
        read.dataStart = dataStart + overhead - AES_MAC_LENGTH;
        read.payloadSize = entry->mCompressedSize - overhead;
        read.macOffset = read.dataStart + read.payloadSize;
    }
    // Compared after the AES overhead is taken off. openRandomAccess() relies on it, as it uses
    // read.size as the number of payload bytes in the file.
    if (read.method == cZipEntry::STORED && read.payloadSize != read.size) {
        problem = "its stored size disagrees with its size";
        return false;
    }
    return true;
}

void cZipFile::reportEntryError(const cZipEntry* entry, const std::string& reason)
{
    const std::string name = entry != nullptr ? entry->getName().toStdString() : std::string();
    fireError(zebCore::cString("Cannot read \"" + name + "\" from zip archive \"" + mFile.toFileSystemPath()
                               + "\": " + reason + "."),
              zebCore::cErrorType::ZEB_ERROR);
}

namespace {

// The key's password bytes, or empty.
std::vector<unsigned char> passwordOf(const zebCrypto::cEncryptionKey* key)
{
    std::vector<unsigned char> password;
    if (key == nullptr)
        return password;
    zebTypes::tPointer<zebCrypto::cKeyBuffer> bytes = key->getPassword();
    password.assign(bytes->getData(), bytes->getData() + bytes->getSize());
    return password;
}

struct sWipe
{
    // Only a reference, so the object must be declared after the vector it clears: it is then
    // destroyed first, while the vector still exists, on each way out of the function.
    std::vector<unsigned char>& bytes;
    ~sWipe() { std::fill(bytes.begin(), bytes.end(), 0); }
};

} // namespace

cInputStream* cZipFile::getInputStream(cZipEntry* entry)
{
    return getInputStream(entry, nullptr);
}

// Derives the cipher from the password and the salt stored before the payload. It reports its own
// failures, so callers just return null, and after a failure in here the caller must not use the
// cipher. Each call gives a cipher at the start of the payload.
bool cZipFile::openCipher(const cZipEntry* entry, const sLocated& located, const zebCrypto::cEncryptionKey* key,
                          std::unique_ptr<zebCrypto::fcrypt_ctx>& cipher)
{
    std::vector<unsigned char> password = passwordOf(key);
    sWipe wipe {password};
    if (password.empty()) {
        reportEntryError(entry, "it is encrypted and no key was given");
        return false;
    }
    const int mode = located.read.aesStrength;
    unsigned char salt[zebCrypto::FCRYPT_MAX_SALT_LENGTH + 2];
    const std::size_t saltLength = static_cast<std::size_t>(zebCrypto::fcrypt_salt_length(mode));
    // The two verifier bytes follow the salt directly and are read along with it, which is why the
    // buffer is two bytes longer than the longest salt.
    if (mArchive->handle.readAt(located.saltStart, salt, saltLength + 2) != static_cast<long long>(saltLength + 2)) {
        reportEntryError(entry, "the archive is cut short");
        return false;
    }
    cipher = std::make_unique<zebCrypto::fcrypt_ctx>();
    unsigned char verifier[2];
    // The verifier is only two bytes long, so about one wrong password in 65536 passes here. The
    // authentication code over the whole payload settles the matter later.
    if (zebCrypto::fcrypt_init(mode, password.data(), static_cast<unsigned>(password.size()), salt, verifier,
                               cipher.get())
            != zebCrypto::FCRYPT_GOOD_RETURN
        || !zebCrypto::fcrypt_equal(verifier, salt + saltLength, 2)) {
        cipher.reset();
        reportEntryError(entry, "the key is wrong");
        return false;
    }
    return true;
}

// Returns null without a report for an entry that is not in this archive; other failures are
// reported first. Only the headers and the password verifier have been looked at by then, so
// damage in the data shows when the stream is read.
cInputStream* cZipFile::getInputStream(cZipEntry* entry, const zebCrypto::cEncryptionKey* key)
{
    if (!owns(entry))
        return nullptr;
    sLocated located;
    std::string problem;
    if (!locate(entry, located, problem)) {
        reportEntryError(entry, problem);
        return nullptr;
    }
    std::unique_ptr<zebCrypto::fcrypt_ctx> cipher;
    // The cipher stays null for an entry that is not encrypted, and a key given for such an entry
    // is ignored.
    if (located.read.aesStrength != 0 && !openCipher(entry, located, key, cipher))
        return nullptr;
    return new cZipEntryInputStream(this, entry, located.read, std::move(cipher));
}

namespace {

// Bytes of the archive file read where they are asked for (never mapped: an archive cut by
// another process then fails a read instead of faulting the reader).
class cStoredEntrySource : public cRandomAccessSource
{
public:
    // start is a position in the archive file, while the offsets given to readAt() count from the
    // first byte of the entry. The caller has already checked the CRC.
    cStoredEntrySource(std::shared_ptr<sArchiveFile> archive, std::uint64_t start, std::uint64_t size)
        : mArchive(std::move(archive))
        , mStart(start)
        , mSize(size)
    {
    }
    std::uint64_t size() const override { return mSize; }
    bool readAt(std::uint64_t offset, void* dst, std::size_t n) const override
    {
        if (!inside(offset, n, mSize) || (dst == nullptr && n > 0))
            return false;
        // A short read counts as a failure, so the caller gets either all n bytes or false.
        return mArchive->handle.readAt(mStart + offset, dst, n) == static_cast<long long>(n);
    }

private:
    std::shared_ptr<sArchiveFile> mArchive;
    std::uint64_t mStart;
    std::uint64_t mSize;
};

// Encrypted bytes are checked again whenever they are read again: in blocks of this size,
// each against the digest taken in the pass that authenticated the entry.
constexpr std::size_t DIGEST_BLOCK = 4 * 1024;

// A stored AES entry read at any offset: the archive's bytes, each block compared with its
// digest from the authenticating pass, decrypted where they are asked for.
class cEncryptedEntrySource : public cRandomAccessSource
{
public:
    // digests must hold one SHA-256 value for each DIGEST_BLOCK bytes of the encrypted payload,
    // counted from start, with the last block possibly shorter. The cipher must be initialised for
    // this entry; it is owned by the source from here on.
    cEncryptedEntrySource(std::shared_ptr<sArchiveFile> archive, std::uint64_t start, std::uint64_t size,
                          std::unique_ptr<zebCrypto::fcrypt_ctx> cipher, std::vector<unsigned char> digests)
        : mArchive(std::move(archive))
        , mStart(start)
        , mSize(size)
        , mCipher(std::move(cipher))
        , mDigests(std::move(digests))
    {
    }
    std::uint64_t size() const override { return mSize; }
    bool readAt(std::uint64_t offset, void* dst, std::size_t n) const override
    {
        if (!inside(offset, n, mSize) || (dst == nullptr && n > 0))
            return false;
        auto* out = static_cast<unsigned char*>(dst);
        std::vector<unsigned char> block(std::min<std::uint64_t>(DIGEST_BLOCK, mSize));
        unsigned char digest[zebCrypto::SHA256_LENGTH];
        // Whole blocks are read even for a few bytes, because a digest covers a whole block. With
        // a size of 10000, reading 4000 bytes at 5000 takes block 1 from byte 904 on, 3192 bytes,
        // and then the first 808 bytes of block 2, which is only 1808 long. With n = 0 the loop
        // does not run and the read succeeds.
        for (std::uint64_t at = offset; at < offset + n;) {
            const std::uint64_t index = at / DIGEST_BLOCK;
            const std::uint64_t blockStart = index * DIGEST_BLOCK;
            const std::size_t blockLength = static_cast<std::size_t>(std::min<std::uint64_t>(DIGEST_BLOCK, mSize - blockStart));
            // The digest is compared before decrypting, so bytes changed in the file since the
            // first pass are not handed out. On failure, dst may already hold the blocks before
            // this one.
            if (mArchive->handle.readAt(mStart + blockStart, block.data(), blockLength) != static_cast<long long>(blockLength)
                || !zebCrypto::sha256(block.data(), blockLength, digest)
                || !zebCrypto::fcrypt_equal(digest, mDigests.data() + index * zebCrypto::SHA256_LENGTH, sizeof(digest)))
                return false;
            const std::size_t skip = static_cast<std::size_t>(at - blockStart);
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(blockLength - skip, offset + n - at));
            // Decrypts only the wanted part of the block, in place. The cipher takes its position
            // from at, the offset in the payload, so reads need not follow one another.
            if (!zebCrypto::fcrypt_decrypt_at(mCipher.get(), at, block.data() + skip, take))
                return false;
            std::memcpy(out + (at - offset), block.data() + skip, take);
            at += take;
        }
        return true;
    }

private:
    std::shared_ptr<sArchiveFile> mArchive;
    std::uint64_t mStart;
    std::uint64_t mSize;
    std::unique_ptr<zebCrypto::fcrypt_ctx> mCipher;
    std::vector<unsigned char> mDigests; // SHA-256 of each block of the encrypted bytes
};

} // namespace

// Only stored entries qualify, since a deflated one cannot be read at an offset without inflating
// what comes before; those give null without a report, as do entries not in this archive. The
// entire entry is read once before this returns, so the call takes time in proportion to its size.
std::shared_ptr<cRandomAccessSource> cZipFile::openRandomAccess(cZipEntry* entry, const zebCrypto::cEncryptionKey* key)
{
    if (!owns(entry) || entry->getMethod() != cZipEntry::STORED)
        return nullptr;
    sLocated located;
    std::string problem;
    if (!locate(entry, located, problem)) {
        reportEntryError(entry, problem);
        return nullptr;
    }
    const sEntryRead& read = located.read;
    // Limits the memory used for the pass over an unencrypted entry, whatever the entry's size.
    constexpr std::size_t PIECE = 1 << 20;
    if (read.aesStrength == 0) {
        // One pass over the data, so damaged bytes are never handed on as good.
        std::vector<unsigned char> piece(static_cast<std::size_t>(std::min<std::uint64_t>(read.size, PIECE)));
        uLong crc = 0;
        for (std::uint64_t at = 0; at < read.size;) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(read.size - at, PIECE));
            if (mArchive->handle.readAt(read.dataStart + at, piece.data(), n) != static_cast<long long>(n)) {
                reportEntryError(entry, "the archive is cut short");
                return nullptr;
            }
            crc = crc32_z(crc, piece.data(), static_cast<z_size_t>(n));
            at += n;
        }
        // For an empty entry the loop does not run and crc stays 0, which is the CRC-32 of no
        // data.
        if (static_cast<std::uint32_t>(crc) != read.crc) {
            reportEntryError(entry, "the CRC-32 does not match");
            return nullptr;
        }
        return std::make_shared<cStoredEntrySource>(mArchive, read.dataStart, read.size);
    }
    // One pass authenticates the encrypted bytes and takes a digest of each block of them.
    std::unique_ptr<zebCrypto::fcrypt_ctx> cipher;
    if (!openCipher(entry, located, key, cipher))
        return nullptr;
    // Rounded up, so a shorter last block gets its own digest: 10000 bytes make 3 blocks, the last
    // of 1808 bytes. The block size must be the one cEncryptedEntrySource::readAt() uses.
    const std::uint64_t blocks = (read.size + DIGEST_BLOCK - 1) / DIGEST_BLOCK;
    std::vector<unsigned char> digests(static_cast<std::size_t>(blocks) * zebCrypto::SHA256_LENGTH);
    std::vector<unsigned char> block(DIGEST_BLOCK);
    uLong crc = 0;
    for (std::uint64_t index = 0; index < blocks; ++index) {
        const std::uint64_t at = index * DIGEST_BLOCK;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(read.size - at, DIGEST_BLOCK));
        if (mArchive->handle.readAt(read.dataStart + at, block.data(), n) != static_cast<long long>(n)) {
            reportEntryError(entry, "the archive is cut short");
            return nullptr;
        }
        // Has to come before decryption, which overwrites the block in place: the digests are
        // taken from the encrypted bytes, as they will be read from the file again.
        if (!zebCrypto::sha256(block.data(), n, digests.data() + index * zebCrypto::SHA256_LENGTH)) {
            reportEntryError(entry, "its digest cannot be made");
            return nullptr;
        }
        // Also feeds the encrypted bytes into the authentication code, so the blocks must pass
        // through here once each, in order and without gaps, or the code would not match.
        zebCrypto::fcrypt_decrypt(block.data(), static_cast<unsigned int>(n), cipher.get());
        if (read.checkCRC)
            crc = crc32_z(crc, block.data(), static_cast<z_size_t>(n));
    }
    std::fill(block.begin(), block.end(), 0);
    unsigned char stored[AES_MAC_LENGTH];
    unsigned char computed[zebCrypto::FCRYPT_MAC_LENGTH];
    const bool haveStored =
        mArchive->handle.readAt(read.macOffset, stored, sizeof(stored)) == static_cast<long long>(sizeof(stored));
    // fcrypt_end() finishes the cipher, which cannot be used for decryption afterwards. The code
    // is compared before the CRC, so a wrong password that passed the verifier is reported as such
    // and not as a CRC error.
    if (!haveStored || zebCrypto::fcrypt_end(computed, cipher.get()) != zebCrypto::FCRYPT_MAC_LENGTH
        || !zebCrypto::fcrypt_equal(stored, computed, sizeof(stored))) {
        reportEntryError(entry, haveStored ? "the authentication code does not match (a wrong key or altered data)"
                                           : "the archive is cut short");
        return nullptr;
    }
    if (read.checkCRC && static_cast<std::uint32_t>(crc) != read.crc) {
        reportEntryError(entry, "the CRC-32 does not match");
        return nullptr;
    }
    // A fresh cipher for the reads at any offset.
    if (!openCipher(entry, located, key, cipher))
        return nullptr;
    // Reached only after the authentication code, and the CRC where it applies, have matched. From
    // here on the digests stand in for the authentication code, which could only be checked by
    // reading the whole entry again.
    return std::make_shared<cEncryptedEntrySource>(mArchive, read.dataStart, read.size, std::move(cipher),
                                                   std::move(digests));
}

cZipFileInputStreamProducer* cZipFile::createInputStreamProducer()
{
    return new cZipFileInputStreamProducer(this);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cZipFile, ZEB_FACTORY(zebIO::cZipFile), zebCore::cErrorProducer)
