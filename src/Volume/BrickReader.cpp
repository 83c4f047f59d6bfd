#include "Volume/BrickReader.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace zebImaging::brick {

namespace {

// Hands each BITS-bit value of a tile of a packed stream to put(value, pixel); the local index
// of pixel (c, r) is first + r * rowStride + c * columnStride. The shifts are fixed wherever the
// layout allows: eight consecutive values fill BITS whole bytes, and a stride of whole brick
// rows or layers keeps every value of a tile row at the same shift. Reads at most 8 bytes from
// the start of a group of eight values (the stream has 8 readable bytes after its end).
template <std::uint32_t BITS, std::size_t BYTES, class Put>
void unpackTile(const unsigned char* stream, std::uint32_t first, std::uint32_t rowStride, std::uint32_t columnStride,
                int rows, int columns, unsigned char* tile, std::size_t rowBytes, Put put)
{
    static_assert(BITS <= 25, "a value and its shift must fit one 32-bit load");
    constexpr std::uint32_t MASK = (1u << BITS) - 1;
    const std::uint64_t step = static_cast<std::uint64_t>(columnStride) * BITS;
    for (int r = 0; r < rows; ++r) {
        unsigned char* out = tile + static_cast<std::size_t>(r) * rowBytes;
        const std::uint64_t start = static_cast<std::uint64_t>(first + static_cast<std::uint32_t>(r) * rowStride) * BITS;
        int c = 0;
        if (columnStride == 1 && (start & 7) == 0) {
            const unsigned char* group = stream + (start >> 3);
            for (; c + 8 <= columns; c += 8, group += BITS, out += 8 * BYTES) {
                if constexpr (BITS <= 8) {
                    // The eight values lie in one word.
                    const std::uint64_t word = load64(group);
#pragma GCC unroll 8
                    for (std::uint32_t k = 0; k < 8; ++k)
                        put(static_cast<std::uint32_t>(word >> (k * BITS)) & MASK, out + k * BYTES);
                } else {
#pragma GCC unroll 8
                    for (std::uint32_t k = 0; k < 8; ++k)
                        put((load32(group + k * BITS / 8) >> (k * BITS % 8)) & MASK, out + k * BYTES);
                }
            }
        } else if ((step & 7) == 0) {
            const unsigned char* p = stream + (start >> 3);
            const std::uint32_t shift = static_cast<std::uint32_t>(start & 7);
            const std::size_t byteStep = static_cast<std::size_t>(step >> 3);
            for (; c < columns; ++c, p += byteStep, out += BYTES)
                put((load32(p) >> shift) & MASK, out);
        }
        for (; c < columns; ++c, out += BYTES) {
            const std::uint64_t bit = start + static_cast<std::uint64_t>(c) * step;
            put((load32(stream + (bit >> 3)) >> (bit & 7)) & MASK, out);
        }
    }
}

// Eight 6-bit components (the low 48 bits of x, the first lowest) widened to eight bytes in
// place: each field moved to its byte in three halving steps, then (c << 2) | (c >> 4) on all
// eight at once. No table: the tile's rows keep the first level cache to themselves.
inline std::uint64_t widenComponents(std::uint64_t x)
{
    x = (x & 0x0000000000FFFFFFull) | (x & 0x0000FFFFFF000000ull) << 8;
    x = (x & 0x00000FFF00000FFFull) | (x & 0x00FFF00000FFF000ull) << 4;
    x = (x & 0x003F003F003F003Full) | (x & 0x0FC00FC00FC00FC0ull) << 2;
    return x << 2 | (x >> 4 & 0x0303030303030303ull);
}

// Eight consecutive colour voxels (18 bytes of the packed stream, 24 components) widened into
// 24 bytes: three runs of eight components, each starting on a byte of the group, and three
// stores. Reads nothing past the group.
inline void widenEight(const unsigned char* group, unsigned char* out)
{
    store64(out, widenComponents(load64(group)));
    store64(out + 8, widenComponents(load64(group + 6)));
    store64(out + 16, widenComponents(load64(group + 10) >> 16));
}

// A RAW colour tile: 18 bits a voxel, widened to RGB8.
void unpackColorTile(const unsigned char* data, std::uint32_t first, std::uint32_t rowStride,
                     std::uint32_t columnStride, int rows, int columns, unsigned char* tile, std::size_t rowBytes)
{
    const auto put = [](std::uint32_t v, unsigned char* out) { widenPacked(v, out); };
    // Rows of consecutive voxels that start on a byte: whole groups of eight at once.
    const int groups = columns / 8;
    if (columnStride != 1 || groups == 0 || (std::uint64_t(first) * COLOR_BITS) % 8 != 0 ||
        (std::uint64_t(rowStride) * COLOR_BITS) % 8 != 0) {
        unpackTile<COLOR_BITS, 3>(data, first, rowStride, columnStride, rows, columns, tile, rowBytes, put);
        return;
    }
    for (int r = 0; r < rows; ++r) {
        const std::uint64_t start = std::uint64_t(first + static_cast<std::uint32_t>(r) * rowStride) * COLOR_BITS;
        const unsigned char* group = data + (start >> 3);
        unsigned char* out = tile + static_cast<std::size_t>(r) * rowBytes;
        for (int g = 0; g < groups; ++g, group += COLOR_BITS, out += 24)
            widenEight(group, out);
    }
    if (columns > groups * 8)
        unpackTile<COLOR_BITS, 3>(data, first + static_cast<std::uint32_t>(groups * 8), rowStride, 1, rows,
                                  columns - groups * 8, tile + static_cast<std::size_t>(groups) * 24, rowBytes, put);
}

// A RAW label tile of BITS-bit palette indices. An index past the palette (a damaged file)
// reads as 0, chosen without a branch.
template <std::uint32_t BITS>
void unpackLabelTile(const unsigned char* palette, std::uint32_t count, const unsigned char* stream,
                     std::uint32_t first, std::uint32_t rowStride, std::uint32_t columnStride, int rows, int columns,
                     unsigned char* tile, std::size_t rowBytes)
{
    if constexpr (BITS <= 4) {
        // Few indices: the palette spread over every index the bits can hold, once a tile.
        std::uint16_t spread[1u << BITS];
        for (std::uint32_t i = 0; i < (1u << BITS); ++i)
            spread[i] = i < count ? load16(palette + 2 * i) : std::uint16_t(0);
        unpackTile<BITS, 2>(stream, first, rowStride, columnStride, rows, columns, tile, rowBytes,
                            [&spread](std::uint32_t index, unsigned char* out) { store16(out, spread[index]); });
        return;
    }
    const std::uint32_t last = count - 1;
    unpackTile<BITS, 2>(stream, first, rowStride, columnStride, rows, columns, tile, rowBytes,
                        [palette, count, last](std::uint32_t index, unsigned char* out) {
                            const std::uint16_t v = load16(palette + 2 * std::min(index, last));
                            store16(out, index < count ? v : std::uint16_t(0));
                        });
}

using tLabelTile = void (*)(const unsigned char*, std::uint32_t, const unsigned char*, std::uint32_t, std::uint32_t,
                            std::uint32_t, int, int, unsigned char*, std::size_t);

template <std::uint32_t... B>
constexpr std::array<tLabelTile, sizeof...(B)> labelTiles(std::integer_sequence<std::uint32_t, B...>)
{
    return {&unpackLabelTile<B>...};
}
// One unpacker per index width a checked file can have (B = 32 needs up to 15 bits).
constexpr auto LABEL_TILES = labelTiles(std::make_integer_sequence<std::uint32_t, 16>());

// Copies a tile of a decoded brick (BYTES a voxel): whole runs where the columns are
// consecutive voxels.
template <std::size_t BYTES>
void copyDecodedTile(const unsigned char* data, std::uint32_t first, std::uint32_t rowStride,
                     std::uint32_t columnStride, int rows, int columns, unsigned char* tile, std::size_t rowBytes)
{
    for (int r = 0; r < rows; ++r) {
        unsigned char* out = tile + static_cast<std::size_t>(r) * rowBytes;
        const unsigned char* in = data + static_cast<std::size_t>(first + static_cast<std::uint32_t>(r) * rowStride) * BYTES;
        if (columnStride == 1) {
            std::memcpy(out, in, static_cast<std::size_t>(columns) * BYTES);
            continue;
        }
        const std::size_t inStep = static_cast<std::size_t>(columnStride) * BYTES;
        for (int c = 0; c < columns; ++c, out += BYTES, in += inStep)
            std::memcpy(out, in, BYTES);
    }
}

// Fills a tile with one pixel of BYTES bytes.
template <std::size_t BYTES>
void fillTile(const unsigned char* pixel, int rows, int columns, unsigned char* tile, std::size_t rowBytes)
{
    for (int c = 0; c < columns; ++c)
        std::memcpy(tile + static_cast<std::size_t>(c) * BYTES, pixel, BYTES);
    for (int r = 1; r < rows; ++r)
        std::memcpy(tile + static_cast<std::size_t>(r) * rowBytes, tile, static_cast<std::size_t>(columns) * BYTES);
}

// Copies rows x columns voxels of one brick into the image, the brick's kind chosen once for
// the whole tile. first + r * rowStride + c * columnStride is the local index of pixel (c, r).
void copyTile(const BrickVoxels::sView& view, bool labels, std::uint32_t first, std::uint32_t rowStride,
              std::uint32_t columnStride, int rows, int columns, unsigned char* tile, std::size_t rowBytes)
{
    switch (view.kind) {
    case BrickVoxels::VIEW_UNIFORM: {
        if (labels) {
            unsigned char pixel[2];
            store16(pixel, static_cast<std::uint16_t>(view.value));
            fillTile<2>(pixel, rows, columns, tile, rowBytes);
        } else {
            fillTile<3>(view.rgb, rows, columns, tile, rowBytes);
        }
        return;
    }
    case BrickVoxels::VIEW_DECODED:
        if (labels)
            copyDecodedTile<2>(view.data, first, rowStride, columnStride, rows, columns, tile, rowBytes);
        else
            copyDecodedTile<3>(view.data, first, rowStride, columnStride, rows, columns, tile, rowBytes);
        return;
    default:
        break;
    }
    // RAW in place.
    if (!labels) {
        unpackColorTile(view.data, first, rowStride, columnStride, rows, columns, tile, rowBytes);
        return;
    }
    if (view.bits < LABEL_TILES.size()) {
        LABEL_TILES[view.bits](view.data, view.count, view.stream, first, rowStride, columnStride, rows, columns, tile,
                               rowBytes);
        return;
    }
    // Wider indices than any checked file has: one bit extraction a voxel.
    for (int r = 0; r < rows; ++r) {
        unsigned char* out = tile + static_cast<std::size_t>(r) * rowBytes;
        std::uint32_t i = first + static_cast<std::uint32_t>(r) * rowStride;
        for (int c = 0; c < columns; ++c, i += columnStride, out += 2) {
            const std::uint32_t index = packedAt(view.stream, i, view.bits, view.mask);
            store16(out, index < view.count ? load16(view.data + 2 * index) : 0);
        }
    }
}

} // namespace

