#pragma once

#include <algorithm>
#include <cstdint>

// Geometry of the kit: points with the origin at the bottom left and y growing upwards, as
// the peers expect of their views; floating-point points of the window (not pixels).
namespace zebPlatform {

struct KitPoint
{
    double x = 0;
    double y = 0;
    bool operator==(const KitPoint&) const = default;
};

struct KitSize
{
    double width = 0;
    double height = 0;
    bool operator==(const KitSize&) const = default;
};

struct KitRect
{
    KitPoint origin;
    KitSize size;

    KitRect() = default;
    KitRect(double x, double y, double w, double h)
        : origin{x, y}
        , size{w, h}
    {
    }
    bool operator==(const KitRect&) const = default;

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    // Half-open on the far edges, as a hit test of a view of a non-flipped window.
    bool contains(KitPoint p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    KitRect intersection(const KitRect& o) const
    {
        const double x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
        const double x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        if (x1 <= x0 || y1 <= y0)
            return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    KitRect unionWith(const KitRect& o) const
    {
        if (o.isEmpty())
            return *this;
        if (isEmpty())
            return o;
        const double x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        const double x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    KitRect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
};

// A colour with components from 0 to 1 (device RGB).
struct KitColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    bool operator==(const KitColor&) const = default;
};

// The modifier bits of an event, with the values the peers test.
namespace KitModifier {
constexpr std::uint64_t SHIFT = 0x20000;
constexpr std::uint64_t CONTROL = 0x40000;
constexpr std::uint64_t OPTION = 0x80000;
constexpr std::uint64_t COMMAND = 0x100000;
} // namespace KitModifier

// Options of a tracking area (the bits the peers pass, 0x743 and 0x242 among them).
namespace KitTrackingOption {
constexpr unsigned MOUSE_ENTERED_AND_EXITED = 0x01;
constexpr unsigned MOUSE_MOVED = 0x02;
constexpr unsigned CURSOR_UPDATE = 0x04;
constexpr unsigned ACTIVE_WHEN_FIRST_RESPONDER = 0x10;
constexpr unsigned ACTIVE_IN_KEY_WINDOW = 0x20;
constexpr unsigned ACTIVE_IN_ACTIVE_APP = 0x40;
constexpr unsigned ACTIVE_ALWAYS = 0x80;
constexpr unsigned ASSUME_INSIDE = 0x100;
constexpr unsigned IN_VISIBLE_RECT = 0x200;
constexpr unsigned ENABLED_DURING_MOUSE_DRAG = 0x400;
} // namespace KitTrackingOption

// Asserts that kit objects are used on the main thread only (a misuse aborts with a message).
void kitAssertMainThread(const char* where);

} // namespace zebPlatform
