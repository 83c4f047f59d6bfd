// The cross sections' hot paths:
// - identify per mouse move: the identify tool's motion handler over a 2D cross-section view
//   (800 x 600 points, zoom 1.17) of a 512 x 512 label image, against the peer: the same
//   conversion and signed read written out inline;
// - the export of a 2048 x 1216 slice with pixel aspect (0.5, 1.5): the composite with the
//   highlight and the label mask, the integer resample (to 1024 x 1824), both together with the
//   PNG write; the peers: a float bilinear resample of the same bytes, and libpng's simplified
//   writer of the resampled bytes.

#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Pelorin/CrossSections/cCrossSectionImageExport.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "support/Peers.h"

namespace crossSectionBenchFile {

namespace {

using zebTypes::tPointer;

// Fills a one-channel image with ids in blocks of 16 by 16 pixels. No id is 0, so a hit can be
// told from a miss. In the 512-wide image the blocks' ids all differ; in the 2048-wide one they
// repeat, as (1024, 0) and (0, 16) both give 65. The largest, 4928, still fits a short.
zebImaging::cImage<short>* labels(int width, int height)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<short>(zebMath::cDimension2<int>(width, height),
                                                                       zebImaging::cColorSpace::G_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<short>(model, model->createDataBuffer());
    short* data = image->getDataBuffer()->getData();
    // The row stride is in bytes while data steps in shorts, hence the half. Rows are reached by
    // the stride and not by the width, so padding at a row's end would do no harm.
    const int stride = model->getRowStride() / 2;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            data[row * stride + x] = static_cast<short>(1 + (x / 16) + (row / 16) * 64);
    // Goes out as a plain pointer; both scenes put it in a tPointer at once.
    return image;
}

// Makes an RGBA picture with a pattern that varies along both axes. As a slice it is opaque
// throughout; as a highlight its alpha picks out some of the blocks of 64 by 64 pixels.
zebImaging::cImage<unsigned char>* colours(int width, int height, bool highlight)
{
    const zebImaging::cColorSpace* space = zebImaging::cColorSpace::RGBA_COLOR_SPACE.get();
    auto* model =
        new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(width, height), space);
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    unsigned char* data = image->getBytes();
    const int stride = model->getRowStride();
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = data + row * stride + x * 4;
            // The casts keep the low eight bits, so the ramps start over: x = 40 gives 280, stored
            // as 24.
            p[0] = static_cast<unsigned char>(x * 7);
            p[1] = static_cast<unsigned char>(row * 3);
            p[2] = static_cast<unsigned char>(x + row);
            // The highlight is opaque where the two block numbers add up to a multiple of 3: block
            // (0, 0) is, (1, 0) and (2, 0) are clear, (3, 0) and (1, 2) are opaque again.
            p[3] = highlight ? static_cast<unsigned char>(((x / 64 + row / 64) % 3 == 0) ? 255 : 0) : 255;
        }
    return image;
}

// --- identify ---------------------------------------------------------------------------------

constexpr int VIEW_W = 800;
constexpr int VIEW_H = 600;
constexpr int IMAGE = 512;
// The 512 pixels become 599.04 points at this zoom, so the centred image spans about 100.5 to
// 699.5 across the view and 0.5 to 599.5 down it.
constexpr float ZOOM = 1.17f;

