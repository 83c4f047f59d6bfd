#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "Volume/BrickContainer.h"
#include "Volume/VolumeSampling.h"

namespace zebImaging::brick {

// Widened 6-bit components, one at a time and the low two (12 bits) at once.
struct sWidening
{
    unsigned char value[64];
    std::uint16_t pair[4096];
    constexpr sWidening()
        : value()
        , pair()
    {
        for (std::uint32_t c = 0; c < 64; ++c)
            value[c] = widen6(c);
        for (std::uint32_t v = 0; v < 4096; ++v)
            pair[v] = static_cast<std::uint16_t>(widen6(v & 63) | widen6(v >> 6) << 8);
    }
};
inline constexpr sWidening WIDEN;

// A packed colour voxel as RGB8, by the tables.
inline void widenPacked(std::uint32_t packed, unsigned char* rgb)
{
    store16(rgb, WIDEN.pair[packed & 4095]);
    rgb[2] = WIDEN.value[(packed >> 12) & 63];
}

// A decoded brick: B³ labels (16-bit, little-endian) or B³ RGB voxels of 8 bits.
using tDecoded = std::vector<unsigned char>;

// The cache of bricks (decoded, or RAW as stored): one slot per entry of the file, read without
// a lock, so that the many threads that cut slices find their bricks at the cost of an atomic
// load. Filling and evicting take one of 64 shard locks; a brick leaves by a clock (one that was
// found since the clock last passed it gets a second round). Decoding happens outside the locks
// (a brick decoded twice after a race is harmless), and a reader keeps the brick it uses alive,
// so evicting never frees memory in use.
class DecodedBrickCache
{
public:
    DecodedBrickCache(std::size_t budget, std::size_t entries);

    std::shared_ptr<const tDecoded> find(std::size_t entry);
    void insert(std::size_t entry, const std::shared_ptr<const tDecoded>& brick);

private:
    struct sShard
    {
        std::mutex mutex;
        std::deque<std::size_t> order; // the shard's entries in the cache, the clock's next first
        std::size_t bytes = 0;
    };
    static constexpr int SHARD_BITS = 6;
    static constexpr int SHARDS = 1 << SHARD_BITS;
    std::array<sShard, SHARDS> mShards;
    std::size_t mShardBudget;
    std::size_t mEntries;
    std::unique_ptr<std::atomic<std::shared_ptr<const tDecoded>>[]> mBricks;
    std::unique_ptr<std::atomic<bool>[]> mFound; // found since the clock last passed
};

// Reads the voxels of a checked brick file: RAW bricks of parts held in memory in place; RAW
// bricks of plain files (read with positioned reads, a brick at a time, never a voxel at a
// time) as they are stored, from the cache; all other bricks decoded, from the cache. Damaged bricks read as zeros; the first one is kept
// for the owner to report. Safe to use from many threads at once.
class BrickReader
{
public:
    BrickReader(std::unique_ptr<BrickContainer> container, std::size_t cacheBudget);

    const BrickContainer& getContainer() const { return *mContainer; }

    // The decoded brick of an entry (from the cache, or decoded now); a damaged brick gives
    // a brick of zeros and is recorded.
    std::shared_ptr<const tDecoded> decoded(std::size_t entry) const;
    // The stored bytes of a RAW brick (with 8 zero bytes after them), from the cache or read
    // now; null, and recorded, when they cannot be read.
    std::shared_ptr<const tDecoded> stored(std::size_t entry) const;
    // A decoded brick of zeros.
    const std::shared_ptr<const tDecoded>& zeros() const { return mZeros; }

    // The lowest damaged entry met so far, or -1.
    long long firstDamagedEntry() const { return mFirstDamaged.load(std::memory_order_relaxed); }

private:
    bool decode(std::size_t entry, tDecoded& out) const;
    void recordDamage(std::size_t entry) const;

