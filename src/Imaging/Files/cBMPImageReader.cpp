/*
 * Decodes BMP files, plain, bit-field and run-length coded, into an RGB or RGBA image. The stream
 * is read forward only, and everything read is gathered in one vector, so that positions given in
 * the file index it directly. Header, masks, palette and pixel data are fetched in that order, and
 * each is checked before its values set the size of the next read. Run-length data is first
 * expanded to palette indices. A single loop then writes the target rows from the top down,
 * whichever way the file stores them. Each check that fails ends the read with null.
 */
#include "Imaging/Files/cBMPImageReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace zebImaging {

namespace {

// BMP numbers are little-endian. The bytes are assembled one by one, so neither the host's byte
// order nor the alignment of p matters: 36 04 gives 0x0436.
std::uint32_t u16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

std::uint32_t u32(const unsigned char* p)
{
    return u16(p) | u16(p + 2) << 16;
}

// Reads until the vector holds size bytes; false when the stream ends or fails first. Reads
// go through a fixed piece, so a stream that hands out a few bytes a read costs no more than
// one that hands out many, and the vector grows only by what arrived.
bool readUpTo(zebIO::cInputStream* stream, std::vector<unsigned char>& bytes, std::size_t size)
{
    unsigned char piece[16384];
    // size is the total wanted, counted from the start of the file, not an amount to add. After a
    // false the vector still holds what arrived, which the run-length branch relies on.
    while (bytes.size() < size) {
        // Never asks for more than is missing, so the stream is not read past size.
        const int chunk = static_cast<int>(std::min<std::size_t>(size - bytes.size(), sizeof(piece)));
        const int n = stream->read(piece, chunk);
        if (n <= 0)
            return false;
        bytes.insert(bytes.end(), piece, piece + n);
    }
    return true;
}

// One channel of a bit-field pixel, scaled to 8 bits.
struct sField
{
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // A mask of 0 means the channel is absent. It needs its own case, as countr_zero(0) is 32 and
    // a shift by 32 is undefined. Mask 0x03E0 gives shift 5 and bits 5.
    explicit sField(std::uint32_t m = 0)
        : mask(m)
        , shift(m != 0 ? std::countr_zero(m) : 0)
        , bits(m != 0 ? std::popcount(m) : 0)
    {
    }
    // Masks must be contiguous runs of bits.
    bool valid() const { return mask == 0 || ((mask >> shift) & ((mask >> shift) + 1)) == 0; }
    unsigned char get(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        // Wide channels keep their top eight bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
        if (bits >= 8)
            return static_cast<unsigned char>(v >> (bits - 8));
        // Narrow channels are scaled with rounding so that the largest value reaches 255. With 5
        // bits, top is 31 and 16 becomes (16 * 255 + 15) / 31 = 132.
        const std::uint32_t top = (1u << bits) - 1;
        return static_cast<unsigned char>((v * 255 + top / 2) / top);
    }
};

// Expands run-length coded rows (RLE8, or RLE4 with bits 4) into one palette index per pixel,
// rows stored bottom first as in the file. Pixels the codes skip keep index 0. False when the
// codes run out before the end-of-bitmap code.
bool expandRunLengths(const unsigned char* p, const unsigned char* end, int bits, long long width, long long height,
                      std::vector<unsigned char>& indices)
{
    indices.assign(static_cast<std::size_t>(width * height), 0);
    long long x = 0;
    long long y = 0;
    // Pixels beyond the right edge or the last row are dropped, but x still advances. It does not
    // wrap: only the codes below start another row.
    auto put = [&](unsigned index) {
        if (x < width && y < height)
            indices[static_cast<std::size_t>(y * width + x)] = static_cast<unsigned char>(index);
        ++x;
    };
    while (p + 2 <= end) {
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) {
            // In RLE4 the two halves of the value alternate, high half first: count 5 with value
            // 0x12 gives 1, 2, 1, 2, 1.
            for (unsigned i = 0; i < count; ++i)
                put(bits == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 15));
            continue;
        }
        // A count of 0 makes the second byte a command: 0 ends the row, 1 ends the bitmap, 2 moves
        // the position by the next two bytes, and 3 or more announces that many literal pixels.
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (p + 2 > end)
                return false;
            x += p[0];
            y += p[1];
            p += 2;
        } else {
            // Literal pixels are padded to an even number of bytes. Five RLE4 pixels take 3 bytes
            // and are followed by one byte of padding, which must be skipped or the next code
            // would be read from the wrong place.
            const std::size_t bytes = bits == 8 ? value : (value + 1) / 2;
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            if (static_cast<std::size_t>(end - p) < padded)
                return false;
            for (unsigned i = 0; i < value; ++i)
                put(bits == 8 ? p[i] : (i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 15));
            p += padded;
        }
        // y may equal height, because a row end after the last row can come before the
        // end-of-bitmap code.
        if (y > height)
            return false;
    }
    return false;
}

} // namespace

