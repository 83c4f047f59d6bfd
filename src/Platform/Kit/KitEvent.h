#pragma once

#include <cstdint>
#include <string>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitWindow;

enum class KitEventType
{
    LEFT_MOUSE_DOWN,
    LEFT_MOUSE_UP,
    LEFT_MOUSE_DRAGGED,
    RIGHT_MOUSE_DOWN,
    RIGHT_MOUSE_UP,
    RIGHT_MOUSE_DRAGGED,
    // The middle button and any further ones (the event's buttonNumber tells which).
    OTHER_MOUSE_DOWN,
    OTHER_MOUSE_UP,
    OTHER_MOUSE_DRAGGED,
    MOUSE_MOVED,
    MOUSE_ENTERED,
    MOUSE_EXITED,
    SCROLL_WHEEL,
    KEY_DOWN,
    KEY_UP,
    FLAGS_CHANGED,
};

// Phases of a scroll gesture and of its momentum (bits, as the peers test them).
namespace KitEventPhase {
constexpr unsigned NONE = 0;
constexpr unsigned BEGAN = 0x1;
constexpr unsigned STATIONARY = 0x2;
constexpr unsigned CHANGED = 0x4;
constexpr unsigned ENDED = 0x8;
constexpr unsigned CANCELLED = 0x10;
constexpr unsigned MAY_BEGIN = 0x20;
} // namespace KitEventPhase

// The characters of the function keys that move through a view, as the presenter spells them.
namespace KitFunctionKey {
constexpr char16_t UP_ARROW = 0xF700;
constexpr char16_t DOWN_ARROW = 0xF701;
constexpr char16_t HOME = 0xF729;
constexpr char16_t END = 0xF72B;
constexpr char16_t PAGE_UP = 0xF72C;
constexpr char16_t PAGE_DOWN = 0xF72D;
} // namespace KitFunctionKey

// One input event, with the fields the peers read: the location in the window's points
// (origin bottom left), the modifier bits, the time in seconds, the typed text, the scroll
// deltas and phases.
struct KitEvent
{
    KitEventType type = KitEventType::MOUSE_MOVED;
    KitWindow* window = nullptr;
    KitPoint locationInWindow;
    std::uint64_t modifierFlags = 0;
    double timestamp = 0;
    int clickCount = 0;
    // 0 left, 1 right, 2 middle, 3 and on further buttons.
    int buttonNumber = 0;
    std::u16string characters;
    double deltaX = 0;
    double deltaY = 0;
    unsigned phase = KitEventPhase::NONE;
    unsigned momentumPhase = KitEventPhase::NONE;
    bool directionInvertedFromDevice = false;
    // Entered and exited events: the tracking area's user data.
    const void* trackingData = nullptr;

    bool isMouseEvent() const { return type <= KitEventType::SCROLL_WHEEL; }
};

} // namespace zebPlatform