    std::unique_ptr<BrickContainer> mContainer;
    mutable DecodedBrickCache mCache;
    std::shared_ptr<const tDecoded> mZeros;
    mutable std::atomic<long long> mFirstDamaged{-1};
};

// The voxels of one brick file as one caller (a worker's band, an extraction) walks them. It
// remembers the bricks it looked at last in a table of its own (by entry, one brick a slot), so
// stepping within a brick, across the border of two or back to the bricks of the row before
// costs no lock. A view stays valid until the next call of view. Not shared between threads.
class BrickVoxels
{
public:
    static constexpr int SLOTS = 256; // a power of two

    explicit BrickVoxels(const BrickReader& reader);

    // What reading a brick's voxels takes, copied by value into a walk's registers.
    struct sVoxelsView
    {
        std::size_t entry = SIZE_MAX;
        int kind = 0;                      // UNIFORM, RAW (in place) or DECODED
        const unsigned char* data = nullptr; // RAW: the payload (labels: the palette); DECODED: the voxels
        const unsigned char* stream = nullptr; // labels RAW: the index stream
        std::uint32_t count = 0;
        std::uint32_t bits = 0;
        std::uint32_t mask = 0;
        std::uint32_t value = 0;           // UNIFORM label, or packed colour
        unsigned char rgb[3] = {0, 0, 0};  // UNIFORM colour, widened
    };
    struct sView : sVoxelsView
    {
        std::shared_ptr<const tDecoded> hold;
    };
    enum
    {
        VIEW_UNIFORM,
        VIEW_RAW,
        VIEW_DECODED
    };

    const sView& view(int bx, int by, int bz)
    {
        // Most steps stay in the brick of the last one: three compares, no index arithmetic.
        if (bx == mLastBrick[0] && by == mLastBrick[1] && bz == mLastBrick[2])
            return mViews[mLast];
        mLastBrick[0] = bx;
        mLastBrick[1] = by;
        mLastBrick[2] = bz;
        const std::size_t entry = mContainer.entryOf(bx, by, bz);
        mLast = slotOf(entry);
        sView& slot = mViews[static_cast<std::size_t>(mLast)];
        if (slot.entry != entry)
            fill(slot, entry);
        return slot;
    }

