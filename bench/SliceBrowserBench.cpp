// The slice browser's cuts against their peers, in one run, on volumes made here: a 512 x 304 x
// 475 colour and label body and a 1024 x 608 x 950 label body, written as brick files and read
// as the application reads them.
// - Side by side with vtkImageReslice where VTK is there (BM_PeerOblique*, BM_PeerAxis*: the same
//   voxels of the 512 body, the same planes, the same number of threads): oblique 512 x 512 and
//   1024 x 1024 colour slices (nearest and trilinear) and label slices (nearest: labels are
//   never blended) through the browser's oblique slicer with 1 or 4 workers; axial, coronal and
//   sagittal slices (the sagittal one mirrored, as the browser shows it) through its axis
//   slicer with 4 workers, or the volume's own extraction on the calling thread for 1. Compare
//   the times of a case of ours with the same case of the peer.
// - Oblique colour and label pairs through the oblique slicer with its 4 workers, against a plain
//   single-threaded loop over the raw voxel arrays.
// - Axial, coronal and sagittal slices as the browser cuts them (its axis slicer's 4 workers,
//   each a band of the volume's extraction, then the sagittal mirror) and on one thread,
//   against memcpy of the same number of bytes.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BrickWriter.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"
#include "Imaging/Images/cImageFactory.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cNamedVolumeInput.h"
#include "support/Peers.h"

#ifdef ZEB_HAVE_VTK
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkSmartPointer.h>
#endif

namespace sliceBrowserBenchFile {

using namespace zebImaging;

namespace {

std::uint32_t mix(std::uint32_t a)
{
    a ^= a >> 15;
    a *= 0x2c1b3c6d;
    a ^= a >> 12;
    a *= 0x297a2d39;
    a ^= a >> 15;
    return a;
}

// A body: nested ellipsoids of tissue with texture, labelled in shells and lobes, black and 0
// around it.
struct sBody
{
    int dim[3];
    bool withColor;
    std::vector<unsigned char> color; // RGB, x fastest
    std::vector<std::uint16_t> labels;
    zebTypes::tPointer<cVolume> colorVolume;
    zebTypes::tPointer<cVolume> labelVolume;

    sBody(int x, int y, int z, bool makeColor, const std::string& folder, const std::string& name)
        : dim{x, y, z}
        , withColor(makeColor)
    {
        const std::size_t count = static_cast<std::size_t>(x) * y * z;
        labels.assign(count, 0);
        if (makeColor)
            color.assign(count * 3, 0);
        for (int k = 0; k < z; ++k)
            for (int j = 0; j < y; ++j)
                for (int i = 0; i < x; ++i) {
                    const float u = (i - x * 0.5f) / (x * 0.44f);
                    const float v = (j - y * 0.5f) / (y * 0.46f);
                    const float w = (k - z * 0.5f) / (z * 0.49f);
                    const float r = u * u + v * v + w * w;
                    if (r > 1.0f)
                        continue;
                    const std::size_t at = (static_cast<std::size_t>(k) * y + j) * x + i;
                    const int shell = static_cast<int>(r * 6.0f);
                    const int lobe = (i * 5 / x) + 5 * (j * 3 / y) + 15 * (k * 7 / z);
                    labels[at] = static_cast<std::uint16_t>(1 + shell * 105 + lobe);
                    if (makeColor) {
                        const std::uint32_t n = mix(static_cast<std::uint32_t>(at)) & 15;
                        color[3 * at] = static_cast<unsigned char>(150 + 40 * std::sin(i * 0.05f) + n);
                        color[3 * at + 1] = static_cast<unsigned char>(80 + 30 * std::cos(j * 0.04f + k * 0.02f) + n);
                        color[3 * at + 2] = static_cast<unsigned char>(60 + 25 * shell + n);
                    }
                }
        if (makeColor)
            colorVolume = write(folder, name + "-color", true);
        labelVolume = write(folder, name + "-labels", false);
    }

