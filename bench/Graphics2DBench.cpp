// The 2D view against plain Cairo and Pango code, in one run:
// - a 2048 x 2048 RGBA slice, bottom-up (drawn flipped), fitted into a 768 x 768 image viewer:
//   BM_Graphics2D_ChangeAndPaint marks the slice changed and displays the window (one
//   conversion to premultiplied pixels, then the scaled paint); BM_PlainCairo_ConvertAndPaint
//   does the same with a plain conversion loop and one scaled, flipped Cairo paint. The two
//   halves apart: BM_Graphics2D_Convert / BM_PlainCairo_Convert, and BM_Graphics2D_Paint (a
//   display without a change) / BM_PlainCairo_Paint.
// - BM_Graphics2D_TextRegion draws a text region (one line, no box) per repaint;
//   BM_PlainPango_Text makes a Pango layout of the same text and shows it, per repaint.
// - BM_Graphics2D_ViewToImage maps a mouse position to the image pixel under it through the
//   viewer's conversion; BM_Plain_ViewToImage does the same arithmetic inline.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Graphics2D/cImageViewer.h"
#include "UI/Graphics2D/cMacCGImage.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"
#include "UI/Overlay/cTextRegion.h"

namespace graphics2DBenchFile {

namespace {

using namespace zebUI;

// Both scenes take their sizes from here, so the library and the plain Cairo code handle the same
// number of pixels. Slice and view are square, which gives one fit scale for both axes: 768 / 2048
// = 0.375. The two ViewToImage benchmarks write that 0.375 out by hand, so it has to follow any
// change made here.
constexpr int kSlice = 2048;
constexpr int kView = 768;

// The slice's bytes: RGBA, not premultiplied, some alpha below opaque.
void fillSlice(unsigned char* data)
{
    for (int y = 0; y < kSlice; ++y)
        for (int x = 0; x < kSlice; ++x) {
            // Rows are packed without padding, so the buffer must hold kSlice * kSlice * 4 bytes.
            // Pixel x = 3, y = 2 starts at (2 * 2048 + 3) * 4 = 16396.
            unsigned char* p = data + (static_cast<std::size_t>(y) * kSlice + x) * 4;
            // The cast keeps the low eight bits, so the ramp repeats every 256 pixels: x = 300
            // gives 44.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>(x ^ y);
            p[3] = static_cast<unsigned char>(x % 7 == 0 ? 128 : 255);
        }
}

// A window holding one image viewer that fits a bottom-up slice made by the viewer.
struct sViewerScene
{
    sViewerScene()
    {
        window = zebPlatform::KitWindow::create({0, 0, kView, kView});
        viewer = new cImageViewer();
        viewer->getBounds()->setBounds(0, 0, kView, kView);
        viewer->setContentMode(cContentMode::ASPECT_FIT.get());
        slice = viewer->createImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), kSlice, kSlice);
        slice->getSampleModel()->getBottomUp()->set(true);
        fillSlice(slice->getDataBuffer()->getData());
        viewer->setImage(slice.get());
        viewer->getDisplayable()->set(true);
        window->contentView()->addSubview(viewer->getNativeComponent()->getNativeView());
        // Displayed once here, so that whatever only a first display has to do stays out of the
        // timed loops.
        window->display();
    }
    ~sViewerScene()
    {
        // Members would be destroyed only after this body, so the viewer, slice and window are let
        // go by hand to have that happen before the pool is recycled.
        viewer->getDisplayable()->set(false);
        viewer = nullptr;
        slice = nullptr;
        window.reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    void changed()
    {
        // Flipping the flag stores a value different from the last one on every call; whether it
        // ends up true or false carries no meaning here.
        zebCore::cBoolean* flag = slice->getDataBuffer()->getUpdateFlag();
        flag->set(!flag->get());
    }
    std::shared_ptr<zebPlatform::KitWindow> window;
    zebTypes::tPointer<cImageViewer> viewer;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> slice;
};

// The plain peer: the slice's bytes, a premultiplied surface and a target of the view's size.
struct sPlainScene
{
    sPlainScene()
        : bytes(static_cast<std::size_t>(kSlice) * kSlice * 4)
        , converted(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSlice, kSlice))
        , target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kView, kView))
    {
        fillSlice(bytes.data());
        // BM_PlainCairo_Paint never calls convert(), so the surface needs its pixels from here.
        convert();
    }
    ~sPlainScene()
    {
        cairo_surface_destroy(converted);
        cairo_surface_destroy(target);
    }
    void convert()
    {
        // Cairo requires the flush before its pixels are touched directly, and the mark_dirty
        // after the loop so that it drops anything cached from the old pixels.
        cairo_surface_flush(converted);
        unsigned char* out = cairo_image_surface_get_data(converted);
        const int stride = cairo_image_surface_get_stride(converted);
        for (int y = 0; y < kSlice; ++y) {
            const unsigned char* in = bytes.data() + static_cast<std::size_t>(y) * kSlice * 4;
            // Output rows step by Cairo's stride, which is in bytes and may be larger than 4 *
            // kSlice; the input rows are packed.
            auto* row = reinterpret_cast<std::uint32_t*>(out + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < kSlice; ++x, in += 4) {
                const std::uint32_t a = in[3];
                // Adding 127 rounds to the nearest value: c = 200 with a = 128 gives 25727 / 255 =
                // 100. Opaque pixels keep their colour exactly, and no result exceeds a, as
                // premultiplied pixels require.
                auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                // ARGB32 is a native-endian 32-bit word with alpha on top, so it is built by
                // shifts and not by copying bytes. The pixel x = 7, y = 2 holds 7, 2, 5, 128 and
                // becomes 0x80040103.
                row[x] = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
            }
        }
        cairo_surface_mark_dirty(converted);
    }
    // A black view, then the slice fitted, its first row at the bottom.
    void paint()
    {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Opaque black hides the previous frame; without it the half-transparent columns would
        // blend with what was painted before.
        cairo_paint(cr);
        const double scale = static_cast<double>(kView) / kSlice;
        // Slice row y lands at 768 - 0.375 * y, so row 0 is at the bottom edge and row 2048 at the
        // top. The translation must come before the scale, or the offset itself would be scaled
        // and flipped, putting the slice outside the target.
        cairo_translate(cr, 0, kView);
        cairo_scale(cr, scale, -scale);
        // Cairo fixes the source to the transform in force at this call, so it has to follow the
        // translate and scale. Filter and extend belong to the pattern made here and are therefore
        // set afterwards.
        cairo_set_source_surface(cr, converted, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Padding repeats the border pixels, so the filter does not mix transparent ones into the
        // slice's edges. A padded source has no end, hence the clip to the slice's rectangle.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, kSlice, kSlice);
        cairo_clip(cr);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }
    std::vector<unsigned char> bytes;
    cairo_surface_t* converted;
    cairo_surface_t* target;
};