    // A slot or a shard for an entry: its bits mixed, so that the bricks of one slice (entries
    // a brick row apart) spread over all of them.
    static std::uint32_t mixedBits(std::size_t entry, int bits)
    {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(entry) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    // Walks the nearest voxels of columns [lo, hi) of a row that starts at p and steps by
    // step (index space, the offset taken off, dim the volume's size), as sampling::sampleRows
    // does, calling emit(view, local index, column) for each. The voxels of four columns are
    // found at once in vector lanes, with a key per brick so that a step within the brick of
    // the last costs one compare. False, and nothing walked, where the brick counts don't fit
    // the key.
    template <class Emit>
    bool walkNearest(const float p[3], const float step[3], const int dim[3], int lo, int hi, Emit emit)
    {
        using sampling::tIntLanes;
        using sampling::tLanes;
        if (!mKeyFits)
            return false;
        // Everything the loop reads in registers: the row's stores (bytes) could alias any
        // of it, which would have it loaded again at every step.
        const int s = mShift;
        const tLanes p0 = tLanes{} + p[0];
        const tLanes p1 = tLanes{} + p[1];
        const tLanes p2 = tLanes{} + p[2];
        const tLanes step0 = tLanes{} + step[0];
        const tLanes step1 = tLanes{} + step[1];
        const tLanes step2 = tLanes{} + step[2];
        const tIntLanes last0 = tIntLanes{} + (dim[0] - 1);
        const tIntLanes last1 = tIntLanes{} + (dim[1] - 1);
        const tIntLanes last2 = tIntLanes{} + (dim[2] - 1);
        std::int32_t lastKey = -1;
        // A copy of the brick's view, for the same reason.
        sVoxelsView v;
        const auto visit = [&](std::int32_t key, std::int32_t local, int c) __attribute__((always_inline)) {
            if (key != lastKey) {
                lastKey = key;
                v = view(key & KEY_MASK, (key >> KEY_Y) & KEY_MASK, key >> KEY_Z);
            }
            emit(v, static_cast<std::uint32_t>(local), c);
        };
        const float first = static_cast<float>(lo);
        tLanes columns = {first, first + 1.0f, first + 2.0f, first + 3.0f};
        for (int c = lo; c < hi; c += 4, columns += 4.0f) {
            const tIntLanes n0 = sampling::nearestLanes(p0, step0, columns, last0);
            const tIntLanes n1 = sampling::nearestLanes(p1, step1, columns, last1);
            const tIntLanes n2 = sampling::nearestLanes(p2, step2, columns, last2);
            const tIntLanes key = brickKey(n0 >> s, n1 >> s, n2 >> s);
            const tIntLanes local = localIndex(n0, n1, n2, s);
            if (hi - c >= 4) {
                visit(key[0], local[0], c);
                visit(key[1], local[1], c + 1);
                visit(key[2], local[2], c + 2);
                visit(key[3], local[3], c + 3);
            } else {
                for (int i = 0; i < hi - c; ++i)
                    visit(key[i], local[i], c + i);
            }
        }
        return true;
    }

    // Local index of a voxel inside its brick.
    std::uint32_t local(int x, int y, int z) const { return static_cast<std::uint32_t>(localIndex(x, y, z, mShift)); }
    // The same for bricks of edge 2^shift, of one voxel (int) or of the four of vector lanes.
    template <class T>
    static T localIndex(T x, T y, T z, int shift)
    {
        const int m = (1 << shift) - 1;
        return (z & m) << (2 * shift) | (y & m) << shift | (x & m);
    }

    static std::uint16_t label(const sVoxelsView& v, std::uint32_t i)
    {
        switch (v.kind) {
        case VIEW_UNIFORM:
            return static_cast<std::uint16_t>(v.value);
        case VIEW_RAW: {
            const std::uint32_t index = packedAt(v.stream, i, v.bits, v.mask);
            return index < v.count ? load16(v.data + 2 * index) : 0;
        }
        default:
            return load16(v.data + 2 * static_cast<std::size_t>(i));
        }
    }

    static void color(const sVoxelsView& v, std::uint32_t i, unsigned char* rgb)
    {
        switch (v.kind) {
        case VIEW_UNIFORM:
            rgb[0] = v.rgb[0];
            rgb[1] = v.rgb[1];
            rgb[2] = v.rgb[2];
            return;
        case VIEW_RAW:
            widenPacked(packedAt(v.data, i, COLOR_BITS, COLOR_MASK), rgb);
            return;
        default: {
            const unsigned char* p = v.data + 3 * static_cast<std::size_t>(i);
            rgb[0] = p[0];
            rgb[1] = p[1];
            rgb[2] = p[2];
        }
        }
    }

    int shift() const { return mShift; }
    // Whether brickKey tells every brick of the file apart.
    bool keyFits() const { return mKeyFits; }
    // One number for a brick: x, y and z brick indices of 11, 11 and 9 bits; of one brick (int)
    // or of the four of vector lanes.
    template <class T>
    static T brickKey(T bx, T by, T bz)
    {
        return bx | by << KEY_Y | bz << KEY_Z;
    }

private:
    static constexpr int KEY_Y = 11;
    static constexpr int KEY_Z = 22;
    static constexpr std::int32_t KEY_MASK = (1 << KEY_Y) - 1;

    void fill(sView& v, std::size_t entry);

    const BrickReader& mReader;
    const BrickContainer& mContainer;
    int mShift;
    static int slotOf(std::size_t entry) { return static_cast<int>(mixedBits(entry, 8)); }
    static_assert(SLOTS == 1 << 8);

    int mLast = 0;
    int mLastBrick[3] = {-1, -1, -1};
    bool mKeyFits;
    std::vector<sView> mViews;
};

// The voxel source of sampling::sampleRows for label files (nearest only: labels are never
// blended).
class LabelBrickSource
{
public:
    static constexpr int BYTES = 2;