DecodedBrickCache::DecodedBrickCache(std::size_t budget, std::size_t entries)
    : mShardBudget(budget / SHARDS)
    , mEntries(entries)
    , mBricks(new std::atomic<std::shared_ptr<const tDecoded>>[entries])
    , mFound(new std::atomic<bool>[entries])
{
    for (std::size_t e = 0; e < entries; ++e)
        mFound[e].store(false, std::memory_order_relaxed);
}

std::shared_ptr<const tDecoded> DecodedBrickCache::find(std::size_t entry)
{
    if (entry >= mEntries)
        return nullptr;
    std::shared_ptr<const tDecoded> brick = mBricks[entry].load(std::memory_order_acquire);
    if (brick && !mFound[entry].load(std::memory_order_relaxed))
        mFound[entry].store(true, std::memory_order_relaxed);
    return brick;
}

void DecodedBrickCache::insert(std::size_t entry, const std::shared_ptr<const tDecoded>& brick)
{
    if (entry >= mEntries || !brick)
        return;
    sShard& shard = mShards[BrickVoxels::mixedBits(entry, SHARD_BITS)];
    std::lock_guard<std::mutex> lock(shard.mutex);
    if (mBricks[entry].load(std::memory_order_relaxed))
        return;
    mBricks[entry].store(brick, std::memory_order_release);
    mFound[entry].store(false, std::memory_order_relaxed);
    shard.order.push_back(entry);
    shard.bytes += brick->size();
    // Keep at least the brick just added, whatever the budget. Every turn evicts a brick or
    // takes a brick's mark away, so the clock stops.
    while (shard.bytes > mShardBudget && shard.order.size() > 1) {
        const std::size_t next = shard.order.front();
        shard.order.pop_front();
        if (next == entry || mFound[next].exchange(false, std::memory_order_relaxed)) {
            shard.order.push_back(next);
            continue;
        }
        const std::shared_ptr<const tDecoded> leaving = mBricks[next].exchange(nullptr, std::memory_order_acq_rel);
        if (leaving)
            shard.bytes -= leaving->size();
    }
}

