/*
 * Opens a volume stored as bricks across one or more part files and checks its layout before
 * handing out a container. open builds an empty container and lets check fill it: the header
 * first, then the part table and index, then the other parts, and last checkEntries, which packs
 * the index entries into mBricks. Later stages rely on limits that earlier ones proved, so the
 * order matters. The first failed test fills sFailure and ends the opening. Afterwards readPayload
 * fetches a brick's stored bytes, and inflateExactly unpacks zlib data of a known length.
 */
#include "Volume/BrickContainer.h"

#include <cmath>
#include <limits>

#include <zlib.h>

namespace zebImaging::brick {

namespace {

bool refuse(BrickContainer::sFailure& failure, int code, std::string reason)
{
    failure.code = code;
    failure.reason = std::move(reason);
    return false;
}

bool refuseBrick(BrickContainer::sFailure& failure, int code, std::size_t entry, const char* what)
{
    return refuse(failure, code, "brick " + std::to_string(entry) + ": " + what);
}

bool hasEndMark(const zebIO::cRandomAccessSource& source)
{
    const std::uint64_t size = source.size();
    // Tested first because the unsigned subtraction below would wrap for a shorter file.
    if (size < END_MARK_LENGTH)
        return false;
    unsigned char mark[END_MARK_LENGTH];
    return source.readAt(size - END_MARK_LENGTH, mark, END_MARK_LENGTH) &&
           std::memcmp(mark, END_MARK, END_MARK_LENGTH) == 0;
}

} // namespace

// Null means refusal, with the code and reason in failure; the half-filled container is dropped.
// On success failure is left untouched.
std::unique_ptr<BrickContainer> BrickContainer::open(eKind kind, const tOpener& opener, sFailure& failure)
{
    std::unique_ptr<BrickContainer> container(new BrickContainer());
    container->mKind = kind;
    if (!container->check(opener, failure))
        return nullptr;
    return container;
}

bool BrickContainer::check(const tOpener& opener, sFailure& failure)
{
    const char* expected = mKind == LABELS ? LABEL_FORMAT_NAME : COLOR_FORMAT_NAME;
    sPart first = opener(0);
    if (!first.source)
        return refuse(failure, first.failure == 15 ? 15 : 1,
                      first.failure == 15 ? "the volume must be an uncompressed file" : "the file cannot be opened");
    const zebIO::cRandomAccessSource& part0 = *first.source;
    const std::uint64_t length0 = part0.size();
    if (length0 < HEADER_LENGTH + END_MARK_LENGTH)
        return refuse(failure, 2, "the file is truncated");

    unsigned char head[HEADER_LENGTH];
    if (!part0.readAt(0, head, HEADER_LENGTH))
        return refuse(failure, 1, "the file cannot be opened");
    mHeader = sHeader::read(head);
    const sHeader& h = mHeader;

    char name[32] = {};
    std::memcpy(name, expected, std::strlen(expected));
    if (std::memcmp(h.formatName, name, 32) != 0)
        return refuse(failure, 3, std::string("not a ") + expected + " file");
    if (h.byteOrderMark != BYTE_ORDER_MARK)
        return refuse(failure, 4, "unsupported byte order");
    if (h.majorVersion != MAJOR_VERSION || (h.flags & MUST_UNDERSTAND_FLAGS) != 0)
        return refuse(failure, 5,
                      "unsupported version " + std::to_string(h.majorVersion) + "." + std::to_string(h.minorVersion));
    // Runs after the name, byte order and version tests, so a file of another format is reported
    // as such and not as damaged.
    if (crc32(head, 124) != h.headerCrc)
        return refuse(failure, 6, "damaged header");

    const std::uint64_t dx = h.dimension[0], dy = h.dimension[1], dz = h.dimension[2];
    for (std::uint64_t d : {dx, dy, dz})
        if (d == 0 || d > MAXIMUM_DIMENSION)
            return refuse(failure, 7, "dimension out of range");
    if (dx * dy > MAXIMUM_FACE || dx * dz > MAXIMUM_FACE || dy * dz > MAXIMUM_FACE)
        return refuse(failure, 7, "dimension out of range");
    // isfinite is needed for NaN, which would pass both comparisons.
    for (float s : h.spacing)
        if (!std::isfinite(s) || s <= 0.0f || s > MAXIMUM_SPACING)
            return refuse(failure, 8, "voxel spacing out of range");

    const std::uint64_t edge = h.brickEdge;
    const bool channelsFit = mKind == LABELS ? (h.channels == 1 && h.bitsPerChannel == 16)
                                             : (h.channels == 3 && h.bitsPerChannel == 6);
    // The edge is settled here because the loop below divides by it.
    bool consistent = h.headerLength == HEADER_LENGTH && (edge == 8 || edge == 16 || edge == 32) && channelsFit &&
                      h.partCount >= 1 && h.partCount <= MAXIMUM_PARTS;
    std::uint64_t bricks = 0;
    if (consistent) {
        // Rounds up, so a partly filled last brick counts: 100 voxels at edge 16 give (100 + 15) /
        // 16 = 7 bricks.
        for (int a = 0; a < 3; ++a)
            consistent = consistent && h.brickCount[a] == (h.dimension[a] + edge - 1) / edge;
        bricks = std::uint64_t(h.brickCount[0]) * h.brickCount[1] * h.brickCount[2];
        consistent = consistent && bricks <= MAXIMUM_BRICKS && h.indexOffset == indexOffsetFor(h.partCount) &&
                     h.indexOffset + ENTRY_LENGTH * bricks + END_MARK_LENGTH <= length0;
    }
    if (!consistent)
        return refuse(failure, 9, "inconsistent header");
    // The shift is the base-2 logarithm of the edge: edge 16 gives shift 4 and 4096 voxels per
    // brick.
    mShift = edge == 8 ? 3 : edge == 16 ? 4 : 5;
    mVoxels = static_cast<std::uint32_t>(edge * edge * edge);

    // The part table and the index: checked by their CRC before any value is used.
    const std::uint64_t indexEnd = h.indexOffset + ENTRY_LENGTH * bricks;
    std::vector<unsigned char> copy;
    // A mapped part is read in place; otherwise the table and index are copied, and the copy must
    // outlive the checkEntries call that ends this method.
    const unsigned char* table = part0.mapped() != nullptr ? part0.mapped() + HEADER_LENGTH : nullptr;
    if (table == nullptr) {
        copy.resize(static_cast<std::size_t>(indexEnd - HEADER_LENGTH));
        if (!part0.readAt(HEADER_LENGTH, copy.data(), copy.size()))
            return refuse(failure, 1, "the file cannot be opened");
        table = copy.data();
    }
    if (crc32(table, static_cast<std::size_t>(indexEnd - HEADER_LENGTH)) != h.indexCrc)
        return refuse(failure, 10, "damaged brick index");

    mPartLengths.resize(h.partCount);
    for (std::size_t k = 0; k < h.partCount; ++k)
        mPartLengths[k] = load64(table + 8 * k);
    if (mPartLengths[0] != length0 || !hasEndMark(part0))
        return refuse(failure, 2, "the file is truncated");
    mParts.push_back(first.source);
    for (int k = 1; k < h.partCount; ++k) {
        sPart opened = opener(k);
        if (!opened.source)
            return refuse(failure, opened.failure == 15 ? 15 : 1,
                          opened.failure == 15 ? "the volume must be an uncompressed file" : "the file cannot be opened");
        const zebIO::cRandomAccessSource& part = *opened.source;
        if (part.size() != mPartLengths[static_cast<std::size_t>(k)] ||
            part.size() < PART_HEADER_LENGTH + END_MARK_LENGTH || !hasEndMark(part))
            return refuse(failure, 2, "the file is truncated");
        unsigned char partHead[PART_HEADER_LENGTH];
        if (!part.readAt(0, partHead, PART_HEADER_LENGTH))
            return refuse(failure, 1, "the file cannot be opened");
        // The stored part number must equal k, so swapped part files of the same volume are
        // refused too.
        if (std::memcmp(partHead, PART_MAGIC, 16) != 0 || load64(partHead + 16) != h.volumeId ||
            load32(partHead + 24) != static_cast<std::uint32_t>(k) || load32(partHead + 28) != 0)
            return refuse(failure, 11, "part file " + std::to_string(k) + " does not belong to this volume");
        mParts.push_back(opened.source);
    }
    // mBases keeps a null for an unmapped part, and one such part makes mMapped false for the
    // whole container.
    mMapped = true;
    for (const auto& part : mParts) {
        mBases.push_back(part->mapped());
        mMapped = mMapped && part->mapped() != nullptr;
    }
    return checkEntries(table + (h.indexOffset - HEADER_LENGTH), failure);
}

std::uint64_t BrickContainer::rawLength(const sBrick& b) const
{
    return mKind == LABELS ? rawLabelLength(b.count, b.bits, mHeader.brickEdge) : rawColorLength(mHeader.brickEdge);
}

bool BrickContainer::checkEntries(const unsigned char* index, sFailure& failure)
{
    const std::uint64_t bricks =
        std::uint64_t(mHeader.brickCount[0]) * mHeader.brickCount[1] * mHeader.brickCount[2];
    const std::uint64_t firstPayload = mHeader.indexOffset + ENTRY_LENGTH * bricks;
    mBricks.resize(static_cast<std::size_t>(bricks));
    for (std::size_t e = 0; e < mBricks.size(); ++e) {
        const sEntry entry = sEntry::read(index + ENTRY_LENGTH * e);
        if (entry.encoding > ZLIB || entry.reserved != 0 ||
            (entry.encoding == UNIFORM && (entry.offset != 0 || entry.part != 0)))
            return refuseBrick(failure, 12, e, "unknown encoding");
        sBrick& b = mBricks[e];
        // The offset takes the low 48 bits, the part starts at bit 48 and the encoding at bit 56.
        // Offset 0x1000 in part 2 gives 0x0002000000001000 before the encoding is added.
        b.packed = entry.offset | std::uint64_t(entry.part) << 48 | std::uint64_t(entry.encoding) << 56;
        b.lengthOrValue = entry.lengthOrValue;
        b.count = entry.paletteCount;
        b.bits = entry.indexBits;
        b.spare = 0;
        if (mKind == COLOR && (entry.paletteCount != 0 || entry.indexBits != COLOR_BITS))
            return refuseBrick(failure, 14, e, "inconsistent brick");
        if (entry.encoding == UNIFORM) {
            // A uniform brick stores its value in lengthOrValue and has no payload, so the
            // position and length tests below are skipped.
            const std::uint32_t most = mKind == LABELS ? 0xFFFFu : COLOR_MASK;
            if (entry.lengthOrValue > most)
                return refuseBrick(failure, 14, e, "inconsistent brick");
            continue;
        }
        if (entry.part >= mHeader.partCount || entry.offset % 8 != 0 || entry.lengthOrValue == 0)
            return refuseBrick(failure, 13, e, "outside the file");
        // Payloads in part 0 follow the index; in the other parts they follow the part header.
        const std::uint64_t start = entry.part == 0 ? firstPayload : PART_HEADER_LENGTH;
        if (entry.offset < start ||
            entry.offset + entry.lengthOrValue + END_MARK_LENGTH > mPartLengths[entry.part])
            return refuseBrick(failure, 13, e, "outside the file");
        if (mKind == LABELS) {
            // Zero is tested first, as the count minus 1u would wrap. The index width follows from
            // the highest palette index: 5 entries are sized for index 4.
            if (entry.paletteCount == 0 || entry.paletteCount > mVoxels ||
                entry.indexBits != bitWidth(entry.paletteCount - 1u))
                return refuseBrick(failure, 14, e, "inconsistent brick");
        }
        // Needs the count and bits stored above. With a raw length of 4096, a RAW brick must have
        // exactly 4096 bytes and a ZLIB brick at most 4095.
        const std::uint64_t raw = rawLength(b);
        if ((entry.encoding == RAW && entry.lengthOrValue != raw) || (entry.encoding == ZLIB && entry.lengthOrValue >= raw))
            return refuseBrick(failure, 14, e, "inconsistent brick");
    }
    return true;
}

// Meant for bricks with a payload: in a uniform brick lengthOrValue is the value, not a length.
// The buffer ends with END_MARK_LENGTH zero bytes, so its size exceeds the payload length.
bool BrickContainer::readPayload(const sBrick& b, std::vector<unsigned char>& bytes) const
{
    const std::size_t length = b.lengthOrValue;
    bytes.assign(length + END_MARK_LENGTH, 0);
    return mParts[static_cast<std::size_t>(b.part())]->readAt(b.offset(), bytes.data(), length);
}

bool inflateExactly(const unsigned char* in, std::size_t inLength, unsigned char* out, std::size_t length)
{
    // zlib counts in uInt, so larger lengths would be cut by the casts below.
    if (inLength > std::numeric_limits<uInt>::max() || length > std::numeric_limits<uInt>::max())
        return false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(inLength);
    z.next_out = out;
    z.avail_out = static_cast<uInt>(length);
    const int status = inflate(&z, Z_FINISH);
    // A stream that needs more room does not reach Z_STREAM_END, and a shorter one fails on
    // total_out: for length 4096, a stream of 4000 bytes is refused.
    const bool exact = status == Z_STREAM_END && z.total_out == length;
    inflateEnd(&z);
    return exact;
}

} // namespace zebImaging::brick