    explicit LabelBrickSource(const BrickReader& reader)
        : mVoxels(reader)
    {
    }

    bool nearest(int x, int y, int z, unsigned char* out)
    {
        const int s = mVoxels.shift();
        const std::uint16_t v = BrickVoxels::label(mVoxels.view(x >> s, y >> s, z >> s), mVoxels.local(x, y, z));
        store16(out, v);
        return true;
    }
    bool trilinear(const int lo[3], const int hi[3], const float f[3], unsigned char* out)
    {
        int n[3];
        for (int a = 0; a < 3; ++a)
            n[a] = f[a] < 0.5f ? lo[a] : hi[a];
        return nearest(n[0], n[1], n[2], out);
    }

    bool nearestRow(const float p[3], const float step[3], const int dim[3], int lo, int hi, unsigned char* row)
    {
        return mVoxels.walkNearest(p, step, dim, lo, hi, [row](const BrickVoxels::sVoxelsView& v, std::uint32_t i, int c) {
            store16(row + 2 * static_cast<std::size_t>(c), BrickVoxels::label(v, i));
        });
    }

    BrickVoxels& voxels() { return mVoxels; }

private:
    BrickVoxels mVoxels;
};

// The voxel source of sampling::sampleRows for colour files.
class ColorBrickSource
{
public:
    static constexpr int BYTES = 3;

    explicit ColorBrickSource(const BrickReader& reader)
        : mVoxels(reader)
    {
    }

    bool nearest(int x, int y, int z, unsigned char* out)
    {
        const int s = mVoxels.shift();
        BrickVoxels::color(mVoxels.view(x >> s, y >> s, z >> s), mVoxels.local(x, y, z), out);
        return true;
    }

    bool nearestRow(const float p[3], const float step[3], const int dim[3], int lo, int hi, unsigned char* row)
    {
        return mVoxels.walkNearest(p, step, dim, lo, hi, [row](const BrickVoxels::sVoxelsView& v, std::uint32_t i, int c) {
            unsigned char* out = row + 3 * static_cast<std::size_t>(c);
            if (v.kind == BrickVoxels::VIEW_RAW)
                widenPacked(packedAt(v.data, i, COLOR_BITS, COLOR_MASK), out);
            else
                BrickVoxels::color(v, i, out);
        });
    }

    bool trilinear(const int lo[3], const int hi[3], const float f[3], unsigned char* out)
    {
        sWalk walk{mVoxels.shift(), mVoxels.keyFits()};
        blend(walk, lo, hi, f, out);
        return true;
    }

    // A row's trilinear samples: the same as trilinear column by column, with the brick in
    // use kept in registers.
    void trilinearRow(const float p[3], const float step[3], const int dim[3], int lo, int hi, unsigned char* row)
    {
        sWalk walk{mVoxels.shift(), mVoxels.keyFits()};
        sampling::trilinearColumns(p, step, dim, lo, hi,
                                   [&](const int i0[3], const int i1[3], const float f[3], int c)
                                       __attribute__((always_inline)) {
                                           blend(walk, i0, i1, f, row + 3 * static_cast<std::size_t>(c));
                                       });
    }

