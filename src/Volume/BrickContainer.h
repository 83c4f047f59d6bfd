#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "IO/Files/cRandomAccessSource.h"
#include "Volume/BrickFormat.h"

namespace zebImaging::brick {

// A brick file opened and checked: the header, every part and every index entry are
// validated once, so that reading a brick afterwards needs no further check of the file. No
// size read from the file is allocated before it has been compared with the real length.
//
// Plain C++: made on a framework thread, then read by any number of threads at once.
class BrickContainer
{
public:
    enum eKind
    {
        LABELS,
        COLOR
    };

    // What opening part k gave: the source, or the code of the failure (1: cannot be opened,
    // 15: no random access and too large to read into memory).
    struct sPart
    {
        std::shared_ptr<const zebIO::cRandomAccessSource> source;
        int failure = 1;
    };
    using tOpener = std::function<sPart(int part)>;

    // Why a file was refused: the code and reason of the rejection table.
    struct sFailure
    {
        int code = 0;
        std::string reason;
    };

    // A checked entry: payload offset, part and encoding packed into one word.
    struct sBrick
    {
        std::uint64_t packed;        // offset | part << 48 | encoding << 56
        std::uint32_t lengthOrValue; // payload length, or the value of a UNIFORM brick
        std::uint16_t count;         // label palette size
        std::uint8_t bits;           // label index bits
        std::uint8_t spare;

        std::uint64_t offset() const { return packed & 0xFFFFFFFFFFFFull; }
        int part() const { return static_cast<int>((packed >> 48) & 0xFF); }
        int encoding() const { return static_cast<int>(packed >> 56); }
    };

    // Opens part 0 and the parts it lists through the opener and checks everything; null with
    // the failure filled in when the file is refused.
    static std::unique_ptr<BrickContainer> open(eKind kind, const tOpener& opener, sFailure& failure);

    eKind getKind() const { return mKind; }
    const sHeader& getHeader() const { return mHeader; }
    int dimension(int axis) const { return static_cast<int>(mHeader.dimension[axis]); }
    int edge() const { return mHeader.brickEdge; }
    int edgeShift() const { return mShift; }
    int brickCount(int axis) const { return static_cast<int>(mHeader.brickCount[axis]); }
    std::uint32_t voxelsPerBrick() const { return mVoxels; }
    std::size_t entryCount() const { return mBricks.size(); }
    const sBrick& brick(std::size_t entry) const { return mBricks[entry]; }
    // The entry number of brick (bx, by, bz).
    std::size_t entryOf(int bx, int by, int bz) const
    {
        return (static_cast<std::size_t>(bz) * mHeader.brickCount[1] + static_cast<std::size_t>(by)) *
                   mHeader.brickCount[0] +
               static_cast<std::size_t>(bx);
    }
    // Whether every part is in memory, so RAW payloads are read in place.
    bool isMapped() const { return mMapped; }
    // The payload of a brick of a part held in memory, or null.
    const unsigned char* payload(const sBrick& b) const
    {
        const unsigned char* base = mBases[static_cast<std::size_t>(b.part())];
        return base != nullptr ? base + b.offset() : nullptr;
    }
    // Reads a payload into bytes (with 8 zero bytes of padding after it); false on a read error.
    bool readPayload(const sBrick& b, std::vector<unsigned char>& bytes) const;
    // The length a RAW payload of the brick has.
    std::uint64_t rawLength(const sBrick& b) const;

private:
    BrickContainer() = default;
    bool check(const tOpener& opener, sFailure& failure);
    bool checkEntries(const unsigned char* index, sFailure& failure);

    eKind mKind = LABELS;
    sHeader mHeader;
    int mShift = 0;
    std::uint32_t mVoxels = 0;
    bool mMapped = false;
    std::vector<std::shared_ptr<const zebIO::cRandomAccessSource>> mParts;
    std::vector<const unsigned char*> mBases;
    std::vector<std::uint64_t> mPartLengths;
    std::vector<sBrick> mBricks;
};

// Inflates a zlib stream into exactly length bytes; false when the stream is damaged, ends
// early or would give more (a stream that inflates beyond the expected size is cut off at
// the expected size and refused, never allowed to grow).
bool inflateExactly(const unsigned char* in, std::size_t inLength, unsigned char* out, std::size_t length);

} // namespace zebImaging::brick