BrickReader::BrickReader(std::unique_ptr<BrickContainer> container, std::size_t cacheBudget)
    : mContainer(std::move(container))
    , mCache(cacheBudget, mContainer->entryCount())
    , mZeros(std::make_shared<const tDecoded>(
          static_cast<std::size_t>(mContainer->voxelsPerBrick()) * (mContainer->getKind() == BrickContainer::LABELS ? 2 : 3),
          0))
{
}

void BrickReader::recordDamage(std::size_t entry) const
{
    long long seen = mFirstDamaged.load(std::memory_order_relaxed);
    const long long e = static_cast<long long>(entry);
    while ((seen < 0 || e < seen) && !mFirstDamaged.compare_exchange_weak(seen, e, std::memory_order_relaxed)) {
    }
}

std::shared_ptr<const tDecoded> BrickReader::decoded(std::size_t entry) const
{
    if (auto hit = mCache.find(entry))
        return hit;
    auto brick = std::make_shared<tDecoded>();
    if (!decode(entry, *brick)) {
        recordDamage(entry);
        mCache.insert(entry, mZeros);
        return mZeros;
    }
    std::shared_ptr<const tDecoded> shared = std::move(brick);
    mCache.insert(entry, shared);
    return shared;
}

std::shared_ptr<const tDecoded> BrickReader::stored(std::size_t entry) const
{
    if (auto hit = mCache.find(entry))
        return hit;
    auto bytes = std::make_shared<tDecoded>();
    if (!mContainer->readPayload(mContainer->brick(entry), *bytes)) {
        // Not cached: the zeros of a decoded brick are no stored brick.
        recordDamage(entry);
        return nullptr;
    }
    std::shared_ptr<const tDecoded> shared = std::move(bytes);
    mCache.insert(entry, shared);
    return shared;
}