// A view showing the image, the identify tool attached to it and 64 ready-made mouse moves. Both
// identify benchmarks build one before their loop, so neither set-up nor event creation is timed.
struct IdentifyScene
{
    IdentifyScene()
    {
        view = new Pelorin::cCrossSectionView2D(true);
        view->getBounds()->setBounds(0, 0, VIEW_W, VIEW_H);
        tPointer<zebImaging::cImage<unsigned char>> image(colours(IMAGE, IMAGE, false));
        view->setImage(image);
        // The maximum is raised first, so that the zoom already lies below it when it is set.
        view->getScaleModel()->getMaximum()->set(10);
        view->getScaleModel()->getValue()->set(ZOOM);
        label = labels(IMAGE, IMAGE);
        tool = new Pelorin::cIdentifyTool();
        tool->addComponent(view.get(), nullptr);
        tool->setComponent(view.get());
        condition = new zebCore::cBoolean(true);
        tool->attach(label.get(), condition.get());
        // The steps 97 and 61 share no factor with 580, so the 64 positions differ in both
        // coordinates and hop about the image: move 0 is at (110, 10), move 1 at (207, 71), move
        // 10 at (500, 40).
        for (int i = 0; i < 64; ++i) {
            // Over the slice (599 points square in the middle of the view).
            const int x = 110 + (i * 97) % 580;
            const int y = 10 + (i * 61) % 580;
            moves.push_back(new zebUI::cMouseEvent(view.get(), new zebMath::cPoint2<int>(x, y),
                                                   new zebMath::cPoint2<int>(x, y), view->getBounds(),
                                                   zebUI::cMouseEventType::MOVED.get(), nullptr, false, false, false,
                                                   false, false));
        }
    }
    // Members are destroyed from the last to the first: the scene lets go of the events, the
    // condition, the tool and the label before the view, whose plain pointer the tool and the
    // events were given.
    tPointer<Pelorin::cCrossSectionView2D> view;
    tPointer<zebImaging::cImage<short>> label;
    tPointer<Pelorin::cIdentifyTool> tool;
    tPointer<zebCore::cBoolean> condition;
    std::vector<tPointer<zebUI::cMouseEvent>> moves;
};

void BM_CrossSection_IdentifyPerMouseMove(benchmark::State& state)
{
    IdentifyScene scene;
    long long sum = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask walks round the 64 moves without a division. It works because their number is a
        // power of two; another number needs another mask.
        scene.tool->handleMouseMotionEvent(scene.moves[i++ & 63].get());
        // Reading the id back is part of the timed work, as the peer's label read is.
        sum += scene.tool->getCurrentId()->get();
        // The run loop drains the pool after each event it hands out.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // The moves all fall on the image and no label is 0, so a sum of 0 means that the tool found
    // nothing and the time would be worthless.
    if (sum == 0)
        state.SkipWithError("no structure was found");
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CrossSection_IdentifyPerMouseMove);

// The peer: the cross-section view's view-to-image mapping and the label read, inline.
void BM_Plain_IdentifyPerMouseMove(benchmark::State& state)
{
    IdentifyScene scene;
    const short* data = scene.label->getDataBuffer()->getData();
    const int stride = scene.label->getSampleModel()->getRowStride() / 2;
    // The positions are copied out beforehand, so that the loop times the arithmetic and the read
    // but not the access to the event objects.
    std::vector<std::pair<int, int>> points;
    for (const auto& move : scene.moves)
        points.emplace_back(move->getLocation()->x, move->getLocation()->y);
    long long sum = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ & 63];
        // Mouse y grows downwards and image y upwards, hence the flip. Move 0 at (110, 10): vy =
        // 590, ix = -290 / 1.17 + 256 = 8.1 and iy = 290 / 1.17 + 256 = 503.9, so pixel (8, 503)
        // with id 1 + 0 + 31 * 64 = 1985.
        const float vy = static_cast<float>(VIEW_H - p.second);
        const float ix = (static_cast<float>(p.first) - VIEW_W / 2.0f) / ZOOM + IMAGE / 2.0f;
        const float iy = (vy - VIEW_H / 2.0f) / ZOOM + IMAGE / 2.0f;
        // Rounds down before the range test: a plain cast would turn -0.3 into 0 and count a point
        // just outside as a hit.
        const int x = static_cast<int>(std::floor(ix));
        const int y = static_cast<int>(std::floor(iy));
        int id = 0;
        if (x >= 0 && y >= 0 && x < IMAGE && y < IMAGE)
            id = data[y * stride + x];
        sum += id;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Plain_IdentifyPerMouseMove);

// --- export -----------------------------------------------------------------------------------

