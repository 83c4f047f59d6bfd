/*
 * Turns stored bricks of label or colour voxels into rows of a slice image. extractBrickSliceRows
 * walks the bricks the slice crosses, gets a view of each from BrickVoxels and hands it to
 * copyTile. A view is one repeated value, packed bits read in place from a mapped container, or
 * voxels decoded by BrickReader and shared through DecodedBrickCache. A brick that fails to decode
 * is replaced by zeros, and the lowest such entry is remembered. Output takes 2 bytes a voxel for
 * labels and 3 for colours.
 */
#include "Imaging/Volume/BrickReader.h"

namespace zebImaging::brick {

// The budget is split evenly, so a shard evicts by its own share even while others have room.
DecodedBrickCache::DecodedBrickCache(std::size_t budget)
    : mShardBudget(budget / SHARDS)
{
}

std::shared_ptr<const tDecoded> DecodedBrickCache::find(std::size_t entry)
{
    // An entry belongs to exactly one shard, so only that shard's lock is needed.
    sShard& shard = mShards[entry % SHARDS];
    std::lock_guard<std::mutex> lock(shard.mutex);
    auto found = shard.where.find(entry);
    if (found == shard.where.end())
        return nullptr;
    // Moves the hit to the front, which marks it as most recently used. Splicing a list keeps its
    // iterators valid, so the map needs no update.
    shard.order.splice(shard.order.begin(), shard.order, found->second);
    return found->second->second;
}

void DecodedBrickCache::insert(std::size_t entry, const std::shared_ptr<const tDecoded>& brick)
{
    sShard& shard = mShards[entry % SHARDS];
    std::lock_guard<std::mutex> lock(shard.mutex);
    // Two threads can miss and decode the same entry; the first insert stays, and its bytes are
    // not counted twice.
    if (shard.where.count(entry) != 0)
        return;
    shard.order.emplace_front(entry, brick);
    shard.where[entry] = shard.order.begin();
    shard.bytes += brick->size();
    // Keep at least the brick just added, whatever the budget.
    while (shard.bytes > mShardBudget && shard.order.size() > 1) {
        // last refers into the node, so its size and key must be used before pop_back destroys it.
        const auto& last = shard.order.back();
        shard.bytes -= last.second->size();
        shard.where.erase(last.first);
        shard.order.pop_back();
    }
}

// The container must not be null. mZeros is sized through mContainer, so that member has to be
// initialised before it.
BrickReader::BrickReader(std::unique_ptr<BrickContainer> container, std::size_t cacheBudget)
    : mContainer(std::move(container))
    , mCache(cacheBudget)
    , mZeros(std::make_shared<const tDecoded>(
          static_cast<std::size_t>(mContainer->voxelsPerBrick()) * (mContainer->getKind() == BrickContainer::LABELS ? 2 : 3),
          0))
{
}

// Keeps the smallest damaged entry, with a negative value meaning none yet. If 7 is held, 3
// replaces it and 9 changes nothing. A failed exchange reloads seen, so the loop compares again
// with what another thread stored.
void BrickReader::recordDamage(std::size_t entry) const
{
    long long seen = mFirstDamaged.load(std::memory_order_relaxed);
    const long long e = static_cast<long long>(entry);
    while ((seen < 0 || e < seen) && !mFirstDamaged.compare_exchange_weak(seen, e, std::memory_order_relaxed)) {
    }
}

// Decoding runs outside the cache locks, so a slow brick does not hold up other lookups. The
// returned pointer keeps the voxels alive even after the cache evicts them.
std::shared_ptr<const tDecoded> BrickReader::decoded(std::size_t entry) const
{
    if (auto hit = mCache.find(entry))
        return hit;
    auto brick = std::make_shared<tDecoded>();
    if (!decode(entry, *brick)) {
        recordDamage(entry);
        // Caching the shared zeros under the damaged entry avoids another decoding attempt for as
        // long as it stays cached.
        mCache.insert(entry, mZeros);
        return mZeros;
    }
    std::shared_ptr<const tDecoded> shared = std::move(brick);
    mCache.insert(entry, shared);
    return shared;
}

// Writes the brick in local voxel order. On false, out has its full size but holds no usable
// voxels, so decoded() drops it.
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
                // A colour packs three 6-bit components, the first lowest: 12417 is 1 + (2 << 6) +
                // (3 << 12), giving 1, 2 and 3 before widening.
                out[3 * i] = widen6(b.lengthOrValue & 63);
                out[3 * i + 1] = widen6((b.lengthOrValue >> 6) & 63);
                out[3 * i + 2] = widen6(b.lengthOrValue >> 12);
            }
        }
        return true;
    }

    // The stored bytes: in place when mapped, else read.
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
        // Raw labels are a table of n 16-bit values, padded to 8 bytes, then one index of the
        // given bit width per voxel. With n = 3 the table takes 6 bytes and the indices start at
        // byte 8.
        const std::uint32_t n = b.count;
        const std::uint32_t bits = b.bits;
        const std::uint32_t mask = bits == 0 ? 0 : (1u << bits) - 1;
        const unsigned char* stream = raw + align(2ull * n, 8);
        for (std::uint32_t i = 0; i < voxels; ++i) {
            const std::uint32_t index = packedAt(stream, i, bits, mask);
            // Two index bits can express 3 when only entries 0 to 2 exist; such an index yields
            // label 0 instead of a read past the table.
            store16(out.data() + 2 * i, index < n ? load16(raw + 2 * index) : 0);
        }
        return true;
    }

    if (b.encoding() == RAW) {
        for (std::uint32_t i = 0; i < voxels; ++i) {
            const std::uint32_t packed = packedAt(payload, i, COLOR_BITS, COLOR_MASK);
            out[3 * i] = widen6(packed & 63);
            out[3 * i + 1] = widen6((packed >> 6) & 63);
            out[3 * i + 2] = widen6(packed >> 12);
        }
        return true;
    }
    // ZLIB colour: three planes of differences mod 64, in local voxel order.
    std::vector<unsigned char> planes(3 * static_cast<std::size_t>(voxels));
    if (!inflateExactly(payload, length, planes.data(), planes.size()))
        return false;
    for (int k = 0; k < 3; ++k) {
        const unsigned char* d = planes.data() + static_cast<std::size_t>(k) * voxels;
        // The running value starts again at 0 for each component plane. Differences 60 and 5 give
        // 60, then 65 & 63 = 1.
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
    , mEdgeMask(reader.getContainer().edge() - 1)
{
}

// Picks the cheapest form the brick allows. Only the fields of the chosen kind are set and others
// may keep values of the previous brick, so kind must be looked at first.
void BrickVoxels::fill(sView& v, std::size_t entry)
{
    const BrickContainer::sBrick& b = mContainer.brick(entry);
    v.entry = entry;
    v.hold.reset();
    const bool labels = mContainer.getKind() == BrickContainer::LABELS;
    if (b.encoding() == UNIFORM) {
        v.kind = VIEW_UNIFORM;
        v.value = b.lengthOrValue;
        v.rgb[0] = widen6(v.value & 63);
        v.rgb[1] = widen6((v.value >> 6) & 63);
        v.rgb[2] = widen6((v.value >> 12) & 63);
        return;
    }
    // Without a mapping there are no lasting bytes to point at, so an unmapped RAW brick goes
    // through the decoder like a compressed one.
    if (b.encoding() == RAW && mContainer.isMapped()) {
        v.kind = VIEW_RAW;
        v.data = mContainer.payload(b);
        v.count = b.count;
        v.bits = labels ? b.bits : COLOR_BITS;
        // Shifting a 32-bit value by 32 is undefined, hence the separate case for full width.
        v.mask = v.bits == 0 ? 0 : (v.bits >= 32 ? ~0u : (1u << v.bits) - 1);
        v.stream = labels ? v.data + align(2ull * b.count, 8) : v.data;
        return;
    }
    v.kind = VIEW_DECODED;
    // hold owns the decoded voxels that data points into, so the pointer stays valid after
    // eviction until the view is refilled.
    v.hold = mReader.decoded(entry);
    v.data = v.hold->data();
}

namespace {

// Widened 6-bit components.
struct sWidening
{
    // Filled at compile time from widen6, so a lookup gives the same result as the call.
    unsigned char value[64];
    constexpr sWidening()
        : value()
    {
        for (std::uint32_t c = 0; c < 64; ++c)
            value[c] = widen6(c);
    }
};
constexpr sWidening WIDEN;

// Decodes count consecutive RAW colour voxels from local index first, a multiple of 4: four
// voxels are 72 bits, nine whole bytes, taken with one 8-byte and one 1-byte load.
void decodeColorRun(const unsigned char* data, std::uint32_t first, int count, unsigned char* out)
{
    // Voxel 8 starts at bit 144, which is byte 18 = 8 / 4 * 9. A first that is not a multiple of 4
    // would round down to the wrong group.
    const unsigned char* group = data + first / 4 * 9;
    int c = 0;
    for (; c + 4 <= count; c += 4, group += 9, out += 12) {
        const std::uint64_t word = load64(group);
        // The fourth voxel covers bits 54 to 71: its low 10 bits end the 8-byte word and its high
        // 8 bits are the ninth byte.
        const std::uint32_t v[4] = {static_cast<std::uint32_t>(word) & COLOR_MASK,
                                    static_cast<std::uint32_t>(word >> 18) & COLOR_MASK,
                                    static_cast<std::uint32_t>(word >> 36) & COLOR_MASK,
                                    static_cast<std::uint32_t>(word >> 54) | static_cast<std::uint32_t>(group[8]) << 10};
        for (int k = 0; k < 4; ++k) {
            out[3 * k] = WIDEN.value[v[k] & 63];
            out[3 * k + 1] = WIDEN.value[(v[k] >> 6) & 63];
            out[3 * k + 2] = WIDEN.value[v[k] >> 12];
        }
    }
    // Takes the last one to three voxels singly, so no group is read beyond the run: a count of 6
    // is one group and two single voxels.
    for (std::uint32_t i = first + static_cast<std::uint32_t>(c); c < count; ++c, ++i, out += 3) {
        const std::uint32_t packed = packedAt(data, i, COLOR_BITS, COLOR_MASK);
        out[0] = WIDEN.value[packed & 63];
        out[1] = WIDEN.value[(packed >> 6) & 63];
        out[2] = WIDEN.value[packed >> 12];
    }
}

// Copies rows x columns voxels of one brick into the image, the brick's kind chosen once for
// the whole tile. first + r * rowStride + c * columnStride is the local index of pixel (c, r).
void copyTile(const BrickVoxels::sView& view, bool labels, std::uint32_t first, std::uint32_t rowStride,
              std::uint32_t columnStride, int rows, int columns, unsigned char* tile, std::size_t rowBytes)
{
    const std::size_t bytes = labels ? 2 : 3;
    const std::size_t runBytes = static_cast<std::size_t>(columns) * bytes;
    switch (view.kind) {
    case BrickVoxels::VIEW_UNIFORM: {
        unsigned char pixel[3];
        if (labels)
            store16(pixel, static_cast<std::uint16_t>(view.value));
        else
            std::memcpy(pixel, view.rgb, 3);
        // Builds the first row pixel by pixel and copies it to the others. Row 0 is written
        // without a test, so rows must be at least 1.
        for (std::size_t i = 0; i < runBytes; i += bytes)
            std::memcpy(tile + i, pixel, bytes);
        for (int r = 1; r < rows; ++r)
            std::memcpy(tile + static_cast<std::size_t>(r) * rowBytes, tile, runBytes);
        return;
    }
    case BrickVoxels::VIEW_DECODED:
        for (int r = 0; r < rows; ++r) {
            unsigned char* out = tile + static_cast<std::size_t>(r) * rowBytes;
            const unsigned char* in = view.data + (first + static_cast<std::uint32_t>(r) * rowStride) * bytes;
            // Neighbouring columns are also neighbours in memory only at stride 1; otherwise each
            // voxel is fetched on its own.
            if (columnStride == 1) {
                std::memcpy(out, in, runBytes);
                continue;
            }
            for (int c = 0; c < columns; ++c, out += bytes, in += columnStride * bytes)
                std::memcpy(out, in, bytes);
        }
        return;
    default:
        break;
    }
    // RAW in place: one bit extraction a voxel.
    for (int r = 0; r < rows; ++r) {
        unsigned char* out = tile + static_cast<std::size_t>(r) * rowBytes;
        std::uint32_t i = first + static_cast<std::uint32_t>(r) * rowStride;
        // The fast path needs consecutive voxels that start on a group of four; other rows take
        // the loop below.
        if (!labels && columnStride == 1 && i % 4 == 0) {
            decodeColorRun(view.data, i, columns, out);
            continue;
        }
        if (labels) {
            for (int c = 0; c < columns; ++c, i += columnStride, out += 2) {
                const std::uint32_t index = packedAt(view.stream, i, view.bits, view.mask);
                store16(out, index < view.count ? load16(view.data + 2 * index) : 0);
            }
        } else {
            for (int c = 0; c < columns; ++c, i += columnStride, out += 3) {
                const std::uint32_t packed = packedAt(view.data, i, COLOR_BITS, COLOR_MASK);
                out[0] = widen6(packed & 63);
                out[1] = widen6((packed >> 6) & 63);
                out[2] = widen6(packed >> 12);
            }
        }
    }
}

} // namespace

void extractBrickSlice(const BrickReader& reader, int axis, int slice, unsigned char* destination, int width, int height)
{
    extractBrickSliceRows(reader, axis, slice, destination, width, height, 0, height);
}

// destination is the start of the whole image, not of firstRow, so calls with separate row ranges
// write separate bytes. Pixels beyond the volume are set to zero within the requested rows.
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
    // The end is taken before firstRow is clamped, so rows above the image use up part of the
    // count: firstRow -2 with 5 rows leaves rows 0 to 2.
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
    // The local index is x + (y << s) + (z << 2s). With edge 8, slice 21 on axis 2 lies in brick 2
    // at local position 5, so base is 5 << 6 = 320.
    const std::uint32_t columnStride = 1u << (s * plane.column);
    const std::uint32_t rowStride = 1u << (s * plane.row);
    const std::uint32_t base = static_cast<std::uint32_t>(slice & (edge - 1)) << (s * axis);
    const int lastRow = std::min(endRow, h);
    int b[3];
    b[axis] = slice >> s;
    // Goes band by band through the brick rows. With edge 8 and rows 10 to 19, band 1 gives 6 rows
    // from row 10 and band 2 gives 4 from row 16.
    for (int rb = firstRow >> s; rb * edge < lastRow; ++rb) {
        b[plane.row] = rb;
        // The tile's rows inside the band.
        const int top = std::max(rb * edge, firstRow);
        const int rows = std::min((rb + 1) * edge, lastRow) - top;
        // Happens when the request starts below the volume but in its last brick row, such as
        // firstRow 10 with h = 9; those rows are already zeroed.
        if (rows <= 0)
            break;
        // Skips the brick rows above top: starting at row 10 in band 1 of edge 8 moves 2 row
        // strides in.
        const std::uint32_t first = base + static_cast<std::uint32_t>(top - rb * edge) * rowStride;
        for (int cb = 0; cb * edge < w; ++cb) {
            b[plane.column] = cb;
            // The last brick is cut at the volume or image edge: w = 20 with edge 8 leaves 4
            // columns.
            const int columns = std::min(edge, w - cb * edge);
            const BrickVoxels::sView& view = voxels.view(b[0], b[1], b[2]);
            unsigned char* tile =
                destination + static_cast<std::size_t>(top) * rowBytes + static_cast<std::size_t>(cb * edge) * bytes;
            copyTile(view, labels, first, rowStride, columnStride, rows, columns, tile, rowBytes);
        }
    }
}

} // namespace zebImaging::brick
