// Brick files as outside input, read as the application reads them: a colour or label volume
// opened through its named input, from plain files or from entries of a zip archive, its
// header, part table and index checked, then slices cut and planes sampled across it.
//
// The first byte chooses the format (bit 0: colour), where the files are (bit 1: entries of a
// zip archive instead of plain files; bit 4: the entries deflated, so that they are read into
// memory, instead of stored), whether the checksums are written again before the file is
// opened (bit 2, so that the fuzzer reaches the checks and decoders behind them) and whether
// the rest is split into two parts (bit 3, at the offset in the next two bytes). With bit 5 the
// files are streams without random access instead (bits 1 and 4 count for nothing), read into
// memory, shaped by the byte after the first (fuzzStreams::shaped: a few bytes a read, another
// size than they hold, failing midway); the two bytes of the split follow it.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Text/cString.h"
#include "FuzzStreams.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "Volume/BrickFormat.h"
#include "Volume/cBrickVolume.h"
#include "demobody/Zip.h"

using namespace zebImaging;
using namespace zebImaging::brick;

namespace {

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

// Has the files by name, each opened as a new shaped stream, never at any offset.
class cShapedStreamProducer : public zebIO::cInputStreamProducer
{
public:
    explicit cShapedStreamProducer(std::uint8_t shape)
        : mShape(shape)
    {
    }
    zebIO::cInputStream* openInputStream(const zebIO::cURI& location) override
    {
        const std::string name = location.getText().toStdString();
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == name)
                return fuzzStreams::shaped(mShape, files[k].data(), files[k].size());
        return nullptr;
    }
    std::vector<std::string> names;
    std::vector<std::vector<unsigned char>> files;

private:
    std::uint8_t mShape;
};

// A folder of this process's own, emptied for every input.
const std::string& scratch()
{
    static const std::string folder = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("zebfuzz-bricks-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Axis-aligned slices whose images stay small, in whole and in two bands; an oblique plane
// across the volume, nearest and blended.
void cut(cVolume* volume)
{
    const zebMath::cDimension3<int>& d = volume->getDimension();
    const int dim[3] = {d.x, d.y, d.z};
    const int bytes = volume->getBytesPerVoxel();
    const int offset[3] = {volume->getOffset().x, volume->getOffset().y, volume->getOffset().z};
    for (int axis = 0; axis < 3; ++axis) {
        const int w = dim[axis == 0 ? 1 : 0];
        const int h = dim[axis == 2 ? 1 : 2];
        if (static_cast<long long>(w) * h > (1 << 16))
            continue;
        std::vector<unsigned char> image(static_cast<std::size_t>(w) * h * bytes);
        // Every slice of a small volume, so that every brick is read; else the middle and the last.
        std::vector<int> slices{dim[axis] / 2, dim[axis] - 1};
        if (static_cast<long long>(w) * h * dim[axis] <= (1 << 18))
            for (int k = 0; k < dim[axis]; ++k)
                slices.push_back(k);
        for (int k : slices) {
            volume->extractSlice(image.data(), axis, offset[axis] + k, w, h);
            volume->extractSliceRows(image.data(), axis, offset[axis] + k, w, h, 0, h / 3);
            volume->extractSliceRows(image.data(), axis, offset[axis] + k, w, h, h / 3, h - h / 3);
        }
    }
    std::vector<unsigned char> image(32 * 32 * static_cast<std::size_t>(bytes));
    const float start[3] = {-1.0f + offset[0], -1.0f + offset[1], -1.0f + offset[2]};
    const float column[3] = {dim[0] / 30.0f, dim[1] / 70.0f, dim[2] / 50.0f};
    const float row[3] = {dim[0] / 90.0f, dim[1] / 30.0f, dim[2] / 40.0f};
    volume->samplePlane(image.data(), start, column, row, 32, 0, 32, true);
    volume->samplePlane(image.data(), start, column, row, 32, 0, 32, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || size > (1 << 22))
        return 0;
    zebCore::cMemoryManager::getInstance();
    const zebCore::cPoolScope pool;
    const unsigned flags = data[0];
    const bool color = (flags & 1) != 0;
    const bool zipped = (flags & 2) != 0;
    const bool deflated = (flags & 16) != 0;
    const bool shaped = (flags & 32) != 0;
    if (shaped && size < 4)
        return 0;
    const std::uint8_t* split = shaped ? data + 2 : data + 1;
    std::vector<std::vector<unsigned char>> parts;
    const std::uint8_t* rest = split + 2;
    const std::size_t length = size - static_cast<std::size_t>(rest - data);
    if ((flags & 8) != 0) {
        const std::size_t at = std::min<std::size_t>(length, split[0] | static_cast<std::size_t>(split[1]) << 8);
        parts.emplace_back(rest, rest + at);
        parts.emplace_back(rest + at, rest + length);
    } else {
        parts.emplace_back(rest, rest + length);
    }
    if ((flags & 4) != 0)
        reseal(parts[0]);

    const std::string folder = scratch();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/volumes");
    const std::string name = color ? "v.c6bv" : "v.vbbv";
    std::vector<demobody::ZipEntry> entries;
    const zebTypes::tPointer<cShapedStreamProducer> streams(shaped ? new cShapedStreamProducer(data[1]) : nullptr);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string file = k == 0 ? name : name + "." + std::to_string(k);
        if (shaped) {
            streams->names.push_back(file);
            streams->files.push_back(parts[k]);
        } else if (zipped)
            entries.push_back(demobody::ZipEntry{file, parts[k], !deflated});
        else
            writeFile(folder + "/volumes/" + file, parts[k]);
    }
    if (zipped && !shaped)
        writeFile(folder + "/volumes.zip", demobody::makeZip(entries, 1));

    zebTypes::tPointer<cBrickVolume> volume(color ? static_cast<cBrickVolume*>(new cColor6BitVolume())
                                                  : static_cast<cBrickVolume*>(new cMBVVolume()));
    if (shaped) {
        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY, streams.get());
    } else {
        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY,
                                 new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder + "/"))));
        volume->setPropertyValue(cNamedVolumeInput::DATA_DIRECTORY_PROPERTY,
                                 new zebCore::cString(zipped ? "volumes.zip" : "volumes"));
    }
    volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(name));
    const zebMath::cPoint3<int> offset(1, -2, 3);
    volume->setOffset(&offset);
    if (volume->readHeader())
        cut(volume.get());
    return 0;
}
