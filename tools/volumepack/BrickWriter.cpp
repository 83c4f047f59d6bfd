/*
 * Packs a volume, read slice by slice, into compressed bricks and writes them as one or more
 * parts. BrickWriter::write runs three steps in a fixed order: encodeLayers puts payloads in the
 * spill and entries in mIndex, place gives each payload a part and an offset, and emit sends it
 * all to a sink. The spill is needed because the index stands before the payloads in part 0 and
 * holds their offsets. mIndex, mSpillAt and mSharedWith run in parallel, with one item for each
 * brick number. Sinks keep the parts in files or in memory.
 */
#include "BrickWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "Volume/BrickFormat.h"

namespace volumepack {

using namespace zebImaging::brick;

// Encoded payloads wait here until their places in the parts are known.
struct BrickWriter::sSpill
{
    bool memory = false;
    std::vector<unsigned char> bytes;
    std::FILE* file = nullptr;
    // The number of bytes appended so far, and so the position of the next payload.
    std::uint64_t size = 0;

    // The file comes from tmpfile, so closing it also deletes it.
    ~sSpill()
    {
        if (file != nullptr)
            std::fclose(file);
    }
    bool open(bool inMemory)
    {
        memory = inMemory;
        if (!memory)
            file = std::tmpfile();
        return memory || file != nullptr;
    }
    // Sets at to where the payload starts, which is the value read needs later. The file must be
    // positioned at its end, a rule that read restores after each use.
    bool append(const std::vector<unsigned char>& payload, std::uint64_t& at)
    {
        at = size;
        size += payload.size();
        if (memory) {
            bytes.insert(bytes.end(), payload.begin(), payload.end());
            return true;
        }
        return std::fwrite(payload.data(), 1, payload.size(), file) == payload.size();
    }
    bool read(std::uint64_t at, std::size_t length, std::vector<unsigned char>& out)
    {
        out.resize(length);
        if (memory) {
            std::memcpy(out.data(), bytes.data() + at, length);
            return true;
        }
        if (fseeko(file, static_cast<off_t>(at), SEEK_SET) != 0)
            return false;
        const bool ok = std::fread(out.data(), 1, length, file) == length;
        // Back to the end, even after a short read, so that the next append does not overwrite an
        // earlier payload. C also demands a seek between reading and writing on the same stream.
        fseeko(file, 0, SEEK_END);
        return ok;
    }
};

// ---- sinks -----------------------------------------------------------------------------

cFileSink::cFileSink(std::string path)
    : mPath(std::move(path))
{
}

// mFile is set only between begin and a call of end, so a file found here belongs to a part that
// was given up. Parts already finished keep their final names.
cFileSink::~cFileSink()
{
    if (mFile != nullptr) {
        std::fclose(mFile);
        std::remove(mTemporary.c_str());
    }
}

// Part 0 has the plain path and later parts add their number: "body", "body.1", "body.2".
std::string cFileSink::partPath(const std::string& path, int part)
{
    return part == 0 ? path : path + "." + std::to_string(part);
}

bool cFileSink::begin(int part)
{
    // The temporary file lies next to its target, so that the rename in end stays within one file
    // system and replaces the old file in one step.
    mTemporary = partPath(mPath, part) + ".XXXXXX";
    // mkstemp overwrites the X characters in place, so from here on mTemporary holds the real file
    // name.
    const int fd = mkstemp(mTemporary.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private; the volume is for everyone the folder's users let read it.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, hence the set and restore. With a mask of 022 the
    // file gets mode 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    mFile = fdopen(fd, "wb");
    if (mFile == nullptr) {
        // When fdopen fails the descriptor is still ours, so it has to be closed by hand.
        close(fd);
        std::remove(mTemporary.c_str());
        return false;
    }
    return true;
}

bool cFileSink::write(const unsigned char* bytes, std::size_t length)
{
    return mFile != nullptr && std::fwrite(bytes, 1, length, mFile) == length;
}

bool cFileSink::end(int part)
{
    if (mFile == nullptr)
        return false;
    // The order matters: fflush hands the buffered bytes to the system, fsync puts them on disk,
    // and only then may the file take its final name. A crash in between leaves the previous file
    // at that name intact.
    const bool written = std::fflush(mFile) == 0 && fsync(fileno(mFile)) == 0;
    const bool closed = std::fclose(mFile) == 0;
    // Cleared before the outcome is tested, because fclose ends the stream even when it fails and
    // the destructor must not close it again.
    mFile = nullptr;
    // Any failure removes the temporary file and leaves whatever stood at the final path.
    if (!written || !closed || std::rename(mTemporary.c_str(), partPath(mPath, part).c_str()) != 0) {
        std::remove(mTemporary.c_str());
        return false;
    }
    return true;
}

// Makes room for the part and empties it, so data from an earlier use of the same part does not
// remain in front of the new bytes.
bool cMemorySink::begin(int part)
{
    if (static_cast<int>(parts.size()) <= part)
        parts.resize(static_cast<std::size_t>(part) + 1);
    parts[static_cast<std::size_t>(part)].clear();
    return true;
}

bool cMemorySink::write(const unsigned char* bytes, std::size_t length)
{
    // Bytes go to the last part, not to a remembered number, so parts have to be begun in
    // ascending order, as emit does.
    parts.back().insert(parts.back().end(), bytes, bytes + length);
    return true;
}

// ---- writer ----------------------------------------------------------------------------

namespace {

// Mixes in one byte at a time and the length last. Equal payloads give equal hashes, but not the
// reverse, so a match only names a candidate.
std::uint64_t hashBytes(const std::vector<unsigned char>& bytes)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h ^ bytes.size();
}

// Appends value's low width bits to a stream written least significant bit first.
class cBitStream
{
public:
    explicit cBitStream(std::vector<unsigned char>& out)
        : mOut(out)
    {
    }
    void put(std::uint32_t value, int width)
    {
        // The value is not masked, so it must have no bits above width. For example, 5 in 3 bits
        // and then 63 in 6 bits make 509: the byte 0xFD goes out and a single 1 bit waits. Fewer
        // than 8 bits are left over between calls, so even a width of 32 fits in mBits.
        mBits |= static_cast<std::uint64_t>(value) << mCount;
        mCount += width;
        while (mCount >= 8) {
            mOut.push_back(static_cast<unsigned char>(mBits));
            mBits >>= 8;
            mCount -= 8;
        }
    }
    // Writes the last incomplete byte with zeros in its unused high bits. Without this call up to
    // 7 bits would be lost.
    void finish()
    {
        if (mCount > 0)
            mOut.push_back(static_cast<unsigned char>(mBits));
        mBits = 0;
        mCount = 0;
    }

private:
    std::vector<unsigned char>& mOut;
    std::uint64_t mBits = 0;
    int mCount = 0;
};

// The zlib form, when it saves at least 10 % over the RAW form.
bool compressed(const std::vector<unsigned char>& bytes, std::size_t rawLength, std::vector<unsigned char>& out)
{
    // The worst-case size, so compress2 does not fail for lack of room; the real length replaces
    // it afterwards.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    out.resize(length);
    if (compress2(out.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()), 9) != Z_OK)
        return false;
    out.resize(length);
    // The comparison is with the RAW form's length and not with the input's, since for colour the
    // input is a longer, unpacked arrangement. Of 1000 raw bytes, 900 packed bytes are accepted
    // and 901 are not.
    return length * 10 <= rawLength * 9 && length < rawLength;
}

} // namespace