    cVolume* write(const std::string& folder, const std::string& name, bool isColor)
    {
        const float spacing[3] = {1, 1, 1};
        volumepack::BrickWriter writer(isColor ? volumepack::eKind::COLOR : volumepack::eKind::LABELS, dim, spacing,
                                       volumepack::sOptions());
        volumepack::cFileSink sink(folder + "/" + name);
        std::string error;
        const std::size_t plane = static_cast<std::size_t>(dim[0]) * dim[1];
        writer.write(
            [&](int z, std::vector<unsigned char>& out, std::string&) {
                if (isColor)
                    out.assign(color.begin() + static_cast<long>(3 * plane * z),
                               color.begin() + static_cast<long>(3 * plane * (z + 1)));
                else
                    out.assign(reinterpret_cast<const unsigned char*>(labels.data() + plane * z),
                               reinterpret_cast<const unsigned char*>(labels.data() + plane * (z + 1)));
                return true;
            },
            sink, error);
        cVolume* volume = isColor ? static_cast<cVolume*>(new cColor6BitVolume()) : static_cast<cVolume*>(new cMBVVolume());
        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY,
                                 new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder + "/"))));
        volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(name));
        volume->readHeader();
        return volume;
    }
};

// Each body is made the first time a case asks for it (the large one takes 1.2 GB of raw
// labels and as much of files), in a scratch folder removed at exit.
struct sScratch
{
    std::string folder = benchPeers::makeScratchFolder();
    ~sScratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const std::string& scratchFolder()
{
    static sScratch scratch;
    return scratch.folder;
}

sBody& smallBody()
{
    static sBody* made = [] {
        zebCore::cMemoryManager::getInstance();
        return new sBody(512, 304, 475, true, scratchFolder(), "body");
    }();
    return *made;
}

sBody& largeBody()
{
    static sBody* made = [] {
        zebCore::cMemoryManager::getInstance();
        return new sBody(1024, 608, 950, false, scratchFolder(), "large");
    }();
    return *made;
}

sBody& bodyOf(std::int64_t large)
{
    return large != 0 ? largeBody() : smallBody();
}

// Slices per second beside the time (an oblique colour and label pair counts as one).
void countSlices(benchmark::State& state)
{
    state.counters["slices/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The processor time of the whole process (every thread), in seconds.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs cut once per iteration and adds the processor time of all threads per slice in
// milliseconds ("cpu_ms"): on a loaded machine the wall time of a case with several threads
// waits for the scheduler, while this tells the work done.
template <class Cut>
void timeSlices(benchmark::State& state, Cut cut)
{
    cut();
    const double before = processSeconds();
    for (auto _ : state)
        cut();
    const double spent = processSeconds() - before;
    state.counters["cpu_ms"] = spent * 1e3 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    countSlices(state);
}

enum
{
    COLOR,
    LABELS,
    LARGE_LABELS
};

// The oblique cases: the 512 body at 512 and 1024 pixels a side, the 1024 body at 1024.
void obliqueCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"large", "side"})->Args({0, 512})->Args({0, 1024})->Args({1, 1024});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The axis-aligned cases: axial, coronal and sagittal of the 512 body's colour and labels and
// of the 1024 body's labels.
void axisCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"axis", "kind"})->ArgsProduct({{2, 1, 0}, {COLOR, LABELS, LARGE_LABELS}});
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
}

// The width and height of the slice of an axis (y, z sagittal; x, z coronal; x, y axial).
zebMath::cDimension2<int> sliceSize(const sBody& body, int axis)
{
    return zebMath::cDimension2<int>(body.dim[axis == 0 ? 1 : 0], body.dim[axis == 2 ? 1 : 2]);
}

// An oblique plane through the middle of a body, turned about two axes, one voxel a pixel: the
// transform of a bounded plane (u and v in its first two columns, the origin in its fourth).
zebMath::Matrix4<float> obliquePlane(const sBody& body, int side)
{
    const float a = 0.5f;
    const float b = 0.4f;
    const float u[3] = {std::cos(a), std::sin(a), 0.0f};
    const float v[3] = {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)};
    zebMath::Matrix4<float> m;
    for (int k = 0; k < 3; ++k) {
        m.m[4 * k] = u[k];
        m.m[4 * k + 1] = v[k];
        m.m[4 * k + 2] = u[(k + 1) % 3] * v[(k + 2) % 3] - u[(k + 2) % 3] * v[(k + 1) % 3];
        m.m[4 * k + 3] = body.dim[k] * 0.5f - side * 0.5f * (u[k] + v[k]);
    }
    return m;
}