bool BrickReader::decode(std::size_t entry, tDecoded& out) const
{
    const BrickContainer& c = *mContainer;
    const BrickContainer::sBrick& b = c.brick(entry);
    const std::uint32_t voxels = c.voxelsPerBrick();
    const bool labels = c.getKind() == BrickContainer::LABELS;
    out.assign(static_cast<std::size_t>(voxels) * (labels ? 2 : 3), 0);

    if (b.encoding() == UNIFORM) {
        for (std::uint32_t i = 0; i < voxels; ++i) {
            if (labels) {
                store16(out.data() + 2 * i, static_cast<std::uint16_t>(b.lengthOrValue));
            } else {
                widenColor(b.lengthOrValue, out.data() + 3 * static_cast<std::size_t>(i));
            }
        }
        return true;
    }

    // The stored bytes: in place when held in memory, else read.
    std::vector<unsigned char> stored;
    const unsigned char* payload = c.payload(b);
    if (payload == nullptr) {
        if (!c.readPayload(b, stored))
            return false;
        payload = stored.data();
    }
    const std::size_t length = b.lengthOrValue;

    if (labels) {
        const std::uint64_t rawLength = c.rawLength(b);
        std::vector<unsigned char> inflated;
        const unsigned char* raw = payload;
        if (b.encoding() == ZLIB) {
            inflated.assign(static_cast<std::size_t>(rawLength) + END_MARK_LENGTH, 0);
            if (!inflateExactly(payload, length, inflated.data(), static_cast<std::size_t>(rawLength)))
                return false;
            raw = inflated.data();
        }
        const std::uint32_t n = b.count;
        const std::uint32_t bits = b.bits;
        const std::uint32_t mask = bits == 0 ? 0 : (1u << bits) - 1;
        const unsigned char* stream = raw + align(2ull * n, 8);
        const int edge = c.edge();
        if (bits < LABEL_TILES.size()) {
            LABEL_TILES[bits](raw, n, stream, 0, static_cast<std::uint32_t>(edge), 1, edge * edge, edge, out.data(),
                              2 * static_cast<std::size_t>(edge));
            return true;
        }
        for (std::uint32_t i = 0; i < voxels; ++i) {
            const std::uint32_t index = packedAt(stream, i, bits, mask);
            store16(out.data() + 2 * i, index < n ? load16(raw + 2 * index) : 0);
        }
        return true;
    }

    if (b.encoding() == RAW) {
        const int edge = c.edge();
        unpackColorTile(payload, 0, static_cast<std::uint32_t>(edge), 1, edge * edge, edge, out.data(),
                        3 * static_cast<std::size_t>(edge));
        return true;
    }
    // ZLIB colour: three planes of differences mod 64, in local voxel order.
    std::vector<unsigned char> planes(3 * static_cast<std::size_t>(voxels));
    if (!inflateExactly(payload, length, planes.data(), planes.size()))
        return false;
    for (int k = 0; k < 3; ++k) {
        const unsigned char* d = planes.data() + static_cast<std::size_t>(k) * voxels;
        unsigned value = 0;
        for (std::uint32_t i = 0; i < voxels; ++i) {
            value = (value + d[i]) & 63;
            out[3 * i + k] = widen6(value);
        }
    }
    return true;
}

