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

    // A row's trilinear samples (the blend of blendColor, column by column), by the cutter
    // chosen for the processor.
    void trilinearRow(const float p[3], const float step[3], const int dim[3], int lo, int hi, unsigned char* row)
    {
        rowCutter()(*this, p, step, dim, lo, hi, row);
    }

    // The cutter trilinearRow takes: cutRow compiled for the processor's widest instructions
    // it has one for (AVX2 on x86-64, where the processor has it), else for the baseline. The
    // same operations either way, so the same pixels; plain tells it to take the baseline's
    // (for tests).
    using tRowCutter = void (*)(ColorBrickSource& source, const float p[3], const float step[3], const int dim[3],
                                int lo, int hi, unsigned char* row);
    static tRowCutter rowCutter();
    static void setPlainRows(bool plain);

    // The cut itself, inlined into each cutter. In pieces of a few hundred columns, three
    // passes: the neighbours and fractions of four columns at a time in vector lanes; the
    // eight neighbours of each column read as packed voxels (18 bits, as RAW bricks store
    // them); then four columns at a time widened and blended in the lanes, one component at a
    // time, by the operations of blendColor.
    __attribute__((always_inline)) void cutRow(const float p[3], const float step[3], const int dim[3], int lo, int hi,
                                               unsigned char* row)
    {
        using sampling::tIntLanes;
        using sampling::tLanes;
        sWalk walk{mVoxels.shift(), mVoxels.keyFits()};
        const int s = walk.shift;
        if (!mPiece)
            mPiece = std::make_unique<sPiece>();
        sPiece& piece = *mPiece;
        const sampling::sRowLanes rowLanes(p, step, dim);
        for (int start = lo; start < hi; start += sPiece::COLUMNS) {
            const int count = std::min(sPiece::COLUMNS, hi - start);
            const float first = static_cast<float>(start);
            tLanes columns = {first, first + 1.0f, first + 2.0f, first + 3.0f};
            for (int c = 0; c < count; c += 4, columns += 4.0f) {
                sampling::sAxisLanes axis[3];
                for (int a = 0; a < 3; ++a) {
                    axis[a] = rowLanes.neighbours(a, columns);
                    std::memcpy(&piece.low[a][c], &axis[a].low, sizeof axis[a].low);
                    std::memcpy(&piece.high[a][c], &axis[a].high, sizeof axis[a].high);
                    std::memcpy(&piece.fraction[a][c], &axis[a].fraction, sizeof axis[a].fraction);
                }
                // Where all eight neighbours lie in the low corner's brick: that brick, and
                // the bits of the corners with low x there and the step to their x neighbours.
                const tIntLanes b[3] = {axis[0].low >> s, axis[1].low >> s, axis[2].low >> s};
                const tIntLanes single =
                    ((axis[0].high >> s) == b[0]) & ((axis[1].high >> s) == b[1]) & ((axis[2].high >> s) == b[2]);
                const tIntLanes base = BrickVoxels::localIndex(axis[0].low, axis[1].low, axis[2].low, s);
                static_assert(COLOR_BITS == 18, "the bits of a voxel are 16 + 2 of its index");
                const tIntLanes bits = (base << 4) + (base << 1);
                const tIntLanes dy = (axis[1].high - axis[1].low) << s;
                const tIntLanes dz = (axis[2].high - axis[2].low) << (2 * s);
                const tIntLanes dx = axis[0].high - axis[0].low;
                std::memcpy(&piece.single[c], &single, sizeof single);
                for (int a = 0; a < 3; ++a)
                    std::memcpy(&piece.brick[a][c], &b[a], sizeof b[a]);
                std::memcpy(&piece.bits[c], &bits, sizeof bits);
                const tIntLanes yBits = (dy << 4) + (dy << 1);
                const tIntLanes zBits = (dz << 4) + (dz << 1);
                const tIntLanes xBits = (dx << 4) + (dx << 1);
                std::memcpy(&piece.yBits[c], &yBits, sizeof yBits);
                std::memcpy(&piece.zBits[c], &zBits, sizeof zBits);
                std::memcpy(&piece.xBits[c], &xBits, sizeof xBits);
            }
            for (int c = 0; c < count; ++c)
                readCorners(walk, piece, c);
            unsigned char* out = row + 3 * static_cast<std::size_t>(start);
            for (int c = 0; c < count; c += 4) {
                const int inPiece = std::min(4, count - c);
                if (piece.uniform[c] != 0 && piece.uniform[c] == piece.uniform[c + 1] &&
                    piece.uniform[c] == piece.uniform[c + 2] && piece.uniform[c] == piece.uniform[c + 3]) {
                    // Eight voxels of one colour blend to that colour: four columns in one
                    // brick of one colour (the background, most often) take it as it is.
                    unsigned char rgb[3];
                    widenColor(static_cast<std::uint32_t>(piece.uniform[c]) & COLOR_MASK, rgb);
                    for (int i = 0; i < inPiece; ++i)
                        std::memcpy(out + 3 * static_cast<std::size_t>(c + i), rgb, 3);
                    continue;
                }
                tLanes fraction[3];
                for (int a = 0; a < 3; ++a)
                    std::memcpy(&fraction[a], &piece.fraction[a][c], sizeof fraction[a]);
                tIntLanes rounded[3];
#pragma GCC unroll 3
                for (int component = 0; component < 3; ++component) {
                    tLanes x[4];
#pragma GCC unroll 4
                    for (int k = 0; k < 4; ++k) {
                        tIntLanes low;
                        tIntLanes high;
                        std::memcpy(&low, &piece.corners[0][k][c], sizeof low);
                        std::memcpy(&high, &piece.corners[1][k][c], sizeof high);
                        x[k] = sampling::blendX(widenedLanes(low, component), widenedLanes(high, component), fraction[0]);
                    }
                    rounded[component] = sampling::blendYZLanes(x[0], x[1], x[2], x[3], fraction[1], fraction[2]);
                }
                const tIntLanes words = rounded[0] | rounded[1] << 8 | rounded[2] << 16;
                alignas(16) std::uint32_t pixels[4];
                std::memcpy(pixels, &words, sizeof pixels);
                for (int i = 0; i < inPiece; ++i)
                    std::memcpy(out + 3 * static_cast<std::size_t>(c + i), &pixels[i], 3);
            }
        }
    }

    // Component k (0 R, 1 G, 2 B) of four packed colour voxels (18 bits), widened to 8 bits,
    // as floats: widen6(c) = 4c + c / 16 = 65c / 16 (rounded down), taken from the component
    // where it lies.
    __attribute__((always_inline)) static sampling::tLanes widenedLanes(sampling::tIntLanes packed, int k)
    {
        const sampling::tIntLanes c = k == 2 ? packed >> 12 : packed & (63 << (6 * k));
        return __builtin_convertvector(((c << 6) + c) >> (k == 2 ? 4 : 6 * k + 4), sampling::tLanes);
    }

    BrickVoxels& voxels() { return mVoxels; }

