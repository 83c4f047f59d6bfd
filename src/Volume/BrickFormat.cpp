/*
 * Translates the header and index entries between structs and fixed byte offsets, and computes the
 * checksum that closes the header. Each write and its read mirror each other, so an offset changed
 * in one must change in both. The reads accept whatever values the bytes hold.
 */
#include "Volume/BrickFormat.h"

#include <zlib.h>

namespace zebImaging::brick {

std::uint32_t crc32(const void* bytes, std::size_t length, std::uint32_t crc)
{
    const auto* p = static_cast<const Bytef*>(bytes);
    uLong value = crc;
    while (length > 0) {
        // zlib takes its length as uInt, which can be narrower than size_t, so long input goes in
        // slices: 2.5 GiB as 1, 1 and 0.5 GiB.
        const uInt chunk = length > (1u << 30) ? (1u << 30) : static_cast<uInt>(length);
        value = ::crc32(value, p, chunk);
        p += chunk;
        length -= chunk;
    }
    return static_cast<std::uint32_t>(value);
}

void sHeader::write(unsigned char* out) const
{
    // Bytes 90 to 95 and 116 to 123 belong to no field, yet the CRC covers them, so they must be
    // zeroed.
    std::memset(out, 0, HEADER_LENGTH);
    std::memcpy(out, formatName, 32);
    store32(out + 32, byteOrderMark);
    store16(out + 36, majorVersion);
    store16(out + 38, minorVersion);
    store32(out + 40, headerLength);
    store32(out + 44, flags);
    for (int i = 0; i < 3; ++i) {
        store32(out + 48 + 4 * i, dimension[i]);
        std::memcpy(out + 60 + 4 * i, &spacing[i], 4);
        store32(out + 76 + 4 * i, brickCount[i]);
    }
    store16(out + 72, brickEdge);
    out[74] = channels;
    out[75] = bitsPerChannel;
    store16(out + 88, partCount);
    store64(out + 96, indexOffset);
    store64(out + 104, volumeId);
    store32(out + 112, indexCrc);
    // Must come last, after every byte it covers; the headerCrc member is ignored.
    store32(out + 124, crc32(out, 124));
}

sHeader sHeader::read(const unsigned char* in)
{
    sHeader h;
    // A name filling all 32 bytes has no terminating zero.
    std::memcpy(h.formatName, in, 32);
    h.byteOrderMark = load32(in + 32);
    h.majorVersion = load16(in + 36);
    h.minorVersion = load16(in + 38);
    h.headerLength = load32(in + 40);
    h.flags = load32(in + 44);
    for (int i = 0; i < 3; ++i) {
        h.dimension[i] = load32(in + 48 + 4 * i);
        std::memcpy(&h.spacing[i], in + 60 + 4 * i, 4);
        h.brickCount[i] = load32(in + 76 + 4 * i);
    }
    h.brickEdge = load16(in + 72);
    h.channels = in[74];
    h.bitsPerChannel = in[75];
    h.partCount = load16(in + 88);
    h.indexOffset = load64(in + 96);
    h.volumeId = load64(in + 104);
    h.indexCrc = load32(in + 112);
    h.headerCrc = load32(in + 124);
    return h;
}

void sEntry::write(unsigned char* out) const
{
    // Writes eight bytes, clearing 6 and 7, so part and encoding must follow.
    store64(out, offset & 0xFFFFFFFFFFFFull);
    out[6] = part;
    out[7] = encoding;
    store32(out + 8, lengthOrValue);
    store16(out + 12, paletteCount);
    out[14] = indexBits;
    out[15] = reserved;
}

sEntry sEntry::read(const unsigned char* in)
{
    sEntry e;
    // The load also picks up part and encoding: 0x0102000000000040 gives offset 0x40, part 2,
    // encoding 1.
    e.offset = load64(in) & 0xFFFFFFFFFFFFull;
    e.part = in[6];
    e.encoding = in[7];
    e.lengthOrValue = load32(in + 8);
    e.paletteCount = load16(in + 12);
    e.indexBits = in[14];
    e.reserved = in[15];
    return e;
}

} // namespace zebImaging::brick