BrickVoxels::BrickVoxels(const BrickReader& reader)
    : mReader(reader)
    , mContainer(reader.getContainer())
    , mShift(reader.getContainer().edgeShift())
    , mKeyFits(mContainer.brickCount(0) <= KEY_MASK + 1 && mContainer.brickCount(1) <= KEY_MASK + 1 &&
               mContainer.brickCount(2) <= (1 << (31 - KEY_Z)))
    , mViews(SLOTS)
{
}

void BrickVoxels::fill(sView& v, std::size_t entry)
{
    const BrickContainer::sBrick& b = mContainer.brick(entry);
    v.entry = entry;
    v.hold.reset();
    const bool labels = mContainer.getKind() == BrickContainer::LABELS;
    if (b.encoding() == UNIFORM) {
        v.kind = VIEW_UNIFORM;
        v.value = b.lengthOrValue;
        widenColor(v.value, v.rgb);
        return;
    }
    if (b.encoding() == RAW) {
        // In place when held in memory, else as stored from the cache: read as in place.
        const unsigned char* payload = mContainer.payload(b);
        if (payload == nullptr) {
            v.hold = mReader.stored(entry);
            payload = v.hold ? v.hold->data() : nullptr;
        }
        if (payload == nullptr) {
            v.kind = VIEW_DECODED;
            v.hold = mReader.zeros();
            v.data = v.hold->data();
            return;
        }
        v.kind = VIEW_RAW;
        v.data = payload;
        v.count = b.count;
        v.bits = labels ? b.bits : COLOR_BITS;
        v.mask = v.bits == 0 ? 0 : (v.bits >= 32 ? ~0u : (1u << v.bits) - 1);
        v.stream = labels ? v.data + align(2ull * b.count, 8) : v.data;
        return;
    }
    v.kind = VIEW_DECODED;
    v.hold = mReader.decoded(entry);
    v.data = v.hold->data();
}

namespace {

// How many tiles ahead of the one being unpacked its rows are asked for.
constexpr int PREFETCH_TILES = 2;

// Asks the processor for the lines that rows of a RAW brick held in memory start on; a hint
// only, nothing is read.
void prefetchRows(const BrickContainer& c, std::size_t entry, std::uint32_t first, std::uint32_t rowStride, int rows)
{
    const BrickContainer::sBrick& brick = c.brick(entry);
    const unsigned char* payload = brick.encoding() == RAW ? c.payload(brick) : nullptr;
    if (payload == nullptr)
        return;
    const bool labels = c.getKind() == BrickContainer::LABELS;
    const std::uint64_t bits = labels ? brick.bits : COLOR_BITS;
    if (labels)
        payload += align(2ull * brick.count, 8);
    for (int r = 0; r < rows; ++r)
        __builtin_prefetch(payload + ((std::uint64_t(first) + std::uint64_t(r) * rowStride) * bits >> 3));
}

} // namespace