// Only copies the settings; they are checked in write, which can report an error.
BrickWriter::BrickWriter(eKind kind, const int dimension[3], const float spacing[3], const sOptions& options)
    : mKind(kind)
    , mOptions(options)
{
    for (int a = 0; a < 3; ++a) {
        mDimension[a] = dimension[a];
        mSpacing[a] = spacing[a];
    }
}

// Defined in this file because destroying the spill needs the complete sSpill type.
BrickWriter::~BrickWriter() = default;

bool BrickWriter::write(const tPlaneReader& planes, cPartSink& sink, std::string& error)
{
    const int edge = mOptions.brickEdge;
    if (edge != 8 && edge != 16 && edge != 32) {
        error = "the brick edge must be 8, 16 or 32";
        return false;
    }
    for (int a = 0; a < 3; ++a) {
        if (mDimension[a] < 1 || mDimension[a] > static_cast<int>(MAXIMUM_DIMENSION)) {
            error = "each dimension must be 1 to 8192";
            return false;
        }
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(mSpacing[a] > 0.0f && mSpacing[a] <= MAXIMUM_SPACING)) {
            error = "each voxel spacing must be above 0 and at most 1000";
            return false;
        }
        // Rounds up, so a partly filled brick counts: 100 voxels with an edge of 32 give 131 / 32
        // = 4 bricks.
        mCount[a] = (mDimension[a] + edge - 1) / edge;
    }
    const long long face[3] = {1ll * mDimension[0] * mDimension[1], 1ll * mDimension[0] * mDimension[2],
                               1ll * mDimension[1] * mDimension[2]};
    for (long long f : face)
        if (f > static_cast<long long>(MAXIMUM_FACE)) {
            error = "a face of the volume has more than 2^25 voxels";
            return false;
        }
    mSpill = std::make_unique<sSpill>();
    if (!mSpill->open(mOptions.inMemory)) {
        error = "no temporary file for the payloads";
        return false;
    }
    const std::size_t entries = static_cast<std::size_t>(mCount[0]) * mCount[1] * mCount[2];
    mIndex.assign(entries * ENTRY_LENGTH, 0);
    mSpillAt.assign(entries, 0);
    // -1 marks a brick that has no twin; otherwise the value is the number of the brick whose
    // payload it uses.
    mSharedWith.assign(entries, -1);
    mStatistics = sStatistics();
    mStored.clear();
    mStatistics.bricks = entries;
    // Stops at the first step that fails, with that step's message in error. The order is fixed,
    // as each step reads what the one before left in the members.
    return encodeLayers(planes, error) && place(error) && emit(sink, error);
}

