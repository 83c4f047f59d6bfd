#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The writer of brick files ("VariableBitBrickVolume" labels and "Color6BitBrickVolume"
// colour): packs a volume, given plane by plane, into bricks and writes part 0 and, when the
// part size asks for it, further parts. The output depends only on the voxels and the options
// (the volume id is one of them), so a file can always be made again from its sources.
namespace volumepack {

enum class eKind
{
    LABELS,
    COLOR
};

enum class eProfile
{
    FAST,  // every brick that is not uniform is RAW: read in place, nothing to decode
    SMALL  // zlib wherever it saves at least 10 %
};

struct sOptions
{
    int brickEdge = 16;
    eProfile profile = eProfile::FAST;
    // The largest part file, in bytes.
    std::uint64_t partSize = (1ull << 31) - 4096;
    // Identical payloads stored once.
    bool deduplicate = false;
    std::uint64_t volumeId = 0;
    // Payloads in Morton order of their bricks (else in index order).
    bool morton = true;
    // Keep the encoded payloads in memory rather than in a temporary file while packing.
    bool inMemory = false;
};

// Hands the writer the voxels of storage plane z: x fastest, then y; 3 bytes (RGB) or one
// 16-bit value (labels, host order) per voxel. False stops the packing.
using tPlaneReader = std::function<bool(int z, std::vector<unsigned char>& plane, std::string& error)>;

// Receives the bytes of the part files in order: begin(k), then the bytes, then end(k).
class cPartSink
{
public:
    virtual ~cPartSink() = default;
    virtual bool begin(int part) = 0;
    virtual bool write(const unsigned char* bytes, std::size_t length) = 0;
    virtual bool end(int part) = 0;
};

// Parts as files: part 0 at the path, part k at path + "." + k. Each is written to a
// temporary name and renamed into place when complete.
class cFileSink : public cPartSink
{
public:
    explicit cFileSink(std::string path);
    ~cFileSink() override;
    bool begin(int part) override;
    bool write(const unsigned char* bytes, std::size_t length) override;
    bool end(int part) override;

    static std::string partPath(const std::string& path, int part);

private:
    std::string mPath;
    std::string mTemporary;
    std::FILE* mFile = nullptr;
};

// Parts in memory.
class cMemorySink : public cPartSink
{
public:
    bool begin(int part) override;
    bool write(const unsigned char* bytes, std::size_t length) override;
    bool end(int) override { return true; }

    std::vector<std::vector<unsigned char>> parts;
};

struct sStatistics
{
    std::uint64_t bricks = 0;
    std::uint64_t uniform = 0;
    std::uint64_t raw = 0;
    std::uint64_t zlib = 0;
    std::uint64_t shared = 0; // entries that reuse another's payload
    std::uint64_t payloadBytes = 0;
    int parts = 0;
    std::vector<std::uint64_t> partLengths;
};

class BrickWriter
{
public:
    BrickWriter(eKind kind, const int dimension[3], const float spacing[3], const sOptions& options);
    ~BrickWriter();

    // Packs the volume; false with the reason in error (bad options, a plane that cannot be
    // read, a label above 32767, a payload too large for a part, more than 64 parts).
    bool write(const tPlaneReader& planes, cPartSink& sink, std::string& error);

    const sStatistics& getStatistics() const { return mStatistics; }

private:
    struct sSpill;
    struct sPlaced;

    bool encodeLayers(const tPlaneReader& planes, std::string& error);
    void encodeBrick(const std::vector<std::vector<unsigned char>>& layer, int bx, int by, int bz);
    bool storePayload(std::size_t entry, const std::vector<unsigned char>& payload);
    bool place(std::string& error);
    bool emit(cPartSink& sink, std::string& error);

    eKind mKind;
    int mDimension[3];
    float mSpacing[3];
    sOptions mOptions;
    int mCount[3] = {0, 0, 0};
    std::unique_ptr<sSpill> mSpill;
    std::vector<unsigned char> mIndex; // 16 bytes an entry, offsets filled by place()
    std::vector<std::uint64_t> mSpillAt;     // where each entry's payload is in the spill
    std::vector<std::int64_t> mSharedWith;   // the entry whose payload an entry reuses, or -1
    std::vector<std::uint64_t> mPartLengths;
    std::unordered_multimap<std::uint64_t, std::size_t> mStored; // payload hash -> entry
    sStatistics mStatistics;
    std::string mError;
};

} // namespace volumepack
