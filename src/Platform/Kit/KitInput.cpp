#include "Platform/Kit/KitInput.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitDragging.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitTextInputClient.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

KitTextInputClient::~KitTextInputClient() = default;

namespace KitInput {

namespace {

// Presses, drags and releases leave the click count to the window.
void pointer(KitWindow& window, KitEventType type, KitPoint at, std::uint64_t modifiers, int clicks = 0,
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

// Key input held back while an event that asked for it is handled, and while what was held is
// let in (input that comes meanwhile goes behind it).
struct HeldKeys
{
    // Events being handled (nested); whether input waits for the outermost one to end.
    int handling = 0;
    bool held = false;
    // The modal session's window when the hold began: a modal run that the event starts
    // afterwards (a dialog) takes its keys at once.
    const KitWindow* modalAtHold = nullptr;
    bool replaying = false;
    std::deque<std::function<void()>> waiting;
};

HeldKeys& heldKeys()
{
    static HeldKeys held;
    return held;
}

// Delivers what was held, in order, while nothing holds it any more.
void letHeldKeysIn()
{
    HeldKeys& held = heldKeys();
    if (held.replaying)
        return;
    held.replaying = true;
    while (!held.held && !held.waiting.empty()) {
        std::function<void()> next = std::move(held.waiting.front());
        held.waiting.pop_front();
        next();
    }
    held.replaying = false;
}

// True when the input was put in the queue (its window kept weakly: one closed meanwhile gets
// nothing).
bool holdBack(KitWindow& window, std::function<void(KitWindow&)> deliver)
{
    HeldKeys& held = heldKeys();
    if (held.held && KitApplication::shared().modalWindow() != held.modalAtHold) {
        held.held = false;
        letHeldKeysIn();
    }
    if (!held.held && !held.replaying)
        return false;
    std::weak_ptr<KitWindow> weak = window.weak_from_this();
    held.waiting.push_back([weak, deliver = std::move(deliver)] {
        if (std::shared_ptr<KitWindow> w = weak.lock())
            deliver(*w);
    });
    return true;
}

bool isKeyInput(KitEventType type)
{
    return type == KitEventType::KEY_DOWN || type == KitEventType::KEY_UP || type == KitEventType::FLAGS_CHANGED;
}

// Pointer moves held while a menu is shown and its action runs (PointerMovesHeld): the latest
// of each window, in the order the windows' moves came.
struct HeldMoves
{
    int holds = 0;
    // The modal session's window when the first hold began.
    const KitWindow* modalAtHold = nullptr;
    std::vector<std::pair<std::weak_ptr<KitWindow>, KitEvent>> waiting;
};

HeldMoves& heldMoves()
{
    static HeldMoves held;
    return held;
}

void forgetHeldMove(const KitWindow& window)
{
    std::vector<std::pair<std::weak_ptr<KitWindow>, KitEvent>>& waiting = heldMoves().waiting;
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [&](const auto& held) {
                                     const std::shared_ptr<KitWindow> w = held.first.lock();
                                     return !w || w.get() == &window;
                                 }),
                  waiting.end());
}

// True when the pointer event waits (a move held), or is the window's latest place so that
// its held move is stale.
bool holdMove(const KitEvent& event)
{
    HeldMoves& held = heldMoves();
    if (held.holds == 0 || !event.isMouseEvent())
        return false;
    forgetHeldMove(*event.window);
    if (event.type != KitEventType::MOUSE_MOVED)
        return false;
    KitApplication& application = KitApplication::shared();
    if (application.modalWindow() != held.modalAtHold && application.acceptsInputFor(*event.window))
        return false;
    held.waiting.emplace_back(event.window->weak_from_this(), event);
    return true;
}

// While an event is handled; held input comes in once the outermost one ends.
struct Handling
{
    Handling() { ++heldKeys().handling; }
    ~Handling()
    {
        HeldKeys& held = heldKeys();
        if (--held.handling == 0 && held.held) {
            held.held = false;
            letHeldKeysIn();
        }
    }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

} // namespace

void send(KitEvent event)
{
    if (event.window == nullptr)
        return;
    if (event.timestamp == 0)
        event.timestamp = KitApplication::shared().currentEventTime();
    if (isKeyInput(event.type) &&
        holdBack(*event.window, [event](KitWindow& w) {
            KitEvent again = event;
            again.window = &w;
            KitApplication::shared().sendEvent(again);
        }))
        return;
    if (holdMove(event))
        return;
    Handling handling;
    KitApplication::shared().sendEvent(event);
}

PointerMovesHeld::PointerMovesHeld()
{
    HeldMoves& held = heldMoves();
    if (held.holds++ == 0)
        held.modalAtHold = KitApplication::shared().modalWindow();
}

PointerMovesHeld::~PointerMovesHeld()
{
    HeldMoves& held = heldMoves();
    if (--held.holds > 0)
        return;
    std::vector<std::pair<std::weak_ptr<KitWindow>, KitEvent>> waiting;
    waiting.swap(held.waiting);
    for (auto& [weak, event] : waiting)
        if (std::shared_ptr<KitWindow> window = weak.lock())
            send(event);
}

bool sendKeyEquivalent(KitEvent event)
{
    if (event.window == nullptr || !KitApplication::isKeyEquivalentFirst(event))
        return false;
    if (event.timestamp == 0)
        event.timestamp = KitApplication::shared().currentEventTime();
    if (holdBack(*event.window, [event](KitWindow& w) {
            KitEvent again = event;
            again.window = &w;
            KitApplication::shared().sendKeyEquivalent(again);
        }))
        return true;
    Handling handling;
    return KitApplication::shared().sendKeyEquivalent(event);
}

void viewFocused(KitView& view)
{
    KitWindow* window = view.window();
    if (window != nullptr && KitApplication::shared().acceptsInputFor(*window))
        window->makeFirstResponder(&view);
}

void holdKeysUntilEventEnds()
{
    HeldKeys& held = heldKeys();
    if (held.handling == 0 || held.held)
        return;
    held.held = true;
    held.modalAtHold = KitApplication::shared().modalWindow();
}

bool areKeysHeld()
{
    return heldKeys().held;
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
    pointer(w, KitEventType::OTHER_MOUSE_DOWN, at, m, 0, b);
}
void otherMouseDragged(KitWindow& w, KitPoint at, int b, std::uint64_t m)
{
    pointer(w, KitEventType::OTHER_MOUSE_DRAGGED, at, m, 0, b);
}
void otherMouseUp(KitWindow& w, KitPoint at, int b, std::uint64_t m)
{
    pointer(w, KitEventType::OTHER_MOUSE_UP, at, m, 0, b);
}
void mouseMoved(KitWindow& w, KitPoint at, std::uint64_t m) { pointer(w, KitEventType::MOUSE_MOVED, at, m); }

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
    keyDown(w, utf16From(characters), m);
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

namespace {

KitDraggingInfo draggingInfo(KitWindow& w, KitPoint at, const std::shared_ptr<KitPasteboard>& pasteboard)
{
    KitDraggingInfo info;
    info.window = &w;
    info.location = at;
    info.pasteboard = pasteboard;
    return info;
}

// The focused view's text client, with the view kept whole while it is used.
KitTextInputClient* textClient(KitWindow& w, std::shared_ptr<KitView>& keep)
{
    KitView* focused = w.firstResponder();
    if (focused == nullptr)
        return nullptr;
    keep = focused->shared_from_this();
    return focused->textInputClient();
}

} // namespace

unsigned dragMoved(KitWindow& w, KitPoint at, const std::shared_ptr<KitPasteboard>& pasteboard)
{
    return w.draggingUpdated(draggingInfo(w, at, pasteboard));
}

void dragExited(KitWindow& w, const std::shared_ptr<KitPasteboard>& pasteboard)
{
    w.draggingExited(draggingInfo(w, w.mouseLocationOutsideOfEventStream(), pasteboard));
}

bool drop(KitWindow& w, KitPoint at, const std::shared_ptr<KitPasteboard>& pasteboard)
{
    return w.performDragOperation(draggingInfo(w, at, pasteboard));
}

namespace {

void deliverText(KitWindow& w, const std::string& text)
{
    if (!KitApplication::shared().acceptsInputFor(w))
        return;
    std::shared_ptr<KitView> keep;
    if (KitTextInputClient* client = textClient(w, keep))
        client->insertText(utf16From(text));
}

void deliverMarkedText(KitWindow& w, const std::string& text, int cursor)
{
    if (!KitApplication::shared().acceptsInputFor(w))
        return;
    std::shared_ptr<KitView> keep;
    KitTextInputClient* client = textClient(w, keep);
    if (client == nullptr)
        return;
    const std::u16string marked = utf16From(text);
    // Characters into the text, as UTF-16 units.
    int units = 0;
    for (int c = 0; c < cursor && units < static_cast<int>(marked.size()); ++c)
        units += (marked[static_cast<std::size_t>(units)] >= 0xD800 && marked[static_cast<std::size_t>(units)] < 0xDC00) ? 2 : 1;
    client->setMarkedText(marked, std::min(units, static_cast<int>(marked.size())));
}

} // namespace

void insertText(KitWindow& w, const std::string& text)
{
    if (!holdBack(w, [text](KitWindow& again) { deliverText(again, text); }))
        deliverText(w, text);
}

void setMarkedText(KitWindow& w, const std::string& text, int cursor)
{
    if (!holdBack(w, [text, cursor](KitWindow& again) { deliverMarkedText(again, text, cursor); }))
        deliverMarkedText(w, text, cursor);
}

bool acceptsTextInput(KitWindow& w)
{
    if (!KitApplication::shared().acceptsInputFor(w))
        return false;
    std::shared_ptr<KitView> keep;
    return textClient(w, keep) != nullptr;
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
    // Asked before the window left the screen (taken after the answer in the same pass, or
    // later): the window has ended, and a close would answer it a second time.
    if (!window.isVisible())
        return;
    // A window a modal session keeps from input stays, as its close button does nothing; but
    // the close of the window that ends the program is the user's way out of every dialog.
    if (!KitApplication::shared().acceptsInputFor(window)) {
        KitWindowDelegate* delegate = window.delegate();
        if (delegate == nullptr || !delegate->windowCloseEndsModalSessions(window) ||
            !KitApplication::shared().closeModalSessions() || !window.isVisible()) {
            KitApplication::shared().beep();
            return;
        }
    }
    std::shared_ptr<KitWindow> keep = window.weak_from_this().lock();
    // A title bar without a close button is a dialog that asks for an answer; the window
    // manager's own close still reaches it, and it answers as Escape does instead of going
    // unanswered. (A window without a title bar may stand for another, which it asks.)
    const unsigned style = window.styleMask();
    if ((style & KitWindowStyle::TITLED) && !(style & KitWindowStyle::CLOSABLE)) {
        window.cancelOperation();
        return;
    }
    window.performClose();
}

void windowFocusChanged(KitWindow& window, bool focused)
{
    KitApplication& application = KitApplication::shared();
    // During a modal session only the windows that take input become key.
    if (focused && application.acceptsInputFor(window))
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

void windowZoomChanged(KitWindow& window, bool zoomed)
{
    window.setZoomedByWindowManager(zoomed);
}

void windowBackingScaleChanged(KitWindow& window, double scale)
{
    window.setBackingScaleFactor(scale);
}

} // namespace KitInput
} // namespace zebPlatform
