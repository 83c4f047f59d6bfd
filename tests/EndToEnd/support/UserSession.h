#pragma once

// The programs as a user meets them (for the tests and the benchmarks): an Xvfb server of the
// test's own, a fresh home with its own user folders, `pelorin` started there as a user would
// (its output caught in files), and what the user sees and does through a display connection
// of the test's: the top-level windows with their titles (from the on-screen tests' helpers),
// keys typed, clicks and drags by XTest, and pictures of the screen.

// Before X11's headers, whose None would clash with its own.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/Xvfb.h"
#include "support/SocketSafeFolder.h"

namespace endToEnd {

namespace fs = std::filesystem;

using programWindows::closeWindow;
using programWindows::pressIn;
using programWindows::pressInOnceAlone;
using programWindows::readAll;
using programWindows::sSeen;
using programWindows::sShownWindow;
using programWindows::shownWindows;
using programWindows::topLevels;
using programWindows::typeText;
using programWindows::waitForWindow;

inline void writeFile(const std::string& path, const std::string& content)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Whether ZEB_E2E_PELORIN names another program to test (an installed one, or another build's).
inline bool namesOtherPelorin()
{
    const char* other = std::getenv("ZEB_E2E_PELORIN");
    return other != nullptr && *other != '\0';
}

// The program under test: the build tree's, or the one ZEB_E2E_PELORIN names.
inline std::string pelorinProgram()
{
    return namesOtherPelorin() ? std::string(std::getenv("ZEB_E2E_PELORIN")) : std::string(ZEB_PELORIN);
}

// A screen of its own size, with a window manager unless it is to be bare, and the test's
// display connection to it.
class cScreen
{
public:
    explicit cScreen(int width = 1024, int height = 768, gtkTest::Desktop desktop = gtkTest::Desktop::WINDOW_MANAGER)
        : mServer(std::to_string(width) + "x" + std::to_string(height) + "x24", desktop)
    {
        if (mServer.display().empty())
            return;
        name = mServer.display();
        display = programWindows::openProgramsDisplay(name);
    }
    ~cScreen()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
    cScreen(const cScreen&) = delete;
    cScreen& operator=(const cScreen&) = delete;

    bool running() const { return display != nullptr; }
    int width() const { return DisplayWidth(display, DefaultScreen(display)); }
    int height() const { return DisplayHeight(display, DefaultScreen(display)); }
    pid_t serverPid() const { return mServer.serverPid(); }

    std::string name;
    Display* display = nullptr;

private:
    gtkTest::Xvfb mServer;
};

// A home folder made for the test, with the user folders inside it; removed at the end.
class cHome
{
public:
    cHome()
    {
        // A short name: the sockets of the programs started in it lie deep inside.
        path = zebTest::makeTemporaryFolder("home-");
    }
    ~cHome()
    {
        if (path.empty())
            return;
        std::error_code ignored;
        // A folder the test made read-only is made writable again so that it can go.
        for (auto it = fs::recursive_directory_iterator(path, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
    cHome(const cHome&) = delete;
    cHome& operator=(const cHome&) = delete;

    std::string config() const { return path + "/.config"; }
    std::string data() const { return path + "/.local/share"; }
    std::string cache() const { return path + "/.cache"; }
    // The program's own folders inside the user folders.
    std::string preferencesFolder() const { return config() + "/Halvane/Pelorin"; }
    std::string preferences() const { return preferencesFolder() + "/PreferencesV5.xml"; }
    std::string dataFolder() const { return data() + "/Halvane/Pelorin"; }

    std::string path;
};

// A program started as a user starts it: in the home given, on the display given (none when
// empty), with a plain PATH; its output and error output go to files in the home, its input
// comes from the file given (none by default). Killed if it still runs when the object goes.
class cProgram : public programWindows::cStartedProgram
{
public:
    cProgram(const std::string& program, const cHome& home, const std::string& display,
             const std::vector<std::string>& arguments = {}, const std::string& tag = "pelorin",
             const std::string& input = "/dev/null")
        : cStartedProgram(argumentsOf(program, arguments), environmentOf(home, display),
                          home.path + "/" + tag + "-out.txt", home.path + "/" + tag + "-err.txt", input)
        , mOut(home.path + "/" + tag + "-out.txt")
        , mErr(home.path + "/" + tag + "-err.txt")
    {
    }
    ~cProgram() { end(SIGKILL); }
    cProgram(const cProgram&) = delete;
    cProgram& operator=(const cProgram&) = delete;

    std::string out() const { return readAll(mOut); }
    std::string err() const { return readAll(mErr); }
    // Its output, for a failure's message.
    std::string said() const { return "\n--- output:\n" + out() + "\n--- errors:\n" + err(); }

private:
    static std::vector<std::string> argumentsOf(const std::string& program, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> all = {program};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
    }
    static std::vector<std::string> environmentOf(const cHome& home, const std::string& display)
    {
        std::map<std::string, std::string> environment = programWindows::freshUser(home.path, display);
        // Mesa's software renderer, as on a machine without a graphics card.
        environment["LIBGL_ALWAYS_SOFTWARE"] = "1";
        return programWindows::entriesOf(environment);
    }

    std::string mOut;
    std::string mErr;
};

// A click as a hand makes it: the pointer comes to the point and rests there a moment before the
// button goes down, and the button is let go a moment later (a web page takes a link's click
// only from a pointer it has seen arrive).
inline void clickAt(Display* display, int x, int y, unsigned button = 1)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display, button, True, 0);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, button, False, 0);
    XFlush(display);
}

// A press, a drag in steps and a release, with the modifier key held when one is given.
inline void dragFrom(Display* display, int x0, int y0, int x1, int y1, KeySym modifier = NoSymbol, int steps = 12)
{
    if (modifier != NoSymbol)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, 0);
    XTestFakeMotionEvent(display, -1, x0, y0, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XFlush(display);
    for (int step = 1; step <= steps; ++step) {
        XTestFakeMotionEvent(display, -1, x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps, 0);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    XTestFakeButtonEvent(display, 1, False, 0);
    if (modifier != NoSymbol)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), False, 0);
    XFlush(display);
}

// The pictures below are taken, compared and counted many times a second while a test waits
// for the screen, over whole windows: they are compiled optimised (the rest of the tests' code
// is not), and their loops call no library function a pixel.
#pragma GCC push_options
#pragma GCC optimize("O2")

// A picture of a rectangle of the screen, 0xRRGGBB a pixel, row by row.
struct sPicture
{
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<unsigned long> pixels;

