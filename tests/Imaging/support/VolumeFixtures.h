#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BrickWriter.h"
#include "IO/Files/cRandomAccessSource.h"
#include "Volume/BrickContainer.h"
#include "Volume/BrickFormat.h"

// Volumes made in test code, packed by the brick writer and opened again.
namespace volumeFixtures {

// A volume as plain voxels, x fastest, then y, then z: RGB bytes or 16-bit labels.
struct sVolume
{
    int dim[3] = {0, 0, 0};
    bool color = true;
    std::vector<unsigned char> voxels;

    int bytes() const { return color ? 3 : 2; }
    std::size_t index(int x, int y, int z) const
    {
        return ((static_cast<std::size_t>(z) * dim[1] + y) * dim[0] + x) * bytes();
    }
    unsigned char* at(int x, int y, int z) { return voxels.data() + index(x, y, z); }
    const unsigned char* at(int x, int y, int z) const { return voxels.data() + index(x, y, z); }
    std::uint16_t label(int x, int y, int z) const
    {
        std::uint16_t v;
        std::memcpy(&v, at(x, y, z), 2);
        return v;
    }
};

inline std::uint32_t noise(std::uint32_t a)
{
    a ^= a >> 16;
    a *= 0x7feb352d;
    a ^= a >> 15;
    a *= 0x846ca68b;
    a ^= a >> 16;
    return a;
}

// Three kinds of bricks along x (at B = 8): black (uniform), noise (which zlib cannot pack)
// and a smooth gradient (which it can).
inline sVolume makeColor(int dx, int dy, int dz)
{
    sVolume v;
    v.dim[0] = dx;
    v.dim[1] = dy;
    v.dim[2] = dz;
    v.color = true;
    v.voxels.assign(static_cast<std::size_t>(dx) * dy * dz * 3, 0);
    for (int z = 0; z < dz; ++z)
        for (int y = 0; y < dy; ++y)
            for (int x = 0; x < dx; ++x) {
                unsigned char* p = v.at(x, y, z);
                if (x < 8)
                    continue;
                if (x >= 16) {
                    p[0] = static_cast<unsigned char>(20 + 8 * (x - 8));
                    p[1] = static_cast<unsigned char>(30 + 4 * y);
                    p[2] = static_cast<unsigned char>(200 - 6 * z);
                } else {
                    const std::uint32_t r = noise(static_cast<std::uint32_t>(x + 97 * y + 9973 * z));
                    p[0] = static_cast<unsigned char>(r);
                    p[1] = static_cast<unsigned char>(r >> 8);
                    p[2] = static_cast<unsigned char>(r >> 16);
                }
            }
    return v;
}

// Labels: background 0, then many small structures, then a few large ones.
inline sVolume makeLabels(int dx, int dy, int dz)
{
    sVolume v;
    v.dim[0] = dx;
    v.dim[1] = dy;
    v.dim[2] = dz;
    v.color = false;
    v.voxels.assign(static_cast<std::size_t>(dx) * dy * dz * 2, 0);
    for (int z = 0; z < dz; ++z)
        for (int y = 0; y < dy; ++y)
            for (int x = 0; x < dx; ++x) {
                std::uint16_t label = 0;
                if (x >= 16)
                    label = static_cast<std::uint16_t>(100 + y / 4);
                else if (x >= 8)
                    label = static_cast<std::uint16_t>(1 + noise(static_cast<std::uint32_t>(x * 31 + y * 1013 + z * 7)) % 32767);
                std::memcpy(v.at(x, y, z), &label, 2);
            }
    return v;
}

inline volumepack::tPlaneReader planesOf(const sVolume& v)
{
    return [&v](int z, std::vector<unsigned char>& plane, std::string&) {
        const std::size_t size = static_cast<std::size_t>(v.dim[0]) * v.dim[1] * v.bytes();
        plane.assign(v.voxels.begin() + static_cast<long>(size * z), v.voxels.begin() + static_cast<long>(size * (z + 1)));
        return true;
    };
}

// Packs the volume into parts in memory.
inline std::vector<std::vector<unsigned char>> pack(const sVolume& v, volumepack::sOptions options,
                                                    volumepack::sStatistics* statistics = nullptr)
{
    options.inMemory = true;
    const float spacing[3] = {0.5f, 0.5f, 1.5f};
    volumepack::BrickWriter writer(v.color ? volumepack::eKind::COLOR : volumepack::eKind::LABELS, v.dim, spacing,
                                   options);
    volumepack::cMemorySink sink;
    std::string error;
    if (!writer.write(planesOf(v), sink, error))
        return {};
    if (statistics != nullptr)
        *statistics = writer.getStatistics();
    return sink.parts;
}

// A source over bytes that cannot be mapped: every read goes through readAt.
class cUnmappedSource : public zebIO::cRandomAccessSource
{
public:
    explicit cUnmappedSource(std::vector<unsigned char> bytes)
        : mBytes(std::move(bytes))
    {
    }
    std::uint64_t size() const override { return mBytes.size(); }
    bool readAt(std::uint64_t offset, void* dst, std::size_t n) const override
    {
        if (!inside(offset, n, mBytes.size()))
            return false;
        std::memcpy(dst, mBytes.data() + offset, n);
        return true;
    }

private:
    std::vector<unsigned char> mBytes;
};

// Opens parts in memory as a brick container, mapped or read piece by piece.
inline std::unique_ptr<zebImaging::brick::BrickContainer> open(const std::vector<std::vector<unsigned char>>& parts,
                                                               bool color, bool mapped,
                                                               zebImaging::brick::BrickContainer::sFailure& failure)
{
    using zebImaging::brick::BrickContainer;
    return BrickContainer::open(
        color ? BrickContainer::COLOR : BrickContainer::LABELS,
        [&](int k) {
            BrickContainer::sPart part;
            if (k < 0 || k >= static_cast<int>(parts.size()))
                return part;
            if (mapped)
                part.source = zebIO::cRandomAccessSource::fromBytes(parts[static_cast<std::size_t>(k)]);
            else
                part.source = std::make_shared<cUnmappedSource>(parts[static_cast<std::size_t>(k)]);
            part.failure = 0;
            return part;
        },
        failure);
}

// The colour a voxel reads back as: 6 bits a component, widened again.
inline void roundTrip(const unsigned char* rgb, unsigned char* out)
{
    for (int k = 0; k < 3; ++k)
        out[k] = zebImaging::brick::widen6(zebImaging::brick::quantize6(rgb[k]));
}

} // namespace volumeFixtures
