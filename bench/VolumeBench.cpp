// Volume reading against its limits, in one run on a synthetic 512 x 304 x 475 volume made here:
// - oblique 512 x 512 planes (a colour plane and a label plane each time), nearest and
//   trilinear, on 1 and 4 threads, from "fast" and "small" brick files, against a plain scalar
//   loop over the raw voxel arrays of the same volume;
// - whole axial, coronal and sagittal faces, against memcpy of the same number of bytes.
// The brick files are written to a scratch folder and read through their named inputs, as the
// application reads them (positioned reads into the decoded-brick cache, the page cache warm).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BrickWriter.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Volume/cBrickVolume.h"
#include "support/Peers.h"

namespace volumeBenchFile {

using namespace zebImaging;

namespace {

constexpr int X = 512;
constexpr int Y = 304;
constexpr int Z = 475;
constexpr int SIDE = 512;

std::uint32_t hash(std::uint32_t a)
{
    a ^= a >> 16;
    a *= 0x7feb352d;
    a ^= a >> 15;
    a *= 0x846ca68b;
    a ^= a >> 16;
    return a;
}

// A body-like volume: an ellipsoid of smooth colour with fine texture and labelled regions,
// black and 0 outside (so that the bricks outside are uniform, as in the real data).
struct sSynthetic
{
    std::vector<unsigned char> color; // RGB
    std::vector<std::uint16_t> labels;
    std::string folder;
    zebTypes::tPointer<cColor6BitVolume> colorVolume[2]; // fast, small
    zebTypes::tPointer<cMBVVolume> labelVolume[2];

    sSynthetic()
    {
        color.assign(static_cast<std::size_t>(X) * Y * Z * 3, 0);
        labels.assign(static_cast<std::size_t>(X) * Y * Z, 0);
        for (int z = 0; z < Z; ++z)
            for (int y = 0; y < Y; ++y)
                for (int x = 0; x < X; ++x) {
                    const float u = (x - X / 2.0f) / (X * 0.42f);
                    const float v = (y - Y / 2.0f) / (Y * 0.45f);
                    const float w = (z - Z / 2.0f) / (Z * 0.48f);
                    if (u * u + v * v + w * w > 1.0f)
                        continue;
                    const std::size_t i = (static_cast<std::size_t>(z) * Y + y) * X + x;
                    const std::uint32_t n = hash(static_cast<std::uint32_t>(i)) & 7;
                    color[3 * i] = static_cast<unsigned char>(120 + 60 * std::sin(x * 0.02f) + n);
                    color[3 * i + 1] = static_cast<unsigned char>(90 + 50 * std::cos(y * 0.03f + z * 0.01f) + n);
                    color[3 * i + 2] = static_cast<unsigned char>(70 + 40 * std::sin(z * 0.025f) + n);
                    labels[i] = static_cast<std::uint16_t>(1 + ((x / 23) * 7 + (y / 19) * 13 + (z / 17) * 3) % 500);
                }
        folder = benchPeers::makeScratchFolder();
        const char* profiles[2] = {"fast", "small"};
        for (int p = 0; p < 2; ++p) {
            write("color-" + std::string(profiles[p]), true, p == 1);
            write("labels-" + std::string(profiles[p]), false, p == 1);
            colorVolume[p] = new cColor6BitVolume();
            labelVolume[p] = new cMBVVolume();
            open(colorVolume[p].get(), "color-" + std::string(profiles[p]));
            open(labelVolume[p].get(), "labels-" + std::string(profiles[p]));
        }
    }
    ~sSynthetic()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void write(const std::string& name, bool isColor, bool small)
    {
        volumepack::sOptions options;
        options.profile = small ? volumepack::eProfile::SMALL : volumepack::eProfile::FAST;
        const int dim[3] = {X, Y, Z};
        const float spacing[3] = {1, 1, 1};
        volumepack::BrickWriter writer(isColor ? volumepack::eKind::COLOR : volumepack::eKind::LABELS, dim, spacing,
                                       options);
        volumepack::cFileSink sink(folder + "/" + name);
        std::string error;
        writer.write(
            [&](int z, std::vector<unsigned char>& plane, std::string&) {
                const std::size_t n = static_cast<std::size_t>(X) * Y;
                if (isColor)
                    plane.assign(color.begin() + static_cast<long>(3 * n * z), color.begin() + static_cast<long>(3 * n * (z + 1)));
                else
                    plane.assign(reinterpret_cast<const unsigned char*>(labels.data() + n * z),
                                 reinterpret_cast<const unsigned char*>(labels.data() + n * (z + 1)));
                return true;
            },
            sink, error);
    }

    void open(cVolume* volume, const std::string& name)
    {
        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY,
                                 new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder + "/"))));
        volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(name));
        volume->readHeader();
    }
};