    unsigned long at(int px, int py) const { return pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)]; }
    bool empty() const { return pixels.empty(); }
    // How many pixels differ by more than 2 in a component from the other picture's (-1 when
    // the two are not of one size).
    int differing(const sPicture& other) const
    {
        if (other.width != width || other.height != height || other.pixels.size() != pixels.size())
            return -1;
        const unsigned long* a = pixels.data();
        const unsigned long* b = other.pixels.data();
        const std::size_t n = pixels.size();
        int count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned long p = a[i], q = b[i];
            const int dr = int((p >> 16) & 0xff) - int((q >> 16) & 0xff);
            const int dg = int((p >> 8) & 0xff) - int((q >> 8) & 0xff);
            const int db = int(p & 0xff) - int(q & 0xff);
            count += (dr > 2 || dr < -2 || dg > 2 || dg < -2 || db > 2 || db < -2) ? 1 : 0;
        }
        return count;
    }
    // How many colours every seventh pixel shows.
    int colours() const
    {
        std::vector<unsigned long> seen;
        seen.reserve(pixels.size() / 7 + 1);
        for (std::size_t i = 0; i < pixels.size(); i += 7)
            seen.push_back(pixels[i]);
        std::sort(seen.begin(), seen.end());
        return int(std::unique(seen.begin(), seen.end()) - seen.begin());
    }
};

inline sPicture pictureOf(Display* display, int x, int y, int width, int height)
{
    sPicture picture;
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    x = std::max(0, x);
    y = std::max(0, y);
    width = std::min(width, screenWidth - x);
    height = std::min(height, screenHeight - y);
    if (width <= 0 || height <= 0)
        return picture;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height), AllPlanes,
                              ZPixmap);
    if (image == nullptr)
        return picture;
    picture = {x, y, width, height, {}};
    picture.pixels.resize(std::size_t(width) * std::size_t(height));
    unsigned long* out = picture.pixels.data();
    // The test servers' 24-bit screens hold a pixel in 32 bits, red in the third byte: read as
    // they lie when this host's byte order is the image's, else pixel by pixel.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                        image->blue_mask == 0xFF && image->byte_order == (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LSBFirst : MSBFirst);
    for (int row = 0; row < height; ++row) {
        if (direct) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image->data + std::size_t(row) * std::size_t(image->bytes_per_line));
            for (int column = 0; column < width; ++column)
                *out++ = line[column] & 0xFFFFFFu;
        } else {
            for (int column = 0; column < width; ++column)
                *out++ = XGetPixel(image, column, row) & 0xFFFFFF;
        }
    }
    XDestroyImage(image);
    return picture;
}

#pragma GCC pop_options

inline sPicture pictureOf(Display* display, const sShownWindow& w) { return pictureOf(display, w.x, w.y, w.width, w.height); }

// Waits (at most the time given) until the rectangle's picture stays the same for half a
// second, looked at every 150 ms: whether it did, and the picture taken last.
inline bool settle(Display* display, int x, int y, int width, int height, sPicture& picture,
                   std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return gtkTest::waitForSteady<sPicture>(
        [&](sPicture& next) {
            next = pictureOf(display, x, y, width, height);
            return !next.empty();
        },
        [](const sPicture& a, const sPicture& b) { return a.differing(b) == 0; }, std::chrono::milliseconds(450),
        std::chrono::milliseconds(150), picture, limit);
}

inline bool settle(Display* display, const sShownWindow& w, sPicture& picture,
                   std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return settle(display, w.x, w.y, w.width, w.height, picture, limit);
}