// The plain reference: one thread, one pixel at a time, straight from the raw arrays.
void referenceCut(const sBody& body, const zebMath::Matrix4<float>& m, int side, unsigned char* color,
                  unsigned char* labels)
{
    const int* dim = body.dim;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            float q[3];
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                q[k] = m.m[4 * k + 3] + r * m.m[4 * k + 1] + c * m.m[4 * k];
                inside = inside && q[k] >= -0.5f && q[k] < dim[k] - 0.5f;
            }
            if (!inside)
                continue;
            const std::size_t pixel = static_cast<std::size_t>(r) * side + c;
            const std::size_t nearest = (static_cast<std::size_t>(std::floor(q[2] + 0.5f)) * dim[1] +
                                         static_cast<std::size_t>(std::floor(q[1] + 0.5f))) * dim[0] +
                                        static_cast<std::size_t>(std::floor(q[0] + 0.5f));
            std::memcpy(labels + 2 * pixel, &body.labels[nearest], 2);
            if (color == nullptr)
                continue;
            int i0[3];
            int i1[3];
            float f[3];
            for (int k = 0; k < 3; ++k) {
                const float below = std::floor(q[k]);
                f[k] = q[k] - below;
                i0[k] = std::max(static_cast<int>(below), 0);
                i1[k] = std::min(static_cast<int>(below) + 1, dim[k] - 1);
            }
            for (int ch = 0; ch < 3; ++ch) {
                float sum = 0.0f;
                for (int corner = 0; corner < 8; ++corner) {
                    const int x = corner & 1 ? i1[0] : i0[0];
                    const int y = corner & 2 ? i1[1] : i0[1];
                    const int z = corner & 4 ? i1[2] : i0[2];
                    const float w = (corner & 1 ? f[0] : 1 - f[0]) * (corner & 2 ? f[1] : 1 - f[1]) *
                                    (corner & 4 ? f[2] : 1 - f[2]);
                    sum += w * body.color[3 * ((static_cast<std::size_t>(z) * dim[1] + y) * dim[0] + x) + ch];
                }
                color[3 * pixel + ch] = static_cast<unsigned char>(std::min(sum + 0.5f, 255.0f));
            }
        }
}

// Arguments: body (0 the 512 body, colour and labels; 1 the 1024 body, labels), side.
void BM_ObliqueSlicer(benchmark::State& state)
{
    sBody& body = bodyOf(state.range(0));
    const int side = static_cast<int>(state.range(1));
    const zebMath::Matrix4<float> plane = obliquePlane(body, side);
    zebTypes::tPointer<cDefaultImageFactory<unsigned char>> bytes(new cDefaultImageFactory<unsigned char>());
    zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
    zebTypes::tPointer<cImage<unsigned char>> color(bytes->createImage(cColorSpace::RGB_COLOR_SPACE.get(), side, side));
    zebTypes::tPointer<cImage<short>> labels(shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), side, side));
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser::cObliqueSlicer> slicer(
        new cThreadedVolumeDatasetBrowser::cObliqueSlicer(4));
    const auto cut = [&] {
        if (body.colorVolume) {
            slicer->setup(body.colorVolume.get(), color.get(), color->getBytes(), plane, true);
            slicer->run();
        }
        slicer->setup(body.labelVolume.get(), labels.get(), labels->getBytes(), plane, false);
        slicer->run();
    };
    cut(); // warm: the bricks of the plane decoded once
    for (auto _ : state) {
        cut();
        benchmark::DoNotOptimize(color->getBytes());
        benchmark::DoNotOptimize(labels->getBytes());
    }
    countSlices(state);
}