// Holds one layer of bricks at a time, that is, edge slices, so memory does not grow with the
// depth of the volume. Slices are requested in ascending order, each of them once.
bool BrickWriter::encodeLayers(const tPlaneReader& planes, std::string& error)
{
    const int edge = mOptions.brickEdge;
    const std::size_t bytes = mKind == eKind::COLOR ? 3 : 2;
    const std::size_t planeBytes = static_cast<std::size_t>(mDimension[0]) * mDimension[1] * bytes;
    std::vector<std::vector<unsigned char>> layer(static_cast<std::size_t>(edge));
    for (int bz = 0; bz < mCount[2]; ++bz) {
        for (int lz = 0; lz < edge; ++lz) {
            const int z = std::min(bz * edge + lz, mDimension[2] - 1);
            std::vector<unsigned char>& plane = layer[static_cast<std::size_t>(lz)];
            // The brick count is rounded up, so the last layer has at least one real slice and lz
            // is at least 1 here. With 10 slices and an edge of 8, the second layer reads slices 8
            // and 9, and its other six are copies of slice 9.
            if (bz * edge + lz >= mDimension[2]) {
                // Voxels beyond the volume repeat the nearest voxel inside.
                plane = layer[static_cast<std::size_t>(lz - 1)];
                continue;
            }
            if (!planes(z, plane, error))
                return false;
            // Checked before any voxel is used, because encodeBrick computes its positions from
            // the dimensions alone.
            if (plane.size() != planeBytes) {
                error = "slice " + std::to_string(z) + " has the wrong size";
                return false;
            }
            if (mKind == eKind::LABELS)
                for (std::size_t i = 0; i < plane.size(); i += 2)
                    if (load16(&plane[i]) > 32767) {
                        error = "slice " + std::to_string(z) + " holds the label " + std::to_string(load16(&plane[i])) +
                                ", above 32767";
                        return false;
                    }
        }
        for (int by = 0; by < mCount[1]; ++by)
            for (int bx = 0; bx < mCount[0]; ++bx)
                encodeBrick(layer, bx, by, bz);
        // encodeBrick returns nothing and leaves a failure in mError, so it is picked up here
        // after each layer.
        if (!mError.empty()) {
            error = mError;
            return false;
        }
    }
    return true;
}

