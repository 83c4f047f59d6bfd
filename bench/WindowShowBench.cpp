// From showing a window to its first frame on the X display, under an Xvfb server of the
// benchmark's own, in one run:
// - a framework frame (400 x 322, its content 400 x 300 holding a coloured panel): the model
//   becomes displayable, the peer makes its kit window, which draws its image, and the GTK
//   presenter shows it and paints it;
// - the peer: a plain GTK window whose drawing area paints a 400 x 300 image made beforehand.
// Each timing ends when the window has painted and the X server has taken the drawing.

#ifdef ZEB_HAVE_GTK

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/Windows/cFrame.h"

namespace windowShowBenchFile {

namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;

// One server and presenter for every run of the process (GTK opens its display once); the
// server ends with the process.
gtkTest::cOnScreen* onScreen()
{
    static const std::unique_ptr<gtkTest::cOnScreen> screen = std::make_unique<gtkTest::cOnScreen>("640x480x24", gtkTest::Desktop::BARE);
    return screen.get();
}

// Runs GTK until the condition holds, waiting for its events; then the X server catches up.
template <class F>
void runUntil(F done)
{
    while (!done())
        gtk_main_iteration_do(TRUE);
    gdk_display_sync(gdk_display_get_default());
}

void BM_FrameShowToFirstFrame(benchmark::State& state)
{
    gtkTest::cOnScreen* screen = onScreen();
    if (!screen->presenter) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        zebTypes::tPointer<zebUI::cFrame> frame(new zebUI::cFrame(zebCore::cString("Bench")));
        frame->getBounds()->setBounds(100, 50, WIDTH, HEIGHT + 22);
        zebTypes::tPointer<zebUI::cBackgroundPanel> panel(new zebUI::cBackgroundPanel());
        panel->getBounds()->setBounds(0, 22, WIDTH, HEIGHT);
        panel->setBackgroundColor(new zebMath::cColor4<unsigned char>(40, 90, 160, 255));
        frame->getComponents()->add(panel.get());
        const int painted = screen->presenter->paintCount();
        state.ResumeTiming();

        frame->getDisplayable()->set(true);
        runUntil([&] { return screen->presenter->paintCount() > painted; });

        state.PauseTiming();
        frame->getDisplayable()->set(false);
        frame = nullptr;
        panel = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameShowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

gboolean drawImage(GtkWidget*, cairo_t* cr, gpointer data)
{
    auto* surface = static_cast<cairo_surface_t*>(g_object_get_data(G_OBJECT(data), "image"));
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    *static_cast<bool*>(g_object_get_data(G_OBJECT(data), "painted")) = true;
    return TRUE;
}

void BM_PlainGtkWindowShowToFirstFrame(benchmark::State& state)
{
    if (!onScreen()->presenter) {
        state.SkipWithError("no X display");
        return;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    {
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 40 / 255.0, 90 / 255.0, 160 / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    for (auto _ : state) {
        state.PauseTiming();
        bool painted = false;
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWidget* area = gtk_drawing_area_new();
        gtk_widget_set_size_request(area, WIDTH, HEIGHT);
        gtk_container_add(GTK_CONTAINER(window), area);
        gtk_window_move(GTK_WINDOW(window), 100, 72);
        g_object_set_data(G_OBJECT(area), "image", image);
        g_object_set_data(G_OBJECT(area), "painted", &painted);
        g_signal_connect(area, "draw", G_CALLBACK(drawImage), area);
        state.ResumeTiming();

        gtk_widget_show_all(window);
        runUntil([&] { return painted; });

        state.PauseTiming();
        gtk_widget_destroy(window);
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        state.ResumeTiming();
    }
    cairo_surface_destroy(image);
}
BENCHMARK(BM_PlainGtkWindowShowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#endif

} // namespace windowShowBenchFile