    // A packed colour voxel widened to 8 bits a component, as lanes.
    static sampling::tColorLanes colorLanes(std::uint32_t packed)
    {
        // In the lanes without tables: component c at bit 6k is c·64^k, and widened it is
        // 4c + c / 16 (the top two bits), both exact in floats.
        const sampling::tIntLanes lanes = sampling::tIntLanes{} + static_cast<std::int32_t>(packed);
        const sampling::tIntLanes whole = {63, 63 << 6, 63 << 12, 0};
        const sampling::tIntLanes top = {48, 48 << 6, 48 << 12, 0};
        const sampling::tLanes times4 = {4.0f, 4.0f / 64, 4.0f / 4096, 0.0f};
        const sampling::tLanes sixteenth = {1.0f / 16, 1.0f / 1024, 1.0f / 65536, 0.0f};
        return __builtin_convertvector(lanes & whole, sampling::tLanes) * times4 +
               __builtin_convertvector(lanes & top, sampling::tLanes) * sixteenth;
    }

    BrickVoxels& voxels() { return mVoxels; }

private:
    // The bricks a row of samples used last (a sample across bricks uses up to eight, most
    // often two), copied: the row's stores (bytes) could alias the views in the cache, which
    // would have them loaded again at every sample. A brick from the cache is held by its way
    // as well, so it stays alive when the walker's own slot moves on to another brick.
    struct sWalk
    {
        static constexpr int WAYS = 4;
        sWalk(int edgeShift, bool fits)
            : shift(edgeShift)
            , keyFits(fits)
        {
        }
        int shift;
        bool keyFits;                               // else nothing is kept
        std::int32_t keys[WAYS] = {-1, -1, -1, -1}; // BrickVoxels::brickKey
        BrickVoxels::sVoxelsView views[WAYS];
        std::shared_ptr<const tDecoded> holds[WAYS];
        int last = 0; // the way used last, looked at first
        int next = 0;
    };

    __attribute__((always_inline)) const BrickVoxels::sVoxelsView& brick(sWalk& walk, int bx, int by, int bz)
    {
        const std::int32_t key = BrickVoxels::brickKey<std::int32_t>(bx, by, bz);
        if (walk.keys[walk.last] == key)
            return walk.views[walk.last];
        for (int k = 0; k < sWalk::WAYS; ++k)
            if (walk.keys[k] == key) {
                walk.last = k;
                return walk.views[k];
            }
        const BrickVoxels::sView& view = mVoxels.view(bx, by, bz);
        if (!walk.keyFits)
            return view;
        const int k = walk.next;
        walk.next = (walk.next + 1) % sWalk::WAYS;
        walk.last = k;
        walk.views[k] = view;
        walk.holds[k] = view.hold;
        walk.keys[k] = key;
        return walk.views[k];
    }

    static std::uint32_t local(int x, int y, int z, int shift)
    {
        return static_cast<std::uint32_t>(BrickVoxels::localIndex(x, y, z, shift));
    }

    // Voxel local of a brick as lanes.
    __attribute__((always_inline)) static sampling::tColorLanes readVoxel(const BrickVoxels::sVoxelsView& view,
                                                                         std::uint32_t local)
    {
        if (view.kind == BrickVoxels::VIEW_RAW)
            return colorLanes(packedAt(view.data, local, COLOR_BITS, COLOR_MASK));
        if (view.kind == BrickVoxels::VIEW_DECODED)
            return sampling::colorLanes(view.data + 3 * static_cast<std::size_t>(local));
        return sampling::colorLanes(view.rgb);
    }

    // Voxel local of a brick blended along x with the one dx (0 or 1) after it.
    __attribute__((always_inline)) static sampling::tColorLanes blendPair(const BrickVoxels::sVoxelsView& view,
                                                                         std::uint32_t local, std::uint32_t dx,
                                                                         float f0)
    {
        if (view.kind == BrickVoxels::VIEW_RAW) {
            // Two consecutive 18-bit values: one 64-bit load holds both (it stays inside the
            // payload and the 8 bytes that follow it).
            const std::uint64_t bit = static_cast<std::uint64_t>(local) * COLOR_BITS;
            const std::uint64_t bits = load64(view.data + (bit >> 3)) >> (bit & 7);
            const sampling::tColorLanes first = colorLanes(static_cast<std::uint32_t>(bits) & COLOR_MASK);
            const sampling::tColorLanes second =
                dx != 0 ? colorLanes(static_cast<std::uint32_t>(bits >> COLOR_BITS) & COLOR_MASK) : first;
            return sampling::blendX(first, second, f0);
        }
        if (view.kind == BrickVoxels::VIEW_DECODED)
            return sampling::blendX(sampling::colorLanes(view.data + 3 * static_cast<std::size_t>(local)),
                                    sampling::colorLanes(view.data + 3 * static_cast<std::size_t>(local + dx)), f0);
        return sampling::colorLanes(view.rgb); // uniform: the blend of a colour with itself
    }

