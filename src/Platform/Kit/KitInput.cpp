#include "Platform/Kit/KitInput.h"

#include <algorithm>
#include <memory>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {
namespace KitInput {

namespace {

void pointer(KitWindow& window, KitEventType type, KitPoint at, std::uint64_t modifiers, int clicks = 1,
             int button = -1)
{
    KitEvent e;
    e.buttonNumber = button >= 0 ? button
                                 : (type == KitEventType::RIGHT_MOUSE_DOWN || type == KitEventType::RIGHT_MOUSE_UP ||
                                            type == KitEventType::RIGHT_MOUSE_DRAGGED
                                        ? 1
                                        : 0);
    e.type = type;
    e.window = &window;
    e.locationInWindow = at;
    e.modifierFlags = modifiers;
    e.clickCount = clicks;
    send(e);
}

std::u16string utf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int extra = 0;
        if (c >= 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace

void send(KitEvent event)
{
    if (event.window == nullptr)
        return;
    if (event.timestamp == 0)
        event.timestamp = KitApplication::shared().currentEventTime();
    KitApplication::shared().sendEvent(event);
}

void mouseDown(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::LEFT_MOUSE_DOWN, at, m); }
void mouseDragged(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::LEFT_MOUSE_DRAGGED, at, m); }
void mouseUp(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::LEFT_MOUSE_UP, at, m); }
void rightMouseDown(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::RIGHT_MOUSE_DOWN, at, m); }
void rightMouseDragged(KitWindow& w, KitPoint at, std::uint64_t m)
{
    pointer(w, KitEventType::RIGHT_MOUSE_DRAGGED, at, m);
}
void rightMouseUp(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::RIGHT_MOUSE_UP, at, m); }
void otherMouseDown(KitWindow& w, KitPoint at, int b, std::uint64_t m)
{
    pointer(w, KitEventType::OTHER_MOUSE_DOWN, at, m, 1, b);
}
void otherMouseDragged(KitWindow& w, KitPoint at, int b, std::uint64_t m)
{
    pointer(w, KitEventType::OTHER_MOUSE_DRAGGED, at, m, 1, b);
}
void otherMouseUp(KitWindow& w, KitPoint at, int b, std::uint64_t m)
{
    pointer(w, KitEventType::OTHER_MOUSE_UP, at, m, 1, b);
}
void mouseMoved(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::MOUSE_MOVED, at, m, 0); }

void click(KitWindow& w, KitPoint at, std::uint64_t m)
{
    mouseDown(w, at, m);
    mouseUp(w, at, m);
}

void scrollWheel(KitWindow& w, KitPoint at, double dx, double dy, unsigned phase, unsigned momentum, bool inverted,
                 std::uint64_t m)
{
    KitEvent e;
    e.type = KitEventType::SCROLL_WHEEL;
    e.window = &w;
    e.locationInWindow = at;
    e.modifierFlags = m;
    e.deltaX = dx;
    e.deltaY = dy;
    e.phase = phase;
    e.momentumPhase = momentum;
    e.directionInvertedFromDevice = inverted;
    send(e);
}

void keyDown(KitWindow& w, const std::string& characters, std::uint64_t m)
{
    keyDown(w, utf16(characters), m);
}

void keyDown(KitWindow& w, const std::u16string& characters, std::uint64_t m)
{
    KitEvent e;
    e.type = KitEventType::KEY_DOWN;
    e.window = &w;
    e.locationInWindow = w.mouseLocationOutsideOfEventStream();
    e.modifierFlags = m;
    e.characters = characters;
    send(e);
}

void keyUp(KitWindow& w, const std::u16string& characters, std::uint64_t m)
{
    KitEvent e;
    e.type = KitEventType::KEY_UP;
    e.window = &w;
    e.locationInWindow = w.mouseLocationOutsideOfEventStream();
    e.modifierFlags = m;
    e.characters = characters;
    send(e);
}

void flagsChanged(KitWindow& w, std::uint64_t m)
{
    KitEvent e;
    e.type = KitEventType::FLAGS_CHANGED;
    e.window = &w;
    e.locationInWindow = w.mouseLocationOutsideOfEventStream();
    e.modifierFlags = m;
    send(e);
}

void windowMoved(KitWindow& window, const KitRect& contentRect)
{
    const KitRect frame = window.frameRectForContentRect(contentRect);
    window.setFrameOrigin(frame.origin);
}

void windowResized(KitWindow& window, const KitRect& contentRect)
{
    KitRect frame = window.frameRectForContentRect(contentRect);
    const KitSize min = window.minSize(), max = window.maxSize();
    const double top = frame.maxY();
    frame.size.width = std::clamp(frame.size.width, min.width, std::max(min.width, max.width));
    frame.size.height = std::clamp(frame.size.height, min.height, std::max(min.height, max.height));
    // The top left stays where the user left it.
    frame.origin.y = top - frame.size.height;
    window.setFrame(frame);
}

void windowCloseAsked(KitWindow& window)
{
    std::shared_ptr<KitWindow> keep = window.weak_from_this().lock();
    window.performClose();
}

void windowFocusChanged(KitWindow& window, bool focused)
{
    KitApplication& application = KitApplication::shared();
    if (focused)
        window.makeKeyWindow();
    else if (application.keyWindow() == &window)
        application.setKeyWindow(nullptr);
}

void windowMiniaturizedChanged(KitWindow& window, bool miniaturized)
{
    if (miniaturized)
        window.miniaturize();
    else
        window.deminiaturize();
}

void windowBackingScaleChanged(KitWindow& window, double scale)
{
    window.setBackingScaleFactor(scale);
}

} // namespace KitInput
} // namespace zebPlatform