void BM_ObliqueReferenceLoop(benchmark::State& state)
{
    sBody& body = bodyOf(state.range(0));
    const int side = static_cast<int>(state.range(1));
    const zebMath::Matrix4<float> plane = obliquePlane(body, side);
    std::vector<unsigned char> color(body.withColor ? static_cast<std::size_t>(side) * side * 3 : 0);
    std::vector<unsigned char> labels(static_cast<std::size_t>(side) * side * 2);
    for (auto _ : state) {
        std::fill(color.begin(), color.end(), 0);
        std::fill(labels.begin(), labels.end(), 0);
        referenceCut(body, plane, side, body.withColor ? color.data() : nullptr, labels.data());
        benchmark::DoNotOptimize(color.data());
        benchmark::DoNotOptimize(labels.data());
    }
    countSlices(state);
}

// --- Side by side with vtkImageReslice ------------------------------------------------------

enum
{
    PEER_OURS,
    PEER_VTK
};

// Oblique cases: kind (colour, labels), side, trilinear (colour only), threads.
void peerObliqueCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"labels", "side", "trilinear", "threads"});
    for (int labels : {0, 1})
        for (int side : {512, 1024})
            for (int trilinear : {0, 1})
                for (int threads : {1, 4})
                    if (!(labels != 0 && trilinear != 0))
                        b->Args({labels, side, trilinear, threads});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Axis cases: axis (2 axial, 1 coronal, 0 sagittal), kind (colour, labels), threads.
void peerAxisCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"axis", "labels", "threads"})->ArgsProduct({{2, 1, 0}, {0, 1}, {1, 4}});
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
}

// The arguments of an oblique case.
struct sObliqueCase
{
    bool labels;
    int side;
    bool trilinear;
    int threads;
};

sObliqueCase obliqueCase(const benchmark::State& state)
{
    return {state.range(0) != 0, static_cast<int>(state.range(1)), state.range(2) != 0,
            static_cast<int>(state.range(3))};
}

// The arguments of an axis case.
struct sAxisCase
{
    int axis;
    bool labels;
    int threads;
};

sAxisCase axisCase(const benchmark::State& state)
{
    return {static_cast<int>(state.range(0)), state.range(1) != 0, static_cast<int>(state.range(2))};
}

void BM_PeerObliqueOurs(benchmark::State& state)
{
    sBody& body = smallBody();
    const auto [labels, side, trilinear, threads] = obliqueCase(state);
    const zebMath::Matrix4<float> plane = obliquePlane(body, side);
    zebTypes::tPointer<cDefaultImageFactory<unsigned char>> bytes(new cDefaultImageFactory<unsigned char>());
    zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
    zebTypes::tPointer<cImageBase> image;
    if (labels)
        image = shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), side, side);
    else
        image = bytes->createImage(cColorSpace::RGB_COLOR_SPACE.get(), side, side);
    unsigned char* destination = labels ? static_cast<cImage<short>*>(image.get())->getBytes()
                                        : static_cast<cImage<unsigned char>*>(image.get())->getBytes();
    cVolume* volume = labels ? body.labelVolume.get() : body.colorVolume.get();
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser::cObliqueSlicer> slicer(
        new cThreadedVolumeDatasetBrowser::cObliqueSlicer(static_cast<unsigned char>(threads)));
    timeSlices(state, [&] {
        slicer->setup(volume, image.get(), destination, plane, trilinear);
        slicer->run();
        benchmark::DoNotOptimize(destination);
    });
}
BENCHMARK(BM_PeerObliqueOurs)->Apply(peerObliqueCases);

void axisSliceAsTheBrowserCuts(benchmark::State& state, int workers);

// The middle slice of an axis as the browser cuts it (mirrored for sagittal): 4 threads, its
// axis slicer's workers; 1 thread, the volume's own extraction on the calling thread, as the
// peer's single thread runs on the calling thread.
void BM_PeerAxisOurs(benchmark::State& state)
{
    const int threads = axisCase(state).threads;
    axisSliceAsTheBrowserCuts(state, threads > 1 ? threads : 0);
}
BENCHMARK(BM_PeerAxisOurs)->Apply(peerAxisCases);