    __attribute__((always_inline)) void blend(sWalk& walk, const int lo[3], const int hi[3], const float f[3],
                                              unsigned char* out)
    {
        const int s = walk.shift;
        const float f0 = f[0];
        sampling::tColorLanes x[2][2]; // blended along x: x[z][y]
        const int bx = lo[0] >> s;
        const int by = lo[1] >> s;
        const int bz = lo[2] >> s;
        if ((hi[0] >> s) == bx && (hi[1] >> s) == by && (hi[2] >> s) == bz) {
            // All eight neighbours in one brick.
            const BrickVoxels::sVoxelsView& view = brick(walk, bx, by, bz);
            if (view.kind == BrickVoxels::VIEW_UNIFORM) {
                out[0] = view.rgb[0];
                out[1] = view.rgb[1];
                out[2] = view.rgb[2];
                return;
            }
            const std::uint32_t base = local(lo[0], lo[1], lo[2], s);
            const std::uint32_t dx = static_cast<std::uint32_t>(hi[0] - lo[0]);
            const std::uint32_t dy = static_cast<std::uint32_t>(hi[1] - lo[1]) << s;
            const std::uint32_t dz = static_cast<std::uint32_t>(hi[2] - lo[2]) << (2 * s);
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < 2; ++j)
                    x[k][j] = blendPair(view, base + (j ? dy : 0) + (k ? dz : 0), dx, f0);
        } else {
            // Across bricks: a pair of neighbours along x at a time where the pair shares a
            // brick (most often), else voxel by voxel.
            const std::uint32_t dx = static_cast<std::uint32_t>(hi[0] - lo[0]);
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < 2; ++j) {
                    const int y = j ? hi[1] : lo[1];
                    const int z = k ? hi[2] : lo[2];
                    const BrickVoxels::sVoxelsView& low = brick(walk, bx, y >> s, z >> s);
                    if ((hi[0] >> s) == bx) {
                        x[k][j] = blendPair(low, local(lo[0], y, z, s), dx, f0);
                    } else {
                        // Read before the other brick is looked up: that may replace this one.
                        const sampling::tColorLanes first = readVoxel(low, local(lo[0], y, z, s));
                        const sampling::tColorLanes second =
                            readVoxel(brick(walk, hi[0] >> s, y >> s, z >> s), local(hi[0], y, z, s));
                        x[k][j] = sampling::blendX(first, second, f0);
                    }
                }
        }
        sampling::blendYZ(x[0][0], x[0][1], x[1][0], x[1][1], f, out);
    }

    BrickVoxels mVoxels;
};

// Writes the axis-aligned slice `slice` (a storage index on the axis) into destination, an
// image of width x height voxels: min(width, face width) columns of min(height, face height)
// rows; the rest of the image is zeroed. Walks the slice's layer of bricks tile by tile.
void extractBrickSlice(const BrickReader& reader, int axis, int slice, unsigned char* destination, int width,
                       int height);
// The same for rows firstRow to firstRow + rowCount - 1 of the image alone (zeroes included),
// so that workers can cut one slice in bands.
void extractBrickSliceRows(const BrickReader& reader, int axis, int slice, unsigned char* destination, int width,
                           int height, int firstRow, int rowCount);

} // namespace zebImaging::brick