sSynthetic& synthetic()
{
    static sSynthetic* s = [] {
        zebCore::cMemoryManager::getInstance();
        return new sSynthetic();
    }();
    return *s;
}

// An oblique plane through the middle of the volume, one voxel a pixel.
struct sPlane
{
    float start[3];
    float column[3];
    float row[3];
};

sPlane plane()
{
    const float a = 0.5f;
    const float b = 0.4f;
    const float column[3] = {std::cos(a), std::sin(a), 0.0f};
    const float row[3] = {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)};
    sPlane p;
    for (int k = 0; k < 3; ++k) {
        p.column[k] = column[k];
        p.row[k] = row[k];
    }
    const float centre[3] = {X / 2.0f, Y / 2.0f, Z / 2.0f};
    for (int k = 0; k < 3; ++k)
        p.start[k] = centre[k] - SIDE / 2.0f * (column[k] + row[k]);
    return p;
}

// Splits the rows into bands and runs each on a thread of its own (on this one for one band).
template <class F>
void inBands(int threads, F&& cut)
{
    if (threads == 1) {
        cut(0, SIDE);
        return;
    }
    std::vector<std::thread> workers;
    const int band = SIDE / threads;
    for (int i = 0; i < threads; ++i) {
        const int first = i * band;
        const int count = i == threads - 1 ? SIDE - first : band;
        workers.emplace_back([&, first, count] { cut(first, count); });
    }
    for (std::thread& t : workers)
        t.join();
}

// The plain reference: a scalar loop over the raw arrays.
template <int BYTES>
void referenceRows(const unsigned char* voxels, unsigned char* out, const sPlane& p, int first, int count,
                   bool interpolate)
{
    const int dim[3] = {X, Y, Z};
    for (int r = first; r < first + count; ++r)
        for (int c = 0; c < SIDE; ++c) {
            float q[3];
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                q[k] = p.start[k] + r * p.row[k] + c * p.column[k];
                inside = inside && q[k] >= -0.5f && q[k] < dim[k] - 0.5f;
            }
            if (!inside)
                continue;
            unsigned char* d = out + (static_cast<std::size_t>(r) * SIDE + c) * BYTES;
            if (!interpolate) {
                const std::size_t i = (static_cast<std::size_t>(static_cast<int>(q[2] + 0.5f)) * Y +
                                       static_cast<int>(q[1] + 0.5f)) * X + static_cast<int>(q[0] + 0.5f);
                for (int k = 0; k < BYTES; ++k)
                    d[k] = voxels[i * BYTES + k];
                continue;
            }
            int i0[3], i1[3];
            float f[3];
            for (int k = 0; k < 3; ++k) {
                const int below = static_cast<int>(std::floor(q[k]));
                f[k] = q[k] - below;
                i0[k] = std::max(below, 0);
                i1[k] = std::min(below + 1, dim[k] - 1);
            }
            for (int k = 0; k < BYTES; ++k) {
                auto v = [&](int x, int y, int z) {
                    return static_cast<float>(voxels[((static_cast<std::size_t>(z) * Y + y) * X + x) * BYTES + k]);
                };
                const float x00 = v(i0[0], i0[1], i0[2]) + f[0] * (v(i1[0], i0[1], i0[2]) - v(i0[0], i0[1], i0[2]));
                const float x01 = v(i0[0], i1[1], i0[2]) + f[0] * (v(i1[0], i1[1], i0[2]) - v(i0[0], i1[1], i0[2]));
                const float x10 = v(i0[0], i0[1], i1[2]) + f[0] * (v(i1[0], i0[1], i1[2]) - v(i0[0], i0[1], i1[2]));
                const float x11 = v(i0[0], i1[1], i1[2]) + f[0] * (v(i1[0], i1[1], i1[2]) - v(i0[0], i1[1], i1[2]));
                const float y0 = x00 + f[1] * (x01 - x00);
                const float y1 = x10 + f[1] * (x11 - x10);
                d[k] = static_cast<unsigned char>(std::clamp(y0 + f[2] * (y1 - y0) + 0.5f, 0.0f, 255.0f));
            }
        }
}

constexpr std::size_t PLANE_BYTES = static_cast<std::size_t>(SIDE) * SIDE * (3 + 2);