void extractBrickSlice(const BrickReader& reader, int axis, int slice, unsigned char* destination, int width, int height)
{
    extractBrickSliceRows(reader, axis, slice, destination, width, height, 0, height);
}

void extractBrickSliceRows(const BrickReader& reader, int axis, int slice, unsigned char* destination, int width,
                           int height, int firstRow, int rowCount)
{
    const BrickContainer& c = reader.getContainer();
    const bool labels = c.getKind() == BrickContainer::LABELS;
    const std::size_t bytes = labels ? 2 : 3;
    const sampling::sAxisPlane plane = sampling::axisPlane(axis);
    const int w = std::min(width, c.dimension(plane.column));
    const int h = std::min(height, c.dimension(plane.row));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
    const int endRow = std::min(height, firstRow + std::max(rowCount, 0));
    firstRow = std::max(firstRow, 0);
    for (int r = firstRow; r < endRow; ++r) {
        unsigned char* row = destination + static_cast<std::size_t>(r) * rowBytes;
        if (r >= h)
            std::memset(row, 0, rowBytes);
        else if (w < width)
            std::memset(row + static_cast<std::size_t>(w) * bytes, 0, static_cast<std::size_t>(width - w) * bytes);
    }

    BrickVoxels voxels(reader);
    const int s = c.edgeShift();
    const int edge = c.edge();
    const std::uint32_t columnStride = 1u << (s * plane.column);
    const std::uint32_t rowStride = 1u << (s * plane.row);
    const std::uint32_t base = static_cast<std::uint32_t>(slice & (edge - 1)) << (s * axis);
    const int lastRow = std::min(endRow, h);
    int b[3];
    b[axis] = slice >> s;
    for (int rb = firstRow >> s; rb * edge < lastRow; ++rb) {
        b[plane.row] = rb;
        // The tile's rows inside the band.
        const int top = std::max(rb * edge, firstRow);
        const int rows = std::min((rb + 1) * edge, lastRow) - top;
        if (rows <= 0)
            break;
        const std::uint32_t first = base + static_cast<std::uint32_t>(top - rb * edge) * rowStride;
            for (int cb = 0; cb * edge < w; ++cb) {
            const int columns = std::min(edge, w - cb * edge);
            b[plane.column] = cb;
            // The rows of a tile ahead lie apart in a payload elsewhere in the file (a coronal
            // or sagittal cut reads one line of a brick layer per row): asked for now, they
            // arrive while the tiles before them are unpacked.
            if ((cb + PREFETCH_TILES) * edge < w) {
                int next[3] = {b[0], b[1], b[2]};
                next[plane.column] = cb + PREFETCH_TILES;
                prefetchRows(c, c.entryOf(next[0], next[1], next[2]), first, rowStride, rows);
            }
            const BrickVoxels::sView& view = voxels.view(b[0], b[1], b[2]);
            unsigned char* tile =
                destination + static_cast<std::size_t>(top) * rowBytes + static_cast<std::size_t>(cb * edge) * bytes;
            copyTile(view, labels, first, rowStride, columnStride, rows, columns, tile, rowBytes);
        }
    }
}

namespace {

void cutPlainRow(ColorBrickSource& source, const float p[3], const float step[3], const int dim[3], int lo, int hi,
                 unsigned char* row)
{
    source.cutRow(p, step, dim, lo, hi, row);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZEB_BRICK_ROWS_AVX2 1
// The same code with the VEX forms of the vector instructions (three operands, no copies);
// no fused multiply-add, which would round differently.
__attribute__((target("avx2"))) void cutAvx2Row(ColorBrickSource& source, const float p[3], const float step[3],
                                                 const int dim[3], int lo, int hi, unsigned char* row)
{
    source.cutRow(p, step, dim, lo, hi, row);
}
#endif

std::atomic<bool> plainBrickRows{false};

} // namespace

ColorBrickSource::tRowCutter ColorBrickSource::rowCutter()
{
#ifdef ZEB_BRICK_ROWS_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && !plainBrickRows.load(std::memory_order_relaxed))
        return &cutAvx2Row;
#endif
    return &cutPlainRow;
}

void ColorBrickSource::setPlainRows(bool plain)
{
    plainBrickRows.store(plain, std::memory_order_relaxed);
}

#undef ZEB_BRICK_ROWS_AVX2

} // namespace zebImaging::brick
