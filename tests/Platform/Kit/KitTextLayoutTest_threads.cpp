// Texts measured on several threads at once, as the initializer measures the main window while the
// main thread draws: each thread lays its texts out in fonts of its own font map (Pango's are per
// thread and not to be shared), freed soon after the thread ends (Pango lets go of it a little
// later, from a thread of its own), and measures them as every other does.

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <array>
#include <atomic>
#include <ostream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Platform/Kit/KitTextLayout.h"

using namespace zebPlatform;

namespace kitTextLayoutThreadsTest {
namespace {

struct TextCase
{
    const char* text;
    double fontSize;
    double width;
    KitLineBreakMode mode;
};

const TextCase TEXT_CASES[] = {
    {"Pelorin", 13, 0, KitLineBreakMode::CLIPPING},
    {"Loading the anatomy databases", 11, 0, KitLineBreakMode::CLIPPING},
    {"the quick brown fox jumps over the lazy dog", 12, 80, KitLineBreakMode::WORD_WRAPPING},
    {"the quick brown fox jumps over the lazy dog", 10, 60, KitLineBreakMode::TRUNCATING_MIDDLE},
    {"\u00dcber \u00bd \u2211 caf\u00e9s", 10, 0, KitLineBreakMode::CLIPPING},
};
constexpr std::size_t CASE_COUNT = std::size(TEXT_CASES);
constexpr int ROUNDS = 30;
constexpr int WORKERS = 3;

struct Measure
{
    KitSize size;
    int lines = 0;
    double caret = 0;
    bool operator==(const Measure&) const = default;
};

void PrintTo(const Measure& m, std::ostream* out)
{
    *out << m.size.width << " x " << m.size.height << ", " << m.lines << " lines, caret 3 at " << m.caret;
}

// What one thread measured, and whether every layout it made used its own font map.
struct ThreadMeasures
{
    std::array<Measure, CASE_COUNT> last{};
    bool ownFontMap = true;
    // Set by GLib when the thread's font map is freed, on whichever thread lets go of it last.
    std::atomic<bool> fontMapFreed{false};
};

Measure measureCase(const TextCase& c, ThreadMeasures& into)
{
    KitTextLayout layout(std::string(c.text), KitFont::systemFont(c.fontSize));
    layout.setWidth(c.width, c.mode);
    if (pango_context_get_font_map(pango_layout_get_context(layout.pangoLayout())) !=
        pango_cairo_font_map_get_default())
        into.ownFontMap = false;
    return {layout.size(), layout.lineCount(), layout.xOfIndex(3)};
}

void measureRounds(ThreadMeasures& into)
{
    for (int round = 0; round < ROUNDS; ++round)
        for (std::size_t i = 0; i < CASE_COUNT; ++i)
            into.last[i] = measureCase(TEXT_CASES[i], into);
}

} // namespace

TEST(KitTextLayoutThreadsTest, EachThreadMeasuresInItsOwnFontMapAndAllMeasureAlike)
{
    // The main thread measures first, as the start-up window is drawn before the initializer runs.
    ThreadMeasures main;
    measureRounds(main);
    const std::array<Measure, CASE_COUNT> expected = main.last;

    std::vector<ThreadMeasures> workers(WORKERS);
    std::latch start(WORKERS + 1);
    std::vector<std::thread> threads;
    for (ThreadMeasures& worker : workers)
        threads.emplace_back([&worker, &start] {
            g_object_weak_ref(
                G_OBJECT(pango_cairo_font_map_get_default()),
                [](gpointer freed, GObject*) { static_cast<std::atomic<bool>*>(freed)->store(true); },
                &worker.fontMapFreed);
            start.arrive_and_wait();
            measureRounds(worker);
        });
    start.arrive_and_wait();
    measureRounds(main);
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_TRUE(main.ownFontMap);
    for (int w = 0; w < WORKERS; ++w) {
        SCOPED_TRACE("worker " + std::to_string(w));
        const ThreadMeasures& worker = workers[static_cast<std::size_t>(w)];
        EXPECT_TRUE(worker.ownFontMap);
        gtkTest::awaited("the font map of worker " + std::to_string(w) + " to be freed after its thread ended",
                         [&worker] { return worker.fontMapFreed.load(); });
        for (std::size_t i = 0; i < CASE_COUNT; ++i) {
            SCOPED_TRACE(TEXT_CASES[i].text);
            EXPECT_EQ(worker.last[i], expected[i]);
        }
    }
}

} // namespace kitTextLayoutThreadsTest