constexpr int SLICE_W = 2048;
constexpr int SLICE_H = 1216;
constexpr float ASPECT_X = 0.5f;
constexpr float ASPECT_Y = 1.5f;

// The inputs of the export benchmarks: three images of one size, so that slice, highlight and
// label match pixel by pixel. They are made before the timed loops and only read there.
struct ExportScene
{
    tPointer<zebImaging::cImage<unsigned char>> slice{colours(SLICE_W, SLICE_H, false)};
    tPointer<zebImaging::cImage<unsigned char>> highlight{colours(SLICE_W, SLICE_H, true)};
    tPointer<zebImaging::cImage<short>> label{labels(SLICE_W, SLICE_H)};
};

void BM_CrossSection_ExportComposite(benchmark::State& state)
{
    ExportScene scene;
    for (auto _ : state) {
        tPointer<zebImaging::cImage<unsigned char>> out(
            Pelorin::cCrossSectionImageExport::composite(scene.highlight, scene.slice, 0.5f, scene.label));
        if (!out)
            state.SkipWithError("no composite");
        // Lets the picture go before the pool is drained, so that its release falls within the
        // round that made it and pictures do not pile up over the rounds.
        out = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Counts pixels of the slice, 2048 * 1216. The resample benchmarks count pixels of their
    // result, so the two rates are not per the same pixel.
    state.SetItemsProcessed(state.iterations() * SLICE_W * SLICE_H);
}
BENCHMARK(BM_CrossSection_ExportComposite)->Unit(benchmark::kMillisecond);

void BM_CrossSection_ExportResample(benchmark::State& state)
{
    ExportScene scene;
    for (auto _ : state) {
        tPointer<zebImaging::cImage<unsigned char>> out(
            Pelorin::cCrossSectionImageExport::resample(scene.slice, ASPECT_X, ASPECT_Y));
        // The size follows from the aspect: 2048 * 0.5 = 1024 and 1216 * 1.5 = 1824. The peer and
        // the libpng writer have the same two numbers written in, so a change to the slice or the
        // aspect must reach them too.
        if (!out || out->getDimensions()->x != 1024 || out->getDimensions()->y != 1824)
            state.SkipWithError("wrong size");
        out = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 1824);
}
BENCHMARK(BM_CrossSection_ExportResample)->Unit(benchmark::kMillisecond);

// The peer: a float bilinear resample of the same bytes, edges repeated.
void BM_Plain_Resample(benchmark::State& state)
{
    ExportScene scene;
    const unsigned char* in = scene.slice->getBytes();
    const int inStride = scene.slice->getRowStride();
    const int w = 1024, h = 1824;
    // Made once outside the loop and tightly packed, 4096 bytes a row, unlike the input, which is
    // read by its own stride.
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
    for (auto _ : state) {
        for (int y = 0; y < h; ++y) {
            // Goes from the result back to the slice. Row 1 lies at 0.67, so it takes a third of
            // row 0 and two thirds of row 1. The last row, 1823, lies at 1215.33, where y1 would
            // be 1216 and is held at 1215.
            const float fy = y / ASPECT_Y;
            const int y0 = static_cast<int>(fy);
            const int y1 = std::min(y0 + 1, SLICE_H - 1);
            const float ty = fy - y0;
            for (int x = 0; x < w; ++x) {
                // With an aspect of 0.5 this is 2 * x, a whole number: tx is 0 and the result
                // takes every second pixel, though the blend is still computed in full.
                const float fx = x / ASPECT_X;
                const int x0 = static_cast<int>(fx);
                const int x1 = std::min(x0 + 1, SLICE_W - 1);
                const float tx = fx - x0;
                for (int c = 0; c < 4; ++c) {
                    const float a = in[y0 * inStride + x0 * 4 + c] * (1 - tx) + in[y0 * inStride + x1 * 4 + c] * tx;
                    const float b = in[y1 * inStride + x0 * 4 + c] * (1 - tx) + in[y1 * inStride + x1 * 4 + c] * tx;
                    // Blends the two rows' values and drops the fraction. The weights add up to 1,
                    // so the result stays within a byte.
                    out[(static_cast<std::size_t>(y) * w + x) * 4 + c] = static_cast<unsigned char>(a * (1 - ty) + b * ty);
                }
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_Plain_Resample)->Unit(benchmark::kMillisecond);

// The whole export: composite, resample, PNG file.
void BM_CrossSection_ExportSlicePNG(benchmark::State& state)
{
    ExportScene scene;
    benchPeers::ScratchFolder folder;
    const zebCore::cString path((folder.path() + "/slice.png").c_str());
    for (auto _ : state) {
        // The composite feeds the resample and that feeds the writer, so a round costs all three
        // steps. The file has the same name in each round.
        tPointer<zebImaging::cImage<unsigned char>> composite(
            Pelorin::cCrossSectionImageExport::composite(scene.highlight, scene.slice, 0.5f, scene.label));
        tPointer<zebImaging::cImage<unsigned char>> stretched(
            Pelorin::cCrossSectionImageExport::resample(composite, ASPECT_X, ASPECT_Y));
        if (!Pelorin::cCrossSectionImageExport::write(stretched, path, nullptr))
            state.SkipWithError("not written");
        composite = nullptr;
        stretched = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CrossSection_ExportSlicePNG)->Unit(benchmark::kMillisecond);

// The writes alone of the resampled picture: the application's PNG and JPEG, libpng's own.
void BM_CrossSection_WritePNG(benchmark::State& state)
{
    ExportScene scene;
    // Resampled once before the loop, so only the write is timed. The source is the plain slice
    // and not a composite, so the bytes differ from those of the whole export.
    tPointer<zebImaging::cImage<unsigned char>> stretched(
        Pelorin::cCrossSectionImageExport::resample(scene.slice, ASPECT_X, ASPECT_Y));
    benchPeers::ScratchFolder folder;
    const zebCore::cString path((folder.path() + "/slice.png").c_str());
    for (auto _ : state) {
        if (!Pelorin::cCrossSectionImageExport::write(stretched, path, nullptr))
            state.SkipWithError("not written");
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
}
BENCHMARK(BM_CrossSection_WritePNG)->Unit(benchmark::kMillisecond);

void BM_CrossSection_WriteJPEG(benchmark::State& state)
{
    ExportScene scene;
    tPointer<zebImaging::cImage<unsigned char>> stretched(
        Pelorin::cCrossSectionImageExport::resample(scene.slice, ASPECT_X, ASPECT_Y));
    benchPeers::ScratchFolder folder;
    // The call is the same as for PNG; only the ending of the path asks for JPEG.
    const zebCore::cString path((folder.path() + "/slice.jpg").c_str());
    for (auto _ : state) {
        if (!Pelorin::cCrossSectionImageExport::write(stretched, path, nullptr))
            state.SkipWithError("not written");
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
}
BENCHMARK(BM_CrossSection_WriteJPEG)->Unit(benchmark::kMillisecond);

void BM_Plain_LibpngWrite(benchmark::State& state)
{
    ExportScene scene;
    tPointer<zebImaging::cImage<unsigned char>> stretched(
        Pelorin::cCrossSectionImageExport::resample(scene.slice, ASPECT_X, ASPECT_Y));
    benchPeers::ScratchFolder folder;
    const std::string path = folder.path() + "/slice.png";
    for (auto _ : state) {
        // A fresh, zeroed structure for each round: libpng wants its opaque pointer null and the
        // version set before the call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 1024;
        image.height = 1824;
        image.format = PNG_FORMAT_RGBA;
        // The stride counts components, which are single bytes in this format, so the image's byte
        // stride can be passed on as it is. The 0 asks for no conversion to 8 bits, and the last
        // null means no colour map. A result of 0 is a failure.
        if (png_image_write_to_file(&image, path.c_str(), 0, stretched->getBytes(), stretched->getRowStride(), nullptr) == 0)
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_Plain_LibpngWrite)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace crossSectionBenchFile
