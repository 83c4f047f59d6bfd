// Brick files as outside input: header, part table, index and every brick's payload.
//
// The first byte chooses the format (bit 0: colour), how the parts are held (bit 1: read piece
// by piece instead of mapped), whether the checksums are written again before the file is
// opened (bit 2, so that the fuzzer reaches the checks and decoders behind them) and whether
// the rest is split into two parts (bit 3, at the offset in the next two bytes). Every brick
// of an accepted file is decoded, a few slices extracted and planes sampled.

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "IO/Files/cRandomAccessSource.h"
#include "Volume/BrickContainer.h"
#include "Volume/BrickFormat.h"
#include "Volume/BrickReader.h"
#include "Volume/VolumeSampling.h"

using namespace zebImaging::brick;

namespace {

class cUnmapped : public zebIO::cRandomAccessSource
{
public:
    explicit cUnmapped(std::vector<unsigned char> bytes)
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

void reseal(std::vector<unsigned char>& part0)
{
    if (part0.size() < HEADER_LENGTH)
        return;
    const sHeader h = sHeader::read(part0.data());
    const std::uint64_t bricks = std::uint64_t(h.brickCount[0]) * h.brickCount[1] * h.brickCount[2];
    if (h.indexOffset >= HEADER_LENGTH && h.indexOffset <= part0.size() && bricks <= MAXIMUM_BRICKS &&
        ENTRY_LENGTH * bricks <= part0.size() - h.indexOffset) {
        const std::uint64_t end = h.indexOffset + ENTRY_LENGTH * bricks;
        store32(&part0[112], crc32(&part0[HEADER_LENGTH], static_cast<std::size_t>(end - HEADER_LENGTH)));
    }
    store32(&part0[124], crc32(part0.data(), 124));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const unsigned flags = data[0];
    const bool color = (flags & 1) != 0;
    const bool mapped = (flags & 2) == 0;
    std::vector<std::vector<unsigned char>> parts;
    const std::uint8_t* rest = data + 3;
    const std::size_t length = size - 3;
    if ((flags & 8) != 0) {
        const std::size_t cut = std::min<std::size_t>(length, data[1] | static_cast<std::size_t>(data[2]) << 8);
        parts.emplace_back(rest, rest + cut);
        parts.emplace_back(rest + cut, rest + length);
    } else {
        parts.emplace_back(rest, rest + length);
    }
    if ((flags & 4) != 0)
        reseal(parts[0]);

    BrickContainer::sFailure failure;
    auto container = BrickContainer::open(
        color ? BrickContainer::COLOR : BrickContainer::LABELS,
        [&](int k) {
            BrickContainer::sPart part;
            if (k < 0 || k >= static_cast<int>(parts.size()))
                return part;
            part.failure = 0;
            if (mapped)
                part.source = zebIO::cRandomAccessSource::fromBytes(parts[static_cast<std::size_t>(k)]);
            else
                part.source = std::make_shared<cUnmapped>(parts[static_cast<std::size_t>(k)]);
            return part;
        },
        failure);
    if (!container)
        return 0;

    const int dim[3] = {container->dimension(0), container->dimension(1), container->dimension(2)};
    BrickReader reader(std::move(container), 1 << 20);
    const BrickContainer& c = reader.getContainer();
    for (std::size_t e = 0; e < c.entryCount() && e < 4096; ++e)
        reader.decoded(e);

    // Slices whose image stays small.
    const int bytes = color ? 3 : 2;
    for (int axis = 0; axis < 3; ++axis) {
        const zebImaging::sampling::sAxisPlane plane = zebImaging::sampling::axisPlane(axis);
        const long long w = dim[plane.column];
        const long long h = dim[plane.row];
        if (w * h > (1 << 16))
            continue;
        std::vector<unsigned char> image(static_cast<std::size_t>(w * h * bytes));
        extractBrickSlice(reader, axis, dim[axis] / 2, image.data(), static_cast<int>(w), static_cast<int>(h));
        extractBrickSlice(reader, axis, dim[axis] - 1, image.data(), static_cast<int>(w), static_cast<int>(h));
    }

    // An oblique plane across the volume, nearest and blended.
    std::vector<unsigned char> image(32 * 32 * bytes);
    const int offset[3] = {0, 0, 0};
    const float start[3] = {-1.0f, -1.0f, -1.0f};
    const float column[3] = {dim[0] / 30.0f, dim[1] / 70.0f, dim[2] / 50.0f};
    const float row[3] = {dim[0] / 90.0f, dim[1] / 30.0f, dim[2] / 40.0f};
    if (color) {
        ColorBrickSource source(reader);
        zebImaging::sampling::sampleRows(source, dim, offset, image.data(), start, column, row, 32, 0, 32, true);
        zebImaging::sampling::sampleRows(source, dim, offset, image.data(), start, column, row, 32, 0, 32, false);
    } else {
        LabelBrickSource source(reader);
        zebImaging::sampling::sampleRows(source, dim, offset, image.data(), start, column, row, 32, 0, 32, false);
    }
    return 0;
}