void BrickWriter::encodeBrick(const std::vector<std::vector<unsigned char>>& layer, int bx, int by, int bz)
{
    const int edge = mOptions.brickEdge;
    const std::uint32_t voxels = static_cast<std::uint32_t>(edge * edge * edge);
    // Brick numbers run along x first, then y, then z. With 4 by 3 bricks in a layer, brick (1, 2,
    // 1) is (1 * 3 + 2) * 4 + 1 = 21. place takes this number apart again, so both must change
    // together.
    const std::size_t entry = (static_cast<std::size_t>(bz) * mCount[1] + by) * mCount[0] + bx;
    sEntry e;
    std::vector<std::uint32_t> values(voxels);
    std::uint32_t i = 0;
    for (int lz = 0; lz < edge; ++lz) {
        const unsigned char* plane = layer[static_cast<std::size_t>(lz)].data();
        for (int ly = 0; ly < edge; ++ly) {
            // y and x are clamped to the last voxel, so a brick that reaches past the volume
            // repeats its border, as encodeLayers does for z.
            const int y = std::min(by * edge + ly, mDimension[1] - 1);
            for (int lx = 0; lx < edge; ++lx, ++i) {
                const int x = std::min(bx * edge + lx, mDimension[0] - 1);
                const std::size_t at = static_cast<std::size_t>(y) * mDimension[0] + x;
                if (mKind == eKind::COLOR)
                    values[i] = packColor(plane[3 * at], plane[3 * at + 1], plane[3 * at + 2]);
                else
                    values[i] = load16(plane + 2 * at);
            }
        }
    }

    std::vector<unsigned char> raw;
    std::size_t rawLength = 0;
    std::vector<unsigned char> planes; // what zlib packs for colour
    if (mKind == eKind::LABELS) {
        // The distinct labels of the brick in ascending order. Sorting is needed twice: unique
        // removes only neighbouring duplicates, and lower_bound below finds a label's index by
        // binary search.
        std::vector<std::uint32_t> palette(values);
        std::sort(palette.begin(), palette.end());
        palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
        const std::uint32_t n = static_cast<std::uint32_t>(palette.size());
        // Fits in 16 bits: the largest brick has 32 * 32 * 32 = 32768 voxels, so there cannot be
        // more labels than that.
        e.paletteCount = static_cast<std::uint16_t>(n);
        e.indexBits = static_cast<std::uint8_t>(bitWidth(n - 1));
        // A brick of one label has no payload: the label itself takes the place of the length in
        // the entry. place and emit must therefore skip UNIFORM entries, whose value is not a
        // length.
        if (n == 1) {
            e.encoding = UNIFORM;
            e.lengthOrValue = palette[0];
            ++mStatistics.uniform;
            e.write(&mIndex[entry * ENTRY_LENGTH]);
            return;
        }
        for (std::uint32_t id : palette) {
            raw.push_back(static_cast<unsigned char>(id));
            raw.push_back(static_cast<unsigned char>(id >> 8));
        }
        // The palette is filled with zeros to a multiple of 8 bytes, so the indices start on an
        // aligned position: 3 labels take 6 bytes and get 2 more.
        raw.resize(align(raw.size(), 8), 0);
        cBitStream stream(raw);
        for (std::uint32_t v : values)
            stream.put(static_cast<std::uint32_t>(std::lower_bound(palette.begin(), palette.end(), v) - palette.begin()),
                       e.indexBits);
        stream.finish();
        rawLength = raw.size();
        // For labels zlib gets the same bytes as the RAW form; colour has its own arrangement
        // below.
        planes = raw;
    } else {
        e.paletteCount = 0;
        e.indexBits = COLOR_BITS;
        // Compares the packed colours, so the brick is uniform when its voxels are equal in the
        // form that would be stored.
        if (std::all_of(values.begin(), values.end(), [&](std::uint32_t v) { return v == values[0]; })) {
            e.encoding = UNIFORM;
            e.lengthOrValue = values[0];
            ++mStatistics.uniform;
            e.write(&mIndex[entry * ENTRY_LENGTH]);
            return;
        }
        cBitStream stream(raw);
        for (std::uint32_t v : values)
            stream.put(v, COLOR_BITS);
        stream.finish();
        rawLength = raw.size();
        if (mOptions.profile == eProfile::SMALL) {
            // One byte for each voxel and channel, with the channels one after the other. zlib
            // finds repeats at byte level, which it could hardly do in the tightly packed bit
            // stream.
            planes.resize(3 * static_cast<std::size_t>(voxels));
            for (int k = 0; k < 3; ++k) {
                std::uint32_t previous = 0;
                for (std::uint32_t j = 0; j < voxels; ++j) {
                    const std::uint32_t c = (values[j] >> (6 * k)) & 63;
                    // Stores the step from the previous voxel modulo 64, so smooth areas become
                    // runs of small equal values. A fall from 10 to 9 gives 63, and adding it
                    // modulo 64 leads back to 9. Each channel starts again from 0.
                    planes[static_cast<std::size_t>(k) * voxels + j] = static_cast<unsigned char>((c - previous) & 63);
                    previous = c;
                }
            }
        }
    }
    std::vector<unsigned char> packed;
    // The SMALL profile falls back to RAW for a brick that zlib does not shrink enough, so both
    // encodings can occur in one volume.
    if (mOptions.profile == eProfile::SMALL && compressed(planes, rawLength, packed)) {
        e.encoding = ZLIB;
        // After the swap raw holds the payload to store in either case.
        raw.swap(packed);
        ++mStatistics.zlib;
    } else {
        e.encoding = RAW;
        ++mStatistics.raw;
    }
    e.lengthOrValue = static_cast<std::uint32_t>(raw.size());
    // The entry has to be in the index before storePayload runs, because that compares the
    // encoding it finds there.
    e.write(&mIndex[entry * ENTRY_LENGTH]);
    // Keeps the first error and lets the layer finish; encodeLayers then stops.
    if (!storePayload(entry, raw) && mError.empty())
        mError = "the temporary payload file cannot be written";
}

