// The figures a user feels, measured on the programs as a user runs them: `pelorin` on an Xvfb
// screen of its own (1024 x 768) with Mesa's software renderer, driven by XTest and watched
// through the screen's pixels. Process start to the splash and to the main window drawn, and the
// resident memory then; a slice step from the key press to its last changed pixels, and a turn of the
// body likewise, as frames per second; a pointer move over the body to its name shown; and
// Kestrin's install of a 200 MB lesson archive, against `unzip` of the same archive.
//
// ZEB_E2E_PELORIN names another program to measure (an installed one, another build's).

#include <benchmark/benchmark.h>

#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "EndToEnd/support/UserSession.h"

namespace userFigures {

using namespace endToEnd;
using tClock = std::chrono::steady_clock;

// Where Pelorin finds it: beside itself in a build tree, in its libexec folder installed.
std::string kestrin()
{
    const fs::path beside = fs::path(pelorinProgram()).parent_path() / "kestrin";
    return fs::exists(beside) ? beside.string()
                              : (fs::path(pelorinProgram()).parent_path() / ".." / "libexec" / "pelorin" / "kestrin").string();
}

double seconds(tClock::duration d) { return std::chrono::duration<double>(d).count(); }

// The resident memory of a process in megabytes.
double residentMB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return double(std::strtol(line.c_str() + 6, nullptr, 10)) / 1024.0;
    return 0;
}

bool isMain(const sShownWindow& w) { return w.title == "Pelorin" && w.width >= 600 && w.height >= 400; }

// A home whose first start is behind it (agreement and what's-new answered), and the screen.
struct sSession
{
    // Bare, as the figures were first measured.
    cScreen screen{1024, 768, gtkTest::Desktop::BARE};
    cHome home;
    std::string error;

