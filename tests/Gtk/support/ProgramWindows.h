#pragma once

// Another process's windows on a test's display, seen and used through a connection of the
// test's own, as a user sees and uses them: the top-level windows shown (no window manager
// runs, so they are the root's mapped children), keys pressed into one, one asked to close as a
// window manager's close button asks, and how much a window shows.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace gtkTest {

// A connection to the display on which another process's windows come and go: a window that
// goes between being listed and being asked about answers nothing, where Xlib's own handler of
// such errors would end the test.
inline Display* openProgramsDisplay(const std::string& name)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display != nullptr)
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display;
}

// A shown top-level window: its title and frame.
struct sShownWindow
{
    Window id = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
};

inline std::string titleOf(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

inline std::vector<sShownWindow> shownWindows(Display* display)
{
    std::vector<sShownWindow> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.override_redirect)
            continue;
        found.push_back({children[i], titleOf(display, children[i]), attributes.x, attributes.y, attributes.width,
                         attributes.height});
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Waits (at most the time given) until a shown window answers the test, noting each window
// seen as "<title> <width>x<height>".
inline bool waitForWindow(Display* display, const std::function<bool(const sShownWindow&)>& test, sShownWindow& window,
                          std::vector<std::string>& seen, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        for (const sShownWindow& shown : shownWindows(display)) {
            const std::string noted = shown.title + " " + std::to_string(shown.width) + "x" + std::to_string(shown.height);
            if (std::find(seen.begin(), seen.end(), noted) == seen.end())
                seen.push_back(noted);
            if (test(shown)) {
                window = shown;
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Presses the keys (a chord) with the pointer and the keyboard focus on the window.
inline void pressIn(Display* display, const sShownWindow& window, std::initializer_list<KeySym> keys)
{
    XTestFakeMotionEvent(display, -1, window.x + window.width / 2, window.y + window.height / 2, 0);
    XSetInputFocus(display, window.id, RevertToPointerRoot, CurrentTime);
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
    XFlush(display);
}

inline void closeWindow(Display* display, const sShownWindow& window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window.id, False, NoEventMask, &event);
    XFlush(display);
}

// How many different colours the part of the window on the screen shows (sampled on a grid).
inline int coloursIn(Display* display, const sShownWindow& window)
{
    const int width = std::min(window.width, DisplayWidth(display, DefaultScreen(display)) - window.x);
    const int height = std::min(window.height, DisplayHeight(display, DefaultScreen(display)) - window.y);
    if (width <= 0 || height <= 0)
        return 0;
    XImage* image = XGetImage(display, DefaultRootWindow(display), window.x, window.y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    std::vector<unsigned long> colours;
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 7) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (std::find(colours.begin(), colours.end(), pixel) == colours.end())
                colours.push_back(pixel);
        }
    XDestroyImage(image);
    return static_cast<int>(colours.size());
}

} // namespace gtkTest
