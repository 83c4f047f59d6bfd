// A wrapping label of 200 characters drawn again, per repaint, in one run:
// - the label: its window's display pass (the window's background, the label's background,
//   then its text laid out at the label's width and drawn), through the kit and the peer;
// - the peer: the same picture with Cairo and Pango alone (one fill, one layout wrapped at the
//   same width, drawn), into an image of the same size.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Controls/cLabel.h"

namespace labelBenchFile {

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 100;
constexpr int LABEL_WIDTH = 300;

// 200 characters of words.
std::string labelText()
{
    std::string text;
    const char* words[] = {"The ", "left ", "lung ", "has ", "two ", "lobes ", "and ", "the ", "right ", "three; "};
    for (int i = 0; text.size() < 200; ++i)
        text += words[i % 10];
    text.resize(200);
    return text;
}

class cBenchRoot : public zebUI::cContainer
{
public:
    cBenchRoot()
        : cContainer(true)
    {
        setNativeComponent(new zebUI::cNativePanel(this));
    }
};

void BM_WrappingLabelRepaint(benchmark::State& state)
{
    auto window = zebPlatform::KitWindow::create({0, 0, WIDTH, HEIGHT});
    zebTypes::tPointer<cBenchRoot> root(new cBenchRoot());
    root->getBounds()->setBounds(0, 0, WIDTH, HEIGHT);
    zebTypes::tPointer<zebUI::cLabel> label(new zebUI::cLabel(zebCore::cString(labelText())));
    label->getTextWrapEnabled()->set(true);
    label->getBounds()->setBounds(10, 10, LABEL_WIDTH, 80);
    root->getComponents()->add(label.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    const auto& view = label->getNativeComponent()->getNativeView();
    for (auto _ : state) {
        view->setNeedsDisplay(true);
        window->display();
    }
    benchmark::DoNotOptimize(window->image().pixel(20, 20));
    state.SetItemsProcessed(state.iterations());
    root->getDisplayable()->set(false);
    label = nullptr;
    root = nullptr;
    window.reset();
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_WrappingLabelRepaint);

void BM_PlainPangoWrappedDraw(benchmark::State& state)
{
    const std::string text = labelText();
    const zebPlatform::KitFont& font = zebPlatform::KitMetrics::controlFont();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, 10, 10, LABEL_WIDTH, 80);
        cairo_fill(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* d = pango_font_description_new();
        pango_font_description_set_family(d, font.family.c_str());
        pango_font_description_set_absolute_size(d, font.size * PANGO_SCALE);
        pango_layout_set_font_description(layout, d);
        pango_font_description_free(d);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        pango_layout_set_width(layout, (LABEL_WIDTH - 4) * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        cairo_move_to(cr, 12, 10);
        cairo_set_source_rgb(cr, 0, 0, 0);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        cairo_destroy(cr);
    }
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface)[0]);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainPangoWrappedDraw);

} // namespace
} // namespace labelBenchFile
