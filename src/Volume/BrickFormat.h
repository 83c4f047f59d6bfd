#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The brick container shared by "VariableBitBrickVolume" (labels) and "Color6BitBrickVolume"
// (colour) files: layout constants, the header and index entry codecs and the bit packing of
// brick payloads. Both the reader and the writer (tools/volumepack) use these, so the two can
// never disagree. All values are little-endian; the reader assumes a little-endian host.
namespace zebImaging::brick {

static_assert(std::endian::native == std::endian::little, "brick files are read in place: a little-endian host");

inline constexpr char LABEL_FORMAT_NAME[] = "VariableBitBrickVolume";
inline constexpr char COLOR_FORMAT_NAME[] = "Color6BitBrickVolume";
inline constexpr std::uint32_t BYTE_ORDER_MARK = 0x0A0B0C0D;
inline constexpr std::uint16_t MAJOR_VERSION = 1;
inline constexpr std::uint16_t MINOR_VERSION = 0;
inline constexpr std::uint32_t HEADER_LENGTH = 128;
inline constexpr std::uint32_t PART_HEADER_LENGTH = 32;
inline constexpr std::uint32_t END_MARK_LENGTH = 8;
inline constexpr char END_MARK[END_MARK_LENGTH] = {'V', 'O', 'L', 'E', 'N', 'D', 0, 0};
inline constexpr char PART_MAGIC[16] = {'B', 'r', 'i', 'c', 'k', 'V', 'o', 'l', 'u', 'm', 'e', 'P', 'a', 'r', 't', 0};
inline constexpr std::uint32_t ENTRY_LENGTH = 16;

// Flag bit 0: payloads in Morton order (informational). Bits 16 to 31 must be understood.
inline constexpr std::uint32_t FLAG_MORTON = 1;
inline constexpr std::uint32_t MUST_UNDERSTAND_FLAGS = 0xFFFF0000u;

inline constexpr std::uint32_t MAXIMUM_DIMENSION = 8192;
inline constexpr std::uint64_t MAXIMUM_FACE = 1ull << 25;
inline constexpr std::uint64_t MAXIMUM_BRICKS = 1ull << 25;
inline constexpr std::uint32_t MAXIMUM_PARTS = 64;
inline constexpr float MAXIMUM_SPACING = 1000.0f;

enum eEncoding : std::uint8_t
{
    UNIFORM = 0,
    RAW = 1,
    ZLIB = 2
};

// Colour voxels: R6 | G6 << 6 | B6 << 12.
inline constexpr std::uint32_t COLOR_BITS = 18;
inline constexpr std::uint32_t COLOR_MASK = (1u << COLOR_BITS) - 1;

inline constexpr std::uint64_t align(std::uint64_t value, std::uint64_t to)
{
    return (value + to - 1) / to * to;
}

// Bits needed to write value: 0 for 0.
inline constexpr int bitWidth(std::uint32_t value)
{
    return static_cast<int>(std::bit_width(value));
}

inline std::uint16_t load16(const unsigned char* p)
{
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

inline std::uint32_t load32(const unsigned char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline std::uint64_t load64(const unsigned char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline void store16(unsigned char* p, std::uint16_t v) { std::memcpy(p, &v, 2); }
inline void store32(unsigned char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
inline void store64(unsigned char* p, std::uint64_t v) { std::memcpy(p, &v, 8); }

// zlib's CRC-32, continued from crc.
std::uint32_t crc32(const void* bytes, std::size_t length, std::uint32_t crc = 0);

// Widening of a 6-bit component to 8 bits (0 stays 0, 63 becomes 255), and the writer's
// rounding back.
inline constexpr unsigned char widen6(std::uint32_t c6)
{
    return static_cast<unsigned char>((c6 << 2) | (c6 >> 4));
}
// A packed colour voxel (R6 | G6 << 6 | B6 << 12) as RGB8.
inline void widenColor(std::uint32_t packed, unsigned char* rgb)
{
    rgb[0] = widen6(packed & 63);
    rgb[1] = widen6((packed >> 6) & 63);
    rgb[2] = widen6((packed >> 12) & 63);
}
inline constexpr std::uint32_t quantize6(std::uint32_t c8)
{
    return (c8 * 63 + 127) / 255;
}
inline constexpr std::uint32_t packColor(unsigned r8, unsigned g8, unsigned b8)
{
    return quantize6(r8) | quantize6(g8) << 6 | quantize6(b8) << 12;
}

// Payload lengths of a RAW brick of edge B: labels with a palette of n entries and b bits an
// index; colour at 18 bits a voxel.
inline constexpr std::uint64_t rawLabelLength(std::uint32_t n, std::uint32_t b, std::uint32_t edge)
{
    const std::uint64_t voxels = std::uint64_t(edge) * edge * edge;
    return align(2ull * n, 8) + (voxels * b + 7) / 8;
}
inline constexpr std::uint64_t rawColorLength(std::uint32_t edge)
{
    return std::uint64_t(edge) * edge * edge * COLOR_BITS / 8;
}

// The value of index i of a packed stream of width-bit values (width at most 25); the stream
// must have 3 readable bytes after its last value (the end mark or decode padding).
inline std::uint32_t packedAt(const unsigned char* stream, std::uint64_t i, std::uint32_t width, std::uint32_t mask)
{
    const std::uint64_t bit = i * width;
    return (load32(stream + (bit >> 3)) >> (bit & 7)) & mask;
}

// Interleaves the bits of a brick coordinate (z highest), the order payloads are written in.
inline std::uint64_t morton(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    std::uint64_t code = 0;
    for (int bit = 0; bit < 21; ++bit) {
        code |= std::uint64_t((x >> bit) & 1) << (3 * bit);
        code |= std::uint64_t((y >> bit) & 1) << (3 * bit + 1);
        code |= std::uint64_t((z >> bit) & 1) << (3 * bit + 2);
    }
    return code;
}

// The 128-byte header of part 0.
struct sHeader
{
    char formatName[32] = {};
    std::uint32_t byteOrderMark = BYTE_ORDER_MARK;
    std::uint16_t majorVersion = MAJOR_VERSION;
    std::uint16_t minorVersion = MINOR_VERSION;
    std::uint32_t headerLength = HEADER_LENGTH;
    std::uint32_t flags = 0;
    std::uint32_t dimension[3] = {0, 0, 0};
    float spacing[3] = {1, 1, 1};
    std::uint16_t brickEdge = 16;
    std::uint8_t channels = 1;
    std::uint8_t bitsPerChannel = 16;
    std::uint32_t brickCount[3] = {0, 0, 0};
    std::uint16_t partCount = 1;
    std::uint64_t indexOffset = 0;
    std::uint64_t volumeId = 0;
    std::uint32_t indexCrc = 0;
    std::uint32_t headerCrc = 0;

    // Writes the 128 bytes, with the header CRC of bytes 0 to 123 computed.
    void write(unsigned char* out) const;
    // Reads the fields back (no check).
    static sHeader read(const unsigned char* in);
};

// Where the index starts for P parts: after the header and the part table, on 16 bytes.
inline constexpr std::uint64_t indexOffsetFor(std::uint32_t parts)
{
    return align(HEADER_LENGTH + 8ull * parts, 16);
}

// One 16-byte brick index entry.
struct sEntry
{
    std::uint64_t offset = 0;  // 48 bits, multiple of 8
    std::uint8_t part = 0;
    std::uint8_t encoding = UNIFORM;
    std::uint32_t lengthOrValue = 0; // payload length, or the voxel value of a UNIFORM brick
    std::uint16_t paletteCount = 0;  // labels; 0 for colour
    std::uint8_t indexBits = 0;      // labels; 18 for colour
    std::uint8_t reserved = 0;

    void write(unsigned char* out) const;
    static sEntry read(const unsigned char* in);
};

} // namespace zebImaging::brick