#ifdef ZEB_HAVE_VTK
// The 512 body's raw voxels as VTK images (spacing 1, origin 0: voxel centres on integers, as
// in the volumes' index space).
vtkImageData* peerImage(bool labels)
{
    static vtkImageData* made[2] = {nullptr, nullptr};
    vtkImageData*& image = made[labels ? 1 : 0];
    if (image == nullptr) {
        const sBody& body = smallBody();
        image = vtkImageData::New();
        image->SetDimensions(body.dim[0], body.dim[1], body.dim[2]);
        if (labels) {
            image->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
            std::memcpy(image->GetScalarPointer(), body.labels.data(), body.labels.size() * 2);
        } else {
            image->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
            std::memcpy(image->GetScalarPointer(), body.color.data(), body.color.size());
        }
    }
    return image;
}

// A reslicer of the image with the axes (columns: output x, y, z and the origin), the output
// extent and the threads; classic multithreading, not the SMP tools.
vtkSmartPointer<vtkImageReslice> peerReslicer(vtkImageData* image, const double axes[16], int width, int height,
                                              bool linear, int threads)
{
    vtkNew<vtkMatrix4x4> matrix;
    matrix->DeepCopy(axes);
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(image);
    reslice->SetResliceAxes(matrix);
    reslice->SetOutputDimensionality(2);
    if (linear)
        reslice->SetInterpolationModeToLinear();
    else
        reslice->SetInterpolationModeToNearestNeighbor();
    reslice->SetOutputExtent(0, width - 1, 0, height - 1, 0, 0);
    reslice->SetOutputSpacing(1, 1, 1);
    reslice->SetOutputOrigin(0, 0, 0);
    reslice->SetEnableSMP(false);
    reslice->SetNumberOfThreads(threads);
    return reslice;
}

// Times the reslicer's cut, one update a slice.
void timeReslice(benchmark::State& state, vtkImageReslice* reslice)
{
    timeSlices(state, [reslice] {
        reslice->Modified();
        reslice->Update();
    });
}

void BM_PeerObliqueVTK(benchmark::State& state)
{
    sBody& body = smallBody();
    const auto [labels, side, trilinear, threads] = obliqueCase(state);
    const zebMath::Matrix4<float> plane = obliquePlane(body, side);
    double axes[16];
    for (int k = 0; k < 16; ++k)
        axes[k] = plane.m[k];
    timeReslice(state, peerReslicer(peerImage(labels), axes, side, side, trilinear, threads));
}
BENCHMARK(BM_PeerObliqueVTK)->Apply(peerObliqueCases);

void BM_PeerAxisVTK(benchmark::State& state)
{
    sBody& body = smallBody();
    const auto [axis, labels, threads] = axisCase(state);
    const zebMath::cDimension2<int> size = sliceSize(body, axis);
    const double slice = body.dim[axis] / 2;
    // Output x, y, z and origin by columns: axial (x, y), coronal (x, z), sagittal (y reversed,
    // z) as the browser shows them.
    double axes[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const auto column = [&axes](int c, double x, double y, double z) {
        axes[c] = x;
        axes[4 + c] = y;
        axes[8 + c] = z;
    };
    if (axis == 2) {
        column(0, 1, 0, 0);
        column(1, 0, 1, 0);
        column(2, 0, 0, 1);
        column(3, 0, 0, slice);
    } else if (axis == 1) {
        column(0, 1, 0, 0);
        column(1, 0, 0, 1);
        column(2, 0, -1, 0);
        column(3, 0, slice, 0);
    } else {
        column(0, 0, -1, 0);
        column(1, 0, 0, 1);
        column(2, -1, 0, 0);
        column(3, slice, body.dim[1] - 1, 0);
    }
    timeReslice(state, peerReslicer(peerImage(labels), axes, size.x, size.y, false, threads));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * size.x * size.y * (labels ? 2 : 3));
}
BENCHMARK(BM_PeerAxisVTK)->Apply(peerAxisCases);
#endif

BENCHMARK(BM_ObliqueSlicer)->Apply(obliqueCases);
BENCHMARK(BM_ObliqueReferenceLoop)->Apply(obliqueCases);

