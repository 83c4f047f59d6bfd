// Pelorin started as a process on an X display of the benchmark's own (Xvfb, llvmpipe), with
// the agreement and the what's-new page confirmed by an earlier start: from the process's start
// to its splash on the screen, and to its main window, as wide as the screen, on the screen
// (counters, in milliseconds); each start ends by closing the window. The peer: the same program
// started without a display, which loads and initialises everything a start loads before it
// says that it cannot show its windows.

#ifdef ZEB_HAVE_GTK

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"

namespace programStartBenchFile {

namespace {

using tClock = std::chrono::steady_clock;

// A started pelorin with the given environment.
class cProcess : public programWindows::cStartedProgram
{
public:
    explicit cProcess(const std::vector<std::string>& environment)
        : cStartedProgram(ZEB_PELORIN, environment)
    {
    }
    bool waitForExit(std::chrono::seconds limit) { return cStartedProgram::waitForExit(limit) != -1; }
};

struct sScreen
{
    sScreen()
    {
        if (!server.running())
            return;
        display = programWindows::openProgramsDisplay(server.display());
        std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-start-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            home = pattern;
        std::filesystem::create_directories(home + "/run");
        ::chmod((home + "/run").c_str(), 0700);
        std::filesystem::create_directories(home + "/sockets");
        ::chmod((home + "/sockets").c_str(), 0700);
        // Places of the benchmark's own alone: a Pelorin of the user's elsewhere is never reached.
        environment = {"HOME=" + home,
                       "XDG_RUNTIME_DIR=" + home + "/run",
                       "PELORIN_SOCKET_TMP=" + home + "/sockets",
                       "XDG_CONFIG_HOME=" + home + "/.config",
                       "XDG_DATA_HOME=" + home + "/.local/share",
                       "XDG_CACHE_HOME=" + home + "/.cache",
                       "DISPLAY=" + server.display(),
                       "GSETTINGS_BACKEND=memory",
                       "NO_AT_BRIDGE=1",
                       "PATH=/usr/bin:/bin"};
        // The first start, as the user makes it once: the documents confirmed.
        if (display != nullptr) {
            cProcess first(environment);
            programWindows::sShownWindow main;
            programWindows::sSeen seen;
            std::string problem;
            ready = first.started() && programWindows::passFirstStart(display, main, seen, problem);
            if (ready)
                programWindows::closeWindow(display, main);
            ready = ready && first.waitForExit(std::chrono::seconds(30));
        }
    }
    ~sScreen()
    {
        if (display != nullptr)
            XCloseDisplay(display);
        std::error_code ignored;
        if (!home.empty())
            std::filesystem::remove_all(home, ignored);
    }

    // Bare, as the figures were first measured.
    gtkTest::Xvfb server{"640x480x24", gtkTest::Desktop::BARE};
    Display* display = nullptr;
    std::string home;
    std::vector<std::string> environment;
    bool ready = false;
};

sScreen& screen()
{
    static const std::unique_ptr<sScreen> instance = std::make_unique<sScreen>();
    return *instance;
}

void BM_ProgramStartToMainWindowOnScreen(benchmark::State& state)
{
    sScreen& s = screen();
    if (!s.ready) {
        state.SkipWithError("no X display, or the first start did not pass");
        return;
    }
    const int width = DisplayWidth(s.display, DefaultScreen(s.display));
    double splashSum = 0;
    double mainSum = 0;
    int starts = 0;
    for (auto _ : state) {
        const auto began = tClock::now();
        cProcess pelorin(s.environment);
        double splash = -1;
        programWindows::sShownWindow main;
        bool shown = false;
        while (!shown && tClock::now() - began < std::chrono::seconds(30)) {
            for (const programWindows::sShownWindow& w : programWindows::shownWindows(s.display)) {
                const double ms = std::chrono::duration<double, std::milli>(tClock::now() - began).count();
                if (splash < 0 && w.width == 600 && w.height == 400)
                    splash = ms;
                if (w.title == "Pelorin" && w.width >= width - 20) {
                    main = w;
                    shown = true;
                }
            }
            if (!shown)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double mainMs = std::chrono::duration<double, std::milli>(tClock::now() - began).count();
        state.SetIterationTime(mainMs / 1000.0);
        if (!shown) {
            state.SkipWithError("the main window did not show");
            break;
        }
        splashSum += splash;
        mainSum += mainMs;
        ++starts;
        programWindows::closeWindow(s.display, main);
        pelorin.waitForExit(std::chrono::seconds(30));
    }
    if (starts > 0) {
        state.counters["splash ms"] = splashSum / starts;
        state.counters["main window ms"] = mainSum / starts;
    }
}
BENCHMARK(BM_ProgramStartToMainWindowOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PeerProgramStartWithoutDisplay(benchmark::State& state)
{
    std::vector<std::string> environment = {"HOME=/nonexistent", "PATH=/usr/bin:/bin"};
    for (auto _ : state) {
        cProcess pelorin(environment);
        pelorin.waitForExit(std::chrono::seconds(30));
    }
}
BENCHMARK(BM_PeerProgramStartWithoutDisplay)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace programStartBenchFile

#endif
