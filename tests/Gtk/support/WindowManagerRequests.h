#pragma once

// What a user asks of the window manager for a window, as its title bar, its frame's edges or a
// pager ask it (EWMH requests to the root window): to close it, to give it the focus, to move
// and resize it. Without a window manager the test plays one: it sends the window what one would
// (a close request) or does it itself (the focus, the geometry). The window manager's own close
// request is sent to the window as it sends it.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace gtkTest {

// Whether a window manager runs on the display: its own window names it on the root window.
inline bool windowManagerRuns(Display* display)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool runs = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0,
                           1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 1)
        runs = *reinterpret_cast<unsigned long*>(data) != 0;
    if (data != nullptr)
        XFree(data);
    return runs;
}

namespace windowManagerRequests {

// A request about the window to the window manager, from a user's tool (source 2).
inline void send(Display* display, Window window, const char* type, std::vector<long> data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size() && i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(display);
}

} // namespace windowManagerRequests

// Sends the window what a window manager sends it to close it (its close key, Alt+F4 in
// openbox, as its close button): a WM_DELETE_WINDOW message, also to a window without a close
// button, which the window manager's own close reaches all the same.
inline void sendDeleteWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Asks to close the window, as its close button does.
inline void askToClose(Display* display, Window window)
{
    if (windowManagerRuns(display)) {
        windowManagerRequests::send(display, window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
        return;
    }
    sendDeleteWindow(display, window);
}

// Gives the window the keyboard focus, as a click on it does (raising it under a window manager).
inline void askToFocus(Display* display, Window window)
{
    if (windowManagerRuns(display)) {
        windowManagerRequests::send(display, window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
        return;
    }
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XFlush(display);
}

// Moves and resizes the window (its own rectangle, the frame around it apart), as a drag of its
// title bar and of its frame's corner do.
inline void askToMoveResize(Display* display, Window window, int x, int y, int width, int height)
{
    if (windowManagerRuns(display)) {
        // Static gravity: the window's own place; x, y, width and height given; from a user's tool.
        windowManagerRequests::send(display, window, "_NET_MOVERESIZE_WINDOW",
                                    {StaticGravity | (0xF << 8) | (2 << 12), x, y, width, height});
        return;
    }
    XMoveResizeWindow(display, window, x, y, unsigned(width), unsigned(height));
    XFlush(display);
}

} // namespace gtkTest