// Arguments: axis (2 axial, 1 coronal, 0 sagittal), kind; workers (0: the volume's own
// extraction on the calling thread; 4: the browser's axis slicer).
void axisSliceAsTheBrowserCuts(benchmark::State& state, int workers)
{
    sBody& body = bodyOf(state.range(1) == LARGE_LABELS);
    const int axis = static_cast<int>(state.range(0));
    const bool labels = state.range(1) != COLOR;
    cVolume* volume = labels ? body.labelVolume.get() : body.colorVolume.get();
    const zebMath::cDimension2<int> size = sliceSize(body, axis);
    zebMath::Matrix4<float> plane;
    // The plane of the middle slice: its normal (the third column) along the axis.
    for (int k = 0; k < 3; ++k)
        plane.m[4 * k + 2] = k == axis ? 1.0f : 0.0f;
    plane.m[4 * axis + 3] = static_cast<float>(body.dim[axis] / 2);
    zebTypes::tPointer<cDefaultImageFactory<unsigned char>> bytes(new cDefaultImageFactory<unsigned char>());
    zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
    zebTypes::tPointer<cImage<unsigned char>> colorImage(bytes->createImage(cColorSpace::RGB_COLOR_SPACE.get(), &size));
    zebTypes::tPointer<cImage<short>> labelImage(shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), &size));
    unsigned char* destination = labels ? labelImage->getBytes() : colorImage->getBytes();
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser::cAxisSlicer> slicer(
        workers > 0 ? new cThreadedVolumeDatasetBrowser::cAxisSlicer(static_cast<unsigned char>(workers)) : nullptr);
    int sliceAxis = 0;
    int slice = 0;
    volume->findAxisSlice(&plane, sliceAxis, slice);
    const auto cut = [&] {
        if (slicer) {
            // Its workers mirror sagittal bands themselves.
            slicer->setup(volume, destination, sliceAxis, slice, size.x, size.y, axis == 0);
            slicer->run();
            return;
        }
        volume->extractAxisPlane(destination, &plane, &size);
        if (axis == 0) {
            if (labels)
                cThreadedVolumeDatasetBrowser::flipRows(labelImage.get());
            else
                cThreadedVolumeDatasetBrowser::flipRows(colorImage.get());
        }
    };
    timeSlices(state, [&] {
        cut();
        benchmark::DoNotOptimize(destination);
    });
    const long long sliceBytes = static_cast<long long>(size.x) * size.y * (labels ? 2 : 3);
    state.SetBytesProcessed(state.iterations() * sliceBytes);
}

void BM_AxisSliceAsTheBrowserCuts(benchmark::State& state)
{
    axisSliceAsTheBrowserCuts(state, 4);
}
BENCHMARK(BM_AxisSliceAsTheBrowserCuts)->Apply(axisCases);

void BM_AxisSliceOneThread(benchmark::State& state)
{
    axisSliceAsTheBrowserCuts(state, 0);
}
BENCHMARK(BM_AxisSliceOneThread)->Apply(axisCases);

// memcpy of the bytes of the same slice, from a buffer of the volume's raw size.
void BM_AxisSliceMemcpy(benchmark::State& state)
{
    sBody& body = bodyOf(state.range(1) == LARGE_LABELS);
    const int axis = static_cast<int>(state.range(0));
    const bool labels = state.range(1) != COLOR;
    const zebMath::cDimension2<int> size = sliceSize(body, axis);
    const std::size_t sliceBytes = static_cast<std::size_t>(size.x) * size.y * (labels ? 2 : 3);
    // The bytes that end in the middle of the raw voxels.
    const unsigned char* raw = labels ? reinterpret_cast<const unsigned char*>(body.labels.data()) : body.color.data();
    const std::size_t rawBytes = labels ? body.labels.size() * 2 : body.color.size();
    const unsigned char* source = raw + rawBytes / 2 - sliceBytes;
    std::vector<unsigned char> destination(sliceBytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source, sliceBytes);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * sliceBytes));
    countSlices(state);
}
BENCHMARK(BM_AxisSliceMemcpy)->Apply(axisCases);

} // namespace
} // namespace sliceBrowserBenchFile