void BM_Graphics2D_ChangeAndPaint(benchmark::State& state)
{
    sViewerScene scene;
    for (auto _ : state) {
        scene.changed();
        scene.window->display();
    }
    // One item is one frame, so the reported items per second are frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Graphics2D_ChangeAndPaint)->Unit(benchmark::kMillisecond);

void BM_PlainCairo_ConvertAndPaint(benchmark::State& state)
{
    sPlainScene scene;
    for (auto _ : state) {
        scene.convert();
        scene.paint();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCairo_ConvertAndPaint)->Unit(benchmark::kMillisecond);

void BM_Graphics2D_Convert(benchmark::State& state)
{
    sViewerScene scene;
    // createCGImage() is called on the concrete type, which relies on the viewer's createImage()
    // having returned a cMacCGImage.
    auto* image = dynamic_cast<zebImaging::cMacCGImage<unsigned char>*>(scene.slice.get());
    for (auto _ : state) {
        image->createCGImage();
        benchmark::DoNotOptimize(image->getCGImage().get());
    }
}
BENCHMARK(BM_Graphics2D_Convert)->Unit(benchmark::kMillisecond);

void BM_PlainCairo_Convert(benchmark::State& state)
{
    sPlainScene scene;
    for (auto _ : state) {
        scene.convert();
        // Makes the compiler treat the converted pixels as read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCairo_Convert)->Unit(benchmark::kMillisecond);

void BM_Graphics2D_Paint(benchmark::State& state)
{
    sViewerScene scene;
    for (auto _ : state)
        scene.window->display();
}
BENCHMARK(BM_Graphics2D_Paint)->Unit(benchmark::kMillisecond);

void BM_PlainCairo_Paint(benchmark::State& state)
{
    sPlainScene scene;
    for (auto _ : state)
        scene.paint();
}
BENCHMARK(BM_PlainCairo_Paint)->Unit(benchmark::kMillisecond);

const char* const kText = "Nucleus caudatus, head";

void BM_Graphics2D_TextRegion(benchmark::State& state)
{
    zebPlatform::KitImage image(300, 100);
    zebTypes::tPointer<zebMath::cBoundedRectangle<int>> bounds(new zebMath::cBoundedRectangle<int>(0, 0, 300, 100));
    zebTypes::tPointer<cMacQuartzGraphics2D> graphics(new cMacQuartzGraphics2D(bounds.get()));
    zebTypes::tPointer<cTextRegion> region(new cTextRegion());
    region->setText(new zebCore::cString(kText));
    region->getRectangle()->setBounds(10, 10, 280, 80);
    for (auto _ : state) {
        zebPlatform::KitGraphics kit(image);
        graphics->setContext(&kit);
        graphics->drawTextRegion(region.get());
        // kit lives for one iteration only, so the context is cleared before it goes out of scope
        // and graphics is not left pointing at it.
        graphics->setContext(nullptr);
    }
}
BENCHMARK(BM_Graphics2D_TextRegion)->Unit(benchmark::kMicrosecond);

void BM_PlainPango_Text(benchmark::State& state)
{
    zebPlatform::KitImage image(300, 100);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(image.surface());
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 12px");
        pango_layout_set_font_description(layout, font);
        // The layout keeps its own copy of the description, so this one can be freed at once.
        pango_font_description_free(font);
        pango_layout_set_text(layout, kText, -1);
        // Pango places the layout's top left corner at the current point, not the text's baseline.
        cairo_move_to(cr, 17, 15);
        cairo_set_source_rgb(cr, 1, 1, 1);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        cairo_destroy(cr);
    }
}
BENCHMARK(BM_PlainPango_Text)->Unit(benchmark::kMicrosecond);

void BM_Graphics2D_ViewToImage(benchmark::State& state)
{
    sViewerScene scene;
    scene.viewer->getImageScale()->set(0.375f);
    float x = 0;
    double sum = 0;
    for (auto _ : state) {
        // Opened inside the loop so that it closes once per iteration. The image pointer is
        // declared later and is therefore released first, before the scope ends.
        zebCore::cPoolScope pool;
        const zebMath::cPoint2<float> mouse(x, 300);
        zebTypes::tPointer<zebMath::cPoint2<float>> image(scene.viewer->flippedViewToImage(&mouse));
        sum += image->x;
        // x runs from 0 to 768 inclusive and then starts again, so the input changes with each
        // iteration.
        x = x < kView ? x + 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Graphics2D_ViewToImage);

void BM_Plain_ViewToImage(benchmark::State& state)
{
    const float viewWidth = kView, viewHeight = kView, scale = 0.375f, imageWidth = kSlice, imageHeight = kSlice;
    float x = 0;
    double sum = 0;
    for (auto _ : state) {
        const float fy = viewHeight - 300.0f;
        // Distances are taken from the view's centre, scaled, and measured again from the image's
        // centre. x = 0 gives -384 / 0.375 + 1024 = 0 and x = 768 gives 2048; the fixed mouse y of
        // 300 flips to 468 and maps to 84 / 0.375 + 1024 = 1248.
        const float ix = (x - viewWidth / 2) / scale + imageWidth / 2;
        const float iy = (fy - viewHeight / 2) / scale + imageHeight / 2;
        // Only ix goes into the sum, so iy needs this to be computed at all.
        benchmark::DoNotOptimize(iy);
        sum += ix;
        x = x < kView ? x + 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Plain_ViewToImage);

} // namespace
} // namespace graphics2DBenchFile