bool BrickWriter::storePayload(std::size_t entry, const std::vector<unsigned char>& payload)
{
    if (mOptions.deduplicate) {
        // The payloads stored so far, by hash; equal bytes are checked before sharing.
        auto& table = mStored;
        const std::uint64_t h = hashBytes(payload);
        auto range = table.equal_range(h);
        std::vector<unsigned char> other;
        for (auto it = range.first; it != range.second; ++it) {
            const std::size_t candidate = it->second;
            const sEntry c = sEntry::read(&mIndex[candidate * ENTRY_LENGTH]);
            // A cheap test before the spill is read. The encoding has to agree as well, since the
            // same bytes mean different voxels as RAW and as ZLIB. Byte 7 of an entry is its
            // encoding.
            if (c.lengthOrValue != payload.size() || c.encoding != mIndex[entry * ENTRY_LENGTH + 7])
                continue;
            if (!mSpill->read(mSpillAt[candidate], payload.size(), other))
                return false;
            if (other == payload) {
                // The table holds only bricks with a payload of their own, so a shared brick never
                // points at another shared one and place can follow the link in one step.
                mSharedWith[entry] = static_cast<std::int64_t>(candidate);
                ++mStatistics.shared;
                return true;
            }
        }
        table.emplace(h, entry);
    }
    mStatistics.payloadBytes += payload.size();
    // Reached only by a brick that needs its own copy, so payloadBytes does not count shared
    // payloads twice.
    return mSpill->append(payload, mSpillAt[entry]);
}