private:
    static constexpr std::uint32_t UNIFORM_MARK = 1u << 30;

    // A piece of a row between the passes of trilinearRow: each column's neighbours and
    // fractions by axis, its packed neighbours (low x, high x; c<z><y>). Rounded up to whole
    // groups of four columns.
    struct sPiece
    {
        static constexpr int COLUMNS = 256;
        alignas(16) std::int32_t low[3][COLUMNS + 4];
        alignas(16) std::int32_t high[3][COLUMNS + 4];
        alignas(16) float fraction[3][COLUMNS + 4];
        alignas(16) std::uint32_t corners[2][4][COLUMNS + 4];
        // The packed colour with UNIFORM_MARK of a column whose eight lie in a uniform brick,
        // else 0 (past the piece's end: what an earlier piece left; those are not written).
        alignas(16) std::int32_t uniform[COLUMNS + 4];
        // Whether all eight lie in the low corner's brick; that brick; the bit of the low
        // corner there, and the bits to the corners above it in y, in z and to its x neighbour.
        alignas(16) std::int32_t single[COLUMNS + 4];
        alignas(16) std::int32_t brick[3][COLUMNS + 4];
        alignas(16) std::int32_t bits[COLUMNS + 4];
        alignas(16) std::int32_t yBits[COLUMNS + 4];
        alignas(16) std::int32_t zBits[COLUMNS + 4];
        alignas(16) std::int32_t xBits[COLUMNS + 4];
    };
    // On the heap (sources live on the stacks of worker threads), made by the first
    // trilinear row.
    std::unique_ptr<sPiece> mPiece;

    // The bricks a row's columns used last, copied: the row's stores (bytes) could alias the
    // views in the walker's table, which would have them loaded again at every column. A brick
    // from the cache is held by its way too, so that it stays alive while the walker's own
    // slot moves on to other bricks.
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

    // The packed colour of voxel i of a brick: a decoded brick's widened components taken back
    // to their 6 bits (decoded colour is always widened from 6 bits, zeros included).
    __attribute__((always_inline)) static std::uint32_t packedVoxel(const BrickVoxels::sVoxelsView& view,
                                                                    std::uint32_t i)
    {
        if (view.kind == BrickVoxels::VIEW_RAW)
            return packedAt(view.data, i, COLOR_BITS, COLOR_MASK);
        if (view.kind == BrickVoxels::VIEW_DECODED) {
            const unsigned char* rgb = view.data + 3 * static_cast<std::size_t>(i);
            return static_cast<std::uint32_t>(rgb[0] >> 2) | static_cast<std::uint32_t>(rgb[1] >> 2) << 6 |
                   static_cast<std::uint32_t>(rgb[2] >> 2) << 12;
        }
        return view.value;
    }

    // The packed neighbours of column c of a piece (c<z><y>, low x then high x): from one
    // brick at once where all eight lie in it, else pair by pair of x neighbours.
    __attribute__((always_inline)) void readCorners(sWalk& walk, sPiece& piece, int c)
    {
        if (piece.single[c] != 0) {
            const BrickVoxels::sVoxelsView& view = brick(walk, piece.brick[0][c], piece.brick[1][c], piece.brick[2][c]);
            if (view.kind == BrickVoxels::VIEW_RAW) {
                // Each voxel and its x neighbour in one 64-bit load (it stays inside the
                // payload and the 8 bytes that follow it).
                const unsigned char* data = view.data;
                const std::uint32_t base = static_cast<std::uint32_t>(piece.bits[c]);
                const std::uint32_t dy = static_cast<std::uint32_t>(piece.yBits[c]);
                const std::uint32_t dz = static_cast<std::uint32_t>(piece.zBits[c]);
                const std::uint32_t dx = static_cast<std::uint32_t>(piece.xBits[c]);
                const std::uint32_t bits[4] = {base, base + dy, base + dz, base + dy + dz};
#pragma GCC unroll 4
                for (int k = 0; k < 4; ++k) {
                    const std::uint64_t word = load64(data + (bits[k] >> 3)) >> (bits[k] & 7);
                    piece.corners[0][k][c] = static_cast<std::uint32_t>(word) & COLOR_MASK;
                    piece.corners[1][k][c] = static_cast<std::uint32_t>(word >> dx) & COLOR_MASK;
                }
                piece.uniform[c] = 0;
                return;
            }
            if (view.kind == BrickVoxels::VIEW_UNIFORM) {
                for (int k = 0; k < 4; ++k)
                    piece.corners[0][k][c] = piece.corners[1][k][c] = view.value;
                piece.uniform[c] = static_cast<std::int32_t>(view.value | UNIFORM_MARK);
                return;
            }
            // Decoded: the local index of each corner from the bit of the low one.
            const int s = walk.shift;
            const std::uint32_t base = static_cast<std::uint32_t>(piece.bits[c]) / COLOR_BITS;
            const std::uint32_t dy = static_cast<std::uint32_t>(piece.high[1][c] - piece.low[1][c]) << s;
            const std::uint32_t dz = static_cast<std::uint32_t>(piece.high[2][c] - piece.low[2][c]) << (2 * s);
            const std::uint32_t dx = static_cast<std::uint32_t>(piece.high[0][c] - piece.low[0][c]);
            const std::uint32_t first[4] = {base, base + dy, base + dz, base + dy + dz};
            for (int k = 0; k < 4; ++k) {
                piece.corners[0][k][c] = packedVoxel(view, first[k]);
                piece.corners[1][k][c] = packedVoxel(view, first[k] + dx);
            }
            piece.uniform[c] = 0;
            return;
        }
        piece.uniform[c] = 0;
        const int s = walk.shift;
        const int x0 = piece.low[0][c];
        const int x1 = piece.high[0][c];
        const int y0 = piece.low[1][c];
        const int y1 = piece.high[1][c];
        const int z0 = piece.low[2][c];
        const int z1 = piece.high[2][c];
        const int bx = x0 >> s;
        // Across bricks: straight from the walker's table (each voxel is read before the next
        // brick is looked up).
        for (int k = 0; k < 4; ++k) {
            const int y = k & 1 ? y1 : y0;
            const int z = k & 2 ? z1 : z0;
            const BrickVoxels::sVoxelsView& first = mVoxels.view(bx, y >> s, z >> s);
            piece.corners[0][k][c] = packedVoxel(first, local(x0, y, z, s));
            if ((x1 >> s) == bx) {
                piece.corners[1][k][c] = packedVoxel(first, local(x1, y, z, s));
            } else {
                const BrickVoxels::sVoxelsView& second = mVoxels.view(x1 >> s, y >> s, z >> s);
                piece.corners[1][k][c] = packedVoxel(second, local(x1, y, z, s));
            }
        }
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
