/*
 * Builds a table of damaged brick files, each paired with the error code and message a reader must
 * give for it. A row starts from the parts made by goodLabels, its function edits those bytes in
 * place, and expectedReason completes the message from the parts as they were before the edit.
 * Edits behind a checksum usually renew it, index first and header second, so that the planted
 * damage is reported rather than a stale CRC. Rows about the checksums themselves leave them stale
 * on purpose.
 */
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Volume/BrickFormat.h"
#include "Imaging/support/VolumeFixtures.h"

// One small hostile variant of a brick file per row of the rejection table: what is done to a
// good file, and the code and reason it must be refused with.
namespace hostileVolumes {

using tParts = std::vector<std::vector<unsigned char>>;
namespace brick = zebImaging::brick;

// Writes the header CRC again after a change to the header.
inline void resealHeader(std::vector<unsigned char>& part0)
{
    // The sum covers bytes 0 to 123 and sits right behind them at 124, so it never includes
    // itself. Call this after the last header edit, because a later one makes it stale again.
    brick::store32(&part0[124], brick::crc32(part0.data(), 124));
}

// Writes the index CRC (and then the header CRC) again after a change to the table or index.
inline void resealIndex(std::vector<unsigned char>& part0)
{
    const brick::sHeader h = brick::sHeader::read(part0.data());
    const std::uint64_t bricks = std::uint64_t(h.brickCount[0]) * h.brickCount[1] * h.brickCount[2];
    // Extents come from the header as it stands now, so a changed brick count or index offset also
    // moves the range that is summed.
    const std::uint64_t end = h.indexOffset + brick::ENTRY_LENGTH * bricks;
    // The index sum is stored at byte 112, inside the range of the header sum. The header must
    // therefore be resealed afterwards, or the file would fail as a damaged header.
    brick::store32(&part0[112], brick::crc32(&part0[brick::HEADER_LENGTH], end - brick::HEADER_LENGTH));
    resealHeader(part0);
}

// Byte position of entry e in part 0. It is not checked against the brick count, so callers keep e
// in range.
inline std::size_t entryAt(const std::vector<unsigned char>& part0, std::size_t e)
{
    return brick::sHeader::read(part0.data()).indexOffset + brick::ENTRY_LENGTH * e;
}

// The first entry of the encoding, or SIZE_MAX.
inline std::size_t firstEntry(const std::vector<unsigned char>& part0, int encoding)
{
    const brick::sHeader h = brick::sHeader::read(part0.data());
    const std::size_t bricks = std::size_t(h.brickCount[0]) * h.brickCount[1] * h.brickCount[2];
    // Byte 7 of an entry holds its encoding. It is unsigned, so the -1 used by rows without a
    // brick number matches no entry.
    for (std::size_t e = 0; e < bricks; ++e)
        if (part0[entryAt(part0, e) + 7] == encoding)
            return e;
    return SIZE_MAX;
}

// One row of the table. The function works on a private copy of the parts, so the unspoiled ones
// must be kept for expectedReason.
struct sCase
{
    const char* name;
    bool twoParts;     // made from the two-part file
    int code;
    std::string reason; // "%e" stands for the entry changed: the first of entryEncoding
    // Set to -1 in rows whose reason has no "%e".
    int entryEncoding;
    // Changes the good parts; parts may be removed to make them unopenable.
    std::function<void(tParts&)> spoil;
};

// Label files, 20 x 12 x 9 voxels, B = 8; "small" so that RAW and ZLIB bricks both occur.
inline tParts goodLabels(bool twoParts)
{
    volumepack::sOptions options;
    options.brickEdge = 8;
    options.profile = volumepack::eProfile::SMALL;
    // A fixed id, so that the 0x9999 written by the "wrong part id" row is sure to differ from it.
    options.volumeId = 0x1234;
    if (twoParts)
        options.partSize = 2048;
    return volumeFixtures::pack(volumeFixtures::makeLabels(20, 12, 9), options);
}

// The reason with "%e" replaced by the entry the case changes in the good file.
inline std::string expectedReason(const sCase& c, const tParts& good)
{
    // Must be given the unspoiled parts: the "unknown encoding" row overwrites the encoding of the
    // first RAW entry, and a search afterwards would pass over that brick.
    std::string reason = c.reason;
    const std::size_t at = reason.find("%e");
    if (at != std::string::npos)
        reason.replace(at, 2, std::to_string(firstEntry(good[0], c.entryEncoding)));
    return reason;
}

inline std::vector<sCase> cases()
{
    // Decodes the first entry of an encoding, lets the row change it, writes it back and reseals
    // both sums. The good file must contain such an entry, since a result of SIZE_MAX is not
    // handled here.
    auto setEntry = [](tParts& p, int encoding, const std::function<void(brick::sEntry&)>& change) {
        const std::size_t e = firstEntry(p[0], encoding);
        brick::sEntry entry = brick::sEntry::read(&p[0][entryAt(p[0], e)]);
        change(entry);
        entry.write(&p[0][entryAt(p[0], e)]);
        resealIndex(p[0]);
    };
    // Stores the four bytes in host order. The rows use it at 60, 64 and 68, the three spacing
    // values.
    auto setFloat = [](tParts& p, std::size_t at, float value) {
        std::memcpy(&p[0][at], &value, 4);
        resealHeader(p[0]);
    };
    // Rows run in ascending order of code. Where an edit breaks several rules at once, the row
    // also fixes which one is reported: "big-endian" leaves the header sum stale yet expects 4,
    // not 6.
    return {
        {"missing file", false, 1, "the file cannot be opened", -1, [](tParts& p) { p.clear(); }},
        {"missing part", true, 1, "the file cannot be opened", -1, [](tParts& p) { p.pop_back(); }},
        {"truncated", false, 2, "the file is truncated", -1, [](tParts& p) { p[0].resize(100); }},
        {"truncated after the index", false, 2, "the file is truncated", -1, [](tParts& p) { p[0].resize(p[0].size() - 9); }},
        {"no end mark", false, 2, "the file is truncated", -1, [](tParts& p) { p[0].back() = 'X'; }},
        {"part of the wrong length", true, 2, "the file is truncated", -1, [](tParts& p) { p[1].insert(p[1].begin() + 40, 8, 0); }},
        {"colour file", false, 3, "not a VariableBitBrickVolume file", -1,
         [](tParts& p) {
             // The 32-byte name field is cleared first because the new name is copied without its
             // terminator, and leftovers of the old name could follow it.
             std::memset(p[0].data(), 0, 32);
             std::memcpy(p[0].data(), brick::COLOR_FORMAT_NAME, std::strlen(brick::COLOR_FORMAT_NAME));
             resealHeader(p[0]);
         }},
        {"big-endian", false, 4, "unsupported byte order", -1, [](tParts& p) { brick::store32(&p[0][32], 0x0D0C0B0A); }},
        {"version 2", false, 5, "unsupported version 2.0", -1, [](tParts& p) { brick::store16(&p[0][36], 2); resealHeader(p[0]); }},
        {"must-understand flag", false, 5, "unsupported version 1.3", -1,
         [](tParts& p) {
             // The minor version goes to 3 as well, and the expected message shows it as 1.3.
             brick::store16(&p[0][38], 3);
             brick::store32(&p[0][44], 1u << 16);
             resealHeader(p[0]);
         }},
        {"flipped header CRC", false, 6, "damaged header", -1, [](tParts& p) { p[0][124] ^= 1; }},
        {"dimension 0", false, 7, "dimension out of range", -1, [](tParts& p) { brick::store32(&p[0][48], 0); resealHeader(p[0]); }},
        {"dimension 9000", false, 7, "dimension out of range", -1,
         [](tParts& p) { brick::store32(&p[0][56], 9000); resealHeader(p[0]); }},
        {"face too large", false, 7, "dimension out of range", -1,
         [](tParts& p) {
             // Together the sides give a face of 64,000,000 voxels. The brick counts stay at their
             // old values, so the row expects code 7 to win over the inconsistent header of code
             // 9.
             brick::store32(&p[0][48], 8000);
             brick::store32(&p[0][52], 8000);
             resealHeader(p[0]);
         }},
        {"spacing not a number", false, 8, "voxel spacing out of range", -1,
         [setFloat](tParts& p) { setFloat(p, 60, std::nanf("")); }},
        {"spacing 0", false, 8, "voxel spacing out of range", -1, [setFloat](tParts& p) { setFloat(p, 64, 0.0f); }},
        {"spacing 2000", false, 8, "voxel spacing out of range", -1, [setFloat](tParts& p) { setFloat(p, 68, 2000.0f); }},
        {"brick edge 12", false, 9, "inconsistent header", -1, [](tParts& p) { brick::store16(&p[0][72], 12); resealHeader(p[0]); }},
        {"brick count", false, 9, "inconsistent header", -1, [](tParts& p) { brick::store32(&p[0][76], 4); resealHeader(p[0]); }},
        {"colour channels", false, 9, "inconsistent header", -1, [](tParts& p) { p[0][74] = 3; resealHeader(p[0]); }},
        {"no parts", false, 9, "inconsistent header", -1, [](tParts& p) { brick::store16(&p[0][88], 0); resealHeader(p[0]); }},
        {"index offset", false, 9, "inconsistent header", -1, [](tParts& p) { brick::store64(&p[0][96], 160); resealHeader(p[0]); }},
        {"index past the end", false, 9, "inconsistent header", -1,
         [](tParts& p) {
             // Dimension and counts that need more index than the file holds.
             brick::store32(&p[0][56], 900);
             // Matches the new depth, as 900 / 8 rounds up to 113. The count thus agrees with the
             // dimension and only the size of the index is wrong.
             brick::store32(&p[0][84], 113);
             resealHeader(p[0]);
         }},
        {"flipped index byte", false, 10, "damaged brick index", -1, [](tParts& p) { p[0][brick::HEADER_LENGTH + 20] ^= 4; }},
        {"wrong part id", true, 11, "part file 1 does not belong to this volume", -1,
         [](tParts& p) { brick::store64(&p[1][16], 0x9999); }},
        {"wrong part number", true, 11, "part file 1 does not belong to this volume", -1,
         [](tParts& p) { brick::store32(&p[1][24], 2); }},
        {"unknown encoding", false, 12, "brick %e: unknown encoding", brick::RAW,
         [setEntry](tParts& p) { setEntry(p, brick::RAW, [](brick::sEntry& e) { e.encoding = 3; }); }},
        {"offset past the end", false, 13, "brick %e: outside the file", brick::RAW,
         [setEntry](tParts& p) { setEntry(p, brick::RAW, [](brick::sEntry& e) { e.offset = 1ull << 40; }); }},
        {"offset in the index", false, 13, "brick %e: outside the file", brick::RAW,
         [setEntry](tParts& p) { setEntry(p, brick::RAW, [](brick::sEntry& e) { e.offset = 136; }); }},
        {"n and b mismatch", false, 14, "brick %e: inconsistent brick", brick::RAW,
         [setEntry](tParts& p) { setEntry(p, brick::RAW, [](brick::sEntry& e) { e.indexBits += 1; }); }},
        {"uniform label too large", false, 14, "brick %e: inconsistent brick", brick::UNIFORM,
         [setEntry](tParts& p) { setEntry(p, brick::UNIFORM, [](brick::sEntry& e) { e.lengthOrValue = 70000; }); }},
    };
}

} // namespace hostileVolumes