bool BrickWriter::place(std::string& error)
{
    const std::size_t entries = mSpillAt.size();
    std::vector<std::size_t> order;
    // Leaves the bricks that own a payload; uniform ones have none, and shared ones get their
    // place at the end.
    for (std::size_t e = 0; e < entries; ++e)
        if (mIndex[e * ENTRY_LENGTH + 7] != UNIFORM && mSharedWith[e] < 0)
            order.push_back(e);
    if (mOptions.morton) {
        // Takes the brick number apart: 21 in layers of 4 by 3 gives x = 21 % 4 = 1, y = 5 % 3 = 2
        // and z = 21 / 12 = 1. Sorting by the Morton code puts bricks that are close in space
        // mostly close together in the file.
        auto code = [&](std::size_t e) {
            const std::uint32_t bx = static_cast<std::uint32_t>(e % mCount[0]);
            const std::uint32_t by = static_cast<std::uint32_t>((e / mCount[0]) % mCount[1]);
            const std::uint32_t bz = static_cast<std::uint32_t>(e / (static_cast<std::size_t>(mCount[0]) * mCount[1]));
            return morton(bx, by, bz);
        };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return code(a) < code(b); });
    }
    const std::uint64_t cap = mOptions.partSize;
    std::uint32_t parts = 1;
    while (true) {
        // The part table stands before the index, so where the payloads begin depends on the
        // number of parts, and that number depends on where they begin. The loop starts with one
        // part, lays everything out, and repeats with the count it got until the two agree. If a
        // guess of 1 fills 3 parts, the next round starts from 3. Each round overwrites the places
        // from the one before.
        const std::uint64_t indexEnd = indexOffsetFor(parts) + ENTRY_LENGTH * entries;
        if (indexEnd + END_MARK_LENGTH > cap) {
            error = "the brick index alone is larger than the part size";
            return false;
        }
        mPartLengths.clear();
        std::uint64_t position = indexEnd;
        int part = 0;
        for (std::size_t e : order) {
            // Bytes 8 to 11 of the entry hold the payload's length, since uniform bricks are not
            // in order.
            const std::uint64_t length = load32(&mIndex[e * ENTRY_LENGTH + 8]);
            position = align(position, 8);
            // Room for the end mark is always kept back, because the current payload may turn out
            // to be the last of its part.
            if (position + length + END_MARK_LENGTH > cap) {
                mPartLengths.push_back(position + END_MARK_LENGTH);
                ++part;
                position = PART_HEADER_LENGTH;
                // A new part offers the most room there is for a payload, so one that does not fit
                // here cannot be placed at all.
                if (position + length + END_MARK_LENGTH > cap) {
                    error = "a brick does not fit in a part of the part size";
                    return false;
                }
            }
            sEntry placed = sEntry::read(&mIndex[e * ENTRY_LENGTH]);
            placed.offset = position;
            placed.part = static_cast<std::uint8_t>(part);
            placed.write(&mIndex[e * ENTRY_LENGTH]);
            position += length;
        }
        mPartLengths.push_back(position + END_MARK_LENGTH);
        if (mPartLengths.size() > MAXIMUM_PARTS) {
            error = "the volume needs more than 64 parts";
            return false;
        }
        if (mPartLengths.size() == parts)
            break;
        parts = static_cast<std::uint32_t>(mPartLengths.size());
    }
    // Done after the layout is settled, since only then are the offsets of the owners final. Just
    // offset and part are copied; palette count, index bits and length stay the brick's own.
    for (std::size_t e = 0; e < entries; ++e)
        if (mSharedWith[e] >= 0) {
            const sEntry target = sEntry::read(&mIndex[static_cast<std::size_t>(mSharedWith[e]) * ENTRY_LENGTH]);
            sEntry placed = sEntry::read(&mIndex[e * ENTRY_LENGTH]);
            placed.offset = target.offset;
            placed.part = target.part;
            placed.write(&mIndex[e * ENTRY_LENGTH]);
        }
    mStatistics.parts = static_cast<int>(mPartLengths.size());
    mStatistics.partLengths = mPartLengths;
    return true;
}