// Arguments: profile (0 fast, 1 small), interpolate, threads.
void BM_ObliqueBricks(benchmark::State& state)
{
    sSynthetic& s = synthetic();
    const int profile = static_cast<int>(state.range(0));
    const bool interpolate = state.range(1) != 0;
    const int threads = static_cast<int>(state.range(2));
    cVolume* color = s.colorVolume[profile].get();
    cVolume* labels = s.labelVolume[profile].get();
    const sPlane p = plane();
    std::vector<unsigned char> colorImage(SIDE * SIDE * 3);
    std::vector<unsigned char> labelImage(SIDE * SIDE * 2);
    // Warm: the bricks of the plane decoded once before the timing.
    color->samplePlane(colorImage.data(), p.start, p.column, p.row, SIDE, 0, SIDE, interpolate);
    labels->samplePlane(labelImage.data(), p.start, p.column, p.row, SIDE, 0, SIDE, false);
    for (auto _ : state) {
        inBands(threads, [&](int first, int count) {
            float start[3];
            for (int k = 0; k < 3; ++k)
                start[k] = p.start[k] + first * p.row[k];
            color->samplePlane(colorImage.data(), start, p.column, p.row, SIDE, first, count, interpolate);
            labels->samplePlane(labelImage.data(), start, p.column, p.row, SIDE, first, count, false);
        });
        benchmark::DoNotOptimize(colorImage.data());
        benchmark::DoNotOptimize(labelImage.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * PLANE_BYTES));
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}
BENCHMARK(BM_ObliqueBricks)
    ->ArgNames({"small", "trilinear", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: interpolate, threads.
void BM_ObliqueRawReference(benchmark::State& state)
{
    sSynthetic& s = synthetic();
    const bool interpolate = state.range(0) != 0;
    const int threads = static_cast<int>(state.range(1));
    const sPlane p = plane();
    std::vector<unsigned char> colorImage(SIDE * SIDE * 3);
    std::vector<unsigned char> labelImage(SIDE * SIDE * 2);
    for (auto _ : state) {
        inBands(threads, [&](int first, int count) {
            referenceRows<3>(s.color.data(), colorImage.data(), p, first, count, interpolate);
            referenceRows<2>(reinterpret_cast<const unsigned char*>(s.labels.data()), labelImage.data(), p, first, count,
                             false);
        });
        benchmark::DoNotOptimize(colorImage.data());
        benchmark::DoNotOptimize(labelImage.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * PLANE_BYTES));
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}
BENCHMARK(BM_ObliqueRawReference)
    ->ArgNames({"trilinear", "threads"})
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Whole faces: axis 2 axial (512 x 304), 1 coronal (512 x 475), 0 sagittal (304 x 475).
// Arguments: axis, profile, labels, browse (each time the next slice of 64 around the middle,
// as stepping through slices does, rather than the same one again).
void BM_ExtractFace(benchmark::State& state)
{
    sSynthetic& s = synthetic();
    const int axis = static_cast<int>(state.range(0));
    const int profile = static_cast<int>(state.range(1));
    const bool labels = state.range(2) != 0;
    cVolume* volume = labels ? static_cast<cVolume*>(s.labelVolume[profile].get()) : s.colorVolume[profile].get();
    const int w = axis == 0 ? Y : X;
    const int h = axis == 2 ? Y : Z;
    const bool browse = state.range(3) != 0;
    const int middle = (axis == 0 ? X : axis == 1 ? Y : Z) / 2;
    const std::size_t bytes = static_cast<std::size_t>(w) * h * (labels ? 2 : 3);
    std::vector<unsigned char> image(bytes);
    volume->extractSlice(image.data(), axis, middle, w, h);
    int step = 0;
    for (auto _ : state) {
        const int slice = browse ? middle - 32 + (step++ & 63) : middle;
        volume->extractSlice(image.data(), axis, slice, w, h);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}
BENCHMARK(BM_ExtractFace)
    ->ArgNames({"axis", "small", "labels", "browse"})
    ->ArgsProduct({{2, 1, 0}, {0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The memory-bandwidth limit: memcpy of as many bytes as each face holds, from the raw array:
// the same bytes again (from the caches), or cold (each time the next block of the array, from
// memory). Arguments: axis, labels, cold.
void BM_ExtractFaceMemcpy(benchmark::State& state)
{
    sSynthetic& s = synthetic();
    const int axis = static_cast<int>(state.range(0));
    const bool labels = state.range(1) != 0;
    const bool cold = state.range(2) != 0;
    const int w = axis == 0 ? Y : X;
    const int h = axis == 2 ? Y : Z;
    const std::size_t bytes = static_cast<std::size_t>(w) * h * (labels ? 2 : 3);
    const unsigned char* base = labels ? reinterpret_cast<const unsigned char*>(s.labels.data()) : s.color.data();
    const std::size_t total = labels ? s.labels.size() * 2 : s.color.size();
    const std::size_t blocks = total / bytes;
    std::vector<unsigned char> image(bytes);
    std::size_t block = blocks / 2;
    for (auto _ : state) {
        const unsigned char* from = base + bytes * block;
        if (cold)
            block = (block + 1) % blocks;
        std::memcpy(image.data(), from, bytes);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}
BENCHMARK(BM_ExtractFaceMemcpy)
    ->ArgNames({"axis", "labels", "cold"})
    ->ArgsProduct({{2, 1, 0}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace volumeBenchFile