    sSession()
    {
        if (!screen.running()) {
            error = "Xvfb did not start";
            return;
        }
        cProgram first(pelorinProgram(), home, screen.name);
        sSeen seen;
        sShownWindow shown;
        const auto until = tClock::now() + std::chrono::seconds(90);
        while (tClock::now() < until) {
            if (!waitForWindow(
                    screen.display, [](const sShownWindow& w) { return w.title != "" && !(w.width == 600 && w.height == 400); },
                    shown, seen, &first, std::chrono::seconds(30)))
                break;
            if (isMain(shown)) {
                // The what's-new page comes over it on a first start.
                std::this_thread::sleep_for(std::chrono::seconds(2));
                bool asked = false;
                for (const sShownWindow& w : shownWindows(screen.display))
                    if (!isMain(w) && w.width != 600) {
                        pressIn(screen.display, w, {XK_Return});
                        asked = true;
                    }
                if (!asked) {
                    pressIn(screen.display, shown, {XK_Control_L, XK_q});
                    first.waitForExit(std::chrono::seconds(30));
                    return;
                }
            } else {
                pressIn(screen.display, shown, {XK_Return});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        const std::string said = first.out() + first.err();
        error = said.find("no main window") != std::string::npos ? "the program has no main window yet"
                                                                 : "the first start reached no main window";
    }
};

sSession& session()
{
    static sSession shared;
    return shared;
}

// The running program on its main window, for the steps that measure input to pixels.
struct sRunning
{
    std::unique_ptr<cProgram> program;
    sShownWindow main;
    sRect axial, scene;
    bool drawn = false;
    std::string error;

    sRunning()
    {
        sSession& s = session();
        if (!s.error.empty()) {
            error = s.error;
            return;
        }
        program = std::make_unique<cProgram>(pelorinProgram(), s.home, s.screen.name);
        sSeen seen;
        if (!waitForWindow(s.screen.display, isMain, main, seen, program.get(), std::chrono::seconds(60))) {
            error = "no main window";
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        for (const sShownWindow& w : shownWindows(s.screen.display))
            if (w.id == main.id)
                main = w;
        // The slices and the scene's first picture come a little after the window.
        for (int pass = 0; pass < 6; ++pass) {
            sPicture shot;
            settle(s.screen.display, main, shot, std::chrono::seconds(5));
        }
        std::vector<sRect> black =
            regionsWhere(pictureOf(s.screen.display, main), [](unsigned long p) { return !isPaleNeutral(p); }, 20000);
        if (black.size() < 4) {
            error = "the main window shows no cross sections";
            return;
        }
        black.resize(4);
        std::sort(black.begin(), black.end(), [](const sRect& a, const sRect& b) { return a.y < b.y; });
        scene = black[0];
        axial = *std::min_element(black.begin() + 1, black.end(), [](const sRect& a, const sRect& b) { return a.x < b.x; });
        int lit = 0;
        const sPicture picture = pictureOf(s.screen.display, axial);
        for (unsigned long p : picture.pixels)
            lit += (p & 0xffffff) > 0x181818 ? 1 : 0;
        drawn = lit > axial.area() / 20;
    }
    ~sRunning()
    {
        if (program) {
            pressIn(session().screen.display, main, {XK_Control_L, XK_q});
            program->waitForExit(std::chrono::seconds(20));
        }
    }
};

sRunning& running()
{
    static sRunning shared;
    return shared;
}

// Presses the chord and watches the rectangle's pixels until the step's picture is complete:
// the time from the press to its last change (after which the picture stays as it is for a
// while), or a negative time when nothing changed within the limit. A step may reach the screen
// in parts (the moved plane, then its slice, then the name under the pointer); timing only
// its first change would let the next step start from a picture still changing.
double pressToPixels(Display* display, const sShownWindow& main, const sRect& where, const std::vector<KeySym>& keys,
                     std::chrono::seconds limit = std::chrono::seconds(2))
{
    constexpr auto STILL = std::chrono::milliseconds(50);
    sPicture last = pictureOf(display, where);
    XSetInputFocus(display, main.id, RevertToPointerRoot, CurrentTime);
    const auto start = tClock::now();
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
    XFlush(display);
    std::optional<tClock::time_point> changed;
    while (tClock::now() - start < limit) {
        sPicture now = pictureOf(display, where);
        const auto at = tClock::now();
        if (now.differing(last) > 0) {
            changed = at;
            last = std::move(now);
        } else if (changed && at - *changed >= STILL) {
            break;
        }
    }
    return changed ? seconds(*changed - start) : -1;
}

// Modifier keys held down while steps run, as a user holds them and taps the key that steps:
// pressed once, untimed, and let go at the end. Their own redraws (a tool that changes with
// them) are over before the first step, so no step is taken for one.
struct sHeldKeys
{
    Display* display;
    std::vector<KeySym> keys;
    sHeldKeys(Display* display, const sShownWindow& main, const sRect& where, std::vector<KeySym> held)
        : display(display)
        , keys(std::move(held))
    {
        XSetInputFocus(display, main.id, RevertToPointerRoot, CurrentTime);
        for (KeySym key : keys)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
        XFlush(display);
        sPicture shot;
        settle(display, where.x, where.y, where.width, where.height, shot, std::chrono::seconds(2));
    }
    ~sHeldKeys()
    {
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
        XFlush(display);
    }
};

// Times each step (the keys the function gives) from its press to the changed pixels of the
// rectangle, and counts the frames a second that makes, one step after the other.
void stepsToPixels(benchmark::State& state, const sRunning& r, const sRect& where,
                   const std::function<std::vector<KeySym>()>& keys)
{
    double total = 0;
    for (auto _ : state) {
        const double t = pressToPixels(session().screen.display, r.main, where, keys());
        if (t < 0) {
            state.SkipWithError("the step changed nothing on screen");
            return;
        }
        state.SetIterationTime(t);
        total += t;
    }
    state.counters["fps"] = total > 0 ? double(state.iterations()) / total : 0;
}

} // namespace userFigures

using namespace userFigures;

// Start to splash and to the main window drawn, on a start after the first (no questions).
void BM_UserFigures_StartToSplashAndMainWindow(benchmark::State& state)
{
    sSession& s = session();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    double splash = 0, main = 0, resident = 0;
    for (auto _ : state) {
        cProgram program(pelorinProgram(), s.home, s.screen.name);
        sSeen seen;
        sShownWindow shown;
        double toSplash = -1;
        const auto until = tClock::now() + std::chrono::seconds(60);
        while (tClock::now() < until) {
            if (!waitForWindow(s.screen.display, [](const sShownWindow& w) { return w.width > 0; }, shown, seen, &program,
                               std::chrono::seconds(60)))
                break;
            if (toSplash < 0 && shown.width == 600 && shown.height == 400)
                toSplash = seconds(tClock::now() - program.startedAt);
            if (isMain(shown))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!isMain(shown)) {
            state.SkipWithError("no main window");
            return;
        }
        // Drawn: more than a plain background shows.
        while (pictureOf(s.screen.display, shown).colours() <= 8 && tClock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double toMain = seconds(tClock::now() - program.startedAt);
        state.SetIterationTime(toMain);
        splash += toSplash;
        main += toMain;
        // Memory once start-up is over and the window has settled.
        sPicture shot;
        settle(s.screen.display, shown, shot, std::chrono::seconds(10));
        resident = std::max(resident, residentMB(program.pid()));
        pressIn(s.screen.display, shown, {XK_Control_L, XK_q});
        program.waitForExit(std::chrono::seconds(30));
    }
    const double n = double(state.iterations());
    state.counters["splash_s"] = splash / n;
    state.counters["splash_goal_s"] = 0.3;
    state.counters["main_window_s"] = main / n;
    state.counters["main_window_goal_s"] = 2.0;
    state.counters["resident_MB"] = resident;
}
BENCHMARK(BM_UserFigures_StartToSplashAndMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: GTK's own widget gallery, a GTK program of some size, from its start to its window
// drawn on the same screen.
void BM_UserFigures_PeerGtkStartToWindow(benchmark::State& state)
{
    sSession& s = session();
    const std::string peer = "/usr/bin/gtk3-widget-factory";
    if (!s.error.empty() || !fs::exists(peer)) {
        state.SkipWithError(s.error.empty() ? "no gtk3-widget-factory (package gtk-3-examples)" : s.error.c_str());
        return;
    }
    for (auto _ : state) {
        cHome user;
        cProgram program(peer, user, s.screen.name, {}, "peer");
        sSeen seen;
        sShownWindow shown;
        if (!waitForWindow(s.screen.display, [](const sShownWindow& w) { return w.width >= 200 && w.height >= 200; }, shown,
                           seen, &program, std::chrono::seconds(30))) {
            state.SkipWithError(("the peer showed no window" + program.said()).c_str());
            return;
        }
        const auto until = tClock::now() + std::chrono::seconds(30);
        while (pictureOf(s.screen.display, shown).colours() <= 8 && tClock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state.SetIterationTime(seconds(tClock::now() - program.startedAt));
        program.end(SIGTERM);
    }
}
BENCHMARK(BM_UserFigures_PeerGtkStartToWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A slice stepped and back (Control and Shift held, the arrow key tapped): key press to the
// cross section's new pixels.
void BM_UserFigures_SliceStepToPixels(benchmark::State& state)
{
    sRunning& r = running();
    if (!r.error.empty()) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    if (!r.drawn) {
        state.SkipWithError("the body is not drawn: no slice to step to");
        return;
    }
    Display* display = session().screen.display;
    XTestFakeMotionEvent(display, -1, r.axial.midX(), r.axial.midY(), 0);
    const sHeldKeys held(display, r.main, r.axial, {XK_Control_L, XK_Shift_L});
    // The first step, untimed, may wait for the slicing to start.
    if (pressToPixels(display, r.main, r.axial, {XK_Down}, std::chrono::seconds(10)) < 0) {
        state.SkipWithError("the step changed nothing on screen");
        return;
    }
    bool down = false;
    stepsToPixels(state, r, r.axial, [&] {
        down = !down;
        return std::vector<KeySym>{KeySym(down ? XK_Up : XK_Down)};
    });
    state.counters["fps_goal"] = 60;
}
BENCHMARK(BM_UserFigures_SliceStepToPixels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The body turned by a step (Control held, the arrow key tapped): key press to the scene's new
// pixels.
void BM_UserFigures_TurnToPixels(benchmark::State& state)
{
    sRunning& r = running();
    if (!r.error.empty()) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    if (!r.drawn) {
        state.SkipWithError("the body is not drawn");
        return;
    }
    const sHeldKeys held(session().screen.display, r.main, r.scene, {XK_Control_L});
    stepsToPixels(state, r, r.scene, [] { return std::vector<KeySym>{XK_Left}; });
    state.counters["view_w"] = r.scene.width;
    state.counters["view_h"] = r.scene.height;
    state.counters["fps_goal"] = 30;
}
BENCHMARK(BM_UserFigures_TurnToPixels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The 200 MB lesson archive, made once with zip (stored, as lesson media mostly is).
struct sArchive
{
    cHome home;
    std::string path;
    sArchive()
    {
        const std::string source = home.path + "/lesson";
        writeFile(source + "/manifest.xml",
                  "<PelorinLessonDescriptor><name>Large</name><description>Media</description><url>index.html</url>"
                  "<target>_self</target><identifier>org.example.large</identifier><version>1.0</version>"
                  "</PelorinLessonDescriptor>");
        writeFile(source + "/index.html", "<html><body>Large</body></html>");
        std::string block(1 << 20, '\0');
        unsigned state = 12345;
        for (int file = 0; file < 20; ++file) {
            std::ofstream out(source + "/media" + std::to_string(file) + ".bin", std::ios::binary);
            for (int mb = 0; mb < 10; ++mb) {
                for (char& c : block)
                    c = char((state = state * 1103515245u + 12345u) >> 24);
                out.write(block.data(), std::streamsize(block.size()));
            }
        }
        const std::string archive = home.path + "/large.zlp";
        const std::string command = "cd '" + source + "' && zip -q -0 -r '" + archive + "' . >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
            path = archive;
        fs::remove_all(source);
    }
};

sArchive& archive()
{
    static sArchive shared;
    return shared;
}

void BM_UserFigures_KestrinInstall200MB(benchmark::State& state)
{
    sArchive& a = archive();
    if (a.path.empty() || !fs::exists(kestrin())) {
        state.SkipWithError("no archive or no kestrin");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        cHome user;
        const std::string manifest = user.dataFolder() + "/Lessons/Lessons.xml";
        state.ResumeTiming();
        cProgram program(kestrin(), user, "", {"-lessonsManifestLocation", manifest, "-lessonLocation", a.path},
                         "kestrin");
        const int status = program.waitForExit(std::chrono::seconds(120));
        state.PauseTiming();
        if (status != 0 || !fs::exists(user.dataFolder() + "/Lessons/org/example/large/media19.bin"))
            state.SkipWithError(("the install failed" + program.said()).c_str());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 200 * (1 << 20));
}
BENCHMARK(BM_UserFigures_KestrinInstall200MB)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: unzip of the same archive into a fresh folder.
void BM_UserFigures_Unzip200MB(benchmark::State& state)
{
    sArchive& a = archive();
    if (a.path.empty() || std::system("command -v unzip >/dev/null 2>&1") != 0) {
        state.SkipWithError("no archive or no unzip");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        cHome user;
        state.ResumeTiming();
        const std::string command = "unzip -qo '" + a.path + "' -d '" + user.path + "/out'";
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 200 * (1 << 20));
}
BENCHMARK(BM_UserFigures_Unzip200MB)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