bool BrickWriter::emit(cPartSink& sink, std::string& error)
{
    const std::size_t entries = mSpillAt.size();
    const std::uint32_t parts = static_cast<std::uint32_t>(mPartLengths.size());
    const std::uint64_t indexOffset = indexOffsetFor(parts);

    // Part table, padding and index: the span the index CRC covers.
    std::vector<unsigned char> table(static_cast<std::size_t>(indexOffset - HEADER_LENGTH), 0);
    for (std::uint32_t k = 0; k < parts; ++k)
        store64(&table[8 * k], mPartLengths[k]);
    // The second call continues from the first result, so this is the checksum of the table
    // followed directly by the index. The header lies outside the span, because it carries the
    // checksum itself.
    std::uint32_t crc = crc32(table.data(), table.size());
    crc = crc32(mIndex.data(), mIndex.size(), crc);

    sHeader header;
    const char* name = mKind == eKind::COLOR ? COLOR_FORMAT_NAME : LABEL_FORMAT_NAME;
    std::memcpy(header.formatName, name, std::strlen(name));
    // Tells a reader in which order place laid out the payloads.
    header.flags = mOptions.morton ? FLAG_MORTON : 0;
    for (int a = 0; a < 3; ++a) {
        header.dimension[a] = static_cast<std::uint32_t>(mDimension[a]);
        header.spacing[a] = mSpacing[a];
        header.brickCount[a] = static_cast<std::uint32_t>(mCount[a]);
    }
    header.brickEdge = static_cast<std::uint16_t>(mOptions.brickEdge);
    header.channels = mKind == eKind::COLOR ? 3 : 1;
    header.bitsPerChannel = mKind == eKind::COLOR ? 6 : 16;
    header.partCount = static_cast<std::uint16_t>(parts);
    header.indexOffset = indexOffset;
    header.volumeId = mOptions.volumeId;
    header.indexCrc = crc;
    unsigned char head[HEADER_LENGTH];
    header.write(head);

    // Payloads by part, in placement order.
    std::vector<std::vector<std::size_t>> byPart(parts);
    // The same selection as in place: bytes 7 and 6 of an entry are its encoding and its part.
    for (std::size_t e = 0; e < entries; ++e)
        if (mIndex[e * ENTRY_LENGTH + 7] != UNIFORM && mSharedWith[e] < 0)
            byPart[mIndex[e * ENTRY_LENGTH + 6]].push_back(e);
    // The lists were filled by brick number, which differs from file order when Morton order is
    // on. Writing goes strictly forward, so ascending offsets are required; otherwise the gap
    // computed below would wrap around.
    for (auto& list : byPart)
        std::sort(list.begin(), list.end(), [&](std::size_t a, std::size_t b) {
            return sEntry::read(&mIndex[a * ENTRY_LENGTH]).offset < sEntry::read(&mIndex[b * ENTRY_LENGTH]).offset;
        });

    const unsigned char zeros[8] = {};
    std::vector<unsigned char> payload;
    for (std::uint32_t k = 0; k < parts; ++k) {
        if (!sink.begin(static_cast<int>(k))) {
            error = "part " + std::to_string(k) + " cannot be created";
            return false;
        }
        std::uint64_t position = 0;
        bool ok = true;
        // After a failed write the later ones are skipped while position still advances, so the
        // result needs testing only once, at the end of the part.
        auto put = [&](const unsigned char* bytes, std::size_t length) {
            ok = ok && sink.write(bytes, length);
            position += length;
        };
        if (k == 0) {
            put(head, HEADER_LENGTH);
            put(table.data(), table.size());
            put(mIndex.data(), mIndex.size());
        } else {
            // Later parts have a short header with the volume id and their own number, by which a
            // reader can tell which volume and position a part belongs to.
            unsigned char partHead[PART_HEADER_LENGTH] = {};
            std::memcpy(partHead, PART_MAGIC, 16);
            store64(partHead + 16, mOptions.volumeId);
            store32(partHead + 24, k);
            put(partHead, PART_HEADER_LENGTH);
        }
        for (std::size_t e : byPart[k]) {
            const sEntry placed = sEntry::read(&mIndex[e * ENTRY_LENGTH]);
            // Fills the gap left by aligning offsets to 8 bytes. It is at most 7, so the 8 zeros
            // suffice: a payload that ends at 1021 is followed by 3 zeros and the next starts at
            // 1024.
            put(zeros, static_cast<std::size_t>(placed.offset - position));
            // The length comes from the entry and the position from mSpillAt, since the order in
            // the spill is that of encoding and not that of the file.
            if (!mSpill->read(mSpillAt[e], placed.lengthOrValue, payload)) {
                error = "the temporary payload file cannot be read";
                return false;
            }
            put(payload.data(), payload.size());
        }
        put(reinterpret_cast<const unsigned char*>(END_MARK), END_MARK_LENGTH);
        // sink.end comes last in the test, so a part with a failed write is never completed; a
        // file sink then deletes its temporary file when it is destroyed. Parts finished earlier
        // stay in place.
        if (!ok || position != mPartLengths[k] || !sink.end(static_cast<int>(k))) {
            error = "part " + std::to_string(k) + " cannot be written";
            return false;
        }
    }
    return true;
}

} // namespace volumepack