cBMPImageReader::cBMPImageReader(zebIO::cInputStream* stream, cImageFactory<unsigned char>* factory)
    : cImageReader(stream, factory)
{
}

cImage<unsigned char>* cBMPImageReader::read()
{
    zebIO::cInputStream* stream = getInputStream();
    if (stream == nullptr)
        return nullptr;
    std::vector<unsigned char> bytes;
    // 18 bytes are the 14-byte file header and the size field that opens the next header, enough
    // to know how much more to read.
    if (!readUpTo(stream, bytes, 18) || bytes[0] != 'B' || bytes[1] != 'M')
        return nullptr;
    const std::uint32_t dataOffset = u32(&bytes[10]);
    const std::uint32_t headerSize = u32(&bytes[14]);
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124))
        return nullptr;
    if (!readUpTo(stream, bytes, 14 + headerSize))
        return nullptr;
    // Points into bytes, so it holds only until the next readUpTo, which may move the vector's
    // storage.
    const unsigned char* h = &bytes[14];

    long long width;
    long long height;
    int bitsPerPixel;
    std::uint32_t compression = 0;
    std::uint32_t paletteCount = 0;
    int paletteEntry = 4;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    bool masksInHeader = false;
    // The 12-byte header has 16-bit sides, no compression field, and palette entries of three
    // bytes instead of four.
    if (headerSize == 12) {
        width = u16(h + 4);
        height = static_cast<std::int16_t>(u16(h + 6));
        bitsPerPixel = static_cast<int>(u16(h + 10));
        paletteEntry = 3;
    } else {
        width = static_cast<std::int32_t>(u32(h + 4));
        height = static_cast<std::int32_t>(u32(h + 8));
        bitsPerPixel = static_cast<int>(u16(h + 14));
        compression = u32(h + 16);
        paletteCount = u32(h + 32);
        // Headers of 52 bytes or more contain the red, green and blue masks, and from 56 bytes on
        // the alpha mask too. With shorter ones the masks follow the header and are read further
        // down.
        if (headerSize >= 52) {
            masksInHeader = true;
            for (int i = 0; i < 3; ++i)
                masks[i] = u32(h + 40 + 4 * i);
            if (headerSize >= 56)
                masks[3] = u32(h + 52);
        }
    }
    // A negative height marks rows stored top first: -480 means 480 such rows. In long long even
    // the lowest 32-bit value can be negated.
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    // Bounds every buffer size computed below, so it must come before the palette and pixel reads.
    // Both sides come from fields of at most 32 bits, so their product fits a long long.
    if (width <= 0 || height <= 0 || width > MAXIMUM_SIDE || height > MAXIMUM_SIDE || width * height > MAXIMUM_PIXELS)
        return nullptr;

    // 1 and 2 are run lengths of 8 and 4 bits, 3 bit fields, 6 bit fields with alpha; 0 plain.
    const bool runLengths = (compression == 1 && bitsPerPixel == 8) || (compression == 2 && bitsPerPixel == 4);
    if (compression != 0 && compression != 3 && compression != 6 && !runLengths)
        return nullptr;
    if (runLengths && topDown)
        return nullptr;
    // End of the parts read so far. Masks and palette move it on or are located by it; pixel data
    // may not start before it.
    std::size_t offset = 14 + headerSize;
    if ((compression == 3 || compression == 6) && !masksInHeader) {
        const std::size_t count = compression == 6 ? 4 : 3;
        if (!readUpTo(stream, bytes, offset + 4 * count))
            return nullptr;
        for (std::size_t i = 0; i < count; ++i)
            masks[i] = u32(&bytes[offset + 4 * i]);
        offset += 4 * count;
    }

    const bool paletted = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
    if (!paletted && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return nullptr;
    if (paletted && compression != 0 && !runLengths)
        return nullptr;
    std::vector<unsigned char> palette;
    if (paletted) {
        // The table always has room for each index the depth can express, so a pixel lookup needs
        // no range check. If a 4-bit file stores 10 colours, indices 10 to 15 are black.
        const std::uint32_t most = 1u << bitsPerPixel;
        if (paletteCount == 0 || paletteCount > most)
            paletteCount = most;
        if (!readUpTo(stream, bytes, offset + paletteCount * paletteEntry))
            return nullptr;
        palette.assign(static_cast<std::size_t>(most) * 3, 0);
        // File entries are blue, green, red, and possibly a fourth byte that is skipped; the table
        // holds red, green, blue.
        for (std::uint32_t i = 0; i < paletteCount; ++i)
            for (int c = 0; c < 3; ++c)
                palette[i * 3 + c] = bytes[offset + i * paletteEntry + 2 - c];
    }

    sField fields[4];
    bool alpha = false;
    if (bitsPerPixel == 16 || bitsPerPixel == 32) {
        // Plain files use fixed layouts, 5 bits per colour or 8 bits per colour, even if a long
        // header carries masks. Alpha is cleared, so the spare bits of a plain pixel are ignored
        // and the image is RGB.
        if (compression == 0) {
            if (bitsPerPixel == 16) {
                masks[0] = 0x7C00;
                masks[1] = 0x03E0;
                masks[2] = 0x001F;
            } else {
                masks[0] = 0x00FF0000;
                masks[1] = 0x0000FF00;
                masks[2] = 0x000000FF;
            }
            masks[3] = 0;
        }
        for (int i = 0; i < 4; ++i) {
            // A contiguous mask, shifted down, shares no bit with itself plus one: 0x1F & 0x20 is
            // 0. A mask with a gap does: 0x1B & 0x1C is 0x18, and the file is refused.
            fields[i] = sField(masks[i]);
            if (!fields[i].valid())
                return nullptr;
        }
        alpha = masks[3] != 0;
    } else if (compression != 0 && !runLengths) {
        return nullptr;
    }

    // Rows are padded to whole groups of 4 bytes. Five 24-bit pixels are 120 bits, which makes 16
    // bytes: 15 of colour and one of padding.
    std::size_t rowBytes = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    if (dataOffset < offset)
        return nullptr;
    std::vector<unsigned char> indices;
    if (runLengths) {
        // The coded size is not known in advance: read what the stream has, up to the most that
        // the rows can take (writers code the row padding too: every pixel of a padded row its
        // own two-byte code, plus a line end).
        const std::size_t paddedPixels = rowBytes * 8 / static_cast<std::size_t>(bitsPerPixel);
        // For five 8-bit pixels a row is padded to 8, so it may take 8 * 2 + 2 = 18 bytes; the
        // last 2 are for the end-of-bitmap code.
        const std::size_t most = dataOffset + (paddedPixels * 2 + 2) * static_cast<std::size_t>(height) + 2;
        // Ending before that is fine; failing is not.
        if (!readUpTo(stream, bytes, most) && stream->hasFailed())
            return nullptr;
        // The size is tested first because the stream may have ended before dataOffset, and the
        // index would then lie outside the vector.
        if (bytes.size() <= dataOffset ||
            !expandRunLengths(&bytes[dataOffset], bytes.data() + bytes.size(), bitsPerPixel, width, height, indices))
            return nullptr;
        // From here on a row is one byte per pixel in indices, without padding.
        rowBytes = static_cast<std::size_t>(width);
    } else if (!readUpTo(stream, bytes, dataOffset + rowBytes * static_cast<std::size_t>(height))) {
        return nullptr;
    }

    const cColorSpace* space = alpha ? cColorSpace::RGBA_COLOR_SPACE.get() : cColorSpace::RGB_COLOR_SPACE.get();
    const int channels = alpha ? 4 : 3;
    cTarget target;
    // Created only once the pixel data is complete, so a truncated file costs no image.
    if (!target.create(getImageFactory(), space, static_cast<int>(width), static_cast<int>(height)))
        return nullptr;
    for (long long y = 0; y < height; ++y) {
        // With 3 rows stored bottom first, target row 0 comes from stored row 2.
        const long long stored = topDown ? y : height - 1 - y;
        const unsigned char* s = runLengths ? &indices[rowBytes * static_cast<std::size_t>(stored)]
                                            : &bytes[dataOffset + rowBytes * static_cast<std::size_t>(stored)];
        unsigned char* t = target.row(static_cast<int>(y));
        for (long long x = 0; x < width; ++x, t += channels) {
            if (runLengths) {
                t[0] = palette[s[x] * 3u];
                t[1] = palette[s[x] * 3u + 1];
                t[2] = palette[s[x] * 3u + 2];
            } else if (paletted) {
                const long long bit = x * bitsPerPixel;
                const unsigned byte = s[bit >> 3];
                // The leftmost pixel sits in the highest bits. With 4 bits, x = 2 starts at bit 8
                // and shifts byte 1 by 4, the high half; x = 3 starts at bit 12 and shifts it by
                // 0, the low half.
                const unsigned index = (byte >> (8 - bitsPerPixel - (bit & 7))) & ((1u << bitsPerPixel) - 1);
                t[0] = palette[index * 3];
                t[1] = palette[index * 3 + 1];
                t[2] = palette[index * 3 + 2];
            } else if (bitsPerPixel == 24) {
                t[0] = s[x * 3 + 2];
                t[1] = s[x * 3 + 1];
                t[2] = s[x * 3];
            } else {
                const std::uint32_t pixel = bitsPerPixel == 16 ? u16(s + x * 2) : u32(s + x * 4);
                // The fields are in the order red, green, blue, alpha, the same as the target's
                // components, and without alpha the fourth is not asked for.
                for (int c = 0; c < channels; ++c)
                    t[c] = fields[c].get(pixel);
            }
        }
    }
    // Reached only after every row has been written.
    return target.finish();
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cBMPImageReader, ZEB_FACTORY(zebImaging::cBMPImageReader), zebImaging::cImageReader)
