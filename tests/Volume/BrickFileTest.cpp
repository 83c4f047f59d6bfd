/*
 * Packs small synthetic colour and label volumes into the brick format in memory, opens the result
 * and compares what the reader returns with the source voxels. The usual path runs from a fixture
 * volume through pack, open and a BrickReader to extractBrickSlice, with expectSlicesEqual as the
 * shared voxel check. Other tests look at the written bytes themselves, such as part headers,
 * payload order and determinism, or damage a good file and expect either a refusal on opening or a
 * brick reported as damaged on decoding. A container is moved into its reader, so checks on the
 * container have to come before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "Volume/BrickReader.h"
#include "Volume/VolumeSampling.h"
#include "Imaging/support/HostileVolumes.h"
#include "Imaging/support/VolumeFixtures.h"

using namespace zebImaging::brick;
using volumeFixtures::sVolume;

namespace {

// One way of writing and reading a file. The colour flag, profile and deduplication shape the
// bytes written, while mapped only selects how those bytes are opened.
struct sPacking
{
    const char* name;
    bool color;
    volumepack::eProfile profile;
    bool deduplicate;
    bool mapped;
};

// Both kinds appear with both profiles. Deduplication is on in two rows, both SMALL, one for
// colour and one for labels. FAST labels read piece by piece are not in this table; the index
// width test below covers them.
const sPacking PACKINGS[] = {
    {"colour fast", true, volumepack::eProfile::FAST, false, true},
    {"colour small", true, volumepack::eProfile::SMALL, false, true},
    {"colour small read piece by piece", true, volumepack::eProfile::SMALL, true, false},
    {"colour fast read piece by piece", true, volumepack::eProfile::FAST, false, false},
    {"labels fast", false, volumepack::eProfile::FAST, false, true},
    {"labels small", false, volumepack::eProfile::SMALL, true, true},
    {"labels small read piece by piece", false, volumepack::eProfile::SMALL, false, false},
};

// The voxel the file must give back at (x, y, z).
void expected(const sVolume& v, int x, int y, int z, unsigned char* out)
{
    // Colour is compared with the round trip of the source voxel, not with the source bytes.
    // Labels must come back as the same two bytes.
    if (v.color)
        volumeFixtures::roundTrip(v.at(x, y, z), out);
    else
        std::memcpy(out, v.at(x, y, z), 2);
}

// The 20 x 12 x 9 volume of a packing, and its packing options (bricks of 8).
sVolume volumeOf(const sPacking& p)
{
    return p.color ? volumeFixtures::makeColor(20, 12, 9) : volumeFixtures::makeLabels(20, 12, 9);
}

// Only the write side of a packing lands here: colour is already settled by the volume and mapped
// is passed to open. The part size keeps its default, with which these volumes fit in one part.
volumepack::sOptions optionsOf(const sPacking& p)
{
    volumepack::sOptions options;
    options.brickEdge = 8;
    options.profile = p.profile;
    options.deduplicate = p.deduplicate;
    return options;
}

// Compares every slice of every axis with the volume.
void expectSlicesEqual(const BrickReader& reader, const sVolume& v)
{
    const int bytes = v.bytes();
    for (int axis = 0; axis < 3; ++axis) {
        const zebImaging::sampling::sAxisPlane plane = zebImaging::sampling::axisPlane(axis);
        const int w = v.dim[plane.column];
        const int h = v.dim[plane.row];
        // The buffer serves all slices of one axis, so the fill exposes an unwritten pixel on the
        // first slice; on later slices such a pixel would still hold the slice before.
        std::vector<unsigned char> image(static_cast<std::size_t>(w) * h * bytes, 0xCD);
        int wrong = 0;
        for (int k = 0; k < v.dim[axis]; ++k) {
            extractBrickSlice(reader, axis, k, image.data(), w, h);
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c) {
                    // Turns the slice position back into x, y, z: the axis takes the slice number,
                    // and the plane tells which of the other two runs along columns and which
                    // along rows.
                    int p[3];
                    p[axis] = k;
                    p[plane.column] = c;
                    p[plane.row] = r;
                    unsigned char want[3];
                    expected(v, p[0], p[1], p[2], want);
                    // Mismatches are counted and reported once per axis, so a broken decoder gives
                    // three failures at most instead of one for each voxel.
                    wrong += std::memcmp(&image[(static_cast<std::size_t>(r) * w + c) * bytes], want, bytes) != 0;
                }
        }
        EXPECT_EQ(wrong, 0) << "axis " << axis;
    }
}

} // namespace

TEST(BrickFile, EveryEncodingReadsBackVoxelExact)
{
    for (const sPacking& p : PACKINGS) {
        SCOPED_TRACE(p.name);
        const sVolume v = volumeOf(p);
        const volumepack::sOptions options = optionsOf(p);
        volumepack::sStatistics statistics;
        const auto parts = volumeFixtures::pack(v, options, &statistics);
        ASSERT_EQ(parts.size(), 1u);
        // 20 x 12 x 9 at B = 8: 3 x 2 x 2 bricks, the last ones partial on every axis.
        EXPECT_EQ(statistics.bricks, 12u);
        // Makes sure the volume really exercises the encodings: each packing must yield uniform
        // and raw bricks, and SMALL must add zlib bricks, which FAST never writes.
        EXPECT_GT(statistics.uniform, 0u);
        EXPECT_GT(statistics.raw, 0u);
        if (p.profile == volumepack::eProfile::SMALL) {
            EXPECT_GT(statistics.zlib, 0u);
        } else {
            EXPECT_EQ(statistics.zlib, 0u);
        }

        BrickContainer::sFailure failure;
        auto container = volumeFixtures::open(parts, p.color, p.mapped, failure);
        ASSERT_TRUE(container) << failure.reason;
        EXPECT_EQ(container->isMapped(), p.mapped);
        EXPECT_EQ(container->dimension(0), 20);
        EXPECT_FLOAT_EQ(container->getHeader().spacing[2], 1.5f);
        BrickReader reader(std::move(container), 1 << 20);
        expectSlicesEqual(reader, v);
        // Asked after the slices, because damage shows up when a brick is decoded. A damaged brick
        // reads as zeros, which could pass for real zero voxels, so the comparison alone is not
        // enough; -1 means no damage was met.
        EXPECT_EQ(reader.firstDamagedEntry(), -1);
    }
}

// Slices are unpacked by code specialised per index width and per stride: every width a label
// file can hold, and colour, on bricks of 8, 16 and 32 (partial ones included), mapped and read
// piece by piece, must read back voxel-exact on every axis.
TEST(BrickFile, EveryIndexWidthAndBrickEdgeReadsBackVoxelExact)
{
    // Each dimension leaves a remainder, so the last brick is partial on every axis: 21, 10 and 9
    // leave 5, 2 and 1 at edge 8. Each is also larger than the edge, so the first brick is always
    // whole.
    const struct
    {
        int edge;
        int dim[3];
    } SHAPES[] = {{8, {21, 10, 9}}, {16, {35, 18, 17}}, {32, {33, 34, 33}}};
    for (const auto& shape : SHAPES) {
        // A brick cannot hold more distinct labels than voxels, which limits the widths: 512
        // voxels allow up to 9 bits, 4096 up to 12 and 32768 up to 15. At 15 bits the largest
        // label is 32767, the highest the writer accepts.
        const int voxels = shape.edge * shape.edge * shape.edge;
        // Width 0 is a uniform brick; -1 stands for colour.
        for (int bits = -1; bits <= 15 && (1 << bits) <= voxels; ++bits) {
            if (bits == 0)
                continue;
            SCOPED_TRACE("edge " + std::to_string(shape.edge) + ", index bits " + std::to_string(bits));
            sVolume v = bits < 0 ? volumeFixtures::makeColor(shape.dim[0], shape.dim[1], shape.dim[2])
                                 : volumeFixtures::makeLabels(shape.dim[0], shape.dim[1], shape.dim[2]);
            if (bits > 0) {
                // Labels 0 .. 2^bits - 1 at random: a whole brick holds more than half of them,
                // so its palette needs exactly `bits` bits an index.
                for (int z = 0; z < v.dim[2]; ++z)
                    for (int y = 0; y < v.dim[1]; ++y)
                        for (int x = 0; x < v.dim[0]; ++x) {
                            // Adding the width to the voxel index gives each width a different but
                            // repeatable pattern. With 3 bits the remainder keeps labels in 0 to
                            // 7.
                            const std::uint16_t label = static_cast<std::uint16_t>(
                                volumeFixtures::noise(static_cast<std::uint32_t>(v.index(x, y, z) + bits)) %
                                (1u << bits));
                            std::memcpy(v.at(x, y, z), &label, 2);
                        }
            }
            volumepack::sOptions options;
            options.brickEdge = shape.edge;
            options.profile = volumepack::eProfile::FAST;
            const auto parts = volumeFixtures::pack(v, options);
            ASSERT_EQ(parts.size(), 1u);
            for (const bool mapped : {true, false}) {
                BrickContainer::sFailure failure;
                auto container = volumeFixtures::open(parts, v.color, mapped, failure);
                ASSERT_TRUE(container) << failure.reason;
                if (bits > 0) {
                    // Proves that the intended width was really stored; otherwise the loop could
                    // pass while testing the same few widths again. Brick 0 is a whole one in
                    // every shape.
                    EXPECT_EQ(container->brick(0).bits, bits);
                }
                BrickReader reader(std::move(container), 1 << 20);
                expectSlicesEqual(reader, v);
                EXPECT_EQ(reader.firstDamagedEntry(), -1);
            }
        }
    }
}

TEST(BrickFile, ExtractionClipsToTheImageAndZeroesTheRest)
{
    const sVolume v = volumeFixtures::makeColor(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    BrickContainer::sFailure failure;
    BrickReader reader(volumeFixtures::open(volumeFixtures::pack(v, options), true, true, failure), 1 << 20);
    // Smaller than the 20 x 12 axial face: the top-left part.
    std::vector<unsigned char> small(13 * 5 * 3, 0xAB);
    // The cut image ends at column 12, row 4, so voxel (12, 4, 4) must be its last pixel, at byte
    // (4 * 13 + 12) * 3 = 192 of 195. A row stride taken from the face would put it elsewhere.
    extractBrickSlice(reader, 2, 4, small.data(), 13, 5);
    unsigned char want[3];
    expected(v, 12, 4, 4, want);
    EXPECT_EQ(std::memcmp(&small[(4 * 13 + 12) * 3], want, 3), 0);
    // Larger: the face, then zeros.
    std::vector<unsigned char> large(25 * 15 * 3, 0xAB);
    // Voxel (19, 11, 4) is the far corner of the face and lands at byte (11 * 25 + 19) * 3 = 882.
    // The buffer starts as 0xAB, so zeros beyond the face can only come from the call.
    extractBrickSlice(reader, 2, 4, large.data(), 25, 15);
    expected(v, 19, 11, 4, want);
    EXPECT_EQ(std::memcmp(&large[(11 * 25 + 19) * 3], want, 3), 0);
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 25; ++c)
            if (r >= 12 || c >= 20) {
                ASSERT_EQ(large[(r * 25 + c) * 3 + 1], 0) << r << " " << c;
            }
}

TEST(BrickFile, BandsOfRowsMakeTheWholeSliceAndTouchNothingElse)
{
    for (const sPacking& p : PACKINGS) {
        SCOPED_TRACE(p.name);
        const sVolume v = volumeOf(p);
        const volumepack::sOptions options = optionsOf(p);
        BrickContainer::sFailure failure;
        BrickReader reader(volumeFixtures::open(volumeFixtures::pack(v, options), p.color, p.mapped, failure), 1 << 20);
        const std::size_t bytes = static_cast<std::size_t>(v.bytes());
        // Images cut to the face, smaller and larger; bands inside a brick, across brick
        // borders, past the face and past the image.
        struct Size
        {
            // A zero width or height stands for that of the face itself.
            int width;
            int height;
        };
        struct Band
        {
            int first;
            int count;
        };
        const Size sizes[] = {{0, 0}, {7, 5}, {25, 15}};
        // With bricks of 8, rows 3 to 6 stay inside one brick and rows 6 to 10 cross a border.
        // Rows 14 to 16 start below the 12-row axial face and run past an image of 15 rows. The
        // last band is empty and must write nothing.
        const Band bands[] = {{0, 1}, {3, 4}, {6, 5}, {7, 9}, {10, 6}, {0, 40}, {14, 3}, {2, 0}};
        for (int axis = 0; axis < 3; ++axis)
            for (const Size& given : sizes) {
                const zebImaging::sampling::sAxisPlane plane = zebImaging::sampling::axisPlane(axis);
                const int w = given.width > 0 ? given.width : v.dim[plane.column];
                const int h = given.height > 0 ? given.height : v.dim[plane.row];
                // Gives slices 18, 10 and 7 for the three axes: the first two lie in partial
                // bricks, the third is the last slice of a whole brick.
                const int k = v.dim[axis] - 2;
                std::vector<unsigned char> whole(static_cast<std::size_t>(w) * h * bytes, 0xAB);
                extractBrickSlice(reader, axis, k, whole.data(), w, h);
                for (const Band& band : bands) {
                    std::vector<unsigned char> image(whole.size(), 0xAB);
                    extractBrickSliceRows(reader, axis, k, image.data(), w, h, band.first, band.count);
                    int wrong = 0;
                    for (int r = 0; r < h; ++r) {
                        // A band is written at its place in the full image, not at the start of
                        // the buffer. Rows inside it must match the whole slice, including the
                        // zeros past the face, and all other rows must keep the fill.
                        const bool inBand = r >= band.first && r < band.first + band.count;
                        const std::size_t at = static_cast<std::size_t>(r) * w * bytes;
                        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * bytes; ++i)
                            wrong += image[at + i] != (inBand ? whole[at + i] : 0xAB);
                    }
                    EXPECT_EQ(wrong, 0) << "axis " << axis << ", " << w << " x " << h << ", rows " << band.first
                                        << " + " << band.count;
                }
            }
    }
}

TEST(BrickFile, APartCapSplitsTheFileIntoParts)
{
    const sVolume v = volumeFixtures::makeColor(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    options.partSize = 4096;
    options.volumeId = 0xABCDEF;
    volumepack::sStatistics statistics;
    const auto parts = volumeFixtures::pack(v, options, &statistics);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(statistics.parts, static_cast<int>(parts.size()));
    for (std::size_t k = 0; k < parts.size(); ++k) {
        EXPECT_LE(parts[k].size(), 4096u);
        EXPECT_EQ(std::memcmp(parts[k].data() + parts[k].size() - 8, END_MARK, 8), 0);
        // Part 0 starts with the file header instead, so only later parts are checked for the
        // magic, the volume id at byte 16 and their own number at byte 24.
        if (k > 0) {
            EXPECT_EQ(std::memcmp(parts[k].data(), PART_MAGIC, 16), 0);
            EXPECT_EQ(load64(parts[k].data() + 16), 0xABCDEFu);
            EXPECT_EQ(load32(parts[k].data() + 24), k);
        }
    }
    for (bool mapped : {true, false}) {
        BrickContainer::sFailure failure;
        auto container = volumeFixtures::open(parts, true, mapped, failure);
        ASSERT_TRUE(container) << failure.reason;
        EXPECT_EQ(container->getHeader().partCount, parts.size());
        BrickReader reader(std::move(container), 1 << 20);
        expectSlicesEqual(reader, v);
    }
    // A payload that fits no part is refused.
    options.partSize = 512;
    EXPECT_TRUE(volumeFixtures::pack(v, options).empty());
}

TEST(BrickFile, TheWriterIsDeterministicAndPlacesPayloadsInMortonOrder)
{
    const sVolume v = volumeFixtures::makeLabels(40, 24, 17);
    volumepack::sOptions options;
    options.brickEdge = 8;
    options.profile = volumepack::eProfile::SMALL;
    options.volumeId = 7;
    const auto once = volumeFixtures::pack(v, options);
    const auto again = volumeFixtures::pack(v, options);
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(once, again);
    // Going from 7 to 8 alters a single byte of the id, which keeps the expected difference small.
    // Some checksum bytes may happen to agree, hence a range and not an exact count.
    options.volumeId = 8;
    const auto other = volumeFixtures::pack(v, options);
    ASSERT_EQ(other[0].size(), once[0].size());
    int differing = 0;
    for (std::size_t i = 0; i < once[0].size(); ++i)
        differing += once[0][i] != other[0][i];
    EXPECT_GE(differing, 1);
    EXPECT_LE(differing, 1 + 4); // the volume id byte and the header CRC

    const sHeader h = sHeader::read(once[0].data());
    EXPECT_EQ(h.flags & FLAG_MORTON, FLAG_MORTON);
    std::uint64_t lastOffset = 0;
    // Payload offsets increase with the Morton code of their bricks.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> placed;
    const std::size_t bricks = std::size_t(h.brickCount[0]) * h.brickCount[1] * h.brickCount[2];
    for (std::size_t e = 0; e < bricks; ++e) {
        // Index entries are 16 bytes each, with x running fastest. For 40 x 24 x 17 there are 5 x
        // 3 x 3 bricks, so entry 22 is brick (2, 1, 1).
        const sEntry entry = sEntry::read(&once[0][h.indexOffset + 16 * e]);
        if (entry.encoding == UNIFORM)
            continue;
        const std::uint32_t bx = static_cast<std::uint32_t>(e % h.brickCount[0]);
        const std::uint32_t by = static_cast<std::uint32_t>(e / h.brickCount[0] % h.brickCount[1]);
        const std::uint32_t bz = static_cast<std::uint32_t>(e / (h.brickCount[0] * h.brickCount[1]));
        placed.emplace_back(morton(bx, by, bz), entry.offset);
    }
    // After sorting by Morton code the offsets must rise strictly, so no two of these bricks may
    // share a payload either.
    std::sort(placed.begin(), placed.end());
    for (const auto& [code, offset] : placed) {
        EXPECT_GT(offset, lastOffset);
        lastOffset = offset;
    }
}

TEST(BrickFile, TheWriterRefusesLabelsAbove32767)
{
    sVolume v = volumeFixtures::makeLabels(20, 12, 9);
    const std::uint16_t big = 40000;
    std::memcpy(v.at(3, 3, 3), &big, 2);
    volumepack::sOptions options;
    options.inMemory = true;
    const float spacing[3] = {1, 1, 1};
    // The writer is driven directly because the test needs its error text, which must name the
    // offending label.
    volumepack::BrickWriter writer(volumepack::eKind::LABELS, v.dim, spacing, options);
    volumepack::cMemorySink sink;
    std::string error;
    EXPECT_FALSE(writer.write(volumeFixtures::planesOf(v), sink, error));
    EXPECT_NE(error.find("40000"), std::string::npos) << error;
}

TEST(BrickFile, HostileFilesAreRefusedWithTheirCodeAndReason)
{
    for (const hostileVolumes::sCase& c : hostileVolumes::cases()) {
        SCOPED_TRACE(c.name);
        const hostileVolumes::tParts good = hostileVolumes::goodLabels(c.twoParts);
        ASSERT_FALSE(good.empty());
        if (c.twoParts) {
            ASSERT_GE(good.size(), 2u);
        }
        // The damage goes into a copy, since the expected reason is worked out from the undamaged
        // parts. Both ways of opening must refuse with the same code and text.
        hostileVolumes::tParts spoilt = good;
        c.spoil(spoilt);
        for (bool mapped : {true, false}) {
            BrickContainer::sFailure failure;
            auto container = volumeFixtures::open(spoilt, false, mapped, failure);
            EXPECT_FALSE(container);
            EXPECT_EQ(failure.code, c.code);
            EXPECT_EQ(failure.reason, hostileVolumes::expectedReason(c, good));
        }
    }
}

TEST(BrickFile, AZlibBombEndsAsADamagedBrickOfZeros)
{
    hostileVolumes::tParts parts = hostileVolumes::goodLabels(false);
    const std::size_t e = hostileVolumes::firstEntry(parts[0], ZLIB);
    ASSERT_NE(e, SIZE_MAX);
    sEntry entry = sEntry::read(&parts[0][hostileVolumes::entryAt(parts[0], e)]);
    // A stream of many thousand zero bytes, far beyond the brick, in fewer bytes than the RAW
    // payload: it passes the index checks and must fail only when decoded.
    std::vector<unsigned char> zeros(1 << 20, 0);
    uLongf length = compressBound(static_cast<uLong>(zeros.size()));
    std::vector<unsigned char> bomb(length);
    ASSERT_EQ(compress2(bomb.data(), &length, zeros.data(), static_cast<uLong>(zeros.size()), 9), Z_OK);
    bomb.resize(length);
    // Put it at the end of part 0, before the end mark.
    std::vector<unsigned char>& p0 = parts[0];
    // The old end mark is cut off and the part padded to a multiple of 8 before its size is taken
    // as the payload offset; taken earlier, the offset would miss the padding.
    p0.resize(p0.size() - 8);
    p0.resize(align(p0.size(), 8), 0);
    entry.offset = p0.size();
    entry.lengthOrValue = static_cast<std::uint32_t>(bomb.size());
    // The stored length must stay below the RAW length for the entry to pass.
    entry.paletteCount = 512;
    // 512 is both the voxel count of a brick of edge 8 and 2^9, so this is the largest palette
    // such a brick can use, and it leaves the stored length the most room below the RAW length.
    entry.indexBits = 9;
    ASSERT_LT(bomb.size(), rawLabelLength(512, 9, 8));
    entry.write(&p0[hostileVolumes::entryAt(p0, e)]);
    p0.insert(p0.end(), bomb.begin(), bomb.end());
    p0.insert(p0.end(), END_MARK, END_MARK + 8);
    // The header keeps the size of part 0 at byte 128, so it is stored only once the payload and
    // the new end mark are in. Resealing comes last, after the entry has changed.
    store64(&p0[128], p0.size());
    hostileVolumes::resealIndex(p0);

    BrickContainer::sFailure failure;
    auto container = volumeFixtures::open(parts, false, true, failure);
    ASSERT_TRUE(container) << failure.reason;
    BrickReader reader(std::move(container), 1 << 20);
    auto brick = reader.decoded(e);
    // The brick keeps its full size of 512 two-byte labels even though decoding failed. The stream
    // itself holds zeros, so the zeros prove little alone; the damaged entry reported at the end
    // shows that it was rejected.
    ASSERT_EQ(brick->size(), 512u * 2);
    for (unsigned char b : *brick)
        ASSERT_EQ(b, 0);
    EXPECT_EQ(reader.firstDamagedEntry(), static_cast<long long>(e));
}
