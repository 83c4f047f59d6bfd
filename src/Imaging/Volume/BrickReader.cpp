#include "Imaging/Volume/BrickReader.h"

namespace zebImaging::brick {

DecodedBrickCache::DecodedBrickCache(std::size_t budget)
    : mShardBudget(budget / SHARDS)
{
}

std::shared_ptr<const tDecoded> DecodedBrickCache::find(std::size_t entry)
{
    sShard& shard = mShards[entry % SHARDS];
    std::lock_guard<std::mutex> lock(shard.mutex);
    auto found = shard.where.find(entry);
    if (found == shard.where.end())
        return nullptr;
    shard.order.splice(shard.order.begin(), shard.order, found->second);
    return found->second->second;
}

void DecodedBrickCache::insert(std::size_t entry, const std::shared_ptr<const tDecoded>& brick)
{
    sShard& shard = mShards[entry % SHARDS];
    std::lock_guard<std::mutex> lock(shard.mutex);
    if (shard.where.count(entry) != 0)
        return;
    shard.order.emplace_front(entry, brick);
    shard.where[entry] = shard.order.begin();
    shard.bytes += brick->size();
    // Keep at least the brick just added, whatever the budget.
    while (shard.bytes > mShardBudget && shard.order.size() > 1) {
        const auto& last = shard.order.back();
        shard.bytes -= last.second->size();
        shard.where.erase(last.first);
        shard.order.pop_back();
    }
}

BrickReader::BrickReader(std::unique_ptr<BrickContainer> container, std::size_t cacheBudget)
    : mContainer(std::move(container))
    , mCache(cacheBudget)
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
        const std::uint32_t n = b.count;
        const std::uint32_t bits = b.bits;
        const std::uint32_t mask = bits == 0 ? 0 : (1u << bits) - 1;
        const unsigned char* stream = raw + align(2ull * n, 8);
        for (std::uint32_t i = 0; i < voxels; ++i) {
            const std::uint32_t index = packedAt(stream, i, bits, mask);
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
    if (b.encoding() == RAW && mContainer.isMapped()) {
        v.kind = VIEW_RAW;
        v.data = mContainer.payload(b);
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

void extractBrickSlice(const BrickReader& reader, int axis, int slice, unsigned char* destination, int width, int height)
{
    const BrickContainer& c = reader.getContainer();
    const bool labels = c.getKind() == BrickContainer::LABELS;
    const std::size_t bytes = labels ? 2 : 3;
    const sampling::sAxisPlane plane = sampling::axisPlane(axis);
    const int w = std::min(width, c.dimension(plane.column));
    const int h = std::min(height, c.dimension(plane.row));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
    for (int r = 0; r < height; ++r) {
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
    int b[3];
    b[axis] = slice >> s;
    for (int rb = 0; rb * edge < h; ++rb) {
        b[plane.row] = rb;
        const int rows = std::min(edge, h - rb * edge);
        for (int cb = 0; cb * edge < w; ++cb) {
            b[plane.column] = cb;
            const int columns = std::min(edge, w - cb * edge);
            const BrickVoxels::sView& view = voxels.view(b[0], b[1], b[2]);
            for (int lr = 0; lr < rows; ++lr) {
                unsigned char* out = destination + static_cast<std::size_t>(rb * edge + lr) * rowBytes +
                                     static_cast<std::size_t>(cb * edge) * bytes;
                const std::uint32_t first = base + static_cast<std::uint32_t>(lr) * rowStride;
                if (view.kind == BrickVoxels::VIEW_DECODED && columnStride == 1) {
                    std::memcpy(out, view.data + first * bytes, static_cast<std::size_t>(columns) * bytes);
                    continue;
                }
                std::uint32_t i = first;
                for (int lc = 0; lc < columns; ++lc, i += columnStride, out += bytes) {
                    if (labels)
                        store16(out, BrickVoxels::label(view, i));
                    else
                        BrickVoxels::color(view, i, out);
                }
            }
        }
    }
}

} // namespace zebImaging::brick