// The picture once it has settled; when it does not within the time given, the last one taken
// and a failure of the test.
inline sPicture settledPicture(Display* display, int x, int y, int width, int height,
                               std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    sPicture picture;
    if (!settle(display, x, y, width, height, picture, limit))
        ADD_FAILURE() << "the screen's " << width << "x" << height << " at " << x << "," << y
                      << " did not settle within " << std::chrono::duration<double>(limit).count() << " s";
    return picture;
}

inline sPicture settledPicture(Display* display, const sShownWindow& w, std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return settledPicture(display, w.x, w.y, w.width, w.height, limit);
}

// Waits until the rectangle's picture differs from the one given in more than `pixels` pixels.
inline bool waitForChange(Display* display, const sPicture& before, int pixels,
                          std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return gtkTest::waitOnMainLoop(gtkTest::lookingEvery(std::chrono::milliseconds(30), [&] {
                                       return pictureOf(display, before.x, before.y, before.width, before.height)
                                                  .differing(before) > pixels;
                                   }),
                                   limit);
}

// A rectangle on the screen.
struct sRect
{
    int x = 0, y = 0, width = 0, height = 0;
    int area() const { return width * height; }
    int midX() const { return x + width / 2; }
    int midY() const { return y + height / 2; }
};

// The bounds of each 4-connected region of the pixels that belong, larger than the area
// given, largest first; regionsOf takes one colour (within 8 a component).
inline std::vector<sRect> regionsWhere(const sPicture& picture, const std::function<bool(unsigned long)>& belongs,
                                       int minimumArea)
{
    // Every other pixel: enough to tell views apart, and four times faster.
    const int w = (picture.width + 1) / 2, h = (picture.height + 1) / 2;
    std::vector<int> label(std::size_t(w) * std::size_t(h), 0);
    const auto matches = [&](int cx, int cy) {
        return belongs(picture.at(std::min(cx * 2, picture.width - 1), std::min(cy * 2, picture.height - 1)));
    };
    std::vector<sRect> found;
    std::vector<std::pair<int, int>> stack;
    int next = 0;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (label[std::size_t(sy) * w + sx] != 0 || !matches(sx, sy))
                continue;
            ++next;
            int minX = sx, maxX = sx, minY = sy, maxY = sy;
            stack.assign(1, {sx, sy});
            label[std::size_t(sy) * w + sx] = next;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                minX = std::min(minX, cx);
                maxX = std::max(maxX, cx);
                minY = std::min(minY, cy);
                maxY = std::max(maxY, cy);
                const int around[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& n : around)
                    if (n[0] >= 0 && n[1] >= 0 && n[0] < w && n[1] < h && label[std::size_t(n[1]) * w + n[0]] == 0 &&
                        matches(n[0], n[1])) {
                        label[std::size_t(n[1]) * w + n[0]] = next;
                        stack.push_back({n[0], n[1]});
                    }
            }
            const sRect r{picture.x + minX * 2, picture.y + minY * 2, (maxX - minX + 1) * 2, (maxY - minY + 1) * 2};
            if (r.area() >= minimumArea)
                found.push_back(r);
        }
    std::sort(found.begin(), found.end(), [](const sRect& a, const sRect& b) { return a.area() > b.area(); });
    return found;
}

inline std::vector<sRect> regionsOf(const sPicture& picture, unsigned long colour, int minimumArea)
{
    return regionsWhere(
        picture,
        [colour](unsigned long p) {
            for (int shift : {16, 8, 0})
                if (std::abs(int((p >> shift) & 0xff) - int((colour >> shift) & 0xff)) > 8)
                    return false;
            return true;
        },
        minimumArea);
}

// How many pixels of the picture have the colour (within 8 a component).
inline int pixelsOfColour(const sPicture& picture, unsigned long colour)
{
    int count = 0;
    for (unsigned long p : picture.pixels) {
        bool same = true;
        for (int shift : {16, 8, 0})
            same = same && std::abs(int((p >> shift) & 0xff) - int((colour >> shift) & 0xff)) <= 8;
        count += same ? 1 : 0;
    }
    return count;
}

// The pale greys and whites of the desktop's theme (window, panels, lists), as opposed to what
// the views draw.
inline bool isPaleNeutral(unsigned long p)
{
    const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
    return std::min({r, g, b}) > 0x90 && std::max({r, g, b}) - std::min({r, g, b}) < 16;
}

inline sPicture pictureOf(Display* display, const sRect& r) { return pictureOf(display, r.x, r.y, r.width, r.height); }

inline sPicture settledPicture(Display* display, const sRect& r, std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return settledPicture(display, r.x, r.y, r.width, r.height, limit);
}

// The sockets under the folder (the channel's folder, the bridge's), by path.
inline std::vector<std::string> socketsIn(const std::string& folder)
{
    std::vector<std::string> found;
    std::error_code failed;
    for (auto it = fs::recursive_directory_iterator(folder, failed); it != fs::recursive_directory_iterator();
         it.increment(failed))
        if (it->is_socket(failed))
            found.push_back(it->path().string());
    return found;
}

} // namespace endToEnd
